/*
 * Does plane geometry on pairs of fixed-point numbers, and nearly all of it reduces to per-axis
 * Fix64 operators. The named functions forward to those operators, while interpolation and curves
 * pass each axis separately to the scalar FPMath versions. Length, distance and normalising build
 * on the squared length and Fix64::Sqrt, so they cannot be constexpr. Sums and products wrap
 * silently, so callers must keep coordinates small enough for their squares. Floats appear in the
 * glm conversions and in ToString.
 */
#pragma once
// FPVector2: a 2D vector of Fix64, the two-dimensional counterpart of FPVector (the fight itself works in 3D).
#include <string>

#include <glm/vec2.hpp>

#include "Core/FPLibrary/FPMath.h"

namespace FPLibrary {

// A forward declaration is enough because ToFPVector is only declared here; its body needs the
// full type.
struct FPVector;

struct FPVector2
{
    Fix64 x, y;

    // Passes each name with its member pointer to f, x before y. Each call must return something
    // callable again, and the last result must offer Tuple().
    template <class F>
    static void Describe(F& f)
    {
        f("x", &FPVector2::x)("y", &FPVector2::y).Tuple();
    }

    // Gives (0, 0), since a default Fix64 has raw value 0.
    constexpr FPVector2() = default;
    constexpr FPVector2(Fix64 x, Fix64 y) : x(x), y(y) {}
    // Whole numbers (each scaled by 2^32).
    template <std::integral I>
    constexpr FPVector2(I x, I y) : x(x), y(y)
    {}
    // Explicit so that a lone number never turns into a vector silently: v + s with a Fix64 s does
    // not compile.
    explicit constexpr FPVector2(Fix64 xy) : x(xy), y(xy) {}

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const FPVector2 zeroVector, oneVector, rightVector, leftVector, upVector, downVector;
    static constexpr FPVector2 zero();
    static constexpr FPVector2 one();
    static constexpr FPVector2 right();
    static constexpr FPVector2 left();
    static constexpr FPVector2 up();
    static constexpr FPVector2 down();

    friend constexpr FPVector2 operator+(const FPVector2& a, const FPVector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FPVector2 operator-(const FPVector2& a, const FPVector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr FPVector2 operator-(const FPVector2& v) { return {-v.x, -v.y}; }
    // Each product is floored, not rounded toward zero: times Half, raw 1 becomes 0 but raw -1
    // stays -1. Negating before or after scaling can therefore differ by one raw step.
    friend constexpr FPVector2 operator*(const FPVector2& v, Fix64 s) { return {v.x * s, v.y * s}; }
    friend constexpr FPVector2 operator*(Fix64 s, const FPVector2& v) { return {v.x * s, v.y * s}; }
    // Component-wise product.
    friend constexpr FPVector2 operator*(const FPVector2& a, const FPVector2& b) { return {a.x * b.x, a.y * b.y}; }
    // A zero divisor does not throw: (3, 4) / 0 gives (-1, -1).
    friend constexpr FPVector2 operator/(const FPVector2& v, Fix64 s) { return {v.x / s, v.y / s}; }
    // Compares raw bits with no tolerance, so results that differ by one raw step are unequal.
    friend constexpr bool operator==(const FPVector2& a, const FPVector2& b) = default;
    // The whole result is built before it is assigned, so v += v works, as does v -= v.
    constexpr FPVector2& operator+=(const FPVector2& b) { return *this = *this + b; }
    constexpr FPVector2& operator-=(const FPVector2& b) { return *this = *this - b; }
    constexpr FPVector2& operator*=(Fix64 s) { return *this = *this * s; }
    constexpr FPVector2& operator/=(Fix64 s) { return *this = *this / s; }

    static constexpr FPVector2 Add(const FPVector2& a, const FPVector2& b) { return a + b; }
    static constexpr FPVector2 Subtract(const FPVector2& a, const FPVector2& b) { return a - b; }
    static constexpr FPVector2 Multiply(const FPVector2& v, Fix64 s) { return v * s; }
    static constexpr FPVector2 Multiply(const FPVector2& a, const FPVector2& b) { return a * b; }
    static constexpr FPVector2 Divide(const FPVector2& v, Fix64 s) { return v / s; }
    static constexpr FPVector2 Negate(const FPVector2& v) { return -v; }
    static constexpr Fix64 Dot(const FPVector2& a, const FPVector2& b) { return a.x * b.x + a.y * b.y; }
    // The sum must stay below 2^31. A gap of 46340 on one axis fits (2147395600), but 46341
    // squares to 2147488281 and wraps negative, which makes Sqrt in Distance throw.
    static constexpr Fix64 DistanceSquared(const FPVector2& a, const FPVector2& b)
    {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }
    static Fix64 Distance(const FPVector2& a, const FPVector2& b) { return Fix64::Sqrt(DistanceSquared(a, b)); }
    constexpr Fix64 LengthSquared() const { return x * x + y * y; }
    constexpr Fix64 sqrMagnitude() const { return LengthSquared(); }
    Fix64 magnitude() const { return Fix64::Sqrt(LengthSquared()); }
    // Each component times One / magnitude; a zero vector stays zero.
    void Normalize();
    static FPVector2 Normalize(const FPVector2& v);
    FPVector2 normalized() const { return Normalize(*this); }
    // Normalised times maxLength, whatever the length (shorter vectors are scaled up).
    static FPVector2 ClampMagnitude(const FPVector2& v, Fix64 maxLength) { return Normalize(v) * maxLength; }
    // Component-wise; ties take b.
    static constexpr FPVector2 Min(const FPVector2& a, const FPVector2& b)
    {
        return {FPMath::Min(a.x, b.x), FPMath::Min(a.y, b.y)};
    }
    static constexpr FPVector2 Max(const FPVector2& a, const FPVector2& b)
    {
        return {FPMath::Max(a.x, b.x), FPMath::Max(a.y, b.y)};
    }
    // Per component with the FPMath.Clamp rule.
    static constexpr FPVector2 Clamp(const FPVector2& v, const FPVector2& min, const FPVector2& max)
    {
        return {FPMath::Clamp(v.x, min.x, max.x), FPMath::Clamp(v.y, min.y, max.y)};
    }
    static constexpr FPVector2 Scale(const FPVector2& a, const FPVector2& b) { return a * b; }
    // Changes this vector in place, unlike the static overload, which returns a new one.
    constexpr void Scale(const FPVector2& other) { *this = *this * other; }
    // v - normal * (2 * Dot(v, normal)).
    static constexpr FPVector2 Reflect(const FPVector2& v, const FPVector2& normal)
    {
        // This mirrors v only if normal has unit length. For v = (1, -1) and normal = (0, 1), dot
        // is -1, so v - normal * -2 gives (1, 1).
        const Fix64 dot = Dot(v, normal);
        return v - normal * Detail::Times(2, dot);
    }
    // Degrees: Acos(Dot(normalised a, normalised b)) * Rad2Deg.
    static Fix64 Angle(const FPVector2& a, const FPVector2& b);
    static constexpr FPVector2 Barycentric(const FPVector2& v1, const FPVector2& v2, const FPVector2& v3, Fix64 a1,
                                           Fix64 a2)
    {
        return {FPMath::Barycentric(v1.x, v2.x, v3.x, a1, a2), FPMath::Barycentric(v1.y, v2.y, v3.y, a1, a2)};
    }
    static constexpr FPVector2 CatmullRom(const FPVector2& v1, const FPVector2& v2, const FPVector2& v3,
                                          const FPVector2& v4, Fix64 s)
    {
        return {FPMath::CatmullRom(v1.x, v2.x, v3.x, v4.x, s), FPMath::CatmullRom(v1.y, v2.y, v3.y, v4.y, s)};
    }
    static constexpr FPVector2 Hermite(const FPVector2& v1, const FPVector2& t1, const FPVector2& v2,
                                       const FPVector2& t2, Fix64 s)
    {
        return {FPMath::Hermite(v1.x, t1.x, v2.x, t2.x, s), FPMath::Hermite(v1.y, t1.y, v2.y, t2.y, s)};
    }
    static constexpr FPVector2 SmoothStep(const FPVector2& v1, const FPVector2& v2, Fix64 s)
    {
        return {FPMath::SmoothStep(v1.x, v2.x, s), FPMath::SmoothStep(v1.y, v2.y, s)};
    }
    // t clamped to [0, 1].
    static constexpr FPVector2 Lerp(const FPVector2& a, const FPVector2& b, Fix64 t)
    {
        return LerpUnclamped(a, b, FPMath::Clamp(t, Fix64::Zero, Fix64::One));
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
    // Multiplying by 0 or One is exact, so those values return a and b exactly.
    static constexpr FPVector2 LerpUnclamped(const FPVector2& a, const FPVector2& b, Fix64 t)
    {
        return a + (b - a) * t;
    }

    constexpr bool Equals(const FPVector2& other) const { return *this == other; }
    // XOR ignores order, so (1, 2) and (2, 1) share a hash and equal components give 0; a matching
    // hash still needs Equals.
    constexpr int32_t GetHashCode() const { return x.GetHashCode() ^ y.GetHashCode(); }
    // "(x, y)" with one decimal each, as floats.
    std::string ToString() const;

    // (x, y, 0).
    FPVector ToFPVector() const;
    glm::vec2 ToVector2() const { return {x.AsFloat(), y.AsFloat()}; }
    // A round trip through floats can lose low bits: raw 2^32 + 1 becomes 1.0f and returns as raw
    // 2^32.
    static FPVector2 ToFPVector2(const glm::vec2& v) { return {Fix64(v.x), Fix64(v.y)}; }
};

// Two plain ints pick the integral constructor, so 1 is stored as raw 2^32, not as one raw step.
inline constexpr FPVector2 FPVector2::zeroVector{0, 0};
inline constexpr FPVector2 FPVector2::oneVector{1, 1};
inline constexpr FPVector2 FPVector2::rightVector{1, 0};
inline constexpr FPVector2 FPVector2::leftVector{-1, 0};
inline constexpr FPVector2 FPVector2::upVector{0, 1};
inline constexpr FPVector2 FPVector2::downVector{0, -1};
// These accessors are defined after the constants so that constant expressions can use them.
constexpr FPVector2 FPVector2::zero()
{
    return zeroVector;
}
constexpr FPVector2 FPVector2::one()
{
    return oneVector;
}
constexpr FPVector2 FPVector2::right()
{
    return rightVector;
}
constexpr FPVector2 FPVector2::left()
{
    return leftVector;
}
constexpr FPVector2 FPVector2::up()
{
    return upVector;
}
constexpr FPVector2 FPVector2::down()
{
    return downVector;
}

} // namespace FPLibrary
