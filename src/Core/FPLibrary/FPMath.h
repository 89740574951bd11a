#pragma once
// FPMath: the facade through which the game calls the fixed-point functions, plus the interpolation helpers. Every
// product is the Fix64 × operator (floored on its own), so the order of evaluation is part of each result.
#include "Core/FPLibrary/Fix64.h"

namespace FPLibrary {

struct FPMatrix;

struct FPMath
{
    static constexpr Fix64 Pi = Fix64::FromRaw(Fix64::PI);
    static constexpr Fix64 PiOver2 = Fix64::FromRaw(Fix64::PI_OVER_2);
    static constexpr Fix64 Epsilon = Fix64::EN3;
    static constexpr Fix64 Deg2Rad = Fix64::Deg2Rad;
    static constexpr Fix64 Rad2Deg = Fix64::Rad2Deg;

    static constexpr Fix64 Abs(Fix64 x) { return Fix64::Abs(x); }
    static Fix64 Sqrt(Fix64 x) { return Fix64::Sqrt(x); }
    static constexpr Fix64 Floor(Fix64 x) { return Fix64::Floor(x); }
    static constexpr Fix64 Ceiling(Fix64 x) { return Fix64::Ceiling(x); }
    static constexpr Fix64 Round(Fix64 x) { return Fix64::Round(x); }
    static constexpr int Sign(Fix64 x) { return Fix64::Sign(x); }
    static Fix64 Sin(Fix64 x) { return Fix64::Sin(x); }
    static Fix64 Cos(Fix64 x) { return Fix64::Cos(x); }
    static Fix64 Tan(Fix64 x) { return Fix64::Tan(x); }
    static Fix64 Asin(Fix64 x) { return Fix64::Asin(x); }
    static Fix64 Acos(Fix64 x) { return Fix64::Acos(x); }
    static Fix64 Atan(Fix64 x) { return Fix64::Atan(x); }
    static Fix64 Atan2(Fix64 y, Fix64 x) { return Fix64::Atan2(y, x); }

    // b when a <= b, else a.
    static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a <= b ? b : a; }
    static constexpr Fix64 Max(Fix64 a, Fix64 b, Fix64 c) { return Max(Max(a, b), c); }
    // b when b <= a, else a.
    static constexpr Fix64 Min(Fix64 a, Fix64 b) { return b <= a ? b : a; }
    // Lowered to max first, then raised to min: when min > max the result is min.
    static constexpr Fix64 Clamp(Fix64 value, Fix64 min, Fix64 max)
    {
        if (max <= value)
            value = max;
        if (value <= min)
            value = min;
        return value;
    }
    // a + (b - a) * t, t not clamped.
    static constexpr Fix64 Lerp(Fix64 a, Fix64 b, Fix64 t) { return a + (b - a) * t; }
    static constexpr Fix64 Distance(Fix64 a, Fix64 b) { return Abs(a - b); }
    static constexpr Fix64 Barycentric(Fix64 v1, Fix64 v2, Fix64 v3, Fix64 a1, Fix64 a2)
    {
        return v1 + (v2 - v1) * a1 + (v3 - v1) * a2;
    }
    static constexpr Fix64 Hermite(Fix64 v1, Fix64 t1, Fix64 v2, Fix64 t2, Fix64 s);
    // Hermite(v1, 0, v2, 0, Clamp(s, 0, One)).
    static constexpr Fix64 SmoothStep(Fix64 v1, Fix64 v2, Fix64 s)
    {
        return Hermite(v1, Fix64::Zero, v2, Fix64::Zero, Clamp(s, Fix64::Zero, Fix64::One));
    }
    static constexpr Fix64 CatmullRom(Fix64 v1, Fix64 v2, Fix64 v3, Fix64 v4, Fix64 s);
    // Abs of each of the nine elements.
    static void Absolute(const FPMatrix& matrix, FPMatrix& result);
};

namespace Detail {
// Integer factors scale the raw value exactly (wrapping).
constexpr Fix64 Times(int64_t factor, Fix64 x)
{
    return Fix64::FromRaw(int64_t(uint64_t(factor) * uint64_t(x.RawValue())));
}
} // namespace Detail

constexpr Fix64 FPMath::Hermite(Fix64 v1, Fix64 t1, Fix64 v2, Fix64 t2, Fix64 s)
{
    using Detail::Times;
    if (s == Fix64::Zero)
        return v1;
    if (s == Fix64::One)
        return v2;
    const Fix64 s2 = s * s;
    const Fix64 s3 = s2 * s;
    return v1 + t1 * s + s2 * (Times(3, v2 - v1) - Times(2, t1) - t2) + s3 * (Times(2, v1 - v2) + t2 + t1);
}

constexpr Fix64 FPMath::CatmullRom(Fix64 v1, Fix64 v2, Fix64 v3, Fix64 v4, Fix64 s)
{
    using Detail::Times;
    const Fix64 s2 = s * s;
    const Fix64 s3 = s2 * s;
    const Fix64 sum = Times(2, v2) + (v3 - v1) * s + (Times(2, v1) - Times(5, v2) + Times(4, v3) - v4) * s2 +
                      (Times(3, v2) - v1 - Times(3, v3) + v4) * s3;
    return Fix64::FromRaw(sum.RawValue() >> 1);
}

} // namespace FPLibrary
