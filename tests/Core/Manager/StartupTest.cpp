// The hub's start-up: what it builds, in which state it leaves the clock, which stored preferences win, and the
// add-on probe.
#include "HubFixture.h"

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/AI/Random/RandomAI.h"
#include "Core/AI/Simple/SimpleAI.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Input/InputController.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/ChallengeMode.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/OvakAddons.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"

using FPLibrary::Fix64;
using Platform::StoredSettings;

namespace HubTest {

// A rule-based opponent found through the registry, with the operation the hub calls by name.
class FakeRuleBasedAI : public Ovak3D::AbstractInputController
{
    VELLMOR_COMPONENT(FakeRuleBasedAI)
public:
    // Points at the instructions given in the latest call, without owning them. Null means either
    // no call yet or a call with no instructions, so tests read it together with `calls`.
    Ovak3D::AIInfo* received = nullptr;
    int calls = 0;
    // An empty result is enough, because these tests look at which instructions arrive and not at
    // how the opponent plays.
    Ovak3D::InputEvents ReadInput(const Ovak3D::InputReferences*) override { return {}; }
    void SetAIInformation(Ovak3D::AIInfo* info)
    {
        received = info;
        ++calls;
    }
    static void Describe(Reflect::Fields<FakeRuleBasedAI>& f)
    {
        f.Base<Ovak3D::AbstractInputController>();
        // The operation is looked up by this string, so it has to stay equal to the name the hub
        // calls. Renaming the method alone would still compile and leave the two apart.
        f.Op("SetAIInformation", &FakeRuleBasedAI::SetAIInformation);
    }
};

} // namespace HubTest

namespace {

using HubTest::FakeRuleBasedAI;

// Holds a configuration that a test edits before it calls CreateHub. Start-up runs inside that
// call, so settings, stored preferences and add-on registrations have to be in place by then;
// later changes miss it.
class StartupTest : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        Platform::SceneObject& camera = Platform::SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Platform::Camera>();
        config = std::make_shared<Ovak3D::GlobalInfo>();
        // Player 1 gets one input reference and player 2 gets two, so that a later check of the
        // list sizes can tell whether a controller received the other player's list.
        config->player1_Inputs = {std::make_shared<Ovak3D::InputReferences>()};
        config->player2_Inputs = {std::make_shared<Ovak3D::InputReferences>(),
                                  std::make_shared<Ovak3D::InputReferences>()};
    }
    void TearDown() override
    {
        // A registration belongs to no test object and would outlive its test. Left in place, it
        // would make the next hub find the fake opponent and break the checks that no add-on is
        // installed.
        Ovak3D::OvakAddons::Unregister(Ovak3D::OvakAddons::RuleBasedAI);
        HubFixture::TearDown();
    }
    // Creates the hub with `config`; its start-up runs as it becomes active.
    Ovak& CreateHub()
    {
        Platform::SceneObject& object = Platform::SceneObject::Create("Ovak Manager");
        // The object is inactive while the component is added, which holds start-up back until the
        // configuration has been assigned. On an active object the hub would start without it.
        object.SetActive(false);
        Ovak& hub = object.AddComponent<Ovak>();
        hub.Ovak_Config = config;
        // Start-up has finished when this returns, so callers may check the hub's static state at
        // once. Work that belongs to the first frame still waits for `Engine::Tick`.
        object.SetActive(true);
        return hub;
    }
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

TEST_F(StartupTest, StartUpBuildsTheHubInOrder)
{
    // Half speed makes the later `timeScale` check meaningful, since a scale that ignored the
    // configuration would hardly be 0.5.
    config->_gameSpeed = Fix64(0.5);
    Ovak& hub = CreateHub();
    EXPECT_EQ(Ovak::config, config);
    EXPECT_EQ(Ovak::OvakInstance.Get(), &hub);
    // The step length depends on the frame rate alone: it stays 1/60 although the game runs at
    // half speed. The speed is kept apart, in `timeScale`.
    EXPECT_EQ(Ovak::_fixedDeltaTime, Fix64(1) / Fix64(60));
    EXPECT_EQ(Ovak::timeScale, Fix64(0.5));
    EXPECT_EQ(Platform::Engine::targetFrameRate, 60);
    EXPECT_TRUE(Ovak::mainScene);

    // The interface root: "CanvasGroup" holding "Canvas" with the interface step.
    ASSERT_TRUE(Ovak::canvasGroup && Ovak::canvas && Ovak::UIManager);
    EXPECT_EQ(Ovak::canvas->transform().parent(), &Ovak::canvasGroup->transform());
    EXPECT_EQ(&Ovak::UIManager->gameObject(), &Ovak::canvas->gameObject());
    EXPECT_EQ(Ovak::canvas->gameObject().name, "Canvas");

    // No network add-on: three null back ends on "Network Manager", the LAN one current.
    ASSERT_TRUE(Ovak::NetworkManager);
    EXPECT_EQ(Ovak::NetworkManager->name, "Network Manager");
    for (auto* api :
         {Ovak::lanMultiplayerAPI.Get(), Ovak::onlineMultiplayerAPI.Get(), Ovak::bluetoothMultiplayerAPI.Get()}) {
        // The cast gives null both for a missing back end and for one of another type, so the
        // single assertion after it covers both cases.
        auto* null = dynamic_cast<Ovak3D::NullMultiplayerAPI*>(api);
        ASSERT_NE(null, nullptr);
        EXPECT_EQ(null->_uuid, "Ovak");
    }
    EXPECT_EQ(Ovak::MultiplayerAPI(), Ovak::lanMultiplayerAPI.Get());
    // One send per frame at 60 frames a second, about 0.0167 seconds. It is a float, hence the
    // comparison with a tolerance.
    EXPECT_FLOAT_EQ(Ovak::MultiplayerAPI()->GetSendRate(), 1.0f / 60.0f);
    EXPECT_FALSE(Ovak::IsConnected());
    ASSERT_TRUE(dynamic_cast<Ovak3D::DummyInputController*>(Ovak::remotePlayerController.Get()));
    EXPECT_FALSE(Ovak::localPlayerController->isCPU);

    // Both players: a controller with the keys-and-pads source, the scripted and the random opponents.
    ASSERT_TRUE(Ovak::p1Controller && Ovak::p2Controller);
    EXPECT_EQ(Ovak::GetPlayer1Controller(), Ovak::p1Controller.Get());
    EXPECT_EQ(Ovak::p2Controller->player(), 2);
    EXPECT_TRUE(dynamic_cast<Ovak3D::InputController*>(Ovak::p1Controller->humanController()));
    EXPECT_EQ(Ovak::p1Controller->gameObject().name, "Input Manager");
    EXPECT_EQ(Ovak::p1Controller->transform().parent(), &hub.transform());
    EXPECT_TRUE(Ovak::p1SimpleAI && Ovak::p2RandomAI);
    // The rule-based opponent exists only with its add-on, so its slot is empty here, while the
    // scripted and random opponents are built regardless.
    EXPECT_FALSE(Ovak::p1FuzzyAI);
    EXPECT_FALSE(Ovak::IsAiAddonInstalled);
    EXPECT_TRUE(Ovak::GameManager && Ovak::FluxCapacitor);
    EXPECT_EQ(Ovak::FluxCapacitor->History().FirstStoredFrame, 0);
    EXPECT_TRUE(Ovak::musicAudioSource && Ovak::soundsAudioSource);
}

TEST_F(StartupTest, AZeroFrameRateLeavesTheClockStopped)
{
    config->fps = 0;
    CreateHub();
    EXPECT_EQ(Ovak::_fixedDeltaTime, Fix64(-1)); // the fixed-point division by zero
    EXPECT_EQ(Ovak::timeScale, Fix64(0));
    // Simulated time is the step multiplied by the scale. With a step of -1 and a scale of 0 the
    // product is 0, so the negative step can't run the game backwards.
    EXPECT_EQ(Ovak::fixedDeltaTime(), Fix64(0));
}

TEST_F(StartupTest, StoredPreferencesAreAppliedAndAValidStoredDifficultyWins)
{
    auto easy = std::make_shared<Ovak3D::AIDifficultySettings>();
    easy->difficultyLevel = Ovak3D::AIDifficultyLevel::Easy;
    auto normal = std::make_shared<Ovak3D::AIDifficultySettings>();
    normal->difficultyLevel = Ovak3D::AIDifficultyLevel::Normal;
    config->aiOptions.difficultySettings = {easy, normal};
    config->aiOptions.selectedDifficultyLevel = Ovak3D::AIDifficultyLevel::Normal;
    // The configuration asks for Normal and the stored 0 leads to Easy, the first entry of the
    // list. The two differ on purpose, so the result shows which one won.
    StoredSettings::SetInt("DifficultyLevel", 0);
    StoredSettings::SetInt("MusicEnabled", 0);
    StoredSettings::SetFloat("SoundsVolume", 0.3f);
    StoredSettings::SetString("UCSM", "Ayla");

    CreateHub();
    EXPECT_EQ(Ovak::GetAIDifficulty(), easy);
    // The winning level is also written back into the configuration, so code that reads the
    // selected level there agrees with `GetAIDifficulty`.
    EXPECT_EQ(config->aiOptions.selectedDifficultyLevel, Ovak3D::AIDifficultyLevel::Easy);
    EXPECT_FALSE(config->music);
    // Nothing was stored for the sound switch, so the configuration's own value stands. Storing
    // one preference doesn't disturb the others.
    EXPECT_TRUE(config->soundfx);
    EXPECT_FLOAT_EQ(config->soundfxVolume, 0.3f);
    EXPECT_EQ(Ovak::unlockedCharactersInStoryMode, std::vector<std::string>{"Ayla"});
}

TEST_F(StartupTest, AStoredDifficultyOutOfRangeFallsBackToTheConfiguredLevel)
{
    auto easy = std::make_shared<Ovak3D::AIDifficultySettings>();
    easy->difficultyLevel = Ovak3D::AIDifficultyLevel::Easy;
    auto hard = std::make_shared<Ovak3D::AIDifficultySettings>();
    hard->difficultyLevel = Ovak3D::AIDifficultyLevel::Hard;
    config->aiOptions.difficultySettings = {easy, hard};
    config->aiOptions.selectedDifficultyLevel = Ovak3D::AIDifficultyLevel::Hard;
    // The list has two entries, at positions 0 and 1, so 5 matches neither of them.
    StoredSettings::SetInt("DifficultyLevel", 5);
    CreateHub();
    EXPECT_EQ(Ovak::GetAIDifficulty(), hard);
    // The bad preference is replaced as well: 1 is the position of `hard` in the list, so the next
    // start finds a usable value.
    EXPECT_EQ(StoredSettings::GetInt("DifficultyLevel"), 1);
}

TEST_F(StartupTest, TheRuleBasedOpponentIsFoundByItsProbeNameAndGivenItsInstructions)
{
    // Registration has to come before CreateHub, because the probe for add-ons is part of
    // start-up. The factory adds the component to the object the hub hands it and returns that
    // same component.
    Ovak3D::OvakAddons::Register(
        Ovak3D::OvakAddons::RuleBasedAI,
        [](Platform::SceneObject& owner) -> Platform::Component& { return owner.AddComponent<FakeRuleBasedAI>(); });
    CreateHub();
    EXPECT_TRUE(Ovak::IsAiAddonInstalled);
    EXPECT_FALSE(Ovak::IsNetworkAddonInstalled);
    // The hub knows the opponent only through a base type, so the cast both proves that the
    // factory's component was used and gives access to its records.
    auto* fuzzy = dynamic_cast<FakeRuleBasedAI*>(Ovak::p2FuzzyAI.Get());
    ASSERT_NE(fuzzy, nullptr);
    EXPECT_EQ(fuzzy->player(), 2);

    auto character = std::make_shared<Ovak3D::CharacterInfo>();
    auto aggressive = std::make_shared<Ovak3D::AIInfo>(), defensive = std::make_shared<Ovak3D::AIInfo>();
    // The defensive set stands first although the aggressive one is wanted. Taking the first entry
    // without comparing behaviours would therefore fail the first check and pass only the fallback
    // check.
    character->aiInstructionsSet = {{defensive, Ovak3D::AIBehavior::Defensive},
                                    {aggressive, Ovak3D::AIBehavior::Aggressive}};
    auto difficulty = std::make_shared<Ovak3D::AIDifficultySettings>();
    difficulty->startupBehavior = Ovak3D::AIBehavior::Aggressive;
    Ovak::SetCPU(2, true);
    Ovak::SetFuzzyAI(2, character, difficulty);
    EXPECT_EQ(Ovak::p2Controller->cpuController(), fuzzy);
    EXPECT_EQ(fuzzy->received, aggressive.get());
    difficulty->startupBehavior = Ovak3D::AIBehavior::VeryAggressive; // none matches: the first set
    Ovak::SetFuzzyAI(2, character, difficulty);
    EXPECT_EQ(fuzzy->received, defensive.get());
    Ovak::SetFuzzyAI(2, nullptr, difficulty); // no character: told there is none
    EXPECT_EQ(fuzzy->received, nullptr);
    // Three calls to `SetFuzzyAI` gave three calls here, so start-up itself passed no
    // instructions, and the call without a character did reach the opponent.
    EXPECT_EQ(fuzzy->calls, 3);
}

TEST_F(StartupTest, AChallengeThatNamesRuleBasedInstructionsPlaysThemAgainstThePlayer)
{
    Ovak3D::OvakAddons::Register(
        Ovak3D::OvakAddons::RuleBasedAI,
        [](Platform::SceneObject& owner) -> Platform::Component& { return owner.AddComponent<FakeRuleBasedAI>(); });
    CreateHub();
    auto* fuzzy = dynamic_cast<FakeRuleBasedAI*>(Ovak::p2FuzzyAI.Get());
    ASSERT_NE(fuzzy, nullptr);
    auto& runner = Platform::SceneObject::Create("Challenge").AddComponent<Ovak3D::ChallengeMode>();

    Ovak3D::PlayerStateSettings settings;
    settings.playerController = Ovak3D::CharacterInputSource::FuzzyAI;
    // A challenge supplies the instructions directly, so no character and no difficulty takes part
    // in choosing them.
    settings.fuzzyAI = std::make_shared<Ovak3D::AIInfo>();
    runner.SetPlayerSettings(settings, 2);
    EXPECT_TRUE(Ovak::p2Controller->isCPU);
    EXPECT_EQ(Ovak::p2Controller->cpuController(), fuzzy);
    EXPECT_EQ(fuzzy->received, settings.fuzzyAI.get());

    settings.fuzzyAI = nullptr; // no instructions: no source, and the seat stays as it was
    runner.SetPlayerSettings(settings, 2);
    EXPECT_TRUE(Ovak::p2Controller->isCPU);
    EXPECT_EQ(Ovak::p2Controller->cpuController(), nullptr);
    // The counter is checked instead of `received`, which still holds the address of instructions
    // that the test has since let go.
    EXPECT_EQ(fuzzy->calls, 1);
}

TEST_F(StartupTest, TheFullInterfaceAsksForTheIntroAndStillInitialisesBothControllers)
{
    // The capture has to exist before the hub does, so that messages from start-up and from the
    // first frame are both recorded.
    Log::Capture log;
    CreateHub();
    Platform::Engine::Tick();                                                    // the first frame starts the hub
    EXPECT_TRUE(log.Contains("Main Menu Screen not found!", Log::Level::Error)); // no intro: the main menu
    // The missing main menu is reported but doesn't stop the start: both controllers still receive
    // their own lists, one entry for player 1 and two for player 2.
    EXPECT_EQ(Ovak::p1Controller->inputReferences().size(), 1u);
    EXPECT_EQ(Ovak::p2Controller->inputReferences().size(), 2u);
    EXPECT_TRUE(Ovak::eventSystem);
    EXPECT_EQ(Ovak::currentFrame, 1); // the fixed step of that frame ran the game step
}

TEST_F(StartupTest, ControllerSourcesFollowTheTable)
{
    CreateHub();
    auto behaviour = std::make_shared<Ovak3D::SimpleAIBehaviour>();
    Ovak::SetCharacterController(1, Ovak3D::CharacterInputSource::SimpleAI, behaviour);
    EXPECT_TRUE(Ovak::GetCPU(1));
    EXPECT_EQ(Ovak::p1Controller->cpuController(), Ovak::p1SimpleAI.Get());
    EXPECT_EQ(Ovak::p1SimpleAI->behaviour, behaviour);

    Ovak::SetCharacterController(2, Ovak3D::CharacterInputSource::RandomAI, nullptr);
    EXPECT_EQ(Ovak::p2Controller->cpuController(), Ovak::p2RandomAI.Get());
    // A dummy seat counts as the computer but has no input source. Code that finds `GetCPU` true
    // must therefore still expect a null `cpuController`.
    Ovak::SetCharacterController(2, Ovak3D::CharacterInputSource::Dummy, nullptr);
    EXPECT_TRUE(Ovak::GetCPU(2));
    EXPECT_EQ(Ovak::p2Controller->cpuController(), nullptr);

    Log::Capture log;
    // A scripted opponent needs a behaviour. Without one the request is logged as an error, and
    // the seat, a computer since the dummy call, stays one.
    Ovak::SetCharacterController(2, Ovak3D::CharacterInputSource::SimpleAI, nullptr);
    EXPECT_TRUE(log.Contains("Simple AI behaviour not found.", Log::Level::Error));
    EXPECT_TRUE(Ovak::GetCPU(2));
    // Player 1 was on the scripted opponent until now, so going back to a human has to clear both
    // the computer flag and the source.
    Ovak::SetCharacterController(1, Ovak3D::CharacterInputSource::Player, nullptr);
    EXPECT_FALSE(Ovak::GetCPU(1));
    EXPECT_EQ(Ovak::p1Controller->cpuController(), nullptr);

    // Players are numbered 1 and 2. Other numbers give null here instead of throwing, so callers
    // have to check the result.
    EXPECT_EQ(Ovak::GetController(3), nullptr);
    EXPECT_EQ(Ovak::GetControlsScript(0), nullptr);
    EXPECT_EQ(Ovak::GetLocalPlayer(), 0); // offline the network controllers are neither player
}

} // namespace
