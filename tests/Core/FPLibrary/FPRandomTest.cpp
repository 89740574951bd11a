// FPRandom against the standard library's MT19937 as an outside reference, and its ranges.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Core/FPLibrary/FPRandom.h"

using FPLibrary::Fix64;
using FPLibrary::FPRandom;

TEST(FPRandomGenerator, MatchesTheStandardMersenneTwister)
{
    for (const int32_t seed : {1, 5489, 0, 12345, -1}) {
        FPRandom random(seed);
        // The cast keeps the bits of the seed, so -1 seeds the reference with 4294967295. Both
        // generators must be advanced together, or the later draws no longer line up.
        std::mt19937 reference{uint32_t(seed)};
        for (int i = 0; i < 2000; ++i) // past the regeneration of the 624 words, three times
            ASSERT_EQ(random.genrand_int32(), reference()) << "seed " << seed << ", draw " << i;
    }
    // Never seeded: it seeds itself with 5489, the standard default.
    FPRandom unseeded(7);
    // An index of N + 1 marks the state as unseeded. The next draw then seeds it anew, so the 7
    // given above leaves no trace, and 700 draws run past the first block of 624 words.
    unseeded.mti = FPRandom::N + 1;
    std::mt19937 standardDefault;
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(unseeded.genrand_int32(), standardDefault());
}

TEST(FPRandomGenerator, SeedsByArrayAsPublished)
{
    const int32_t key[] = {0x123, 0x234, 0x345, 0x456};
    // The span picks the seeding by array. The expected numbers are the well-known first outputs
    // for this key.
    FPRandom random{std::span<const int32_t>(key)};
    for (const uint32_t expected : {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u})
        EXPECT_EQ(random.genrand_int32(), expected);
}

// The clock cannot be predicted, so the test collects the first draw of each seed from 0 to 999
// and looks for the generator's own first draw among them. A seed outside that range would very
// likely miss the set.
TEST(FPRandomGenerator, ClockSeedIsAMillisecondCount)
{
    FPRandom random;
    const uint32_t first = random.genrand_int32();
    std::set<uint32_t> firstDraws;
    for (uint32_t seed = 0; seed < 1000; ++seed)
        firstDraws.insert(std::mt19937(seed)());
    EXPECT_EQ(firstDraws.count(first), 1u);
}

TEST(FPRandomRanges, IntegerRanges)
{
    // Init resets the generator that the static calls share. Without it the expected value would
    // depend on which static calls ran before.
    FPRandom::Init();
    // The first draw with seed 1 is 1791095845: (1791095845 >> 1) mod 10 = 2.
    EXPECT_EQ(FPRandom::Range(0, 10), 2);

    FPRandom random(42);
    std::mt19937 reference(42);
    for (int i = 0; i < 500; ++i) {
        // Dropping the lowest bit leaves 0 to 2^31 - 1, so the remainder below is never negative.
        const int32_t r = int32_t(reference() >> 1);
        // The lower bound runs from -3 to 3 and the width from 1 to 13. A width of 1 leaves one
        // possible value: i = 0 gives the range -3 to -2 and the result -3.
        const int32_t lo = i % 7 - 3, hi = lo + i % 13 + 1;
        // Arguments in either order; hi is excluded.
        const int32_t value = (i % 2 == 0) ? random.Next(lo, hi) : random.Next(hi, lo);
        ASSERT_EQ(value, lo + r % (hi - lo));
        ASSERT_GE(value, lo);
        ASSERT_LT(value, hi);
    }
    // Equal bounds give the bound and still take one draw, so later draws are unchanged.
    EXPECT_EQ(random.Next(5, 5), 5);
    // Discards the draw that the call with equal bounds used up, keeping the reference in step.
    reference();
    EXPECT_EQ(random.Next(-7, -7), -7);
    reference();
    EXPECT_EQ(random.genrand_int32(), reference());
    // The widest range does not overflow.
    const int32_t wide = random.Next(INT32_MIN, INT32_MAX);
    // The width 4294967295 does not fit 32 bits, hence the 64-bit arithmetic. A 31-bit draw is
    // always below that width, so the modulo leaves it as it is and the result lies between
    // INT32_MIN and -1.
    EXPECT_EQ(int64_t(wide), int64_t(INT32_MIN) + int64_t(reference() >> 1) % (int64_t(INT32_MAX) - INT32_MIN));
    EXPECT_EQ(random.Next(), int32_t(reference() >> 1));
    EXPECT_EQ(random.genrand_int31(), int32_t(reference() >> 1));
    EXPECT_EQ(FPRandom::MaxRandomInt(), 0x7FFFFFFF);
}

TEST(FPRandomRanges, FixedPointRanges)
{
    EXPECT_EQ(Fix64(2147483647) / Fix64(FPRandom::MAX_RAND_INT), Fix64::One); // NextFP includes 1
    FPRandom random(3);
    std::mt19937 reference(3);
    for (int i = 0; i < 500; ++i) {
        // Fixed-point division rounds, so the expected value is built with the same Fix64 division
        // and not with doubles; that allows an exact comparison.
        const Fix64 f = Fix64(int32_t(reference() >> 1)) / Fix64(2147483647);
        ASSERT_EQ(random.NextFP(), f);
        ASSERT_GE(f, Fix64::Zero);
        ASSERT_LE(f, Fix64::One);
    }
    for (int i = 0; i < 500; ++i) {
        const Fix64 f = Fix64(int32_t(reference() >> 1)) / Fix64(2147483647);
        // Range(-1.5, 2.25): lo = -1500, hi = 2250; Floor(f * 3751 + lo) / 1000.
        const Fix64 scaled = Fix64::FromRaw(f.RawValue() * 3751) + Fix64(-1500);
        // The factor 3751 is 2250 + 1500 + 1: the extra one makes the upper bound reachable in
        // thousandths. The floor comes before the division, so the result is a multiple of 0.001
        // as Fix64 rounds it.
        const Fix64 expected = Fix64::Floor(scaled) / Fix64(1000);
        const Fix64 value =
            (i % 2 == 0) ? random.Next(Fix64(-1.5), Fix64(2.25)) : random.Next(Fix64(2.25), Fix64(-1.5));
        ASSERT_EQ(value, expected);
        ASSERT_GE(value, Fix64(-1.5));
        // One thousandth of slack is needed for f = 1: 3751 - 1500 = 2251, which gives 2.251.
        ASSERT_LE(value, Fix64(2.25) + Fix64::EN3);
    }
    FPRandom::Init();
    // Puts the reference in step with the freshly reset shared generator. From here on the order
    // of the static calls matters, since each one moves the same state.
    reference.seed(1);
    const uint32_t first = reference();
    const Fix64 f = Fix64(int32_t(first >> 1)) / Fix64(2147483647);
    EXPECT_EQ(FPRandom::Range(Fix64(0), Fix64(1)), Fix64::Floor(Fix64::FromRaw(f.RawValue() * 1001)) / Fix64(1000));
    // The second draw, 4282876139, gives f = 0.99718..., Floor(f * 1001) = 998, and 998 / 1000 rounded.
    EXPECT_EQ(FPRandom::Range(Fix64(0), Fix64(1)).RawValue(), 0xFF7CED91);
    // Takes the draw that the second Range call has already used, and confirms its value.
    EXPECT_EQ(reference(), 4282876139u);
    // Three separate statements fix the order of the draws as x, y, z; calls placed directly in an
    // argument list have no fixed order.
    const Fix64 a = Fix64(int32_t(reference() >> 1)) / Fix64(2147483647);
    const Fix64 b = Fix64(int32_t(reference() >> 1)) / Fix64(2147483647);
    const Fix64 c = Fix64(int32_t(reference() >> 1)) / Fix64(2147483647);
    EXPECT_EQ(FPRandom::insideUnitSphere(), FPLibrary::FPVector(a, b, c));
    EXPECT_EQ(FPRandom::value(), Fix64(int32_t(reference() >> 1)) / Fix64(2147483647));
    EXPECT_EQ(FPRandom::CallNext(), int32_t(reference() >> 1));
}

TEST(FPRandomRanges, FloatingForms)
{
    FPRandom random(9);
    std::mt19937 reference(9);
    uint32_t d = reference();
    // Dividing by 2^32 - 1 lets the largest draw reach 1. The next form divides by 2^32 and stays
    // below 1, and the third adds a half so that 0 is left out as well.
    EXPECT_EQ(random.genrand_real1(), double(d) * (1.0 / 4294967295.0));
    d = reference();
    EXPECT_EQ(random.genrand_real2(), double(d) / 4294967296.0);
    d = reference();
    EXPECT_EQ(random.genrand_real3(), (double(d) + 0.5) / 4294967296.0);
    const uint32_t a = reference(), b = reference();
    // The upper 27 bits of the first draw and the upper 26 of the second form one 53-bit integer,
    // a * 2^26 + b, which is divided by 2^53. Swapping the two draws would change the result.
    EXPECT_EQ(random.genrand_res53(), (double(a >> 5) * 67108864.0 + double(b >> 6)) / 9007199254740992.0);
    d = reference();
    EXPECT_EQ(random.NextFloat(), float(d) / 4294967296.0f);
    d = reference();
    // In float precision 4294967295 rounds to 2^32, so the flag leaves the divisor the same here;
    // the double form below does tell the two apart.
    EXPECT_EQ(random.NextFloat(true), float(d) / 4294967296.0f);
    d = reference();
    EXPECT_EQ(random.NextDouble(true), double(d) * (1.0 / 4294967295.0));
    d = reference();
    EXPECT_EQ(random.NextDouble(), double(d) / 4294967296.0);
    d = reference();
    EXPECT_EQ(random.NextFloatPositive(), (float(d) + 0.5f) / 4294967296.0f);
    d = reference();
    EXPECT_EQ(random.NextDoublePositive(), (double(d) + 0.5) / 4294967296.0);
    d = reference();
    // The draw becomes a negated whole number. Beyond 2^31 it wraps: d = 4294967295 gives 1.
    EXPECT_EQ(random.genrand_FP(), Fix64(-int64_t(d)));
    EXPECT_GE(random.Next53BitRes(), 0.0);
}
