#pragma once
// Automatic layout: groups that place their children in a row, a column or a grid, elements that state their own
// sizes, and fitters that size a rectangle to its content. The canvas runs it each frame before drawing, widths
// first (the whole tree), then heights, so wrapped text knows its width before its height is asked.
#include <glm/vec2.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Ui/TextLayout.h"

namespace Platform {

struct RectOffset
{
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
    static void Describe(Reflect::Fields<RectOffset>& f);
};

// Sizes an element asks its layout group for (negative: no opinion).
class LayoutElement : public Component
{
    VELLMOR_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    static void Describe(Reflect::Fields<LayoutElement>& f);
};

class LayoutGroup : public Component
{
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's positions and sizes along one axis (0 = x, 1 = y), after this rectangle is sized.
    virtual void Arrange(int axis) = 0;
    // The group's own sizes along an axis, from its children.
    virtual float MinSize(int axis) = 0;
    virtual float PreferredSize(int axis) = 0;
    virtual float FlexibleSize(int axis) = 0;

    RectTransform& rect() const { return *gameObject().rectTransform(); }
    // Active children that take part in layout, in order.
    std::vector<RectTransform*> LayoutChildren() const;

    static void Describe(Reflect::Fields<LayoutGroup>& f);

protected:
    // Puts a child at `position` (from the top-left inner corner, y down) with `size` along one axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    float AlignmentOnAxis(int axis) const; // 0 start, 0.5 middle, 1 end
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;  // the group sets the children's widths
    bool childControlHeight = true; // and heights; otherwise their own sizes are kept

    void Arrange(int axis) override;
    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int axis) override;

    static void Describe(Reflect::Fields<HorizontalOrVerticalLayoutGroup>& f);

protected:
    virtual bool IsVertical() const = 0;

private:
    struct ChildSizes
    {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform& child, int axis) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    VELLMOR_COMPONENT(HorizontalLayoutGroup)
public:
    static void Describe(Reflect::Fields<HorizontalLayoutGroup>& f) { f.Base<HorizontalOrVerticalLayoutGroup>(); }

protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    VELLMOR_COMPONENT(VerticalLayoutGroup)
public:
    static void Describe(Reflect::Fields<VerticalLayoutGroup>& f) { f.Base<HorizontalOrVerticalLayoutGroup>(); }

protected:
    bool IsVertical() const override { return true; }
};

// Cells of one size in rows (or columns), from a start corner.
class GridLayoutGroup : public LayoutGroup
{
    VELLMOR_COMPONENT(GridLayoutGroup)
public:
    VELLMOR_NESTED_ENUM(Corner, int32_t, UpperLeft, UpperRight, LowerLeft, LowerRight)
    VELLMOR_NESTED_ENUM(Axis, int32_t, Horizontal, Vertical)
    VELLMOR_NESTED_ENUM(Constraint, int32_t, Flexible, FixedColumnCount, FixedRowCount)

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int32_t constraintCount = 2;

    void Arrange(int axis) override;
    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int) override { return 0; }

    // Columns and rows for `count` children in the current width and height.
    glm::ivec2 GridShape(size_t count) const;

    static void Describe(Reflect::Fields<GridLayoutGroup>& f);
};

// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public Component
{
    VELLMOR_COMPONENT(ContentSizeFitter)
public:
    VELLMOR_NESTED_ENUM(FitMode, int32_t, Unconstrained, MinSize, PreferredSize)
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
    static void Describe(Reflect::Fields<ContentSizeFitter>& f);
};

namespace LayoutSystem {

// An element's sizes along an axis: a LayoutElement's values win, else its layout group's, else its graphic's
// preferred size (minimum 0, flexible 0).
float MinSize(RectTransform& rt, int axis);
float PreferredSize(RectTransform& rt, int axis);
float FlexibleSize(RectTransform& rt, int axis);
// Runs fitters and groups over a tree: all widths, then all heights.
void Rebuild(RectTransform& root);

} // namespace LayoutSystem

} // namespace Platform
