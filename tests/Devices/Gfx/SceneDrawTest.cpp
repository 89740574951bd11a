// Drawing gathered frames: toon lighting, outlines, ground shadows, fog, viewports, skinning and render textures.
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>

#include "Devices/Gfx/Images.h"
#include "GfxFixture.h"
#include "Platform/Render/RenderFrame.h"

using namespace Platform;

namespace {

// A camera at `eye` looking at `target`, as the collection would give it.
CameraPass MakePass(glm::ivec2 size, glm::vec3 eye, glm::vec3 target, float fov = 40.0f)
{
    // The pass covers its whole target; tests that want a smaller part overwrite pixelRect.
    CameraPass pass;
    pass.targetSize = size;
    pass.pixelRect = {0, 0, size.x, size.y};
    // Left-handed: a camera on the negative z side looking at the origin has +x on its right,
    // which the pixel checks below rely on.
    pass.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
    // The field of view is vertical, in degrees. NO means clip depth from -1 to 1, GL's own range.
    pass.projection = glm::perspectiveLH_NO(glm::radians(fov), float(size.x) / float(size.y), 0.3f, 200.0f);
    pass.position = eye;
    pass.backgroundColor = {0.62f, 0.68f, 0.78f, 1.0f};
    return pass;
}

MeshDraw Draw(std::shared_ptr<Mesh> mesh, const Material& material, glm::mat4 world)
{
    MeshDraw d;
    d.mesh = std::move(mesh);
    // Only the address is kept, so the material must outlive the drawing. The tests hold theirs in
    // named variables for that reason.
    d.material = &material;
    // The whole mesh. The count is read through d.mesh because the parameter was emptied by the
    // move above.
    d.range = {0, static_cast<uint32_t>(d.mesh->indices.size())};
    d.world = world;
    return d;
}

LightingSetup StageLighting()
{
    LightingSetup l;
    l.hasKey = true;
    // The direction the light travels: right, down and away from the cameras, so it comes from the
    // upper left behind them.
    l.keyDirection = glm::normalize(glm::vec3(0.5f, -1.0f, 0.6f));
    l.keyColor = {1.0f, 0.96f, 0.9f};
    l.keyShadows = true;
    l.ambientSky = {0.52f, 0.56f, 0.68f};
    l.ambientGround = {0.36f, 0.32f, 0.3f};
    l.fog = true;
    l.fogColor = {0.62f, 0.68f, 0.78f};
    // Starts beyond the toon sphere, which is about 9.2 units from its camera, so fog reaches the
    // far ground and leaves the sphere's colours alone.
    l.fogStart = 12.0f;
    l.fogEnd = 60.0f;
    return l;
}

// The pixel of a `width` x `height` picture that `pass` projects `world` onto.
glm::ivec2 PixelOf(const CameraPass& pass, glm::vec3 world, int width, int height)
{
    // Dividing by w gives -1 to 1. Clip y points up and picture rows count down, hence the
    // subtraction: the point a camera looks at lands on (160, 90) of a 320 x 180 picture.
    const glm::vec4 clip = pass.projection * pass.view * glm::vec4(world, 1);
    return {int((clip.x / clip.w * 0.5f + 0.5f) * float(width)), int((0.5f - clip.y / clip.w * 0.5f) * float(height))};
}

} // namespace

class ToonScene : public GfxTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp opens the window; the pixel positions in the tests below are
        // meant for 640 x 360.
        width = 640;
        height = 360;
        GfxTest::SetUp();
        ball.color = {0.95f, 0.45f, 0.3f, 1.0f};
        ball.outlineWidth = 2.5f;
        ground.color = {0.55f, 0.75f, 0.45f, 1.0f};
        // Without rim and highlight the ground's brightness comes from the plain light, the shadow
        // and the fog, which is what the tests compare.
        ground.rimStrength = 0.0f;
        ground.specularStrength = 0.0f;
    }

    // `mirrorX`: the sphere placed with a negative x scale, as a fighter that faces the other way is.
    Platform::CpuImage Picture(bool shadows, bool fog, bool mirrorX = false)
    {
        SceneFrame frame;
        frame.lighting = StageLighting();
        frame.lighting.keyShadows = shadows;
        frame.lighting.fog = fog;
        CameraPass pass = MakePass({width, height}, {0, 3.5f, -9.0f}, {0, 1.2f, 0});
        // The scale applies before the move, so mirroring turns the sphere inside its place and
        // does not shift it.
        const glm::mat4 place = glm::scale(glm::translate(glm::mat4(1), {0, 1.4f, 0}), {mirrorX ? -1 : 1, 1, 1});
        MeshDraw sphere = Draw(Mesh::Sphere(1.2f, 32, 20), ball, place);
        MeshDraw plane = Draw(Mesh::Plane({200, 200}, 8), ground, glm::mat4(1));
        // The ground only receives shadows; it is also left out of shadowCasters below.
        plane.castShadows = false;
        pass.opaque = {sphere, plane};
        if (shadows)
            pass.shadowCasters = {sphere};
        frame.cameras.push_back(pass);
        renderer->BeginFrame();
        renderer->DrawScene(frame);
        renderer->EndFrame();
        return renderer->ReadFrame();
    }

    Material ball, ground;
};

TEST_F(ToonScene, LitOutlinedSphereCastsAShadowOnFoggyGround)
{
    const CpuImage image = Picture(true, true);
    ASSERT_TRUE(Devices::WritePng("/tmp/vellmor-toon-sphere.png", image));
    // Centre of the sphere's lit upper left (the light comes from the left, above, behind the camera) against its
    // shaded lower right.
    const Rgba lit = At(image, 300, 110), shade = At(image, 365, 215);
    EXPECT_GT(Luma(lit), Luma(shade) + 40) << "two tones on the sphere";
    EXPECT_GT(lit.r, lit.b) << "the ball keeps its colour";
    // Outline: the silhouette's left edge, at the sphere's centre height, is nearly black.
    int darkest = 255;
    // The outline is a few pixels wide and its exact column is not fixed, so the darkest pixel of
    // the row decides.
    for (int x = 200; x < 300; ++x)
        darkest = std::min(darkest, Luma(At(image, x, 160)));
    EXPECT_LT(darkest, 40) << "an outline around the silhouette";
    // The shadow falls right and away from the camera (the light travels +x, +z).
    const CpuImage unshadowed = Picture(false, true);
    // The grid has 28 rows of 48 samples. A sample counts when it is more than 25 levels darker
    // than without shadows, and over 40 of the 1344 must be.
    int shadowed = 0;
    for (int y = 150; y < 260; y += 4)
        for (int x = 330; x < 520; x += 4)
            shadowed += Luma(At(image, x, y)) + 25 < Luma(At(unshadowed, x, y));
    EXPECT_GT(shadowed, 40) << "ground pixels darkened by the sphere's shadow";
    // Fog: the far ground, near the horizon, takes the fog's blue; without fog it is as green as the near ground.
    const Rgba far = At(image, 40, 100), near = At(image, 40, 340);
    EXPECT_GT(far.b, near.b + 40);
    // The same far pixel without fog shows that the blue came from the fog and not from the
    // ground.
    const CpuImage clear = Picture(true, false);
    EXPECT_GT(At(clear, 40, 100).g, At(clear, 40, 100).b + 20);
}

// A mirrored placement turns the triangles' winding round: drawn with the same culling, the sphere would show its
// inside, lit from behind. Mirrored, a sphere looks as it does unmirrored, outline and shading alike.
TEST_F(ToonScene, AMirroredPlacementShowsTheOutsideOfItsSurface)
{
    // No shadow and no fog, so the two pictures can differ only by how the sphere itself is drawn.
    const CpuImage plain = Picture(false, false), mirrored = Picture(false, false, true);
    int differing = 0, sampled = 0;
    for (int y = 60; y < 260; y += 5)
        for (int x = 220; x < 420; x += 5, ++sampled)
            differing += std::abs(Luma(At(plain, x, y)) - Luma(At(mirrored, x, y))) > 12;
    // 40 x 40 samples give 1600, so fewer than 32 may differ: room for a few pixels on the
    // silhouette.
    EXPECT_LT(differing, sampled / 50) << "the mirrored sphere drew otherwise than the plain one";
    // Two pictures that were wrong in the same way would pass the comparison, so the mirrored one
    // is also checked by itself.
    EXPECT_GT(Luma(At(mirrored, 300, 110)), Luma(At(mirrored, 365, 215)) + 40) << "lit where the light falls";
}

TEST_F(GfxTest, ViewportRectAndClearFlags)
{
    SceneFrame frame;
    CameraPass left = MakePass({width, height}, {0, 0, -5}, {0, 0, 0});
    // Only x 0 to 159 of the 320; its red background must not spill into the right half.
    left.pixelRect = {0, 0, width / 2, height};
    left.backgroundColor = {1, 0, 0, 1};
    CameraPass overlay = MakePass({width, height}, {0, 0, -5}, {0, 0, 0});
    overlay.clearFlags = Camera::ClearFlags::Depth; // keeps the picture below
    Material unlit;
    unlit.shading = Material::Shading::Unlit;
    unlit.color = {0, 0, 1, 1};
    overlay.opaque = {Draw(Mesh::Box(glm::vec3(0.5f)), unlit, glm::mat4(1))};
    // Cameras draw in list order, so the overlay has to come second.
    frame.cameras = {left, overlay};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    // One pixel only the first camera touches, one outside its rect, and the centre, where the
    // overlay's box is.
    const Rgba l = At(image, 20, 20), r = At(image, width - 20, 20), c = At(image, width / 2, height / 2);
    EXPECT_EQ(l.r, 255);
    EXPECT_EQ(l.g, 0);
    EXPECT_EQ(r.r, 0) << "outside the first camera's rect the frame stays black";
    EXPECT_EQ(c.b, 255) << "the second camera drew over the first without clearing it";
    EXPECT_EQ(renderer->Stats().cameras, 2);
    // Six faces of two triangles. The smoothing triangle is counted once a frame, not once for
    // each of the two cameras.
    EXPECT_EQ(renderer->Stats().triangles, 12 + 1) << "the box, and the triangle smoothing the edges";
}

TEST_F(GfxTest, SkinnedMeshFollowsItsJointMatrices)
{
    auto mesh = Mesh::Box(glm::vec3(1.0f));
    // Joints and weights run parallel to the positions, one entry per vertex. Here each vertex
    // follows joint 1 with its full weight.
    mesh->joints.assign(mesh->positions.size(), glm::uvec4(1, 0, 0, 0));
    mesh->weights.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 0));
    Material unlit;
    unlit.shading = Material::Shading::Unlit;
    // Joint 0 stays at rest, so a draw that ignored the joint numbers would leave the box in the
    // centre and fail the first check.
    std::vector<glm::mat4> skin = {glm::mat4(1), glm::translate(glm::mat4(1), {2.0f, 0, 0})};
    SceneFrame frame;
    CameraPass pass = MakePass({width, height}, {0, 0, -8}, {0, 0, 0});
    pass.backgroundColor = {0, 0, 0, 1};
    MeshDraw d = Draw(mesh, unlit, glm::mat4(1));
    // The draw points at the vector, which has to live until DrawScene is done.
    d.skin = &skin;
    pass.opaque = {d};
    frame.cameras = {pass};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    EXPECT_EQ(Luma(At(image, width / 2, height / 2)), 0) << "the rest place is empty";
    // Only x is needed: the box moved sideways and is still level with the camera.
    const int x = PixelOf(pass, {2, 0, 0}, width, height).x;
    EXPECT_EQ(Luma(At(image, x, height / 2)), 255) << "joint 1 moved the box 2 units right";
}

TEST_F(GfxTest, PreviewIntoATransparentTexture)
{
    auto target = std::make_shared<RenderTexture>(64, 32);
    SceneFrame frame;
    frame.lighting = StageLighting();
    CameraPass pass = MakePass({64, 32}, {0, 0, -4}, {0, 0, 0});
    // Sends the pass into the texture instead of the screen; its size and aspect are the
    // texture's.
    pass.target = target;
    pass.backgroundColor = {0, 0, 0, 0};
    Material m;
    m.color = {0.2f, 0.8f, 0.3f, 1};
    // A box in the upper half of the picture: the texture's first row must be the top.
    pass.opaque = {Draw(Mesh::Box(glm::vec3(0.6f)), m, glm::translate(glm::mat4(1), {0, 0.7f, 0}))};
    frame.cameras = {pass};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadTexture(target);
    EXPECT_EQ(At(image, 1, 1).a, 0) << "the background stays transparent";
    // The box's front is about 3.4 units away, where half the picture height is about 1.24 units.
    // Its centre at 0.7 is therefore (0.5 - 0.28) x 32, near row 7.
    EXPECT_EQ(At(image, 32, 7).a, 255);
    EXPECT_GT(At(image, 32, 7).g, 100);
    EXPECT_EQ(At(image, 32, 28).a, 0) << "nothing in the lower half";
    // The device side of the texture exists once it has been drawn into.
    EXPECT_NE(target->deviceHandle, 0u) << "the texture can be shown by the interface";
}

TEST_F(GfxTest, EveryPassCountsItsTrianglesWithinTheFrameBudget)
{
    // The fixture opened the window at 320 x 180 and its width and height still say so, hence the
    // size written out for the pass below.
    window->Resize(1280, 720);
    // Two outlined "fighters" of about 7,000 triangles each on a stage floor: shadow, colour and outline passes.
    auto body = Mesh::Capsule(0.8f, 6.0f, 64, 28);
    Material skin;
    skin.outlineWidth = 2.0f;
    Material floor;
    SceneFrame frame;
    frame.lighting = StageLighting();
    CameraPass pass = MakePass({1280, 720}, {0, 4, -14}, {0, 3, 0});
    pass.targetSize = {1280, 720};
    pass.pixelRect = {0, 0, 1280, 720};
    MeshDraw left = Draw(body, skin, glm::translate(glm::mat4(1), {-2, 3, 0}));
    MeshDraw right = Draw(body, skin, glm::translate(glm::mat4(1), {2, 3, 0}));
    MeshDraw ground = Draw(Mesh::Plane({80, 80}, 16), floor, glm::mat4(1));
    ground.castShadows = false;
    pass.opaque = {left, right, ground};
    // Shadows are drawn from this list, not from opaque, so the bodies stand in both.
    pass.shadowCasters = {left, right};
    frame.cameras = {pass};
    const int64_t bodyTriangles = static_cast<int64_t>(body->TriangleCount());
    const auto start = std::chrono::steady_clock::now();
    // Several frames to average the time over. The counts below are for one frame, so they have to
    // start anew with each.
    constexpr int frames = 5;
    for (int i = 0; i < frames; ++i) {
        renderer->BeginFrame();
        renderer->DrawScene(frame);
        renderer->EndFrame();
    }
    renderer->ReadFrame(); // waits for the drawing to finish
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const RenderStats stats = renderer->Stats();
    // Each body three times (shadow, colour, outline), the floor once, and the one triangle smoothing the edges.
    EXPECT_EQ(stats.triangles, bodyTriangles * 6 + 16 * 16 * 2 + 1);
    // Two shadow draws, three in colour, two outlines and the smoothing: 2 + 3 + 2 + 1.
    EXPECT_EQ(stats.drawCalls, 8);
    EXPECT_EQ(stats.shadowTriangles, bodyTriangles * 2);
    EXPECT_EQ(stats.outlineTriangles, bodyTriangles * 2) << "the floor has no outline";
    std::printf("frame of %lld triangles at 1280 x 720: %.1f ms\n", static_cast<long long>(stats.triangles),
                ms / frames);
}

TEST_F(GfxTest, BlendedSurfacesSpritesAndBillboardsDrawOverTheOpaqueOnes)
{
    SceneFrame frame;
    frame.lighting = StageLighting();
    frame.lighting.fog = false;
    CameraPass pass = MakePass({width, height}, {0, 0, -10}, {0, 0, 0}, 60);
    pass.backgroundColor = {0, 0, 0, 1};
    Material red;
    red.shading = Material::Shading::Unlit;
    red.color = {1, 0, 0, 1};
    // Copied from the unlit red, so that no lighting mixes into the colours that the blending is
    // checked by.
    Material glass = red;
    glass.color = {0, 0, 1, 0.5f};
    glass.renderMode = Material::RenderMode::Transparent;
    Material holes = red;
    holes.color = {0, 1, 0, 0.2f}; // below the cut-off: nothing drawn
    holes.renderMode = Material::RenderMode::Cutout;
    // A red wall, half covered by blue glass in front; a cut-out box in front of its right part.
    pass.opaque = {Draw(Mesh::Box({8, 8, 0.1f}), red, glm::translate(glm::mat4(1), {0, 0, 2})),
                   Draw(Mesh::Box({2, 2, 0.1f}), holes, glm::translate(glm::mat4(1), {2, 0, 0}))};
    // Kept apart from the opaque list: glass can only let the wall through once the wall is in the
    // picture.
    pass.blended = {Draw(Mesh::Box({2, 2, 0.1f}), glass, glm::translate(glm::mat4(1), {-2, 0, 0}))};
    // A sprite quad with a 2 x 1 picture (white, then half-transparent green) and an additive soft dot.
    auto picture = std::make_shared<PixelTexture>();
    picture->width = 2;
    picture->height = 1;
    picture->rgba = {255, 255, 255, 255, 0, 255, 0, 128};
    // Keeps the two pixels from mixing, so each half of the quad has one exact colour to check.
    picture->nearestFilter = true;
    picture->mipmaps = false;
    QuadDraw sprite;
    const glm::vec3 at{0, 2.5f, 0};
    // The corners run bottom left, top left, top right, bottom right, with the picture's left edge
    // along the first two.
    sprite.corners[0] = at + glm::vec3(-1, -0.5f, 0);
    sprite.corners[1] = at + glm::vec3(-1, 0.5f, 0);
    sprite.corners[2] = at + glm::vec3(1, 0.5f, 0);
    sprite.corners[3] = at + glm::vec3(1, -0.5f, 0);
    sprite.texture = picture;
    QuadDraw dot;
    const glm::vec3 spot{0, -2.5f, 0};
    dot.corners[0] = spot + glm::vec3(-1, -1, 0);
    dot.corners[1] = spot + glm::vec3(-1, 1, 0);
    dot.corners[2] = spot + glm::vec3(1, 1, 0);
    dot.corners[3] = spot + glm::vec3(1, -1, 0);
    // Needs no texture: the quad is filled with a round spot that is strongest in the middle.
    dot.dot = true;
    dot.additive = true;
    dot.color = {0, 1, 0, 1};
    pass.quads = {sprite, dot};
    frame.cameras = {pass};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    // Finds the pixel by projecting the world point, so the checks do not depend on the picture's
    // size.
    auto pixel = [&](glm::vec3 world) {
        const glm::ivec2 p = PixelOf(pass, world, width, height);
        return At(image, p.x, p.y);
    };
    const Rgba behindGlass = pixel({-2, 0, 0}), cut = pixel({2, 0, 0});
    // Half of 255 red remains and half of 255 blue is added, 127.5 each.
    EXPECT_NEAR(behindGlass.r, 128, 3) << "half of the red wall through the glass";
    EXPECT_NEAR(behindGlass.b, 128, 3);
    EXPECT_EQ(cut.r, 255) << "the cut-out box lets the wall show";
    EXPECT_EQ(cut.g, 0);
    // The sprite is 2 units wide, so 0.5 to either side is the middle of each of its two pixels.
    const Rgba white = pixel(at + glm::vec3(-0.5f, 0, 0)), green = pixel(at + glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(white.g, 255) << "the sprite's left pixel";
    EXPECT_EQ(white.b, 255);
    // An alpha of 128 of 255 leaves about 127 of the wall's red and puts 128 of green on it.
    EXPECT_NEAR(green.r, 128, 3) << "its right pixel half over the wall";
    EXPECT_NEAR(green.g, 128, 3);
    const Rgba centre = pixel(spot), rim = pixel(spot + glm::vec3(0.95f, 0, 0));
    // Adding green leaves the wall's red at 255, where ordinary blending would have lowered it.
    EXPECT_EQ(centre.r, 255) << "the dot adds to the wall";
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(rim.g, 20) << "and fades out towards its edge";
}

TEST_F(GfxTest, PointLightBrightensWhatIsNearItUntilSwitchedOff)
{
    Material grey;
    grey.color = {0.5f, 0.5f, 0.5f, 1};
    // Rim and highlight are off so that they cannot brighten the wall in place of the lamp.
    grey.rimStrength = 0;
    grey.specularStrength = 0;
    auto picture = [&](bool lamp) {
        SceneFrame frame;
        frame.lighting.ambientSky = frame.lighting.ambientGround = {0.2f, 0.2f, 0.2f};
        frame.lighting.hasPoint = lamp;
        // One unit in front of the wall, on the camera's side.
        frame.lighting.pointPosition = {0, 0, -1};
        // Half as much green as red and no blue, so the lit wall must turn clearly redder than it
        // is blue.
        frame.lighting.pointColor = {1, 0.5f, 0};
        frame.lighting.pointRange = 4;
        CameraPass pass = MakePass({width, height}, {0, 0, -10}, {0, 0, 0});
        pass.opaque = {Draw(Mesh::Box({20, 20, 0.1f}), grey, glm::mat4(1))};
        frame.cameras = {pass};
        renderer->BeginFrame();
        renderer->DrawScene(frame);
        renderer->EndFrame();
        return renderer->ReadFrame();
    };
    const CpuImage lit = picture(true), dark = picture(false);
    const Rgba near = At(lit, width / 2, height / 2), off = At(dark, width / 2, height / 2);
    EXPECT_GT(near.r, off.r + 60) << "orange light on the wall in front of the lamp";
    EXPECT_GT(near.r, near.b + 60);
    // The corner pixel shows a point of the wall about 7 units from the centre, well outside the
    // range of 4, so it must match exactly.
    EXPECT_EQ(At(lit, 5, 5).r, At(dark, 5, 5).r) << "beyond its range the lamp adds nothing";
}

TEST_F(GfxTest, EdgesOnTheScreenAreSmoothedButNotTheInterface)
{
    Material white;
    white.shading = Material::Shading::Unlit;
    SceneFrame frame;
    CameraPass pass = MakePass({width, height}, {0, 0, -6}, {0, 0, 0});
    pass.backgroundColor = {0, 0, 0, 1};
    // Turned by 0.4 radians about the viewing axis, so the edges run at a slant across the pixel
    // grid; upright edges could give hardly any greys.
    pass.opaque = {Draw(Mesh::Box({2, 2, 0.1f}), white, glm::rotate(glm::mat4(1), 0.4f, glm::vec3(0, 0, 1)))};
    frame.cameras = {pass};
    auto greys = [&](bool antialias) {
        // The switch is set between frames on the same renderer, and the scene is the same both
        // times.
        renderer->antialias = antialias;
        renderer->BeginFrame();
        renderer->DrawScene(frame);
        renderer->EndFrame();
        const CpuImage image = renderer->ReadFrame();
        // Counts neither near-black nor near-white pixels, that is red values from 21 to 234.
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                count += At(image, x, y).r > 20 && At(image, x, y).r < 235;
        return count;
    };
    EXPECT_EQ(greys(false), 0) << "without smoothing a white box on black has only two colours";
    EXPECT_GT(greys(true), 100) << "smoothed, its slanted edges take in-between greys";
}

TEST_F(GfxTest, ARampTextureReplacesTheTwoTones)
{
    // Left (turned from the light) blue, right (facing it) yellow.
    auto ramp = std::make_shared<PixelTexture>();
    ramp->width = 2;
    ramp->height = 1;
    ramp->rgba = {40, 60, 255, 255, 255, 230, 40, 255};
    // Without repeat the ends stay pure; a repeating ramp would mix blue into the brightest side
    // and yellow into the darkest.
    ramp->repeat = false;
    ramp->mipmaps = false;
    Material m;
    m.ramp = ramp;
    // Only the ramp's colours should show, so rim, highlight, fog and shadows are all off.
    m.rimStrength = 0;
    m.specularStrength = 0;
    SceneFrame frame;
    frame.lighting = StageLighting();
    frame.lighting.fog = false;
    frame.lighting.keyShadows = false;
    frame.lighting.keyDirection = {1, 0, 0}; // from the left
    CameraPass pass = MakePass({width, height}, {0, 0, -6}, {0, 0, 0});
    pass.opaque = {Draw(Mesh::Sphere(1.5f, 32, 20), m, glm::mat4(1))};
    frame.cameras = {pass};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    // The sphere reaches a little over 60 pixels from the centre, so 40 to each side is on it and
    // well away from the boundary between light and dark.
    const Rgba lit = At(image, width / 2 - 40, height / 2), dark = At(image, width / 2 + 40, height / 2);
    EXPECT_GT(lit.r, lit.b + 60) << "the lit side takes the ramp's right end";
    EXPECT_GT(dark.b, dark.r + 40) << "the turned side its left end";
}

TEST_F(GfxTest, ColoursPerVertexTintOnlyTheMeshesThatHaveThem)
{
    auto tinted = Mesh::Box(glm::vec3(0.5f));
    // One colour for each position, as with joints and weights. The plain boxes have an empty
    // list.
    tinted->colors.assign(tinted->positions.size(), glm::vec4(1, 0, 0, 1));
    SceneFrame frame;
    frame.lighting = StageLighting();
    CameraPass pass = MakePass({width, height}, {0, 0, -6}, {0, 0, 0});
    pass.backgroundColor = {0, 0, 0, 1};
    Material unlit;
    unlit.shading = Material::Shading::Unlit;
    Material lit;
    lit.rimStrength = 0;
    lit.specularStrength = 0;
    // Four boxes in a square: tinted on the left, plain on the right, unlit above, lit below.
    pass.opaque = {Draw(tinted, unlit, glm::translate(glm::mat4(1), {-1.5f, 0.8f, 0})),
                   Draw(Mesh::Box(glm::vec3(0.5f)), unlit, glm::translate(glm::mat4(1), {1.5f, 0.8f, 0})),
                   Draw(tinted, lit, glm::translate(glm::mat4(1), {-1.5f, -0.8f, 0})),
                   Draw(Mesh::Box(glm::vec3(0.5f)), lit, glm::translate(glm::mat4(1), {1.5f, -0.8f, 0}))};
    frame.cameras = {pass};
    renderer->BeginFrame();
    renderer->DrawScene(frame);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    auto at = [&](glm::vec3 world) {
        const glm::ivec2 p = PixelOf(pass, world, width, height);
        return At(image, p.x, p.y);
    };
    // z = -0.5 is the face turned to the camera, so the projected points fall in the middle of
    // what is visible.
    const Rgba unlitTinted = at({-1.5f, 0.8f, -0.5f}), unlitPlain = at({1.5f, 0.8f, -0.5f});
    const Rgba litTinted = at({-1.5f, -0.8f, -0.5f}), litPlain = at({1.5f, -0.8f, -0.5f});
    EXPECT_EQ(unlitTinted.r, 255);
    EXPECT_EQ(unlitTinted.g, 0) << "the red vertices tint the white surface";
    EXPECT_EQ(unlitPlain.g, 255) << "a mesh without colours keeps its material's";
    EXPECT_GT(litTinted.r, 40);
    // Green must stay under a quarter of red, so light and ambient may not wash the tint out.
    EXPECT_LT(litTinted.g * 4, litTinted.r) << "lit, the tint stays";
    // The plain box under the same light keeps green above half of its red.
    EXPECT_GT(litPlain.g * 2, litPlain.r);
}

TEST_F(GfxTest, TheScreenStartsBlackWhereNoCameraDrewThisFrame)
{
    auto target = std::make_shared<RenderTexture>(32, 32);
    // Both settings run on one renderer, so the second round also follows frames of the first.
    for (const bool antialias : {true, false}) {
        renderer->antialias = antialias;
        CameraPass onScreen = MakePass({width, height}, {0, 0, -5}, {0, 0, 0});
        onScreen.backgroundColor = {1, 0, 0, 1};
        // Keeps the red background, so a pass that reached the screen instead of the texture would
        // be seen at once.
        CameraPass preview = onScreen;
        preview.target = target;
        preview.pixelRect = {0, 0, 32, 32};
        SceneFrame red, textureOnly;
        red.cameras = {onScreen};
        textureOnly.cameras = {preview};
        renderer->BeginFrame();
        renderer->DrawScene(red);
        renderer->EndFrame();
        // Proves that there is a red picture to get rid of before the next frame is drawn.
        EXPECT_EQ(At(renderer->ReadFrame(), width / 2, height / 2).r, 255) << "antialias " << antialias;
        renderer->BeginFrame();
        renderer->DrawScene(textureOnly);
        // An empty list: the canvas step runs but adds nothing that could cover an old picture.
        renderer->DrawCanvas({});
        renderer->EndFrame();
        const CpuImage image = renderer->ReadFrame();
        EXPECT_EQ(At(image, width / 2, height / 2).r, 0) << "last frame's picture is gone, antialias " << antialias;
        // Black has to be opaque too; a frame cleared to all zeros would pass the check above but
        // not this one.
        EXPECT_EQ(At(image, width / 2, height / 2).a, 255);
    }
}
