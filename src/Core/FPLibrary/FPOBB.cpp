/*
 * Builds boxes from corners or point sets and answers size, corner and containment queries. The
 * centre lives on the diagonal of Transformation and the half-sizes in Extents; GetCorners and
 * Contains read just these two, so the other matrix elements do not affect them.
 */
#include "Core/FPLibrary/FPOBB.h"

namespace FPLibrary {

FPOBB::FPOBB(const FPVector& min, const FPVector& max)
{
    const FPVector center = min + (max - min) / Fix64(2);
    // Taken from the rounded centre, so centre plus Extents gives max exactly. For 2 to 6 the
    // centre is 4 and the extent 2.
    Extents = max - center;
    Transformation = FPMatrix::Translate(center);
}

FPOBB::FPOBB(const FPVector* points, size_t count)
{
    // A default-constructed span arrives with a null pointer, so it throws too, although its count
    // is 0.
    if (points == nullptr)
        throw ArgumentNullError("points");
    // Starting from the opposite extremes lets the first point replace both bounds.
    FPVector min = FPVector::MaxValue, max = FPVector::MinValue;
    for (size_t i = 0; i < count; ++i) {
        min = FPVector::Min(min, points[i]);
        max = FPVector::Max(max, points[i]);
    }
    *this = FPOBB(min, max);
}

std::array<FPVector, 8> FPOBB::GetCorners() const
{
    const FPVector c = Center();
    const Fix64 ex = Extents.x, ey = Extents.y, ez = Extents.z;
    return {c + FPVector(-ex, ey, ez),  c + FPVector(ex, ey, ez),   c + FPVector(ex, -ey, ez),
            c + FPVector(-ex, -ey, ez), c + FPVector(-ex, ey, -ez), c + FPVector(ex, ey, -ez),
            c + FPVector(ex, -ey, -ez), c + FPVector(-ex, -ey, -ez)};
}

void FPOBB::Transform(const FPMatrix& m)
{
    Transformation = Transformation * m;
}

void FPOBB::Scale(const FPVector& scale)
{
    Extents = FPVector::Scale(Extents, scale);
}

void FPOBB::Scale(Fix64 scale)
{
    Extents = Extents * scale;
}

void FPOBB::Translate(const FPVector& v)
{
    Transformation.SetTranslationVector(Transformation.TranslationVector() + v);
}

FPVector FPOBB::Size() const
{
    return Extents + Extents;
}

FPVector FPOBB::GetSize() const
{
    return Size();
}

Fix64 FPOBB::GetSizeSquared() const
{
    return Size().sqrMagnitude();
}

bool FPOBB::Contains(const FPVector& point) const
{
    // The absolute offset tests both faces of an axis at once: with centre 4 and extent 2, point 2
    // gives 2 and is inside, point 1 gives 3 and is outside.
    const FPVector offset = FPVector::Abs(point - Center());
    return offset.x <= Extents.x && offset.y <= Extents.y && offset.z <= Extents.z;
}

} // namespace FPLibrary
