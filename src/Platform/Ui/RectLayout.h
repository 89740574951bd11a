#pragma once
// Rectangles of RectTransforms. A rectangle's size is its anchors' share of the parent's size plus `sizeDelta`; its
// pivot stands at the anchors' reference point (the anchors' corners mixed by the pivot) moved by
// `anchoredPosition`. The local rectangle has its lower-left corner at -pivot × size. World space of a screen
// canvas is screen pixels, origin at the bottom left, y up.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

#include "Platform/Scene/Object.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {

namespace RectLayout {

// The parent's RectTransform, or null at the top of an interface tree.
RectTransform* ParentRect(const RectTransform& rt);
// Size in local units (the top of a tree has its sizeDelta).
glm::vec2 Size(const RectTransform& rt);
// The rectangle in the node's own space.
UiRect LocalRect(const RectTransform& rt);
// Sets localPosition (x, y) from the anchors, pivot and anchoredPosition; z is kept. A localPosition moved by
// other code since the last placement is taken into anchoredPosition first, so both ways of moving work.
void Place(RectTransform& rt);
// Places the node and every node below it, in tree order.
void PlaceTree(RectTransform& rt);
// Corners in world space: lower left, upper left, upper right, lower right.
std::array<glm::vec3, 4> WorldCorners(const RectTransform& rt);
// The bounding rectangle of the world corners.
UiRect WorldRect(const RectTransform& rt);
// A world point (screen pixels) in the node's local space.
glm::vec2 WorldToLocal(const RectTransform& rt, glm::vec2 screenPoint);
// Whether a screen point falls inside the node's rectangle.
bool Contains(const RectTransform& rt, glm::vec2 screenPoint);
// Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
void SetSizeWithCurrentAnchors(RectTransform& rt, int axis, float size);
// Anchors both at `anchor` (keeping the size): what layout groups do to their children.
void SetAnchorsTopLeft(RectTransform& rt);
// Forgets the placement records of destroyed nodes (called once a frame by the canvases).
void Prune();

} // namespace RectLayout

} // namespace Platform
