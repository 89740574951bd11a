// Spawning the fighters of a battle: a player's main character or an assist, on an object of its own under the
// battle root, with its model, its move set, physics and hit boxes, and its meters; and the assists that a
// character's moves may call, spawned ahead and parked off-stage.
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/OvakBattle.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Resources.h"

using FPLibrary::Fix64;
using FPLibrary::FPQuaternion;
using FPLibrary::FPVector;
using Ovak3D::CharacterInfo;
using Ovak3D::PrefabStorageType;

namespace {

// Where spawned assists wait until a move calls them.
const FPVector offStage(-999, -999, 0);

Platform::Ref<Ovak::ControlsScript>& MainCharacterOf(int32_t player)
{
    return player == 1 ? Ovak::p1ControlsScript : Ovak::p2ControlsScript;
}

std::shared_ptr<Platform::Template> ResourceTemplate(const std::string& path)
{
    try {
        return Platform::Resources::Load<Platform::Template>(path);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

// The model template of a character, or of its alternative costume `altCostume` (≥ 0).
std::shared_ptr<Platform::Template> ModelTemplate(const CharacterInfo& info, int32_t altCostume)
{
    if (altCostume >= 0) {
        if (size_t(altCostume) >= info.alternativeCostumes.size())
            return nullptr;
        const Ovak3D::AltCostume& costume = info.alternativeCostumes[size_t(altCostume)];
        return costume.characterPrefabStorage == PrefabStorageType::ResourcesFolder
                   ? ResourceTemplate(costume.prefabResourcePath)
                   : costume.prefab;
    }
    return info.characterPrefabStorage == PrefabStorageType::ResourcesFolder ? ResourceTemplate(info.prefabResourcePath)
                                                                             : info.characterPrefab;
}

// Copies the model under the fighter's object and gives it its move set, physics and hit boxes, all linked to
// each other. Returns false, with one error line, when the character can't be built: no model, or a model that
// carries no hit boxes.
bool BuildModel(Ovak::ControlsScript& cs, const CharacterInfo& info, int32_t altCostume)
{
    const std::string& objectName = cs.gameObject().name;
    const std::shared_ptr<Platform::Template> model = ModelTemplate(info, altCostume);
    if (!model) {
        Log::Error("Character prefab for {} not found. Make sure you have selected a prefab character in the Character "
                   "Editor",
                   objectName);
        return false;
    }
    if (altCostume >= 0) {
        cs.selectedCostume = altCostume;
        cs.isAlt = true;
    }
    Platform::SceneObject* made = nullptr;
    try {
        made = &Platform::Instantiate(*model, &cs.transform());
    } catch (const Reflect::LoadError& error) {
        Log::Error("The model of {} can't be made: {}", objectName, error.what());
        return false;
    }
    Platform::SceneObject& copy = *made;
    Ovak3D::HitBoxesScript* hitBoxes = copy.GetComponent<Ovak3D::HitBoxesScript>();
    if (!hitBoxes) {
        Log::Error("The model of {} has no hit boxes: the character can't fight.", objectName);
        return false;
    }
    cs.character = &copy;
    if (Ovak::config->gameplayType != Ovak3D::GameplayType::_2DFighter) {
        cs.localTransform._rotation = FPQuaternion::identity;
        cs.standardYRotation = -90;
    } else {
        cs.localTransform._rotation = info.initialRotation;
        cs.standardYRotation = info.initialRotation.eulerAngles().y;
    }
    copy.transform().localRotation = cs.localTransform._rotation.ToQuaternion();
    copy.transform().localScale = info.initialScale.ToVector();

    hitBoxes->activeHurtBoxes.clear();
    hitBoxes->blockableArea = nullptr;
    hitBoxes->autoHitBoxes = hitBoxes->hitBoxes;
    cs.myHitBoxesScript = hitBoxes;
    PhysicsScript& physics = copy.AddComponent<PhysicsScript>();
    cs.myPhysicsScript = &physics;
    Ovak3D::MoveSetScript& moveSet = copy.AddComponent<Ovak3D::MoveSetScript>();
    cs.myMoveSetScript = &moveSet;
    physics.controlScript = &cs;
    physics.moveSetScript = &moveSet;
    physics.SetPhysicsData(cs.myInfo->physics);
    moveSet.controlsScript = &cs;
    moveSet.hitBoxesScript = hitBoxes;
    hitBoxes->controlsScript = &cs;
    hitBoxes->moveSetScript = &moveSet;
    return true;
}

// A new fighter object with its controller and model; null (nothing left behind) when it can't be built.
Ovak::ControlsScript* CreateFighter(const std::shared_ptr<CharacterInfo>& characterInfo, int32_t player, bool isAssist,
                                    int32_t altCostume)
{
    const std::string name = "Player" + std::to_string(player) + (isAssist ? "_Assist" : "");
    Platform::Transform* root = Ovak::GameEngine ? &Ovak::GameEngine->transform() : nullptr;
    Platform::SceneObject& object = Platform::SceneObject::Create(name, root);
    Ovak::ControlsScript& cs = object.AddComponent<Ovak::ControlsScript>();
    cs.myInfo = Ovak3D::CloneObject::Clone(characterInfo);
    cs.cameraScript = Ovak::CameraScript;
    cs.debugInfo = player == 1 ? Ovak::config->debugOptions.p1DebugInfo : Ovak::config->debugOptions.p2DebugInfo;
    cs.isAssist = isAssist;
    cs.playerNum = player;
    if (!BuildModel(cs, *characterInfo, altCostume)) {
        Platform::Destroy(&object);
        return nullptr;
    }
    return &cs;
}

// Each gauge starts at its initial value within its band; life is a new meter of the character's life points.
void StartMeters(Ovak::ControlsScript& cs, const CharacterInfo& info)
{
    cs.gaugeInfos.clear();
    for (const Ovak3D::GaugeInfo& option : info.gaugeOptions) {
        Ovak3D::GaugeInfo gauge = Ovak3D::CloneObject::Clone(option);
        const Fix64 low = gauge.maxValue * gauge.minPercentage / Fix64(100);
        const Fix64 high = gauge.maxValue * gauge.maxPercentage / Fix64(100);
        gauge.currentValue = FPLibrary::FPMath::Clamp(gauge.initialValue, low, high);
        cs.gaugeInfos.push_back(std::move(gauge));
    }
    cs.lifeInfo = Ovak3D::MeterInfo();
    cs.lifeInfo.maxValue = Fix64(info.lifePoints);
}

} // namespace

std::vector<std::shared_ptr<Ovak3D::MoveSetInfo>> OvakBattle::MoveSetsOf(const CharacterInfo& character)
{
    std::vector<std::shared_ptr<Ovak3D::MoveSetInfo>> sets;
    for (const Ovak3D::MoveSetEntry& entry : character.moveSetReferences) {
        std::shared_ptr<Ovak3D::MoveSetInfo> set = entry.reference;
        if (entry.storageType == Ovak3D::MoveSetStorageType::ResourcesFolder) {
            try {
                set = Platform::AssetDatabase::Main().Load<Ovak3D::MoveSetInfo>(entry.resourcePath);
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
                set = nullptr;
            }
        }
        if (set)
            sets.push_back(std::move(set));
    }
    return sets;
}

Ovak::ControlsScript* Ovak::SpawnCharacter(const CharacterInfoPtr& characterInfo, int32_t player, int32_t mirror,
                                           FPVector location, bool isAssist,
                                           const std::shared_ptr<Ovak3D::MoveInfo>& enterMove,
                                           const std::shared_ptr<Ovak3D::MoveInfo>& exitMove, int32_t altCostume)
{
    if (!characterInfo) {
        if (isAssist)
            Log::Error("Assist character for player {} not found! Make sure you have set the character correctly in "
                       "the Move Editor",
                       player);
        else
            Log::Error("Player {} character not found! Make sure you have set the characters correctly in the Editor",
                       player);
        return nullptr;
    }
    if (player != 1 && player != 2) {
        Log::Error("Player {} can't be spawned: a battle has players 1 and 2.", player);
        return nullptr;
    }

    ControlsScript* main = MainCharacterOf(player).Get();
    ControlsScript* cs = isAssist ? (main ? FindSpawnedAssist(main, characterInfo) : nullptr) : main;
    const bool created = !cs;
    if (cs)
        cs->SetActive(true);
    else if (!(cs = CreateFighter(characterInfo, player, isAssist, altCostume)))
        return nullptr;

    StartMeters(*cs, *characterInfo);
    cs->ResetData(true, true);
    cs->mirror = mirror;
    cs->initialRoundPosition = location;
    cs->SetPosition(location);
    cs->HitBoxes().UpdateMap(0);
    cs->enterMove = enterMove;
    cs->exitMove = exitMove;
    if (created && isAssist && main) {
        cs->_owner = main;
        main->assists.emplace_back(cs);
    }
    // An assist waits switched off until a move calls it. Its players take their first step now, while it is
    // whole: started at its first call instead, they would reset what that call had just played, once only, and
    // a frame restored from before the call could not undo it.
    if (created && isAssist)
        Platform::Engine::StartNow(cs->gameObject());
    return cs;
}

void Ovak::FindAndSpawnAssist(ControlsScript* controlsScript, int32_t player)
{
    if (!controlsScript || !controlsScript->myInfo)
        return;
    for (const std::shared_ptr<Ovak3D::MoveSetInfo>& set : OvakBattle::MoveSetsOf(*controlsScript->myInfo))
        for (const std::shared_ptr<Ovak3D::MoveInfo>& move : set->attackMoves) {
            if (!move)
                continue;
            for (const Ovak3D::CharacterAssist& entry : move->characterAssist) {
                if (!entry.characterInfo)
                    continue;
                ControlsScript* assist =
                    SpawnCharacter(entry.characterInfo, player, -1, offStage, true, nullptr, nullptr, -1);
                if (!assist)
                    continue;
                assist->opControlsScript = controlsScript->opControlsScript;
                assist->opInfo = controlsScript->opInfo;
                assist->SetActive(false);
                if (config->debugOptions.preloadedObjects)
                    Log::Info("{} - {} Assist Preloaded", move->moveName, entry.characterInfo->characterName);
            }
        }
}

Ovak::ControlsScript* Ovak::FindSpawnedAssist(ControlsScript* owner, const CharacterInfoPtr& characterInfo)
{
    if (!owner || !characterInfo)
        return nullptr;
    for (const Ref<ControlsScript>& assist : owner->assists)
        if (assist && assist->myInfo && assist->myInfo->characterName == characterInfo->characterName)
            return assist.Get();
    return nullptr;
}
