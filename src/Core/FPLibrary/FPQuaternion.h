#pragma once
// FPQuaternion: a rotation of the fight (character facing, projectile spin). Angles are in degrees where the name
// says Euler or Angle, in radians for CreateFromYawPitchRoll. Products are floored one by one, in the order given.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Core/FPLibrary/FPVector.h"

namespace FPLibrary {

struct FPMatrix;

struct FPQuaternion
{
    Fix64 x, y, z, w;

    template <class F>
    static void Describe(F& f)
    {
        f("x", &FPQuaternion::x)("y", &FPQuaternion::y)("z", &FPQuaternion::z)("w", &FPQuaternion::w).Tuple();
    }

    constexpr FPQuaternion() = default;
    constexpr FPQuaternion(Fix64 x, Fix64 y, Fix64 z, Fix64 w) : x(x), y(y), z(z), w(w) {}
    constexpr void Set(Fix64 nx, Fix64 ny, Fix64 nz, Fix64 nw) { x = nx, y = ny, z = nz, w = nw; }

    static const FPQuaternion identity;

    // Hamilton product.
    friend constexpr FPQuaternion operator*(const FPQuaternion& a, const FPQuaternion& b) { return Multiply(a, b); }
    friend constexpr FPQuaternion operator*(const FPQuaternion& q, Fix64 s) { return Multiply(q, s); }
    // Rotation of a vector.
    friend constexpr FPVector operator*(const FPQuaternion& q, const FPVector& v) { return Rotate(q, v); }
    friend constexpr FPQuaternion operator+(const FPQuaternion& a, const FPQuaternion& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr FPQuaternion operator-(const FPQuaternion& a, const FPQuaternion& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr bool operator==(const FPQuaternion& a, const FPQuaternion& b) = default;

    static constexpr FPQuaternion Multiply(const FPQuaternion& a, const FPQuaternion& b)
    {
        return {a.x * b.w + b.x * a.w + (a.y * b.z - a.z * b.y), a.y * b.w + b.y * a.w + (a.z * b.x - a.x * b.z),
                a.z * b.w + b.z * a.w + (a.x * b.y - a.y * b.x), a.w * b.w - (a.x * b.x + a.y * b.y + a.z * b.z)};
    }
    static constexpr FPQuaternion Multiply(const FPQuaternion& q, Fix64 s)
    {
        return {q.x * s, q.y * s, q.z * s, q.w * s};
    }
    static constexpr FPQuaternion Add(const FPQuaternion& a, const FPQuaternion& b) { return a + b; }
    static constexpr FPQuaternion Subtract(const FPQuaternion& a, const FPQuaternion& b) { return a - b; }
    static constexpr FPVector Rotate(const FPQuaternion& q, const FPVector& v);
    static constexpr Fix64 Dot(const FPQuaternion& a, const FPQuaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Each component times One / Sqrt(x*x + y*y + z*z + w*w).
    void Normalize();
    static constexpr FPQuaternion Conjugate(const FPQuaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Conjugate times One / (x*x + y*y + z*z + w*w).
    static FPQuaternion Inverse(const FPQuaternion& q);

    // Degrees; applies z, then x, then y.
    static FPQuaternion Euler(Fix64 x, Fix64 y, Fix64 z);
    static FPQuaternion Euler(const FPVector& eulerAngles)
    {
        return Euler(eulerAngles.x, eulerAngles.y, eulerAngles.z);
    }
    // Radians.
    static FPQuaternion CreateFromYawPitchRoll(Fix64 yaw, Fix64 pitch, Fix64 roll);
    // Degrees; the axis is scaled by Deg2Rad and normalised first (that scaling is part of the result).
    static FPQuaternion AngleAxis(Fix64 angle, const FPVector& axis);
    static FPQuaternion LookRotation(const FPVector& forward) { return LookRotation(forward, FPVector::up); }
    static FPQuaternion LookRotation(const FPVector& forward, const FPVector& up);
    static FPQuaternion CreateFromMatrix(const FPMatrix& m);
    // Degrees.
    FPVector eulerAngles() const;

    // t clamped to [0, 1]. Rotations closer than the arc-cosine's last table step (dot >= 205886 / 205887), the
    // same rotation included, give the zero quaternion (0, 0, 0, 0): the character's turning step relies on it.
    static FPQuaternion Slerp(const FPQuaternion& from, FPQuaternion to, Fix64 t);
    // Degrees: to itself when it is within maxDegrees.
    static FPQuaternion RotateTowards(const FPQuaternion& from, FPQuaternion to, Fix64 maxDegrees);
    // t clamped to [0, 1].
    static FPQuaternion Lerp(const FPQuaternion& a, const FPQuaternion& b, Fix64 t);
    // Normalised a * (1 - t) + b * t.
    static FPQuaternion LerpUnclamped(const FPQuaternion& a, const FPQuaternion& b, Fix64 t);
    // Degrees, at most 180.
    static Fix64 Angle(const FPQuaternion& a, const FPQuaternion& b);
    static FPQuaternion FromToRotation(const FPVector& from, const FPVector& to);
    void SetFromToRotation(const FPVector& from, const FPVector& to) { *this = FromToRotation(from, to); }

    constexpr bool Equals(const FPQuaternion& other) const { return *this == other; }
    // "(x, y, z, w)" with one decimal each, as floats.
    std::string ToString() const;
    glm::quat ToQuaternion() const { return glm::quat(w.AsFloat(), x.AsFloat(), y.AsFloat(), z.AsFloat()); }
    static FPQuaternion ToFPQuaternion(const glm::quat& q) { return {Fix64(q.x), Fix64(q.y), Fix64(q.z), Fix64(q.w)}; }
};

inline constexpr FPQuaternion FPQuaternion::identity{Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::One};

constexpr FPVector FPQuaternion::Rotate(const FPQuaternion& q, const FPVector& v)
{
    const Fix64 one = Fix64::One;
    const Fix64 x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    const Fix64 xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const Fix64 xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const Fix64 wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(one - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + ((one - xx) - zz) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + ((one - xx) - yy) * v.z};
}

} // namespace FPLibrary
