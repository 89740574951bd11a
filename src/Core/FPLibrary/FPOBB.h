#pragma once
// FPOBB: an oriented 3D box: half-sizes along its axes and a matrix that carries its placement. Following the
// matrix convention of these boxes, the translation sits on the diagonal of Transformation (FPMatrix::Translate).
// Not used by the fight itself.
#include <array>
#include <cstddef>
#include <span>

#include "Core/FPLibrary/FPBB.h"
#include "Core/FPLibrary/FPMatrix.h"

namespace FPLibrary {

struct FPOBB
{
    FPVector Extents;
    FPMatrix Transformation;

    template <class F>
    static void Describe(F& f)
    {
        f("Extents", &FPOBB::Extents)("Transformation", &FPOBB::Transformation);
    }

    FPOBB() = default;
    explicit FPOBB(const FPBB& box) : FPOBB(box.Min, box.Max) {}
    // center = min + (max - min) / 2, Extents = max - center, Transformation = FPMatrix::Translate(center).
    FPOBB(const FPVector& min, const FPVector& max);
    // The box from the component-wise minimum and maximum of the points. Throws ArgumentNullError ("points") when
    // points is null.
    FPOBB(const FPVector* points, size_t count);
    explicit FPOBB(std::span<const FPVector> points) : FPOBB(points.data(), points.size()) {}

    // The eight corners: Center plus or minus each extent, in the order (-,+,+), (+,+,+), (+,-,+), (-,-,+),
    // (-,+,-), (+,+,-), (+,-,-), (-,-,-) of (x, y, z).
    std::array<FPVector, 8> GetCorners() const;
    // Transformation = Transformation * m.
    void Transform(const FPMatrix& m);
    // Extents scaled component-wise or by one factor.
    void Scale(const FPVector& scale);
    void Scale(Fix64 scale);
    // Adds v to the diagonal of Transformation.
    void Translate(const FPVector& v);
    // The full size along each axis: Extents * 2.
    FPVector Size() const;
    // The same as Size.
    FPVector GetSize() const;
    // The squared length of the diagonal, Size().sqrMagnitude().
    Fix64 GetSizeSquared() const;
    // The diagonal of Transformation.
    FPVector Center() const { return Transformation.TranslationVector(); }
    // Whether the point lies inside (edges included): within Extents of Center on each axis.
    bool Contains(const FPVector& point) const;

    friend bool operator==(const FPOBB& a, const FPOBB& b) = default;
};

} // namespace FPLibrary
