#pragma once
// The platform's random generator: presentation and game-layer choices (which sound, which track, how long a
// train waits). It is not the fight's generator. The game reseeds it with the frame number every simulated frame,
// so a run with the same inputs draws the same values. The numbers come from our own xorshift128; no standard
// distribution is used, so every library and processor gives the same sequence.
#include <cstdint>

namespace Platform {

class Random
{
public:
    // The whole generator state; saving and restoring it repeats the draws.
    struct State
    {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };

    // Seeds the shared generator.
    static void InitState(uint32_t seed);
    static State state();
    static void SetState(const State& value);

    // An integer in [min, max): max is excluded; max <= min gives min.
    static int32_t Range(int32_t min, int32_t max);
    // A float in [min, max], both bounds included; max < min gives a value in [max, min].
    static float Range(float min, float max);
    // A float in [0, 1], both included.
    static float value();
    // The next 32 raw bits.
    static uint32_t NextUInt();

    // A generator of its own, for code that must not disturb the shared sequence.
    class Generator
    {
    public:
        explicit Generator(uint32_t seed = 0) { Seed(seed); }
        void Seed(uint32_t seed);
        uint32_t Next();
        int32_t Range(int32_t min, int32_t max);
        float Range(float min, float max);
        float Value();
        State state;
    };
};

} // namespace Platform
