// Conversions of Fix64 to and from integers, floats, doubles, 96-bit decimals and text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/FPLibrary/Fix64.h"

using FPLibrary::Decimal;
using FPLibrary::Fix64;

namespace {
// Lets the tables state single raw steps of 2^-32, which a whole-number argument cannot express.
Fix64 R(int64_t raw)
{
    return Fix64::FromRaw(raw);
}
// MinRaw is both the value -2147483648 and the NaN marker, so a result equal to it does not tell
// which was meant.
constexpr int64_t MinRaw = INT64_MIN;
constexpr int64_t MaxRaw = INT64_MAX;
} // namespace

TEST(Fix64Conversion, FromFloatAndDouble)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity is tested apart from size: 3e9 saturates to MaxRaw, but both infinities give the
    // NaN marker. A floating NaN gives 0 and not that marker. What is in range is scaled by 2^32
    // and cut toward zero.
    const struct
    {
        float value;
        int64_t raw;
    } floats[] = {
        {inf, MinRaw}, // +infinity maps to the NaN marker
        {-inf, MinRaw},
        {3e9f, MaxRaw}, // saturated
        {-3e9f, MinRaw},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-1.5f, -0x180000000LL},
        {0.1f, 0x199999A0}, // the product is rounded to a float first
        {1e-10f, 0},        // truncated toward zero
        {-1e-10f, 0},
        {2.5f, 0x280000000},
    };
    for (const auto& c : floats)
        EXPECT_EQ(Fix64(c.value).RawValue(), c.raw) << c.value;
    EXPECT_EQ(Fix64::FromFloat(-1.5f).RawValue(), -0x180000000LL);

    const double dinf = std::numeric_limits<double>::infinity();
    // As a double, 0.1 scales to 429496729.6 and is cut to 0x19999999, one step below EN1. The
    // negative case is cut to the same magnitude, so the sign does not shift the result.
    const struct
    {
        double value;
        int64_t raw;
    } doubles[] = {
        {dinf, MinRaw},          {-dinf, MinRaw},         {3e9, MaxRaw},         {-3e9, MinRaw},
        {std::nan(""), 0},       {0.1, 0x19999999},       {-0.1, -0x19999999LL}, {2147483647.0, 0x7FFFFFFF00000000},
        {-2147483648.0, MinRaw}, {1.0 / 4294967296.0, 1},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(Fix64(c.value).RawValue(), c.raw) << c.value;
    EXPECT_EQ(Fix64::ReflectFromDouble(0.1).RawValue(), 0x19999999);
}

TEST(Fix64Conversion, IntegersAndBack)
{
    EXPECT_EQ(Fix64(3).RawValue(), 3 * Fix64::ONE);
    EXPECT_EQ(Fix64(-2).RawValue(), -2 * Fix64::ONE);
    EXPECT_EQ(Fix64(int64_t(1) << 40).RawValue(), 0); // a long outside +-2^31 wraps
    // 2^31 shifted into the integer half sets the sign bit, so the positive input comes out as
    // -2147483648.
    EXPECT_EQ(Fix64(int64_t(0x80000000)).RawValue(), MinRaw);
    EXPECT_EQ(R(-1).AsLong(), -1); // floor
    EXPECT_EQ(int64_t(R(-1)), -1);
    EXPECT_EQ(R(3 * Fix64::ONE + 5).AsInt(), 3);
    // The conversion floors, so -0.5 becomes -1, unlike the way from float to Fix64, which cuts
    // toward zero.
    EXPECT_EQ(R(-Fix64::HALF).ToInt(), -1);
    EXPECT_EQ(R(MaxRaw).AsLong(), 0x7FFFFFFF);
    EXPECT_EQ(R(MinRaw).ToInt(), INT32_MIN);
}

TEST(Fix64Conversion, ToFloatAndDouble)
{
    EXPECT_EQ(R(1).AsDouble(), std::ldexp(1.0, -32));
    // 2^63 - 1 has more digits than a double holds and rounds to 2^63; divided by 2^32 that is
    // 2^31, just above the Fix64 range.
    EXPECT_EQ(R(MaxRaw).AsDouble(), 2147483648.0); // raw rounded to the nearest double first
    EXPECT_EQ(R(-0x180000000LL).AsFloat(), -1.5f);
    EXPECT_EQ(float(R(0x1999999A)), 0.1f);
    EXPECT_EQ(double(Fix64(-7)), -7.0);
    EXPECT_EQ(Fix64::ReflectToDouble(Fix64::Half), 0.5);
    EXPECT_EQ(R(0x7FFFFFFFFFFFFF7F).ToFloat(), 2147483648.0f);
}

TEST(Fix64Conversion, Texts)
{
    // ToString goes through a float, so close values can share a text: the raw just below 0.1
    // still prints as 0.1. The exact text can need 32 fraction digits, as for one raw step.
    // Exponent form starts below 0.0001, and also for large values with few significant digits:
    // 10000000 becomes 1E+07, while 16777216 is written out.
    const struct
    {
        int64_t raw;
        const char* text;  // ToString: the value as a float
        const char* exact; // ReflectToText: every digit
    } cases[] = {
        {0, "0", "0"},
        {0x180000000, "1.5", "1.5"},
        {-0x19999999LL, "-0.1", "-0.09999999986030161380767822265625"},
        {1, "2.3283064E-10", "0.00000000023283064365386962890625"},
        {-1, "-2.3283064E-10", "-0.00000000023283064365386962890625"},
        {MinRaw, "-2.1474836E+09", "-2147483648"},
        {0x7FFFFFFFFFFFFFFE, "2.1474836E+09", "2147483647.9999999995343387126922607421875"},
        {100 * Fix64::ONE + Fix64::HALF / 2, "100.25", "100.25"},
        {1234567 * Fix64::ONE, "1234567", "1234567"},
        {10000000 * Fix64::ONE, "1E+07", "10000000"},
        {16777216 * Fix64::ONE, "16777216", "16777216"},
        {Fix64::ONE >> 13, "0.00012207031", "0.0001220703125"}, // the smallest exponent written plainly
        {Fix64::ONE / 10000, "9.999983E-05", "0.00009999983012676239013671875"},
        {Fix64::ONE >> 14, "6.1035156E-05", "0.00006103515625"},
        {Fix64::ONE / 100000, "9.999843E-06", "0.00000999984331429004669189453125"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(R(c.raw).ToString(), c.text) << c.raw;
        EXPECT_EQ(Fix64::ReflectToText(R(c.raw)), c.exact) << c.raw;
    }
}

TEST(Fix64Conversion, Decimals)
{
    // The decimal is multiplied by 2^32 and the product cut to an integer, so 0.01 gives
    // 0x28F5C28, one step below the rounded constant EN2.
    const struct
    {
        const char* text;
        int64_t raw;
    } fromDecimal[] = {
        {"0.1", 0x19999999},
        {"-0.1", -0x19999999LL}, // truncated toward zero
        {"0.01", 0x28F5C28},
        {"1", Fix64::ONE},
        {"-2147483648", MinRaw},
        // The product is rounded to 96 bits (29 digits) before the truncation: ...806.99999999980 becomes 807.
        {"2147483647.9999999997671693563", MaxRaw},
        // A decimal keeps 28 fraction digits: 2^-32 written out in full reads as slightly less than one step.
        {"0.00000000023283064365386962890625", 0},
        {"0.0000000002328306436538696290", 1},
    };
    for (const auto& c : fromDecimal)
        EXPECT_EQ(Fix64::FromDecimal(c.text).RawValue(), c.raw) << c.text;
    // Scaled, this is 2^63, one more than 64 signed bits hold. Text input fails here, where a
    // double of that size would saturate.
    EXPECT_THROW(Fix64::FromDecimal("2147483648"), std::overflow_error);

    // The way out is rounded to 28 fraction digits, so it cannot always be reversed: raw 1 prints
    // slightly less than one step, and reading that text back gives 0.
    const struct
    {
        int64_t raw;
        const char* text;
    } toDecimal[] = {
        {Fix64::ONE, "1"},
        {-0x180000000LL, "-1.5"},
        {1, "0.0000000002328306436538696289"},
        {0x7FFFFFFFFFFFFFFE, "2147483647.9999999995343387127"},
        {MinRaw, "-2147483648"},
        {0, "0"},
    };
    for (const auto& c : toDecimal)
        EXPECT_EQ(R(c.raw).AsDecimal().ToString(), c.text) << c.raw;
    EXPECT_EQ(Fix64::Precision.ToString(), "0.0000000002328306436538696289");
    EXPECT_EQ(Decimal(R(0x19999999)), R(0x19999999).AsDecimal());
}

TEST(DecimalNumber, ParsesRoundsAndMultiplies)
{
    EXPECT_EQ(Decimal::Parse("1.50").ToString(), "1.50");
    // Equality compares the value, while the text keeps the scale it was parsed with, trailing
    // zero included.
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_EQ(Decimal::Parse("-0"), Decimal::Parse("0"));
    // Zero loses its sign, so both spellings print alike.
    EXPECT_EQ(Decimal::Parse("-0").ToString(), "0");
    // 29 fraction digits: the last is rounded away, ties to even.
    EXPECT_EQ(Decimal::Parse("0.12345678901234567890123456789").ToString(), "0.1234567890123456789012345679");
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000025").ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000035").ToString(), "0.0000000000000000000000000004");
    // This is 2^96 - 1, the largest magnitude; one more at scale 0 has no fraction digit to give
    // up and throws.
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), std::overflow_error);
    // Rounding up to 2^96 carries into one digit fewer; at scale 0 there is none left.
    EXPECT_EQ(Decimal::Parse("7922816251426433759354395033.55").ToString(), "7922816251426433759354395034");
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335.5"), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("1.2.3"), std::invalid_argument);
    // At least one digit is required: neither an empty text nor a lone sign counts as zero.
    EXPECT_THROW(Decimal::Parse(""), std::invalid_argument);
    EXPECT_THROW(Decimal::Parse("-"), std::invalid_argument);
    // A product beyond 96 bits loses its last digit, rounded half to even.
    EXPECT_EQ(Decimal::Parse("7.9228162514264337593543950335").MultiplyBy(9).ToString(),
              "71.305346262837903834189555302");
    // Both products drop an exact 5. Times 9 ends in ...3015, where the 1 is odd and goes up to
    // ...302; times 7 ends in ...2345, where the 4 is even and stays.
    EXPECT_EQ(Decimal::Parse("7.9228162514264337593543950335").MultiplyBy(7).ToString(),
              "55.459713759985036315480765234");
    // The product keeps the two fraction digits of its factor, hence 5.00 and not 5.
    EXPECT_EQ(Decimal::Parse("-1.25").MultiplyBy(-4).ToString(), "5.00");
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335").MultiplyBy(2), std::overflow_error);
    // Division gives up to 28 fraction digits, the last one rounded, and an exact quotient such as
    // 6 / 4 stays short.
    EXPECT_EQ(Decimal::Parse("1").DivideBy(3).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ(Decimal::Parse("2").DivideBy(3).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ(Decimal::Parse("6").DivideBy(4).ToString(), "1.5");
    EXPECT_EQ(Decimal::Parse("-7.9").TruncateToInt64(), -7);
    // The fraction is dropped before the range is checked, so a value slightly below INT64_MIN
    // still fits, while the next whole number down throws.
    EXPECT_EQ(Decimal::Parse("-9223372036854775808.9").TruncateToInt64(), INT64_MIN);
    EXPECT_THROW(Decimal::Parse("-9223372036854775809").TruncateToInt64(), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("9223372036854775808").TruncateToInt64(), std::overflow_error);
    EXPECT_FALSE(Decimal::Parse("-1.5") == Decimal::Parse("1.50"));
    EXPECT_TRUE(Decimal::Parse("2.5") == Decimal::Parse("2.500"));
    // The last argument is the scale, and 28 is the most it may be.
    EXPECT_THROW(Decimal(0, 0, 0, false, 29), std::out_of_range);
}
