// Whole frames from scene components: a stage with fighters, a preview camera into a texture, and loaded models.
#include <glm/gtc/matrix_transform.hpp>

#include "Devices/Gfx/Images.h"
#include "GfxFixture.h"
#include "Platform/Animation/Model.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Render/ModelDrawing.h"
#include "Platform/Scene/Engine.h"

using namespace Platform;

namespace {

// Fixture for whole-frame tests: SetUp gives an empty scene and a 960 by 540 renderer, and each
// test then calls BuildStage and draws. The helpers nest: BuildStage calls Fighter, Fighter calls
// Part, and both take their materials from Toon.
class Stage : public GfxTest
{
protected:
    void SetUp() override
    {
        // Scene objects live in engine-wide state, so leftovers from an earlier test are cleared
        // first. The size must be set before the base SetUp, which opens the screen at width by
        // height.
        Engine::Reset();
        width = 960;
        height = 540;
        GfxTest::SetUp();
    }
    void TearDown() override
    {
        Engine::Reset();
        GfxTest::TearDown();
    }

    static std::shared_ptr<Material> Toon(glm::vec3 color, float outline = 2.5f)
    {
        auto m = std::make_shared<Material>();
        m->color = glm::vec4(color, 1.0f);
        m->outlineWidth = outline;
        return m;
    }
    // Hangs a child object with one mesh and one material under parent. The returned renderer lets
    // the caller adjust the part further, as Fighter does to tilt the arms.
    static MeshRenderer& Part(SceneObject& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                              glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f))
    {
        SceneObject& part = SceneObject::Create("part", &parent.transform());
        part.transform().localPosition = position;
        part.transform().localScale = scale;
        MeshRenderer& r = part.AddComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.materials = {std::move(material)};
        return r;
    }
    // A stand-in fighter about 6 units tall: legs, body, arms and a head.
    static SceneObject& Fighter(const std::string& name, glm::vec3 at, glm::vec3 cloth, float turn)
    {
        // Every part becomes a direct child of this root, which has no mesh of its own. The
        // preview test relies on that when it changes layers with one pass over the children.
        SceneObject& root = SceneObject::Create(name);
        root.transform().localPosition = at;
        root.transform().SetLocalEulerAngles({0, turn, 0});
        const auto skin = Toon({0.98f, 0.8f, 0.66f});
        const auto suit = Toon(cloth);
        const auto limb = Mesh::Capsule(0.32f, 2.6f, 20, 6);
        Part(root, limb, Toon(cloth * 0.6f), {-0.4f, 1.3f, 0});
        Part(root, limb, Toon(cloth * 0.6f), {0.4f, 1.3f, 0});
        Part(root, Mesh::Capsule(0.75f, 2.4f, 24, 8), suit, {0, 3.5f, 0});
        MeshRenderer& arm = Part(root, limb, skin, {-1.0f, 3.6f, 0.4f});
        arm.transform().SetLocalEulerAngles({-70, 0, 10});
        MeshRenderer& other = Part(root, limb, skin, {1.0f, 3.6f, 0.2f});
        other.transform().SetLocalEulerAngles({-30, 0, -15});
        // The head's centre at 5.3 plus its radius of 0.62 puts the crown at 5.92. The lighting
        // test samples the face at the same 5.3, so the two must move together.
        Part(root, Mesh::Sphere(0.62f, 28, 18), skin, {0, 5.3f, 0});
        return root;
    }
    void BuildStage()
    {
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().localPosition = {0, 4.2f, -14};
        camera.transform().SetLocalEulerAngles({8, 0, 0});
        Camera& c = camera.AddComponent<Camera>();
        c.fieldOfView = 40;
        c.backgroundColor = {0.62f, 0.7f, 0.84f, 1};
        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform().SetLocalEulerAngles({50, -35, 0});
        sun.AddComponent<Light>().color = {1.0f, 0.95f, 0.86f};
        SceneObject& settings = SceneObject::Create("Lighting");
        RenderSettings& s = settings.AddComponent<RenderSettings>();
        // Fog and camera background share one colour, so the ground melts into the sky. The
        // floor's far edge at z 80 is 94 units from the camera at z -14, well past fogEnd.
        s.fogColor = {0.62f, 0.7f, 0.84f};
        s.fogStart = 18;
        s.fogEnd = 70;
        SceneObject& floor = SceneObject::Create("Floor");
        MeshRenderer& ground = floor.AddComponent<MeshRenderer>();
        ground.mesh = Mesh::Plane({160, 160}, 8);
        auto grass = Toon({0.5f, 0.68f, 0.42f}, 0);
        grass->rimStrength = 0;
        grass->specularStrength = 0;
        ground.materials = {grass};
        ground.castShadows = false;
        for (int i = 0; i < 6; ++i) {
            SceneObject& pillar = SceneObject::Create("Pillar");
            // The pillars zigzag behind the fighters: i = 0 stands at x -18, z 14, i = 1 at x
            // -10.8, z 20, and i = 5 at x 18, z 20. The centre at y 3 with a height of 6 puts
            // their feet on the floor.
            pillar.transform().localPosition = {-18.0f + 7.2f * i, 3, 14.0f + 6.0f * (i % 2)};
            pillar.transform().localScale = {1.6f, 6, 1.6f};
            MeshRenderer& p = pillar.AddComponent<MeshRenderer>();
            p.primitive = MeshRenderer::Primitive::Box;
            p.materials = {Toon({0.78f, 0.72f, 0.66f}, 1.5f)};
        }
        // A positive yaw turns +z towards +x, so 70 and -70 make the two fighters face each other
        // across the middle.
        Fighter("Player1", {-2.6f, 0, 0}, {0.85f, 0.22f, 0.2f}, 70);
        Fighter("Player2", {2.6f, 0, 0}, {0.2f, 0.36f, 0.8f}, -70);
    }
};

} // namespace

TEST_F(Stage, FightersOnAStageArePlainlyLitOutlinedAndShadowed)
{
    BuildStage();
    renderer->BeginFrame();
    renderer->RenderCameras();
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-stage.png", image));
    // Read before the second frame below, so the counts belong to the shadowed frame.
    const RenderStats stats = renderer->Stats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_LT(stats.triangles, 30000) << "the frame budget, every pass counted";

    // The fighters' heads are where the camera maps them, in skin colour.
    Camera* camera = Camera::main();
    const glm::vec3 head = camera->WorldToScreenPoint({-2.6f, 5.3f, 0}, {width, height});
    const Rgba face = At(image, int(head.x), int(head.y));
    EXPECT_GT(face.r, 150);
    // Red alone would not tell skin from sky: the background's 0.62 is about 158 of 255. The sky
    // has more blue than red, so this comparison rules it out.
    EXPECT_GT(face.r, face.b);
    // The first fighter's shadow darkens the ground behind it, away from the sun (its light travels -x, +z): the
    // same pixels drawn again with the light's shadows off are brighter.
    Light* sun = Find("Sun")->GetComponent<Light>();
    // Only this flag changes between the two frames. Camera and scene stay put, so any pixel can
    // be compared with its twin.
    sun->shadows = false;
    renderer->BeginFrame();
    renderer->RenderCameras();
    renderer->EndFrame();
    const CpuImage unshadowed = renderer->ReadFrame();
    int darker = 0, samples = 0;
    // The patch covers x -5.6 to -2.85 and z 1 to 4.25, which is 12 by 14 = 168 samples, so more
    // than 42 must be darker. The sun's angles throw the head's shadow from height 5.3 to about x
    // -5.2, z 3.6, inside the patch.
    for (float x = -3.0f; x < 0.0f; x += 0.25f)
        for (float z = 1.0f; z < 4.5f; z += 0.25f, ++samples) {
            const glm::vec3 p = camera->WorldToScreenPoint({-2.6f + x, 0, z}, {width, height});
            // The comparison adds 0 or 1. The margin of 25 keeps small shading differences from
            // counting as shadow.
            darker += Luma(At(image, int(p.x), int(p.y))) + 25 < Luma(At(unshadowed, int(p.x), int(p.y)));
        }
    EXPECT_GT(darker, samples / 4) << "a shadow behind the first fighter";
}

TEST_F(Stage, PreviewCameraDrawsIntoATextureShownOnTheCanvas)
{
    BuildStage();
    // The character-selection preview: a second camera that sees only layer 8, into a transparent texture.
    auto preview = std::make_shared<RenderTexture>(256, 256);
    SceneObject& eye = SceneObject::Create("Preview Camera");
    eye.transform().localPosition = {40, 3.2f, -9};
    Camera& previewCamera = eye.AddComponent<Camera>();
    previewCamera.targetTexture = preview;
    previewCamera.backgroundColor = {0, 0, 0, 0};
    // The mask has one bit per layer. Floor, pillars and sky stay out of the texture, which leaves
    // alpha 0 around the figure.
    previewCamera.cullingMask = 1u << 8;
    previewCamera.fieldOfView = 38.6f;
    previewCamera.depth = -1;
    // Stands at x 40, straight ahead of the preview camera, and the half turn makes it face back
    // towards that camera at z -9.
    SceneObject& shown = Fighter("Preview", {40, 0, 0}, {0.3f, 0.7f, 0.35f}, 180);
    shown.layer = 8;
    // The meshes sit on the children, so changing the root's layer is not enough for this test;
    // each part gets the layer too.
    for (Transform* part : shown.transform().Children())
        part->gameObject().layer = 8;
    // The complement mask keeps the preview fighter out of the main view, so it can reach the
    // frame only through the canvas.
    Camera::main()->cullingMask = ~(1u << 8);

    DrawList2D canvas;
    const uint32_t white = PackRgba(1, 1, 1, 1);
    // The square runs from 20 to 276, exactly 256 pixels for 256 texels, so the texture appears
    // unscaled and can be compared pixel by pixel.
    canvas.vertices = {
        {{20, 20}, {0, 0}, white}, {{276, 20}, {1, 0}, white}, {{276, 276}, {1, 1}, white}, {{20, 276}, {0, 1}, white}};
    canvas.indices = {0, 1, 2, 0, 2, 3};
    DrawCommand2D image;
    image.texture = preview;
    image.indexCount = 6;
    canvas.commands = {image};
    renderer->BeginFrame();
    renderer->RenderCameras();
    // The canvas samples the preview texture, so it has to come after RenderCameras has filled it.
    renderer->DrawCanvas(canvas);
    renderer->EndFrame();
    const CpuImage texture = renderer->ReadTexture(preview);
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-preview.png", texture));
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-stage-with-preview.png", renderer->ReadFrame()));
    EXPECT_EQ(At(texture, 2, 2).a, 0) << "transparent around the character";
    EXPECT_EQ(At(texture, 128, 128).a, 255) << "the body in the middle";
    EXPECT_GT(At(texture, 128, 128).g, At(texture, 128, 128).r) << "in green";
    // Its head is near the top: the texture's first row is the picture's top.
    int topmost = 256;
    for (int y = 0; y < 256 && topmost == 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (At(texture, x, y).a > 0) {
                topmost = y;
                break;
            }
    // At distance 9 and 38.6 degrees the view reaches about 3.15 units above eye height 3.2. The
    // crown, 2.72 above it, lands near row 17, so 90 is a loose bound.
    EXPECT_LT(topmost, 90);
    EXPECT_EQ(renderer->Stats().cameras, 2);
    const CpuImage frame = renderer->ReadFrame();
    // Frame pixel 148 is the square's offset 20 plus texel 128. The texel is opaque, as checked
    // above, so the stage behind does not mix in.
    EXPECT_EQ(Luma(At(frame, 148, 148)), Luma(At(texture, 128, 128))) << "the preview shown on the canvas";
}

TEST_F(Stage, LoadedModelsDrawWithTheirMaterialsAndTextures)
{
    BuildStage();
    const auto file = std::filesystem::path(VELLMOR_SOURCE_DIR) / "tests/Platform/Animation/data/tiny.glb";
    std::shared_ptr<const Model> model = Model::Load(file, "tiny.glb");
    auto data = DrawDataOf(model);
    ASSERT_FALSE(data->meshes.empty());
    // Compares the shared pointers, not their contents: a second call must hand back the same
    // object.
    EXPECT_EQ(DrawDataOf(model), data) << "made once per model";
    EXPECT_EQ(data->materials.at(0)->outlineWidth, 2.0f) << "the material of a skinned mesh keeps its outline";
    ASSERT_EQ(data->textures.size(), model->images.size());
    SceneObject& object = SceneObject::Create("Model");
    object.transform().localPosition = {0, 0, -4};
    object.transform().SetLocalEulerAngles({0, 180, 0}); // its triangles face +z: turned to face the camera
    MeshRenderer& r = object.AddComponent<MeshRenderer>();
    r.mesh = data->meshes[0];
    r.materials = data->meshMaterials[0];
    // Each primitive of the loaded mesh becomes one submesh.
    EXPECT_EQ(r.mesh->subMeshes.size(), model->meshes[0].primitives.size());
    renderer->BeginFrame();
    renderer->RenderCameras();
    renderer->EndFrame();
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-model.png", renderer->ReadFrame()));
    EXPECT_GT(renderer->Stats().triangles, 0);
    // The body's first triangle (hips to shoulder, towards its left) faces the camera now, lit and coloured.
    const CpuImage image = renderer->ReadFrame();
    // The half turn negates x and z: model point (-0.3, 3.6, 0.3) becomes (0.3, 3.6, -0.3), and
    // the object's position moves it to z -4.3.
    const glm::vec3 p =
        Camera::main()->WorldToScreenPoint(object.transform().TransformPoint({-0.3f, 3.6f, 0.3f}), {width, height});
    const Rgba c = At(image, int(p.x), int(p.y));
    EXPECT_GT(Luma(c), 60);
    ASSERT_FALSE(data->textures.empty());
    // Checked after the frame has been drawn; a handle of 0 counts as not uploaded.
    EXPECT_NE(data->textures[0]->deviceHandle, 0u) << "the model's picture was uploaded";
}
