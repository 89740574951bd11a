/*
 * Posts raw events to Input, turns them into a frame's state with BeginFrame and checks what the
 * game would read. Input is static, so it is reset around each test. A press is latched until a
 * fixed step has had the chance to see it, and EndFixedStep is what lets it go; tests call it by
 * hand because no engine runs here. Most tests use the small map in MapJson, while the last one
 * loads the game's own map file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

using namespace Platform;

namespace {

// Two entries share the name "Horizontal", one for keys and one for a stick, and are read as one
// axis. The stick entry names no pad and responds to pad 1 as well as pad 2, while "Vertical"
// listens to pad 1 and "Fire1" to pad 2. In the first entry "A" is a key; in "positivePadButton"
// it is a button on the pad.
constexpr const char* MapJson = R"({"axes": [
    {"name": "Horizontal", "negativeButton": "LeftArrow", "positiveButton": "RightArrow",
     "altNegativeButton": "A", "altPositiveButton": "D", "gravity": 2, "sensitivity": 4, "snap": true},
    {"name": "Horizontal", "type": "PadAxis", "axis": "LeftX", "deadZone": 0.2},
    {"name": "Vertical", "type": "PadAxis", "axis": "LeftY", "invert": true, "pad": 1},
    {"name": "Fire1", "positiveButton": "Z", "positivePadButton": "A", "pad": 2}
]})";

InputEvent Key(KeyCode key, bool down)
{
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = key;
    return e;
}

// Lifting a finger needs no position: the touch ends where it was last seen, not at the default 0,
// 0.
InputEvent Finger(InputEvent::Kind kind, int id, float x = 0, float y = 0)
{
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = {x, y};
    return e;
}

// The text carries the pad's name, which PadName returns once the pad has been added.
InputEvent PadEvent(InputEvent::Kind kind, int pad)
{
    InputEvent e;
    e.kind = kind;
    e.pad = pad;
    e.text = "Pad " + std::to_string(pad);
    return e;
}

InputEvent PadAxisEvent(int pad, PadAxis axis, float value)
{
    InputEvent e = PadEvent(InputEvent::Kind::PadAxisMove, pad);
    e.padAxis = axis;
    e.value = value;
    return e;
}

InputEvent PadButtonEvent(int pad, PadButton button, bool down)
{
    InputEvent e = PadEvent(down ? InputEvent::Kind::PadButtonDown : InputEvent::Kind::PadButtonUp, pad);
    e.padButton = button;
    return e;
}

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        InputMap map;
        Reflect::ReadJsonText(map, MapJson, {"input.json"});
        Input::SetMap(map);
    }
    void TearDown() override { Input::Reset(); }
    // Starts a frame without ending any fixed step, so latched presses survive it. The default of
    // 0.1 s keeps the smoothing easy to work out: a rate of 4 per second moves an axis by 0.4.
    static void Frame(float dt = 0.1f) { Input::BeginFrame(dt); }
};

TEST_F(InputTest, DigitalAxesReadRawAtOnceAndSmoothedBySensitivityAndGravity)
{
    Input::Post(Key(KeyCode::RightArrow, true));
    Frame(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f); // sensitivity 4 per second
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.8f);
    Frame(0.1f);
    // Another 0.4 on top of 0.8 would make 1.2; the value stops at the target.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f); // never past the target
    Input::EndFixedStep(); // the press was seen by a fixed step: only the key itself holds it now
    Input::Post(Key(KeyCode::RightArrow, false));
    Frame(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.8f); // gravity 2 per second
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.6f);
    // Snap: reversing jumps through 0 before moving on.
    Input::Post(Key(KeyCode::A, true));
    // Starting from 0.6, snap drops the value to 0 and then moves it by 0.4 to -0.4. Without snap
    // it would only have come down to 0.2.
    Frame(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.4f);
    // Both directions held cancel out.
    Input::Post(Key(KeyCode::D, true));
    // The A key is still down from the step before, so -1 and 1 add up to 0.
    Frame(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, PadAxesUseTheDeadZoneAndTheStrongestEntryWins)
{
    // A pad has to be added before its events count.
    Input::Post(PadEvent(InputEvent::Kind::PadAdded, 1));
    Input::Post(PadAxisEvent(1, PadAxis::LeftX, 0.19f));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f); // inside the dead zone
    Input::Post(PadAxisEvent(1, PadAxis::LeftX, -0.6f));
    Frame();
    // The range outside the dead zone is stretched back to 0..1, so a stick leaving the zone
    // starts from 0 instead of jumping to 0.2. The smoothed reading below is the same, as a stick
    // gets no smoothing.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f); // (0.6 - 0.2) / 0.8
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    // The stick still stands at -0.5. The entry furthest from 0 wins outright; adding the two
    // would give 0.5.
    Input::Post(Key(KeyCode::RightArrow, true));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f); // the key is stronger
    // Inverted, and only pad 1 counts for this entry.
    Input::Post(PadEvent(InputEvent::Kind::PadAdded, 2));
    Input::Post(PadAxisEvent(2, PadAxis::LeftY, 1.0f));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    Input::Post(PadAxisEvent(1, PadAxis::LeftY, 1.0f));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    // A removed pad reads nothing, and events for it are ignored.
    Input::Post(PadEvent(InputEvent::Kind::PadRemoved, 1));
    // A late event must not bring the removed pad back, so only pad 2 stays in the list.
    Input::Post(PadAxisEvent(1, PadAxis::LeftY, 1.0f));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(Input::connectedPads(), std::vector<int>{2});
    EXPECT_EQ(Input::PadName(2), "Pad 2");
}

TEST_F(InputTest, ButtonEdgesLastOneFrame)
{
    Input::Post(Key(KeyCode::Z, true));
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    Input::Post(Key(KeyCode::Z, true)); // a repeat while held is no new press
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    Input::Post(Key(KeyCode::Z, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    // Z is up, but no fixed step has ended since it was pressed, so the latch would still hold the
    // button. The press is from an earlier frame, so one step is enough to let it go.
    Input::EndFixedStep();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, APressAndReleaseInOneFrameReachesTheNextFrameFixedStep)
{
    // Down and up between two frames.
    Input::Post(Key(KeyCode::Z, true));
    // Both events arrive before the next frame. Without the latch the key would already be up by
    // then, and a reader that only asks whether the button is held would miss the tap.
    Input::Post(Key(KeyCode::Z, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // Fixed steps of the same frame run before the per-frame reading: they keep it.
    Input::EndFixedStep();
    // Two steps in the frame of the press don't clear it, however many run, because per-frame
    // readers have not had their turn yet.
    Input::EndFixedStep();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // A frame without a fixed step keeps it too.
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // The first fixed step of a later frame sees it, and then it is gone.
    Input::EndFixedStep();
    // The latch sits below the map: the key itself is let go together with the button bound to it.
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
}

TEST_F(InputTest, PadButtonsLatchToo)
{
    Input::Post(PadEvent(InputEvent::Kind::PadAdded, 1));
    Input::Post(PadEvent(InputEvent::Kind::PadAdded, 2));
    Input::Post(PadButtonEvent(1, PadButton::A, true));
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1")); // the entry reads pad 2 only
    EXPECT_TRUE(Input::GetPadButton(1, PadButton::A));
    Input::Post(PadButtonEvent(2, PadButton::A, true));
    Input::Post(PadButtonEvent(2, PadButton::A, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    // A second frame is needed before the fixed step, since a step in the frame of the press would
    // keep the latch.
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Input::EndFixedStep();
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(InputTest, UnknownNamesReadZeroWithOneError)
{
    Log::Capture log;
    Frame();
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // Three reads through two methods leave one error: a missing name is reported once, so code
    // that asks every frame doesn't flood the log.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains("'Jump'", Log::Level::Error));
    EXPECT_FALSE(Input::HasAxis("Jump"));
    EXPECT_TRUE(Input::HasAxis("Vertical"));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndAQuickTapIsShown)
{
    Input::Post(Finger(InputEvent::Kind::TouchDown, 3, 10, 20));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Frame();
    // A finger without any event in a frame becomes Stationary; it does not stay in Began.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::Post(Finger(InputEvent::Kind::TouchMove, 3, 15, 18));
    Input::Post(Finger(InputEvent::Kind::TouchDown, 4, 100, 100)); // a second finger
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The change since the last frame: (15 - 10, 18 - 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, -2));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::Post(Finger(InputEvent::Kind::TouchUp, 3));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 18));
    Frame();
    // An ended touch is shown for one frame and then removed, which moves finger 4 from index 1 to
    // index 0. An index is therefore no identity across frames; fingerId is.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);

    // Down and up within one frame: Began, then Ended, then gone.
    Input::Post(Finger(InputEvent::Kind::TouchDown, 7, 50, 60));
    // The lift is held back by one frame, so that a game looking once a frame sees both Began and
    // Ended. Finger 4 is still down at index 0, which puts this one at index 1.
    Input::Post(Finger(InputEvent::Kind::TouchUp, 7));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(50, 60));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, ACaptureHidesEverythingFromTheGameAndWhatWasPressedUnderItStaysHiddenUntilReleased)
{
    Input::Post(PadEvent(InputEvent::Kind::PadAdded, 2));
    // Z stands for input that was already held when the capture begins, and D further down for
    // input first pressed under it. Both must stay hidden until they are released.
    Input::Post(Key(KeyCode::Z, true)); // held as the capture begins
    Input::Post(Finger(InputEvent::Kind::TouchDown, 3, 10, 20));
    Frame();
    ASSERT_TRUE(Input::GetButton("Fire1"));
    ASSERT_EQ(Input::touchCount(), 1);

    // Takes effect at once, without waiting for the next frame.
    Input::SetCaptured(true);
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::touchCount(), 0);
    // One event of each kind: key, pad button, stick, finger and text. Input goes on tracking them
    // all and only its answers to the game change.
    Input::Post(Key(KeyCode::D, true));
    Input::Post(PadButtonEvent(2, PadButton::A, true));
    Input::Post(PadAxisEvent(2, PadAxis::LeftX, 1.0f));
    Input::Post(Finger(InputEvent::Kind::TouchDown, 4, 50, 60));
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "x";
    Input::Post(typed);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetPadButton(2, PadButton::A));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetPadAxis(2, PadAxis::LeftX), 0.0f);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::inputString(), "");
    {
        // The overlay's own interface reads through it.
        const Input::ReadThrough through;
        // The hiding is lifted for as long as the ReadThrough object lives. It needs a name: a
        // temporary would be gone at the end of its own statement, before these reads. The touches
        // are fingers 3 and 4, one from before the capture and one from under it.
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
        EXPECT_TRUE(Input::GetPadButton(2, PadButton::A));
        EXPECT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::inputString(), "x");
    }

    // Lifted: what was pressed under the capture is not seen while it stays down, nor when it goes up.
    Input::SetCaptured(false);
    // Lets go of any latched press, so the reads below depend only on what is physically held.
    Input::EndFixedStep();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_NE(Input::GetAxisRaw("Horizontal"), 0.0f); // a stick is read as it stands
    Input::Post(Key(KeyCode::D, false));
    Input::Post(Key(KeyCode::Z, false));
    Input::Post(Finger(InputEvent::Kind::TouchUp, 4));
    Frame();
    // The game never saw D go down, so an up edge would be a release without a press. Z was seen
    // going down before the capture, but its release is hidden all the same.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetButtonUp("Fire1"));
    // A new press is the game's again.
    Input::Post(Key(KeyCode::D, true));
    Input::Post(Finger(InputEvent::Kind::TouchDown, 5, 1, 2));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    // Finger 3 was never lifted and is still hidden, so finger 5 is the only touch and sits at
    // index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST_F(InputTest, TheMouseIsAFingerAndLosingFocusLiftsEverything)
{
    InputEvent move;
    move.kind = InputEvent::Kind::MouseMove;
    move.position = {30, 40};
    Input::Post(move);
    InputEvent down;
    down.kind = InputEvent::Kind::MouseDown;
    down.key = KeyCode::Mouse0;
    // The button event carries no position, so the touch must begin where the last move left the
    // mouse.
    Input::Post(down);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 40));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));
    move.position = {35, 40};
    Input::Post(move);
    Input::Post(Key(KeyCode::Space, true));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Keys and mouse buttons get a normal up edge, but the touch ends as Canceled and not Ended,
    // so a game can tell an interrupted touch from a finished tap.
    InputEvent lost;
    lost.kind = InputEvent::Kind::ReleaseAll;
    Input::Post(lost);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // With the simulation off the mouse still works as a button but no longer makes a touch.
    Input::simulateTouchWithMouse = false;
    Input::Post(down);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TextSensorsKeyNamesAndRumble)
{
    InputEvent text;
    text.kind = InputEvent::Kind::Text;
    text.text = "ab";
    Input::Post(text);
    // Text events within one frame are joined in order, and the next frame starts with an empty
    // string.
    text.text = "c";
    Input::Post(text);
    InputEvent accel;
    accel.kind = InputEvent::Kind::Acceleration;
    accel.vector = {0, -1, 0};
    Input::Post(accel);
    Frame();
    EXPECT_EQ(Input::inputString(), "abc");
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, -1, 0));
    EXPECT_FALSE(Input::gyroscopePresent());
    EXPECT_EQ(Input::gyroscopeGravity(), glm::vec3(0));
    Frame();
    EXPECT_EQ(Input::inputString(), "");

    EXPECT_EQ(Input::KeyFromName("Space"), KeyCode::Space);
    // Key names are matched without regard to case. "Count" gives None, just as the unknown
    // "Hyper" does, so it can't be bound as a key.
    EXPECT_EQ(Input::KeyFromName("leftarrow"), KeyCode::LeftArrow);
    EXPECT_EQ(Input::KeyFromName("a"), KeyCode::A);
    EXPECT_EQ(Input::KeyFromName("Count"), KeyCode::None);
    EXPECT_EQ(Input::KeyFromName("Hyper"), KeyCode::None);

    // Without an output the call returns false but is still recorded and counted. The strength of
    // 2.0 is limited to 1.0.
    EXPECT_FALSE(Input::Rumble(1, 0.5f, 2.0f, 0.2f)); // no device: remembered only
    EXPECT_EQ(Input::lastRumble().highFrequency, 1.0f);
    EXPECT_EQ(Input::lastRumble().count, 1);
    int calls = 0;
    // Rumble passes on the result of this function, so the true below also shows that pad, low
    // strength and duration arrived unchanged.
    Input::SetRumbleOutput([&](int pad, float low, float, float seconds) {
        ++calls;
        return pad == 0 && low == 0.25f && seconds == 0.1f;
    });
    EXPECT_TRUE(Input::Rumble(0, 0.25f, 0, 0.1f));
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

// Uses no fixture, so it resets Input itself at both ends.
TEST(InputMapFileTest, TheGameMapLoadsAndGivesEachPlayerKeysOfTheirOwn)
{
    Input::Reset();
    InputMap map;
    std::ifstream in(std::string(VELLMOR_SOURCE_DIR) + "/assets/input.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    Reflect::ReadJsonText(map, text.str(), {"input.json"});
    Input::SetMap(map);
    // Remembers for each key the first player found using it, as "P1" or "P2".
    std::map<KeyCode, std::string> owner;
    for (const InputAxis& a : map.axes) {
        // Axes without a player prefix, such as "Submit", are shared and may reuse a player's
        // keys.
        if (!a.name.starts_with("P"))
            continue;
        for (KeyCode k : {a.positiveButton, a.negativeButton, a.altPositiveButton, a.altNegativeButton}) {
            if (k == KeyCode::None)
                continue;
            const std::string player = a.name.substr(0, 2);
            // A key already present keeps its first owner, and the iterator points at that entry.
            // One player may use a key on several axes, but if D were stored for "P1", a "P2" axis
            // using it would fail here.
            auto [it, added] = owner.emplace(k, player);
            EXPECT_EQ(it->second, player) << Reflect::EnumName(k) << " is used by both players";
        }
    }
    for (const char* name :
         {"P1 Horizontal", "P1 Vertical", "P1 Button1", "P1 Button6", "P1 Start", "P2 Horizontal", "P2 Vertical",
          "P2 Button1", "P2 Button6", "P2 Start", "Horizontal", "Vertical", "Submit", "Cancel"})
        EXPECT_TRUE(Input::HasAxis(name)) << name;
    // Player 1 walks right with D and player 2 is untouched.
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = KeyCode::D;
    Input::Post(e);
    // One frame of 1/60 s has to be enough for the smoothed axis to reach 1. At the sensitivity of
    // 4 used in MapJson it would only reach about 0.067.
    Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(Input::GetAxisRaw("P1 Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("P1 Horizontal"), 1.0f); // digital fight axes answer at once
    EXPECT_EQ(Input::GetAxisRaw("P2 Horizontal"), 0.0f);
    Input::Reset();
}

} // namespace
