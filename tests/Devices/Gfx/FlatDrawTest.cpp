// Flat draw lists over the screen and into textures; pictures from files and screenshots.
#include <filesystem>
#include <fstream>

#include "Devices/Gfx/Images.h"
#include "GfxFixture.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"

using namespace Platform;

namespace {

// Adds a rectangle of pixels with one colour and the given source.
void AddRect(DrawList2D& list, glm::vec4 r, uint32_t rgba, DrawCommand2D command = {})
{
    // Indices count from the start of the whole list, so each rectangle adds the number of
    // vertices already there: the third one starts at 8.
    const auto base = static_cast<uint32_t>(list.vertices.size());
    // r is x, y, width and height with y downwards. The corners go round from the top left, and
    // texture coordinates 0 to 1 span the whole picture with its first row on top.
    list.vertices.push_back({{r.x, r.y}, {0, 0}, rgba});
    list.vertices.push_back({{r.x + r.z, r.y}, {1, 0}, rgba});
    list.vertices.push_back({{r.x + r.z, r.y + r.w}, {1, 1}, rgba});
    list.vertices.push_back({{r.x, r.y + r.w}, {0, 1}, rgba});
    // Read before the six indices are appended, so that it points at the first of them. The range
    // in the caller's command is overwritten; its clip, image and texture are kept.
    command.firstIndex = static_cast<uint32_t>(list.indices.size());
    command.indexCount = 6;
    // Two triangles share the diagonal from the top left to the bottom right corner.
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.commands.push_back(std::move(command));
}

} // namespace

TEST_F(GfxTest, CanvasDrawsInOrderWithClippingAndBlending)
{
    DrawList2D list;
    // The list is as large as the frame, so one unit is one pixel and the expected pixels can be
    // read off the rectangles.
    list.size = {float(width), float(height)};
    // Red covers x 10 to 110 and y 10 to 60.
    AddRect(list, {10, 10, 100, 50}, PackRgba(1, 0, 0, 1));
    DrawCommand2D clipped;
    clipped.clip = {60, 0, 20, 200}; // only x 60..80 of the next rectangle shows
    // Blue takes the very same place, so what shows at a pixel depends on order and clip alone.
    AddRect(list, {10, 10, 100, 50}, PackRgba(0, 0, 1, 1), clipped);
    AddRect(list, {200, 100, 40, 40}, PackRgba(1, 1, 1, 0.5f));
    renderer->BeginFrame();
    renderer->DrawCanvas(list);
    renderer->EndFrame();
    const CpuImage image = renderer->ReadFrame();
    EXPECT_EQ(At(image, 12, 12).r, 255) << "top left is the origin";
    EXPECT_EQ(At(image, 12, 12).b, 0);
    EXPECT_EQ(At(image, 70, 30).b, 255) << "the later command is drawn over the earlier";
    // x = 90 is inside the blue rectangle but right of its clip, which ends at 80.
    EXPECT_EQ(At(image, 90, 30).r, 255) << "outside its clip rectangle the blue one is cut off";
    EXPECT_EQ(At(image, 12, 62).r, 0) << "the rectangle ends at its height";
    // 0.5 x 255 is 127.5, and the tolerance allows rounding either way.
    EXPECT_NEAR(At(image, 220, 120).g, 128, 2) << "half-transparent white over black";
}

TEST_F(GfxTest, CoverageImagesDrawTextWithOutlineAndFollowTheirVersion)
{
    // A 16 x 16 coverage "glyph": a filled 8 x 8 square in the middle.
    auto glyph = std::make_shared<CpuImage>();
    glyph->width = glyph->height = 16;
    // One byte a pixel, so the pixel index below needs no factor of 4. The bytes are coverage, not
    // colour.
    glyph->channels = 1;
    glyph->pixels.assign(256, 0);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            glyph->pixels[y * 16 + x] = 255;
    DrawList2D list;
    DrawCommand2D text;
    text.image = glyph;
    text.outlineWidth = 2;
    text.outlineRgba = PackRgba(0, 0, 1, 1);
    // Drawn at 16 x 16, one glyph pixel is one screen pixel. The square starts at x = 4, so a 2
    // pixel outline reaches x = 3 but not the corner.
    AddRect(list, {0, 0, 16, 16}, PackRgba(1, 1, 0, 1), text);
    renderer->BeginFrame();
    renderer->DrawCanvas(list);
    renderer->EndFrame();
    CpuImage image = renderer->ReadFrame();
    EXPECT_EQ(At(image, 8, 8).r, 255) << "the glyph takes the vertex colour";
    EXPECT_EQ(At(image, 8, 8).b, 0);
    EXPECT_GT(At(image, 3, 8).b, 200) << "the outline surrounds the glyph";
    EXPECT_EQ(At(image, 0, 0).b, 0) << "but not further than its width";

    // The pixels change in place, in the same object at the same size. The version is what tells
    // the renderer that its uploaded copy is stale, so it has to be raised with every change.
    glyph->pixels.assign(256, 0);
    ++glyph->version;
    renderer->BeginFrame();
    renderer->DrawCanvas(list);
    renderer->EndFrame();
    image = renderer->ReadFrame();
    EXPECT_EQ(At(image, 8, 8).r, 0) << "a new version of the pixels is uploaded again";
}

TEST_F(GfxTest, ListIntoATextureKeepsItsFirstRowOnTop)
{
    auto target = std::make_shared<RenderTexture>(32, 32);
    DrawList2D list;
    // Only the top 8 of 32 rows are green; a flipped texture would show them at the bottom.
    AddRect(list, {0, 0, 32, 8}, PackRgba(0, 1, 0, 1));
    renderer->BeginFrame();
    // The texture is filled before the canvas that shows it is drawn, within the same frame.
    renderer->DrawToTexture(list, target, glm::vec4(0, 0, 0, 0));
    // The texture is then shown on the canvas, as the interface shows a preview.
    DrawList2D show;
    DrawCommand2D picture;
    picture.texture = target;
    // Shown 1:1 at (100, 50), so the texture's row 2 is frame row 52 and its row 20 is frame row
    // 70.
    AddRect(show, {100, 50, 32, 32}, PackRgba(1, 1, 1, 1), picture);
    renderer->DrawCanvas(show);
    renderer->EndFrame();
    const CpuImage inside = renderer->ReadTexture(target);
    EXPECT_EQ(At(inside, 5, 2).g, 255);
    EXPECT_EQ(At(inside, 5, 20).a, 0) << "cleared to transparent";
    const CpuImage frame = renderer->ReadFrame();
    EXPECT_EQ(At(frame, 105, 52).g, 255) << "the top band stays on top when shown";
    EXPECT_EQ(At(frame, 105, 70).g, 0) << "and the transparent rest shows the black below";
}

TEST_F(GfxTest, PicturesLoadAsTexturesAndSpritesAndScreenshotsRoundTrip)
{
    const auto root = std::filesystem::temp_directory_path() / "vellmor-gfx-images";
    std::filesystem::create_directories(root / "ui");
    CpuImage checker;
    checker.width = 4;
    checker.height = 2;
    // Eight RGBA pixels, top row first. The ones with low alpha, such as 50, 60, 70, 80, would
    // come back changed if colours were multiplied by alpha on the way.
    checker.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255,
                      0,   0, 0, 255, 9, 9,   9, 128, 1, 2, 3,   4,   50,  60,  70,  80};
    ASSERT_TRUE(Devices::WritePng(root / "ui/checker.png", checker));
    std::filesystem::remove(root / "ui/broken.png");
    {
        std::ofstream(root / "ui/broken.png") << "not a picture";
    }

    AssetDatabase db(root);
    Devices::RegisterTextureLoaders(db);
    auto texture = db.Load<Texture>("ui/checker.png");
    ASSERT_EQ(texture->width, 4);
    ASSERT_EQ(texture->height, 2);
    auto pixels = std::dynamic_pointer_cast<PixelTexture>(texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rgba, checker.pixels) << "rows from the top, straight alpha";
    // A database that has loaded nothing yet, so the sprite does not lean on the texture load
    // above.
    AssetDatabase sprites(root);
    Devices::RegisterTextureLoaders(sprites);
    auto sprite = sprites.Load<Sprite>("ui/checker.png");
    // x, y, width and height in pixels: a plain picture is one sprite covering all of it.
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 4, 2));
    EXPECT_EQ(sprite->texture->width, 4);
    // A preview texture named by its size file, shared by the camera and the image that shows it.
    {
        std::ofstream(root / "ui/preview.json") << R"({"width": 96, "height": 64})";
    }
    {
        std::ofstream(root / "ui/empty.json") << R"({"width": 0, "height": 64})";
    }
    auto preview = db.Load<RenderTexture>("ui/preview.json");
    EXPECT_EQ(preview->width, 96);
    EXPECT_EQ(preview->height, 64);
    // This compares pointers: a camera drawing into one object and an image showing another would
    // leave the image empty.
    EXPECT_EQ(db.Load<Texture>("ui/preview.json"), preview) << "the image showing it gets the same texture";
    // Here the first request is for a plain Texture, so the kind has to come from the file and not
    // from an earlier load.
    AssetDatabase shown(root);
    Devices::RegisterTextureLoaders(shown);
    EXPECT_TRUE(std::dynamic_pointer_cast<RenderTexture>(shown.Load<Texture>("ui/preview.json")))
        << "named as a plain texture, the size file still makes a render texture";
    EXPECT_THROW(db.Load<RenderTexture>("ui/empty.json"), Reflect::LoadError);
    // Caught by hand rather than with EXPECT_THROW, because the message must name the file that
    // failed.
    try {
        db.Load<Texture>("ui/broken.png");
        ADD_FAILURE() << "a broken picture loaded";
    } catch (const Reflect::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("ui/broken.png"), std::string::npos) << error.what();
    }

    // The picture drawn 1:1 on the canvas, then written and read back.
    DrawList2D list;
    DrawCommand2D draw;
    draw.texture = texture;
    AddRect(list, {0, 0, 4, 2}, PackRgba(1, 1, 1, 1), draw);
    // Asked for before the frame, written by the end of it, after which no frame is wanted any
    // more. The test does not create the shots folder.
    renderer->RequestScreenshot(root / "shots/frame.png");
    EXPECT_TRUE(renderer->FrameWanted()) << "a headless frame is drawn when a picture is asked for";
    renderer->BeginFrame();
    renderer->DrawCanvas(list);
    renderer->EndFrame();
    EXPECT_FALSE(renderer->FrameWanted());
    auto shot = Devices::LoadPixelTexture(root / "shots/frame.png", "shots/frame.png");
    ASSERT_EQ(shot->width, width);
    ASSERT_EQ(shot->height, height);
    // A byte's index is (y x width + x) x 4 + channel: 4 x 1 + 1 is the green of the second pixel,
    // and width x 4 is the red of the second row's first pixel.
    EXPECT_EQ(shot->rgba[0], 255) << "top left pixel red";
    EXPECT_EQ(shot->rgba[4 * 1 + 1], 255) << "then green";
    EXPECT_EQ(shot->rgba[static_cast<size_t>(width) * 4 + 0], 0) << "second row starts black";

    // A path below a regular file cannot be created, so the write must fail; it has to answer
    // false and log an error.
    EXPECT_FALSE(renderer->SaveScreenshot(root / "ui/checker.png/inside-a-file.png"));
    EXPECT_TRUE(log.Contains("could not be written", Log::Level::Error));
}

TEST_F(GfxTest, APictureWhoseFigureTouchesOneEdgeDoesNotBleedOntoTheOpposite)
{
    // A portrait's figure standing on its bottom edge: the bottom row opaque white, the top row clear.
    const auto root = std::filesystem::temp_directory_path() / "vellmor-gfx-edges";
    std::filesystem::create_directories(root);
    CpuImage figure;
    figure.width = 2;
    figure.height = 2;
    figure.pixels = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(Devices::WritePng(root / "figure.png", figure));
    AssetDatabase db(root);
    Devices::RegisterTextureLoaders(db);

    // Magnified, so that the smoothing reaches past the picture's edges.
    DrawList2D list;
    DrawCommand2D draw;
    draw.texture = db.Load<Texture>("figure.png");
    // Two pixels stretched over 40. Screen row 0 samples at 0.5 / 40 x 2 = 0.025 picture rows,
    // nearer the edge than the first row's centre at 0.5, so a repeating texture would mix in
    // almost half of the white bottom row.
    AddRect(list, {0, 0, 40, 40}, PackRgba(1, 1, 1, 1), draw);
    renderer->BeginFrame();
    renderer->DrawCanvas(list);
    renderer->EndFrame();
    const CpuImage frame = renderer->ReadFrame();
    EXPECT_EQ(At(frame, 20, 0).r, 0) << "the clear top row shows nothing of the bottom one";
    EXPECT_EQ(At(frame, 20, 39).r, 255) << "and the bottom row is drawn whole";
}
