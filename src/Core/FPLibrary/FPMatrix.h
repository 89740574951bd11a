#pragma once
// FPMatrix: a 3×3 matrix of Fix64, row by row, for rotations. Vectors are rows: FPVector::Transform(v, M) is v × M.
// Every element of a product is a sum of three separately floored products.
#include <string>

#include "Core/FPLibrary/FPVector.h"

namespace FPLibrary {

struct FPQuaternion;

struct FPMatrix
{
    Fix64 M11, M12, M13;
    Fix64 M21, M22, M23;
    Fix64 M31, M32, M33;

    template <class F>
    static void Describe(F& f)
    {
        f("M11", &FPMatrix::M11)("M12", &FPMatrix::M12)("M13", &FPMatrix::M13);
        f("M21", &FPMatrix::M21)("M22", &FPMatrix::M22)("M23", &FPMatrix::M23);
        f("M31", &FPMatrix::M31)("M32", &FPMatrix::M32)("M33", &FPMatrix::M33);
    }

    constexpr FPMatrix() = default;
    // Row by row.
    constexpr FPMatrix(Fix64 m11, Fix64 m12, Fix64 m13, Fix64 m21, Fix64 m22, Fix64 m23, Fix64 m31, Fix64 m32,
                       Fix64 m33)
        : M11(m11), M12(m12), M13(m13), M21(m21), M22(m22), M23(m23), M31(m31), M32(m32), M33(m33)
    {}

    static const FPMatrix Zero, Identity, InternalIdentity;

    friend FPMatrix operator*(const FPMatrix& a, const FPMatrix& b) { return Multiply(a, b); }
    friend FPMatrix operator+(const FPMatrix& a, const FPMatrix& b) { return Add(a, b); }
    friend FPMatrix operator-(const FPMatrix& a, const FPMatrix& b);
    friend constexpr bool operator==(const FPMatrix& a, const FPMatrix& b) = default;
    constexpr bool Equals(const FPMatrix& other) const { return *this == other; }

    static FPMatrix Multiply(const FPMatrix& a, const FPMatrix& b);
    static FPMatrix Multiply(const FPMatrix& m, Fix64 s);
    static FPMatrix Add(const FPMatrix& a, const FPMatrix& b);
    static FPMatrix Transpose(const FPMatrix& m);
    // M11 + M22 + M33.
    Fix64 Trace() const { return M11 + M22 + M33; }
    // Cofactor expansion along the first row.
    Fix64 Determinant() const;
    // Each cofactor divided by the determinant (a singular matrix gives the Fix64 division-by-zero value, -1).
    static FPMatrix Inverse(const FPMatrix& m);
    // Each cofactor multiplied by One / determinant.
    static FPMatrix Invert(const FPMatrix& m);

    static FPMatrix CreateFromQuaternion(const FPQuaternion& q);
    // Radians; the axis is used as given (not normalised).
    static FPMatrix CreateFromAxisAngle(const FPVector& axis, Fix64 angle);
    // Radians: CreateFromAxisAngle(axis, angle).
    static FPMatrix AngleAxis(Fix64 angle, const FPVector& axis) { return CreateFromAxisAngle(axis, angle); }
    // Rows: normalised Cross(up, z), Cross(z, x), z = normalised forward.
    static FPMatrix LookAt(const FPVector& forward, const FPVector& up);
    // LookAt(target - position, FPVector::up).
    static FPMatrix CreateFromLookAt(const FPVector& position, const FPVector& target);
    // Radians.
    static FPMatrix CreateFromYawPitchRoll(Fix64 yaw, Fix64 pitch, Fix64 roll);
    static FPMatrix CreateRotationX(Fix64 radians);
    static FPMatrix CreateRotationY(Fix64 radians);
    static FPMatrix CreateRotationZ(Fix64 radians);
    // Degrees.
    FPVector eulerAngles() const;

    // A matrix with v on the diagonal and 0 elsewhere (the boxes keep a translation there).
    static FPMatrix Translate(const FPVector& v);
    FPVector TranslationVector() const { return {M11, M22, M33}; }
    void SetTranslationVector(const FPVector& v)
    {
        M11 = v.x;
        M22 = v.y;
        M33 = v.z;
    }

    // "M11|M12|...|M33", each element as Fix64::ToString writes it.
    std::string ToString() const;
};

inline constexpr FPMatrix FPMatrix::Zero{};
inline constexpr FPMatrix FPMatrix::Identity{Fix64::One,  Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::One,
                                             Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::One};
inline constexpr FPMatrix FPMatrix::InternalIdentity = Identity;

} // namespace FPLibrary
