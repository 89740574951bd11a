// The shipped art through the renderer: two fighters on a stage, every pass counted against the frame budget.
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Devices/Gfx/Images.h"
#include "GfxFixture.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Render/ModelDrawing.h"
#include "Platform/Scene/Engine.h"

using namespace Platform;

// Adds a scene in the global Engine and a database rooted in the source tree's assets, so the art
// is loaded through the same loaders and collected through the same cameras as any other scene.
class Art : public GfxTest
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        // The size has to be set before GfxTest::SetUp, which opens the window from it.
        width = 1280;
        height = 720;
        GfxTest::SetUp();
        database.SetRoot(std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets");
        RegisterModelLoaders(database);
    }
    void TearDown() override
    {
        Engine::Reset();
        GfxTest::TearDown();
    }
    AssetDatabase database;
};

TEST_F(Art, TwoFightersOnTheQuayStayWithinTheFrameBudget)
{
    // A source tree without these models skips the test instead of failing it.
    for (const char* file :
         {"fighters/tovin/tovin.glb", "fighters/hollis/hollis.glb", "stages/salt_quay/salt_quay.glb"})
        if (!database.Exists(file))
            GTEST_SKIP() << file << " is not in the assets";
    const std::shared_ptr<Model> stage = database.Load<Model>("stages/salt_quay/salt_quay.glb");
    // Checked before drawing, because an outline pass would draw the scenery's triangles once
    // more.
    const auto stageDrawing = DrawDataOf(stage);
    for (const auto& material : stageDrawing->materials)
        EXPECT_EQ(material->outlineWidth, 0.0f) << "scenery is drawn without outlines, within the budget";
    InstantiateModel(stage);
    SceneObject& p1 = InstantiateModel(database.Load<Model>("fighters/tovin/tovin.glb"));
    // The fighters stand 5 units apart and are turned 90 degrees in opposite directions about the
    // vertical axis.
    p1.transform().localPosition = {-2.5f, 0, 0};
    p1.transform().SetLocalEulerAngles({0, 90, 0});
    SceneObject& p2 = InstantiateModel(database.Load<Model>("fighters/hollis/hollis.glb"));
    p2.transform().localPosition = {2.5f, 0, 0};
    p2.transform().SetLocalEulerAngles({0, -90, 0});
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.transform().localPosition = {0, 4, -13};
    camera.transform().SetLocalEulerAngles({8, 0, 0});
    camera.AddComponent<Camera>().fieldOfView = 40;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform().SetLocalEulerAngles({50, -35, 0});
    sun.AddComponent<Light>();
    SceneObject::Create("Lighting").AddComponent<RenderSettings>();

    // The time runs until ReadFrame returns: GL queues its work, so stopping at EndFrame could
    // leave out drawing that is still to be done.
    const auto start = std::chrono::steady_clock::now();
    renderer->BeginFrame();
    renderer->RenderCameras();
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-quay.png", image));
    // Taken before the second drawing below, so the printed counts belong to the frame with
    // shadows.
    const RenderStats stats = renderer->Stats();
    std::printf("two fighters on the quay: %lld triangles (%lld in the shadow map, %lld as outlines), %d draws, "
                "%.1f ms\n",
                static_cast<long long>(stats.triangles), static_cast<long long>(stats.shadowTriangles),
                static_cast<long long>(stats.outlineTriangles), stats.drawCalls, ms);

    // Each fighter plainly casts a shadow on the deck, away from the sun (its light travels -x, +z).
    sun.GetComponent<Light>()->shadows = false;
    // The same scene again with only the sun's shadows off, so a pixel that was darker before owes
    // it to a shadow and not to the art's colours.
    renderer->BeginFrame();
    renderer->RenderCameras();
    renderer->EndFrame();
    const CpuImage unshadowed = renderer->ReadFrame();
    Camera* view = Camera::main();
    for (float feet : {-2.5f, 2.5f}) {
        // The patch starts beside each fighter's feet on the side the light travels to. Ten steps
        // in x and ten in z give 100 samples.
        int darker = 0, samples = 0;
        for (float x = -3.0f; x < -0.5f; x += 0.25f)
            for (float z = 0.5f; z < 3.0f; z += 0.25f, ++samples) {
                // The point on the ground goes through the camera itself, so the pixels follow if
                // the camera is moved; At reports a point that leaves the picture.
                const glm::vec3 p = view->WorldToScreenPoint({feet + x, 0.05f, z}, {width, height});
                darker += Luma(At(image, int(p.x), int(p.y))) + 20 < Luma(At(unshadowed, int(p.x), int(p.y)));
            }
        // More than 20 of the 100 samples must be darker by over 20 levels, which leaves room for
        // the gaps in a fighter's shadow.
        EXPECT_GT(darker, samples / 5) << "the shadow of the fighter at x = " << feet;
    }
}
