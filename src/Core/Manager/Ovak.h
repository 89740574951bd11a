#pragma once
// The fight core's hub: one component in the main scene whose only setting is the global configuration, and a
// class whose static state, events and operations every part of the fight reaches. It starts the fight core up,
// keeps the clock of simulated time, raises the fight's events, runs the delayed actions, switches screens, builds
// battles and owns the player's stored preferences.
//
// All state is static and plain: lists of values, handles (Ref) to components and shared pointers to plain
// objects, so that the state capture can copy it and ResetStatics() can return all of it to its defaults (every
// test starts fresh, and the hub can be created again). Main thread only.
//
// The operations are split by topic: OvakStartup.cpp (creation, first activation, frame entries, add-on probe),
// OvakTime.cpp (clock, pause, round clock, EndGame), OvakPlayers.cpp (controllers, characters, stages, network
// selection), OvakEvents.cpp, OvakDelayedActions.cpp, OvakScreens.cpp, OvakSettings.cpp (preferences, audio,
// language, difficulty, debug texts), OvakStory*.cpp (story progress, unlocked characters) and OvakBattle*.cpp (battle
// builder).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Manager/DelayedAction.h"
#include "Core/Manager/GameMode.h"
#include "Core/Manager/StoryModeInfo.h"
#include "Core/Network/Netcode/OvakInterface.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Canvas;
class CanvasGroup;
class EventSystem;
class Scene;
class Template;
class Text;
} // namespace Platform

namespace Ovak3D {
class AbstractInputController;
class AIInfo;
class CameraScript;
class ChallengeMode;
class CharacterInfo;
class ConnectionHandler;
class ControlsScript;
class FluxCapacitor;
class GameManager;
class InputTouchControllerBridge;
class MatchManager;
class MoveInfo;
class MultiplayerAPI;
class OvakController;
class OvakScreen;
class RandomAI;
class ReplayMode;
class SimpleAI;
class UIManager;
struct BodyPartVisibilityChange;
struct ChallengeModeOptions;
struct Hit;
struct HitBox;
struct InstantiatedGameObject;
struct MoveParticleEffect;
struct PlayerStateSettings;
struct SimpleAIBehaviour;
} // namespace Ovak3D

class Ovak : public Platform::Component, public OvakNetcode::OvakInterface
{
    VELLMOR_COMPONENT(Ovak)
public:
    using Fix64 = FPLibrary::Fix64;
    using ControlsScript = Ovak3D::ControlsScript;
    using CharacterInfoPtr = std::shared_ptr<Ovak3D::CharacterInfo>;
    using InputReferenceList = std::vector<std::shared_ptr<Ovak3D::InputReferences>>;
    using Action = Ovak3D::DelayedAction::Action;
    template <class T>
    using Ref = Platform::Ref<T>;

    // ---- the one editor setting -----------------------------------------------------------------------------
    // The configuration asset; becomes the static `config` when the hub is created (it must be set).
    std::shared_ptr<Ovak3D::GlobalInfo> Ovak_Config;

    // ---- delegate types of the events (all return nothing) --------------------------------------------------
    // Pointers passed to handlers are valid for the call only.
    using MeterHandler = Platform::Delegate<Fix64, ControlsScript*>;
    using GaugeHandler = Platform::Delegate<Ovak3D::GaugeId, Fix64, ControlsScript*>;
    using GaugeDrainHandler = Platform::Delegate<Ovak3D::GaugeId, ControlsScript*>;
    using IntHandler = Platform::Delegate<int32_t>;
    using StringHandler = Platform::Delegate<const std::string&, ControlsScript*>;
    using ControlsScriptHandler = Platform::Delegate<ControlsScript*>;
    using HitHandler = Platform::Delegate<Ovak3D::HitBox*, Ovak3D::MoveInfo*, Ovak3D::Hit*, ControlsScript*>;
    using MoveHandler = Platform::Delegate<Ovak3D::MoveInfo*, ControlsScript*>;
    using ButtonHandler = Platform::Delegate<Ovak3D::ButtonPress, ControlsScript*>;
    using GhostInputHandler = Platform::Delegate<Ovak3D::ButtonPress>;
    using BasicMoveHandler = Platform::Delegate<Ovak3D::BasicMoveReference, ControlsScript*>;
    using BodyVisibilityHandler =
        Platform::Delegate<Ovak3D::MoveInfo*, ControlsScript*, Ovak3D::BodyPartVisibilityChange*, Ovak3D::HitBox*>;
    using ParticleEffectsHandler = Platform::Delegate<Ovak3D::MoveInfo*, ControlsScript*, Ovak3D::MoveParticleEffect*>;
    using SideSwitchHandler = Platform::Delegate<int32_t, ControlsScript*>;
    using GameBeginHandler = Platform::Delegate<ControlsScript*, ControlsScript*, Ovak3D::StageOptions*>;
    using GameEndsHandler = Platform::Delegate<ControlsScript*, ControlsScript*>;
    using GamePausedHandler = Platform::Delegate<bool>;
    using ScreenChangedHandler = Platform::Delegate<Ovak3D::OvakScreen*, Platform::Template*>;
    using StoryModeHandler = Platform::Delegate<Ovak3D::CharacterInfo*>;
    using TimerHandler = Platform::Delegate<Fix64>;
    using TimeOverHandler = Platform::Delegate<>;
    using InputHandler = Platform::Delegate<const InputReferenceList&, int32_t>;

    template <class D>
    struct EventOf;
    template <class... A>
    struct EventOf<Platform::Delegate<A...>>
    {
        using Type = Platform::Event<A...>;
    };
    template <class D>
    using EventFor = typename EventOf<D>::Type;

    // ---- the 27 events, in declaration order ----------------------------------------------------------------
    static inline EventFor<MeterHandler> OnLifePointsChange;
    static inline EventFor<GaugeHandler> OnGaugeUpdate;
    static inline EventFor<GaugeDrainHandler> OnGaugeDrained;
    static inline EventFor<IntHandler> OnRoundBegins;
    static inline EventFor<StringHandler> OnNewAlert;
    static inline EventFor<ControlsScriptHandler> OnStunReleased;
    static inline EventFor<HitHandler> OnFirstHit;
    static inline EventFor<HitHandler> OnHit;
    static inline EventFor<HitHandler> OnBlock;
    static inline EventFor<HitHandler> OnParry;
    static inline EventFor<MoveHandler> OnMove;
    static inline EventFor<ButtonHandler> OnButton;
    static inline EventFor<GhostInputHandler> OnGhostInput;
    static inline EventFor<BasicMoveHandler> OnBasicMove;
    static inline EventFor<BodyVisibilityHandler> OnBodyVisibilityChange;
    static inline EventFor<ParticleEffectsHandler> OnParticleEffects;
    static inline EventFor<SideSwitchHandler> OnSideSwitch;
    static inline EventFor<GameBeginHandler> OnGameBegin;
    static inline EventFor<GameEndsHandler> OnGameEnds;
    static inline EventFor<GameEndsHandler> OnRoundEnds;
    static inline EventFor<GamePausedHandler> OnGamePaused;
    static inline EventFor<ScreenChangedHandler> OnScreenChanged;
    static inline EventFor<StoryModeHandler> OnStoryModeStarted;
    static inline EventFor<StoryModeHandler> OnStoryModeCompleted;
    static inline EventFor<TimerHandler> OnTimer;
    static inline EventFor<TimeOverHandler> OnTimeOver;
    static inline EventFor<InputHandler> OnInput;

    // ---- static state, in declaration order -----------------------------------------------------------------
    static inline Ref<Ovak3D::MultiplayerAPI> bluetoothMultiplayerAPI;
    static inline Ref<Ovak3D::MultiplayerAPI> lanMultiplayerAPI;
    static inline Ref<Ovak3D::MultiplayerAPI> onlineMultiplayerAPI;
    static inline Ovak3D::MultiplayerMode _multiplayerMode = Ovak3D::MultiplayerMode::Lan;
    // Present only while a network match is set up; its absence means an offline game.
    static inline std::shared_ptr<Ovak3D::ConnectionHandler> ConnectionHandler;
    static inline std::shared_ptr<Ovak3D::FluxCapacitor> FluxCapacitor;
    static inline Ref<Ovak3D::ReplayMode> ReplayMode;
    static inline std::shared_ptr<Ovak3D::GameManager> GameManager;
    static inline Ref<Ovak3D::MatchManager> MatchManager;
    static inline Ref<Ovak3D::UIManager> UIManager;
    static inline std::shared_ptr<Ovak3D::GlobalInfo> config;
    static inline Ref<Ovak> OvakInstance;
    static inline Ref<Ovak3D::CameraScript> CameraScript;
    static inline bool IsAiAddonInstalled = false;
    static inline bool IsCInputInstalled = false;
    static inline bool IsTouchKitInstalled = false;
    static inline bool IsLegacyTouchKitInstalled = false;
    static inline bool IsTouchKitBridgeInstalled = false;
    static inline bool IsRewiredInstalled = false;
    static inline bool IsNetworkAddonInstalled = false;
    static inline bool IsPhotonInstalled = false;
    static inline bool IsMirrorInstalled = false;
    static inline bool IsBluetoothAddonInstalled = false;
    static inline Ref<Ovak3D::InputTouchControllerBridge> touchControllerBridge;
    static inline Ref<Platform::SceneObject> legacyTouchKitPrefab;
    static inline Ref<Platform::SceneObject> GameEngine; // the battle root "Game"
    static inline Ref<Platform::SceneObject> SpawnPool;
    static inline Ref<Platform::SceneObject> NetworkManager;
    static inline Ref<Platform::SceneObject> LANManager;
    static inline bool freeCamera = false;
    static inline bool freezePhysics = false;
    static inline bool newRoundCasted = false;
    static inline bool normalizedCam = true;
    static inline bool pauseTimer = false;
    static inline Fix64 timer;
    static inline Fix64 timeScale; // 0 until start-up sets it
    static inline Ref<ControlsScript> p1ControlsScript;
    static inline Ref<ControlsScript> p2ControlsScript;
    static inline std::vector<Ref<ControlsScript>> p1TeamControlsScripts;
    static inline std::vector<Ref<ControlsScript>> p2TeamControlsScripts;
    static inline std::vector<Ovak3D::DelayedAction> delayedLocalActions;
    static inline std::vector<Ovak3D::DelayedAction> delayedSynchronizedActions;
    // Records of the battle's spawned objects in spawn order; restore updates them in place.
    static inline std::vector<std::shared_ptr<Ovak3D::InstantiatedGameObject>> instantiatedObjects;
    // Spawned objects taken out of the fight (dropped by the spawn buffer, or spawned after a restored frame),
    // hidden and kept for a while, oldest first: a restored frame that still holds one, or a re-simulated spawn
    // of the same id, takes it back, so that the list of spawned objects is again what it was.
    static inline std::vector<std::shared_ptr<Ovak3D::InstantiatedGameObject>> retiredObjects;
    static inline Ref<Ovak3D::ChallengeMode> challengeMode;
    static inline int32_t intTimer = 0;
    static inline int64_t currentFrame = 0; // number of the next simulated frame
    static inline bool gameRunning = false; // set only by FireGameBegins
    static inline int32_t currentChallenge = 0;
    static inline Ovak3D::GameMode gameMode = Ovak3D::GameMode::None;
    static inline Ref<Ovak3D::OvakController> localPlayerController;
    static inline Ref<Ovak3D::OvakController> remotePlayerController;
    static inline Fix64 _fixedDeltaTime; // 1/fps seconds
    static inline Ref<Platform::AudioSource> musicAudioSource;
    static inline Ref<Platform::AudioSource> soundsAudioSource;
    static inline Ref<Platform::Scene> mainScene;
    static inline Ref<Ovak3D::OvakController> p1Controller;
    static inline Ref<Ovak3D::OvakController> p2Controller;
    static inline Ref<Ovak3D::RandomAI> p1RandomAI;
    static inline Ref<Ovak3D::RandomAI> p2RandomAI;
    static inline Ref<Ovak3D::AbstractInputController> p1FuzzyAI; // null without the rule-based add-on
    static inline Ref<Ovak3D::AbstractInputController> p2FuzzyAI;
    static inline Ref<Ovak3D::SimpleAI> p1SimpleAI;
    static inline Ref<Ovak3D::SimpleAI> p2SimpleAI;
    static inline std::vector<const void*> memoryDump; // values a warm-up walk has visited
    static inline Ref<Ovak3D::OvakScreen> currentScreen;
    static inline Ref<Ovak3D::OvakScreen> battleGUI;
    static inline Ref<Platform::Canvas> canvas;
    static inline Ref<Platform::CanvasGroup> canvasGroup;
    static inline Ref<Platform::EventSystem> eventSystem;
    // The platform's event system raycasts and navigates itself: these two stay empty.
    static inline Ref<Platform::Component> graphicRaycaster;
    static inline Ref<Platform::Component> standaloneInputModule;
    static inline std::string MusicEnabledKey = "MusicEnabled";
    static inline std::string MusicVolumeKey = "MusicVolume";
    static inline std::string SoundsEnabledKey = "SoundsEnabled";
    static inline std::string SoundsVolumeKey = "SoundsVolume";
    static inline std::string DifficultyLevelKey = "DifficultyLevel";
    static inline std::string DebugModeKey = "DebugMode";
    static inline Ovak3D::StoryModeInfo storyMode;
    static inline std::vector<std::string> unlockedCharactersInStoryMode;
    static inline std::vector<std::string> unlockedCharactersInVersusMode;
    static inline bool playerWonLastStoryBattle = false;
    static inline int32_t lastStageIndex = 0;
    static inline bool debug = true;
    static inline Ref<Platform::Text> debugger1;
    static inline Ref<Platform::Text> debugger2;

    // Returns every static above, the events included, to its default. Objects are not destroyed: a test resets
    // the platform's scenes beside it.
    static void ResetStatics();

    // ---- component callbacks (OvakStartup.cpp) --------------------------------------------------------------
    void Awake() override;       // start-up, in the documented order
    void Start() override;       // first activation: the deployment start
    void Update() override;      // per rendered frame: input reads, replay tool
    void FixedUpdate() override; // per fixed step: the game step, replay tool

    // ---- time and pause (OvakTime.cpp) ----------------------------------------------------------------------
    // Step length × time scale: 0 while paused.
    static Fix64 fixedDeltaTime();
    static void SetFixedDeltaTime(Fix64 value); // sets the step length itself
    // config.fps; 60 without a configuration.
    static int32_t fps();
    static void SetFps(int32_t value); // needs a configuration
    static void PauseGame(bool pause);
    static bool IsPaused();
    static void SetTimer(Fix64 t);
    static void ResetTimer();
    static Fix64 GetTimer();
    static void PauseTimer();
    static void PlayTimer();
    static bool IsTimerPaused();
    // Stops the game; with `killEngine` also removes the battle overlay, the battle and the debug texts.
    static void EndGame(bool killEngine);

    // ---- players, controllers, characters, stages (OvakPlayers.cpp) -----------------------------------------
    static Ovak3D::OvakController* GetPlayer1Controller();
    static Ovak3D::OvakController* GetPlayer2Controller();
    static Ovak3D::OvakController* GetController(int32_t player); // null for a number other than 1 or 2
    static int32_t GetLocalPlayer();                              // 0 when it is neither
    static int32_t GetRemotePlayer();
    static bool GetCPU(int32_t player);
    static void SetCPU(int32_t player, bool cpuToggle);
    static void SetCharacterController(int32_t player, Ovak3D::CharacterInputSource source,
                                       const std::shared_ptr<Ovak3D::SimpleAIBehaviour>& behaviour);
    static void SetSimpleAI(int32_t player, const std::shared_ptr<Ovak3D::SimpleAIBehaviour>& behaviour);
    static void SetRandomAI(int32_t player);
    static void SetFuzzyAI(int32_t player, const CharacterInfoPtr& character);
    static void SetFuzzyAI(int32_t player, const CharacterInfoPtr& character,
                           const std::shared_ptr<Ovak3D::AIDifficultySettings>& difficulty);
    static void SetFuzzyAI(int32_t player, const std::shared_ptr<Ovak3D::AIInfo>& aiInfo);
    static ControlsScript* GetControlsScript(int32_t player);
    static ControlsScript* GetPlayer1ControlsScript();
    static ControlsScript* GetPlayer2ControlsScript();
    static std::vector<Ref<ControlsScript>>* GetControlsScriptTeam(int32_t player);    // null for other numbers
    static ControlsScript* GetControlsScriptTeamMember(int32_t player, int32_t index); // throws out of range
    static void SetMainControlsScript(int32_t player, int32_t index);
    // Player 1's team, each member's assists, player 2's team, each member's assists; active or not.
    static std::vector<ControlsScript*> GetAllControlsScripts();
    static std::vector<ControlsScript*> GetAllControlsScriptsByPlayer(int32_t player);
    static CharacterInfoPtr GetCharacterInfo(int32_t player);
    static CharacterInfoPtr GetPlayer1();
    static CharacterInfoPtr GetPlayer2();
    static void SetPlayer1(const CharacterInfoPtr& character);
    static void SetPlayer2(const CharacterInfoPtr& character);
    static void SetPlayer(int32_t player, const CharacterInfoPtr& character);
    static void SetTeamCharacter(int32_t player, int32_t position, const CharacterInfoPtr& character);
    static CharacterInfoPtr GetTeamCharacter(int32_t player, int32_t position);
    // The inputButtonName of the first matching reference; none when nothing matches.
    static std::optional<std::string> GetInputReference(Ovak3D::ButtonPress button,
                                                        const InputReferenceList& references);
    static std::optional<std::string> GetInputReference(Ovak3D::InputType inputType,
                                                        const InputReferenceList& references);
    static void SetStage(const std::shared_ptr<Ovak3D::StageOptions>& stage);
    static void SetStage(std::string_view stageName);
    static std::shared_ptr<Ovak3D::StageOptions> GetStage();

    // ---- network selection and configuration (OvakPlayers.cpp) ----------------------------------------------
    static Ovak3D::MultiplayerMode MultiplayerMode();
    // Stores the mode and enables only the matching back-end component.
    static void SetMultiplayerMode(Ovak3D::MultiplayerMode mode);
    static Ovak3D::MultiplayerAPI* MultiplayerAPI(); // the back end of the current mode
    static bool IsConnected();
    static void SetNetworkInputDelay(int32_t frames);
    static void SetNetworkRollback(bool enabled);
    // The configuration in use; without one, the hub's on "Ovak Manager", else a new default configuration.
    static std::shared_ptr<Ovak3D::GlobalInfo> GetActiveConfig();
    static void SetActiveStageScene();
    static void Quit();

    // ---- add-on probe (OvakStartup.cpp, OvakAddons.h holds the registry) ------------------------------------
    struct AddonClass;
    static const AddonClass* SearchClass(std::string_view name);
    static bool IsInstalled(std::string_view name);

    // ---- events (OvakEvents.cpp): each raises its event only when it has subscribers -------------------------
    static void FireLifePoints(Fix64 newValue, ControlsScript* player); // the value passes through a float
    static void FireGaugeChange(Ovak3D::GaugeId targetGauge, Fix64 newValue, ControlsScript* player);
    static void FireGaugeDrained(Ovak3D::GaugeId targetGauge, ControlsScript* player);
    static void FireFilledDrained(Ovak3D::GaugeId targetGauge, ControlsScript* player);
    static void FireRoundBegins(int32_t currentRound);
    static void FireAlert(const std::string& alertMessage, ControlsScript* player);
    static void FireStunRelease(ControlsScript* player);
    static void FireFirstHit(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo,
                             ControlsScript* player);
    static void FireHit(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo,
                        ControlsScript* player);
    static void FireBlock(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo,
                          ControlsScript* player);
    static void FireParry(Ovak3D::HitBox* strokeHitBox, Ovak3D::MoveInfo* move, Ovak3D::Hit* hitInfo,
                          ControlsScript* player);
    static void FireMove(Ovak3D::MoveInfo* move, ControlsScript* player);
    static void FireButton(Ovak3D::ButtonPress button, ControlsScript* player);
    static void FireGhostInput(Ovak3D::ButtonPress button);
    static void FireBasicMove(Ovak3D::BasicMoveReference basicMove, ControlsScript* player);
    static void FireBodyVisibilityChange(Ovak3D::MoveInfo* move, ControlsScript* player,
                                         Ovak3D::BodyPartVisibilityChange* change, Ovak3D::HitBox* hitBox);
    static void FireParticleEffects(Ovak3D::MoveInfo* move, ControlsScript* player,
                                    Ovak3D::MoveParticleEffect* particleEffects);
    static void FireSideSwitch(int32_t side, ControlsScript* player);
    // The only place where gameRunning becomes true, and only when someone listens.
    static void FireGameBegins();
    // Always records whether a human won; raises only when both characters exist.
    static void FireGameEnds(ControlsScript* winner, ControlsScript* loser);
    static void FireRoundEnds(ControlsScript* winner, ControlsScript* loser);
    static void FireTimer(float timer);
    static void FireTimeOver();
    static void CastInput(const InputReferenceList& inputReferences, int32_t player);

    // ---- delayed actions (OvakDelayedActions.cpp) -----------------------------------------------------------
    // Local actions count one per frame, paused or not; synchronized ones count by the time scale, stop while
    // paused and belong to the stored game state. Seconds become floor(seconds × fps) whole steps.
    static void DelayLocalAction(Action action, Fix64 seconds);
    static void DelayLocalAction(Action action, int32_t steps);
    static void DelayLocalAction(const Ovak3D::DelayedAction& delayedAction);
    static void DelaySynchronizedAction(Action action, Fix64 seconds);
    static void DelaySynchronizedAction(Action action, int32_t steps);
    static void DelaySynchronizedAction(const Ovak3D::DelayedAction& delayedAction);
    static bool FindDelaySynchronizedAction(const Action& action);
    static bool FindAndUpdateDelaySynchronizedAction(const Action& action, Fix64 seconds);
    static void FindAndRemoveDelaySynchronizedAction(const Action& action);
    static void FindAndRemoveDelayLocalAction(const Action& action);
    static void ClearAllActions();
    static void ExecuteLocalDelayedActions();
    static void ExecuteSynchronizedDelayedActions();

    // ---- screens (OvakScreens.cpp) --------------------------------------------------------------------------
    // Shows a copy of `screen` under the interface root's canvas; `nextScreenAction` goes to a story screen.
    static void ShowScreen(const std::shared_ptr<Platform::Template>& screen, Action nextScreenAction = {});
    // Hides and destroys `screen`; leaving a screen while no game runs ends a remaining battle.
    static void HideScreen(Ovak3D::OvakScreen* screen);

    // The configuration's screen templates, unchanged.
    using ScreenTemplate = std::shared_ptr<Platform::Template>;
    static ScreenTemplate GetIntroScreen();
    static ScreenTemplate GetCreditsScreen();
    static ScreenTemplate GetCharacterSelectionScreen();
    static ScreenTemplate GetLoadingBattleScreen();
    static ScreenTemplate GetMainMenuScreen();
    static ScreenTemplate GetOptionsScreen();
    static ScreenTemplate GetStageSelectionScreen();
    static ScreenTemplate GetStoryModeCongratulationsScreen();
    static ScreenTemplate GetStoryModeContinueScreen();
    static ScreenTemplate GetStoryModeGameOverScreen();
    static ScreenTemplate GetVersusModeAfterBattleScreen();
    static ScreenTemplate GetVersusModeScreen();
    static ScreenTemplate GetConnectionLostScreen();
    static ScreenTemplate GetBluetoothGameScreen();
    static ScreenTemplate GetHostGameScreen();
    static ScreenTemplate GetJoinGameScreen();
    static ScreenTemplate GetNetworkGameScreen();
    static ScreenTemplate GetBattleGUI();

    // Screen changes. Start<X>() takes the configured screen fade; Start<X>(fadeTime) fades the current screen
    // out over half of it (when it fades out) with the event system off, then _Start<X>(fadeTime / 2) hides it,
    // shows X's template and fades that in over the other half. A missing template is logged and, for some
    // screens, another screen is shown instead; screens of the network game need a network add-on and lead to
    // the main menu without one.
#define OVAK_SCREEN_CHANGE(X)                                                                                          \
    static void Start##X();                                                                                            \
    static void Start##X(float fadeTime);                                                                              \
    static void _Start##X(float fadeTime);
    OVAK_SCREEN_CHANGE(MainMenuScreen)
    OVAK_SCREEN_CHANGE(IntroScreen)
    OVAK_SCREEN_CHANGE(CreditsScreen)
    OVAK_SCREEN_CHANGE(OptionsScreen)
    OVAK_SCREEN_CHANGE(ShopScreen) // the second custom screen
    OVAK_SCREEN_CHANGE(StageSelectionScreen)
    // Versus mode: the configuration's character selection; any other mode: the first custom screen.
    OVAK_SCREEN_CHANGE(CharacterSelectionScreen)
    OVAK_SCREEN_CHANGE(VersusModeScreen)    // sets versus mode
    OVAK_SCREEN_CHANGE(ChallengeModeScreen) // the challenge list; sets versus mode
    // The three after-battle screens: Start<X>() changes with no fade; after a battle the overlay stands in for
    // the current screen.
    OVAK_SCREEN_CHANGE(VersusModeAfterBattleScreen)
    OVAK_SCREEN_CHANGE(OnlineModeAfterBattleScreen)
    OVAK_SCREEN_CHANGE(ChallengeModeAfterBattleScreen)
    // Ends the previous battle first; without a template the battle starts at once.
    OVAK_SCREEN_CHANGE(LoadingBattleScreen)
    OVAK_SCREEN_CHANGE(StoryModeContinueScreen)
    OVAK_SCREEN_CHANGE(StoryModeGameOverScreen)        // leaving it: the main menu
    OVAK_SCREEN_CHANGE(StoryModeCongratulationsScreen) // leaving it: the story's ending
    OVAK_SCREEN_CHANGE(StoryModeEndingScreen)          // the running story's ending; leaving it: the credits
    OVAK_SCREEN_CHANGE(StoryModeOpeningScreen)         // the running story's opening; leaving it: the battle
    OVAK_SCREEN_CHANGE(HostGameScreen)
    OVAK_SCREEN_CHANGE(JoinGameScreen)
    OVAK_SCREEN_CHANGE(SearchMatchScreen)
    OVAK_SCREEN_CHANGE(RoomMatchScreen)
    OVAK_SCREEN_CHANGE(ConnectionLostScreen)
    OVAK_SCREEN_CHANGE(BluetoothHostGameScreen)
    OVAK_SCREEN_CHANGE(BluetoothJoinGameScreen)
    OVAK_SCREEN_CHANGE(NetworkConnectionScreen)
    OVAK_SCREEN_CHANGE(NetworkOptionsScreen)
    OVAK_SCREEN_CHANGE(BluetoothGameScreen)
#undef OVAK_SCREEN_CHANGE
    // A conversation of the story before a battle (leaving it: the loading screen) or after one (leaving it: the
    // next battle); without one the next step comes at once.
    static void StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen);
    static void StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen, float fadeTime);
    static void _StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen, float fadeTime);
    static void StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen);
    static void StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen, float fadeTime);
    static void _StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen, float fadeTime);
    // The configuration's custom screen of that number (a number out of range counts as missing), or a given one.
    static void StartCustomScreen(int32_t screenId);
    static void StartCustomScreen(int32_t screenId, float fadeTime);
    static void _StartCustomScreen(int32_t screenId, float fadeTime);
    static void StartCustomScreen(const ScreenTemplate& customScreen);
    static void StartCustomScreen(const ScreenTemplate& customScreen, float fadeTime);
    static void _StartCustomScreen(const ScreenTemplate& customScreen, float fadeTime);

    // ---- mode starters (OvakScreens.cpp): who plays, then the character selection ---------------------------
    static void StartPlayerVersusPlayer();
    static void StartPlayerVersusPlayer(float fadeTime);
    static void StartPlayerVersusCpu();
    static void StartPlayerVersusCpu(float fadeTime);
    static void StartCpuVersusCpu();
    static void StartCpuVersusCpu(float fadeTime);
    static void StartTrainingMode(); // training mode, both sides human
    static void StartTrainingMode(float fadeTime);
    // Challenge `selectedChallenge` (0-based) straight into the loading screen.
    static void StartChallengeMode(int32_t selectedChallenge);
    static void StartChallengeMode(float fadeTime, int32_t selectedChallenge);
    // The versus-mode screen with team mode `teamMode` (default: the selected one).
    static void StartTeamModeScreen();
    static void StartTeamModeScreen(int32_t teamMode);
    static void StartTeamModeScreen(float fadeTime, int32_t teamMode);

    // ---- battle builder (OvakBattle*.cpp) -------------------------------------------------------------------
    static void StartGame();
    static void StartGame(float fadeTime);
    static void _StartGame(float fadeTime);
    static void RestartMatch();
    static void StartFight();
    static void StartNetworkGame(bool isMasterClient, bool startImmediately);
    // The alternative costume that player `player` (1 or 2) fights in with the selected characters, or -1 for the
    // character's own model: player 2 wears the first alternative costume when both chose the same character and
    // it has one.
    static int32_t CostumeOf(int32_t player);
    static ControlsScript* SpawnCharacter(const CharacterInfoPtr& characterInfo, int32_t player, int32_t mirror,
                                          FPLibrary::FPVector location, bool isAssist,
                                          const std::shared_ptr<Ovak3D::MoveInfo>& enterMove,
                                          const std::shared_ptr<Ovak3D::MoveInfo>& exitMove, int32_t altCostume);
    static void FindAndSpawnAssist(ControlsScript* controlsScript, int32_t player);
    static ControlsScript* FindSpawnedAssist(ControlsScript* owner, const CharacterInfoPtr& characterInfo);
    static Platform::SceneObject* SpawnGameObject(const Platform::Template& gameObject);
    static Platform::SceneObject* SpawnGameObject(const Platform::Template& gameObject, const glm::vec3& position,
                                                  const glm::quat& rotation, std::optional<int64_t> durationFrames,
                                                  bool addMrFusion, const std::string& id);
    static Platform::SceneObject* SpawnGameObject(const Platform::Template& gameObject, const glm::vec3& position,
                                                  const glm::quat& rotation, bool addMrFusion,
                                                  Fix64 destroyTimerSeconds);
    static void DestroyGameObject(Platform::SceneObject* gameObject, std::optional<int64_t> destroyTimer = {});
    // Hides a spawned object's record and keeps it among the retired ones; the oldest retired objects beyond
    // twice the spawn buffer are destroyed.
    static void RetireSpawnedObject(std::shared_ptr<Ovak3D::InstantiatedGameObject> record);
    static void SetPlayerMeterSettings(ControlsScript* player, const Ovak3D::PlayerStateSettings& settings);
    static void SetChallengeVariables(int32_t selection);
    static Ovak3D::ChallengeModeOptions* GetChallenge(int32_t challengeNum);
    static void NextChallenge();
    static void PreloadBattle();
    static void PreloadBattle(float warmTimer);
    static void SearchAndCastGameObject(const void* target, const Reflect::TypeInfo& type, float warmTimer);
    static void SearchAndCastGameObject(const CharacterInfoPtr& characterInfo, float warmTimer);

    // ---- story mode (OvakStoryProgress.cpp) -----------------------------------------------------------------
    // Starts a campaign for `playerNum` (the other side is the computer): progress reset, character selection.
    static void StartStoryMode();
    static void StartStoryMode(int32_t playerNum);
    static void StartStoryMode(int32_t playerNum, float fadeTime);
    static void ClearStoryMode();
    static void SetCharacterStory(int32_t playerNum);
    // The story `character` plays: the default story unless that very character has one of its own.
    static std::shared_ptr<Ovak3D::CharacterStory> GetCharacterStory(const CharacterInfoPtr& character);
    static bool IsStoryModeActive(int32_t playerNum);
    // The next story battle (after a loss: the same one again), or the story's end when none is left.
    static void StartStoryModeBattle();
    static void StartStoryModeBattle(float fadeTime);
    static void _StartStoryModeBattle(float fadeTime);
    static void _StartStoryModeBattle(int32_t groupNumber, float fadeTime);
    // The human side won the current battle: its opponent counts as beaten, the conversation after it follows.
    static void WonStoryModeBattle();
    static void WonStoryModeBattle(float fadeTime);

    // ---- unlocked and selectable characters (OvakStory.cpp) -------------------------------------------------
    static std::vector<CharacterInfoPtr> GetStoryModeSelectableCharacters();
    static std::vector<CharacterInfoPtr> GetVersusModeSelectableCharacters();
    static std::vector<CharacterInfoPtr> GetTrainingRoomSelectableCharacters();
    static void LoadUnlockedCharacters();
    static void SaveUnlockedCharacters();
    static void UnlockCharacterInStoryMode(const CharacterInfoPtr& character);
    static void UnlockCharacterInVersusMode(const CharacterInfoPtr& character);
    static void RemoveUnlockedCharacterInStoryMode(const CharacterInfoPtr& character);
    static void RemoveUnlockedCharacterInVersusMode(const CharacterInfoPtr& character);
    static void RemoveUnlockedCharactersInStoryMode();
    static void RemoveUnlockedCharactersInVersusMode();

    // ---- stored settings, audio, language, computer opponents, debug (OvakSettings.cpp) ---------------------
    static void InitializeAudioSystem(); // needs a main camera
    static void SetMusic(bool on);
    static void SetMusicVolume(float volume);
    static void SetSoundFX(bool on);
    static void SetSoundFXVolume(float volume);
    static bool GetMusic();
    static bool GetSoundFX();
    static float GetMusicVolume();
    static float GetSoundFXVolume();
    static std::shared_ptr<Platform::AudioClip> GetMusicClip();
    static bool IsPlayingMusic();
    static bool IsMusicLooped();
    static void LoopMusic(bool loop);
    static bool IsPlayingSoundFX(); // always false
    static void PlayMusic();
    static void PlayMusic(const std::shared_ptr<Platform::AudioClip>& clip);
    static void StopMusic();
    static void StopSounds();
    static void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip);
    static void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float volume);
    static void PlaySound(const std::vector<std::shared_ptr<Platform::AudioClip>>& clips);
    static void SetLanguage();
    static void SetLanguage(std::string_view language);
    static void SetAIEngine(Ovak3D::AIEngine engine);
    static Ovak3D::AIEngine GetAIEngine();
    static void SetAIDifficulty(Ovak3D::AIDifficultyLevel level);
    static void SetAIDifficulty(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings);
    static std::shared_ptr<Ovak3D::AIDifficultySettings> GetAIDifficulty();
    static void SetDebugMode(bool flag);
    // One on-screen debug text under the interface root's canvas, or null (logged) when it can't be made.
    static Platform::Text* DebuggerText(const std::shared_ptr<Platform::Template>& debugTemplate, std::string_view name,
                                        const std::string& text, glm::vec2 position, Ovak3D::TextAnchor alignment);

    static void Describe(Reflect::Fields<Ovak>& f);
};
