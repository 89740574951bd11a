#pragma once
// Particle systems whose every particle is a function of the system's seed and time: the particles at a moment
// are computed from when each was emitted, never from steps taken, so a system set to 2.5 s with Simulate shows
// the same particles as one stepped there frame by frame, or re-simulated after a rollback. A particle's random
// start values come from a hash of the seed and its emission number.
//
// Particles are computed when they are read (Particles), so a system nobody draws costs nothing. The renderer
// draws them as camera-facing quads (ParticleSystemRenderer).
//
// One exception to "however the moment is reached": in world space a particle starts where the emitter was when
// it was emitted, which the system knows only for the placements it has seen while stepping; after a jump it
// assumes the emitter stood still where it stands now.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {

// A value that is either constant or drawn per particle between two bounds.
struct MinMax
{
    float min = 0.0f;
    float max = 0.0f;
    // `random` is 0..1.
    float Evaluate(float random) const { return min + (max - min) * random; }
    static MinMax Constant(float value) { return {value, value}; }
    static void Describe(Reflect::Fields<MinMax>& f);
};

// A curve of 0..1 (the particle's share of its life) to a value, linear between keys, held outside them.
struct LifeCurve
{
    struct Key
    {
        float time = 0.0f;
        float value = 1.0f;
        static void Describe(Reflect::Fields<Key>& f);
    };
    std::vector<Key> keys; // ascending times; none: 1 everywhere
    float Evaluate(float t) const;
    static void Describe(Reflect::Fields<LifeCurve>& f);
};

// Colours over 0..1 of a particle's life, linear between keys; none: white.
struct LifeGradient
{
    struct Key
    {
        float time = 0.0f;
        glm::vec4 color{1.0f};
        static void Describe(Reflect::Fields<Key>& f);
    };
    std::vector<Key> keys;
    glm::vec4 Evaluate(float t) const;
    static void Describe(Reflect::Fields<LifeGradient>& f);
};

struct ParticleBurst
{
    float time = 0.0f; // seconds into each cycle of the system
    int count = 10;
    int cycles = 1;        // repeats within one cycle of the system; 0: for as long as the cycle lasts
    float interval = 0.1f; // seconds between repeats

    static void Describe(Reflect::Fields<ParticleBurst>& f);
};

// Where particles start and which way they go, in the emitter's space (which faces +z).
struct ParticleShape
{
    VELLMOR_NESTED_ENUM(Kind, uint8_t, Point, Sphere, Hemisphere, Cone, Box, Circle)

    Kind kind = Kind::Cone;
    float radius = 1.0f;             // Sphere, Hemisphere (towards +z), Cone (base), Circle (in x-y)
    float angle = 25.0f;             // Cone: degrees between +z and the widest direction
    glm::vec3 boxSize{1.0f};         // Box: directions are +z
    bool fromSurface = false;        // start on the surface instead of inside
    float randomizeDirection = 0.0f; // 0..1: blend of the shape's direction towards a random one

    static void Describe(Reflect::Fields<ParticleShape>& f);
};

// One live particle as it is drawn.
struct Particle
{
    glm::vec3 position{0.0f}; // world space
    glm::vec3 velocity{0.0f}; // world units per second
    float size = 1.0f;        // world units
    float rotation = 0.0f;    // degrees about the view direction
    glm::vec4 color{1.0f};
    float age = 0.0f; // seconds
    float lifetime = 1.0f;
    uint32_t id = 0; // stable while it lives (from its emission)
};

class ParticleSystem : public Component
{
    VELLMOR_COMPONENT(ParticleSystem)
public:
    VELLMOR_NESTED_ENUM(SimulationSpace, uint8_t, Local, World)
    VELLMOR_NESTED_ENUM(StopBehavior, uint8_t, StopEmitting, StopEmittingAndClear)

    // Main settings.
    float duration = 5.0f; // seconds of one cycle
    bool looping = true;
    bool prewarm = false; // a looping system starts as if it had already run one cycle
    float startDelay = 0.0f;
    MinMax startLifetime = MinMax::Constant(5.0f);
    MinMax startSpeed = MinMax::Constant(5.0f);
    MinMax startSize = MinMax::Constant(1.0f);
    MinMax startRotation = MinMax::Constant(0.0f);   // degrees
    MinMax angularVelocity = MinMax::Constant(0.0f); // degrees per second
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorMax{1.0f}; // each particle's colour is drawn between startColor and this
    bool randomColorBetween = false;
    float gravityModifier = 0.0f; // times (0, -9.81, 0)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    uint32_t randomSeed = 0;
    // A seed of its own for each new system (from a count of the systems made, never from the platform's
    // generator, so no game draw changes), in place of `randomSeed`.
    bool useAutoRandomSeed = false;

    // Emission.
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // Over the particle's life.
    LifeGradient colorOverLifetime;
    LifeCurve sizeOverLifetime;

    void Awake() override;
    void Update() override;

    // Starts (or resumes) playing; with `withChildren` also the systems of child objects.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive live on (or are cleared). With `withChildren` also the children's.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle alive now; emission goes on.
    void Clear(bool withChildren = true);
    // Sets the system `t` seconds (of its own time, before simulationSpeed) on: from its start with `restart`,
    // else from now; it is then paused there, as a game driving the time wants it. With `withChildren` also
    // the children's.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Advances a playing system by `seconds` times simulationSpeed; Update calls it with the frame's scaled time.
    void Step(float seconds);

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    // Not playing: never started, cleared by a stop, or every particle has died after emission ended.
    bool isStopped() const;
    bool isEmitting() const;
    // Seconds since the system started (in its own time), within the current cycle when it loops.
    float time() const;
    float totalTime() const { return now; }
    void SetTime(float seconds); // jumps within the current play; the particles follow

    // The particles alive now, oldest first, at most maxParticles.
    const std::vector<Particle>& Particles();
    size_t particleCount() { return Particles().size(); }

    static void Describe(Reflect::Fields<ParticleSystem>& f);

private:
    struct Placement
    {
        float time;
        glm::mat4 world;
    };
    // Calls `visit(emissionTime, stream)` for every emission in [from, to] of system time, stopped or not.
    template <class F>
    void ForEachEmission(float from, float to, F&& visit) const;
    // Whether something emitted at that time exists (not stopped, not cleared).
    bool Emits(float time) const;
    Particle Make(float emitted, uint64_t stream, const glm::mat4& emitterNow) const;
    glm::mat4 EmitterAt(float time, const glm::mat4& emitterNow) const;
    float MaxLifetime() const;
    float Offset() const;       // system time of the first cycle's start
    float LastEmission() const; // system time after which nothing more is emitted
    float Random(uint64_t stream, uint32_t channel) const;
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Remember(float time);

    bool playing = false;
    bool paused = false;
    float now = 0.0f;                            // system time since the start of the play
    std::vector<std::pair<float, float>> silent; // (from, to) of system time without emission (Stop .. Play)
    float clearedBefore = -1e30f;                // what was emitted up to this time is gone (Clear)
    std::vector<Placement> history;              // world placements seen while stepping, ascending time
    std::vector<Particle> live;
    float liveTime = -1.0f;
    glm::mat4 liveEmitter{1.0f};
    uint64_t liveFrame = 0;
    bool liveValid = false;
};

} // namespace Platform
