// The hub's spawning services during a fight: spawned objects with frame-exact creation and destruction, the
// round's start of the fight, and the challenge and meter set-ups of the two players.
#include <algorithm>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Effects/ParticleSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Scene/Template.h"

using FPLibrary::Fix64;
using Ovak3D::InstantiatedGameObject;

namespace {

// A template is named as its file: "effects/Spark.json" is "Spark".
std::string TemplateName(const Platform::Template& original)
{
    // Only the last extension is cut off, so "effects/Big.Spark.json" gives "Big.Spark".
    return std::filesystem::path(original.path).stem().string();
}

// Turns a lifetime into an absolute frame: 30 frames asked for at frame 100 give 130. No duration
// gives no destruction frame.
std::optional<int64_t> DestructionFrame(std::optional<int64_t> durationFrames)
{
    if (!durationFrames)
        return std::nullopt;
    return Ovak::currentFrame + *durationFrames;
}

// Stops every particle system of the copy; under network control their seeds follow the frame and their speeds
// are recorded, so the effect can be re-simulated from the frame number.
std::optional<InstantiatedGameObject::ParticleSpeeds> TakeOverParticles(Platform::SceneObject& copy)
{
    const Ovak3D::NetworkOptions& network = Ovak::config->networkOptions;
    // An empty result means that no speeds were recorded. The systems are stopped and seeded all
    // the same when only particleSimulatedSpeed is off.
    if (!network.controlParticles)
        return std::nullopt;
    std::optional<InstantiatedGameObject::ParticleSpeeds> speeds;
    if (network.particleSimulatedSpeed)
        speeds.emplace();
    for (Platform::ParticleSystem* system : copy.GetComponentsInChildren<Platform::ParticleSystem>(true)) {
        system->Stop(true);
        if (network.particleRandomSeed) {
            system->useAutoRandomSeed = false;
            // All systems of the copy share one seed, the low 32 bits of the current frame, so a
            // spawn repeated on the same frame number gets the same seed again.
            system->randomSeed = uint32_t(uint64_t(Ovak::currentFrame));
        }
        if (speeds)
            speeds->emplace_back(Platform::Ref<Platform::ParticleSystem>(system), system->simulationSpeed);
    }
    return speeds;
}

// Keeps the current value between two shares of the maximum: with a maximum of 1000 and
// percentages 10 and 80 it stays within 100 to 800. The upper bound is applied last, so it wins if
// the two ever cross.
void ClampToPercentages(Ovak3D::MeterInfo& meter)
{
    const Fix64 low = meter.maxValue * meter.minPercentage / Fix64(100);
    const Fix64 high = meter.maxValue * meter.maxPercentage / Fix64(100);
    if (meter.currentValue < low)
        meter.currentValue = low;
    if (meter.currentValue > high)
        meter.currentValue = high;
}

// Copies the limits, state and delay but leaves the meter its own maximum and current value. The
// percentages must be in place before the clamp: a meter at 900 of 1000 that receives a
// maxPercentage of 50 drops to 500.
void TakeMeterSettings(Ovak3D::MeterInfo& meter, const Ovak3D::MeterInfo& settings)
{
    meter.maxPercentage = settings.maxPercentage;
    meter.minPercentage = settings.minPercentage;
    meter.meterState = settings.meterState;
    meter.actionDelay = settings.actionDelay;
    ClampToPercentages(meter);
}

} // namespace

Platform::SceneObject* Ovak::SpawnGameObject(const Platform::Template& gameObject)
{
    // Identity rotation (w comes first), no destruction frame and no recorder; the empty id has
    // the name built from template and frame.
    return SpawnGameObject(gameObject, glm::vec3(0), glm::quat(1, 0, 0, 0), std::nullopt, false, "");
}

Platform::SceneObject* Ovak::SpawnGameObject(const Platform::Template& gameObject, const glm::vec3& position,
                                             const glm::quat& rotation, bool addMrFusion, Fix64 destroyTimerSeconds)
{
    // Zero seconds means that no destruction frame is set, not that the object goes at once. Other
    // times are rounded down to whole frames: at 60 fps, 0.99 seconds is 59.4 and becomes 59.
    std::optional<int64_t> durationFrames;
    if (destroyTimerSeconds != Fix64(0))
        durationFrames = int64_t(Fix64::Floor(destroyTimerSeconds * Fix64(fps())));
    return SpawnGameObject(gameObject, position, rotation, durationFrames, addMrFusion, "");
}

Platform::SceneObject* Ovak::SpawnGameObject(const Platform::Template& gameObject, const glm::vec3& position,
                                             const glm::quat& rotation, std::optional<int64_t> durationFrames,
                                             bool addMrFusion, const std::string& id)
{
    // Without an id, "Spark" spawned at frame 120 is named "Spark120". The name is the key for
    // reuse below, so two spawns of one template in the same frame share one object unless they
    // are given different ids.
    const std::string name = id.empty() ? TemplateName(gameObject) + std::to_string(currentFrame) : id;

    // A retired object of this id (a re-simulated spawn) comes back to the end of the list, where it was.
    const auto retired = std::find_if(retiredObjects.begin(), retiredObjects.end(),
                                      [&](const auto& record) { return record->id == name && record->gameObject; });
    if (retired != retiredObjects.end()) {
        instantiatedObjects.push_back(*retired);
        retiredObjects.erase(retired);
    }
    // A known id never makes a second copy. The existing object is moved and its lifetime starts
    // anew from the current frame.
    for (const std::shared_ptr<InstantiatedGameObject>& record : instantiatedObjects) {
        if (record->id != name)
            continue;
        if (Platform::SceneObject* again = record->gameObject.Get()) {
            again->transform().SetPosition(position);
            again->transform().SetRotation(rotation);
            // RetireSpawnedObject switched the object off, so one that has come back must be
            // switched on again.
            again->SetActive(true);
        }
        record->creationFrame = currentFrame;
        record->destructionFrame = DestructionFrame(durationFrames);
        // Null when the record's object no longer exists, so callers must check the result here as
        // well as after a failed load.
        return record->gameObject.Get();
    }

    // A template that can't be made is one line and no object: the fight goes on without the effect.
    Platform::SceneObject* made = nullptr;
    try {
        made = &Platform::Instantiate(gameObject, position, rotation);
    } catch (const Reflect::LoadError& error) {
        Log::Error("{} can't be spawned: {}", name, error.what());
        return nullptr;
    }
    Platform::SceneObject& copy = *made;
    if (SpawnPool)
        copy.transform().SetParent(&SpawnPool->transform(), true);
    // DestroyGameObject finds records by the object's name, so the copy has to carry the record's
    // id.
    copy.name = name;
    Platform::Ref<Ovak3D::MrFusion> recorder;
    if (addMrFusion) {
        Ovak3D::MrFusion* found = copy.GetComponent<Ovak3D::MrFusion>();
        // A recorder that came with the template is used as it is, so the copy doesn't get a
        // second one.
        recorder = found ? found : &copy.AddComponent<Ovak3D::MrFusion>();
    }
    auto particles = TakeOverParticles(copy);
    instantiatedObjects.push_back(
        std::make_shared<InstantiatedGameObject>(name, Platform::Ref<Platform::SceneObject>(&copy), recorder,
                                                 std::move(particles), currentFrame, DestructionFrame(durationFrames)));
    return &copy;
}

// Parks an object for a later spawn with the same id instead of destroying it. The record is not
// taken out of instantiatedObjects here; that is up to the caller. Taking the shared pointer by
// value keeps the record alive if the caller then erases its own entry.
void Ovak::RetireSpawnedObject(std::shared_ptr<InstantiatedGameObject> record)
{
    if (!record)
        return;
    record->creationFrame = 0;
    record->destructionFrame = 0;
    if (record->gameObject)
        record->gameObject->SetActive(false);
    retiredObjects.push_back(std::move(record));
    // A spawnBuffer of 10 keeps 20 retired objects; zero, a negative value or no configuration
    // keeps 2.
    const size_t keep = 2 * size_t(std::max(config ? config->networkOptions.spawnBuffer : 0, 1));
    while (retiredObjects.size() > keep) {
        // New records join at the back, so the front is the longest retired. Its object is
        // destroyed first, while the record still refers to it.
        Platform::Destroy(retiredObjects.front()->gameObject);
        retiredObjects.erase(retiredObjects.begin());
    }
}

// Only marks the record; nothing is destroyed here. The first record whose object has the same
// name is taken, and an object without a record is left alone.
void Ovak::DestroyGameObject(Platform::SceneObject* gameObject, std::optional<int64_t> destroyTimer)
{
    if (!gameObject)
        return;
    for (const std::shared_ptr<InstantiatedGameObject>& record : instantiatedObjects) {
        if (record->gameObject && record->gameObject->name == gameObject->name) {
            // The given value is stored as an absolute frame number and is not added to the
            // current frame. Without one the object is due on this frame.
            record->destructionFrame = destroyTimer ? *destroyTimer : currentFrame;
            return;
        }
    }
}

// Opens the round for play: announces it except in challenge mode, lifts the input and movement
// locks, then starts the timer, which happens even without a MatchManager.
void Ovak::StartFight()
{
    if (gameMode != Ovak3D::GameMode::ChallengeMode)
        FireAlert(config->selectedLanguage ? config->selectedLanguage->fight : std::string(), nullptr);
    if (MatchManager) {
        MatchManager->matchState = Ovak3D::MatchState::Fight;
        MatchManager->lockInputs = false;
        MatchManager->lockMovements = false;
    }
    PlayTimer();
}

void Ovak::SetPlayerMeterSettings(ControlsScript* player, const Ovak3D::PlayerStateSettings& settings)
{
    if (!player)
        return;
    TakeMeterSettings(player->lifeInfo, settings.lifeInfo);
    // Gauges that the player doesn't have are skipped, and gauges that the settings don't mention
    // keep their values.
    for (const Ovak3D::GaugeInfo& gauge : settings.gaugeInfos)
        if (Ovak3D::GaugeInfo* own = player->GetGaugeInfo(gauge.gaugeId))
            TakeMeterSettings(*own, gauge);
}

Ovak3D::ChallengeModeOptions* Ovak::GetChallenge(int32_t challengeNum)
{
    // -1 stands for the current challenge; other values are taken as an index into the list. The
    // result points into the configuration's own list, so it must not be kept across changes to
    // that list.
    const int32_t index = challengeNum == -1 ? currentChallenge : challengeNum;
    auto& challenges = config->challengeModeOptions;
    if (index >= 0 && size_t(index) < challenges.size())
        return &challenges[size_t(index)];
    Log::Error("Challenge Not Found");
    return nullptr;
}

void Ovak::SetChallengeVariables(int32_t selection)
{
    const Ovak3D::ChallengeModeOptions* challenge = GetChallenge(selection);
    if (!challenge)
        return;
    // Checked before the first write, so a bad stage index leaves characters and stage as they
    // were.
    if (challenge->stageIndex < 0 || size_t(challenge->stageIndex) >= config->stages.size()) {
        Log::Error("Challenge stage index {} is out of range.", challenge->stageIndex);
        return;
    }
    config->player1Character = challenge->p1Settings.character;
    if (Ovak3D::OvakController* controller = GetController(1))
        controller->isCPU = false;
    config->player2Character = challenge->p2Settings.character;
    config->selectedStage = config->stages[size_t(challenge->stageIndex)];
}

void Ovak::NextChallenge()
{
    // Stops at the last challenge: with five of them the index climbs to 4 and stays there. The
    // wide signed types keep the sum from overflowing and the comparison from turning unsigned.
    if (int64_t(currentChallenge) + 1 < int64_t(config->challengeModeOptions.size()))
        ++currentChallenge;
}
