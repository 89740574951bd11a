/*
 * Implements a decimal number as a 96-bit mantissa, a sign and a scale from 0 to 28, worth
 * mantissa / 10^scale. Parse and MultiplyBy compute in a wider integer and let FitTo96 bring the
 * result back into range, while DivideBy produces its digits one by one and rounds by itself. Both
 * ways round to nearest with ties to even. Results that cannot be represented throw instead of
 * wrapping.
 */
#include "Core/FPLibrary/Decimal.h"

#include <algorithm>
#include <array>

namespace FPLibrary {

namespace {

__extension__ using U128 = unsigned __int128;

// The first value too large for a mantissa.
constexpr U128 Limit96 = U128(1) << 96;

// A magnitude of up to 192 bits, in 32-bit limbs, least significant first.
struct Wide
{
    std::array<uint32_t, 6> limb{};

    static Wide From(U128 v)
    {
        Wide w;
        for (int i = 0; i < 4; ++i)
            w.limb[i] = uint32_t(v >> (32 * i));
        return w;
    }
    bool FitsIn96() const { return limb[3] == 0 && limb[4] == 0 && limb[5] == 0; }
    bool IsZero() const
    {
        return std::all_of(limb.begin(), limb.end(), [](uint32_t l) { return l == 0; });
    }
    // Ignores limbs 4 and 5, so it is exact only once the value is known to fit, as after the loop
    // in FitTo96.
    U128 Low128() const
    {
        U128 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 32) | limb[i];
        return v;
    }
    // Divides by d (d < 2^32) in place; returns the remainder.
    uint32_t DivideSmall(uint32_t d)
    {
        uint64_t remainder = 0;
        for (int i = 5; i >= 0; --i) {
            // remainder is below d, so current is below d * 2^32 and the quotient fits one limb.
            const uint64_t current = (remainder << 32) | limb[i];
            limb[i] = uint32_t(current / d);
            remainder = current % d;
        }
        return uint32_t(remainder);
    }
    void MultiplySmall(uint64_t m)
    {
        // m < 2^32 in each call
        uint64_t carry = 0;
        // A carry out of the top limb is dropped, so callers keep the product below 2^192: Parse
        // checks limb 5 after each digit, and MultiplyBy starts from 96 bits.
        for (uint32_t& l : limb) {
            const U128 current = U128(l) * m + carry;
            l = uint32_t(current);
            carry = uint64_t(current >> 32);
        }
    }
};

// Lowers the scale of (value, scale) one decimal digit at a time until the scale is at most maxScale and the value
// fits 96 bits, rounding the digits dropped to the nearest with ties to even. Throws std::overflow_error when scale 0
// is reached without fitting.
U128 FitTo96(Wide value, int& scale, int maxScale = Decimal::MaxScale)
{
    // Records a nonzero digit dropped before the last one, which turns an apparent tie into more
    // than half. Dropping two digits from 250 gives a tie and stays at the even 2; from 251 the 1
    // sets sticky and the result is 3.
    bool sticky = false;
    uint32_t lastDigit = 0;
    bool dropped = false;
    while (scale > maxScale || !value.FitsIn96()) {
        // At scale 0 the remaining digits are all integer digits, so dropping one would change the
        // magnitude.
        if (scale == 0)
            throw std::overflow_error("Value was either too large or too small for a Decimal.");
        if (dropped && lastDigit != 0)
            sticky = true;
        lastDigit = value.DivideSmall(10);
        dropped = true;
        --scale;
    }
    U128 result = value.Low128();
    if (dropped && (lastDigit > 5 || (lastDigit == 5 && (sticky || (result & 1) != 0)))) {
        ++result;
        if (result == Limit96) {
            if (scale == 0)
                throw std::overflow_error("Value was either too large or too small for a Decimal.");
            // 2^96 is not a multiple of 10, but its last digit is 6: rounding again goes up.
            result = result / 10 + 1;
            --scale;
        }
    }
    return result;
}

U128 Mantissa(uint32_t lo, uint32_t mid, uint32_t hi)
{
    return (U128(hi) << 64) | (U128(mid) << 32) | lo;
}

} // namespace

Decimal::Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
    : lo(lo), mid(mid), hi(hi), negative(negative), scale(uint8_t(scale))
{
    // Tests the int parameter, not the stored byte: 256 would become 0 in the byte but is still
    // rejected.
    if (scale < 0 || scale > MaxScale)
        throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
}

Decimal Decimal::FromInt64(int64_t value)
{
    // Negating as unsigned also works for INT64_MIN, whose magnitude 2^63 has no int64_t form.
    const uint64_t magnitude = value >= 0 ? uint64_t(value) : 0 - uint64_t(value);
    return Decimal(uint32_t(magnitude), uint32_t(magnitude >> 32), 0, value < 0, 0);
}

// Accepts an optional sign, digits and one point, without spaces or exponent. Trailing zeros
// survive: "-1.50" becomes mantissa 150, scale 2, negative.
Decimal Decimal::Parse(std::string_view text)
{
    size_t pos = 0;
    bool isNegative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        isNegative = text[pos] == '-';
        ++pos;
    }
    Wide value;
    int digitsScale = 0;
    bool anyDigit = false, inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            throw std::invalid_argument("Input string was not in a correct format.");
        anyDigit = true;
        value.MultiplySmall(10);
        Wide digit = Wide::From(U128(c - '0'));
        uint64_t carry = 0;
        for (int i = 0; i < 6; ++i) {
            const uint64_t sum = uint64_t(value.limb[i]) + digit.limb[i] + carry;
            value.limb[i] = uint32_t(sum);
            carry = sum >> 32;
        }
        if (inFraction)
            ++digitsScale;
        // Keeps the value below 2^188, so the next step, times 10 plus a digit, stays below 2^192
        // and loses no carry.
        if (value.limb[5] > 0x0FFFFFFFu)
            throw std::overflow_error("Value was either too large or too small for a Decimal.");
    }
    // Catches an empty text, a lone sign and a lone point.
    if (!anyDigit)
        throw std::invalid_argument("Input string was not in a correct format.");
    int scale = digitsScale;
    const U128 mantissa = FitTo96(value, scale);
    return Decimal(uint32_t(mantissa), uint32_t(mantissa >> 32), uint32_t(mantissa >> 64), isNegative && mantissa != 0,
                   scale);
}

std::string Decimal::ToString() const
{
    U128 m = Mantissa(lo, mid, hi);
    std::string digits;
    do {
        digits += char('0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    // Pads until one digit stands before the point: mantissa 5 with scale 2 grows to "500", is
    // reversed to "005" and prints as 0.05.
    while (digits.size() <= scale)
        digits += '0';
    std::reverse(digits.begin(), digits.end());
    std::string out = negative ? "-" : "";
    if (scale == 0)
        return out + digits;
    return out + digits.substr(0, digits.size() - scale) + "." + digits.substr(digits.size() - scale);
}

Decimal Decimal::MultiplyBy(int64_t multiplier) const
{
    const uint64_t magnitude = multiplier >= 0 ? uint64_t(multiplier) : 0 - uint64_t(multiplier);
    Wide product = Wide::From(Mantissa(lo, mid, hi));
    // Two 32-bit steps keep every partial product inside 128 bits.
    Wide high = product;
    product.MultiplySmall(magnitude & 0xFFFFFFFFu);
    high.MultiplySmall(magnitude >> 32);
    uint64_t carry = 0;
    for (int i = 0; i < 6; ++i) {
        // high came from the upper half of the multiplier, so it is added one limb further up.
        const uint64_t sum = uint64_t(product.limb[i]) + (i >= 1 ? high.limb[i - 1] : 0) + carry;
        product.limb[i] = uint32_t(sum);
        carry = sum >> 32;
    }
    int newScale = scale;
    const U128 m = FitTo96(product, newScale);
    const bool isNegative = (negative != (multiplier < 0)) && m != 0;
    return Decimal(uint32_t(m), uint32_t(m >> 32), uint32_t(m >> 64), isNegative, newScale);
}

Decimal Decimal::DivideBy(uint64_t divisor) const
{
    if (divisor == 0)
        throw std::domain_error("Attempted to divide by zero.");
    const U128 m = Mantissa(lo, mid, hi);
    U128 quotient = m / divisor;
    U128 remainder = m % divisor;
    int newScale = scale;
    // One more digit at a time while the remainder is not zero, the scale allows it and the quotient still fits.
    while (remainder != 0 && newScale < MaxScale) {
        // Long division, one decimal place per pass: 10 / 4 starts with quotient 2 and remainder
        // 2, then gets 20 + 20 / 4 = 25 at scale 1, which is 2.5.
        const U128 next = quotient * 10 + (remainder * 10) / divisor;
        if (next >= Limit96)
            break;
        quotient = next;
        remainder = (remainder * 10) % divisor;
        ++newScale;
    }
    const U128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == Limit96) {
            quotient = quotient / 10 + 1;
            // The scale is at least 1 here: a remainder needs a divisor of 2 or more, so a
            // quotient without added places is at most half the limit.
            --newScale;
        }
    }
    return Decimal(uint32_t(quotient), uint32_t(quotient >> 32), uint32_t(quotient >> 64), negative && quotient != 0,
                   newScale);
}

int64_t Decimal::TruncateToInt64() const
{
    U128 m = Mantissa(lo, mid, hi);
    // Cuts the fraction toward zero: -2.75 gives -2.
    for (int i = 0; i < scale; ++i)
        m /= 10;
    if (negative) {
        // The negative side reaches one further, so a magnitude of exactly 2^63 is allowed.
        if (m > (U128(1) << 63))
            throw std::overflow_error("Value was either too large or too small for an Int64.");
        return int64_t(0 - uint64_t(m));
    }
    if (m > U128(INT64_MAX))
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    return int64_t(uint64_t(m));
}

bool operator==(const Decimal& a, const Decimal& b)
{
    // Compares values, not representations: 1.50 is stripped from 150 at scale 2 to 15 at scale 1
    // and equals 1.5. Zeros are settled first, so their sign and scale do not count.
    U128 ma = Mantissa(a.lo, a.mid, a.hi), mb = Mantissa(b.lo, b.mid, b.hi);
    if (ma == 0 && mb == 0)
        return true;
    if (a.negative != b.negative)
        return false;
    int sa = a.scale, sb = b.scale;
    while (sa > 0 && ma % 10 == 0) {
        ma /= 10;
        --sa;
    }
    while (sb > 0 && mb % 10 == 0) {
        mb /= 10;
        --sb;
    }
    return sa == sb && ma == mb;
}

} // namespace FPLibrary
