// The hub's start-up, its first activation, its per-frame and per-fixed-step entries, and the add-on probe.
#include <algorithm>

#include "Core/AI/Random/RandomAI.h"
#include "Core/AI/Simple/SimpleAI.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Input/InputController.h"
#include "Core/Input/InputTouchController.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Input/OvakController.h"
#include "Core/Input/RewiredInputController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/OvakAddons.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"

using Platform::SceneObject;
using Platform::StoredSettings;

namespace {

// The list lives inside the function so that it is built on first use. An add-on can therefore
// register from a static initialiser in another source file, whichever runs first.
std::vector<Ovak::AddonClass>& Registry()
{
    static std::vector<Ovak::AddonClass> classes;
    return classes;
}

// Takes a snapshot of the registry. Awake calls this once, so add-ons have to be registered before
// then; a later Register is visible to SearchClass but doesn't change these flags.
void ProbeAddons()
{
    using A = Ovak3D::OvakAddons;
    Ovak::IsCInputInstalled = Ovak::IsInstalled(A::CInput);
    Ovak::IsAiAddonInstalled = Ovak::IsInstalled(A::RuleBasedAI);
    Ovak::IsPhotonInstalled = Ovak::IsInstalled(A::Photon);
    Ovak::IsMirrorInstalled = Ovak::IsInstalled(A::Mirror);
    Ovak::IsBluetoothAddonInstalled = Ovak::IsInstalled(A::Bluetooth);
    // Either of the two network packages is enough. Bluetooth has its own flag and doesn't count
    // here.
    Ovak::IsNetworkAddonInstalled = Ovak::IsPhotonInstalled || Ovak::IsMirrorInstalled;
    Ovak::IsLegacyTouchKitInstalled = Ovak::IsInstalled(A::LegacyTouchKit);
    Ovak::IsTouchKitBridgeInstalled = Ovak::IsInstalled(A::TouchKitBridge);
    Ovak::IsTouchKitInstalled = Ovak::IsLegacyTouchKitInstalled || Ovak::IsTouchKitBridgeInstalled;
    Ovak::IsRewiredInstalled = Ovak::IsInstalled(A::Rewired);
}

void SetCustomInputSkin()
{
    if (!Ovak::IsCInputInstalled)
        return;
    // The skin belongs to a different add-on class than the one the flag reports, so it is looked
    // up separately. An add-on may be registered without a setStatic function, and calling an
    // empty std::function would throw.
    const Ovak::AddonClass* gui = Ovak::SearchClass(Ovak3D::OvakAddons::CGui);
    if (gui && gui->setStatic)
        gui->setStatic("cSkin", Ovak::config->inputOptions.cInputSkin);
}

// Builds the chain CanvasGroup, Canvas, UIManager and publishes each in the hub's static members.
// It reads the config, so that must be set first; DebuggerText later uses the canvas as parent for
// its texts.
void BuildInterfaceRoot()
{
    SceneObject& groupObject = SceneObject::Create("CanvasGroup", nullptr, true);
    Ovak::canvasGroup = &groupObject.AddComponent<Platform::CanvasGroup>();
    SceneObject& canvasObject = SceneObject::Create("Canvas", &groupObject.transform(), true);
    Platform::Canvas& canvas = canvasObject.AddComponent<Platform::Canvas>();
    canvas.renderMode = Platform::RenderMode::ScreenSpaceOverlay;
    Ovak::canvas = &canvas;
    Ovak::UIManager = &canvasObject.AddComponent<Ovak3D::UIManager>();
    // The platform's event system raycasts and navigates itself: no raycaster or input module to add, so the
    // stick never moves the menus behind the hub's own navigation.
    const Ovak3D::GameGUI& gui = Ovak::config->gameGUI;
    // Without this option no scaler is added and the canvas keeps its own default scaling values.
    if (gui.useCanvasScaler) {
        Platform::CanvasScaler& scaler = canvasObject.AddComponent<Platform::CanvasScaler>();
        const Ovak3D::CanvasScalerInformation& values = gui.canvasScaler;
        // The platform's scaler has no DPI or physical-unit mode: those three values have nothing to go to.
        canvas.referencePixelsPerUnit = values.referencePixelsPerUnit;
        scaler.matchWidthOrHeight = values.matchWidthOrHeight;
        scaler.referenceResolution = values.referenceResolution;
        scaler.scaleFactor = values.scaleFactor;
        // These two conversions go by number, so the configuration's enums must match the
        // platform's value for value.
        scaler.screenMatchMode = Platform::ScreenMatchMode(values.screenMatchMode);
        scaler.uiScaleMode = Platform::ScaleMode(values.scaleMode);
    }
}

void BuildTouchKit()
{
    const Ovak3D::InputOptions& input = Ovak::config->inputOptions;
    // Both conditions count: an installed touch kit is ignored when another input type is
    // configured.
    if (!Ovak::IsTouchKitInstalled || input.inputManagerType != Ovak3D::InputManagerType::TouchKit)
        return;
    // The bridge goes first when both kits are installed. If it has no prefab configured, the
    // legacy kit still gets its turn.
    if (Ovak::IsTouchKitBridgeInstalled && input.touchKitPrefab) {
        SceneObject& copy = Platform::Instantiate(*input.touchKitPrefab);
        // Despite the name, this member holds the live copy, and it does so for either kit.
        Ovak::legacyTouchKitPrefab = &copy;
        Ovak::touchControllerBridge = copy.GetComponent<Ovak3D::InputTouchControllerBridge>();
        // The prefab may lack the bridge component; the copy is then kept without being
        // initialised.
        if (Ovak::touchControllerBridge)
            Ovak::touchControllerBridge->Init();
    } else if (Ovak::IsLegacyTouchKitInstalled && input.legacyTouchKitPrefab) {
        Ovak::legacyTouchKitPrefab = &Platform::Instantiate(*input.legacyTouchKitPrefab);
    }
}

// A back-end component of the add-on class `name` when `present`, else the null back end.
Ovak3D::MultiplayerAPI& AddBackEnd(SceneObject& owner, bool present, const char* name)
{
    // addTo creates the component on the owner and returns it as a plain Component, so the cast
    // checks that it really is a back end. Any step that fails falls through to the null back end.
    if (present)
        if (const Ovak::AddonClass* found = Ovak::SearchClass(name))
            if (auto* api = dynamic_cast<Ovak3D::MultiplayerAPI*>(&found->addTo(owner)))
                return *api;
    // Returning a real object in every case lets the caller keep a reference and call Initialize
    // without testing for null.
    return owner.AddComponent<Ovak3D::NullMultiplayerAPI>();
}

void BuildNetworkManager()
{
    Ovak3D::GlobalInfo& config = *Ovak::config;
    const Ovak3D::NetworkOptions& network = config.networkOptions;
    const std::string gameName = config.gameName.empty() ? std::string("Ovak") : config.gameName;
    SceneObject& manager = SceneObject::Create("Network Manager");
    Ovak::NetworkManager = &manager;
    // The configured delay and rollback choice apply only with a network package and an enabled
    // service. Otherwise networkInputDelay and rollbackEnabled keep the values they had.
    if (Ovak::IsNetworkAddonInstalled && network.networkService != Ovak3D::NetworkService::Disabled) {
        config.networkInputDelay = network.defaultFrameDelay;
        config.rollbackEnabled = network.allowRollBacks;
    }

    const bool photon = network.networkService == Ovak3D::NetworkService::Photon;
    // Start-up goes on after this message: AddBackEnd below gets false and supplies the null back
    // end.
    if (photon && !Ovak::IsPhotonInstalled)
        Log::Error("The relay service's network package must be present to use it as network service.");
    Ovak::onlineMultiplayerAPI = &AddBackEnd(manager, Ovak::IsPhotonInstalled && photon, Ovak3D::OvakAddons::Photon);
    Ovak::bluetoothMultiplayerAPI =
        &AddBackEnd(manager, Ovak::IsBluetoothAddonInstalled, Ovak3D::OvakAddons::Bluetooth);
    // LAN depends on the package and a manager template, not on the chosen networkService, so it
    // can be set up beside the relay service.
    const bool lan = Ovak::IsMirrorInstalled && network.networkManager;
    // The manager is created before its back end is added and initialised.
    if (lan)
        Ovak::LANManager = &Platform::Instantiate(*network.networkManager);
    Ovak::lanMultiplayerAPI = &AddBackEnd(manager, lan, Ovak3D::OvakAddons::Mirror);

    Ovak3D::OvakController& local = manager.AddComponent<Ovak3D::OvakController>();
    Ovak3D::DummyInputController& remote = manager.AddComponent<Ovak3D::DummyInputController>();
    // Neither side of a network match is a computer player: one is driven on this device, the
    // other stands for the remote player.
    local.isCPU = false;
    remote.isCPU = false;
    Ovak::localPlayerController = &local;
    Ovak::remotePlayerController = &remote;
    // All three are initialised, whichever is in use; the null back ends make this possible
    // without conditions.
    Ovak::lanMultiplayerAPI->Initialize(gameName);
    Ovak::onlineMultiplayerAPI->Initialize(gameName);
    Ovak::bluetoothMultiplayerAPI->Initialize(gameName);
    // One send per game frame: at 60 fps the value is 1/60, about 0.0167. The conversion to float
    // is needed, as is an fps other than zero.
    Ovak::MultiplayerAPI()->SetSendRate(1.0f / float(config.fps));
}

// One player's controller, its human source by the configured input type, and its computer sources.
void BuildPlayer(SceneObject& inputManager, int32_t player)
{
    using Type = Ovak3D::InputManagerType;
    const Type type = Ovak::config->inputOptions.inputManagerType;
    Ovak3D::OvakController& controller = inputManager.AddComponent<Ovak3D::OvakController>();
    controller.SetPlayer(player);
    Ovak3D::AbstractInputController* human = nullptr;
    // The touch controller is for player 1 only. With the same setting player 2 falls through to
    // the standard InputController, as do both players under types not named here.
    if (type == Type::TouchKit && player == 1) {
        human = &inputManager.AddComponent<Ovak3D::InputTouchController>();
    } else if (type == Type::Rewired) {
        auto& rewired = inputManager.AddComponent<Ovak3D::RewiredInputController>();
        // Rewired counts its players from 0 and the hub from 1, so player 1 has id 0 and player 2
        // has id 1.
        rewired.rewiredPlayerId = player - 1;
        human = &rewired;
    } else {
        human = &inputManager.AddComponent<Ovak3D::InputController>();
    }
    // The source needs the same player number as the controller that reads it.
    human->SetPlayer(player);
    controller.SetHumanController(human);

    // Both computer sources are added whatever engine is configured, so p1SimpleAI and p1RandomAI,
    // and their player 2 counterparts, are set for every player built.
    auto& simple = inputManager.AddComponent<Ovak3D::SimpleAI>();
    simple.SetPlayer(player);
    auto& random = inputManager.AddComponent<Ovak3D::RandomAI>();
    random.SetPlayer(player);
    // Stays empty when the add-on is absent or its class isn't an input controller, so users of
    // p1FuzzyAI and p2FuzzyAI have to allow for null.
    Ovak::Ref<Ovak3D::AbstractInputController> fuzzy;
    if (Ovak::IsAiAddonInstalled)
        if (const Ovak::AddonClass* found = Ovak::SearchClass(Ovak3D::OvakAddons::RuleBasedAI))
            if (auto* ai = dynamic_cast<Ovak3D::AbstractInputController*>(&found->addTo(inputManager))) {
                ai->SetPlayer(player);
                fuzzy = ai;
            }

    (player == 1 ? Ovak::p1Controller : Ovak::p2Controller) = &controller;
    (player == 1 ? Ovak::p1SimpleAI : Ovak::p2SimpleAI) = &simple;
    (player == 1 ? Ovak::p1RandomAI : Ovak::p2RandomAI) = &random;
    (player == 1 ? Ovak::p1FuzzyAI : Ovak::p2FuzzyAI) = fuzzy;
}

// A valid stored choice wins over the configured level: the player's preference survives a restart.
void ApplyDifficulty()
{
    const auto& settings = Ovak::config->aiOptions.difficultySettings;
    if (StoredSettings::HasKey(Ovak::DifficultyLevelKey)) {
        const int32_t stored = StoredSettings::GetInt(Ovak::DifficultyLevelKey, -1);
        // The stored value is a list position and the list may have changed since. With three
        // entries, a stored 5 is rejected and the configured level applies; the negative test must
        // come before the conversion to size_t.
        if (stored >= 0 && size_t(stored) < settings.size() && settings[size_t(stored)]) {
            Ovak::SetAIDifficulty(settings[size_t(stored)]);
            return;
        }
    }
    // If an entry has this level, the setter also stores its position, which replaces an unusable
    // stored value.
    Ovak::SetAIDifficulty(Ovak::config->aiOptions.selectedDifficultyLevel);
}

void ApplyPreferences()
{
    Ovak::SetLanguage();
    // Has to precede SetMusic and SetMusicVolume, which act on the music source created here.
    Ovak::InitializeAudioSystem();
    ApplyDifficulty();
    Ovak::SetDebugMode(Ovak::config->debugOptions.debugMode);
    // A missing key counts as on. The setters write back what they are given, so the first run
    // also creates the keys with their defaults.
    Ovak::SetMusic(StoredSettings::GetInt(Ovak::MusicEnabledKey, 1) > 0);
    // Replaces the config's own music volume, which InitializeAudioSystem had just put on the
    // source, with the stored one, or 1.0 if none is stored.
    Ovak::SetMusicVolume(StoredSettings::GetFloat(Ovak::MusicVolumeKey, 1.0f));
    Ovak::SetSoundFX(StoredSettings::GetInt(Ovak::SoundsEnabledKey, 1) > 0);
    Ovak::SetSoundFXVolume(StoredSettings::GetFloat(Ovak::SoundsVolumeKey, 1.0f));
}

// Prefers the current event system, then one found in the scene, and adds one to the hub's own
// object only as a last resort, so that a scene's existing system isn't doubled.
void FindEventSystem(Ovak& hub)
{
    Platform::EventSystem* system = Platform::EventSystem::current();
    if (!system)
        system = Platform::FindObjectOfType<Platform::EventSystem>(true);
    if (!system)
        system = &hub.gameObject().AddComponent<Platform::EventSystem>();
    Ovak::eventSystem = system;
}

// Versus, training and challenge deployments start a battle with no menus.
void StartDeployedBattle(Ovak3D::GameMode mode)
{
    Ovak3D::GlobalInfo& config = *Ovak::config;
    const Ovak3D::DeploymentOptions& deployment = config.deploymentOptions;
    // Set before either start call below, so that the battle is put together for the right mode.
    Ovak::gameMode = mode;
    // A configuration without stages starts all the same, with no stage selected (the builder then says so).
    // Deployment data that names what isn't there is one line, and no battle is started from it.
    if (config.stages.empty()) {
        Log::Error("No stage found.");
    } else if (deployment.selectedStageIndex < 0 || size_t(deployment.selectedStageIndex) >= config.stages.size()) {
        // With three stages the valid indexes are 0 to 2, so 3 ends here and no battle starts.
        Log::Error("Deployment: stage index {} is out of range (0 to {}).", deployment.selectedStageIndex,
                   config.stages.size() - 1);
        return;
    } else {
        config.selectedStage = config.stages[size_t(deployment.selectedStageIndex)];
    }

    // Gives a default value, such as a null pointer, for a position the list doesn't have. It
    // matters for simpleAIBehaviours, which may be shorter than the two lists checked below.
    const auto element = [](const auto& list, size_t i) {
        return i < list.size() ? list[i] : typename std::decay_t<decltype(list)>::value_type{};
    };
    if (deployment.activeCharacters.size() < 2 || deployment.controllers.size() < 2) {
        Log::Error("Deployment: two active characters and two controllers are needed.");
        return;
    }
    config.player1Character = element(deployment.activeCharacters, 0);
    config.player2Character = element(deployment.activeCharacters, 1);
    // Players count from 1 and the lists from 0, so player 2 takes controller 1 and behaviour 1.
    for (int32_t p = 1; p <= 2; ++p)
        if (size_t(p - 1) < deployment.controllers.size())
            Ovak::SetCharacterController(p, deployment.controllers[size_t(p - 1)],
                                         element(deployment.simpleAIBehaviours, size_t(p - 1)));

    // No press reaches a screen while the battle is put together; the battle's release turns presses on again.
    // Turned off after a battle built at once, they would stay off and leave its pause menu deaf.
    if (Ovak::eventSystem)
        Ovak::eventSystem->SetEnabled(false);
    // A challenge goes through the loading screen even when skipLoadingScreen is set.
    if (mode != Ovak3D::GameMode::ChallengeMode && deployment.skipLoadingScreen) {
        Ovak::_StartGame(float(config.gameGUI.gameFadeDuration));
    } else {
        if (mode == Ovak3D::GameMode::ChallengeMode) {
            // The challenge has to be chosen and its variables applied before the loading screen
            // starts the battle's preparation.
            Ovak::currentChallenge = config.selectedChallenge;
            Ovak::SetChallengeVariables(Ovak::currentChallenge);
        }
        Ovak::_StartLoadingBattleScreen(float(config.gameGUI.screenFadeDuration));
    }
}

} // namespace

// ---- add-on registry --------------------------------------------------------------------------------------------

void Ovak3D::OvakAddons::Register(std::string name, std::function<Platform::Component&(Platform::SceneObject&)> addTo,
                                  std::function<void(std::string_view, const std::shared_ptr<void>&)> setStatic)
{
    // Removing the old entry first keeps names unique, so registering again replaces an add-on. It
    // must also come before the next line, which moves `name` away.
    Unregister(name);
    Registry().push_back({std::move(name), std::move(addTo), std::move(setStatic)});
}

void Ovak3D::OvakAddons::Unregister(std::string_view name)
{
    std::erase_if(Registry(), [&](const Ovak::AddonClass& c) { return c.name == name; });
}

// The pointer leads into the registry's vector, so it holds only until the next Register or
// Unregister. Use it at once and don't keep it.
const Ovak::AddonClass* Ovak3D::OvakAddons::Find(std::string_view name)
{
    for (const Ovak::AddonClass& c : Registry())
        if (c.name == name)
            return &c;
    return nullptr;
}

const Ovak::AddonClass* Ovak::SearchClass(std::string_view name)
{
    return Ovak3D::OvakAddons::Find(name);
}

bool Ovak::IsInstalled(std::string_view name)
{
    return SearchClass(name) != nullptr;
}

// ---- creation and first activation ----------------------------------------------------------------------

void Ovak::Awake()
{
    // Comes first because nearly everything below reads its settings through the config.
    config = Ovak_Config;
    OvakInstance = this;
    SetFps(config->fps);
    // Divided in Fix64, not converted from a float, so the step isn't first rounded to a float:
    // 1/60 at 60 fps.
    _fixedDeltaTime = Fix64(1) / Fix64(config->fps);
    mainScene = Platform::SceneManager::GetActiveScene();
    FPLibrary::FPRandom::Init();
    LoadUnlockedCharacters();
    // The flags must be known before the skin, touch kit, network and player steps below, which
    // choose their parts by them.
    ProbeAddons();
    Platform::Engine::runInBackground = config->runInBackground;
    SetCustomInputSkin();
    BuildInterfaceRoot();
    BuildTouchKit();
    BuildNetworkManager();
    GameManager = std::make_shared<Ovak3D::GameManager>();
    FluxCapacitor = std::make_shared<Ovak3D::FluxCapacitor>(currentFrame);
    _multiplayerMode = Ovak3D::MultiplayerMode::Lan;

    // A child of the hub, it carries the controllers and input sources of both players side by
    // side.
    SceneObject& inputManager = SceneObject::Create("Input Manager", &transform());
    if (config->inputOptions.inputManagerType == Ovak3D::InputManagerType::NativeTouchControls &&
        config->inputOptions.nativeTouchControls)
        Platform::Instantiate(*config->inputOptions.nativeTouchControls, &inputManager.transform());
    BuildPlayer(inputManager, 1);
    BuildPlayer(inputManager, 2);

    if (config->fps >= 1) {
        timeScale = config->_gameSpeed;
        Platform::Engine::targetFrameRate = config->fps;
    }
    // Last, because the preferences act on what was configured above, and the stored values are to
    // have the final say over the config.
    ApplyPreferences();
}

void Ovak::Start()
{
    // Must come before the switch: a deployed battle turns this event system off while it is being
    // put together.
    FindEventSystem(*this);
    switch (config->deploymentOptions.deploymentType) {
    case Ovak3D::DeploymentType::FullInterface:
        StartIntroScreen(0);
        break;
    case Ovak3D::DeploymentType::VersusMode:
        StartDeployedBattle(Ovak3D::GameMode::VersusMode);
        break;
    case Ovak3D::DeploymentType::TrainingMode:
        StartDeployedBattle(Ovak3D::GameMode::TrainingMode);
        break;
    case Ovak3D::DeploymentType::ChallengeMode:
        StartDeployedBattle(Ovak3D::GameMode::ChallengeMode);
        break;
    }
    // Reached for each deployment type, even when a battle was refused for bad deployment data,
    // since that only returns from StartDeployedBattle. The controllers themselves date from
    // Awake.
    p1Controller->Initialize(config->player1_Inputs);
    p2Controller->Initialize(config->player2_Inputs);
}

// ---- frame entries ----------------------------------------------------------------------------------------------

void Ovak::Update()
{
    // During playback the players' controllers aren't updated, so live presses don't mix with the
    // replay.
    if (!(ReplayMode && ReplayMode->isPlayback)) {
        GetPlayer1Controller()->DoUpdate();
        GetPlayer2Controller()->DoUpdate();
    }
    // Replay gets its frame update after the controllers, and only while a game is running.
    if (FluxCapacitor && gameRunning && ReplayMode)
        ReplayMode->OvakUpdate();
}

void Ovak::FixedUpdate()
{
    // The game is stepped from here only outside playback. The replay comes second, so in live
    // play it sees the state after this step.
    if (!(ReplayMode && ReplayMode->isPlayback))
        GameManager->DoFixedUpdate();
    if (ReplayMode)
        ReplayMode->OvakFixedUpdate();
}
