/*
 * Keeps a box's cached corners in step with its position and size, and answers overlap and
 * distance queries. The setters and MoveTo change the position and then rebuild the cache through
 * RefreshCorners. The overlap tests read the cached edges, while DistanceToPoint works from
 * position and size, so a direct write to width or height reaches only the latter until the next
 * refresh.
 */
#include "Core/FPLibrary/FPRect.h"

namespace FPLibrary {

FPRect::FPRect(Fix64 x, Fix64 y, Fix64 width, Fix64 height) : _x(x), _y(y), width(width), height(height)
{
    RefreshCorners();
}

FPRect::FPRect(const glm::vec4& floatRect) : _x(floatRect.x), _y(floatRect.y), width(floatRect.z), height(floatRect.w)
{
    // The right and bottom edges come from the float sums, not from the converted parts.
    xMax = Fix64(floatRect.x + floatRect.z);
    yMax = Fix64(floatRect.y + floatRect.w);
    topLeft = {_x, _y, Fix64::Zero};
    topRight = {xMax, _y, Fix64::Zero};
    bottomLeft = {_x, yMax, Fix64::Zero};
    bottomRight = {xMax, yMax, Fix64::Zero};
}

void FPRect::x(Fix64 value)
{
    _x = value;
    RefreshCorners();
}

void FPRect::y(Fix64 value)
{
    _y = value;
    RefreshCorners();
}

void FPRect::MoveTo(const FPVector& point)
{
    _x = point.x;
    _y = point.y;
    RefreshCorners();
}

void FPRect::RefreshCorners()
{
    // Both edges derive from the four defining values: _x = 1 and width = 3 give a right edge of
    // 4.
    const Fix64 right = _x + width, bottom = _y + height;
    topLeft = {_x, _y, Fix64::Zero};
    topRight = {right, _y, Fix64::Zero};
    bottomLeft = {_x, bottom, Fix64::Zero};
    bottomRight = {right, bottom, Fix64::Zero};
    xMax = right;
    yMax = bottom;
}

bool FPRect::Intersects(const FPRect& other) const
{
    return other.topLeft.x < topRight.x && topLeft.x < other.topRight.x && other.topLeft.y < bottomLeft.y &&
           topLeft.y < other.bottomLeft.y;
}

Fix64 FPRect::IntersectArea(const FPRect& other) const
{
    if (!Intersects(other))
        return Fix64::Zero;
    // The overlap runs from the larger near edge to the smaller far edge: x spans 0 to 4 and 3 to
    // 9 give a width of 4 - 3 = 1.
    const Fix64 height = FPMath::Min(yMax, other.yMax) - FPMath::Max(_y, other._y);
    const Fix64 width = FPMath::Min(xMax, other.xMax) - FPMath::Max(_x, other._x);
    return height * width;
}

Fix64 FPRect::DistanceToPoint(const FPVector& p) const
{
    const Fix64 left = _x, right = _x + width, top = _y, bottom = _y + height;
    if (p.x < left) {
        if (p.y < top)
            return (p - FPVector(left, top, Fix64::Zero)).magnitude();
        if (p.y <= bottom)
            return left - p.x;
        return (p - FPVector(left, bottom, Fix64::Zero)).magnitude();
    }
    if (p.x <= right) {
        if (p.y < top)
            return top - p.y;
        if (p.y > bottom)
            return p.y - bottom;
        return Fix64::Zero;
    }
    if (p.y < top)
        return (p - FPVector(right, top, Fix64::Zero)).magnitude();
    if (p.y <= bottom)
        return p.x - right;
    // For a box from (0, 0) to (4, 2), the point (7, 6, 0) ends here with offset (3, 4, 0) and
    // distance 5.
    return (p - FPVector(right, bottom, Fix64::Zero)).magnitude();
}

} // namespace FPLibrary
