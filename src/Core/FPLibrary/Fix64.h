#pragma once
// Fix64: the fight's number. A signed fixed-point value in one 64-bit integer with 32 fraction bits
// (value = raw / 2^32). Every operation is integer arithmetic with a fixed rounding rule, so the same inputs give the
// same bits on every device; floating point appears only in the conversions for the presentation layer.
//
// Arithmetic wraps (no saturation) except where stated; products are floored. The marker values PositiveInfinity,
// NegativeInfinity and NaN only serve IsInfinity, IsNaN and the float conversions: arithmetic treats them as numbers.
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "Core/FPLibrary/Decimal.h"

namespace FPLibrary {

// A function was given an argument outside its domain (Sqrt of a negative number).
class ArgumentOutOfRangeError : public std::out_of_range
{
public:
    ArgumentOutOfRangeError(const std::string& paramName, const std::string& message)
        : std::out_of_range(message), paramName(paramName)
    {}
    std::string paramName;
};

// A required argument was missing.
class ArgumentNullError : public std::invalid_argument
{
public:
    explicit ArgumentNullError(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName(paramName)
    {}
    std::string paramName;
};

struct Fix64
{
    // ---- raw constants ---------------------------------------------------------------------------------------
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    static constexpr int64_t ONE = int64_t(1) << 32;
    static constexpr int64_t TEN = int64_t(10) << 32;
    static constexpr int64_t HALF = int64_t(1) << 31;
    static constexpr int64_t MAX_VALUE = INT64_MAX;
    static constexpr int64_t MIN_VALUE = INT64_MIN;
    static constexpr int64_t PI_TIMES_2 = 0x6487ED511;
    static constexpr int64_t PI = 0x3243F6A88;
    static constexpr int64_t PI_OVER_2 = 0x1921FB544;
    static constexpr int LUT_SIZE = 205887;

    // The raw value. Read it through RawValue(); written only by the constructors.
    int64_t _serializedValue = 0;

    // ---- construction and conversion -------------------------------------------------------------------------
    constexpr Fix64() = default;
    // A whole number: raw = value * 2^32 (a value outside +-2^31 wraps).
    template <std::integral I>
    requires(!std::same_as<I, bool>) constexpr Fix64(I value)
        : _serializedValue(int64_t(uint64_t(int64_t(value)) << 32))
    {}
    // trunc(value * 2^32) toward zero in single precision, saturating; +infinity gives raw 0x8000000000000000 (the
    // NaN marker) and NaN gives 0.
    Fix64(float value);
    // The same rule in double precision.
    Fix64(double value);

    static constexpr Fix64 FromRaw(int64_t raw)
    {
        Fix64 r;
        r._serializedValue = raw;
        return r;
    }
    constexpr int64_t RawValue() const { return _serializedValue; }

    static Fix64 FromFloat(float value) { return Fix64(value); }
    // trunc(value * 2^32) toward zero in decimal arithmetic. Throws std::overflow_error when it does not fit.
    static Fix64 FromDecimal(const Decimal& value);
    // Shorthand for FromDecimal(Decimal::Parse(text)): the way to write an exact decimal constant.
    static Fix64 FromDecimal(std::string_view text) { return FromDecimal(Decimal::Parse(text)); }

    // Floor: raw shifted right by 32.
    constexpr int64_t AsLong() const { return _serializedValue >> 32; }
    explicit constexpr operator int64_t() const { return AsLong(); }
    // The low 32 bits of raw >> 32.
    constexpr int32_t AsInt() const { return int32_t(uint32_t(uint64_t(_serializedValue >> 32))); }
    constexpr int32_t ToInt() const { return AsInt(); }
    // raw rounded to the nearest float, then divided by 2^32.
    float AsFloat() const { return float(_serializedValue) / 4294967296.0f; }
    float ToFloat() const { return AsFloat(); }
    explicit operator float() const { return AsFloat(); }
    double AsDouble() const { return double(_serializedValue) / 4294967296.0; }
    explicit operator double() const { return AsDouble(); }
    // decimal(raw) / 4294967296.
    Decimal AsDecimal() const;
    explicit operator Decimal() const { return AsDecimal(); }

    // The value as a float, in the shortest text that reads back as the same float ("1.5", "-0.1", "1E+07").
    std::string ToString() const;

    // Field-table hooks: JSON reads a Fix64 as a decimal number converted as a double is, and dumps show its exact
    // decimal expansion.
    static Fix64 ReflectFromDouble(double value) { return Fix64(value); }
    static double ReflectToDouble(Fix64 value) { return value.AsDouble(); }
    // Every digit of raw / 2^32 (at most 32 fraction digits), no trailing zeros: "-1.5",
    // "0.00000000023283064365386962890625".
    static std::string ReflectToText(Fix64 value);

    // ---- comparison ------------------------------------------------------------------------------------------
    friend constexpr bool operator==(Fix64 a, Fix64 b) = default;
    friend constexpr std::strong_ordering operator<=>(Fix64 a, Fix64 b) = default;
    constexpr bool Equals(Fix64 other) const { return _serializedValue == other._serializedValue; }
    constexpr int CompareTo(Fix64 other) const
    {
        return _serializedValue < other._serializedValue ? -1 : (_serializedValue > other._serializedValue ? 1 : 0);
    }
    // Low 32 bits XOR high 32 bits of the raw value.
    constexpr int32_t GetHashCode() const
    {
        const uint64_t u = uint64_t(_serializedValue);
        return int32_t(uint32_t(u) ^ uint32_t(u >> 32));
    }

    // ---- arithmetic ------------------------------------------------------------------------------------------
    // Wrapping sum and difference.
    friend constexpr Fix64 operator+(Fix64 x, Fix64 y) { return FastAdd(x, y); }
    friend constexpr Fix64 operator-(Fix64 x, Fix64 y) { return FastSub(x, y); }
    // Raw -2^63 gives MaxValue; otherwise the wrapping raw negation (-NegativeInfinity is PositiveInfinity).
    friend constexpr Fix64 operator-(Fix64 x)
    {
        return x._serializedValue == MIN_VALUE ? FromRaw(MAX_VALUE - 1)
                                               : FromRaw(int64_t(0 - uint64_t(x._serializedValue)));
    }
    // floor(raw(x) * raw(y) / 2^32), wrapped to 64 bits.
    friend constexpr Fix64 operator*(Fix64 x, Fix64 y) { return FastMul(x, y); }
    // Rounded to 32 fraction bits, ties away from zero; saturates to MaxValue / MinValue; x / 0 is -1 (kept on
    // purpose: callers rely on it, a zero vector normalises to zero through it).
    friend constexpr Fix64 operator/(Fix64 x, Fix64 y) { return Divide(x, y); }
    // Remainder with the sign of x; y = 0 gives x; raw -2^63 % raw -1 gives 0.
    friend constexpr Fix64 operator%(Fix64 x, Fix64 y) { return FastMod(x, y); }

    constexpr Fix64& operator+=(Fix64 y) { return *this = *this + y; }
    constexpr Fix64& operator-=(Fix64 y) { return *this = *this - y; }
    constexpr Fix64& operator*=(Fix64 y) { return *this = *this * y; }
    constexpr Fix64& operator/=(Fix64 y) { return *this = *this / y; }
    constexpr Fix64& operator%=(Fix64 y) { return *this = *this % y; }

    static constexpr Fix64 FastAdd(Fix64 x, Fix64 y)
    {
        return FromRaw(int64_t(uint64_t(x._serializedValue) + uint64_t(y._serializedValue)));
    }
    static constexpr Fix64 FastSub(Fix64 x, Fix64 y)
    {
        return FromRaw(int64_t(uint64_t(x._serializedValue) - uint64_t(y._serializedValue)));
    }
    static constexpr Fix64 FastMul(Fix64 x, Fix64 y)
    {
        // The 128-bit product shifted right is floor(a * b / 2^32); its low 64 bits equal the split-halves sum
        // high(a) * b + high(b) * low(a) + (low(a) * low(b)) >> 32 modulo 2^64.
        __extension__ using Int128 = __int128;
        const Int128 p = Int128(x._serializedValue) * Int128(y._serializedValue);
        return FromRaw(int64_t(uint64_t(static_cast<unsigned __int128>(p >> 32))));
    }
    // The multiplication exactly as the split-halves formula states it: the reference for FastMul.
    static constexpr Fix64 MulByHalves(Fix64 x, Fix64 y)
    {
        const int64_t a = x._serializedValue, b = y._serializedValue;
        const uint64_t lowA = uint64_t(a) & 0xFFFFFFFFu, lowB = uint64_t(b) & 0xFFFFFFFFu;
        const uint64_t highA = uint64_t(a >> 32), highB = uint64_t(b >> 32);
        return FromRaw(int64_t(highA * uint64_t(b) + highB * lowA + ((lowA * lowB) >> 32)));
    }
    static constexpr Fix64 FastMod(Fix64 x, Fix64 y)
    {
        const int64_t a = x._serializedValue, b = y._serializedValue;
        if (b == 0)
            return x;
        if (b == -1)
            return FromRaw(0);
        return FromRaw(a % b);
    }
    static constexpr Fix64 Divide(Fix64 x, Fix64 y);

    // Saturating forms, for callers that want them (the game uses the operators).
    static constexpr Fix64 OverflowAdd(Fix64 x, Fix64 y);
    static constexpr Fix64 OverflowSub(Fix64 x, Fix64 y);
    static constexpr Fix64 OverflowMul(Fix64 x, Fix64 y);
    // Wrapping raw sum; ORs into flag whether a carry entered the sign bit.
    static constexpr int64_t AddOverflowHelper(int64_t x, int64_t y, bool& flag)
    {
        const int64_t sum = int64_t(uint64_t(x) + uint64_t(y));
        flag |= ((x ^ y ^ sum) & MIN_VALUE) != 0;
        return sum;
    }
    static constexpr int CountLeadingZeroes(uint64_t x) { return std::countl_zero(x); }

    // ---- rounding and simple functions -----------------------------------------------------------------------
    static constexpr Fix64 Floor(Fix64 x)
    {
        return FromRaw(int64_t(uint64_t(x._serializedValue) & 0xFFFFFFFF00000000u));
    }
    static constexpr Fix64 Ceiling(Fix64 x)
    {
        const bool whole = (x._serializedValue & 0xFFFFFFFF) == 0;
        return whole ? x : Floor(x) + FromRaw(ONE);
    }
    // Half-way values go to the even neighbour.
    static constexpr Fix64 Round(Fix64 x)
    {
        const int64_t fraction = x._serializedValue & 0xFFFFFFFF;
        const Fix64 floor = Floor(x);
        if (fraction < HALF)
            return floor;
        if (fraction > HALF)
            return floor + FromRaw(ONE);
        return (x._serializedValue & ONE) == 0 ? floor : floor + FromRaw(ONE);
    }
    // Raw -2^63 gives MaxValue.
    static constexpr Fix64 Abs(Fix64 x)
    {
        if (x._serializedValue == MIN_VALUE)
            return FromRaw(MAX_VALUE - 1);
        return FastAbs(x);
    }
    // The magnitude, wrapping for raw -2^63.
    static constexpr Fix64 FastAbs(Fix64 x)
    {
        const uint64_t mask = uint64_t(x._serializedValue >> 63);
        return FromRaw(int64_t((uint64_t(x._serializedValue) + mask) ^ mask));
    }
    static constexpr int Sign(Fix64 x) { return x._serializedValue < 0 ? -1 : (x._serializedValue > 0 ? 1 : 0); }
    static constexpr bool IsInfinity(Fix64 x)
    {
        return x._serializedValue == MAX_VALUE || x._serializedValue == MIN_VALUE + 1;
    }
    static constexpr bool IsNaN(Fix64 x) { return x._serializedValue == MIN_VALUE; }

    // Throws ArgumentOutOfRangeError ("Negative value passed to Sqrt", parameter "x") for x < 0.
    static Fix64 Sqrt(Fix64 x);
    // The same result by the bit-by-bit algorithm that defines it: the reference for Sqrt.
    static Fix64 SqrtByBits(Fix64 x);

    // ---- trigonometry (radians), by table look-up over the first quadrant ------------------------------------
    // Nearest table entry, no interpolation.
    static Fix64 Sin(Fix64 x);
    static Fix64 Cos(Fix64 x);
    // As Sin and Cos with a coarser index (q >> 15).
    static Fix64 FastSin(Fix64 x);
    static Fix64 FastCos(Fix64 x);
    // Interpolates between two table entries.
    static Fix64 Tan(Fix64 x);
    // Interpolates between two table entries; any magnitude of 1 or more gives 0 (Pi for a negative argument).
    // Kept as the results rely on it: the index is raw * 205887 while the entries step by 1 / 205886, and the
    // slope is added whatever the sign of the error (Acos of one raw step is one step above PiOver2).
    static Fix64 Acos(Fix64 x);
    static Fix64 Asin(Fix64 x);
    // Rational approximation (about 0.005 rad); Atan(x) = Atan2(x, One).
    static Fix64 Atan(Fix64 x);
    static Fix64 Atan2(Fix64 y, Fix64 x);

    // ---- named values ----------------------------------------------------------------------------------------
    static const Decimal Precision; // 2^-32 as a decimal
    static const Fix64 MaxValue, MinValue, One, Ten, Half, Zero;
    static const Fix64 PositiveInfinity, NegativeInfinity, NaN;
    static const Fix64 EN1, EN2, EN3, EN4, EN5, EN6, EN7, EN8, Epsilon;
    static const Fix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Deg2Rad, Rad2Deg, LutInterval;

    // The three tables: 205887 raw entries each over [0, pi/2] (AcosLut over [0, 1]), built into the program.
    static const int64_t AcosLut[LUT_SIZE];
    static const int64_t SinLut[LUT_SIZE];
    static const int64_t TanLut[LUT_SIZE];
};

// ---- division ----------------------------------------------------------------------------------------------------

constexpr Fix64 Fix64::Divide(Fix64 x, Fix64 y)
{
    const int64_t a = x._serializedValue, b = y._serializedValue;
    if (b == 0)
        return FromRaw(int64_t(0xFFFFFFFF00000000u));
    uint64_t remainder = a >= 0 ? uint64_t(a) : 0 - uint64_t(a);
    uint64_t divider = b >= 0 ? uint64_t(b) : 0 - uint64_t(b);
    uint64_t quotient = 0;
    int bitPos = 33;
    while ((divider & 0xF) == 0 && bitPos >= 4) {
        divider >>= 4;
        bitPos -= 4;
    }
    while (remainder != 0 && bitPos >= 0) {
        int shift = CountLeadingZeroes(remainder);
        if (shift > bitPos)
            shift = bitPos;
        remainder <<= shift;
        bitPos -= shift;
        const uint64_t div = remainder / divider;
        remainder = remainder % divider;
        quotient += div << bitPos;
        if ((div & ~(~uint64_t(0) >> bitPos)) != 0)
            return ((a ^ b) & MIN_VALUE) == 0 ? FromRaw(MAX_VALUE - 1) : FromRaw(MIN_VALUE + 2);
        remainder <<= 1;
        --bitPos;
    }
    quotient = (quotient + 1) >> 1;
    const int64_t result = int64_t(quotient);
    return FromRaw(((a ^ b) & MIN_VALUE) != 0 ? int64_t(0 - uint64_t(result)) : result);
}

// ---- saturating arithmetic ---------------------------------------------------------------------------------------

constexpr Fix64 Fix64::OverflowAdd(Fix64 x, Fix64 y)
{
    const int64_t a = x._serializedValue, b = y._serializedValue;
    const int64_t sum = int64_t(uint64_t(a) + uint64_t(b));
    if (((~(a ^ b) & (a ^ sum)) & MIN_VALUE) != 0)
        return FromRaw(a > 0 ? MAX_VALUE : MIN_VALUE);
    return FromRaw(sum);
}

constexpr Fix64 Fix64::OverflowSub(Fix64 x, Fix64 y)
{
    const int64_t a = x._serializedValue, b = y._serializedValue;
    const int64_t diff = int64_t(uint64_t(a) - uint64_t(b));
    if ((((a ^ b) & (a ^ diff)) & MIN_VALUE) != 0)
        return FromRaw(a < 0 ? MIN_VALUE : MAX_VALUE);
    return FromRaw(diff);
}

constexpr Fix64 Fix64::OverflowMul(Fix64 x, Fix64 y)
{
    const int64_t a = x._serializedValue, b = y._serializedValue;
    const uint64_t lowA = uint64_t(a) & 0xFFFFFFFFu, lowB = uint64_t(b) & 0xFFFFFFFFu;
    const int64_t highA = a >> 32, highB = b >> 32;
    const uint64_t lolo = lowA * lowB;
    const int64_t lohi = int64_t(lowA * uint64_t(highB));
    const int64_t hilo = int64_t(uint64_t(highA) * lowB);
    const int64_t hihi = int64_t(uint64_t(highA) * uint64_t(highB));
    const int64_t loResult = int64_t(lolo >> 32);
    const int64_t hiResult = int64_t(uint64_t(hihi) << 32);
    bool flag = false;
    int64_t sum = AddOverflowHelper(loResult, lohi, flag);
    sum = AddOverflowHelper(sum, hilo, flag);
    sum = AddOverflowHelper(sum, hiResult, flag);
    const bool opSignsEqual = ((a ^ b) & MIN_VALUE) == 0;
    const int64_t carry = hihi >> 32;
    if (opSignsEqual) {
        if (sum < 0 || (flag && a > 0) || (carry != 0 && carry != -1))
            return FromRaw(MAX_VALUE - 1);
    } else {
        if (sum > 0 || (carry != 0 && carry != -1))
            return FromRaw(MIN_VALUE + 2);
        const int64_t smaller = a > b ? b : a, larger = a > b ? a : b;
        if (sum > smaller && smaller < -ONE && larger > ONE)
            return FromRaw(MIN_VALUE + 2);
    }
    return FromRaw(sum);
}

// ---- named values ------------------------------------------------------------------------------------------------

inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE - 1);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE + 2);
inline constexpr Fix64 Fix64::One = FromRaw(ONE);
inline constexpr Fix64 Fix64::Ten = FromRaw(TEN);
inline constexpr Fix64 Fix64::Half = FromRaw(HALF);
inline constexpr Fix64 Fix64::Zero = FromRaw(0);
inline constexpr Fix64 Fix64::PositiveInfinity = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::NegativeInfinity = FromRaw(MIN_VALUE + 1);
inline constexpr Fix64 Fix64::NaN = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::EN1 = Divide(FromRaw(ONE), FromRaw(10 * ONE));
inline constexpr Fix64 Fix64::EN2 = Divide(FromRaw(ONE), FromRaw(100 * ONE));
inline constexpr Fix64 Fix64::EN3 = Divide(FromRaw(ONE), FromRaw(1000 * ONE));
inline constexpr Fix64 Fix64::EN4 = Divide(FromRaw(ONE), FromRaw(10000 * ONE));
inline constexpr Fix64 Fix64::EN5 = Divide(FromRaw(ONE), FromRaw(100000 * ONE));
inline constexpr Fix64 Fix64::EN6 = Divide(FromRaw(ONE), FromRaw(1000000 * ONE));
inline constexpr Fix64 Fix64::EN7 = Divide(FromRaw(ONE), FromRaw(10000000 * ONE));
inline constexpr Fix64 Fix64::EN8 = Divide(FromRaw(ONE), FromRaw(100000000 * ONE));
inline constexpr Fix64 Fix64::Epsilon = EN3;
inline constexpr Fix64 Fix64::Pi = FromRaw(PI);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
// The decimals 0.3183098861837906715377675267 and 0.6366197723675813430755350535, truncated to raw.
inline constexpr Fix64 Fix64::PiInv = FromRaw(0x517CC1B7);
inline constexpr Fix64 Fix64::PiOver2Inv = FromRaw(0xA2F9836E);
inline constexpr Fix64 Fix64::Deg2Rad = Divide(FromRaw(PI), FromRaw(180 * ONE));
inline constexpr Fix64 Fix64::Rad2Deg = Divide(FromRaw(180 * ONE), FromRaw(PI));
inline constexpr Fix64 Fix64::LutInterval = Divide(FromRaw(int64_t(LUT_SIZE - 1) * ONE), FromRaw(PI_OVER_2));

} // namespace FPLibrary

template <>
struct std::hash<FPLibrary::Fix64>
{
    size_t operator()(FPLibrary::Fix64 x) const noexcept { return size_t(uint32_t(x.GetHashCode())); }
};
