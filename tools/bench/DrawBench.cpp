// Drawing: one frame of a fight at 1280x720 on the heaviest stage as its template sets it up (model, key light, fog,
// which parts cast and receive shadows), drawn to the end (read back), on whatever GL the machine has; headless that
// is the software renderer. Run with SDL_VIDEODRIVER=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Window/Window.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"

namespace {

using namespace Platform;

std::filesystem::path AssetRoot()
{
    if (const char* source = std::getenv("VELLMOR_SOURCE_DIR"))
        return std::filesystem::path(source) / "assets";
    return std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets";
}

// The template of the stage with the most triangles of those shipped; empty when there is none.
std::string HeaviestStage(AssetDatabase& database)
{
    std::string heaviest;
    size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetRoot() / "stages")) {
        const std::string name = entry.path().filename().string();
        const std::string file = "stages/" + name + "/" + name + ".glb";
        const std::string stage = "stages/" + name + "/" + name + ".json";
        if (!database.Exists(file) || !database.Exists(stage))
            continue;
        auto model = database.Load<Model>(file);
        size_t triangles = 0;
        for (const ModelMesh& mesh : model->meshes)
            for (const ModelPrimitive& primitive : mesh.primitives)
                triangles += primitive.indices.size() / 3;
        if (triangles > most) {
            most = triangles;
            heaviest = stage;
        }
    }
    return heaviest;
}

void PlaceFighter(AssetDatabase& database, const char* file, float x, float yaw)
{
    SceneObject& fighter = InstantiateModel(database.Load<Model>(file));
    fighter.transform().localPosition = {x, 0, 0};
    fighter.transform().SetLocalEulerAngles({0, yaw, 0});
}

// The same frame without one of its passes, to see where the time goes.
enum class Without
{
    Nothing,
    Shadows,
    Smoothing
};

// Processor time of every thread of the process so far.
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void DrawOneFrame(Devices::GlRenderer& renderer)
{
    renderer.BeginFrame();
    renderer.RenderCameras();
    renderer.EndFrame();
    benchmark::DoNotOptimize(renderer.ReadFrame());
}

void DrawFrames(benchmark::State& state, Without without)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Engine::Reset();
    Devices::Window window(Devices::Window::Options{1280, 720, "bench", true});
    Devices::GlRenderer renderer(window);
    AssetDatabase& database = AssetDatabase::Main();
    database.SetRoot(AssetRoot());
    RegisterSceneComponents();
    RegisterRenderComponents();
    RegisterAnimationComponents();
    const std::string stage = HeaviestStage(database);
    if (stage.empty()) {
        state.SkipWithError("no stage in the assets");
        return;
    }
    SceneObject& set = Instantiate(*database.Load<Template>(stage));
    if (Light* key = set.GetComponentInChildren<Light>())
        key->shadows = without != Without::Shadows;
    PlaceFighter(database, "fighters/tovin/tovin.glb", -2.5f, 90);
    PlaceFighter(database, "fighters/hollis/hollis.glb", 2.5f, -90);
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.transform().localPosition = {0, 4, -13};
    camera.transform().SetLocalEulerAngles({8, 0, 0});
    camera.AddComponent<Camera>().fieldOfView = 40;
    renderer.antialias = without != Without::Smoothing;
    renderer.WarmUp();

    // The first frame makes the driver compile what the frame's states need; the measured ones find it made.
    DrawOneFrame(renderer);
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state)
        DrawOneFrame(renderer);
    // The rasterizer's threads do most of the work, which the calling thread's time leaves out.
    state.counters["processCpuMs"] =
        (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
    const RenderStats stats = renderer.Stats();
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draws"] = stats.drawCalls;
    state.counters["shadowTriangles"] = static_cast<double>(stats.shadowTriangles);
    state.counters["outlineTriangles"] = static_cast<double>(stats.outlineTriangles);
    Engine::Reset();
    database.Clear();
}
void DrawFight(benchmark::State& state)
{
    DrawFrames(state, Without::Nothing);
}
void DrawWithoutShadows(benchmark::State& state)
{
    DrawFrames(state, Without::Shadows);
}
void DrawWithoutSmoothing(benchmark::State& state)
{
    DrawFrames(state, Without::Smoothing);
}
BENCHMARK(DrawFight)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(DrawWithoutShadows)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(DrawWithoutSmoothing)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
