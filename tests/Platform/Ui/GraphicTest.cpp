/*
 * Checks what images, texts and effects turn into, at three depths: the mesh of a single graphic,
 * the draw list of all canvases, and the pixels of a rasterised list. Mesh tests call PopulateMesh
 * by hand and clear the helper before each refill, while draw list tests go through
 * Ui::DrawCanvases, which also applies groups, masks, canvas order and scale. Each test changes
 * one element step by step, so a check relies on the settings left by the steps before it.
 */
#include "Raster.h"
#include "UiFixture.h"

#include "Platform/Render/PixelTexture.h"

namespace UiTest {

namespace {

using GraphicTest = UiFixture;

// Makes a sprite showing `rect` (x, y, width, height in pixels) of a w x h texture. The texture
// has a size but no pixel data, which is enough for uv and layout checks but not for rasterising.
std::shared_ptr<Sprite> MakeSprite(int w, int h, glm::vec4 rect, glm::vec4 border = {0, 0, 0, 0})
{
    auto texture = std::make_shared<PixelTexture>();
    texture->width = w;
    texture->height = h;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->border = border;
    return sprite;
}

// Centres a new image in its parent. With no sprite set it draws as a flat rectangle in its
// colour.
Image& MakeImage(SceneObject& parent, glm::vec2 size)
{
    SceneObject& o = UiFixture::MakeRect("image", parent, {0, 0}, size);
    return o.AddComponent<Image>();
}

TEST_F(GraphicTest, ImagesFillSliceAndCutTheirRectangle)
{
    Image& image = MakeImage(*canvasObject, {200, 100});
    image.sprite = MakeSprite(64, 64, {0, 0, 32, 16});
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Vertices are relative to the rectangle's centre. In each quad, vertex 0 is the lower left
    // corner and vertex 2 the upper right.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-100, -50));
    // v grows downwards from the texture's top: the sprite's bottom row is at 16 of 64 pixels, so
    // v is 0.25 there and 0 at its top.
    EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0, 0.25f)) << "lower left takes the picture's bottom row";
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.5f, 0));
    // The preferred size is that of the sprite's part, not of the 64x64 texture or the 200x100
    // rectangle.
    EXPECT_EQ(image.PreferredSize(), glm::vec2(32, 16));

    // Sliced: nine quads; the corners keep the border's size, the middle stretches.
    image.type = ImageType::Sliced;
    image.sprite = MakeSprite(64, 64, {0, 0, 64, 64}, {10, 20, 10, 20});
    mesh.Clear();
    image.PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 36u);
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(-90, -30)) << "upper right of the lower-left corner";
    // The corner's top edge is 20 pixels above the bottom of a 64-pixel picture, so v is (64 - 20)
    // / 64.
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(10.0f / 64, 44.0f / 64));
    image.fillCenter = false;
    mesh.Clear();
    image.PopulateMesh(mesh);
    // Without the centre eight quads remain, with 4 vertices each.
    EXPECT_EQ(mesh.vertices.size(), 32u);
    // A rectangle smaller than its borders shrinks them in proportion.
    image.rectTransform()->sizeDelta = {10, 100};
    mesh.Clear();
    image.PopulateMesh(mesh);
    // The two side borders need 20 but the width is 10, so each shrinks to 5 and the left one ends
    // at -5 + 5 = 0.
    EXPECT_EQ(mesh.vertices[2].position.x, 0.0f);

    // Filled: horizontal from either side, vertical, and radial as a fan that covers the swept share.
    image.rectTransform()->sizeDelta = {200, 100};
    image.type = ImageType::Filled;
    image.fillAmount = 0.25f;
    mesh.Clear();
    image.PopulateMesh(mesh);
    // A quarter of the width of 200 is 50, so the filled part runs from -100 to -50.
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(-50, 50));
    image.fillOrigin = 1;
    mesh.Clear();
    image.PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(50, -50));
    image.fillMethod = FillMethod::Vertical;
    // The origin is shared by the fill methods, so the 1 from the step before must be put back to
    // fill from the bottom: -50 + 25 = -25.
    image.fillOrigin = 0;
    mesh.Clear();
    image.PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(100, -25));
    image.fillMethod = FillMethod::Radial360;
    // On a square the fan covers exactly the swept share.
    image.rectTransform()->sizeDelta = {100, 100};
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f}) {
        image.fillAmount = amount;
        mesh.Clear();
        image.PopulateMesh(mesh);
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec2 a = mesh.vertices[mesh.indices[i]].position,
                            b = mesh.vertices[mesh.indices[i + 1]].position,
                            c = mesh.vertices[mesh.indices[i + 2]].position;
            // Half the cross product of two sides is the triangle's area; abs makes the sum
            // independent of the winding.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        EXPECT_NEAR(area, 10000 * amount, 1.0f) << amount;
    }
    image.fillAmount = 0;
    mesh.Clear();
    image.PopulateMesh(mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(GraphicTest, EffectsGroupsMasksAndCanvasOrderShapeTheDrawList)
{
    Image& back = MakeImage(*canvasObject, {100, 100});
    back.color = {1, 0, 0, 1};
    auto& shadow = back.gameObject().AddComponent<Shadow>();
    shadow.effectDistance = {4, -4};
    VertexHelper mesh;
    back.PopulateMesh(mesh);
    shadow.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // The lower left corner at -50, -50 moved by the effect distance of 4, -4.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-46, -54)) << "the copy comes first, behind";
    EXPECT_EQ(mesh.vertices[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.vertices[4].color, Color(1, 0, 0, 1));
    mesh.Clear();
    back.PopulateMesh(mesh);
    Outline outline;
    outline.ModifyMesh(mesh); // not on an object: inactive, changes nothing
    EXPECT_EQ(mesh.vertices.size(), 4u);
    auto& ring = back.gameObject().AddComponent<Outline>();
    ring.ModifyMesh(mesh);
    // Nine quads: the original and eight copies around it. The mesh held only 4 vertices before,
    // as the detached outline had added none.
    EXPECT_EQ(mesh.vertices.size(), 36u);

    // The top canvas draws last; a group halves alpha; a mask clips its children's commands.
    SceneObject& top = MakeCanvas("Top", 10);
    Image& over = MakeImage(top, {50, 50});
    over.color = {0, 0, 1, 1};
    auto& group = top.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    SceneObject& masked = MakeRect("mask", *canvasObject, {300, 0}, {80, 80});
    masked.AddComponent<RectMask2D>();
    Image& inside = MakeImage(masked, {200, 20});
    inside.color = {0, 1, 0, 1};
    DrawList2D list;
    Ui::DrawCanvases(list);
    ASSERT_GE(list.commands.size(), 2u);
    const Vertex2D& last = list.vertices.back();
    // The last vertex belongs to the top canvas: its blue has an alpha of 1, halved by the group.
    EXPECT_EQ(last.rgba, PackRgba(0, 0, 1, 0.5f));
    bool clipped = false;
    for (const DrawCommand2D& c : list.commands)
        if (c.clip.z > 0) {
            clipped = true;
            // The mask is centred on 940, 360, so its clip starts at 900, 320 and is 80 wide and
            // high. The image inside is 200 wide and would stick out on both sides.
            EXPECT_EQ(c.clip, glm::vec4(640 + 300 - 40, 360 - 40, 80, 80));
        }
    EXPECT_TRUE(clipped);
    // Consecutive flat pieces with the same clip share one command.
    size_t flat = 0;
    for (const DrawCommand2D& c : list.commands)
        flat += !c.image && !c.texture;
    // At most three: the red image with all its effect copies, the clipped green one and the blue
    // one on top.
    EXPECT_LE(flat, 3u);

    // A wholly transparent group draws nothing; a raw image draws its texture with its uv rectangle.
    group.alpha = 0;
    auto& raw = MakeRect("raw", *canvasObject, {-300, 0}, {64, 32}).AddComponent<RawImage>();
    raw.image = std::make_shared<CpuImage>();
    raw.uvRect = {0.5f, 0, 0.5f, 1};
    list.Clear();
    Ui::DrawCanvases(list);
    EXPECT_NE(list.vertices.back().rgba, PackRgba(0, 0, 1, 0.5f));
    // The top canvas no longer draws anything and the raw image is the canvas's newest child, so
    // its command is the last one.
    const DrawCommand2D& rawCommand = list.commands.back();
    EXPECT_EQ(rawCommand.image, raw.image);
    // The uv rectangle starts at 0.5 and is 0.5 wide, so the left edge of the quad must have u =
    // 0.5 and not 0.
    EXPECT_EQ(list.vertices[list.indices[rawCommand.firstIndex + 1]].uv, glm::vec2(0.5f, 0));
}

TEST_F(GraphicTest, TextDrawsGlyphsWithItsOutlineAndItsFontAtTheShownSize)
{
    SceneObject& o = MakeRect("text", *canvasObject, {0, 0}, {300, 60});
    Text& text = o.AddComponent<Text>();
    text.text = "Round 1";
    text.fontSize = 24;
    text.outlineWidth = 2;
    text.color = {1, 1, 0, 1};
    DrawList2D list;
    Ui::DrawCanvases(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].outlineWidth, 2.0f);
    EXPECT_EQ(list.commands[0].outlineRgba, PackRgba(0, 0, 0, 1));
    EXPECT_EQ(list.commands[0].indexCount, 6u * 6) << "six visible glyphs, the blank has none";
    // Taken before the scaler is added, because the layout follows the canvas scale.
    const float heightAt1 = text.Layout().lineHeight;

    // At a canvas scale of 1.5 the glyphs are rendered at 36 pixels, not stretched from 24.
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    Ui::DrawCanvases(list);
    EXPECT_EQ(text.Layout().pixelSize, 36);
    EXPECT_NEAR(text.Layout().lineHeight / heightAt1, 1.5f, 0.1f);
    // The list was not cleared in between, so command 0 shows that DrawCanvases starts it anew.
    // The outline grows with the canvas: 2 * 1.5 = 3.
    EXPECT_EQ(list.commands[0].outlineWidth, 3.0f);
    EXPECT_GT(text.PreferredSize().x, 50);
    EXPECT_LT(text.PreferredSize().x, 120) << "preferred sizes are in canvas units";
}

TEST_F(GraphicTest, ASlicedSpriteKeepsItsFrameAndStretchesItsMiddle)
{
    // A 4x4 picture: a one-pixel red frame around green.
    auto texture = std::make_shared<PixelTexture>();
    texture->width = texture->height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool frame = x == 0 || y == 0 || x == 3 || y == 3;
            texture->rgba.insert(texture->rgba.end(), {uint8_t(frame ? 255 : 0), uint8_t(frame ? 0 : 255), 0, 255});
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 4, 4};
    sprite->border = {1, 1, 1, 1};
    Image& image = MakeImage(*canvasObject, {40, 40});
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    // One border pixel divided by 0.25 gives 4 on screen. The image covers x 620..660 and y
    // 340..380, so its frame takes the outer 4 pixels of that.
    image.pixelsPerUnitMultiplier = 0.25f; // a border of 4 pixels on screen
    DrawList2D list;
    Ui::DrawCanvases(list);
    RgbaImage target;
    target.width = 1280;
    target.height = 720;
    target.Fill(0);
    Rasterise(list, target);
    // Red is in the lowest byte of a target pixel; the mask leaves out the alpha in the highest.
    EXPECT_EQ(target.At(620 + 1, 340 + 1) & 0xFFFFFF, 0x0000FFu) << "corner";
    EXPECT_EQ(target.At(640, 340 + 1) & 0xFFFFFF, 0x0000FFu) << "top edge";
    EXPECT_EQ(target.At(640, 360) & 0xFFFFFF, 0x00FF00u) << "middle";
    EXPECT_EQ(target.At(620 + 14, 360) & 0xFFFFFF, 0x00FF00u) << "inside the frame";
    EXPECT_EQ(target.At(619, 360), 0u) << "outside";
}

} // namespace

} // namespace UiTest
