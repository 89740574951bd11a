/*
 * Runs the game once, from parsed options to an exit code. Folders, overrides and the script are
 * prepared first, so that a refusal there comes before a window opens; then follow the display,
 * the frame wiring and the first scene. Each turn of the loop lets the script or the wanderer act
 * and then ticks the engine, until a quit, a finished driver or an exception. Once the wiring has
 * started, a failed scene load and a stopped loop pass through the same teardown as a normal end,
 * and only then do the script and the wanderer give their verdicts.
 */
#include "App/Program.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>

#include "App/FrameWiring.h"
#include "App/ProgramHost.h"
#include "App/Script.h"
#include "App/Wander.h"
#include "App/WanderHost.h"
#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Input/SdlInput.h"
#include "Devices/Window/Window.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Application.h"
#include "Platform/Storage/StoredSettings.h"

#ifndef VELLMOR_VERSION
#define VELLMOR_VERSION "0"
#endif

namespace App {

namespace {

using Clock = std::chrono::steady_clock;

// One line on standard error, as every start-up failure is reported.
void Refuse(const std::string& line)
{
    std::fputs(("vellmor: " + line + "\n").c_str(), stderr);
}

bool PrepareFolders(const Options& options)
{
    Platform::Application::Reset(); // a run starts with no quit asked for, and none announced
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(options.profileFolder, error);
    if (error || !std::filesystem::is_directory(options.profileFolder)) {
        Refuse(fmt::format("the profile folder '{}' can't be made: {}", options.profileFolder.string(),
                           error ? error.message() : "it is not a folder"));
        return false;
    }
    Platform::Application::SetVersion(VELLMOR_VERSION);
    Platform::Application::SetDataPath(options.dataFolder);
    Platform::Application::SetStreamingAssetsPath(options.dataFolder / "streaming");
    Platform::Application::SetPersistentDataPath(options.profileFolder);
    Platform::Application::SetTemporaryCachePath(std::filesystem::temp_directory_path(error) / "vellmor");
    return true;
}

bool PrepareAssets(const Options& options)
{
    Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
    assets.SetRoot(options.dataFolder);
    // The database is shared by the whole process, so overrides left in it are dropped before this
    // run's are added.
    assets.ClearOverrides();
    try {
        for (const std::string& assignment : options.overrides)
            assets.AddOverride(assignment);
    } catch (const Reflect::LoadError& error) {
        Refuse(error.what());
        return false;
    }
    return true;
}

// An empty result means either that no script was asked for or that it was refused; `ok` tells the
// two apart.
std::optional<Script> ReadScript(const Options& options, bool& ok)
{
    ok = true;
    if (options.script.empty())
        return std::nullopt;
    try {
        return LoadScript(options.script);
    } catch (const ScriptError& error) {
        Refuse(error.what());
        ok = false;
        return std::nullopt;
    }
}

// The scene named by --scene, else the first of the build list.
bool LoadFirstScene(const Options& options)
{
    std::string scene = options.scene;
    if (scene.empty()) {
        scene = Platform::SceneManager::ScenePathByBuildIndex(0);
        if (scene.empty()) {
            Refuse(fmt::format("no scene to start: the build list in '{}' names none (or give --scene NAME)",
                               (options.dataFolder / "scenes" / "build.json").string()));
            return false;
        }
    }
    try {
        // A LoadError is printed with its own text; other exceptions get a line that names the
        // scene.
        Platform::SceneManager::LoadSceneNow(scene);
    } catch (const Reflect::LoadError& error) {
        Refuse(error.what());
        return false;
    } catch (const std::exception& error) {
        Refuse(fmt::format("the scene '{}' could not be started: {}", scene, error.what()));
        return false;
    }
    return true;
}

// Sleeps what is left of a frame at the target rate (none when it is not positive).
void Pace(Clock::time_point frameStart)
{
    const int rate = Platform::Engine::targetFrameRate;
    if (rate <= 0)
        return;
    // The end is counted from the frame's start, so the work done is part of it: at a rate of 60 a
    // frame lasts about 16.7 ms, and after 10 ms of work some 6.7 ms are slept. A frame that ran
    // over sleeps not at all.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const auto end = frameStart + frame;
    if (Clock::now() < end)
        std::this_thread::sleep_until(end);
}

// Sent to the background without leave to run there: no frame runs, but the machine's events are still read, to
// hear the return (and a quit).
void SitOutPause(FrameWiring& wiring)
{
    wiring.input()->BeginFrame();
    // Reads the events about 20 times a second instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace

int RunProgram(const Options& options)
{
    Log::SetInfoEnabled(options.verbose);
    if (!PrepareFolders(options) || !PrepareAssets(options))
        return ExitBadInput;
    RegisterTypes();
    bool scriptOk = true;
    std::optional<Script> script = ReadScript(options, scriptOk);
    if (!scriptOk)
        return ExitBadInput;

    // Locals die in reverse order, so the renderer goes before the window it was built on, and the
    // wiring, which refers to both, before either.
    std::unique_ptr<Devices::Window> window;
    std::unique_ptr<Devices::GlRenderer> renderer;
    try {
        Devices::Window::Options windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.headless = options.headless;
        window = std::make_unique<Devices::Window>(windowOptions);
        renderer = std::make_unique<Devices::GlRenderer>(*window);
    } catch (const std::exception& error) {
        Refuse(error.what());
        return ExitNoDisplay;
    }

    Platform::StoredSettings::Open(options.profileFolder);
    Platform::Renderer::active = renderer.get();
    FrameWiring wiring(*window, *renderer, options.headless, options.network);
    // A failed Start has not joined the frame loop, so only the active renderer and the assets
    // need undoing.
    if (!wiring.Start()) {
        Platform::Renderer::active = nullptr;
        Platform::AssetDatabase::Main().Release();
        return ExitBadInput;
    }

    // Must follow a successful Start: the wiring's input is null before it.
    ProgramHost host(*renderer, *wiring.input());
    std::optional<ScriptRunner> runner;
    if (script)
        runner.emplace(std::move(*script), host);

    // Declared before the wanderer, which is given a reference to it, so that it is destroyed
    // after it.
    std::optional<ProgramWanderHost> wanderHost;
    std::optional<Wanderer> wanderer;
    if (options.wanderFrames > 0) {
        wanderHost.emplace(*wiring.input());
        wanderer.emplace(WanderSettings{options.wanderSeed, options.wanderFrames, kStuckFrames, options.wanderAllowed},
                         *wanderHost, [](std::string_view line) {
                             // Written by length, since a string_view need not end in a zero; the
                             // flush lets each line appear at once even when the output is a pipe.
                             std::fwrite(line.data(), 1, line.size(), stdout);
                             std::fputc('\n', stdout);
                             std::fflush(stdout);
                         });
    }

    int exitCode = ExitOk;
    if (!LoadFirstScene(options)) {
        exitCode = ExitBadInput;
    } else {
        Clock::time_point last = Clock::now();
        try {
            while (!Platform::Application::isQuitRequested()) {
                // A headless run never sits out a pause.
                if (!options.headless && Platform::Application::isPaused() && !Platform::Engine::runInBackground) {
                    SitOutPause(wiring);
                    last = Clock::now(); // the time away is not a frame's time
                    continue;
                }
                // Steps before the tick, so that input injected now is read at the start of this
                // same frame.
                if (runner) {
                    runner->Step();
                    if (runner->Done())
                        break;
                }
                if (wanderer) {
                    wanderer->Step();
                    if (wanderer->Done())
                        break;
                }
                const Clock::time_point start = Clock::now();
                // Headless, no measured time is passed, so the machine's speed does not enter the
                // run. With a window, the tick gets the seconds from the previous frame's start to
                // this one's.
                if (options.headless) {
                    Platform::Engine::Tick();
                } else {
                    Platform::Engine::Tick(std::chrono::duration<double>(start - last).count());
                    Pace(start);
                }
                // The start, not the present moment, is kept: the time worked and slept in this
                // frame thus counts towards the next tick.
                last = start;
            }
        } catch (const std::exception& error) {
            // The exception ends the loop only; the teardown below still runs.
            Log::Error("the frame loop stopped: {}", error.what());
            exitCode = ExitFailed;
        }
    }

    // Read before the teardown and handed to the wanderer's Finish below, which so learns whether
    // the game asked to quit.
    const bool quitByItself = Platform::Application::isQuitRequested();
    // Quitting: listeners save (the stored settings among them), then the scenes go.
    Platform::Application::NotifyQuitting();
    wiring.Stop();
    Platform::Engine::Reset();
    Platform::Renderer::active = nullptr;
    // Released here, while the field tables that the release walks still exist (statics die in any order).
    Platform::AssetDatabase::Main().Release();
    // A scene that could not start has said so already; the script's verdict matters only for a run that ran.
    if (runner && exitCode != ExitBadInput) {
        runner->Finish();
        if (!runner->Failure().empty())
            Refuse(runner->Failure());
        // A stopped frame loop keeps its own exit code; the script's verdict replaces only a
        // success.
        if (exitCode == ExitOk)
            exitCode = runner->ExitCode();
    }
    if (wanderer && exitCode != ExitBadInput) {
        wanderer->Finish(quitByItself);
        if (exitCode == ExitOk)
            exitCode = wanderer->ExitCode();
    }
    return exitCode;
}

} // namespace App
