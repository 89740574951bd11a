/*
 * Draws repeatable pseudo-random numbers from four 32-bit words of state. Everything rests on
 * Generator::Next: Value and the integer Range each take one draw from it, and the float Range
 * goes through Value. The static Random functions forward to a single shared Generator, so all
 * their callers advance the same sequence.
 */
#include "Platform/Services/Random.h"

namespace Platform {

namespace {

Random::Generator& Shared()
{
    static Random::Generator generator(0);
    return generator;
}

} // namespace

void Random::Generator::Seed(uint32_t seed)
{
    // The usual xorshift128 seeding: each word from the previous one by the Knuth multiplier.
    state.x = seed;
    // The added 1 keeps the state from being all zeros, from which xorshift would yield zeros
    // forever: seed 0 gives y = 1.
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
}

uint32_t Random::Generator::Next()
{
    uint32_t t = state.x ^ (state.x << 11);
    state.x = state.y;
    state.y = state.z;
    state.z = state.w;
    state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
    return state.w;
}

int32_t Random::Generator::Range(int32_t min, int32_t max)
{
    // An empty range returns without a draw, so it does not advance the sequence, unlike the float
    // Range.
    if (max <= min)
        return min;
    // Widened to 64 bits first, because max - min can exceed int32_t: the full range gives a span
    // of 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift instead of a modulo: the same on every machine, and without a division.
    const uint64_t offset = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(offset));
}

float Random::Generator::Value()
{
    // Keeps the low 23 bits, which a float holds exactly. Dividing by the largest such value,
    // 8388607, is what makes 1.0 reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Generator::Range(float min, float max)
{
    const float t = Value();
    return min + (max - min) * t;
}

void Random::InitState(uint32_t seed)
{
    Shared().Seed(seed);
}

Random::State Random::state()
{
    return Shared().state;
}

void Random::SetState(const State& value)
{
    Shared().state = value;
}

int32_t Random::Range(int32_t min, int32_t max)
{
    return Shared().Range(min, max);
}

float Random::Range(float min, float max)
{
    return Shared().Range(min, max);
}

float Random::value()
{
    return Shared().Value();
}

uint32_t Random::NextUInt()
{
    return Shared().Next();
}

} // namespace Platform
