// Ending a game: the clock back to speed and the waits dropped; with the battle killed, its overlay, its objects,
// its stage scenes and the debug texts go too.
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Ui/Graphic.h"

namespace {

void RemoveBattleOverlay()
{
    if (!Ovak::battleGUI)
        return;
    // The screen gets its hide call while its object still exists; the reference is cleared last.
    Ovak::battleGUI->OnHide();
    Platform::Destroy(&Ovak::battleGUI->gameObject());
    Ovak::battleGUI = nullptr;
}

void UnloadStageScenes()
{
    for (const auto& stage : Ovak::config->stages) {
        // Only stages stored as scene files have a scene of their own to unload.
        if (!stage || stage->stageLoadingMethod != Ovak3D::PrefabStorageType::SceneFile)
            continue;
        Platform::Scene* scene = Platform::SceneManager::GetSceneByPath(stage->stagePath);
        // stagePath may be a path or a plain scene name, so the name is tried when the path finds
        // nothing.
        if (!scene)
            scene = Platform::SceneManager::GetSceneByName(stage->stagePath);
        if (scene && scene->isLoaded() && scene->IsValid())
            Platform::SceneManager::UnloadScene(scene);
    }
}

void RemoveBattle()
{
    if (!Ovak::GameEngine)
        return;
    Ovak::instantiatedObjects.clear();
    Ovak::retiredObjects.clear();
    UnloadStageScenes();
    if (Ovak::mainScene)
        Platform::SceneManager::SetActiveScene(Ovak::mainScene.Get());
    Platform::Destroy(Ovak::GameEngine);
    Ovak::GameEngine = nullptr;
    Ovak::MatchManager = nullptr;
    Ovak::ReplayMode = nullptr;
    Ovak::challengeMode = nullptr;
    // Comes last, when the references above are cleared and no longer keep assets in use.
    Platform::Resources::UnloadUnusedAssets();
}

// Called outside RemoveBattle, so the texts go even when there is no GameEngine.
void RemoveDebugTexts()
{
    if (Ovak::debugger1)
        Platform::Destroy(&Ovak::debugger1->gameObject());
    if (Ovak::debugger2)
        Platform::Destroy(&Ovak::debugger2->gameObject());
}

} // namespace

void Ovak::EndGame(bool killEngine)
{
    timeScale = config->_gameSpeed;
    gameRunning = false;
    newRoundCasted = false;
    // Done in both cases, so no wait from this game can run in the next one.
    ClearAllActions();
    if (!killEngine)
        return;
    RemoveBattleOverlay();
    RemoveBattle();
    RemoveDebugTexts();
}
