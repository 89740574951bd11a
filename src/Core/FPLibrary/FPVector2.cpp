/*
 * Holds the normalising, angle and conversion code kept out of the header; Angle normalises copies
 * of both inputs before taking their dot product.
 */
#include "Core/FPLibrary/FPVector2.h"

#include "Core/FPLibrary/FPVector.h"
#include "Core/FPLibrary/TextFormat.h"

namespace FPLibrary {

void FPVector2::Normalize()
{
    // For (0, 0) this division gives -1, and 0 * -1 keeps both components 0.
    const Fix64 factor = Fix64::One / magnitude();
    x *= factor;
    y *= factor;
}

FPVector2 FPVector2::Normalize(const FPVector2& v)
{
    FPVector2 result = v;
    result.Normalize();
    return result;
}

Fix64 FPVector2::Angle(const FPVector2& a, const FPVector2& b)
{
    return Fix64::Acos(Dot(a.normalized(), b.normalized())) * Fix64::Rad2Deg;
}

std::string FPVector2::ToString() const
{
    return Detail::TupleOneDecimal({x.AsFloat(), y.AsFloat()});
}

FPVector FPVector2::ToFPVector() const
{
    return {x, y, Fix64::Zero};
}

} // namespace FPLibrary
