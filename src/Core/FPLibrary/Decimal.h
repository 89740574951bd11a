#pragma once
// A 96-bit decimal number: an unsigned 96-bit integer mantissa, a sign and a power-of-ten scale of 0 to 28. It is
// the exact form in which fixed-point constants are written in code and the form Fix64 converts to and from.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace FPLibrary {

class Decimal
{
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    // Builds the value (negative ? -1 : 1) * (hi:mid:lo) / 10^scale. Throws std::out_of_range when scale > 28.
    Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);
    // An integer value, exactly.
    static Decimal FromInt64(int64_t value);

    // Reads "[-]digits[.digits]". More than 28 fraction digits, or a mantissa beyond 96 bits, are rounded to the
    // nearest with ties to even, as decimal arithmetic rounds. Throws std::invalid_argument on any other text and
    // std::overflow_error when the integer part does not fit.
    static Decimal Parse(std::string_view text);

    // The exact text: "-" when negative, the integer digits, then "." and the fraction digits when the scale is
    // above zero (trailing zeros of the scale are kept, "1.50" stays "1.50").
    std::string ToString() const;

    // Decimal arithmetic used by the Fix64 conversions.
    // value * multiplier, rounded (ties to even) to fit 96 bits by lowering the scale; throws std::overflow_error
    // when even scale 0 does not fit.
    Decimal MultiplyBy(int64_t multiplier) const;
    // value / divisor (divisor > 0), to the largest scale of at most 28 that fits in 96 bits, rounded with ties to
    // even; an exact quotient keeps no trailing zeros beyond the dividend's own scale.
    Decimal DivideBy(uint64_t divisor) const;
    // The integer part, truncated toward zero. Throws std::overflow_error when it does not fit 64 signed bits.
    int64_t TruncateToInt64() const;

    uint32_t Lo() const { return lo; }
    uint32_t Mid() const { return mid; }
    uint32_t Hi() const { return hi; }
    bool IsNegative() const { return negative; }
    int Scale() const { return scale; }

    // Equal values compare equal whatever their scales (1.5 == 1.50); zero has no sign.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    uint32_t lo = 0, mid = 0, hi = 0;
    bool negative = false;
    uint8_t scale = 0;
};

} // namespace FPLibrary
