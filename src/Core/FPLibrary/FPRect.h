#pragma once
// FPRect: an axis-aligned 2D box of the collision tests, with its corners cached. y grows downwards: the top corners
// have y = _y, the bottom ones _y + height; corner z values are 0. Writing x or y (or MoveTo) refreshes the corners;
// writing width or height alone does not.
#include <glm/vec4.hpp>

#include "Core/FPLibrary/FPVector.h"

namespace FPLibrary {

struct FPRect
{
    Fix64 _x, _y;
    FPVector topRight, topLeft, bottomRight, bottomLeft;
    Fix64 width, height, xMax, yMax;

    // A stored rectangle is its four defining values, [x, y, width, height] or an object; the corners, xMax and
    // yMax follow from them once it is read (ReflectAfterRead), as the constructor makes them.
    template <class F>
    static void Describe(F& f)
    {
        f("_x", &FPRect::_x)("_y", &FPRect::_y)("width", &FPRect::width)("height", &FPRect::height).Tuple();
    }
    void ReflectAfterRead() { RefreshCorners(); }

    FPRect() = default;
    FPRect(Fix64 x, Fix64 y, Fix64 width, Fix64 height);
    // A float rectangle (x, y, width, height): each converted by the float rule; xMax and yMax (and the right and
    // bottom corners) convert the float sums x + width and y + height.
    explicit FPRect(const glm::vec4& floatRect);

    Fix64 x() const { return _x; }
    void x(Fix64 value);
    Fix64 y() const { return _y; }
    void y(Fix64 value);
    void MoveTo(const FPVector& point);

    // Strict: rectangles that only touch do not intersect.
    bool Intersects(const FPRect& other) const;
    // The area of the overlap, 0 when they do not intersect.
    Fix64 IntersectArea(const FPRect& other) const;
    // 0 inside; the distance to the nearest edge or corner outside (corner distances include point.z).
    Fix64 DistanceToPoint(const FPVector& point) const;

    // (x, y, width, height) as floats.
    glm::vec4 ToRect() const { return {_x.AsFloat(), _y.AsFloat(), width.AsFloat(), height.AsFloat()}; }

    friend bool operator==(const FPRect& a, const FPRect& b) = default;

private:
    void RefreshCorners();
};

} // namespace FPLibrary
