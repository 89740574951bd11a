/*
 * Checks the UI layout code by building small trees of rectangles under a canvas, running
 * Canvas::UpdateAllLayouts and comparing the resulting world rectangles with numbers worked out by
 * hand. World rectangles are read only after that pass, so a change to a transform, a group or the
 * screen size is followed by another pass before the next rectangle is checked. The starting
 * screen is 1280x720 with the origin at the bottom left and y pointing up, which is why centred
 * boxes are measured from 640 and 360.
 */
#include "UiFixture.h"

#include "Platform/Ui/Layout.h"

namespace UiTest {

namespace {

using LayoutTest = UiFixture;

// Here x and y are the lower left corner. The checks are non-fatal, so one wrong rectangle reports
// all its wrong sides, and since a failure points at this helper, the label is what tells the
// callers apart.
void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what)
{
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}

TEST_F(LayoutTest, AnchorsPivotsAndStretchPlaceRectanglesInScreenPixels)
{
    // A centred box, a box pinned to the top-right corner by its own top-right, a stretched bar with margins,
    // and a child inside the stretched bar.
    SceneObject& centred = MakeRect("centred", *canvasObject, {10, -20}, {200, 100});
    // Anchor and pivot are both the top-right corner, so the offset of -16 acts as a margin: the
    // right edge is at 1280 - 16 = 1264 and the top at 720 - 16 = 704.
    SceneObject& corner = MakeRect("corner", *canvasObject, {-16, -16}, {120, 40}, {1, 1});
    corner.rectTransform()->pivot = {1, 1};
    // On a stretched axis the size is added to the anchor span, so -40 gives 1280 - 40 = 1240.
    // Vertically both anchors are 0, so 60 is the height itself.
    SceneObject& bar = MakeRect("bar", *canvasObject, {0, 0}, {-40, 60});
    bar.rectTransform()->anchorMin = {0, 0};
    bar.rectTransform()->anchorMax = {1, 0};
    bar.rectTransform()->pivot = {0.5f, 0};
    bar.rectTransform()->anchoredPosition = {0, 20};
    // Its anchors span the left half of the bar, 620 by 60. Less 10 each way that is 610 by 50,
    // centred in the half, so it starts 5 inside the bar's corner at 20.
    SceneObject& inner = MakeRect("inner", bar, {0, 0}, {-10, -10});
    inner.rectTransform()->anchorMin = {0, 0};
    inner.rectTransform()->anchorMax = {0.5f, 1};
    Canvas::UpdateAllLayouts();

    ExpectRect(RectLayout::WorldRect(*centred.rectTransform()), 640 + 10 - 100, 360 - 20 - 50, 200, 100, "centred");
    ExpectRect(RectLayout::WorldRect(*corner.rectTransform()), 1280 - 16 - 120, 720 - 16 - 40, 120, 40, "corner");
    ExpectRect(RectLayout::WorldRect(*bar.rectTransform()), 20, 20, 1240, 60, "bar");
    ExpectRect(RectLayout::WorldRect(*inner.rectTransform()), 25, 25, 610, 50, "inner");
    // The left edge, 1144, belongs to the rectangle while the right edge, 1264, does not, so boxes
    // that share a side do not both claim a point on it.
    EXPECT_TRUE(RectLayout::Contains(*corner.rectTransform(), {1264 - 120, 704 - 1}));
    EXPECT_FALSE(RectLayout::Contains(*corner.rectTransform(), {1264, 700})) << "the right edge is outside";

    // Code that moves the transform directly moves the anchored position with it.
    centred.rectTransform()->localPosition.x += 30;
    // This pass carries the direct move over: the anchored x goes from 10 to 40, and the left edge
    // to 640 + 40 - 100 = 580.
    Canvas::UpdateAllLayouts();
    EXPECT_NEAR(centred.rectTransform()->anchoredPosition.x, 40, 0.01f);
    EXPECT_NEAR(RectLayout::WorldRect(*centred.rectTransform()).x, 580, 0.01f);

    // A scaled node scales its rectangle about its pivot.
    centred.rectTransform()->localScale = {2, 2, 1};
    Canvas::UpdateAllLayouts();
    ExpectRect(RectLayout::WorldRect(*centred.rectTransform()), 680 - 200, 340 - 100, 400, 200, "scaled");
}

TEST_F(LayoutTest, TheScalerMatchesWidthHeightOrABlendOfThem)
{
    CanvasScaler scaler;
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    struct Case
    {
        glm::vec2 screen;
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // At 1280x1440 the width ratio is 1 and the height ratio 2, so a match of 0 gives 1, a match
    // of 1 gives 2 and a half gives the square root of 2. At 2560x720 the ratios are 2 and 1:
    // Expand takes the smaller and Shrink the larger.
    const Case cases[] = {
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        {{1280, 1440}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {{1280, 1440}, ScreenMatchMode::MatchWidthOrHeight, 1, 2.0f},
        {{1280, 1440}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421f}, // halfway in log space
        {{2560, 720}, ScreenMatchMode::Expand, 0, 1.0f},
        {{2560, 720}, ScreenMatchMode::Shrink, 0, 2.0f},
    };
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScale(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.25f;
    EXPECT_EQ(scaler.ComputeScale({1920, 1080}), 1.25f);

    // On a canvas: the root covers the screen in canvas units, and children scale with it.
    auto& onCanvas = canvasObject->AddComponent<CanvasScaler>();
    onCanvas.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    onCanvas.referenceResolution = {1280, 720};
    SceneObject& box = MakeRect("box", *canvasObject, {0, 0}, {100, 50}, {0, 0});
    box.rectTransform()->pivot = {0, 0};
    // The new screen size has to be in place before the layout pass, which derives the canvas
    // scale from it: 1920 / 1280 = 1.5.
    UiFrameInput::NextFrame(Screen(1920, 1080));
    Canvas::UpdateAllLayouts();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(canvasObject->rectTransform()->sizeDelta, glm::vec2(1280, 720));
    ExpectRect(RectLayout::WorldRect(*box.rectTransform()), 0, 0, 150, 75, "scaled box");
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceTheirChildren)
{
    SceneObject& row = MakeRect("row", *canvasObject, {0, 0}, {400, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.padding = {10, 10, 5, 5};
    h.spacing = 10;
    // With forced expansion off, spare width goes only to children that ask for it through
    // flexibleWidth.
    h.childForceExpandWidth = false;
    SceneObject* items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = &MakeRect("item" + std::to_string(i), row, {0, 0}, {10, 10});
        items[i]->AddComponent<LayoutElement>().preferredWidth = 50;
    }
    // The room is 400 - 20 padding - 20 spacing = 360. Three preferred widths take 150, and the
    // remaining 210 goes to this item, making it 260 wide.
    items[2]->GetComponent<LayoutElement>()->flexibleWidth = 1; // takes what is left
    Canvas::UpdateAllLayouts();
    const float left = 640 - 200;
    ExpectRect(RectLayout::WorldRect(*items[0]->rectTransform()), left + 10, 360 - 50 + 5, 50, 90, "first");
    ExpectRect(RectLayout::WorldRect(*items[1]->rectTransform()), left + 70, 360 - 50 + 5, 50, 90, "second");
    ExpectRect(RectLayout::WorldRect(*items[2]->rectTransform()), left + 130, 360 - 50 + 5, 260, 90, "flexible");

    // Too little room: children shrink from preferred towards their minimum.
    for (SceneObject* item : items) {
        item->GetComponent<LayoutElement>()->minWidth = 20;
        item->GetComponent<LayoutElement>()->flexibleWidth = 0;
    }
    row.rectTransform()->sizeDelta.x = 20 + 20 + 3 * 35; // padding, spacing, and halfway between 20 and 50 each
    Canvas::UpdateAllLayouts();
    EXPECT_NEAR(RectLayout::WorldRect(*items[1]->rectTransform()).width, 35, 0.01f);

    // A column that fits its content's preferred height.
    SceneObject& column = MakeRect("column", *canvasObject, {0, 0}, {200, 10});
    // With the pivot on the top edge the fitted column grows downwards from y = 360, so its last
    // line ends at 360 - 132.
    column.rectTransform()->pivot = {0.5f, 1};
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.spacing = 4;
    v.childForceExpandHeight = false;
    column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        MakeRect("line", column, {0, 0}, {10, 10}).AddComponent<LayoutElement>().preferredHeight = 30;
    Canvas::UpdateAllLayouts();
    EXPECT_NEAR(RectLayout::Size(*column.rectTransform()).y, 4 * 30 + 3 * 4, 0.01f);
    const auto lines = column.transform().Children();
    EXPECT_NEAR(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(lines[3])).y, 360 - 132, 0.01f);
    EXPECT_NEAR(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(lines[0])).width, 200, 0.01f);

    // A grid of three columns fills rows from the top left; the last row is partial.
    SceneObject& grid = MakeRect("grid", *canvasObject, {0, 0}, {330, 400}, {0, 1});
    grid.rectTransform()->pivot = {0, 1};
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 10};
    for (int i = 0; i < 7; ++i)
        MakeRect("cell", grid, {0, 0}, {1, 1});
    Canvas::UpdateAllLayouts();
    EXPECT_EQ(g.GridShape(7), glm::ivec2(3, 3));
    const auto cells = grid.transform().Children();
    ExpectRect(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(cells[0])), 0, 720 - 80, 100, 80, "cell 0");
    ExpectRect(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(cells[5])), 220, 720 - 170, 100, 80, "cell 5");
    ExpectRect(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(cells[6])), 0, 720 - 260, 100, 80, "cell 6");
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two fixed columns put seven cells into four rows, hence the preferred height on axis 1 of 4
    // * 80 + 3 * 10 = 350.
    g.constraintCount = 2;
    EXPECT_EQ(g.GridShape(7), glm::ivec2(2, 4));
    EXPECT_NEAR(g.PreferredSize(1), 4 * 80 + 3 * 10, 0.01f);
    // Inactive children take no cell.
    cells[0]->gameObject().SetActive(false);
    Canvas::UpdateAllLayouts();
    EXPECT_NEAR(RectLayout::WorldRect(*dynamic_cast<RectTransform*>(cells[1])).x, 0, 0.01f);
}

} // namespace

} // namespace UiTest
