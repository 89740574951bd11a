#include "App/FrameWiring.h"

#include "Devices/Audio/OpenAlOutput.h"
#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Input/DesktopServices.h"
#include "Devices/Input/SdlInput.h"
#include "Devices/Web/CurlWebClient.h"
#include "Devices/Window/Window.h"
#include <cstdio>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Online/WebClient.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Services/Application.h"
#include "Platform/Tween/TweenDriver.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/UiInput.h"

namespace App {

namespace {
// The named axes and buttons, below the data folder; without it only keys, mouse and fingers are read.
constexpr const char* kInputMapFile = "input.json";
} // namespace

FrameWiring::FrameWiring(Devices::Window& window_, Devices::GlRenderer& renderer_, bool headless_, bool network_)
    : window(window_), renderer(renderer_), headless(headless_), network(network_ || !headless_)
{}

FrameWiring::~FrameWiring()
{
    Stop();
}

bool FrameWiring::Start()
{
    Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
    if (assets.Exists(kInputMapFile)) {
        try {
            Platform::Input::SetMap(*assets.Load<Platform::InputMap>(kInputMapFile));
        } catch (const Reflect::LoadError& error) {
            std::fprintf(stderr, "vellmor: %s\n", error.what());
            return false;
        }
    }
    // Headless: no sound device, no browser, and the network reads as unreachable (the services' defaults)
    // unless it was asked for.
    if (!headless) {
        if (auto output = Devices::OpenAlOutput::Open())
            Platform::Audio::SetOutput(std::move(output));
        Platform::Application::SetUrlOpener(std::make_unique<Devices::SdlUrlOpener>());
    }
    if (network) {
        Platform::Application::SetReachabilityProbe(std::make_unique<Devices::InterfaceReachability>());
        Platform::Online::WebClient::Install(std::make_unique<Devices::CurlWebClient>());
    }
    auto machineInput = std::make_unique<Devices::SdlInput>(window.Handle());
    sdlInput = machineInput.get();
    drivers.push_back(std::move(machineInput));
    drivers.push_back(
        std::make_unique<Platform::UiInputListener>([this] { return glm::vec2(renderer.ScreenSize()); }, !headless));
    drivers.push_back(std::make_unique<Platform::TweenDriver>());
    drivers.push_back(std::make_unique<Platform::AudioDriver>());
    drivers.push_back(std::make_unique<Platform::GuiFrameListener>());
    for (const auto& driver : drivers)
        Platform::Engine::AddListener(driver.get());
    Platform::Engine::AddListener(this);
    joined = true;
    return true;
}

void FrameWiring::Stop()
{
    if (!joined)
        return;
    Platform::Engine::RemoveListener(this);
    for (const auto& driver : drivers)
        Platform::Engine::RemoveListener(driver.get());
    drivers.clear();
    sdlInput = nullptr;
    Platform::Audio::Reset();
    Platform::Application::SetUrlOpener(nullptr);
    Platform::Application::SetReachabilityProbe(nullptr);
    Platform::Online::WebClient::Install(nullptr);
    joined = false;
}

void FrameWiring::Render()
{
    drawing = renderer.FrameWanted();
    if (!drawing)
        return;
    renderer.BeginFrame();
    renderer.RenderCameras();
}

// The canvases are laid out and walked every frame, drawn or not, so that their fades and what the script driver
// asks of them move on alike; the immediate-mode pass (ended by its own listener before this one) goes on top,
// under the overlay canvases (a full-screen advertisement covers the screen fade).
void FrameWiring::AfterGUI()
{
    Platform::Ui::DrawCanvases(canvasList, &overlayList);
    if (!drawing)
        return;
    renderer.DrawCanvas(canvasList);
    renderer.DrawCanvas(Platform::Gui::DrawList());
    renderer.DrawCanvas(overlayList);
    renderer.EndFrame();
    drawing = false;
    ++drawn;
}

} // namespace App
