/*
 * Computes the sizes and positions of interface rectangles in two recursive passes, x over the
 * whole tree and then y. At a node the fitter first sets the node's own size, its group divides
 * that size among the children, and the walk then goes down into them. Size questions run through
 * the same tree: LayoutSystem asks a node's group, which may ask its children through the same
 * functions. Results go only into anchors, sizeDelta and anchoredPosition; localPosition is left
 * to RectLayout's placement. Nothing is cached, so each query works from the current state.
 */
#include "Platform/Ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectLayout.h"

namespace Platform {

void RectOffset::Describe(Reflect::Fields<RectOffset>& f)
{
    f("left", &RectOffset::left)("right", &RectOffset::right)("top", &RectOffset::top)("bottom", &RectOffset::bottom);
}

void LayoutElement::Describe(Reflect::Fields<LayoutElement>& f)
{
    f.Base<Component>()("ignoreLayout", &LayoutElement::ignoreLayout)("minWidth", &LayoutElement::minWidth)(
        "minHeight", &LayoutElement::minHeight)("preferredWidth", &LayoutElement::preferredWidth)(
        "preferredHeight", &LayoutElement::preferredHeight)("flexibleWidth", &LayoutElement::flexibleWidth)(
        "flexibleHeight", &LayoutElement::flexibleHeight);
}

// ---- element sizes -------------------------------------------------------------------------------------------

namespace LayoutSystem {

namespace {

// A disabled component counts as absent, so switching it off lets the next source of a size
// answer.
LayoutElement* ElementOf(RectTransform& rt)
{
    LayoutElement* e = rt.gameObject().GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
LayoutGroup* GroupOf(RectTransform& rt)
{
    LayoutGroup* g = rt.gameObject().GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

// Takes the largest of the enabled graphics along the axis, not their sum, since they share one
// rectangle; with none the answer is 0.
float GraphicPreferred(RectTransform& rt, int axis)
{
    float best = 0;
    for (Graphic* g : rt.gameObject().GetComponents<Graphic>())
        if (g->enabled())
            best = std::max(best, g->PreferredSize()[axis]);
    return best;
}

} // namespace

// A value of 0 in the LayoutElement is a real answer and hides the group; only a negative one
// falls through. Graphics have no say in the minimum.
float MinSize(RectTransform& rt, int axis)
{
    if (LayoutElement* e = ElementOf(rt); e && (axis == 0 ? e->minWidth : e->minHeight) >= 0)
        return axis == 0 ? e->minWidth : e->minHeight;
    if (LayoutGroup* g = GroupOf(rt))
        return g->MinSize(axis);
    return 0;
}

float PreferredSize(RectTransform& rt, int axis)
{
    // Starting from the minimum keeps the result from dropping below it: minimum 80 with preferred
    // 50 gives 80. Arrange needs that order when it clamps a size between the two.
    float value = MinSize(rt, axis);
    if (LayoutElement* e = ElementOf(rt); e && (axis == 0 ? e->preferredWidth : e->preferredHeight) >= 0)
        return std::max(value, axis == 0 ? e->preferredWidth : e->preferredHeight);
    // An enabled group answers in place of the node's graphics, so a background image on the same
    // node does not enlarge it.
    if (LayoutGroup* g = GroupOf(rt))
        return std::max(value, g->PreferredSize(axis));
    return std::max(value, GraphicPreferred(rt, axis));
}

// This is a weight for sharing surplus space, not a length, so it is not compared with the minimum
// or preferred size.
float FlexibleSize(RectTransform& rt, int axis)
{
    if (LayoutElement* e = ElementOf(rt); e && (axis == 0 ? e->flexibleWidth : e->flexibleHeight) >= 0)
        return axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (LayoutGroup* g = GroupOf(rt))
        return g->FlexibleSize(axis);
    return 0;
}

namespace {

void RebuildAxis(RectTransform& node, int axis)
{
    // An inactive node ends the walk for its whole branch, which keeps the sizes it had.
    if (!node.gameObject().activeInHierarchy())
        return;
    // The fitter has to run before the group, because Arrange reads this node's size to find the
    // space it can hand out.
    if (auto* fitter = node.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Fit(axis);
    if (LayoutGroup* group = GroupOf(node))
        group->Arrange(axis);
    // Children come last, since their own fitters and groups build on the size just given to them.
    // A child without a RectTransform ends its branch, even if there are rectangles below it.
    for (Transform* child : node.Children())
        if (auto* r = dynamic_cast<RectTransform*>(child))
            RebuildAxis(*r, axis);
}

} // namespace

void Rebuild(RectTransform& root)
{
    RebuildAxis(root, 0);
    RebuildAxis(root, 1);
}

} // namespace LayoutSystem

// ---- groups --------------------------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    for (Transform* child : rect().Children()) {
        auto* r = dynamic_cast<RectTransform*>(child);
        // Tests the child's own flag rather than the hierarchy, so a group's sizes come out the
        // same while one of its ancestors is inactive.
        if (!r || !r->gameObject().activeSelf())
            continue;
        // ignoreLayout counts only while its LayoutElement is enabled. Such a child gets no slot
        // and no spacing, but RebuildAxis still visits it.
        if (auto* e = r->gameObject().GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(r);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const
{
    // Children hang from the group's top-left corner, so positions grow right and down.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the size
    // itself. The anchors must be joined for this to hold.
    child.sizeDelta[axis] = size;
    // anchoredPosition places the pivot, not the edge. With position 10, size 40 and a pivot of
    // 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30, as y points up while layout counts
    // down.
    if (axis == 0)
        child.anchoredPosition.x = position + size * child.pivot.x;
    else
        child.anchoredPosition.y = -position - size * (1 - child.pivot.y);
}

// Reads the anchor as a cell number in a 3 by 3 table, row by row from the upper left. Value 5
// gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down. Reordering the enum's values would
// break this.
float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int a = static_cast<int>(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

void LayoutGroup::Describe(Reflect::Fields<LayoutGroup>& f)
{
    f.Base<Component>()("padding", &LayoutGroup::padding)("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Describe(Reflect::Fields<HorizontalOrVerticalLayoutGroup>& f)
{
    f.Base<LayoutGroup>()("spacing", &HorizontalOrVerticalLayoutGroup::spacing)(
        "childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)(
        "childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)(
        "childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)(
        "childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

// Gathers what one child asks for along an axis; measuring and Arrange both use it, so a group
// reports sizes by the same rules it later applies.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform& child,
                                                                                     int axis) const
{
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (control) {
        s.min = LayoutSystem::MinSize(child, axis);
        s.preferred = LayoutSystem::PreferredSize(child, axis);
        s.flexible = LayoutSystem::FlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled is rigid: minimum and preferred are both its
        // present size, so it cannot shrink. Its LayoutElement matters here only through a fitter.
        float own = RectLayout::Size(child)[axis];
        // The child's fitter runs after this group has arranged, so its result is worked out in
        // advance. Using the present size would place the neighbours by a stale value.
        if (auto* fitter = child.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
            const auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
            if (mode == ContentSizeFitter::FitMode::MinSize)
                own = LayoutSystem::MinSize(child, axis);
            else if (mode == ContentSizeFitter::FitMode::PreferredSize)
                own = LayoutSystem::PreferredSize(child, axis);
        }
        s.min = s.preferred = own;
        s.flexible = 0;
    }
    // Forced expansion raises the weight to at least 1 and keeps a larger one. For a rigid child
    // only the slot grows, not the child.
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis)
{
    // True when the axis is the one the children are lined up on: x for a row, y for a column.
    // Sizes add up along it, while across it the largest child decides.
    const bool along = (axis == 1) == IsVertical();
    const auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children)
        total = along ? total + SizesOf(*c, axis).min : std::max(total, SizesOf(*c, axis).min);
    // There is one gap fewer than there are children. Minimums of 20, 30 and 40 with spacing 5
    // give 90 + 10 before padding. The empty check matters because size() is unsigned and 0 - 1
    // would wrap to a huge number.
    if (along && !children.empty())
        total += spacing * (children.size() - 1);
    return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

// Same sum or maximum as MinSize, over preferred sizes; an empty group asks for its padding alone.
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis)
{
    const bool along = (axis == 1) == IsVertical();
    const auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children)
        total = along ? total + SizesOf(*c, axis).preferred : std::max(total, SizesOf(*c, axis).preferred);
    if (along && !children.empty())
        total += spacing * (children.size() - 1);
    return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

// Weights carry no padding or spacing. With forced expansion each child counts at least 1, so a
// nested group that has children also passes a weight up to its parent.
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis)
{
    const bool along = (axis == 1) == IsVertical();
    float total = 0;
    for (RectTransform* c : LayoutChildren())
        total = along ? total + SizesOf(*c, axis).flexible : std::max(total, SizesOf(*c, axis).flexible);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis)
{
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    const bool along = (axis == 1) == IsVertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float start = axis == 0 ? padding.left : padding.top;
    // Relies on this rectangle having its final size for the axis, and can be negative when the
    // padding is larger than the rectangle.
    const float available = RectLayout::Size(rect())[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    const float alignment = AlignmentOnAxis(axis);

    if (!along) {
        for (RectTransform* c : children) {
            const ChildSizes s = SizesOf(*c, axis);
            // A flexible child fills the space, others stop at their preferred size. With 200
            // available, minimum 50 and preferred 120, the size is 200 or 120. std::clamp needs
            // its lower bound not to exceed the upper one, hence the inner max when the space is
            // below the minimum.
            const float size =
                control ? std::clamp(available, s.min, s.flexible > 0 ? std::max(available, s.min) : s.preferred)
                        : s.preferred;
            // A child larger than the space makes the difference negative, so it sticks out
            // according to the alignment: at the far side for 0, on both sides for 0.5.
            SetChildAlongAxis(*c, axis, start + (available - size) * alignment, size);
        }
        return;
    }

    // Each child is measured once here, before any is changed, and the loops below reuse the
    // results by index.
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    std::vector<ChildSizes> sizes;
    for (RectTransform* c : children) {
        sizes.push_back(SizesOf(*c, axis));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    const float gaps = spacing * (children.size() - 1);
    const float room = available - gaps;
    // Below the preferred total, sizes shrink from preferred towards minimum; above it, flexible children share
    // what is left. With nothing flexible the row is aligned as a block.
    const float shrink =
        totalPreferred > totalMin ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 1.0f;
    // Minimums 50 and 50, preferred 100 and 150, room 175: shrink is 75 / 150 = 0.5 and the slots
    // are 75 and 100. With room 290 the surplus is 40, which weights 1 and 3 split into 10 and 30.
    // Below the total minimum, slots stay at their minimum and the row overflows.
    const float surplus = std::max(0.0f, room - totalPreferred);
    float used = 0;
    std::vector<float> slot(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        slot[i] = room < totalPreferred ? s.min + (s.preferred - s.min) * shrink : s.preferred;
        if (totalFlexible > 0)
            slot[i] += surplus * s.flexible / totalFlexible;
        used += slot[i];
    }
    float position = start;
    // Flexible children have already taken the whole surplus, so only a row without them has space
    // left to align. The max keeps an overflowing row at the leading padding.
    if (totalFlexible <= 0)
        position += std::max(0.0f, room - used) * alignment;
    for (size_t i = 0; i < children.size(); ++i) {
        // A controlled child fills its slot, making the offset below 0. A rigid one keeps its size
        // and is aligned inside a slot that forced expansion may have widened.
        const float size = control ? slot[i] : sizes[i].preferred;
        SetChildAlongAxis(*children[i], axis, position + (slot[i] - size) * alignment, size);
        position += slot[i] + spacing;
    }
}

// ---- grid ----------------------------------------------------------------------------------------------------

void GridLayoutGroup::Describe(Reflect::Fields<GridLayoutGroup>& f)
{
    f.Base<LayoutGroup>()("cellSize", &GridLayoutGroup::cellSize)("spacing", &GridLayoutGroup::spacing)(
        "startCorner", &GridLayoutGroup::startCorner)("startAxis", &GridLayoutGroup::startAxis)(
        "constraint", &GridLayoutGroup::constraint)("constraintCount", &GridLayoutGroup::constraintCount);
}

// The counts are capped at the number of children, so Arrange aligns a block without empty columns
// or rows. The other count is rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
glm::ivec2 GridLayoutGroup::GridShape(size_t count) const
{
    const int n = static_cast<int>(count);
    if (n == 0)
        return {0, 0};
    const int fixed = std::max(1, constraintCount);
    const glm::vec2 size = RectLayout::Size(rect());
    auto fitting = [&](int axis) {
        // Adding one spacing accounts for the last cell having no gap after it: 320 inside with
        // cells of 100 and spacing 10 gives 330 / 110 = 3, where 320 / 110 would give 2. The small
        // extra term absorbs rounding, and a space too narrow for one cell still counts as 1.
        const float inner = size[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
        return std::max(
            1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / (cellSize[axis] + spacing[axis]))));
    };
    int columns = 0, rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(fixed, n);
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(fixed, n);
        columns = (n + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        columns = std::min(fitting(0), n);
        rows = (n + columns - 1) / columns;
    } else {
        rows = std::min(fitting(1), n);
        columns = (n + rows - 1) / rows;
    }
    return {columns, rows};
}

// The minimum width is one column unless the column count is fixed, as a flexible grid can wrap
// down to that. The height then follows from the rows needed at the current width or the fixed
// count.
float GridLayoutGroup::MinSize(int axis)
{
    const size_t n = LayoutChildren().size();
    const int fixed = std::max(1, constraintCount);
    int cells = 1;
    if (n == 0)
        cells = 0;
    else if (axis == 0 && constraint == Constraint::FixedColumnCount)
        cells = fixed;
    else if (axis == 1 && constraint == Constraint::FixedRowCount)
        cells = fixed;
    else if (axis == 1)
        cells = GridShape(n).y;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Without children only the padding remains; the max stops the gap count from becoming -1.
    return pad + cells * cellSize[axis] + std::max(0, cells - 1) * spacing[axis];
}

float GridLayoutGroup::PreferredSize(int axis)
{
    const size_t n = LayoutChildren().size();
    if (axis == 1 || constraint != Constraint::Flexible)
        return axis == 0
                   ? padding.horizontal() + GridShape(n).x * cellSize.x + std::max(0, GridShape(n).x - 1) * spacing.x
                   : padding.vertical() + GridShape(n).y * cellSize.y + std::max(0, GridShape(n).y - 1) * spacing.y;
    // A flexible grid prefers to be square.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    // Worked out from the child count alone, not from the current width: 7 children give
    // ceil(2.65) = 3 columns, so 320 plus padding with cells of 100 and spacing 10.
    return padding.horizontal() + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
}

void GridLayoutGroup::Arrange(int axis)
{
    const auto children = LayoutChildren();
    const glm::ivec2 shape = GridShape(children.size());
    // An empty grid has shape 0 by 0, so leaving here also avoids the modulo by zero in the loop.
    if (children.empty())
        return;
    const glm::vec2 size = RectLayout::Size(rect());
    const float inner = size[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    const int cells = shape[axis];
    const float block = cells * cellSize[axis] + (cells - 1) * spacing[axis];
    const float start = (axis == 0 ? padding.left : padding.top) + (inner - block) * AlignmentOnAxis(axis);
    // Each axis is mirrored on its own. Rows count downwards, so it is the lower corners that
    // reverse them.
    const bool flip = axis == 0 ? (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
                                : (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight);
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        int column = 0, row = 0;
        // The start axis decides which index runs fastest. With 3 columns filled horizontally,
        // child 4 lands in column 1, row 1. As columns times rows is at least the child count,
        // neither index leaves the grid.
        if (startAxis == Axis::Horizontal) {
            column = index % shape.x;
            row = index / shape.x;
        } else {
            row = index % shape.y;
            column = index / shape.y;
        }
        int cell = axis == 0 ? column : row;
        // Mirrors the cell within the axis: with 3 cells, 0 becomes 2 and 1 stays. An incomplete
        // last row therefore starts at the chosen corner.
        if (flip)
            cell = cells - 1 - cell;
        SetChildAlongAxis(*children[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

// ---- fitter --------------------------------------------------------------------------------------------------

void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rt = gameObject().rectTransform();
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained)
        return;
    // The size comes from the node's own LayoutElement, group or graphics, never from the
    // rectangle's present size along this axis unless a group reads it.
    const float size =
        mode == FitMode::MinSize ? LayoutSystem::MinSize(*rt, axis) : LayoutSystem::PreferredSize(*rt, axis);
    RectLayout::SetSizeWithCurrentAnchors(*rt, axis, size);
}

void ContentSizeFitter::Describe(Reflect::Fields<ContentSizeFitter>& f)
{
    f.Base<Component>()("horizontalFit", &ContentSizeFitter::horizontalFit)("verticalFit",
                                                                            &ContentSizeFitter::verticalFit);
}

} // namespace Platform
