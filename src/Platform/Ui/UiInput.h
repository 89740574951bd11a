#pragma once
// What the interface reads from the machine in one rendered frame: pointers (mouse and touches), navigation
// (axes, submit, cancel), keys and typed text, the screen size and the frame's real time. The input device and the
// application fill UiFrameInput::current before the frame's Update; tests build their own and hand it over.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Scene/Engine.h"

namespace Platform {

// Keys the interface acts on (text fields, navigation); everything typed as text arrives in `typed`.
enum class UiKey
{
    Up,
    Down,
    Left,
    Right,
    Tab,
    Return,
    KeypadEnter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
};

// One pointer in this frame. Positions are screen pixels with the origin at the bottom left and y up, like touches;
// the mouse's position is flipped by whoever fills it. A press and a release within the same frame are both seen:
// the pointer goes down, then up, and a click follows.
struct UiPointer
{
    static constexpr int mouseId = -1;
    int id = mouseId; // touch finger id, or mouseId
    glm::vec2 position{0, 0};
    bool pressed = false;   // went down during this frame
    bool released = false;  // went up during this frame (after `pressed` when both are set)
    bool held = false;      // down at the end of the frame
    glm::vec2 scroll{0, 0}; // wheel steps this frame (y up = away from the user)
    bool IsTouch() const { return id != mouseId; }
};

struct UiFrameInput
{
    glm::vec2 screenSize{1280, 720};
    float unscaledDeltaTime = 1.0f / 60.0f;

    // The mouse is listed whenever it is over the window; a touch while it lasts, and in the frame it ends.
    std::vector<UiPointer> pointers;

    // Navigation: axes in -1..1 (stick or arrow keys), submit and cancel pressed this frame.
    glm::vec2 move{0, 0};
    bool submit = false;
    bool cancel = false;

    std::vector<UiKey> keysDown; // keys that went down this frame, in order (key repeats included)
    std::string typed;           // UTF-8 text typed this frame

    bool KeyDown(UiKey key) const
    {
        for (UiKey k : keysDown)
            if (k == key)
                return true;
        return false;
    }

    // This frame's input as the platform's Input reads it (after its BeginFrame): the mouse (left button) and
    // every finger but the mouse's own, the interface keys and typed text; navigation from the arrow keys and the
    // input map's "Horizontal" and "Vertical" axes, submit from Return, keypad Enter, Space or a "Submit" button,
    // cancel from Escape or a "Cancel" button. A device whose fingers also move the mouse passes includeMouse false,
    // so a tap is not seen twice.
    static UiFrameInput FromPlatformInput(glm::vec2 screenSize, float unscaledDeltaTime, bool includeMouse = true);

    // The input of the frame being run; the application sets it before the frame's Update.
    static UiFrameInput current;
    // A number that changes every time `current` is replaced (see NextFrame); lets consumers act once per frame.
    static uint64_t frameNumber;
    // Replaces `current` with the next frame's input.
    static void NextFrame(UiFrameInput input)
    {
        current = std::move(input);
        ++frameNumber;
    }
};

// Feeds the interface from the platform's input at the start of every frame (FromPlatformInput with the frame's
// real time). Add it to the engine after the input device's listener, whose BeginFrame applies the input first.
class UiInputListener : public FrameListener
{
public:
    explicit UiInputListener(std::function<glm::vec2()> screenSize, bool includeMouse = true)
        : screenSize(std::move(screenSize)), includeMouse(includeMouse)
    {}
    void BeginFrame() override;

private:
    std::function<glm::vec2()> screenSize;
    bool includeMouse;
};

} // namespace Platform
