/*
 * Turns a seed into a block of 624 words and serves 32-bit draws from it, on which the integer and
 * fixed-point ranges are built. Seeding leaves mti at N, so the first draw afterwards rebuilds the
 * whole block. Each draw advances that state, so adding, dropping or reordering calls changes the
 * numbers that follow. Init has to run before insideUnitSphere, which draws through the shared
 * instance.
 */
#include "Core/FPLibrary/FPRandom.h"

#include <chrono>
#include <vector>

namespace FPLibrary {

std::unique_ptr<FPRandom> FPRandom::instance;

void FPRandom::Init()
{
    // A second call destroys the previous generator and restarts the sequence, so raw pointers
    // taken from instance earlier dangle.
    instance = New(1);
}

std::unique_ptr<FPRandom> FPRandom::New(int32_t seed)
{
    return std::make_unique<FPRandom>(seed);
}

FPRandom::FPRandom()
{
    Initialize();
}

FPRandom::FPRandom(int32_t seed)
{
    init_genrand(uint32_t(seed));
}

FPRandom::FPRandom(std::span<const int32_t> init)
{
    Initialize(init);
}

void FPRandom::Initialize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder leaves 0 to 999, so at most 1000 different sequences can start here.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
    init_genrand(uint32_t(milliseconds));
}

void FPRandom::Initialize(std::span<const int32_t> init)
{
    // Negative entries wrap modulo 2^32: -1 becomes 4294967295.
    std::vector<uint32_t> key(init.begin(), init.end());
    init_by_array(key);
}

void FPRandom::init_genrand(uint32_t seed)
{
    mt[0] = seed;
    // The member mti is the loop counter on purpose: it ends at N, which makes the next draw
    // regenerate the block.
    for (mti = 1; mti < N; ++mti)
        mt[mti] = 1812433253u * (mt[mti - 1] ^ (mt[mti - 1] >> 30)) + uint32_t(mti);
}

void FPRandom::init_by_array(std::span<const uint32_t> key)
{
    init_genrand(19650218u);
    const int length = int(key.size());
    int i = 1, j = 0;
    // Running for the larger of the two sizes mixes in each key word at least once; a two-word key
    // is read 0, 1, 0, 1 and so on. With an empty key j stays 0 and 0 is added.
    for (int k = N > length ? N : length; k > 0; --k) {
        mt[i] =
            (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525u)) + (length > 0 ? key[size_t(j)] : 0u) + uint32_t(j);
        ++i;
        ++j;
        if (i >= N) {
            // The next step reads mt[i - 1] with i = 1, so the last word has to be carried to the
            // front first.
            mt[0] = mt[N - 1];
            i = 1;
        }
        if (j >= length)
            j = 0;
    }
    for (int k = N - 1; k > 0; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941u)) - uint32_t(i);
        ++i;
        if (i >= N) {
            mt[0] = mt[N - 1];
            i = 1;
        }
    }
    mt[0] = 0x80000000u; // the most significant bit is set: the initial state is never all zero
}

uint32_t FPRandom::genrand_int32()
{
    if (mti >= N) {
        if (mti == N + 1)
            init_genrand(5489u);
        int k = 0;
        // The block is rebuilt in place. Up to k = 226 the word M ahead is still an old one; after
        // that the index wraps to words already renewed in this pass, so the loops can't be
        // reordered.
        for (; k < N - M; ++k) {
            const uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            mt[k] = mt[k + M] ^ (y >> 1) ^ mag01[y & 1u];
        }
        for (; k < N - 1; ++k) {
            const uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            mt[k] = mt[k + (M - N)] ^ (y >> 1) ^ mag01[y & 1u];
        }
        const uint32_t y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
        mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
        mti = 0;
    }
    uint32_t y = mt[mti++];
    // The shifts and masks scramble only the returned copy; mt keeps the raw word for the next
    // rebuild.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double FPRandom::genrand_res53()
{
    // The first draw gives the upper 27 bits and the second the lower 26, so swapping them changes
    // the result.
    const uint32_t a = genrand_int32() >> 5, b = genrand_int32() >> 6;
    return (double(a) * 67108864.0 + double(b)) * (1.0 / 9007199254740992.0);
}

int32_t FPRandom::Next(int32_t min, int32_t max)
{
    // The 64-bit bounds keep hi - lo from overflowing. Arguments 5 and 2 with a shifted draw of 7
    // give 2 + 7 % 3 = 3.
    const int64_t lo = min < max ? min : max, hi = min < max ? max : min;
    const int64_t r = genrand_int31();
    // Equal bounds give the bound itself (the draw is still taken, so the sequence does not depend on it).
    if (hi == lo)
        return int32_t(lo);
    return int32_t(lo + r % (hi - lo));
}

Fix64 FPRandom::NextFP()
{
    return Fix64(genrand_int31()) / Fix64(MAX_RAND_INT);
}

Fix64 FPRandom::Next(Fix64 min, Fix64 max)
{
    const Fix64 thousand = Fix64(1000);
    // Bounds are floored to thousandths: 0.5 and 1.25 become 500 and 1250, so count is 751. With f
    // near 0.5 the sum is about 875.5, floored to 875 and returned as 0.875.
    const int32_t a = Fix64::Floor(min * thousand).ToInt(), b = Fix64::Floor(max * thousand).ToInt();
    const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
    const Fix64 f = NextFP();
    const int64_t count = int64_t(hi) - int64_t(lo) + 1;
    // Multiplying the raw value by a plain integer keeps the 2^32 scale without rounding; unsigned
    // arithmetic wraps where signed overflow would be undefined.
    const Fix64 scaled = Fix64::FromRaw(int64_t(uint64_t(f.RawValue()) * uint64_t(count)));
    const Fix64 v = Fix64::Floor(scaled + Fix64(lo));
    return v / thousand;
}

float FPRandom::NextFloat(bool /*includeOne*/)
{
    // Both forms scale in single precision, where 4294967295 rounds to 2^32: they give the same value.
    return float(genrand_int32()) * (1.0f / 4294967296.0f);
}

float FPRandom::NextFloatPositive()
{
    // The added half keeps a draw of 0 above zero, while the largest draws round to 1.
    return (float(genrand_int32()) + 0.5f) * (1.0f / 4294967296.0f);
}

FPVector FPRandom::insideUnitSphere()
{
    // Separate statements fix the draw order; as plain function arguments the calls could run in
    // any order.
    const Fix64 x = value();
    const Fix64 y = value();
    const Fix64 z = value();
    return {x, y, z};
}

} // namespace FPLibrary
