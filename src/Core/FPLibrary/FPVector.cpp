/*
 * Implements the vector operations that need a square root, trigonometry, a matrix or text output.
 * Lengths go through Fix64::Sqrt, and the direction-based methods share Normalize, so its handling
 * of a zero vector carries over to them.
 */
#include "Core/FPLibrary/FPVector.h"

#include "Core/FPLibrary/FPMatrix.h"
#include "Core/FPLibrary/FPVector2.h"
#include "Core/FPLibrary/TextFormat.h"

namespace FPLibrary {

Fix64 FPVector::Distance(const FPVector& a, const FPVector& b)
{
    const Fix64 dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return Fix64::Sqrt(dx * dx + dy * dy + dz * dz);
}

void FPVector::Normalize()
{
    // A zero vector stays zero: One / 0 is -1, and every component times it is 0.
    const Fix64 factor = Fix64::One / Fix64::Sqrt(x * x + y * y + z * z);
    // The factor is computed before any component changes, because it depends on all three.
    x *= factor;
    y *= factor;
    z *= factor;
}

FPVector FPVector::Normalize(const FPVector& v)
{
    FPVector result = v;
    result.Normalize();
    return result;
}

FPVector FPVector::ClampMagnitude(const FPVector& v, Fix64 maxLength)
{
    return Normalize(v) * maxLength;
}

FPVector FPVector::Slerp(const FPVector& from, const FPVector& to, Fix64 t)
{
    const Fix64 dot = Dot(from, to);
    // The dot product serves as a cosine, so both inputs must have unit length. At 90 degrees
    // apart, t = 0.5 turns 45 degrees from the start.
    const Fix64 theta = Fix64::Acos(dot) * t;
    const FPVector relative = Normalize(to - from * dot);
    return from * Fix64::Cos(theta) + relative * Fix64::Sin(theta);
}

FPVector FPVector::MoveTowards(const FPVector& current, const FPVector& target, Fix64 maxDelta)
{
    const FPVector diff = target - current;
    const Fix64 distance = diff.magnitude();
    // From 0 towards 10, a maxDelta of 3 gives 3 and one of 12 gives the target. A negative
    // maxDelta moves away from the target.
    if (maxDelta < distance && distance != Fix64::Zero)
        return current + (diff / distance) * maxDelta;
    return target;
}

Fix64 FPVector::Angle(const FPVector& a, const FPVector& b)
{
    // Normalising first makes the angle independent of length.
    return Fix64::Acos(Dot(a.normalized(), b.normalized())) * Fix64::Rad2Deg;
}

FPVector FPVector::Transform(const FPVector& v, const FPMatrix& m)
{
    // Only the 3x3 part is read, so no translation is applied.
    return {v.x * m.M11 + v.y * m.M21 + v.z * m.M31, v.x * m.M12 + v.y * m.M22 + v.z * m.M32,
            v.x * m.M13 + v.y * m.M23 + v.z * m.M33};
}

FPVector FPVector::TransposedTransform(const FPVector& v, const FPMatrix& m)
{
    // For a pure rotation matrix this undoes Transform, up to rounding.
    return {v.x * m.M11 + v.y * m.M12 + v.z * m.M13, v.x * m.M21 + v.y * m.M22 + v.z * m.M23,
            v.x * m.M31 + v.y * m.M32 + v.z * m.M33};
}

std::string FPVector::ToString() const
{
    return Detail::TupleOneDecimal({x.AsFloat(), y.AsFloat(), z.AsFloat()});
}

FPVector2 FPVector::ToFPVector2() const
{
    return {x, y};
}

} // namespace FPLibrary
