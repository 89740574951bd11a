#pragma once
// FPRandom: the fight's random numbers, a 32-bit Mersenne Twister (MT19937) as published, with fixed-point ranges
// on top. The shared `instance` is seeded with 1 when the hub starts and never reseeded, so every range of the fight
// draws from it in simulation order and two runs with the same inputs draw the same numbers.
#include <cstdint>
#include <memory>
#include <span>

#include "Core/FPLibrary/FPVector.h"

namespace FPLibrary {

class FPRandom
{
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr uint32_t MATRIX_A = 0x9908B0DFu;
    static constexpr uint32_t UPPER_MASK = 0x80000000u;
    static constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
    static constexpr int32_t MAX_RAND_INT = 0x7FFFFFFF;
    static constexpr int32_t MaxRandomInt() { return MAX_RAND_INT; }

    uint32_t mag01[2] = {0, MATRIX_A};
    uint32_t mt[N] = {};
    int mti = N + 1;

    // The shared generator; null until Init.
    static std::unique_ptr<FPRandom> instance;
    // instance = New(1).
    static void Init();
    static std::unique_ptr<FPRandom> New(int32_t seed);

    // Seeded with the millisecond part of the current clock time.
    FPRandom();
    explicit FPRandom(int32_t seed);
    // Seeded by an array (init_by_array, base seed 19650218).
    explicit FPRandom(std::span<const int32_t> init);
    void Initialize();
    void Initialize(std::span<const int32_t> init);

    // ---- the generator ---------------------------------------------------------------------------------------
    void init_genrand(uint32_t seed);
    void init_by_array(std::span<const uint32_t> key);
    // The next 32-bit draw; a generator never seeded seeds itself with 5489 first.
    uint32_t genrand_int32();
    // draw >> 1.
    int32_t genrand_int31() { return int32_t(genrand_int32() >> 1); }
    // draw * (1 / 4294967295): [0, 1].
    double genrand_real1() { return double(genrand_int32()) * (1.0 / 4294967295.0); }
    // draw / 4294967296: [0, 1).
    double genrand_real2() { return double(genrand_int32()) * (1.0 / 4294967296.0); }
    // (draw + 0.5) / 4294967296: (0, 1).
    double genrand_real3() { return (double(genrand_int32()) + 0.5) * (1.0 / 4294967296.0); }
    // 53 bits from two draws: [0, 1).
    double genrand_res53();
    // The draw negated, as a whole number.
    Fix64 genrand_FP() { return Fix64(-int64_t(genrand_int32())); }

    // ---- ranges ----------------------------------------------------------------------------------------------
    // draw >> 1.
    int32_t Next() { return genrand_int31(); }
    // lo + (draw >> 1) mod (hi - lo) with lo, hi the smaller and larger argument: hi is excluded; min = max gives
    // min. One draw either way.
    int32_t Next(int32_t min, int32_t max);
    // Fix64(draw >> 1) / Fix64(2147483647): [0, 1], both ends included.
    Fix64 NextFP();
    // A multiple of 0.001 from min to max, both ends included; when the draw is the largest it is one step above
    // max. One draw.
    Fix64 Next(Fix64 min, Fix64 max);
    float NextFloat() { return NextFloat(false); }
    // draw / 4294967296 in single precision (with includeOne the factor 1 / 4294967295 rounds to the same float).
    float NextFloat(bool includeOne);
    // (draw + 0.5) / 4294967296 in single precision.
    float NextFloatPositive();
    double NextDouble() { return NextDouble(false); }
    double NextDouble(bool includeOne) { return includeOne ? genrand_real1() : genrand_real2(); }
    double NextDoublePositive() { return genrand_real3(); }
    double Next53BitRes() { return genrand_res53(); }

    // ---- the shared instance ---------------------------------------------------------------------------------
    static int32_t CallNext() { return instance->Next(); }
    static int32_t Range(int32_t min, int32_t max) { return instance->Next(min, max); }
    static Fix64 Range(Fix64 min, Fix64 max) { return instance->Next(min, max); }
    // NextFP of the shared instance.
    static Fix64 value() { return instance->NextFP(); }
    // (value, value, value): three draws, in order x, y, z.
    static FPVector insideUnitSphere();
};

} // namespace FPLibrary
