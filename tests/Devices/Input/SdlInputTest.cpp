/*
 * Feeds hand-built SDL events, injected input and a virtual controller into SdlInput, then reads
 * the outcome from the static Input and Application classes. Events and injections are gathered
 * first and show up in Input once a frame begins, so the tests call Frame between feeding and
 * checking. Window and quit events are followed through to Application instead. Because that state
 * is shared by the whole process, the fixture resets it before and after each test. A last test
 * asks the network probe on its own.
 */
#include <gtest/gtest.h>

#include "Devices/Input/DesktopServices.h"
#include "Devices/Input/SdlInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/Application.h"

using namespace Platform;

namespace {

class SdlInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Input::Reset();
        Application::Reset();
        // Two axes are enough here: Fire1 answers to the Z key or pad button A, and Horizontal
        // reads the left stick.
        InputMap map;
        map.axes.resize(2);
        map.axes[0].name = "Fire1";
        map.axes[0].positiveButton = KeyCode::Z;
        map.axes[0].positivePadButton = PadButton::A;
        map.axes[1].name = "Horizontal";
        map.axes[1].type = InputAxisType::PadAxis;
        map.axes[1].axis = PadAxis::LeftX;
        Input::SetMap(map);
        input = std::make_unique<Devices::SdlInput>();
        // Needed to convert positions: y is flipped against the height 600, and finger positions,
        // given as fractions, are scaled by 800 and 600.
        input->SetScreenSize(800, 600);
    }
    void TearDown() override
    {
        // The adapter goes first, before the static state it feeds is reset.
        input.reset();
        Engine::Reset();
        Input::Reset();
        Application::Reset();
    }
    void Frame() { input->BeginFrame(); }
    static SDL_Event Event(Uint32 type)
    {
        SDL_Event e;
        // Clears the whole union, so fields a test leaves out read as 0. The type is set
        // afterwards because clearing would wipe it.
        SDL_zero(e);
        e.type = type;
        return e;
    }
    std::unique_ptr<Devices::SdlInput> input;
};

TEST_F(SdlInputTest, KeysMouseAndFingersBecomeInputWithTheOriginAtTheBottomLeft)
{
    SDL_Event key = Event(SDL_KEYDOWN);
    // Only the key symbol is filled in and the scancode stays 0, so the mapping has to work from
    // the symbol.
    key.key.keysym.sym = SDLK_z;
    EXPECT_TRUE(input->HandleEvent(key));
    key.key.repeat = 1; // held keys repeat: no new press
    // A repeat still counts as handled, although it adds no press.
    EXPECT_TRUE(input->HandleEvent(key));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_LEFT;
    input->HandleEvent(key);
    SDL_Event unknown = Event(SDL_KEYDOWN);
    unknown.key.keysym.sym = SDLK_MENU;
    // A key without a mapping is reported as not handled.
    EXPECT_FALSE(input->HandleEvent(unknown));

    SDL_Event click = Event(SDL_MOUSEBUTTONDOWN);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 50;
    input->HandleEvent(click);
    SDL_Event fromFinger = Event(SDL_MOUSEBUTTONDOWN); // SDL's copy of a finger: ignored
    fromFinger.button.which = SDL_TOUCH_MOUSEID;
    // The right button is used so that a copy let through would show up as mouse button 1, which
    // is checked below.
    fromFinger.button.button = SDL_BUTTON_RIGHT;
    input->HandleEvent(fromFinger);
    SDL_Event finger = Event(SDL_FINGERDOWN);
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 12345;
    // SDL gives finger positions as fractions from the top left: 0.25 of 800 is 200, and 0.5 of
    // 600 is 300 from either edge.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    input->HandleEvent(finger);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // SDL counts y from the top, so 50 becomes 600 - 50 = 550.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 550));
    // The held left button counts as a touch too and is listed before the real finger.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MouseFingerId);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0); // the first finger of the machine
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(200, 300));
    finger.type = SDL_FINGERUP;
    input->HandleEvent(finger);
    Frame();
    // A lifted finger stays listed for the frame that reports its end.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    SDL_Event text = Event(SDL_TEXTINPUT);
    // The accented letter takes two bytes in UTF-8, so this also shows that multi-byte text
    // arrives whole.
    std::strcpy(text.text.text, "é!");
    input->HandleEvent(text);
    Frame();
    EXPECT_EQ(Input::inputString(), "é!");
}

TEST_F(SdlInputTest, InjectedTapsKeysAndTextArriveLikeRealOnes)
{
    // One call makes a whole tap: it begins in the next frame and ends in the one after, with no
    // release call. The position counts from the top, so y 100 arrives as 500.
    input->InjectTap({400, 100});
    EXPECT_TRUE(input->InjectKey("Space", true));
    // Mouse buttons go through the same call by name; an unknown name returns false.
    EXPECT_TRUE(input->InjectKey("mouse1", true));
    EXPECT_FALSE(input->InjectKey("NoSuchKey", true));
    input->InjectText("abc");
    Frame();
    // Only the tap counts: mouse button 1 makes no touch, unlike the left button in the test
    // above.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 100);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(400, 500));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::inputString(), "abc");
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    input->InjectTouchDown(3, {10, 20}); // a finger held, then moved and lifted
    Frame();
    // A second down with an id already held moves that finger instead of starting another; x going
    // from 10 to 30 gives the delta of 20.
    input->InjectTouchDown(3, {30, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));
    input->InjectTouchUp(3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    input->InjectKey("Space", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(SdlInputTest, WindowEventsReachTheApplication)
{
    std::vector<std::string> seen;
    // The handlers hold seen by reference, so they may fire only while this test body runs.
    Application::focusChanged().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    Application::pauseChanged().Add([&](bool p) { seen.push_back(p ? "background" : "foreground"); });
    input->InjectKey("Z", true);
    // The press must reach Input before focus is lost, or there would be no held key to release.
    Frame();
    SDL_Event window = Event(SDL_WINDOWEVENT);
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input->HandleEvent(window);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z)); // nothing stays held while another window has the keys
    // The release edge is read before the fixed step ends, the held state after it.
    Input::EndFixedStep();
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    window.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input->HandleEvent(window);
    input->HandleEvent(Event(SDL_APP_DIDENTERBACKGROUND));
    input->HandleEvent(Event(SDL_APP_DIDENTERFOREGROUND));
    // Going to the background and back must not ask to quit; only the quit event below does.
    EXPECT_FALSE(Application::isQuitRequested());
    input->HandleEvent(Event(SDL_QUIT));
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "focus", "background", "foreground"}));
}

// A pad made by SDL itself, so that plugging, buttons, sticks and rumble go through SDL's own paths.
struct VirtualPad
{
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    // The rumble callback is a plain function pointer and cannot capture, so it reports through
    // statics. They are shared by all pads and not reset by the constructor.
    static inline int rumbles = 0;
    static inline Uint16 lastLow = 0;
    explicit VirtualPad()
    {
        SDL_VirtualJoystickDesc desc;
        // Callbacks not set below stay null.
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        desc.Rumble = [](void*, Uint16 low, Uint16) -> int {
            ++rumbles;
            lastLow = low;
            return 0;
        };
        // A negative result means the attach failed; the joystick then stays null, and the
        // destructor skips both steps.
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (deviceIndex >= 0)
            joystick = SDL_JoystickOpen(deviceIndex);
    }
    ~VirtualPad()
    {
        // The handle is closed before the device behind it is detached.
        if (joystick)
            SDL_JoystickClose(joystick);
        if (deviceIndex >= 0)
            SDL_JoystickDetachVirtual(deviceIndex);
    }
};

TEST_F(SdlInputTest, PadsArePluggedPressedAndRumbledThroughSdl)
{
    // Held by pointer so that the test can unplug the pad halfway through.
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_GE(pad->deviceIndex, 0) << SDL_GetError();
    Frame(); // SDL announces the pad
    ASSERT_EQ(Input::connectedPads(), std::vector<int>{1});
    EXPECT_EQ(Input::PadName(1), "Test Pad");
    SDL_JoystickSetVirtualButton(pad->joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // The negative range goes one step further than the positive 32767, yet full left must read as
    // exactly -1.
    SDL_JoystickSetVirtualAxis(pad->joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // Makes SDL take over the virtual values set above, so that the next frame finds them.
    SDL_JoystickUpdate();
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(Input::GetPadAxis(1, PadAxis::LeftX), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

    // Slot 0 reaches the only pad, which sits in slot 1. Strength 1.0 becomes the full 16-bit
    // value 65535.
    EXPECT_TRUE(Input::Rumble(0, 1.0f, 0.0f, 0.1f));
    EXPECT_EQ(VirtualPad::rumbles, 1);
    EXPECT_EQ(VirtualPad::lastLow, 65535);
    EXPECT_FALSE(Input::Rumble(2, 1.0f, 0.0f, 0.1f)); // no pad in slot 2

    // The destructor detaches the device while button A is still down; the next frame must drop
    // both the pad and its held button.
    pad.reset(); // unplugged
    Frame();
    EXPECT_TRUE(Input::connectedPads().empty());
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::Rumble(0, 1.0f, 1.0f, 0.1f));
}

TEST(DesktopServicesTest, ReachabilityLooksAtTheNetworkInterfaces)
{
    // The answer depends on the machine; it must be one of the two a desktop gives.
    const NetworkReachability r = Devices::InterfaceReachability().Probe();
    EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
