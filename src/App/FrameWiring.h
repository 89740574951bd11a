#pragma once
// The devices' part of each frame, plugged into the engine's frame loop: input is read at the frame's start (SDL's
// events, then what the script injected), value animations and sound advance by the frame's time, and the frame is
// drawn (headless, only when a picture was asked for): the cameras in the render phase, the interface over them once
// OnGUI has run, then the frame is shown.
#include <memory>
#include <vector>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Scene/Engine.h"

namespace Devices {
class Window;
class GlRenderer;
class SdlInput;
} // namespace Devices

namespace App {

class FrameWiring : public Platform::FrameListener
{
public:
    // `network`: the machine's network even when headless.
    FrameWiring(Devices::Window& window, Devices::GlRenderer& renderer, bool headless, bool network = false);
    ~FrameWiring() override;
    FrameWiring(const FrameWiring&) = delete;
    FrameWiring& operator=(const FrameWiring&) = delete;

    // Opens the sound device (none headless) and joins the frame loop with the drivers of input, value
    // animations and sound, then itself for drawing. Returns false, after one line on standard error, when a data
    // file it needs is refused.
    bool Start();
    // Leaves the frame loop and closes the sound device.
    void Stop();

    void Render() override;
    void AfterGUI() override;

    // Frames drawn so far.
    int framesDrawn() const { return drawn; }
    // The machine's input, which the script driver injects into; null before Start.
    Devices::SdlInput* input() const { return sdlInput; }

private:
    Devices::Window& window;
    Devices::GlRenderer& renderer;
    bool headless;
    bool network;
    std::vector<std::unique_ptr<Platform::FrameListener>> drivers; // in frame order, before this
    Devices::SdlInput* sdlInput = nullptr;                         // one of the drivers
    Platform::DrawList2D canvasList;                               // the canvases of this frame
    Platform::DrawList2D overlayList;                              // those drawn over the immediate-mode pass
    bool joined = false;
    bool drawing = false; // this frame is being drawn
    int drawn = 0;
};

} // namespace App
