// The FPMath helpers: selection, clamping and the interpolation formulas with their order of products.
#include <gtest/gtest.h>

#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/FPMatrix.h"

using FPLibrary::Fix64;
using FPLibrary::FPMath;

namespace {
// Wraps a raw 32.32 value unchanged, where one is 2^32: R(Fix64::ONE / 4) is 0.25, while Fix64(4)
// is the whole number 4.
Fix64 R(int64_t raw)
{
    return Fix64::FromRaw(raw);
}
} // namespace

TEST(FPMathHelpers, SelectionAndClamp)
{
    EXPECT_EQ(FPMath::Max(Fix64(1), Fix64(2)), Fix64(2));
    EXPECT_EQ(FPMath::Max(Fix64(3), Fix64(2)), Fix64(3));
    EXPECT_EQ(FPMath::Max(Fix64(1), Fix64(5), Fix64(2)), Fix64(5));
    EXPECT_EQ(FPMath::Min(Fix64(1), Fix64(2)), Fix64(1));
    EXPECT_EQ(FPMath::Min(Fix64(3), Fix64(2)), Fix64(2));
    // The first two rows pass a min above the max. Both 5 and 0 then give 3, the min, so a swapped
    // pair of bounds is not reordered.
    const struct
    {
        int value, min, max, expected;
    } clamps[] = {{5, 3, 1, 3}, {0, 3, 1, 3}, {2, 1, 3, 2}, {-4, 1, 3, 1}, {9, 1, 3, 3}};
    for (const auto& c : clamps)
        EXPECT_EQ(FPMath::Clamp(Fix64(c.value), Fix64(c.min), Fix64(c.max)), Fix64(c.expected)) << c.value;
    EXPECT_EQ(FPMath::Distance(Fix64(-2), Fix64(3)), Fix64(5));
    // The difference is -2^63, whose magnitude does not fit 64 signed bits, so the distance
    // saturates to MaxValue.
    EXPECT_EQ(FPMath::Distance(Fix64::FromRaw(INT64_MIN), Fix64::Zero), Fix64::MaxValue);
}

TEST(FPMathHelpers, Interpolation)
{
    // The quotient is 0x55555555, slightly below 1/3. Lerp adds four times that to one,
    // 0x100000000 + 0x155555554, which is why the raw result ends in 4.
    const Fix64 third = Fix64::One / Fix64(3);
    EXPECT_EQ(FPMath::Lerp(Fix64(1), Fix64(5), third).RawValue(), 0x255555554);
    EXPECT_EQ(FPMath::Lerp(Fix64(1), Fix64(5), Fix64(2)), Fix64(9)); // t not clamped
    EXPECT_EQ(FPMath::Barycentric(Fix64(1), Fix64(4), Fix64(7), Fix64::Half, Fix64::Half).RawValue(), 0x580000000);
    // The first and third arguments are the end values, the second and fourth the tangents. The
    // exact value at 1/3 is 65/27, about 2.4074; the raw number also fixes how the products are
    // rounded.
    EXPECT_EQ(FPMath::Hermite(Fix64(1), Fix64(2), Fix64(5), Fix64(-1), third).RawValue(), 0x2684BDA14);
    EXPECT_EQ(FPMath::Hermite(Fix64(1), Fix64(2), Fix64(5), Fix64(-1), Fix64::Zero), Fix64(1));
    EXPECT_EQ(FPMath::Hermite(Fix64(1), Fix64(2), Fix64(5), Fix64(-1), Fix64::One), Fix64(5));
    // At s = 0.25 the weight is 3/16 - 2/64 = 0.15625, and ten times that is 1.5625, or
    // 0x190000000.
    EXPECT_EQ(FPMath::SmoothStep(Fix64(0), Fix64(10), R(Fix64::ONE / 4)).RawValue(), 0x190000000);
    EXPECT_EQ(FPMath::SmoothStep(Fix64(0), Fix64(10), Fix64(3)), Fix64(10)); // s clamped
    EXPECT_EQ(FPMath::SmoothStep(Fix64(0), Fix64(10), Fix64(-3)), Fix64(0));
    EXPECT_EQ(FPMath::CatmullRom(Fix64(0), Fix64(1), Fix64(3), Fix64(2), third).RawValue(), 0x1B425ED09);
    EXPECT_EQ(FPMath::CatmullRom(Fix64(-1), Fix64(0), Fix64(1), Fix64(4), Fix64::Half).RawValue(), 0x60000000);
}

TEST(FPMathHelpers, AbsoluteOfAMatrix)
{
    const FPLibrary::FPMatrix m(Fix64(-1), Fix64(2), Fix64(-3), Fix64(4), Fix64(-5), Fix64(6), Fix64(-7), Fix64(8),
                                Fix64::FromRaw(INT64_MIN));
    FPLibrary::FPMatrix result;
    FPMath::Absolute(m, result);
    // Each entry loses its sign on its own, and the most negative raw value saturates to MaxValue
    // instead of wrapping.
    EXPECT_EQ(result, FPLibrary::FPMatrix(Fix64(1), Fix64(2), Fix64(3), Fix64(4), Fix64(5), Fix64(6), Fix64(7),
                                          Fix64(8), Fix64::MaxValue));
}
