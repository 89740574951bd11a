// The look-up tables and the functions that read them: pinned raw results at the quadrant edges and extremes, no
// read outside a table for any input, and a loose agreement with the floating-point functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "Core/FPLibrary/FPMath.h"

using FPLibrary::Fix64;

namespace {

// Takes the raw bits as they are, with no scaling: R(1) is one step of 2^-32, while the number 1
// is R(Fix64::ONE), raw 0x100000000.
Fix64 R(int64_t raw)
{
    return Fix64::FromRaw(raw);
}

constexpr int64_t MinRaw = INT64_MIN;
constexpr int64_t MaxRaw = INT64_MAX;

// FNV-1a over the little-endian bytes of the entries.
uint64_t TableHash(const int64_t* table)
{
    // The start value here and the multiplier below are the standard 64-bit FNV-1a constants. The
    // product is meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
    uint64_t hash = 0xCBF29CE484222325u;
    for (int i = 0; i < Fix64::LUT_SIZE; ++i) {
        const uint64_t entry = uint64_t(table[i]);
        // Bytes are shifted out of the value, lowest first, instead of being read from memory, so
        // a pinned hash does not depend on the byte order of the machine.
        for (int b = 0; b < 8; ++b) {
            hash ^= (entry >> (8 * b)) & 0xFF;
            hash *= 0x100000001B3u;
        }
    }
    return hash;
}

} // namespace

TEST(Fix64Tables, EntriesAndHashesArePinned)
{
    // A maths library that rounds one entry differently changes a hash.
    EXPECT_EQ(TableHash(Fix64::AcosLut), 0xB80A1C4A1FF658E9u);
    EXPECT_EQ(TableHash(Fix64::SinLut), 0xF9B853138BFFCE15u);
    EXPECT_EQ(TableHash(Fix64::TanLut), 0xE4400B507BA2A3D7u);

    // The last index, 205886, stands for Pi / 2 in the sine and tangent tables and for 1 in the
    // arc-cosine table. Entry 102943 is exactly halfway: sin(Pi / 4) is 0xB504F333, tan(Pi / 4) is
    // 1 and acos(0.5) is Pi / 3.
    const int last = Fix64::LUT_SIZE - 1;
    EXPECT_EQ(Fix64::SinLut[0], 0);
    EXPECT_EQ(Fix64::SinLut[last], 0x100000000);
    EXPECT_EQ(Fix64::SinLut[102943], 0xB504F333);
    EXPECT_EQ(Fix64::TanLut[0], 0);
    EXPECT_EQ(Fix64::TanLut[102943], 0x100000000);
    // One entry before Pi / 2 the tangent is still finite, about 131071.1. The last entry has no
    // finite value to hold, so it carries the largest raw number.
    EXPECT_EQ(Fix64::TanLut[last - 1], 0x1FFFF19342BB8);
    EXPECT_EQ(Fix64::TanLut[last], MaxRaw);
    EXPECT_EQ(Fix64::AcosLut[0], 0x1921FB544);
    EXPECT_EQ(Fix64::AcosLut[1], 0x1921F63C7);
    EXPECT_EQ(Fix64::AcosLut[102943], 0x10C152382);
    EXPECT_EQ(Fix64::AcosLut[last], 0);
}

TEST(Fix64Trigonometry, PinnedResults)
{
    const int64_t one = Fix64::ONE;
    // One input with its raw result from five functions; the name is printed when a check fails.
    // The pins also show that FastSin is not odd: 1 gives 0xD76AE2D1, but -1 gives -0xD76A9DA9,
    // the same as Sin.
    const struct
    {
        const char* name;
        int64_t x, sin, cos, fastSin, tan, acos;
    } cases[] = {
        {"0", 0x0, 0x0, 0x100000000, 0x0, 0x0, 0x1921fb544},
        {"1 step", 0x1, 0x0, 0x100000000, 0x0, 0x0, 0x1921fb545},
        {"-1 step", -0x1LL, 0x0, 0x100000000, 0x0, 0x0, 0x1921fb543},
        {"0.5", 0x80000000, 0x7abbd473, 0xe0a92489, 0x7abbd473, 0x8bda7adf, 0x10c149736},
        {"1", one, 0xd76a9da9, 0x8a514b18, 0xd76ae2d1, 0x18eb245cb, 0x0},
        {"-1", -one, -0xd76a9da9LL, 0x8a514b18, -0xd76a9da9LL, -0x18eb245cbLL, 0x3243f6a88},
        {"PiOver2", 0x1921fb544, 0x100000000, 0x0, 0x100000000, 0x7fffffff8001fffe, 0x0},
        {"-PiOver2", -0x1921fb544LL, -0x100000000LL, 0x0, -0x100000000LL, -0x7fffffff8001fffeLL, 0x3243f6a88},
        {"Pi", 0x3243f6a88, 0x0, -0x100000000LL, 0x0, 0x0, 0x0},
        {"-Pi", -0x3243f6a88LL, 0x0, -0x100000000LL, 0x0, 0x0, 0x3243f6a88},
        {"PiTimes2", 0x6487ed511, 0x0, 0x100000000, 0x0, 0x0, 0x0},
        {"-PiTimes2", -0x6487ed511LL, 0x0, 0x100000000, 0x0, 0x0, 0x3243f6a88},
        {"PiOver2 - 1 step", 0x1921fb543, 0x100000000, 0x0, 0x100000000, 0x7fff0003fffe3267, 0x0},
        {"3", 3 * one, 0x24209649, -0xfd70209eLL, 0x24201790, -0x247dee23LL, 0x0},
        {"-1000.25", -0x3e840000000LL, -0xf0b807b0LL, 0x571f809c, -0xf0b807b0LL, -0x2c3535e31LL, 0x3243f6a88},
        {"MaxValue", 0x7ffffffffffffffe, -0xf870bd93LL, 0x3dc0a3d7, -0xf870dc74LL, -0x2fc4ef89dLL, 0x0},
        {"MinValue", -0x7ffffffffffffffeLL, 0xf870bd93, 0x3dc0a3d7, 0xf870dc74, 0x2fc4ef89d, 0x3243f6a88},
        {"raw -2^63", MinRaw, 0xf870bd93, 0x3dc0a3d7, 0xf870dc74, 0x2fc4ef889, 0x3243f6a88},
        {"raw 2^63-1", MaxRaw, -0xf870bd93LL, 0x3dc0a3d7, -0xf870dc74LL, -0x2fc4ef893LL, 0x0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fix64::Sin(R(c.x)).RawValue(), c.sin) << c.name;
        EXPECT_EQ(Fix64::Cos(R(c.x)).RawValue(), c.cos) << c.name;
        EXPECT_EQ(Fix64::FastSin(R(c.x)).RawValue(), c.fastSin) << c.name;
        EXPECT_EQ(Fix64::Tan(R(c.x)).RawValue(), c.tan) << c.name;
        EXPECT_EQ(Fix64::Acos(R(c.x)).RawValue(), c.acos) << c.name;
        // Asin needs no column because it is tied to Acos: for the row "3", Acos gives 0, so Asin
        // must give exactly PiOver2.
        EXPECT_EQ(Fix64::Asin(R(c.x)), Fix64::PiOver2 - Fix64::Acos(R(c.x))) << c.name;
    }
}

TEST(Fix64Trigonometry, AcosNearTheEndsOfItsTable)
{
    // The index is raw * 205887 while the entries step by 1 / 205886, and the interpolation adds the magnitude of
    // the slope whatever the sign of the error: both are part of the results.
    const struct
    {
        int64_t x, acos;
    } cases[] = {
        {0x1000, 0x1921FC544}, {0x7FFFFFFF, 0x10C155244}, {0xF0000000, 0x5AFC24F6},     {0xFFFF0000, 0x117BF0F},
        {0xFFFFD740, 0},       {0xFFFFD742, 0},           {-0xFFFF0000LL, 0x32327AB79},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fix64::Acos(R(c.x)).RawValue(), c.acos) << c.x;
}

// A 64-bit raw * 205887 stops fitting once the input passes about 10430.4 (2^31 / 205887), so
// 10434 and 10435 test just beyond that point and raw 2^62 far beyond it.
TEST(Fix64Trigonometry, AcosOfAnyMagnitudeAboveOneIsZeroOrPi)
{
    // Large magnitudes used to wrap the table index; they give what 2 or -2 gives.
    for (const int64_t raw : {2 * Fix64::ONE, Fix64::ONE + 1, int64_t(10434) * Fix64::ONE, int64_t(10435) * Fix64::ONE,
                              int64_t(1) << 62, MaxRaw, MaxRaw - 1}) {
        EXPECT_EQ(Fix64::Acos(R(raw)), Fix64::Zero) << raw;
        EXPECT_EQ(Fix64::Acos(R(-raw)), Fix64::Pi) << -raw;
    }
    // Kept out of the loop because -MinRaw does not fit in an int64_t; the loop's inputs are
    // positive and can be negated.
    EXPECT_EQ(Fix64::Acos(R(MinRaw)), Fix64::Pi);
    EXPECT_EQ(Fix64::Acos(Fix64::One), Fix64::Zero);
    EXPECT_EQ(Fix64::Acos(-Fix64::One), Fix64::Pi);
    EXPECT_EQ(Fix64::Acos(Fix64::Zero), Fix64::PiOver2);
    // Just below 1: the rounded index is lowered to the last entry.
    EXPECT_EQ(Fix64::Acos(R(Fix64::ONE - 1)).RawValue(), 0);
}

// A negative x moves the angle by Pi: (1, 1) gives 0xCA1FB545 and (1, -1) gives Pi - 0xCA1FB545 =
// 0x25A1FB543. For y = 1 and x = MaxRaw the quotient is about 2^-31, two raw steps, which is also
// the result.
TEST(Fix64Trigonometry, Atan2Cases)
{
    const int64_t one = Fix64::ONE;
    const struct
    {
        int64_t y, x, expected;
    } cases[] = {
        {0, 0, 0},
        {one, 0, Fix64::PI_OVER_2},
        {-one, 0, -Fix64::PI_OVER_2},
        {0, -one, Fix64::PI}, // z = 0, x < 0, y >= 0
        {0, one, 0},
        {one, one, 0xca1fb545},
        {-one, -one, -0x25a1fb543LL},
        {one, -one, 0x25a1fb543},
        {3 * one, one, 0x13f5d804d},
        {-3 * one, -one, -0x1e4e1ea3bLL},
        {one, MaxRaw, 2},
        {MaxRaw - 1, 1, 0x4a6b29ae6947b896}, // z saturates and t wraps: only an exact MaxValue takes step 3
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fix64::Atan2(R(c.y), R(c.x)).RawValue(), c.expected) << c.y << ", " << c.x;
    EXPECT_EQ(Fix64::Atan(Fix64::One), Fix64::Atan2(Fix64::One, Fix64::One));
    EXPECT_EQ(Fix64::Atan(-Fix64(3)), Fix64::Atan2(-Fix64(3), Fix64::One));
}

TEST(Fix64Trigonometry, EveryInputStaysInsideTheTables)
{
    // The sanitizer build reports any read past a table; the range check below catches it everywhere else.
    std::mt19937_64 engine(3);
    // Hand-picked edges come first: the quadrant limits and 1, with neighbours one step away,
    // where a rounded index is most likely to leave its table, and both ends of the 64-bit range.
    std::vector<int64_t> inputs = {0,
                                   1,
                                   -1,
                                   MinRaw,
                                   MaxRaw,
                                   MinRaw + 1,
                                   MinRaw + 2,
                                   MaxRaw - 1,
                                   Fix64::PI_OVER_2,
                                   Fix64::PI_OVER_2 - 1,
                                   Fix64::PI_OVER_2 + 1,
                                   Fix64::PI,
                                   Fix64::PI - 1,
                                   Fix64::PI_TIMES_2,
                                   Fix64::PI_TIMES_2 - 1,
                                   -Fix64::PI_TIMES_2,
                                   Fix64::ONE,
                                   -Fix64::ONE,
                                   Fix64::ONE - 1,
                                   -Fix64::ONE + 1};
    for (int i = 0; i < 200000; ++i) {
        // Shifts of 0 to 63 spread the inputs over all magnitudes, from full 64-bit values down to
        // 0 or -1. Unshifted draws would almost never fall between -1 and 1, where Acos has to use
        // its table.
        const int shift = int(engine() % 64);
        inputs.push_back(int64_t(engine()) >> shift);
    }
    for (const int64_t raw : inputs) {
        const Fix64 x = R(raw);
        for (const Fix64 v : {Fix64::Sin(x), Fix64::Cos(x), Fix64::FastSin(x), Fix64::FastCos(x)})
            ASSERT_LE(Fix64::Abs(v), Fix64::One) << raw;
        const Fix64 acos = Fix64::Acos(x);
        ASSERT_GE(acos, Fix64::Zero) << raw;
        // Interpolation can push Acos slightly too high, as with 0x1921FB545 for an input of one
        // step, so the upper bound leaves a margor of EN3 above Pi.
        ASSERT_LE(acos, Fix64::Pi + Fix64::EN3) << raw;
        // These two results have no narrow range to check; the calls are there to run the code
        // over the same inputs.
        Fix64::Tan(x);
        Fix64::Atan2(x, R(int64_t(engine())));
    }
}

TEST(Fix64Trigonometry, AgreesWithFloatingPointWithinATableStep)
{
    std::mt19937_64 engine(9);
    for (int i = 0; i < 20000; ++i) {
        // The remainder is made signed before 10000000 is taken off; in unsigned arithmetic the
        // negative half of the range would wrap to huge values.
        const double angle = double(int64_t(engine() % 20000000) - 10000000) / 1000.0;
        const Fix64 x(angle);
        // The reference is computed from the value x really holds, so the rounding of angle to a
        // raw step is not counted as an error of Sin or Cos.
        const double exact = double(x.RawValue()) / 4294967296.0;
        ASSERT_NEAR(Fix64::Sin(x).AsDouble(), std::sin(exact), 2e-5) << exact;
        ASSERT_NEAR(Fix64::Cos(x).AsDouble(), std::cos(exact), 2e-5) << exact;
        const double unit = double(int64_t(engine() % 2000001) - 1000000) / 1000000.0;
        // Acos is steep near 1, hence the wide tolerance: 0.999999 lands on the last entry, which
        // is 0, while the true result is about 0.0014.
        ASSERT_NEAR(Fix64::Acos(Fix64(unit)).AsDouble(), std::acos(unit), 2e-3) << unit;
        // Staying within 1.4 keeps clear of the pole at Pi / 2, about 1.571. The tolerance grows
        // with the tangent, to about 0.0068 at 1.4.
        const double small = double(int64_t(engine() % 2000001) - 1000000) / 1000000.0 * 1.4;
        ASSERT_NEAR(Fix64::Tan(Fix64(small)).AsDouble(), std::tan(small), 1e-3 * (1 + std::fabs(std::tan(small))))
            << small;
        // Atan is a coarser approximation than the others: at 1 it gives 0.7895 where Pi / 4 is
        // 0.7854.
        ASSERT_NEAR(Fix64::Atan(Fix64(angle)).AsDouble(), std::atan(angle), 6e-3) << angle;
    }
}

TEST(FPMathFacade, ForwardsAndCarriesTheConstants)
{
    using FPLibrary::FPMath;
    EXPECT_EQ(FPMath::Pi, Fix64::Pi);
    EXPECT_EQ(FPMath::PiOver2, Fix64::PiOver2);
    EXPECT_EQ(FPMath::Epsilon, Fix64::EN3);
    EXPECT_EQ(FPMath::Deg2Rad, Fix64::Deg2Rad);
    EXPECT_EQ(FPMath::Rad2Deg, Fix64::Rad2Deg);
    const Fix64 x = Fix64(0.75);
    EXPECT_EQ(FPMath::Sin(x), Fix64::Sin(x));
    EXPECT_EQ(FPMath::Cos(x), Fix64::Cos(x));
    EXPECT_EQ(FPMath::Tan(x), Fix64::Tan(x));
    EXPECT_EQ(FPMath::Asin(x), Fix64::Asin(x));
    EXPECT_EQ(FPMath::Acos(x), Fix64::Acos(x));
    EXPECT_EQ(FPMath::Atan(x), Fix64::Atan(x));
    // Opposite signs expose swapped arguments: (0.75, -0.75) lies near 3 Pi / 4, the swapped pair
    // near -Pi / 4.
    EXPECT_EQ(FPMath::Atan2(x, -x), Fix64::Atan2(x, -x));
    EXPECT_EQ(FPMath::Sqrt(x), Fix64::Sqrt(x));
}
