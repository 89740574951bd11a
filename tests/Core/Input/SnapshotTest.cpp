// The input snapshot: edge-triggered buttons by player and number, axes, and what it ignores.
#include "Core/Input/OvakInput.h"
#include "InputFixture.h"

namespace InputTest {

namespace {

// Frame here hides the static InputFixture::Frame: it builds a dictionary of one axis and two
// buttons, and advances no platform input.
class SnapshotTest : public InputFixture
{
protected:
    InputDictionary Frame(bool button1Down, bool startDown, Fix64 x)
    {
        InputDictionary frame;
        frame.Set(horizontal, InputEvents(x));
        frame.Set(button1, InputEvents(button1Down));
        frame.Set(start, InputEvents(startDown));
        return frame;
    }
};

// Each update compares a previous with a current dictionary. GetButton is true just for the change
// to pressed, GetButtonDown while both are pressed, and GetButtonUp for the change to released.
TEST_F(SnapshotTest, AButtonIsPressedOnceThenHeldThenReleasedOnce)
{
    const InputDictionary frames[] = {Frame(false, false, 0), Frame(true, true, 1), Frame(true, false, -1),
                                      Frame(false, false, 0), Frame(false, false, 0)};
    struct Expect
    {
        bool pressed, held, released, start;
    };
    // Row 0 compares frames 0 and 1, where Button1 and Start go from false to true. Start is false
    // again in frame 2, so its press shows in row 0 alone.
    const Expect expected[] = {{true, false, false, true},
                               {false, true, false, false},
                               {false, false, true, false},
                               {false, false, false, false}};
    for (size_t i = 0; i + 1 < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        OvakInput::UpdateInputValues(nullptr, nullptr, &frames[i], &frames[i + 1]);
        EXPECT_EQ(OvakInput::GetButton(2, 1), expected[i].pressed);
        EXPECT_EQ(OvakInput::GetButtonDown(2, 1), expected[i].held);
        EXPECT_EQ(OvakInput::GetButtonUp(2, 1), expected[i].released);
        EXPECT_EQ(OvakInput::GetStartButton(2), expected[i].start);
        // Start can also be asked for as button 13.
        EXPECT_EQ(OvakInput::GetButton(2, 13), expected[i].start);
        EXPECT_FALSE(OvakInput::GetButton(1, 1));
    }
    // Frames 1 and 2 again: Start goes from true to false, and the axis is that of the current
    // frame, -1.
    OvakInput::UpdateInputValues(nullptr, nullptr, &frames[1], &frames[2]);
    EXPECT_TRUE(OvakInput::GetStartButtonUp(2));
    EXPECT_FALSE(OvakInput::GetStartButtonDown(2));
    EXPECT_EQ(OvakInput::GetHorizontalAxis(2), Fix64(-1));
}

TEST_F(SnapshotTest, MissingDictionariesClearTheButtonsAndKeepTheAxes)
{
    const InputDictionary before = Frame(true, false, 0);
    InputDictionary now = Frame(true, false, Fix64(0.5));
    now.Set(vertical, InputEvents(Fix64(-1)));
    OvakInput::UpdateInputValues(&before, &now, nullptr, nullptr);
    EXPECT_TRUE(OvakInput::GetButtonDown(1, 1));
    // Without a current dictionary the held Button1 is cleared, but the axes keep 0.5 and -1 from
    // the update before.
    OvakInput::UpdateInputValues(&before, nullptr, nullptr, nullptr);
    EXPECT_FALSE(OvakInput::GetButtonDown(1, 1));
    EXPECT_EQ(OvakInput::GetHorizontalAxis(1), Fix64(0.5));
    EXPECT_EQ(OvakInput::GetVerticalAxis(1), Fix64(-1));
}

TEST_F(SnapshotTest, AnEntryNewToThePreviousFrameCountsAsNotPressedBefore)
{
    // The empty dictionary has no Button1, which is taken as not pressed, so the button counts as
    // newly pressed and not as held.
    const InputDictionary before;
    const InputDictionary now = Frame(true, false, 0);
    OvakInput::UpdateInputValues(&before, &now, nullptr, nullptr);
    EXPECT_TRUE(OvakInput::GetButton(1, 1));
}

TEST_F(SnapshotTest, DirectionRolesConfiguredAsButtonsHaveNoSlot)
{
    auto diagonal = InputReference(InputType::Button, ButtonPress::DownForward, "Diagonal");
    auto twelve = InputReference(InputType::Button, ButtonPress::Button12, "Twelve");
    InputDictionary before;
    InputDictionary now;
    now.Set(diagonal.get(), InputEvents(true));
    now.Set(twelve.get(), InputEvents(true));
    OvakInput::UpdateInputValues(&before, &now, nullptr, nullptr);
    // DownForward is pressed as well, yet it shows under no number from 1 to 11 nor as Start;
    // Button12 does reach its slot.
    for (int32_t button = 1; button <= 11; ++button)
        EXPECT_FALSE(OvakInput::GetButton(1, button)) << button;
    EXPECT_TRUE(OvakInput::GetButton(1, 12));
    EXPECT_FALSE(OvakInput::GetStartButton(1));
}

// Players run from 1 to 2 and buttons from 1 to 13, so each call is one step past an end.
TEST_F(SnapshotTest, NumbersOutsideTheRangesAreRejected)
{
    EXPECT_THROW(OvakInput::GetButton(0, 1), std::out_of_range);
    EXPECT_THROW(OvakInput::GetButton(3, 1), std::out_of_range);
    EXPECT_THROW(OvakInput::GetButtonUp(1, 0), std::out_of_range);
    EXPECT_THROW(OvakInput::GetButtonDown(1, 14), std::out_of_range);
}

} // namespace

} // namespace InputTest
