// Fix64 arithmetic, rounding, square root and constants: exact raw results, and the fast paths against the plain
// algorithms on random and extreme operands.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Core/FPLibrary/Fix64.h"

using FPLibrary::Fix64;

namespace {

// The reference results need more than 64 bits: a product of two raw values takes up to 127, and a
// magnitude shifted left by 33 up to 97. The __extension__ prefix keeps pedantic builds quiet
// about the non-standard types.
__extension__ using U128 = unsigned __int128;
__extension__ using I128 = __int128;

// Builds operands from their bits with no conversion, so the markers and the extremes can be used
// directly.
Fix64 R(int64_t raw)
{
    return Fix64::FromRaw(raw);
}

// These are the ends of the raw range, not of the ordinary values: MaxValue is MaxRaw - 1 and
// MinValue is MinRaw + 2. The raws outside them serve as markers, MinRaw for NaN, MinRaw + 1 and
// MaxRaw for the infinities.
constexpr int64_t MinRaw = INT64_MIN;
constexpr int64_t MaxRaw = INT64_MAX;

// Operands that sit on every edge: the extremes, one step around zero and one, halves, pi, big powers of two.
std::vector<int64_t> EdgeOperands()
{
    return {0,
            1,
            -1,
            2,
            -2,
            Fix64::ONE,
            -Fix64::ONE,
            Fix64::ONE - 1,
            Fix64::ONE + 1,
            Fix64::HALF,
            -Fix64::HALF,
            Fix64::PI,
            -Fix64::PI,
            MaxRaw,
            MinRaw,
            MaxRaw - 1,
            MinRaw + 1,
            MinRaw + 2,
            int64_t(1) << 62,
            -(int64_t(1) << 62),
            0xFFFFFFFF,
            int64_t(0xFFFFFFFF00000000u),
            int64_t(1) << 52,
            3 * Fix64::ONE,
            0x7FFFFFFF,
            -0x80000000LL};
}

// Random raw values of mixed magnitudes: small fractions, game-sized numbers and the whole 64-bit range.
std::vector<int64_t> RandomOperands(size_t count, uint32_t seed)
{
    // A fixed seed makes a failing operand appear again on the next run.
    std::mt19937_64 engine(seed);
    std::vector<int64_t> out;
    for (size_t i = 0; i < count; ++i) {
        // Choosing the bit width first gives small magnitudes as much weight as large ones; plain
        // 64-bit draws would almost all be huge.
        const int bits = int(engine() % 64) + 1;
        const uint64_t raw = engine();
        // Keeps the upper bits of the draw and centres them on zero. With bits = 3 the shift gives
        // 0 to 7 and the subtraction -4 to 3. Width 64 takes the raw pattern as it is, because
        // centring it could overflow.
        out.push_back(bits == 64 ? int64_t(raw) : int64_t(raw >> (64 - bits)) - (int64_t(1) << (bits - 1)));
    }
    return out;
}

// The edges come first and the random part has a fixed seed, so the tests that use this list see
// the same operands in the same places.
std::vector<int64_t> AllOperands()
{
    std::vector<int64_t> all = EdgeOperands();
    const std::vector<int64_t> random = RandomOperands(3000, 11);
    all.insert(all.end(), random.begin(), random.end());
    return all;
}

} // namespace

TEST(Fix64Constants, HaveTheirRawValues)
{
    // The EN constants are rounded to nearest: 0.1 * 2^32 is 429496729.6 and is stored as
    // 0x1999999A. Epsilon equals EN3, so it is about a thousandth and far more than one raw step.
    const struct
    {
        const char* name;
        Fix64 value;
        int64_t raw;
    } cases[] = {
        {"MaxValue", Fix64::MaxValue, 0x7FFFFFFFFFFFFFFE},
        {"MinValue", Fix64::MinValue, int64_t(0x8000000000000002u)},
        {"One", Fix64::One, 0x100000000},
        {"Ten", Fix64::Ten, 0xA00000000},
        {"Half", Fix64::Half, 0x80000000},
        {"Zero", Fix64::Zero, 0},
        {"PositiveInfinity", Fix64::PositiveInfinity, 0x7FFFFFFFFFFFFFFF},
        {"NegativeInfinity", Fix64::NegativeInfinity, int64_t(0x8000000000000001u)},
        {"NaN", Fix64::NaN, MinRaw},
        {"EN1", Fix64::EN1, 0x1999999A},
        {"EN2", Fix64::EN2, 0x28F5C29},
        {"EN3", Fix64::EN3, 0x418937},
        {"EN4", Fix64::EN4, 0x68DB9},
        {"EN5", Fix64::EN5, 0xA7C6},
        {"EN6", Fix64::EN6, 0x10C7},
        {"EN7", Fix64::EN7, 0x1AD},
        {"EN8", Fix64::EN8, 0x2B},
        {"Epsilon", Fix64::Epsilon, 0x418937},
        {"Pi", Fix64::Pi, 0x3243F6A88},
        {"PiOver2", Fix64::PiOver2, 0x1921FB544},
        {"PiTimes2", Fix64::PiTimes2, 0x6487ED511},
        {"PiInv", Fix64::PiInv, 0x517CC1B7},
        {"PiOver2Inv", Fix64::PiOver2Inv, 0xA2F9836E},
        {"Deg2Rad", Fix64::Deg2Rad, 0x477D1A9},
        {"Rad2Deg", Fix64::Rad2Deg, 0x394BB834D1},
        {"LutInterval", Fix64::LutInterval, 0x1FFFF19349798},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.RawValue(), c.raw) << c.name;
    // The two reciprocals of pi are written as decimals; the decimal rule gives the raw values above.
    EXPECT_EQ(Fix64::FromDecimal("0.3183098861837906715377675267"), Fix64::PiInv);
    // FromDecimal truncates where the EN constants round, so this check depends on the digits
    // given as well as on the value.
    EXPECT_EQ(Fix64::FromDecimal("0.6366197723675813430755350535"), Fix64::PiOver2Inv);
}

TEST(Fix64Arithmetic, ExactRawResults)
{
    const int64_t one = Fix64::ONE;
    // Operands and results are raw values. A product is the 128-bit product shifted right by 32
    // with its low 64 bits kept: 2^52 * 2^52 = 2^104 becomes 2^72, whose low 64 bits are zero.
    // Division saturates instead, and a zero divisor gives -1 without any failure.
    const struct
    {
        char op;
        int64_t a, b, expected;
    } cases[] = {
        {'+', MaxRaw, 1, MinRaw}, // wraps, no saturation
        {'-', MinRaw, 1, MaxRaw},
        {'*', int64_t(1) << 52, int64_t(1) << 52, 0}, // 2^20 * 2^20 wraps to 0
        {'*', -1, 1, -1},                             // floored toward minus infinity
        {'*', 1, 1, 0},
        {'*', 3 * one / 2, -2 * one, -3 * one},
        {'*', MinRaw, -one, MinRaw},
        {'*', MaxRaw, MaxRaw, int64_t(0xFFFFFFFF00000000u)},
        {'/', one, 0, int64_t(0xFFFFFFFF00000000u)}, // x / 0 is -1
        {'/', 0, 0, int64_t(0xFFFFFFFF00000000u)},
        {'/', 0, 5 * one, 0},
        {'/', one, 3 * one, 0x55555555},
        {'/', 2 * one, 3 * one, 0xAAAAAAAB}, // ties and halves round away from zero
        {'/', -2 * one, 3 * one, -0xAAAAAAABLL},
        {'/', 0x7FFFFFFFFFFFFFFE, one / 2, 0x7FFFFFFFFFFFFFFE}, // saturates to MaxValue
        {'/', 0x7FFFFFFFFFFFFFFE, -one / 2, MinRaw + 2},        // and to MinValue
        {'/', MinRaw, 1, MinRaw + 2},
        {'/', MinRaw, -1, MaxRaw - 1},
        {'/', MinRaw, MinRaw, one},
        {'/', 1, MaxRaw, 0},
        {'/', 1, 2 * one, 1}, // half a step rounds up
        {'%', 7 * one, 3 * one, one},
        {'%', -7 * one, 3 * one, -one}, // the sign of x
        {'%', 7 * one, 0, 7 * one},     // y = 0 gives x
        {'%', MinRaw, -1, 0},
    };
    // Goes through the operators themselves, so the wrapping and rounding of ordinary expressions
    // is what gets compared.
    for (const auto& c : cases) {
        const Fix64 a = R(c.a), b = R(c.b);
        const Fix64 result = c.op == '+'   ? a + b
                             : c.op == '-' ? a - b
                             : c.op == '*' ? a * b
                             : c.op == '/' ? a / b
                                           : a % b;
        EXPECT_EQ(result.RawValue(), c.expected) << c.a << " " << c.op << " " << c.b;
    }
}

TEST(Fix64Arithmetic, NegationAndAbsSaturateOnlyTheMostNegativeRaw)
{
    // The magnitude 2^63 has no positive counterpart in 64 bits. Negation and Abs answer with
    // MaxValue, one step below PositiveInfinity, while FastAbs wraps and stays negative.
    EXPECT_EQ((-Fix64::NaN).RawValue(), 0x7FFFFFFFFFFFFFFE);
    EXPECT_EQ(Fix64::Abs(Fix64::NaN).RawValue(), 0x7FFFFFFFFFFFFFFE);
    EXPECT_EQ(Fix64::FastAbs(Fix64::NaN).RawValue(), MinRaw);
    // Negating MinRaw + 1 gives exactly MaxRaw, so the infinities swap without any saturation.
    EXPECT_EQ(-Fix64::NegativeInfinity, Fix64::PositiveInfinity);
    EXPECT_EQ((-Fix64::One).RawValue(), -Fix64::ONE);
    EXPECT_EQ(Fix64::Abs(R(-5)).RawValue(), 5);
    EXPECT_EQ(Fix64::Sign(R(-5)), -1);
    EXPECT_EQ(Fix64::Sign(Fix64::Zero), 0);
    EXPECT_EQ(Fix64::Sign(R(1)), 1);
}

TEST(Fix64Arithmetic, FastMultiplicationEqualsTheSplitHalvesFormula)
{
    // The edge pairs are tried in full, in both orders, since carries between the 32-bit halves go
    // wrong there first. The random pairs then mix magnitudes. Agreement must be exact to the last
    // bit, wrapped results included.
    const std::vector<int64_t> operands = AllOperands();
    std::mt19937_64 engine(5);
    for (const int64_t a : EdgeOperands())
        for (const int64_t b : EdgeOperands())
            ASSERT_EQ(Fix64::FastMul(R(a), R(b)), Fix64::MulByHalves(R(a), R(b))) << a << " * " << b;
    for (int i = 0; i < 200000; ++i) {
        const int64_t a = operands[engine() % operands.size()], b = operands[engine() % operands.size()];
        ASSERT_EQ(Fix64::FastMul(R(a), R(b)), Fix64::MulByHalves(R(a), R(b))) << a << " * " << b;
    }
}

TEST(Fix64Arithmetic, DivisionIsTheQuotientTo33BitsRoundedHalfAway)
{
    // Where the quotient fits, the bit-by-bit division equals floor(|a| * 2^33 / |b|) rounded to 32 fraction bits;
    // where it does not, it saturates with the sign of the true quotient.
    const std::vector<int64_t> operands = AllOperands();
    for (const int64_t a : operands) {
        for (size_t k = 0; k < 40; ++k) {
            // Converting a to an unsigned index keeps it valid for negative values, and the stride
            // spreads the 40 divisors over the list, differently for different dividends.
            const int64_t b = operands[(size_t(a) + k * 7919) % operands.size()];
            // The reference quotient cannot be formed for a zero divisor; its fixed result has its
            // own rows in the table of exact results.
            if (b == 0)
                continue;
            // Negation happens in 128 bits because -MinRaw overflows 64; here it becomes 2^63 as
            // it should.
            const U128 magA = a < 0 ? U128(0) - U128(I128(a)) : U128(a);
            const U128 magB = b < 0 ? U128(0) - U128(I128(b)) : U128(b);
            // The sign bit of the exclusive or is clear when the signs agree. A zero dividend
            // counts as positive, which does no harm because its magnitude is zero either way.
            const bool sameSign = (a ^ b) >= 0;
            const Fix64 result = R(a) / R(b);
            // The quotient carries one extra bit, and adding one before the shift rounds halves up
            // in magnitude. For 2 / 3, floor(2^34 / 3) is 0x155555555, plus one and halved
            // 0xAAAAAAAB.
            const U128 rounded = (((magA << 33) / magB) + 1) >> 1;
            // MaxRaw itself already saturates, because MaxValue is one below it. A magnitude of
            // MaxRaw - 1 is still exact and, negated, equals MinValue.
            if (rounded >= U128(MaxRaw)) {
                ASSERT_EQ(result, sameSign ? Fix64::MaxValue : Fix64::MinValue) << a << " / " << b;
            } else {
                const int64_t magnitude = int64_t(uint64_t(rounded));
                ASSERT_EQ(result.RawValue(), sameSign ? magnitude : -magnitude) << a << " / " << b;
            }
        }
    }
}

TEST(Fix64Arithmetic, SaturatingOperations)
{
    const int64_t one = Fix64::ONE;
    // The limits differ by operation: sums and differences stop at MaxRaw and MinRaw, which are
    // marker values, while products stop at MaxValue and MinValue. Thus 0 - MinRaw, which is 2^63,
    // gives MaxRaw.
    const struct
    {
        char op;
        int64_t a, b, expected;
    } cases[] = {
        {'+', MaxRaw, 1, MaxRaw},
        {'+', MinRaw, -1, MinRaw},
        {'+', -one, one, 0},
        {'+', 5, 6, 11},
        {'-', MinRaw, 1, MinRaw},
        {'-', 0, MinRaw, MaxRaw},
        {'-', 5, 6, -1},
        {'*', 2 * one, 3 * one, 6 * one},
        {'*', -2 * one, 3 * one, -6 * one},
        {'*', int64_t(1) << 52, int64_t(1) << 52, MaxRaw - 1}, // 2^20 * 2^20 overflows
        {'*', -(int64_t(1) << 52), int64_t(1) << 52, MinRaw + 2},
        {'*', MaxRaw, 2 * one, MaxRaw - 1},
        {'*', -1, 1, -1},
        {'*', one / 2, one / 2, one / 4},
    };
    for (const auto& c : cases) {
        const Fix64 a = R(c.a), b = R(c.b);
        const Fix64 result = c.op == '+'   ? Fix64::OverflowAdd(a, b)
                             : c.op == '-' ? Fix64::OverflowSub(a, b)
                                           : Fix64::OverflowMul(a, b);
        EXPECT_EQ(result.RawValue(), c.expected) << c.a << " " << c.op << " " << c.b;
    }
    bool flag = false;
    // The flag compares the sign bits of both operands and the sum, so it reports a carry into the
    // sign bit and not a signed overflow: -1 + 1 is a correct 0 and still sets it.
    EXPECT_EQ(Fix64::AddOverflowHelper(-1, 1, flag), 0);
    EXPECT_TRUE(flag); // a carry entered the sign bit
    // Cleared so that the true from the call before cannot carry over into the next check.
    flag = false;
    Fix64::AddOverflowHelper(1, 2, flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(Fix64::CountLeadingZeroes(1), 63);
    // Zero has no set bit, so the whole width of 64 is counted.
    EXPECT_EQ(Fix64::CountLeadingZeroes(0), 64);
}

TEST(Fix64Arithmetic, SaturatingOperationsClampTheExactResult)
{
    // Sums clamp to the raw extremes, products to MaxValue / MinValue; otherwise the exact (floored) result.
    const std::vector<int64_t> operands = AllOperands();
    for (size_t i = 0; i < operands.size(); ++i) {
        for (size_t k = 1; k < 30; ++k) {
            const int64_t a = operands[i], b = operands[(i * 31 + k * 977) % operands.size()];
            // Two 64-bit operands cannot overflow a 128-bit sum, so the exact result is known
            // before it is clamped.
            const I128 sum = I128(a) + b, difference = I128(a) - b;
            const int64_t clampedSum = sum > MaxRaw ? MaxRaw : sum < MinRaw ? MinRaw : int64_t(sum);
            const int64_t clampedDifference = difference > MaxRaw   ? MaxRaw
                                              : difference < MinRaw ? MinRaw
                                                                    : int64_t(difference);
            ASSERT_EQ(Fix64::OverflowAdd(R(a), R(b)).RawValue(), clampedSum) << a << " + " << b;
            ASSERT_EQ(Fix64::OverflowSub(R(a), R(b)).RawValue(), clampedDifference) << a << " - " << b;
            // The right shift of a negative product rounds toward minus infinity, as the operator
            // does: -1 * 1 gives -1 and not 0.
            const I128 product = (I128(a) * b) >> 32;
            // A product that fits 64 bits is kept even where it lies beyond MaxValue or MinValue.
            const int64_t expected = product > MaxRaw ? MaxRaw - 1 : product < MinRaw ? MinRaw + 2 : int64_t(product);
            ASSERT_EQ(Fix64::OverflowMul(R(a), R(b)).RawValue(), expected) << a << " * " << b;
        }
    }
}

TEST(Fix64Rounding, FloorCeilingRound)
{
    const int64_t one = Fix64::ONE, half = Fix64::HALF;
    // Round works on the floor: a fraction of exactly a half goes to the even neighbour. For -2.5
    // the floor is -3, which is odd, so the result is -2; for -1.5 the floor -2 is even and stays.
    // The last whole number is 2147483647, and rounding up from beyond it wraps to MinRaw.
    const struct
    {
        int64_t raw, floor, ceiling, round;
    } cases[] = {
        {2 * one + half, 2 * one, 3 * one, 2 * one},     // 2.5: to even
        {3 * one + half, 3 * one, 4 * one, 4 * one},     // 3.5
        {-2 * one - half, -3 * one, -2 * one, -2 * one}, // -2.5: floor -3 is odd
        {-one - half, -2 * one, -one, -2 * one},         // -1.5: ceiling -1, round to even -2
        {2 * one + half + 1, 2 * one, 3 * one, 3 * one}, // above a half
        {2 * one + half - 1, 2 * one, 3 * one, 2 * one}, // below a half
        {-1, -one, 0, 0},
        {5 * one, 5 * one, 5 * one, 5 * one},
        {MaxRaw, MaxRaw - 0xFFFFFFFF, MinRaw, MinRaw}, // Ceiling and Round wrap
        {MinRaw, MinRaw, MinRaw, MinRaw},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fix64::Floor(R(c.raw)).RawValue(), c.floor) << c.raw;
        EXPECT_EQ(Fix64::Ceiling(R(c.raw)).RawValue(), c.ceiling) << c.raw;
        EXPECT_EQ(Fix64::Round(R(c.raw)).RawValue(), c.round) << c.raw;
    }
}

TEST(Fix64Sqrt, ExactResults)
{
    // The raw root is the square root of raw * 2^32. Raw 1 gives 2^16, or 0x10000; raw 3 gives
    // 113511.68, which rounds up to 0x1BB68. The two largest inputs share one result because the
    // root is much coarser than its argument there.
    const struct
    {
        int64_t raw, expected;
    } cases[] = {
        {0, 0},
        {1, 0x10000},
        {3, 0x1BB68},
        {Fix64::ONE, Fix64::ONE},
        {4 * Fix64::ONE, 0x200000000},
        {2 * Fix64::ONE, 0x16A09E668},
        {Fix64::ONE - 1, 0xFFFFFFFF},
        {MaxRaw, 0xB504F333F9DE},
        {MaxRaw - 1, 0xB504F333F9DE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fix64::Sqrt(R(c.raw)).RawValue(), c.expected) << c.raw;
        EXPECT_EQ(Fix64::SqrtByBits(R(c.raw)).RawValue(), c.expected) << c.raw;
    }
}

TEST(Fix64Sqrt, IsTheSquareRootRoundedToNearest)
{
    for (const int64_t raw : AllOperands()) {
        // Negative values fail in Sqrt, and zero would drive the Newton iteration below to r = 0
        // and then divide by it.
        if (raw <= 0)
            continue;
        // The shift by 32 restores the scale that a root halves: sqrt(raw * 2^32) is again a value
        // with 32 fraction bits. It needs up to 95 bits.
        const U128 n = U128(uint64_t(raw)) << 32;
        // Integer square root of n by Newton's method, then rounding: one more when the remainder exceeds the root.
        U128 r = U128(1) << 64;
        for (int i = 0; i < 100; ++i) {
            const U128 next = (r + n / r) / 2;
            // Started above the root, the iteration falls until it settles, so the first step that
            // does not fall ends it.
            if (next >= r)
                break;
            r = next;
        }
        // Together with the loop after it this makes r exactly the floor of the root, whatever the
        // iteration ended on.
        while (r * r > n)
            --r;
        while ((r + 1) * (r + 1) <= n)
            ++r;
        // With r the floor of the root, the root lies above r + 1/2 exactly when the remainder
        // exceeds r, since (r + 1/2)^2 is r^2 + r + 1/4. Integers cannot hit that quarter, so no
        // tie exists. For raw 3, r is 113511 and the remainder 154767, so r goes up.
        if (n - r * r > r)
            ++r;
        ASSERT_EQ(Fix64::Sqrt(R(raw)).RawValue(), int64_t(uint64_t(r))) << raw;
    }
}

TEST(Fix64Sqrt, FastRootEqualsTheBitByBitAlgorithm)
{
    std::vector<int64_t> operands = AllOperands();
    std::mt19937_64 engine(17);
    // The shift is at least 1, so these values are never negative, and its varying size mixes the
    // magnitudes.
    for (int i = 0; i < 200000; ++i)
        operands.push_back(int64_t(engine() >> (engine() % 63 + 1)));
    // Perfect squares and their neighbours, where the rounding changes.
    for (int64_t k = 1; k < 3037000499; k = k * 3 + 1)
        for (const int64_t d : {-1, 0, 1})
            operands.push_back(k * k + d); // k < 3037000499: k * k stays below 2^63
    for (const int64_t raw : operands) {
        // The shared operand list also holds negative values, for which both roots throw.
        if (raw >= 0) {
            ASSERT_EQ(Fix64::Sqrt(R(raw)), Fix64::SqrtByBits(R(raw))) << raw;
        }
    }
}

TEST(Fix64Sqrt, NegativeArgumentFails)
{
    for (const int64_t raw : {int64_t(-1), -Fix64::ONE, MinRaw}) {
        // The exception is caught by hand because its text and parameter name are compared too;
        // ADD_FAILURE covers the case where nothing is thrown.
        try {
            Fix64::Sqrt(R(raw));
            ADD_FAILURE() << "no failure for " << raw;
        } catch (const FPLibrary::ArgumentOutOfRangeError& error) {
            EXPECT_STREQ(error.what(), "Negative value passed to Sqrt");
            EXPECT_EQ(error.paramName, "x");
        }
        EXPECT_THROW(Fix64::SqrtByBits(R(raw)), FPLibrary::ArgumentOutOfRangeError);
    }
}

TEST(Fix64Comparison, SignedRawOrderEqualityAndHash)
{
    EXPECT_LT(Fix64::MinValue, Fix64::Zero);
    // NaN is an ordinary raw value here, the smallest one, so it sorts below all others instead of
    // being unordered as in floating point.
    EXPECT_LT(Fix64::NaN, Fix64::MinValue);
    EXPECT_EQ(Fix64::One.CompareTo(Fix64::Zero), 1);
    EXPECT_EQ(Fix64::Zero.CompareTo(Fix64::One), -1);
    EXPECT_EQ(Fix64::One.CompareTo(Fix64(1)), 0);
    EXPECT_TRUE(Fix64::Half.Equals(R(0x80000000)));
    // The hash is the exclusive or of the two 32-bit halves: 5 ^ 3 = 6. For raw -1 both halves are
    // equal and cancel to 0.
    EXPECT_EQ(R(0x0000000500000003).GetHashCode(), 6);
    EXPECT_EQ(R(-1).GetHashCode(), 0);
    EXPECT_TRUE(Fix64::IsNaN(Fix64::NaN));
    EXPECT_FALSE(Fix64::IsNaN(Fix64::MinValue));
    EXPECT_TRUE(Fix64::IsInfinity(Fix64::PositiveInfinity));
    EXPECT_TRUE(Fix64::IsInfinity(Fix64::NegativeInfinity));
    EXPECT_FALSE(Fix64::IsInfinity(Fix64::MaxValue));
}
