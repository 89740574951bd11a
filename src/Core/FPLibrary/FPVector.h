#pragma once
// FPVector: a 3D vector of Fix64 for positions, forces and directions of the fight. Every product is floored on its
// own before the sums; a division by zero gives -1 per component (the Fix64 rule), never a failure.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Core/FPLibrary/FPMath.h"

namespace FPLibrary {

struct FPMatrix;
struct FPVector2;

struct FPVector
{
    Fix64 x, y, z;

    template <class F>
    static void Describe(F& f)
    {
        f("x", &FPVector::x)("y", &FPVector::y)("z", &FPVector::z).Tuple();
    }

    constexpr FPVector() = default;
    constexpr FPVector(Fix64 x, Fix64 y, Fix64 z) : x(x), y(y), z(z) {}
    // Whole numbers (each scaled by 2^32).
    template <std::integral I>
    constexpr FPVector(I x, I y, I z) : x(x), y(y), z(z)
    {}
    // All three components set to the one value.
    explicit constexpr FPVector(Fix64 xyz) : x(xyz), y(xyz), z(xyz) {}

    static const FPVector zero, one, left, right, up, down, back, forward;
    static const FPVector MinValue, MaxValue, Arbitrary, InternalZero;
    static constexpr Fix64 ZeroEpsilonSq = Fix64::EN3;

    // ---- arithmetic ------------------------------------------------------------------------------------------
    friend constexpr FPVector operator+(const FPVector& a, const FPVector& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr FPVector operator-(const FPVector& a, const FPVector& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr FPVector operator-(const FPVector& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr FPVector operator*(const FPVector& v, Fix64 s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr FPVector operator*(Fix64 s, const FPVector& v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr FPVector operator/(const FPVector& v, Fix64 s) { return {v.x / s, v.y / s, v.z / s}; }
    // Dot product.
    friend constexpr Fix64 operator*(const FPVector& a, const FPVector& b) { return Dot(a, b); }
    // Cross product.
    friend constexpr FPVector operator%(const FPVector& a, const FPVector& b) { return Cross(a, b); }
    friend constexpr bool operator==(const FPVector& a, const FPVector& b) = default;

    constexpr FPVector& operator+=(const FPVector& b) { return *this = *this + b; }
    constexpr FPVector& operator-=(const FPVector& b) { return *this = *this - b; }
    constexpr FPVector& operator*=(Fix64 s) { return *this = *this * s; }
    constexpr FPVector& operator/=(Fix64 s) { return *this = *this / s; }

    static constexpr FPVector Add(const FPVector& a, const FPVector& b) { return a + b; }
    static constexpr FPVector Subtract(const FPVector& a, const FPVector& b) { return a - b; }
    static constexpr FPVector Negate(const FPVector& v) { return -v; }
    static constexpr FPVector Multiply(const FPVector& v, Fix64 s) { return v * s; }
    static constexpr FPVector Divide(const FPVector& v, Fix64 s) { return v / s; }
    static constexpr FPVector Scale(const FPVector& v, Fix64 s) { return v * s; }
    // Component-wise product.
    static constexpr FPVector Scale(const FPVector& a, const FPVector& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Fix64 Dot(const FPVector& a, const FPVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr FPVector Cross(const FPVector& a, const FPVector& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    constexpr bool Equals(const FPVector& other) const { return *this == other; }

    // ---- length and direction --------------------------------------------------------------------------------
    constexpr Fix64 sqrMagnitude() const { return x * x + y * y + z * z; }
    Fix64 magnitude() const { return Fix64::Sqrt(sqrMagnitude()); }
    static Fix64 Distance(const FPVector& a, const FPVector& b);
    // Each component times One / Sqrt(sqrMagnitude); a zero vector stays zero.
    void Normalize();
    static FPVector Normalize(const FPVector& v);
    FPVector normalized() const { return Normalize(*this); }
    // Normalize(v) * maxLength whatever the length of v: a shorter vector is scaled up (kept on purpose).
    static FPVector ClampMagnitude(const FPVector& v, Fix64 maxLength);
    // from + (to - from) * t, t not clamped.
    static constexpr FPVector Lerp(const FPVector& from, const FPVector& to, Fix64 t) { return from + (to - from) * t; }
    static FPVector Slerp(const FPVector& from, const FPVector& to, Fix64 t);
    // Exactly target when it is within maxDelta.
    static FPVector MoveTowards(const FPVector& current, const FPVector& target, Fix64 maxDelta);
    // Degrees.
    static Fix64 Angle(const FPVector& a, const FPVector& b);
    // Component-wise; ties take b.
    static constexpr FPVector Min(const FPVector& a, const FPVector& b)
    {
        return {FPMath::Min(a.x, b.x), FPMath::Min(a.y, b.y), FPMath::Min(a.z, b.z)};
    }
    static constexpr FPVector Max(const FPVector& a, const FPVector& b)
    {
        return {FPMath::Max(a.x, b.x), FPMath::Max(a.y, b.y), FPMath::Max(a.z, b.z)};
    }
    static constexpr FPVector Abs(const FPVector& v) { return {Fix64::Abs(v.x), Fix64::Abs(v.y), Fix64::Abs(v.z)}; }

    // Row vector times matrix.
    static FPVector Transform(const FPVector& v, const FPMatrix& m);
    static FPVector TransformNormal(const FPVector& v, const FPMatrix& m) { return Transform(v, m); }
    static FPVector TransformCoordinate(const FPVector& v, const FPMatrix& m) { return Transform(v, m); }
    // Matrix times column vector.
    static FPVector TransposedTransform(const FPVector& v, const FPMatrix& m);

    constexpr bool IsZero() const { return sqrMagnitude() == Fix64::Zero; }
    constexpr bool IsNearlyZero() const { return sqrMagnitude() < ZeroEpsilonSq; }
    constexpr void MakeZero() { x = y = z = Fix64::Zero; }
    constexpr void Set(Fix64 nx, Fix64 ny, Fix64 nz) { x = nx, y = ny, z = nz; }
    static constexpr void Swap(FPVector& a, FPVector& b)
    {
        const FPVector t = a;
        a = b;
        b = t;
    }

    // XOR of the components' hash codes.
    constexpr int32_t GetHashCode() const { return x.GetHashCode() ^ y.GetHashCode() ^ z.GetHashCode(); }
    // "(x, y, z)" with one decimal each, as floats.
    std::string ToString() const;

    // Presentation: floats, each raw / 2^32.
    glm::vec3 ToVector() const { return {x.AsFloat(), y.AsFloat(), z.AsFloat()}; }
    glm::vec2 ToVector2() const { return {x.AsFloat(), y.AsFloat()}; }
    static FPVector ToFPVector(const glm::vec3& v) { return {Fix64(v.x), Fix64(v.y), Fix64(v.z)}; }
    // (x, y).
    FPVector2 ToFPVector2() const;
};

inline constexpr FPVector FPVector::zero{0, 0, 0};
inline constexpr FPVector FPVector::one{1, 1, 1};
inline constexpr FPVector FPVector::left{-1, 0, 0};
inline constexpr FPVector FPVector::right{1, 0, 0};
inline constexpr FPVector FPVector::up{0, 1, 0};
inline constexpr FPVector FPVector::down{0, -1, 0};
inline constexpr FPVector FPVector::back{0, 0, -1};
inline constexpr FPVector FPVector::forward{0, 0, 1};
inline constexpr FPVector FPVector::MinValue{Fix64::MinValue, Fix64::MinValue, Fix64::MinValue};
inline constexpr FPVector FPVector::MaxValue{Fix64::MaxValue, Fix64::MaxValue, Fix64::MaxValue};
inline constexpr FPVector FPVector::Arbitrary{1, 1, 1};
inline constexpr FPVector FPVector::InternalZero{0, 0, 0};

} // namespace FPLibrary
