#pragma once
// Hands the frame's input to the interface: after the input driver has applied the frame's events, the fingers,
// the mouse, the navigation keys and the typed text become UiFrameInput::current, which the event system, the
// canvases and the immediate-mode pass read during the frame.
#include <functional>

#include <glm/vec2.hpp>

#include "Platform/Scene/Engine.h"
#include "Platform/Ui/UiInput.h"

namespace App {

class UiInputFeed : public Platform::FrameListener
{
public:
    // `screenSize` gives the drawing area in pixels; `withMouse` lists the mouse as a pointer (there is none
    // headless).
    UiInputFeed(std::function<glm::ivec2()> screenSize, bool withMouse);

    void BeginFrame() override;

    // The interface's input for the input state of this frame (exposed for tests).
    Platform::UiFrameInput Collect() const;

private:
    std::function<glm::ivec2()> screenSize;
    bool withMouse;
};

} // namespace App
