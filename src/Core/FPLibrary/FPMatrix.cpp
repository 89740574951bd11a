/*
 * Fixed-point 3×3 matrix arithmetic, and the builders that turn angles, axes, quaternions and view
 * directions into rotations. Vectors are rows here, so a rotation keeps its positive and negative
 * sines on the opposite sides of the diagonal from the column-vector form; the builders and
 * eulerAngles depend on that one layout. Adjugate and Determinant feed both ways of inverting.
 * Products are rounded one by one, so regrouping a formula can change the low bits of its result.
 */
#include "Core/FPLibrary/FPMatrix.h"

#include "Core/FPLibrary/FPQuaternion.h"

namespace FPLibrary {

namespace {

using Detail::Times;

// The adjugate: the transposed cofactors, the numerators of the inverse.
FPMatrix Adjugate(const FPMatrix& m)
{
    // Each row holds the cofactors of a column of m, so the callers only scale by the determinant
    // and need no further transpose.
    return {m.M22 * m.M33 - m.M23 * m.M32, m.M13 * m.M32 - m.M33 * m.M12, m.M12 * m.M23 - m.M22 * m.M13,
            m.M23 * m.M31 - m.M21 * m.M33, m.M11 * m.M33 - m.M13 * m.M31, m.M13 * m.M21 - m.M11 * m.M23,
            m.M21 * m.M32 - m.M22 * m.M31, m.M12 * m.M31 - m.M11 * m.M32, m.M11 * m.M22 - m.M12 * m.M21};
}

} // namespace

FPMatrix operator-(const FPMatrix& a, const FPMatrix& b)
{
    return {a.M11 - b.M11, a.M12 - b.M12, a.M13 - b.M13, a.M21 - b.M21, a.M22 - b.M22,
            a.M23 - b.M23, a.M31 - b.M31, a.M32 - b.M32, a.M33 - b.M33};
}

// With row vectors, a acts first and b second: v × (a × b) is (v × a) × b, apart from rounding.
FPMatrix FPMatrix::Multiply(const FPMatrix& a, const FPMatrix& b)
{
    return {a.M11 * b.M11 + a.M12 * b.M21 + a.M13 * b.M31, a.M11 * b.M12 + a.M12 * b.M22 + a.M13 * b.M32,
            a.M11 * b.M13 + a.M12 * b.M23 + a.M13 * b.M33, a.M21 * b.M11 + a.M22 * b.M21 + a.M23 * b.M31,
            a.M21 * b.M12 + a.M22 * b.M22 + a.M23 * b.M32, a.M21 * b.M13 + a.M22 * b.M23 + a.M23 * b.M33,
            a.M31 * b.M11 + a.M32 * b.M21 + a.M33 * b.M31, a.M31 * b.M12 + a.M32 * b.M22 + a.M33 * b.M32,
            a.M31 * b.M13 + a.M32 * b.M23 + a.M33 * b.M33};
}

FPMatrix FPMatrix::Multiply(const FPMatrix& m, Fix64 s)
{
    return {m.M11 * s, m.M12 * s, m.M13 * s, m.M21 * s, m.M22 * s, m.M23 * s, m.M31 * s, m.M32 * s, m.M33 * s};
}

FPMatrix FPMatrix::Add(const FPMatrix& a, const FPMatrix& b)
{
    return {a.M11 + b.M11, a.M12 + b.M12, a.M13 + b.M13, a.M21 + b.M21, a.M22 + b.M22,
            a.M23 + b.M23, a.M31 + b.M31, a.M32 + b.M32, a.M33 + b.M33};
}

// For a pure rotation this is also the inverse, up to rounding, and needs no division.
FPMatrix FPMatrix::Transpose(const FPMatrix& m)
{
    return {m.M11, m.M21, m.M31, m.M12, m.M22, m.M32, m.M13, m.M23, m.M33};
}

Fix64 FPMatrix::Determinant() const
{
    return M11 * (M22 * M33 - M23 * M32) - M12 * (M21 * M33 - M23 * M31) + M13 * (M21 * M32 - M22 * M31);
}

FPMatrix FPMatrix::Inverse(const FPMatrix& m)
{
    const Fix64 det = m.Determinant();
    const FPMatrix a = Adjugate(m);
    return {a.M11 / det, a.M12 / det, a.M13 / det, a.M21 / det, a.M22 / det,
            a.M23 / det, a.M31 / det, a.M32 / det, a.M33 / det};
}

// One division and nine products, against nine divisions in Inverse, so the two can differ in the
// last bits. For the diagonal 3, 1, 1 the determinant is 3 and the middle cofactor is 3: Inverse
// gives 3 / 3 = 1, while here 1/3 is rounded first and 3 times it misses 1 slightly.
FPMatrix FPMatrix::Invert(const FPMatrix& m)
{
    return Multiply(Adjugate(m), Fix64::One / m.Determinant());
}

// q must have unit length, as nothing here divides by its length. A quarter turn about z has z = w
// ≈ 0.7071, so zz and zw are about 0.5, M11 is about 0, M12 about 1 and M21 about -1: the row (1,
// 0, 0) turns to (0, 1, 0).
FPMatrix FPMatrix::CreateFromQuaternion(const FPQuaternion& q)
{
    const Fix64 one = Fix64::One;
    const Fix64 xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const Fix64 xy = q.x * q.y, zw = q.w * q.z, zx = q.z * q.x;
    const Fix64 yw = q.w * q.y, yz = q.y * q.z, xw = q.x * q.w;
    return {one - Times(2, yy + zz), Times(2, xy + zw),       Times(2, zx - yw),
            Times(2, xy - zw),       one - Times(2, zz + xx), Times(2, yz + xw),
            Times(2, zx + yw),       Times(2, yz - xw),       one - Times(2, yy + xx)};
}

// A unit axis is needed for a rotation: with axis (0, 0, 2) and a cosine of 0, M33 becomes 4
// instead of 1.
FPMatrix FPMatrix::CreateFromAxisAngle(const FPVector& axis, Fix64 angle)
{
    const Fix64 one = Fix64::One;
    const Fix64 s = Fix64::Sin(angle), c = Fix64::Cos(angle);
    const Fix64 x = axis.x, y = axis.y, z = axis.z;
    const Fix64 xx = x * x, yy = y * y, zz = z * z;
    const Fix64 xy = x * y, xz = x * z, yz = y * z;
    return {xx + c * (one - xx),   (xy - c * xy) + s * z, (xz - c * xz) - s * y,
            (xy - c * xy) - s * z, yy + c * (one - yy),   (yz - c * yz) + s * x,
            (xz - c * xz) + s * y, (yz - c * yz) - s * x, zz + c * (one - zz)};
}

// up needs neither unit length nor a right angle to forward, but must not be parallel to it, since
// the cross product would then be zero and give no x row.
FPMatrix FPMatrix::LookAt(const FPVector& forward, const FPVector& up)
{
    const FPVector zAxis = forward.normalized();
    const FPVector xAxis = FPVector::Cross(up, zAxis).normalized();
    // Both factors are already perpendicular unit vectors, so this row is not normalised again.
    const FPVector yAxis = FPVector::Cross(zAxis, xAxis);
    return {xAxis.x, xAxis.y, xAxis.z, yAxis.x, yAxis.y, yAxis.z, zAxis.x, zAxis.y, zAxis.z};
}

FPMatrix FPMatrix::CreateFromLookAt(const FPVector& position, const FPVector& target)
{
    return LookAt(target - position, FPVector::up);
}

FPMatrix FPMatrix::CreateFromYawPitchRoll(Fix64 yaw, Fix64 pitch, Fix64 roll)
{
    return CreateFromQuaternion(FPQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

FPMatrix FPMatrix::CreateRotationX(Fix64 radians)
{
    const Fix64 c = Fix64::Cos(radians), s = Fix64::Sin(radians);
    return {Fix64::One, Fix64::Zero, Fix64::Zero, Fix64::Zero, c, s, Fix64::Zero, -s, c};
}

FPMatrix FPMatrix::CreateRotationY(Fix64 radians)
{
    const Fix64 c = Fix64::Cos(radians), s = Fix64::Sin(radians);
    return {c, Fix64::Zero, -s, Fix64::Zero, Fix64::One, Fix64::Zero, s, Fix64::Zero, c};
}

FPMatrix FPMatrix::CreateRotationZ(Fix64 radians)
{
    const Fix64 c = Fix64::Cos(radians), s = Fix64::Sin(radians);
    return {c, s, Fix64::Zero, -s, c, Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::One};
}

FPVector FPMatrix::eulerAngles() const
{
    // The same angles as FPQuaternion::eulerAngles of the rotation this matrix holds.
    const Fix64 sinPitch = FPMath::Clamp(-M31, Fix64(-1), Fix64::One);
    const FPVector angles(Fix64::Atan2(M32, M33) * Fix64::Rad2Deg, Fix64::Asin(sinPitch) * Fix64::Rad2Deg,
                          Fix64::Atan2(M21, M11) * Fix64::Rad2Deg);
    // The elements read above carry negated sines. CreateRotationZ of a quarter turn has M21 = -1
    // and M11 about 0, so Atan2 gives -90 degrees and this turns it into 90.
    return angles * Fix64(-1);
}

FPMatrix FPMatrix::Translate(const FPVector& v)
{
    return {v.x, Fix64::Zero, Fix64::Zero, Fix64::Zero, v.y, Fix64::Zero, Fix64::Zero, Fix64::Zero, v.z};
}

std::string FPMatrix::ToString() const
{
    std::string out;
    for (const Fix64* element : {&M11, &M12, &M13, &M21, &M22, &M23, &M31, &M32, &M33}) {
        if (!out.empty())
            out += '|';
        out += element->ToString();
    }
    return out;
}

} // namespace FPLibrary

namespace FPLibrary {

// Defined here because FPMath.h only forward-declares FPMatrix. The nine values are built before
// the assignment, so result may be m itself.
void FPMath::Absolute(const FPMatrix& m, FPMatrix& result)
{
    result = {Abs(m.M11), Abs(m.M12), Abs(m.M13), Abs(m.M21), Abs(m.M22),
              Abs(m.M23), Abs(m.M31), Abs(m.M32), Abs(m.M33)};
}

} // namespace FPLibrary
