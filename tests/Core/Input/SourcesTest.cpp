// The human sources: keys and pads by name, the key-remapping add-on, the touch kit's bridge and legacy component,
// and the external input manager.
#include <map>

#include "Core/Input/InputController.h"
#include "Core/Input/InputTouchController.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Input/KeyRemappingAddon.h"
#include "Core/Input/RewiredInputController.h"
#include "Core/Input/TouchController.h"
#include "Core/UI/Base/OvakScreen.h"
#include "InputFixture.h"

namespace InputTest {

namespace {

// The fakes below answer from these two maps by name. They outlive a test, so SetUp empties them.
std::map<std::string, float> axes;
std::map<std::string, bool> pressed;

float AxisOf(const std::string& name)
{
    // A name that was not set is added with 0, so a test lists only the names it needs.
    return axes[name];
}

bool ButtonOf(const std::string& name)
{
    return pressed[name];
}

class SourcesTest : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        axes.clear();
        pressed.clear();
    }
    void TearDown() override
    {
        // These registrations and flags are static and would carry over into the next test.
        KeyRemappingAddon::Register(nullptr);
        RewiredInputController::SetInputSource(nullptr);
        RewiredInputController::touchInputUI = nullptr;
        Ovak::IsLegacyTouchKitInstalled = false;
        InputFixture::TearDown();
    }
};

// With inputManager on, the axis named by inputButtonName and both joystick axes are summed: 1 +
// 0.75 + 0.5 is 2.25. With the button name emptied the first part falls away and 1.25 remains.
TEST_F(SourcesTest, AnAxisAddsBothJoystickAxesUnclampedAndOnlyWithTheInputManager)
{
    auto& keys = manager->AddComponent<InputController>();
    keys.getAxisRaw = AxisOf;
    keys.getButton = ButtonOf;
    keys.getAxis = AxisOf;
    keys.Initialize(references); // the queries are bound already: nothing is replaced
    horizontal->joystickAxisName = "Pad X";
    horizontal->joystickAxisNameAlt = "Pad X alt";
    axes = {{"P1 Horizontal", 1.0f}, {"Pad X", 0.75f}, {"Pad X alt", 0.5f}};
    pressed = {{"P1 Button1", true}};

    EXPECT_EQ(keys.ReadInput(horizontal).axisRaw, Fix64(1)); // inputManager is still off
    keys.inputManager = true;
    EXPECT_EQ(keys.ReadInput(horizontal).axisRaw, Fix64(2.25));
    horizontal->inputButtonName.clear();
    EXPECT_EQ(keys.ReadInput(horizontal).axisRaw, Fix64(1.25));
    EXPECT_TRUE(keys.ReadInput(button1).button);
    EXPECT_EQ(keys.ReadInput(button1).axisRaw, Fix64(0));
    EXPECT_FALSE(keys.ReadInput(button2).button);
    EXPECT_FALSE(keys.ReadInput(nullptr).button);
}

// No query is bound beforehand, so Initialize binds the platform's and turns inputManager on. The
// keys must be posted before Frame, and Frame must come before DoUpdate, or the read would still
// see the old state.
TEST_F(SourcesTest, WithoutAddOnsTheSourceReadsThePlatformsAxesAndButtons)
{
    auto& keys = manager->AddComponent<InputController>();
    keys.Initialize(references);
    EXPECT_TRUE(keys.inputManager);
    Key(Platform::KeyCode::A, true); // P1 Horizontal negative
    Key(Platform::KeyCode::K, true); // P1 Button2
    Frame();
    keys.DoUpdate();
    EXPECT_EQ(keys.inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    EXPECT_TRUE(keys.inputs().GetOrDefault(button2).button);
    EXPECT_FALSE(keys.inputs().GetOrDefault(button1).button);
}

TEST_F(SourcesTest, TheKeyRemappingAddOnIsConfiguredAndDefinesWhatItDoesNotKnow)
{
    std::vector<std::string> calls;
    auto addon = std::make_shared<KeyRemappingAddon>();
    addon->GetButton = [](const std::string& name) { return name == "P1 Button1"; };
    addon->GetAxisRaw = [](const std::string&) { return 0.5f; };
    addon->IsKeyDefined = [](const std::string& name) { return name == "P1 Button2" || name == "P1 Vertical_Up"; };
    addon->IsAxisDefined = [](const std::string& name) { return name == "P1 Horizontal"; };
    addon->SetKey = [&calls](const std::string& a, const std::string& b, const std::string& c) {
        calls.push_back("key " + a + " " + b + " " + c);
    };
    addon->SetAxis = [&calls](const std::string& a, const std::string& b, const std::string& c) {
        calls.push_back("axis " + a + " " + b + " " + c);
    };
    addon->SetDeadZone = [&calls](float zone) { calls.push_back("deadzone " + std::to_string(zone)); };
    KeyRemappingAddon::Register(addon);
    Ovak::IsCInputInstalled = true;
    // The add-on is used when it is registered, flagged as installed and chosen here in the
    // configuration; the next test leaves out the last of these.
    Ovak::config->inputOptions.inputManagerType = InputManagerType::cInput;
    Ovak::config->inputOptions.cInputDeadZone = 0.25f;
    button1->cInputPositiveDefaultKey = "Z";
    vertical->cInputNegativeAlternativeKey = "Keypad2";

    auto& keys = manager->AddComponent<InputController>();
    // The first four references are horizontal, vertical, Button1 and Button2.
    keys.Initialize(InputReferenceList(references.begin(), references.begin() + 4));
    // Horizontal is a known axis and Button2 a known key, so neither is defined again. Vertical is
    // unknown as an axis: its Down key is made first, its Up key is known already, and then the
    // axis joins both. Button1 gets the Z set above, with None for the alternative.
    const std::vector<std::string> expected = {
        "deadzone 0.250000",
        "key P1 Vertical_Down DownArrow Keypad2",
        "axis P1 Vertical P1 Vertical_Down P1 Vertical_Up",
        "key P1 Button1 Z None",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(keys.inputManager);
    EXPECT_TRUE(keys.ReadInput(button1).button);
    EXPECT_EQ(keys.ReadInput(horizontal).axisRaw, Fix64(0.5));
    EXPECT_FALSE(keys.getAxis); // the add-on has no smoothed axis: left unbound
}

TEST_F(SourcesTest, TheKeyRemappingAddOnIsUsedOnlyWhenFoundAndConfigured)
{
    KeyRemappingAddon::Register(std::make_shared<KeyRemappingAddon>());
    Ovak::IsCInputInstalled = true; // but the configuration asks for the legacy input manager
    auto& keys = manager->AddComponent<InputController>();
    keys.Initialize(references);
    EXPECT_TRUE(keys.inputManager);
    EXPECT_TRUE(keys.getButton);
}

// Counts its starts and records each show or hide request as text. GetAxisRaw gives half of
// GetAxis, so a read value tells which of the two was called: 0.5 comes back as 0.25 from the raw
// one.
class FakeBridge : public InputTouchControllerBridge
{
    VELLMOR_COMPONENT(FakeBridge)
public:
    std::vector<std::string> shown;
    int inits = 0;
    void Init() override { ++inits; }
    float GetAxis(const std::string& name) override { return AxisOf(name); }
    float GetAxisRaw(const std::string& name) override { return AxisOf(name) / 2; }
    bool GetButton(const std::string& name) override { return ButtonOf(name); }
    void ShowBattleControls(bool visible, bool animate) override
    {
        shown.push_back(std::string(visible ? "show" : "hide") + (animate ? " animated" : ""));
    }
    static void Describe(Reflect::Fields<FakeBridge>& f) { f.Base<InputTouchControllerBridge>(); }
};

TEST_F(SourcesTest, ATouchBridgeInTheSceneIsStartedHiddenAndRead)
{
    auto& bridge = Platform::SceneObject::Create("Touch kit").AddComponent<FakeBridge>();
    EXPECT_EQ(bridge.inits, 1); // on enabling
    auto& touch = manager->AddComponent<InputTouchController>();
    touch.Initialize(references);
    // Initialize finds the bridge in the scene by itself, starts it a second time and hides its
    // controls.
    EXPECT_EQ(touch.touchControllerBridge.Get(), &bridge);
    EXPECT_EQ(bridge.inits, 2);
    EXPECT_EQ(bridge.shown, std::vector<std::string>{"hide"});
    axes = {{"P1 Horizontal", 0.5f}};
    pressed = {{"P1 Start", true}};
    EXPECT_EQ(touch.ReadInput(horizontal).axisRaw, Fix64(0.25)); // the raw axis
    EXPECT_TRUE(touch.ReadInput(start).button);
    EXPECT_FALSE(touch.useTouchKit);

    // The hub's game-ends event hides the controls; a frame without a battle overlay asks nothing.
    Ovak::OnGameEnds(nullptr, nullptr);
    // Neither of these two steps adds to the list, paused or not, since battleGUI is not set; the
    // second hide came from the event.
    bridge.DoFixedUpdate();
    PlayFight(/*paused=*/true);
    bridge.DoFixedUpdate();
    EXPECT_EQ(bridge.shown, (std::vector<std::string>{"hide", "hide"}));

    // With the battle overlay: shown unless paused, then following the pause.
    auto& overlay = Platform::SceneObject::Create("Battle").AddComponent<OvakScreen>();
    Ovak::battleGUI = &overlay;
    bridge.DoFixedUpdate(); // appears while paused: hidden, animated
    bridge.DoFixedUpdate(); // no change: nothing asked
    Ovak::timeScale = Fix64(1);
    bridge.DoFixedUpdate();
    // battleGUI itself is not cleared: once the overlay is destroyed the bridge sees it as gone
    // and hides the controls, this time without animation.
    Platform::Destroy(&overlay);
    bridge.DoFixedUpdate();
    EXPECT_EQ(bridge.shown, (std::vector<std::string>{"hide", "hide", "hide animated", "show animated", "hide"}));
    // A bridge whose object is inactive no longer answers the game-ends event, so the count stays
    // at 5.
    bridge.gameObject().SetActive(false);
    Ovak::OnGameEnds(nullptr, nullptr);
    EXPECT_EQ(bridge.shown.size(), 5u);
}

// Returns its values unfiltered, so a dead zone seen in the test is applied by the code that reads
// the kit.
class FakeKit : public TouchButtonKit
{
public:
    float GetAxis(const std::string& name) override { return AxisOf(name); }
    float GetAxisRaw(const std::string& name) override { return AxisOf(name); }
    bool GetButton(const std::string& name) override { return ButtonOf(name); }
};

TEST_F(SourcesTest, TheLegacyTouchKitFiltersAxesBelowItsDeadZone)
{
    auto& kit = Platform::SceneObject::Create("Touch kit").AddComponent<TouchController>();
    kit.kit = std::make_shared<FakeKit>();
    Ovak::config->inputOptions.touchKitDeadZone = 0.5f;
    auto& touch = manager->AddComponent<InputTouchController>();
    touch.Initialize(references);
    EXPECT_FALSE(touch.useTouchKit); // the kit's class was not found: keys and pads
    EXPECT_TRUE(touch.inputManager);

    Ovak::IsLegacyTouchKitInstalled = true;
    // Initialize replaces nothing while the queries are bound, as they are after the first call.
    // Emptying one makes it choose again, now with the kit found.
    touch.getAxis = nullptr;
    touch.Initialize(references);
    EXPECT_TRUE(touch.useTouchKit);
    // The bound is exclusive: a size under 0.5 reads as 0, while 0.5 itself passes. Values that
    // pass are not rescaled, so -0.75 stays -0.75.
    const std::pair<float, Fix64> cases[] = {
        {0.4999f, Fix64(0)}, {-0.4999f, Fix64(0)}, {0.5f, Fix64(0.5)}, {-0.75f, Fix64(-0.75)}};
    for (const auto& [raw, read] : cases) {
        axes["P1 Vertical"] = raw;
        EXPECT_EQ(touch.ReadInput(vertical).axisRaw, read) << raw;
    }
    pressed["P1 Button1"] = true;
    EXPECT_TRUE(touch.ReadInput(button1).button); // buttons are never filtered
}

// Answers for player 1 only. The smoothed GetAxis gives 9, a value no test expects, so reading it
// in place of the raw axis would show.
class FakeExternalSource : public RewiredInputController::IInputSource
{
public:
    bool GetButton(int32_t playerId, const std::string& name) override { return playerId == 1 && ButtonOf(name); }
    float GetAxis(int32_t, const std::string&) override { return 9; }
    float GetAxisRaw(int32_t playerId, const std::string& name) override { return playerId == 1 ? AxisOf(name) : 0; }
};

TEST_F(SourcesTest, TheExternalInputManagerIsReadByPlayerIdAndJoystickAxisName)
{
    // With no source set, the platform's own stands in.
    EXPECT_NE(dynamic_cast<RewiredInputController::HostInputSource*>(RewiredInputController::inputSource().get()),
              nullptr);
    RewiredInputController::SetInputSource(std::make_shared<FakeExternalSource>());
    auto& external = manager->AddComponent<RewiredInputController>();
    external.rewiredPlayerId = 1;
    external.Initialize(references);
    // Axes are looked up by joystickAxisName and buttons by inputButtonName, so the -1 is read and
    // the 1 under the P1 name is ignored.
    horizontal->joystickAxisName = "Move Horizontal";
    axes = {{"Move Horizontal", -1.0f}, {"P1 Horizontal", 1.0f}};
    pressed = {{"P1 Button2", true}};
    external.DoUpdate();
    EXPECT_EQ(external.inputs().GetOrDefault(horizontal).axisRaw, Fix64(-1));
    EXPECT_TRUE(external.inputs().GetOrDefault(button2).button);
    // The fake presses nothing for player 0, and the next DoUpdate overwrites the pressed Button2
    // rather than keeping it.
    external.rewiredPlayerId = 0;
    external.DoUpdate();
    EXPECT_FALSE(external.inputs().GetOrDefault(button2).button);
}

// showTouchControls repeats the last write, so the controller sees the effect of its own calls,
// and writes keeps the whole sequence.
class FakeTouchUI : public RewiredInputController::ITouchInputUI
{
public:
    std::vector<bool> writes;
    bool showTouchControls() const override { return !writes.empty() && writes.back(); }
    void SetShowTouchControls(bool value) override { writes.push_back(value); }
};

TEST_F(SourcesTest, TheExternalManagersTouchControlsFollowTheBattleAndThePause)
{
    auto ui = std::make_shared<FakeTouchUI>();
    RewiredInputController::SetInputSource(std::make_shared<FakeExternalSource>());
    auto& external = manager->AddComponent<RewiredInputController>();
    external.Initialize(references);
    external.DoUpdate(); // no on-screen controls: nothing to follow
    RewiredInputController::touchInputUI = ui;
    auto& overlay = Platform::SceneObject::Create("Battle").AddComponent<OvakScreen>();
    Ovak::battleGUI = &overlay;
    external.DoUpdate();
    external.DoUpdate();
    PlayFight(/*paused=*/true);
    external.DoUpdate();
    Ovak::battleGUI = {};
    external.DoUpdate();
    // Five updates give three writes. The first has no controls to follow; with the overlay there,
    // true is written once and not repeated, and the pause writes false. Once the overlay is gone
    // false is written again, though the controls are already hidden.
    EXPECT_EQ(ui->writes, (std::vector<bool>{true, false, false}));
}

// The host source ignores the player id: it is asked for player 7, yet W and Return are found
// through the P1 names of the map.
TEST_F(SourcesTest, TheHostSourceAnswersWithThePlatformsQueries)
{
    RewiredInputController::HostInputSource host;
    Key(Platform::KeyCode::W, true);
    Key(Platform::KeyCode::Return, true);
    Frame();
    EXPECT_EQ(host.GetAxisRaw(7, "P1 Vertical"), 1.0f);
    EXPECT_TRUE(host.GetButton(7, "P1 Start"));
}

} // namespace

} // namespace InputTest
