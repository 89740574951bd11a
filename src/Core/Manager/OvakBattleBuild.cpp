// Building a battle from the configuration's selection: the battle root with its camera and match, the stage,
// both fighters with their assists, the mode's overlays and tools, the intros and the first round; and the entry
// points that restart a match or start a network game.
#include "Core/Camera/CameraFade.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/ChallengeMode.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"

using FPLibrary::Fix64;
using FPLibrary::FPQuaternion;
using Ovak3D::BasicMoveReference;
using Ovak3D::GameMode;

namespace {

// Hands out the shared configuration as a mutable reference, so a write through it changes what
// later readers see; SpawnMainCharacter relies on that. Ovak::config must be set before any
// builder step runs.
Ovak3D::GlobalInfo& Config()
{
    return *Ovak::config;
}

Platform::Transform* BattleRoot()
{
    return Ovak::GameEngine ? &Ovak::GameEngine->transform() : nullptr;
}

// Runs before the other build steps, because BattleRoot(), CreateMatch and SpawnMainCharacter read
// GameEngine and CameraScript, which are set here. The spawn pool hangs under the root and so
// belongs to this battle.
void CreateBattleRoot()
{
    Platform::SceneObject& game = Platform::SceneObject::Create("Game");
    Ovak::GameEngine = &game;
    Ovak::CameraScript = &game.AddComponent<Ovak3D::CameraScript>();
    Ovak::SpawnPool = &Platform::SceneObject::Create("SpawnPool", &game.transform());
}

// Stops at the first gap, so an incomplete selection gives one error line. BuildStage and
// SpawnMainCharacter dereference the selected stage without a check of their own and depend on
// this having passed.
bool SelectionIsComplete()
{
    if (!Config().player1Character) {
        Log::Error("No character selected for player 1.");
        return false;
    }
    if (!Config().player2Character) {
        Log::Error("No character selected for player 2.");
        return false;
    }
    if (!Config().selectedStage) {
        Log::Error("No stage selected.");
        return false;
    }
    return true;
}

// Applies rotation (Euler angles in the options) and scale only. The stage's position is not used
// here: SpawnMainCharacter adds it to the fighters' start positions.
void PlaceStage(Platform::SceneObject& stage, const Ovak3D::StageOptions& options)
{
    stage.transform().localRotation = FPQuaternion::Euler(options.rotation).ToQuaternion();
    stage.transform().localScale = options.scale.ToVector();
}

// A stage that can't be found is logged and skipped; nothing is reported to _StartGame, which goes
// on to build the match without it.
void BuildStage()
{
    const Ovak3D::StageOptions& stage = *Config().selectedStage;
    switch (stage.stageLoadingMethod) {
    case Ovak3D::PrefabStorageType::PrefabReference:
        if (!stage.prefab) {
            Log::Error("Stage prefab not found! Make sure you have set the prefab correctly in the Global Editor.");
            return;
        }
        PlaceStage(Platform::Instantiate(*stage.prefab, BattleRoot()), stage);
        return;
    case Ovak3D::PrefabStorageType::ResourcesFolder: {
        std::shared_ptr<Platform::Template> found;
        // A load that throws is logged and leaves `found` null, so it ends in the same branch as a
        // load that returns nothing.
        try {
            found = Platform::Resources::Load<Platform::Template>(stage.stagePath);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        if (!found) {
            Log::Error("Stage prefab not found! Make sure the prefab is correctly located under the Resources folder "
                       "and the path is written correctly.");
            return;
        }
        PlaceStage(Platform::Instantiate(*found, BattleRoot()), stage);
        return;
    }
    case Ovak3D::PrefabStorageType::SceneFile:
        // Additive loading keeps the objects already built, the battle root among them.
        // SetActiveStageScene is queued rather than called at once, with an integer delay where
        // StartGame passes a Fix64 one.
        Platform::SceneManager::LoadScene(stage.stagePath, Platform::LoadSceneMode::Additive);
        Ovak::DelayLocalAction(Ovak::Action(&Ovak::SetActiveStageScene), int32_t(3));
        return;
    }
}

// Must run before the fighters are spawned: the team lists are static and may still name an
// earlier battle's fighters, and SpawnMainCharacter appends to them. Inputs and movement start
// locked and the timer is set but paused, so nothing counts down while the battle is being built.
void CreateMatch()
{
    Ovak3D::MatchManager& match = Ovak::GameEngine->AddComponent<Ovak3D::MatchManager>();
    Ovak::MatchManager = &match;
    match.currentRound = 1;
    match.lockInputs = true;
    match.lockMovements = true;
    Ovak::SetTimer(Config().roundOptions._timer);
    Ovak::PauseTimer();
    Ovak::p1TeamControlsScripts.clear();
    Ovak::p2TeamControlsScripts.clear();
}

// Spawns a player's main character on its side of the stage; the battle works on the character's copy from here.
Ovak::ControlsScript* SpawnMainCharacter(int32_t player)
{
    Ovak3D::GlobalInfo& config = Config();
    const bool first = player == 1;
    // A reference to the configuration's own slot, not a copy of the pointer, because the slot is
    // overwritten further down.
    std::shared_ptr<Ovak3D::CharacterInfo>& selected = first ? config.player1Character : config.player2Character;
    const FPLibrary::FPVector start =
        config.selectedStage->position + (first ? config.roundOptions._p1XPosition : config.roundOptions._p2XPosition);
    // Player 1 gets mirror -1 and player 2 gets 1. SpawnCharacter reuses the main character that
    // p1ControlsScript or p2ControlsScript still names and creates a new one only when that is
    // empty.
    Ovak::ControlsScript* cs =
        Ovak::SpawnCharacter(selected, player, first ? -1 : 1, start, false, nullptr, nullptr, Ovak::CostumeOf(player));
    if (!cs)
        return nullptr;
    (first ? Ovak::p1TeamControlsScripts : Ovak::p2TeamControlsScripts).emplace_back(cs);
    // CreateFighter sets this for a new fighter only; setting it again gives a reused one the
    // current options too.
    cs->debugInfo = first ? config.debugOptions.p1DebugInfo : config.debugOptions.p2DebugInfo;
    (first ? Ovak::p1ControlsScript : Ovak::p2ControlsScript) = cs;
    // A newly created fighter's info is a clone, so from here the configuration points at the
    // battle's copy and the original definition stays as it was. Two players who picked the same
    // character therefore don't share one info object.
    selected = cs->myInfo;
    (first ? Ovak::CameraScript->player1 : Ovak::CameraScript->player2) = cs;
    return cs;
}

// A fighter that could not be built (its line is logged) leaves no match: nothing would stand against the other
// one, so the fighter that was built goes too and no step runs.
void AbandonMatch()
{
    // The references are emptied as well as the objects destroyed, since SpawnCharacter would
    // otherwise take a leftover reference for a fighter to reuse. Either one may already be empty,
    // depending on which spawn failed.
    for (Platform::Ref<Ovak::ControlsScript>* cs : {&Ovak::p1ControlsScript, &Ovak::p2ControlsScript}) {
        if (*cs)
            Platform::Destroy(&(*cs)->gameObject());
        *cs = nullptr;
    }
    Ovak::p1TeamControlsScripts.clear();
    Ovak::p2TeamControlsScripts.clear();
    Platform::Destroy(Ovak::MatchManager);
    Ovak::MatchManager = nullptr;
}

// A character may bring its own on-screen touch buttons.
void BuildCharacterTouchKit(Ovak::ControlsScript* c1)
{
    if (!c1 || !Ovak::IsTouchKitBridgeInstalled)
        return;
    const Ovak3D::CustomControls& controls = c1->myInfo->customControls;
    if (!controls.overrideTouchKit || !controls.touchKitPrefab)
        return;
    Platform::SceneObject& copy = Platform::Instantiate(*controls.touchKitPrefab);
    // The copy is made without the battle root as its parent, so these two references are how the
    // rest of the program reaches it.
    Ovak::legacyTouchKitPrefab = &copy;
    Ovak::touchControllerBridge = copy.GetComponent<Ovak3D::InputTouchControllerBridge>();
    if (Ovak::touchControllerBridge)
        Ovak::touchControllerBridge->Init();
}

// Does nothing outside the full interface deployment. It runs after both fighters are spawned,
// when the configuration's character slots already hold their copies.
void SetComputerOpponents()
{
    if (Config().deploymentOptions.deploymentType != Ovak3D::DeploymentType::FullInterface)
        return;
    for (int32_t p = 1; p <= 2; ++p) {
        if (!Ovak::GetCPU(p))
            continue;
        if (Config().aiOptions.engine == Ovak3D::AIEngine::FuzzyAI)
            Ovak::SetFuzzyAI(p, Ovak::GetCharacterInfo(p));
        else
            Ovak::SetRandomAI(p);
    }
}

// The text is created only while `debugger` is empty, so one that survives from an earlier battle
// is used again for the new fighter. When no text can be made, the fighter is left without one.
void CreateDebugText(Platform::Ref<Platform::Text>& debugger, const char* name, const Ovak3D::CharacterDebugInfo& info,
                     Ovak::ControlsScript& cs)
{
    if (!debugger)
        debugger = Ovak::DebuggerText(info.debuggerGameObject, name, "", info.textPosition, info.textAlignment);
    if (!debugger)
        return;
    cs.debugger = debugger;
    debugger->SetEnabled(Config().debugOptions.debugMode);
}

// Every fighter of a side faces the other side's main character, gets its assists and is set up; a sprite
// character keeps its renderer for the drawing order of hits.
void InitCharacters()
{
    for (int32_t p = 1; p <= 2; ++p) {
        Ovak::ControlsScript* opponent = (p == 1 ? Ovak::p2ControlsScript : Ovak::p1ControlsScript).Get();
        for (Ovak::ControlsScript* cs : Ovak::GetAllControlsScriptsByPlayer(p)) {
            // The opponent has to be set before FindAndSpawnAssist, which copies both fields from
            // the owner to each assist. `opponent` is dereferenced unchecked: _StartGame has
            // already returned if either main character is missing.
            cs->opControlsScript = opponent;
            cs->opInfo = opponent->myInfo;
            Ovak::FindAndSpawnAssist(cs, p);
            cs->Init();
            for (const Platform::Ref<Ovak::ControlsScript>& assist : cs->assists)
                if (assist)
                    assist->Init();
            if (cs->myInfo->animationType != Ovak3D::AnimationType::Mecanim2D || !cs->character)
                continue;
            cs->mySpriteRenderer = cs->character->GetComponentInChildren<Platform::SpriteRenderer>(true);
            if (Config().sortCharacterOnHit && cs->mySpriteRenderer)
                cs->mySpriteRenderer->sortingOrder = Config().foregroundSortLayer;
        }
    }
}

// An overlay that still exists is kept, so a second one is never stacked on it.
void CreateChallengeOverlay()
{
    if (Ovak::gameMode != GameMode::ChallengeMode || Ovak::challengeMode)
        return;
    if (const auto& overlay = Config().gameGUI.challengeModeOverlay)
        Ovak::challengeMode = Platform::Instantiate(*overlay, BattleRoot()).GetComponent<Ovak3D::ChallengeMode>();
}

// Has to follow the spawning, because SpawnCharacter resets every gauge and the life meter through
// StartMeters and would wipe out the training values.
void ApplyTrainingMeters(Ovak::ControlsScript* c1, Ovak::ControlsScript* c2)
{
    if (Ovak::gameMode != GameMode::TrainingMode)
        return;
    Ovak::SetPlayerMeterSettings(c1, Config().trainingModeOptions.p1Settings);
    Ovak::SetPlayerMeterSettings(c2, Config().trainingModeOptions.p2Settings);
}

void CreateReplayTool()
{
    const Ovak3D::DebugOptions& debug = Config().debugOptions;
    if (const auto& tools = Config().gameGUI.replayTools) {
        Platform::SceneObject& copy = Platform::Instantiate(*tools, BattleRoot());
        copy.name = "ReplayTools";
        Ovak::ReplayMode = copy.GetComponent<Ovak3D::ReplayMode>();
    }
    if (!Ovak::ReplayMode)
        return;
    // With the replay shown only in training, other modes get neither tracker nor recording controls.
    const bool shown = !debug.displayReplayInTraining || Ovak::gameMode == GameMode::TrainingMode;
    // With displayReplayInTraining set, a mode other than training gives `shown` = false and both
    // controls stay off whatever the debug flags say; in training, or with the option unset, each
    // flag decides for itself.
    Ovak::ReplayMode->enableStateTrackerControls = shown && debug.stateTrackerTest;
    Ovak::ReplayMode->enableRecordingControls = shown && debug.recordMatchTools;
    const Ovak3D::NetworkOptions& network = Config().networkOptions;
    // A network game that uses the playback tool overrides the choice above: recording is on in
    // any mode and the general controls are off. The buffer limit is set before the stop and
    // start, so this match's recording begins under it.
    if (Ovak::IsConnected() && network.synchronizationAction == Ovak3D::NetworkSynchronizationAction::PlaybackTool) {
        Ovak::ReplayMode->enableControls = false;
        Ovak::ReplayMode->enableRecordingControls = true;
        Ovak::ReplayMode->SetMaxBuffer(network.recordingBuffer);
        Ovak::ReplayMode->StopRecording();
        Ovak::ReplayMode->StartRecording();
    }
}

void ShowBattleOverlay(float fadeTime)
{
    const Ovak3D::GameGUI& gui = Config().gameGUI;
    Platform::SceneObject* overlay = nullptr;
    if (gui.battleGUI) {
        overlay = &Platform::Instantiate(*gui.battleGUI);
        Ovak::battleGUI = overlay->GetComponent<Ovak3D::OvakScreen>();
    }
    if (!Ovak::battleGUI) {
        if (!gui.battleGUI)
            Log::Error("Battle GUI not found! Make sure you have set the prefab correctly in the Global Editor");
        else
            Log::Error("The battle GUI template has no screen component: a bare overlay takes its place.");
        // A copy without a screen component is removed before the bare overlay replaces it;
        // otherwise both would remain in the scene.
        if (overlay)
            Platform::Destroy(overlay);
        overlay = &Platform::SceneObject::Create("BattleGUI");
        Ovak::battleGUI = &overlay->AddComponent<Ovak3D::OvakScreen>();
    }
    // A screen that doesn't fade in gets a fade of length 0 instead of no call, so the fade below
    // is started either way.
    const float fade = Ovak::battleGUI->hasFadeIn ? fadeTime : 0.0f;
    overlay->transform().SetParent(Ovak::canvas ? &Ovak::canvas->transform() : nullptr, false);
    Ovak::battleGUI->OnShow();
    if (Ovak::canvasGroup)
        Ovak::canvasGroup->alpha = 0;
    // `true` fades into the battle; StartGame passes `false` to fade the previous screen out.
    Ovak3D::CameraFade::StartAlphaFade(gui.screenFadeColor, true, fade, 0);
}

// Length in seconds of the character's intro clip; none when it has no intro clip.
std::optional<Fix64> IntroLength(Ovak::ControlsScript& cs)
{
    // A move file takes precedence over the plain animation list. If that move has no clip the
    // answer is "no intro", without falling back to the list, and of the list only the first clip
    // counts.
    const Ovak3D::BasicMoveInfo& intro = cs.MoveSet().basicMoves.intro;
    if (intro.useMoveFile && intro.moveInfo) {
        const std::shared_ptr<Platform::AnimationClip>& clip = intro.moveInfo->animData.clip;
        return clip ? std::optional<Fix64>(Fix64(clip->length)) : std::nullopt;
    }
    if (intro.animData.empty() || !intro.animData.front().clip)
        return std::nullopt;
    return Fix64(intro.animData.front().clip->length);
}

// The intros play after the intro delay, together or one after the other, and the first round opens after them.
void ScheduleIntrosAndFirstRound(Ovak::ControlsScript* c1, Ovak::ControlsScript* c2)
{
    // Example with a delay of 1 s and intros of 2 s and 3 s. Played together, both start at 1 s
    // and the round opens at 1 + max(2, 3) = 4 s. Played in turn, they start at 1 s and 3 s and
    // the round opens at 1 + 2 + 3 = 6 s. With no intro clips `total` stays 0 and the round opens
    // after the delay alone.
    const Ovak3D::RoundOptions& round = Config().roundOptions;
    const Fix64 delay = round._playIntroDelay;
    Fix64 total = 0;
    if (c1)
        if (const std::optional<Fix64> length = IntroLength(*c1)) {
            total = *length;
            // Holds the fighter on the intro's first frame until the delayed PlayIntro, so it
            // doesn't stand in another pose during the delay.
            c1->PlayAndPauseOnFirstFrame(BasicMoveReference::Intro);
            Ovak::DelaySynchronizedAction(Ovak::Action(c1, &Ovak::ControlsScript::PlayIntro), delay);
        }
    if (c2)
        if (const std::optional<Fix64> length = IntroLength(*c2)) {
            c2->PlayAndPauseOnFirstFrame(BasicMoveReference::Intro);
            if (round.playIntrosAtSameTime) {
                Ovak::DelaySynchronizedAction(Ovak::Action(c2, &Ovak::ControlsScript::PlayIntro), delay);
                total = FPLibrary::FPMath::Max(total, *length);
            } else {
                // `total` is still player 1's length at this point, so it must be read before the
                // next line adds player 2's.
                Ovak::DelaySynchronizedAction(Ovak::Action(c2, &Ovak::ControlsScript::PlayIntro), total + delay);
                total = total + *length;
            }
        }
    Ovak::DelaySynchronizedAction(Ovak::Action(Ovak::MatchManager.Get(), &Ovak3D::MatchManager::CastNewRound),
                                  total + delay);
}

// The battle waits for the fade-out of the current screen; local delayed actions are never stored with a frame,
// so the fade length can wait here.
float pendingFadeTime = 0;

void BuildAfterFadeOut()
{
    // StartGame switched the event system off for the fade. It comes back on before the build,
    // because _StartGame can return early without reaching ReleaseGame, which would leave the
    // menus dead.
    if (Ovak::eventSystem)
        Ovak::eventSystem->SetEnabled(true);
    Ovak::_StartGame(pendingFadeTime);
}

// A state saved in an earlier battle names that battle's objects: it is forgotten before this one begins.
void ReleaseGame()
{
    if (Ovak::FluxCapacitor)
        Ovak::FluxCapacitor->savedState.reset();
    Ovak::PauseGame(false);
    Ovak::FireGameBegins();
    if (Ovak::eventSystem)
        Ovak::eventSystem->SetEnabled(true);
}

} // namespace

// Returns an alternative costume index, -1 meaning the normal look. Only player 2 in a mirror
// match gets costume 0, and only if the character has one. Names are compared, not pointers: when
// player 2 is spawned, player 1's slot already holds a clone.
int32_t Ovak::CostumeOf(int32_t player)
{
    const CharacterInfoPtr& first = config->player1Character;
    const CharacterInfoPtr& second = config->player2Character;
    if (player != 2 || !first || !second || second->characterName != first->characterName)
        return -1;
    return second->alternativeCostumes.empty() ? -1 : 0;
}

// The order matters: the root comes first, the match before the fighters, the fighters before
// anything that reads them, and ReleaseGame last, once the intros are queued. `fadeTime` is the
// fade-in alone, which the callers have already halved.
void Ovak::_StartGame(float fadeTime)
{
    HideScreen(currentScreen.Get());
    CreateBattleRoot();
    if (!SelectionIsComplete())
        return;
    BuildStage();
    CreateMatch();
    ControlsScript* c1 = SpawnMainCharacter(1);
    BuildCharacterTouchKit(c1);
    ControlsScript* c2 = SpawnMainCharacter(2);
    // Checked only after both spawns, so if both characters are broken both get their error lines
    // in one attempt.
    if (!c1 || !c2) {
        AbandonMatch();
        return;
    }
    SetComputerOpponents();
    CreateDebugText(debugger1, "Debugger1", config->debugOptions.p1DebugInfo, *c1);
    CreateDebugText(debugger2, "Debugger2", config->debugOptions.p2DebugInfo, *c2);
    InitCharacters();
    CreateChallengeOverlay();
    ApplyTrainingMeters(c1, c2);
    CreateReplayTool();
    ShowBattleOverlay(fadeTime);
    ScheduleIntrosAndFirstRound(c1, c2);
    ReleaseGame();
}

void Ovak::StartGame()
{
    StartGame(float(config->gameGUI.screenFadeDuration));
}

// The time is split evenly: 2 s means 1 s of fade-out and 1 s of fade-in. Without a screen that
// fades out the battle is built at once, and its fade-in still gets only its half.
void Ovak::StartGame(float fadeTime)
{
    if (!currentScreen || !currentScreen->hasFadeOut) {
        _StartGame(fadeTime * 0.5f);
        return;
    }
    // Keeps the outgoing screen from taking clicks during the fade, which could start the game a
    // second time.
    if (eventSystem)
        eventSystem->SetEnabled(false);
    Ovak3D::CameraFade::StartAlphaFade(config->gameGUI.gameFadeColor, false, fadeTime * 0.5f, 0);
    // The delayed action is a plain function without arguments, so the fade-in length travels
    // through this variable and must be set before the action runs.
    pendingFadeTime = fadeTime * 0.5f;
    DelayLocalAction(Action(&BuildAfterFadeOut), Fix64(fadeTime) / Fix64(2));
}

// Builds nothing itself: it goes back through the loading screen and then lifts the pause, as a
// restart may come from a paused match.
void Ovak::RestartMatch()
{
    StartLoadingBattleScreen();
    PauseGame(false);
}
