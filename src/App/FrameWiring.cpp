#include "App/FrameWiring.h"

#include "Devices/Audio/OpenAlOutput.h"
#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Window/Window.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"

namespace App {

FrameWiring::FrameWiring(Devices::Window& window_, Devices::GlRenderer& renderer_, bool headless_)
    : window(window_), renderer(renderer_), headless(headless_)
{}

FrameWiring::~FrameWiring()
{
    Stop();
}

bool FrameWiring::Start()
{
    if (!headless) {
        if (auto output = Devices::OpenAlOutput::Open())
            Platform::Audio::SetOutput(std::move(output));
    }
    Platform::Engine::AddListener(this);
    joined = true;
    return true;
}

void FrameWiring::Stop()
{
    if (!joined)
        return;
    Platform::Engine::RemoveListener(this);
    Platform::Audio::Reset();
    joined = false;
}

void FrameWiring::BeginFrame()
{
    const float seconds = float(Platform::Time::unscaledDeltaTime());
    Platform::Input::BeginFrame(seconds);
    Platform::Audio::Step(seconds);
}

void FrameWiring::Render()
{
    drawing = renderer.FrameWanted();
    if (!drawing)
        return;
    renderer.BeginFrame();
    renderer.RenderCameras();
}

void FrameWiring::AfterGUI()
{
    if (!drawing)
        return;
    renderer.EndFrame();
    drawing = false;
    ++drawn;
}

} // namespace App
