/*
 * Quaternion rotations in fixed point: construction from angles, axes, vectors and matrices,
 * conversion back to angles, and interpolation. Slerp and RotateTowards share HalfArc, which picks
 * the shorter way round, and Interpolate, which must receive the `to` that HalfArc may have
 * negated. LookRotation goes through FPMatrix, whose row-vector layout CreateFromMatrix and
 * eulerAngles also assume.
 */
#include "Core/FPLibrary/FPQuaternion.h"

#include "Core/FPLibrary/FPMatrix.h"
#include "Core/FPLibrary/TextFormat.h"

namespace FPLibrary {

namespace {

constexpr Fix64 MinusOne = Fix64(-1);

// Half of the arc between two rotations, after turning `to` onto the same hemisphere as `from`.
Fix64 HalfArc(const FPQuaternion& from, FPQuaternion& to)
{
    // q and -q are the same rotation, so a negative dot means the other sign of `to` is nearer.
    // Callers pass their own by-value copy, which is why it may be changed here.
    Fix64 dot = FPQuaternion::Dot(from, to);
    if (dot < Fix64::Zero) {
        to = to * MinusOne;
        dot = -dot;
    }
    return Fix64::Acos(dot);
}

FPQuaternion Interpolate(const FPQuaternion& from, const FPQuaternion& to, Fix64 halfArc, Fix64 t)
{
    // Sine weights keep the turning speed even. With a half arc of 60 degrees and t = 0.5, both
    // weights are sin 30 / sin 60 ≈ 0.577.
    return (from * Fix64::Sin(halfArc * (Fix64::One - t)) + to * Fix64::Sin(halfArc * t)) *
           (Fix64::One / Fix64::Sin(halfArc));
}

} // namespace

void FPQuaternion::Normalize()
{
    const Fix64 factor = Fix64::One / Fix64::Sqrt(x * x + y * y + z * z + w * w);
    x *= factor;
    y *= factor;
    z *= factor;
    w *= factor;
}

// Dividing the conjugate by the squared length also inverts quaternions that are not of unit
// length: (0, 0, 0, 2) gives w = 2 × 1/4 = 0.5.
FPQuaternion FPQuaternion::Inverse(const FPQuaternion& q)
{
    return Conjugate(q) * (Fix64::One / (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w));
}

// Degrees in x, y, z order; the call reorders them, as yaw is about y, pitch about x and roll
// about z.
FPQuaternion FPQuaternion::Euler(Fix64 ex, Fix64 ey, Fix64 ez)
{
    return CreateFromYawPitchRoll(ey * Fix64::Deg2Rad, ex * Fix64::Deg2Rad, ez * Fix64::Deg2Rad);
}

// The combined rotation applies roll first, then pitch, then yaw. The brackets fix which products
// are rounded first, so they are part of the result.
FPQuaternion FPQuaternion::CreateFromYawPitchRoll(Fix64 yaw, Fix64 pitch, Fix64 roll)
{
    const Fix64 halfRoll = roll * Fix64::Half;
    const Fix64 sr = Fix64::Sin(halfRoll), cr = Fix64::Cos(halfRoll);
    const Fix64 halfPitch = pitch * Fix64::Half;
    const Fix64 sp = Fix64::Sin(halfPitch), cp = Fix64::Cos(halfPitch);
    const Fix64 halfYaw = yaw * Fix64::Half;
    const Fix64 sy = Fix64::Sin(halfYaw), cy = Fix64::Cos(halfYaw);
    return {(cy * sp) * cr + (sy * cp) * sr, (sy * cp) * cr - (cy * sp) * sr, (cy * cp) * sr - (sy * sp) * cr,
            (cy * cp) * cr + (sy * sp) * sr};
}

FPQuaternion FPQuaternion::AngleAxis(Fix64 angle, const FPVector& axis)
{
    // The scaling by Deg2Rad before normalising changes the rounding; it is part of the result.
    const FPVector direction = FPVector::Normalize(axis * Fix64::Deg2Rad);
    const Fix64 half = (angle * Fix64::Deg2Rad) * Fix64::Half;
    const Fix64 sin = Fix64::Sin(half);
    return {direction.x * sin, direction.y * sin, direction.z * sin, Fix64::Cos(half)};
}

FPQuaternion FPQuaternion::LookRotation(const FPVector& forward, const FPVector& up)
{
    return CreateFromMatrix(FPMatrix::LookAt(forward, up));
}

// The matrix must be a rotation. Each branch computes a component that is at least about one half
// directly and divides the others by it, so s stays near 1 or above and the division keeps its
// precision.
FPQuaternion FPQuaternion::CreateFromMatrix(const FPMatrix& m)
{
    const Fix64 half = Fix64::Half;
    const Fix64 trace = m.M11 + m.M22 + m.M33;
    // The trace is 4w² - 1, so this branch means |w| is above one half. The identity has trace 3,
    // giving s = 2, f = 0.25 and w = 1.
    if (trace > Fix64::Zero) {
        const Fix64 s = Fix64::Sqrt(trace + Fix64::One);
        const Fix64 f = half / s;
        return {(m.M23 - m.M32) * f, (m.M31 - m.M13) * f, (m.M12 - m.M21) * f, half * s};
    }
    // w is small here, so the largest diagonal element shows which of x, y and z is largest. A
    // half turn about x has the diagonal 1, -1, -1, giving s = 2 and x = 1.
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        const Fix64 s = Fix64::Sqrt((m.M11 + Fix64::One) - (m.M22 + m.M33));
        const Fix64 f = half / s;
        return {half * s, (m.M21 + m.M12) * f, (m.M31 + m.M13) * f, (m.M23 - m.M32) * f};
    }
    if (m.M22 > m.M33) {
        const Fix64 s = Fix64::Sqrt((m.M22 + Fix64::One) - (m.M11 + m.M33));
        const Fix64 f = half / s;
        return {(m.M12 + m.M21) * f, half * s, (m.M23 + m.M32) * f, (m.M31 - m.M13) * f};
    }
    const Fix64 s = Fix64::Sqrt((m.M33 + Fix64::One) - (m.M11 + m.M22));
    const Fix64 f = half / s;
    return {(m.M13 + m.M31) * f, (m.M23 + m.M32) * f, half * s, (m.M12 - m.M21) * f};
}

FPVector FPQuaternion::eulerAngles() const
{
    using Detail::Times;
    const Fix64 yy = y * y;
    // t0, t1, t2, t3 and t4 equal M11, M21, -M31, M32 and M33 of CreateFromQuaternion, so the
    // angles match FPMatrix::eulerAngles up to rounding.
    const Fix64 t0 = Times(-2, yy + z * z) + Fix64::One;
    const Fix64 t1 = Times(2, x * y - w * z);
    const Fix64 t2 = FPMath::Clamp(Times(-2, x * z + w * y), MinusOne, Fix64::One);
    const Fix64 t3 = Times(2, y * z - w * x);
    const Fix64 t4 = Times(-2, yy + x * x) + Fix64::One;
    const FPVector angles(Fix64::Atan2(t3, t4) * Fix64::Rad2Deg, Fix64::Asin(t2) * Fix64::Rad2Deg,
                          Fix64::Atan2(t1, t0) * Fix64::Rad2Deg);
    return angles * MinusOne;
}

FPQuaternion FPQuaternion::Slerp(const FPQuaternion& from, FPQuaternion to, Fix64 t)
{
    t = FPMath::Clamp(t, Fix64::Zero, Fix64::One);
    const Fix64 halfArc = HalfArc(from, to);
    return Interpolate(from, to, halfArc, t);
}

// The rotation angle is twice the angle between the quaternions. For rotations 90 degrees apart
// and a limit of 30, t is 30 / 90 = 1/3. A negative limit gives a negative t, which turns away
// from the target.
FPQuaternion FPQuaternion::RotateTowards(const FPQuaternion& from, FPQuaternion to, Fix64 maxDegrees)
{
    const Fix64 halfArc = HalfArc(from, to);
    const Fix64 arc = Detail::Times(2, halfArc);
    const Fix64 step = maxDegrees * Fix64::Deg2Rad;
    if (step < arc)
        return Interpolate(from, to, halfArc, step / arc);
    // Reached when the limit covers the whole arc, including a zero arc with a zero limit, so step
    // / arc never divides by zero. The returned value may have the opposite sign to the argument.
    return to;
}

FPQuaternion FPQuaternion::Lerp(const FPQuaternion& a, const FPQuaternion& b, Fix64 t)
{
    return LerpUnclamped(a, b, FPMath::Clamp(t, Fix64::Zero, Fix64::One));
}

// Unlike Slerp, this does not flip b to the nearer sign, so inputs with a negative dot blend the
// long way round.
FPQuaternion FPQuaternion::LerpUnclamped(const FPQuaternion& a, const FPQuaternion& b, Fix64 t)
{
    FPQuaternion result = a * (Fix64::One - t) + b * t;
    result.Normalize();
    return result;
}

Fix64 FPQuaternion::Angle(const FPQuaternion& a, const FPQuaternion& b)
{
    const FPQuaternion difference = b * Inverse(a);
    const Fix64 angle = Detail::Times(2, Fix64::Acos(difference.w)) * Fix64::Rad2Deg;
    // Folds the angle into at most 180 degrees: w = -0.5 gives 2 × 120 = 240, returned as 120.
    return angle > Fix64(180) ? Fix64(360) - angle : angle;
}

// Adding the product of the lengths to the dot product yields the half-angle quaternion without
// trigonometry, for inputs of differing lengths too. From (1, 0, 0) to (0, 1, 0) it is (0, 0, 1,
// 1) before normalising, a quarter turn about z.
FPQuaternion FPQuaternion::FromToRotation(const FPVector& from, const FPVector& to)
{
    const FPVector axis = FPVector::Cross(from, to);
    FPQuaternion result(axis.x, axis.y, axis.z,
                        FPVector::Dot(from, to) + Fix64::Sqrt(from.sqrMagnitude() * to.sqrMagnitude()));
    result.Normalize();
    return result;
}

std::string FPQuaternion::ToString() const
{
    return Detail::TupleOneDecimal({x.AsFloat(), y.AsFloat(), z.AsFloat(), w.AsFloat()});
}

} // namespace FPLibrary
