#include "Core/FPLibrary/Fix64.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace FPLibrary {

namespace {

constexpr int64_t LastIndex = Fix64::LUT_SIZE - 1;
// 3 * pi / 2 in raw steps, as the cosine subtracts it.
constexpr int64_t ThreePiOver2 = 0x4B65F1FCC;

template <class F>
int64_t RawFromFloating(F value)
{
    const F scaled = value * F(4294967296.0);
    if (std::isnan(scaled))
        return 0;
    if (scaled == std::numeric_limits<F>::infinity())
        return Fix64::MIN_VALUE; // kept: +infinity maps to the NaN marker
    if (scaled >= F(9223372036854775808.0))
        return Fix64::MAX_VALUE;
    if (scaled <= F(-9223372036854775808.0))
        return Fix64::MIN_VALUE;
    return static_cast<int64_t>(scaled);
}

// The first-quadrant angle q (0 <= q < pi/2) of x, and which mirror images bring it back to x.
struct SinFold
{
    int64_t q;
    bool flipHorizontal;
    bool flipVertical;
};

SinFold FoldForSin(int64_t a)
{
    int64_t r = a % Fix64::PI_TIMES_2;
    if (a < 0)
        r += Fix64::PI_TIMES_2;
    const bool flipVertical = r >= Fix64::PI;
    const int64_t p = r % Fix64::PI;
    const bool flipHorizontal = p >= Fix64::PI_OVER_2;
    return {flipHorizontal ? p - Fix64::PI_OVER_2 : p, flipHorizontal, flipVertical};
}

Fix64 SinFromIndex(const SinFold& fold, int64_t index)
{
    if (fold.flipHorizontal)
        index = LastIndex - index;
    const Fix64 value = Fix64::FromRaw(Fix64::SinLut[index]);
    return fold.flipVertical ? -value : value;
}

int64_t CosArgument(int64_t a)
{
    return a > 0 ? int64_t(uint64_t(a) - uint64_t(ThreePiOver2)) : int64_t(uint64_t(a) + uint64_t(Fix64::PI_OVER_2));
}

} // namespace

Fix64::Fix64(float value) : _serializedValue(RawFromFloating(value)) {}

Fix64::Fix64(double value) : _serializedValue(RawFromFloating(value)) {}

Fix64 Fix64::FromDecimal(const Decimal& value)
{
    return FromRaw(value.MultiplyBy(ONE).TruncateToInt64());
}

Decimal Fix64::AsDecimal() const
{
    return Decimal::FromInt64(_serializedValue).DivideBy(uint64_t(ONE));
}

std::string Fix64::ToString() const
{
    // Shortest digits that read back as the same float, laid out as the platform writes a float: plain notation
    // for decimal exponents from -4 up to below max(digit count, 7), else "d.dddE+XX" (0.0001 is plain, 0.00001 is
    // "1E-05").
    const float f = AsFloat();
    if (f == 0.0f)
        return "0";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::scientific);
    (void)ec;
    const std::string text(buffer, end);
    const size_t ePos = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.')
            digits += text[i];
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < std::max(int(digits.size()), 7)) {
        if (exponent < 0) {
            out.append("0.");
            out.append(size_t(-exponent - 1), '0');
            out.append(digits);
        } else if (size_t(exponent) + 1 >= digits.size()) {
            out.append(digits);
            out.append(size_t(exponent) + 1 - digits.size(), '0');
        } else {
            out.append(digits, 0, size_t(exponent) + 1);
            out.push_back('.');
            out.append(digits, size_t(exponent) + 1);
        }
        return out;
    }
    out.push_back(digits[0]);
    if (digits.size() > 1) {
        out.push_back('.');
        out.append(digits, 1);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out.append(exponent < 0 ? "E-" : "E+");
    if (magnitude < 10)
        out.push_back('0');
    out.append(std::to_string(magnitude));
    return out;
}

std::string Fix64::ReflectToText(Fix64 value)
{
    const int64_t raw = value._serializedValue;
    const uint64_t magnitude = raw >= 0 ? uint64_t(raw) : 0 - uint64_t(raw);
    std::string out = raw < 0 ? "-" : "";
    out += std::to_string(magnitude >> 32);
    uint64_t fraction = magnitude & 0xFFFFFFFFu;
    if (fraction != 0) {
        out += '.';
        while (fraction != 0) {
            fraction *= 10;
            out += char('0' + (fraction >> 32));
            fraction &= 0xFFFFFFFFu;
        }
    }
    return out;
}

Fix64 Fix64::Sqrt(Fix64 x)
{
    const int64_t raw = x._serializedValue;
    if (raw < 0)
        throw ArgumentOutOfRangeError("x", "Negative value passed to Sqrt");
    // The bit-by-bit algorithm gives the square root of raw * 2^32 rounded to the nearest integer (a remainder
    // above the root rounds up). Here a double estimate, within a few units of it on every processor, is corrected
    // to the exact integer root with 128-bit integer arithmetic, so the bits do not depend on the estimate.
    __extension__ using U128 = unsigned __int128;
    const U128 n = U128(uint64_t(raw)) << 32;
    uint64_t r = uint64_t(std::sqrt(double(n)));
    while (U128(r) * r > n)
        --r;
    while (U128(r + 1) * (r + 1) <= n)
        ++r;
    if (n - U128(r) * r > r)
        ++r;
    return FromRaw(int64_t(r));
}

Fix64 Fix64::SqrtByBits(Fix64 x)
{
    const int64_t raw = x._serializedValue;
    if (raw < 0)
        throw ArgumentOutOfRangeError("x", "Negative value passed to Sqrt");
    uint64_t num = uint64_t(raw);
    uint64_t result = 0;
    uint64_t bit = uint64_t(1) << 62;
    while (bit > num)
        bit >>= 2;
    // The main part runs twice, the second time on the fraction bits, to avoid a 128-bit value.
    for (int pass = 0; pass < 2; ++pass) {
        while (bit != 0) {
            if (num >= result + bit) {
                num -= result + bit;
                result = (result >> 1) + bit;
            } else {
                result >>= 1;
            }
            bit >>= 2;
        }
        if (pass == 0) {
            if (num > (uint64_t(1) << 32) - 1) {
                // The remainder is too large to shift: carry half of it into the result.
                num -= result;
                num = (num << 32) - 0x80000000u;
                result = (result << 32) + 0x80000000u;
            } else {
                num <<= 32;
                result <<= 32;
            }
            bit = uint64_t(1) << 30;
        }
    }
    if (num > result)
        ++result;
    return FromRaw(int64_t(result));
}

Fix64 Fix64::Sin(Fix64 x)
{
    const SinFold fold = FoldForSin(x._serializedValue);
    const Fix64 rawIndex = FromRaw(fold.q) * LutInterval;
    return SinFromIndex(fold, Round(rawIndex).AsLong());
}

Fix64 Fix64::Cos(Fix64 x)
{
    return Sin(FromRaw(CosArgument(x._serializedValue)));
}

Fix64 Fix64::FastSin(Fix64 x)
{
    const SinFold fold = FoldForSin(x._serializedValue);
    const int64_t index = fold.q >> 15;
    return SinFromIndex(fold, index < LastIndex ? index : LastIndex);
}

Fix64 Fix64::FastCos(Fix64 x)
{
    return FastSin(FromRaw(CosArgument(x._serializedValue)));
}

Fix64 Fix64::Tan(Fix64 x)
{
    int64_t c = x._serializedValue % PI;
    bool flip = c < 0;
    if (c < 0)
        c = -c;
    if (c > PI_OVER_2) {
        flip = !flip;
        c = PI - c;
    }
    // c <= pi/2 keeps the index at most 205886, and at 205886 the error is negative: both entries are in the table.
    const Fix64 rawIndex = FromRaw(c) * LutInterval;
    const Fix64 rounded = Round(rawIndex);
    const Fix64 error = rawIndex - rounded;
    const int64_t i = rounded.AsLong();
    const Fix64 nearest = FromRaw(TanLut[i]);
    const Fix64 second = FromRaw(TanLut[i + Sign(error)]);
    const Fix64 delta = error * FastAbs(nearest - second);
    const Fix64 value = nearest + delta;
    return flip ? -value : value;
}

Fix64 Fix64::Acos(Fix64 x)
{
    const int64_t a = x._serializedValue;
    if (a == 0)
        return PiOver2;
    const Fix64 v = a < 0 ? -x : x;
    // Every magnitude of 1 or more lands on the last entry, which is 0, with a zero slope: the result is 0. Taking
    // that branch first keeps a large magnitude from wrapping the index below out of the table.
    if (v._serializedValue >= ONE)
        return a >= 0 ? Zero : Pi;
    const Fix64 rawIndex = FromRaw(int64_t(uint64_t(v._serializedValue) * uint64_t(LUT_SIZE)));
    Fix64 rounded = Round(rawIndex);
    if (rounded._serializedValue >= int64_t(LUT_SIZE) * ONE)
        rounded = FromRaw(LastIndex * ONE);
    const Fix64 error = rawIndex - rounded;
    const int64_t i = rounded.AsLong();
    const Fix64 nearest = FromRaw(AcosLut[i]);
    int64_t j = i + Sign(error);
    if (j > LastIndex - 1)
        j = LastIndex;
    const Fix64 second = FromRaw(AcosLut[j]);
    const Fix64 value = nearest + error * FastAbs(nearest - second);
    return a >= 0 ? value : Pi - value;
}

Fix64 Fix64::Asin(Fix64 x)
{
    return PiOver2 - Acos(x);
}

Fix64 Fix64::Atan(Fix64 x)
{
    return Atan2(x, One);
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x)
{
    if (x._serializedValue == 0) {
        if (y._serializedValue > 0)
            return PiOver2;
        if (y._serializedValue == 0)
            return Zero;
        return -PiOver2;
    }
    const Fix64 z = y / x;
    const Fix64 sm = FromRaw(EN2._serializedValue * 28);
    const Fix64 t = (sm * z) * z;
    if (t + One == MaxValue)
        return y < Zero ? -PiOver2 : PiOver2;
    if (Abs(z) < One) {
        const Fix64 atan = z / (One + t);
        if (x < Zero)
            return y < Zero ? atan - Pi : atan + Pi;
        return atan;
    }
    const Fix64 atan = PiOver2 - z / (z * z + sm);
    return y < Zero ? atan - Pi : atan;
}

const Decimal Fix64::Precision = Decimal(1, 0, 0, false, 0).DivideBy(uint64_t(ONE));

} // namespace FPLibrary
