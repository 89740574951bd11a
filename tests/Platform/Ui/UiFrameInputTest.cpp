/*
 * Checks how raw platform events become the input the interface reads in one frame. Post queues
 * events in the global Input; Frame applies them and then collects a UiFrameInput, so a test posts
 * first and calls Frame after. State such as a held finger or key carries over between calls to
 * Frame, and the tests rely on this to see presses, moves and releases separately.
 */
#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/UiInput.h"

namespace {

using Platform::Input;
using Platform::InputEvent;
using Platform::KeyCode;
using Platform::UiKey;

struct UiFrameInputTest : ::testing::Test
{
    void SetUp() override
    {
        Platform::Engine::Reset();
        Input::Reset();
    }
    // Input is shared by the whole process, so keys or fingers left down here would reach the next
    // test.
    void TearDown() override { Input::Reset(); }

    static void Post(InputEvent::Kind kind, int id = 0, glm::vec2 position = {}, KeyCode key = KeyCode::None)
    {
        InputEvent event;
        event.kind = kind;
        event.id = id;
        event.position = position;
        event.key = key;
        Input::Post(event);
    }
    // One frame: the events posted so far are applied, then the interface's input is collected.
    static Platform::UiFrameInput Frame(bool withMouse = false)
    {
        Input::BeginFrame(1.0f / 60.0f);
        return Platform::UiFrameInput::FromPlatformInput({640, 360}, 1.0f / 60.0f, withMouse);
    }
};

TEST_F(UiFrameInputTest, FingersArePointersFromPressToRelease)
{
    Post(InputEvent::Kind::TouchDown, 3, {100, 50});
    Platform::UiFrameInput down = Frame();
    EXPECT_EQ(down.screenSize, glm::vec2(640, 360));
    ASSERT_EQ(down.pointers.size(), 1u);
    EXPECT_EQ(down.pointers[0].id, 3);
    EXPECT_EQ(down.pointers[0].position, glm::vec2(100, 50));
    EXPECT_TRUE(down.pointers[0].pressed);
    EXPECT_TRUE(down.pointers[0].held);
    EXPECT_FALSE(down.pointers[0].released);

    Post(InputEvent::Kind::TouchMove, 3, {120, 60});
    Platform::UiFrameInput moved = Frame();
    ASSERT_EQ(moved.pointers.size(), 1u);
    // `pressed` belongs to the first frame alone.
    EXPECT_FALSE(moved.pointers[0].pressed);
    EXPECT_EQ(moved.pointers[0].position, glm::vec2(120, 60));

    Post(InputEvent::Kind::TouchUp, 3);
    // The finger is still listed in the frame it lifts, so the interface can see the release, and
    // is gone one frame later.
    Platform::UiFrameInput up = Frame();
    ASSERT_EQ(up.pointers.size(), 1u);
    EXPECT_TRUE(up.pointers[0].released);
    EXPECT_FALSE(up.pointers[0].held);
    EXPECT_TRUE(Frame().pointers.empty());
}

TEST_F(UiFrameInputTest, TheMouseIsOnePointerNotAlsoAFinger)
{
    Post(InputEvent::Kind::MouseMove, 0, {10, 20});
    Post(InputEvent::Kind::MouseDown, 0, {10, 20}, KeyCode::Mouse0);
    Platform::UiFrameInput input = Frame(true);
    ASSERT_EQ(input.pointers.size(), 1u);
    EXPECT_EQ(input.pointers[0].id, Platform::UiPointer::mouseId);
    EXPECT_TRUE(input.pointers[0].pressed);
    EXPECT_EQ(input.pointers[0].position, glm::vec2(10, 20));

    // The button has not been released, but without `withMouse` the mouse is not collected at all.
    EXPECT_TRUE(Frame().pointers.empty());
}

TEST_F(UiFrameInputTest, NavigationKeysAndTypedText)
{
    Post(InputEvent::Kind::KeyDown, 0, {}, KeyCode::Backspace);
    Post(InputEvent::Kind::KeyDown, 0, {}, KeyCode::RightArrow);
    Post(InputEvent::Kind::KeyDown, 0, {}, KeyCode::Return);
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "hé";
    Input::Post(typed);
    Platform::UiFrameInput input = Frame();
    // The keys come out in a fixed order, not in the order posted, which began with Backspace.
    EXPECT_EQ(input.keysDown, (std::vector<UiKey>{UiKey::Right, UiKey::Return, UiKey::Backspace}));
    EXPECT_EQ(input.move, glm::vec2(1, 0));
    EXPECT_TRUE(input.submit);
    EXPECT_FALSE(input.cancel);
    EXPECT_EQ(input.typed, "hé");

    Post(InputEvent::Kind::KeyUp, 0, {}, KeyCode::RightArrow);
    Post(InputEvent::Kind::KeyDown, 0, {}, KeyCode::Escape);
    Platform::UiFrameInput next = Frame();
    // Return and Backspace were never released, yet only Escape is listed: keysDown holds the keys
    // that went down in this frame, and `submit` follows the same rule.
    EXPECT_EQ(next.keysDown, std::vector<UiKey>{UiKey::Escape});
    EXPECT_TRUE(next.cancel);
    EXPECT_FALSE(next.submit);
    EXPECT_TRUE(next.typed.empty());
}

} // namespace
