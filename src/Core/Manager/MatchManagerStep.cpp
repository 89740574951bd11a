// The match step: one simulated frame of the fight, in the order that rollback and replay re-run.
#include <string>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Effects/ParticleSystem.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

using FPLibrary::Fix64;

namespace {

void StepRecorder(InstantiatedGameObject& record, int64_t currentFrame)
{
    MrFusion* recorder = record.mrFusion.Get();
    if (!recorder)
        return;
    if (currentFrame == record.creationFrame) {
        recorder->AssignComponents();
        recorder->StartBehaviours();
    } else if (currentFrame > record.creationFrame) {
        recorder->UpdateBehaviours();
    }
    if (record.destructionFrame && currentFrame == *record.destructionFrame)
        recorder->DestroyEvent();
}

// The effect is a function of the frame number, so a rolled-back frame shows it as it was.
void SimulateParticles(InstantiatedGameObject& record, int64_t currentFrame)
{
    if (!record.particles || currentFrame < record.creationFrame)
        return;
    const bool networkSpeed = Ovak::config->networkOptions.particleRandomSeed;
    const float seconds = float(currentFrame - record.creationFrame) / float(Ovak::fps());
    for (auto& [system, speed] : *record.particles) {
        if (!system)
            continue;
        if (networkSpeed)
            system->simulationSpeed = float(Ovak::timeScale) * speed;
        system->Simulate(seconds, true, true);
    }
}

} // namespace

void MatchManager::UpdateMatchState(int64_t currentFrame, const InputDictionary& player1PreviousInputs,
                                    const InputDictionary& player1CurrentInputs,
                                    const InputDictionary& player2PreviousInputs,
                                    const InputDictionary& player2CurrentInputs)
{
    if (!Ovak::IsPaused()) {
        const std::vector<ControlsScript*> allScripts = Ovak::GetAllControlsScripts();
        for (ControlsScript* cs : allScripts) {
            if (cs->playerNum == 1)
                UpdateCharacter(cs, currentFrame, player1PreviousInputs, player1CurrentInputs);
            else
                UpdateCharacter(cs, currentFrame, player2PreviousInputs, player2CurrentInputs);
        }
        UpdateInstantiatedObjects(currentFrame);
        MemoryCleaner(allScripts);
        UpdateTimer();
        if (Ovak::gameRunning && (matchState == MatchState::Fight || matchState == MatchState::FinishMove))
            CheckEndRoundConditions();
    }

    Platform::Text* text = debugger.Get();
    if (!text)
        return;
    const DebugOptions& debug = Ovak::config->debugOptions;
    if (!debug.debugMode) {
        text->SetEnabled(false);
        return;
    }
    text->SetEnabled(true);
    text->text.clear();
    if (debug.currentLocalFrame)
        text->text += "Current Frame:" + std::to_string(Ovak::currentFrame) + "\n";
}

void MatchManager::UpdateCharacter(ControlsScript* cs, int64_t, const InputDictionary& previousInputs,
                                   const InputDictionary& currentInputs)
{
    if (cs && cs->GetActive())
        cs->DoFixedUpdate(previousInputs, currentInputs);
}

void MatchManager::UpdateInstantiatedObjects(int64_t currentFrame)
{
    // A copy: a behaviour may spawn while it is stepped.
    const std::vector<std::shared_ptr<InstantiatedGameObject>> records = Ovak::instantiatedObjects;
    for (const std::shared_ptr<InstantiatedGameObject>& record : records) {
        Platform::SceneObject* object = record->gameObject.Get();
        if (!object)
            continue;
        if (object->activeInHierarchy()) {
            StepRecorder(*record, currentFrame);
            SimulateParticles(*record, currentFrame);
        }
        if (record->gameObject)
            record->gameObject->SetActive(record->IsAliveAt(currentFrame));
    }
}

void MatchManager::MemoryCleaner(const std::vector<ControlsScript*>&)
{
    auto& records = Ovak::instantiatedObjects;
    if (int64_t(records.size()) > int64_t(Ovak::config->networkOptions.spawnBuffer)) {
        Platform::Destroy(records.front()->gameObject);
        records.erase(records.begin());
    }
}

std::vector<ControlsScript*> MatchManager::UpdateCSGroup(int32_t playerNum, int64_t currentFrame,
                                                         const InputDictionary& previousInputs,
                                                         const InputDictionary& currentInputs)
{
    std::vector<ControlsScript*> stepped = Ovak::GetAllControlsScriptsByPlayer(playerNum);
    for (ControlsScript* cs : stepped)
        UpdateCharacter(cs, currentFrame, previousInputs, currentInputs);
    return stepped;
}

void MatchManager::Describe(Reflect::Fields<MatchManager>& f)
{
    f.Base<Platform::Component>();
    f("matchState", &MatchManager::matchState)("currentRound", &MatchManager::currentRound);
    f("lockInputs", &MatchManager::lockInputs)("lockMovements", &MatchManager::lockMovements);
    f("finisherPlayed", &MatchManager::finisherPlayed);
    f("endRoundLockPreventionCounter", &MatchManager::endRoundLockPreventionCounter);
}

} // namespace Ovak3D
