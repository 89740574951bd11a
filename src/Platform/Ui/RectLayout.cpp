/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into sizes, local positions and world
 * rectangles. Sizes are found by recursion up the chain of RectTransform parents, so they follow
 * any change at once. Place writes localPosition and records it in a table shared by all trees,
 * which later tells it whether other code moved the node. The world functions read the transform
 * matrices, so nodes must be placed before corners or hit tests reflect new anchors.
 */
#include "Platform/Ui/RectLayout.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <unordered_map>

namespace Platform::RectLayout {

namespace {

// Where each node was last put, to notice code that moves localPosition directly.
std::unordered_map<uint64_t, glm::vec2>& Placed()
{
    static std::unordered_map<uint64_t, glm::vec2> placed;
    return placed;
}

} // namespace

RectTransform* ParentRect(const RectTransform& rt)
{
    Transform* parent = rt.parent();
    return parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
}

glm::vec2 Size(const RectTransform& rt)
{
    // A parent that is not a RectTransform ends the recursion just as no parent does. With anchors
    // 0.25 to 0.75, a parent 400 wide and sizeDelta 20, the width is 200 + 20 = 220.
    const RectTransform* parent = ParentRect(rt);
    if (!parent)
        return rt.sizeDelta;
    return (rt.anchorMax - rt.anchorMin) * Size(*parent) + rt.sizeDelta;
}

UiRect LocalRect(const RectTransform& rt)
{
    const glm::vec2 size = Size(rt);
    return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

void Place(RectTransform& rt)
{
    const RectTransform* parent = ParentRect(rt);
    if (!parent)
        return;
    auto& placed = Placed();
    auto it = placed.find(rt.Handle());
    // If the node was last put at x 15 and now stands at 25, the 10 goes into anchoredPosition
    // before it is used, or the move would be overwritten below. The exact comparison works
    // because the record holds the very values written.
    if (it != placed.end()) {
        const glm::vec2 now(rt.localPosition.x, rt.localPosition.y);
        if (now != it->second)
            rt.anchoredPosition += now - it->second;
    }
    const UiRect p = LocalRect(*parent);
    const glm::vec2 anchorLo = p.min() + rt.anchorMin * p.size();
    const glm::vec2 anchorHi = p.min() + rt.anchorMax * p.size();
    // The pivot sits at the reference point: where it would be if the rectangle exactly spanned its anchors.
    const glm::vec2 reference = anchorLo + rt.pivot * (anchorHi - anchorLo);
    const glm::vec2 position = reference + rt.anchoredPosition;
    rt.localPosition.x = position.x;
    rt.localPosition.y = position.y;
    placed[rt.Handle()] = position;
}

void PlaceTree(RectTransform& rt)
{
    Place(rt);
    // A child without a RectTransform stops the walk, so rectangles beneath it are not placed from
    // here.
    for (Transform* child : rt.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
            PlaceTree(*childRect);
}

std::array<glm::vec3, 4> WorldCorners(const RectTransform& rt)
{
    const UiRect r = LocalRect(rt);
    const glm::mat4 m = rt.localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

UiRect WorldRect(const RectTransform& rt)
{
    const auto corners = WorldCorners(rt);
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return UiRect::MinMax(lo, hi);
}

glm::vec2 WorldToLocal(const RectTransform& rt, glm::vec2 screenPoint)
{
    // Screen canvases lie in the z = 0 plane of the world: take the point on the node's plane under the pixel.
    const glm::mat4 inverse = rt.worldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(inverse * glm::vec4(screenPoint, 0, 1));
    const glm::vec3 axis = glm::vec3(inverse * glm::vec4(0, 0, 1, 0));
    if (std::abs(axis.z) > 1e-6f) {
        // Solves origin.z + t * axis.z = 0, the point where the line through the pixel meets the
        // node's plane. A plane seen edge-on has no such point, so the z test falls back to
        // dropping z.
        const float t = -origin.z / axis.z;
        return glm::vec2(origin + axis * t);
    }
    return glm::vec2(origin);
}

bool Contains(const RectTransform& rt, glm::vec2 screenPoint)
{
    return LocalRect(rt).Contains(WorldToLocal(rt, screenPoint));
}

void SetSizeWithCurrentAnchors(RectTransform& rt, int axis, float size)
{
    const RectTransform* parent = ParentRect(rt);
    const float parentSize = parent ? Size(*parent)[axis] : 0;
    // Size solved for sizeDelta: stretched over a parent 400 wide, a size of 300 needs -100.
    rt.sizeDelta[axis] = size - (rt.anchorMax[axis] - rt.anchorMin[axis]) * parentSize;
}

void SetAnchorsTopLeft(RectTransform& rt)
{
    // The size must be read before the anchors change, as it depends on them. anchoredPosition
    // stays as it is, so it now counts from the parent's top-left corner.
    const glm::vec2 size = Size(rt);
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = size;
}

void Prune()
{
    auto& placed = Placed();
    // erase returns the following entry, which keeps the iterator valid during removal.
    for (auto it = placed.begin(); it != placed.end();)
        it = Detail::Resolve(it->first) ? std::next(it) : placed.erase(it);
}

} // namespace Platform::RectLayout
