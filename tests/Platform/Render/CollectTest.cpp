// Gathering a frame from the scene's cameras, lights and renderers, without a drawing device.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <fstream>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Render/ModelDrawing.h"
#include "Platform/Render/RenderFrame.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"

using namespace Platform;

namespace {

// The engine is reset on both sides of each test, so that the cameras, lights and settings one
// test makes aren't collected by the next. The helpers return references to components on objects
// that the scene keeps.
class Collect : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static Camera& MakeCamera(const std::string& name, glm::vec3 position, float depth = 0)
    {
        SceneObject& object = SceneObject::Create(name);
        object.transform().localPosition = position;
        Camera& camera = object.AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }
    static MeshRenderer& MakeBox(const std::string& name, glm::vec3 position, int layer = 0)
    {
        SceneObject& object = SceneObject::Create(name);
        object.transform().localPosition = position;
        object.layer = layer;
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.primitive = MeshRenderer::Primitive::Box;
        return renderer;
    }
    // The middle of this screen is pixel (320, 180), which the projection test below counts on.
    static constexpr glm::ivec2 screen{640, 360};
};

TEST_F(Collect, CamerasDrawByDepthAndOnlyWhileEnabledOnActiveObjects)
{
    Camera& late = MakeCamera("late", {0, 0, -5}, 5);
    Camera& early = MakeCamera("early", {0, 0, -5}, -1);
    Camera& hidden = MakeCamera("hidden", {0, 0, -5}, 0);
    Camera& off = MakeCamera("off", {0, 0, -5}, 0);
    hidden.gameObject().SetActive(false);
    off.SetEnabled(false);
    SceneFrame frame = CollectScene(screen);
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].camera, &early);
    EXPECT_EQ(frame.cameras[1].camera, &late);

    // No camera carries a tag yet. late was made first and is picked although its depth makes it
    // draw last: depth has no say in which camera is the main one.
    EXPECT_EQ(Camera::main(), &late) << "untagged: the first listed camera";
    early.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &early);
    Destroy(&early.gameObject());
    EXPECT_EQ(Camera::main(), &late) << "a destroyed camera is no longer listed";
    off.SetEnabled(true);
    // late and off make two: early is destroyed and hidden still sits on an inactive object.
    EXPECT_EQ(CollectScene(screen).cameras.size(), 2u);
}

TEST_F(Collect, EachCameraSeesWhatItsMaskAndFrustumHold)
{
    Camera& camera = MakeCamera("camera", {0, 0, -10});
    // Bits 0 and 3 give a mask of 9. The box on layer 5 stands just above the near one and is
    // dropped by the mask alone.
    camera.cullingMask = 1u << 0 | 1u << 3;
    MeshRenderer& near = MakeBox("near", {0, 0, 0});
    MeshRenderer& far = MakeBox("far", {0, 0, 20});
    // At z = -30 this is 20 units behind the camera: never drawn, yet close enough to cast a
    // shadow. The box aside is about 100 units away, which is too far for either.
    MakeBox("behind", {0, 0, -30});
    MakeBox("aside", {100, 0, 0});
    MakeBox("other layer", {0, 1, 0}, 5);
    MeshRenderer& layer3 = MakeBox("layer 3", {0, -1, 5}, 3);
    MeshRenderer& glass = MakeBox("glass", {0, 0, 2});
    MeshRenderer& smoke = MakeBox("smoke", {0, 0, 8});
    auto clear = std::make_shared<Material>();
    clear->renderMode = Material::RenderMode::Transparent;
    glass.materials = {clear};
    smoke.materials = {clear};
    far.castShadows = false;
    // A room around the camera: its middle is nearer than anything, its walls are behind everything.
    MeshRenderer& room = MakeBox("room", {0, 0, -10});
    room.transform().localScale = glm::vec3(100.0f);
    room.castShadows = false;

    SceneObject& sun = SceneObject::Create("sun");
    sun.AddComponent<Light>().shadows = true;
    SceneFrame frame = CollectScene(screen);
    ASSERT_EQ(frame.cameras.size(), 1u);
    const CameraPass& pass = frame.cameras[0];
    // A MeshDraw is traced back to its renderer by comparing world matrices exactly. That works
    // only while no two boxes share the same position, rotation and scale: a box added on top of
    // another would make both names appear for each draw.
    auto names = [](const std::vector<MeshDraw>& draws, const std::vector<MeshRenderer*>& all) {
        std::vector<const MeshRenderer*> out;
        for (const MeshDraw& d : draws)
            for (const MeshRenderer* r : all)
                if (r->transform().localToWorldMatrix() == d.world)
                    out.push_back(r);
        return out;
    };
    const std::vector<MeshRenderer*> all = ActiveList<MeshRenderer>::All();
    EXPECT_EQ(names(pass.opaque, all), (std::vector<const MeshRenderer*>{&near, &layer3, &far, &room}))
        << "near to far by the far side of each";
    // smoke is 8 + 10 = 18 units from the camera and glass 2 + 10 = 12, so smoke is drawn first
    // and glass blends over it.
    EXPECT_EQ(names(pass.blended, all), (std::vector<const MeshRenderer*>{&smoke, &glass})) << "far to near";
    // Casters: opaque, casting, within the shadow distance of the camera (40 by default), even out of view.
    EXPECT_EQ(pass.shadowCasters.size(), 3u) << "near, layer 3 and behind: far casts none, glass is blended";
    // The sun's type is left at its default, which counts as the key light and not as a point
    // light.
    EXPECT_TRUE(frame.lighting.hasKey);
    EXPECT_FALSE(frame.lighting.hasPoint);
}

TEST_F(Collect, ScreenPointsAndRaysAgree)
{
    Camera& camera = MakeCamera("camera", {1, 2, -10});
    camera.transform().SetLocalEulerAngles({10, 5, 0});
    // The rect is given in fractions of the screen: x from 0.5 to 1 of 640 pixels is 320 to 640.
    camera.rect = {0.5f, 0, 0.5f, 1}; // the right half
    const glm::vec3 world{2, 1, 3};
    // Goes from world to pixel and back again: the ray through the pixel has to pass through the
    // point it came from. The rotated camera and the shifted viewport make sure that both
    // directions take them into account.
    const glm::vec3 pixel = camera.WorldToScreenPoint(world, screen);
    EXPECT_GT(pixel.x, 320.0f) << "inside the right half";
    EXPECT_LT(pixel.x, 640.0f);
    const Ray ray = camera.ScreenPointToRay(glm::vec2(pixel), screen);
    // The point on the ray nearest to world. The dot product is the distance along the ray only
    // because direction is taken to have length 1; a direction of another length would give a
    // wrong point here.
    const glm::vec3 back = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);
    // Straight ahead lands in the middle of the viewport, at its distance.
    Camera& plain = MakeCamera("plain", {0, 0, 0});
    const glm::vec3 centre = plain.WorldToScreenPoint({0, 0, 7}, screen);
    EXPECT_NEAR(centre.x, 320.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 180.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 7.0f, 1e-4f);
    // Up in the world is up on the screen (y grows downwards).
    EXPECT_LT(plain.WorldToScreenPoint({0, 1, 7}, screen).y, 180.0f);
    EXPECT_GT(plain.WorldToScreenPoint({1, 0, 7}, screen).x, 320.0f) << "x is right";
    // Orthographic: the same place on the screen at any distance; orthographicSize is half the view's height.
    plain.orthographic = true;
    plain.orthographicSize = 2;
    // With a half height of 2, a point 2 units up lies on the top edge of the view, which is pixel
    // row 0. Its distance, 3 or 30, must not change that.
    EXPECT_NEAR(plain.WorldToScreenPoint({0, 2, 3}, screen).y, 0.0f, 1e-3f);
    EXPECT_NEAR(plain.WorldToScreenPoint({0, 2, 30}, screen).y, 0.0f, 1e-3f);
}

TEST_F(Collect, LightingTakesTheFirstLightOfEachKindAndTheSceneSettings)
{
    MakeCamera("camera", {0, 0, -5});
    SceneObject& a = SceneObject::Create("key");
    a.transform().SetLocalEulerAngles({90, 0, 0}); // +z turned to point down
    Light& key = a.AddComponent<Light>();
    key.intensity = 2;
    key.color = {1, 0.5f, 0.25f};
    SceneObject& b = SceneObject::Create("second key");
    // Left unturned and at default intensity. If this light were taken in place of the first, the
    // direction would not point down and the checks below would fail.
    b.AddComponent<Light>();
    SceneObject& lamp = SceneObject::Create("Player Light");
    lamp.transform().localPosition = {1, 2, 3};
    Light& point = lamp.AddComponent<Light>();
    point.type = Light::LightType::Point;
    point.range = 7;

    LightingSetup l = CollectScene(screen).lighting;
    EXPECT_TRUE(l.hasKey);
    EXPECT_NEAR(l.keyDirection.y, -1.0f, 1e-5f);
    // The colour arrives already multiplied by the intensity: (1, 0.5, 0.25) times 2.
    EXPECT_EQ(l.keyColor, glm::vec3(2, 1, 0.5f));
    EXPECT_TRUE(l.hasPoint);
    EXPECT_EQ(l.pointPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(l.pointRange, 7.0f);
    EXPECT_EQ(l.ambientSky, RenderSettings{}.ambientSky) << "defaults without settings";

    point.SetEnabled(false); // the fight camera switches the player light off
    SceneObject& stage = SceneObject::Create("stage");
    RenderSettings& settings = stage.AddComponent<RenderSettings>();
    settings.fog = false;
    settings.ambientSky = {0.1f, 0.2f, 0.3f};
    // The setup is a snapshot held by value, so it has to be collected again to show the changed
    // light and settings.
    l = CollectScene(screen).lighting;
    EXPECT_FALSE(l.hasPoint);
    EXPECT_FALSE(l.fog);
    EXPECT_EQ(l.ambientSky, glm::vec3(0.1f, 0.2f, 0.3f));
    // Fog is switched on again first, so that a false result can only come from the empty range.
    settings.fog = true;
    settings.fogEnd = settings.fogStart; // an empty fog range is no fog
    EXPECT_FALSE(CollectScene(screen).lighting.fog);
}

TEST_F(Collect, SpritesAndBillboardsBecomeQuads)
{
    Camera& camera = MakeCamera("camera", {0, 0, -10});
    (void)camera;
    auto texture = std::make_shared<Texture>();
    texture->width = 200;
    texture->height = 100;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {100, 0, 100, 50}; // the top right quarter
    sprite->pivot = {0.5f, 0.0f};     // standing on its bottom edge
    // A rect of 100 by 50 pixels at 50 pixels per unit makes a quad 2 units wide and 1 unit tall.
    sprite->pixelsPerUnit = 50;
    SceneObject& object = SceneObject::Create("sprite");
    object.transform().localPosition = {1, 0, 0};
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.flipX = true;
    renderer.sortingOrder = 2;

    // Builds its list on request. The counter shows that one collect with one camera asks once,
    // and the quad checks show that the list made then is used in that same frame. The list is
    // assigned and not appended to, so a further update would not pile up billboards.
    struct Sparks : BillboardRenderer
    {
        int updates = 0;
        void UpdateBillboards() override
        {
            ++updates;
            billboards = {Billboard{{0, 0, 5}, {2, 2}, 90.0f}};
        }
    };
    Sparks& sparks = SceneObject::Create("sparks").AddComponent<Sparks>();

    const SceneFrame frame = CollectScene(screen);
    EXPECT_EQ(sparks.updates, 1);
    const auto& quads = frame.cameras.at(0).quads;
    ASSERT_EQ(quads.size(), 2u);
    const QuadDraw& spark = quads[0];
    const QuadDraw& s = quads[1];
    EXPECT_EQ(s.sortingOrder, 2) << "sorted after the billboards' order 0";
    // The pivot's x of 0.5 centres the 2 units on x = 1, which gives 0 to 2. Its y of 0 puts the
    // bottom edge at the object's own height. Corner 0 is the lower left one and corner 2 the
    // upper right.
    EXPECT_NEAR(s.corners[0].x, 0.0f, 1e-5f) << "2 units wide around x = 1";
    EXPECT_NEAR(s.corners[2].x, 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[0].y, 0.0f, 1e-5f) << "1 unit tall from its pivot up";
    EXPECT_NEAR(s.corners[2].y, 1.0f, 1e-5f);
    // uv holds a start and an extent. Unmirrored, the quarter would start at u = 100 / 200 = 0.5
    // and run 0.5 to the right; flipX starts it at 1.0 and runs -0.5. v starts at 0 and covers 50
    // / 100 = 0.5.
    EXPECT_EQ(s.uv, glm::vec4(1.0f, 0.0f, -0.5f, 0.5f)) << "the quarter, mirrored";
    EXPECT_TRUE(spark.dot) << "no texture: the soft dot";
    // Turned a quarter: its first corner is below-right instead of below-left, still facing the camera.
    EXPECT_NEAR(spark.corners[0].x, 1.0f, 1e-5f);
    // A size of 2 puts each corner 1 unit from the middle in x and y. Turning (-1, -1) by 90
    // degrees gives (1, -1).
    EXPECT_NEAR(spark.corners[0].y, -1.0f, 1e-5f);
    EXPECT_NEAR(spark.corners[0].z, 5.0f, 1e-5f);
}

TEST_F(Collect, RenderComponentsLoadFromTemplates)
{
    const auto root = std::filesystem::temp_directory_path() / "vellmor-render-templates";
    std::filesystem::create_directories(root);
    // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
    // its whole text is written before the template is loaded below.
    std::ofstream(root / "stage.json") << R"({"name": "Stage", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 3, -12]},
         "components": [{"type": "Camera", "fieldOfView": 38.6, "clearFlags": "Depth", "cullingMask": 5}]},
        {"name": "Floor", "components": [{"type": "MeshRenderer", "primitive": "Plane", "castShadows": false,
          "materials": [{"color": [0.4, 0.6, 0.3, 1], "outlineWidth": 2}]}]},
        {"name": "Sun", "components": [{"type": "Light", "intensity": 1.2}]},
        {"name": "Settings", "components": [{"type": "RenderSettings", "fogStart": 30, "fogEnd": 90}]}]})";
    AssetDatabase::Main().SetRoot(root);
    // Both registrations come before the load, because the template names its components by type,
    // such as "Camera" and "MeshRenderer".
    RegisterSceneComponents();
    RegisterRenderComponents();
    SceneObject& stage = Instantiate(*AssetDatabase::Main().Load<Template>("stage.json"));
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->fieldOfView, 38.6f);
    EXPECT_EQ(camera->clearFlags, Camera::ClearFlags::Depth);
    // The mask is written as a plain number: 5 is layers 0 and 2.
    EXPECT_EQ(camera->cullingMask, 5u);
    MeshRenderer* floor = stage.GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->sharedMesh()->TriangleCount(), 32u);
    EXPECT_EQ(floor->MaterialFor(3).outlineWidth, 2.0f) << "the last material serves every sub-mesh";
    EXPECT_EQ(CollectScene(screen).lighting.fogEnd, 90.0f);
    // The main database is shared, so what was loaded from this folder is dropped again before
    // other tests use it.
    AssetDatabase::Main().Clear();
}

} // namespace

namespace {

// Runs one source material through the conversion for each alpha mode; only the render mode and
// the outline should differ between the rows, so the other checks use the same numbers for all
// three.
TEST(ModelMaterials, BecomeToonMaterialsInPictureSpace)
{
    struct Case
    {
        ModelMaterial::AlphaMode mode;
        Material::RenderMode expected;
        float outline;
    };
    const Case cases[] = {
        {ModelMaterial::AlphaMode::Opaque, Material::RenderMode::Opaque, 2.0f},
        {ModelMaterial::AlphaMode::Mask, Material::RenderMode::Cutout, 2.0f},
        {ModelMaterial::AlphaMode::Blend, Material::RenderMode::Transparent, 0.0f},
    };
    // A single picture, so 0 is the one valid index. The last check uses 3 and expects an empty
    // texture instead of a read past the end.
    std::vector<std::shared_ptr<PixelTexture>> textures{std::make_shared<PixelTexture>()};
    for (const Case& c : cases) {
        ModelMaterial source;
        source.baseColor = {0.214f, 1.0f, 0.0f, 0.5f}; // linear 0.214 is about 0.5 in picture space
        source.baseColorTexture = 0;
        source.alphaMode = c.mode;
        source.alphaCutoff = 0.3f;
        source.roughness = 0.5f;
        const Material m = MaterialFromModel(source, textures);
        EXPECT_EQ(m.renderMode, c.expected);
        EXPECT_EQ(m.outlineWidth, c.outline) << "blended surfaces get no outline";
        // 0.214 is itself a rounded figure, hence the wide tolerance. A channel at 1.0 maps to
        // itself and can be checked closely.
        EXPECT_NEAR(m.color.r, 0.5f, 0.01f);
        EXPECT_NEAR(m.color.g, 1.0f, 1e-5f);
        EXPECT_EQ(m.color.a, 0.5f) << "alpha is not a colour: it stays linear";
        EXPECT_EQ(m.alphaCutoff, 0.3f);
        // Compares pointers: the material shares the model's texture and doesn't copy it.
        EXPECT_EQ(m.texture, textures[0]);
    }
    ModelMaterial missing;
    missing.baseColorTexture = 3; // past the model's pictures
    EXPECT_FALSE(MaterialFromModel(missing, textures).texture);
}

} // namespace
