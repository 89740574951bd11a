/*
 * Runs particle effects without simulating particles step by step: each one is recomputed from the
 * seed, its stream number and the clock `now`. Playing, stopping and clearing only move that clock
 * or note silent spans and the last clearing, while world-space systems also remember where the
 * emitter was. Particles() then lists the births recent enough to be alive through
 * ForEachEmission, filters them with Emits and builds them with Make. The list is cached, so a
 * method that changes the clock or these notes has to reset liveValid.
 */
#include "Platform/Effects/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Scene/MathFields.h"
#include "Platform/Scene/Time.h"

namespace Platform {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kGravity = 9.81f;

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Streams of the two kinds of emission never meet: continuous ones are even, bursts odd.
uint64_t ContinuousStream(int64_t k)
{
    return static_cast<uint64_t>(k) << 1;
}

uint64_t BurstStream(size_t burst, int64_t cycle, int repeat, int j)
{
    return (Mix(Mix(Mix(burst) ^ static_cast<uint64_t>(cycle)) ^ static_cast<uint64_t>(repeat)) ^
            static_cast<uint64_t>(j)) |
           1u;
}

glm::vec3 RandomUnit(float u, float v)
{
    // An even spread of z with an even angle covers the sphere evenly, without crowding at the
    // poles. u = 0.5, v = 0 gives (1, 0, 0); the max absorbs rounding below zero.
    const float z = 2.0f * u - 1.0f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float phi = kTwoPi * v;
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// The keys' `field` at time `t`, straight between the two keys around it and held before the first and after the
// last; `empty` without keys.
template <class Key, class T>
T Interpolate(const std::vector<Key>& keys, T Key::*field, float t, T empty)
{
    if (keys.empty())
        return empty;
    if (t <= keys.front().time)
        return keys.front().*field;
    // Keys must be in ascending time. With values 0, 1, 0 at times 0, 0.5, 1, t = 0.25 stops at
    // the second key with u = 0.5 and returns 0.5.
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].*field + (keys[i].*field - keys[i - 1].*field) * u;
        }
    return keys.back().*field;
}

} // namespace

// ---- settings -------------------------------------------------------------------------------------------------------

void MinMax::Describe(Reflect::Fields<MinMax>& f)
{
    f("min", &MinMax::min)("max", &MinMax::max);
}

void LifeCurve::Key::Describe(Reflect::Fields<Key>& f)
{
    f("time", &Key::time)("value", &Key::value);
}

void LifeCurve::Describe(Reflect::Fields<LifeCurve>& f)
{
    f("keys", &LifeCurve::keys);
}

float LifeCurve::Evaluate(float t) const
{
    return Interpolate(keys, &Key::value, t, 1.0f);
}

void LifeGradient::Key::Describe(Reflect::Fields<Key>& f)
{
    f("time", &Key::time)("color", &Key::color);
}

void LifeGradient::Describe(Reflect::Fields<LifeGradient>& f)
{
    f("keys", &LifeGradient::keys);
}

glm::vec4 LifeGradient::Evaluate(float t) const
{
    return Interpolate(keys, &Key::color, t, glm::vec4(1.0f));
}

void ParticleBurst::Describe(Reflect::Fields<ParticleBurst>& f)
{
    f("time", &ParticleBurst::time)("count", &ParticleBurst::count)("cycles", &ParticleBurst::cycles)(
        "interval", &ParticleBurst::interval);
}

void ParticleShape::Describe(Reflect::Fields<ParticleShape>& f)
{
    f("kind", &ParticleShape::kind)("radius", &ParticleShape::radius)("angle", &ParticleShape::angle)(
        "boxSize", &ParticleShape::boxSize)("fromSurface", &ParticleShape::fromSurface)(
        "randomizeDirection", &ParticleShape::randomizeDirection);
}

void ParticleSystem::Describe(Reflect::Fields<ParticleSystem>& f)
{
    f.Base<Component>()("duration", &ParticleSystem::duration)("looping", &ParticleSystem::looping)(
        "prewarm", &ParticleSystem::prewarm)("startDelay", &ParticleSystem::startDelay)(
        "startLifetime", &ParticleSystem::startLifetime)("startSpeed", &ParticleSystem::startSpeed)(
        "startSize", &ParticleSystem::startSize)("startRotation", &ParticleSystem::startRotation)(
        "angularVelocity", &ParticleSystem::angularVelocity)("startColor", &ParticleSystem::startColor)(
        "startColorMax", &ParticleSystem::startColorMax)("randomColorBetween", &ParticleSystem::randomColorBetween)(
        "gravityModifier", &ParticleSystem::gravityModifier)("simulationSpace", &ParticleSystem::simulationSpace)(
        "simulationSpeed", &ParticleSystem::simulationSpeed)("maxParticles", &ParticleSystem::maxParticles)(
        "playOnAwake", &ParticleSystem::playOnAwake)("randomSeed", &ParticleSystem::randomSeed)(
        "useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)("rateOverTime", &ParticleSystem::rateOverTime)(
        "bursts", &ParticleSystem::bursts)("shape", &ParticleSystem::shape)(
        "colorOverLifetime", &ParticleSystem::colorOverLifetime)("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

// ---- playing ------------------------------------------------------------------------------------------------------

void ParticleSystem::Awake()
{
    static uint64_t systemsMade = 0;
    // Seeds follow the order in which systems awake, so the same order gives the same effects; a
    // seed set in the data is replaced.
    if (useAutoRandomSeed)
        randomSeed = static_cast<uint32_t>(Mix(++systemsMade));
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Update()
{
    Step(static_cast<float>(Time::deltaTime()));
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    if (!withChildren)
        return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren)) {
        // Three cases: a paused system goes on where it stood, one not playing starts over at 0,
        // and one still running after Stop only gets its silent span closed. Stopped at 2 s and
        // played at 5 s, (2, never) becomes (2, 5).
        if (s->paused && s->playing) {
            s->paused = false;
        } else if (!s->playing) {
            s->playing = true;
            s->paused = false;
            s->now = 0.0f;
            s->silent.clear();
            // Minus infinity, not 0: prewarmed births lie before time 0 and would count as
            // cleared.
            s->clearedBefore = -kNever;
            s->history.clear();
            s->Remember(0.0f);
        }
        if (!s->silent.empty() && s->silent.back().second == kNever)
            s->silent.back().second = s->now; // emission resumes from now, never for the time it was stopped
        s->liveValid = false;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
{
    for (ParticleSystem* s : Family(withChildren)) {
        // At most one span is open and it is the last, since Play() closes only the back one.
        // Without clearing, playing stays true until Step() sees the last particle die.
        if (s->silent.empty() || s->silent.back().second != kNever)
            s->silent.emplace_back(s->now, kNever);
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s->clearedBefore = s->now;
            s->playing = false;
            s->paused = false;
        }
        s->liveValid = false;
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren))
        if (s->playing)
            s->paused = true;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* s : Family(withChildren)) {
        s->clearedBefore = s->now;
        s->liveValid = false;
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart)
{
    for (ParticleSystem* s : Family(withChildren)) {
        if (restart || !s->playing) {
            s->now = 0.0f;
            s->silent.clear();
            s->clearedBefore = -kNever;
            s->history.clear();
        }
        // Left paused, so Update() doesn't move the clock on; Play() then resumes from here. With
        // simulationSpeed 0.5, t = 2 moves the clock by 1.
        s->playing = true;
        s->paused = true;
        s->now += std::max(0.0f, t) * s->simulationSpeed;
        s->history.clear(); // a jump: the placements between are unknown
        s->Remember(s->now);
        s->liveValid = false;
    }
}

void ParticleSystem::SetTime(float seconds)
{
    // The raw clock, not scaled by simulationSpeed: with duration 5, startDelay 1 and no prewarm,
    // 1.5 here makes time() return 0.5.
    now = std::max(0.0f, seconds);
    history.clear();
    Remember(now);
    liveValid = false;
}

void ParticleSystem::Step(float seconds)
{
    if (!playing || paused || !(seconds > 0.0f))
        return;
    now += seconds * simulationSpeed;
    Remember(now);
    liveValid = false;
    // With duration 5, no delay, no looping and lifetimes up to 2, births end at 5 and playing
    // ends at 7.
    if (!isEmitting() && now >= LastEmission() + MaxLifetime())
        playing = false; // every particle has died
}

float ParticleSystem::Offset() const
{
    // Prewarming puts the first cycle in the past: with duration 5 it began at -5, so a whole
    // cycle has been emitted by time 0. startDelay is ignored then.
    return prewarm && looping ? -duration : startDelay;
}

float ParticleSystem::LastEmission() const
{
    float last = looping ? kNever : Offset() + duration;
    for (const auto& [from, to] : silent)
        if (to == kNever)
            last = std::min(last, from);
    return last;
}

bool ParticleSystem::isEmitting() const
{
    return playing && now < LastEmission();
}

bool ParticleSystem::isStopped() const
{
    return !playing;
}

float ParticleSystem::time() const
{
    const float u = std::max(0.0f, now - Offset());
    if (looping && duration > 0.0f)
        return std::fmod(u, duration);
    return std::min(u, duration);
}

float ParticleSystem::MaxLifetime() const
{
    // This is how far back births are searched and placements kept; anything smaller than a
    // lifetime drawn in Make() would lose living particles early.
    return std::max(startLifetime.min, startLifetime.max);
}

// ---- particles ------------------------------------------------------------------------------------------------------

void ParticleSystem::Remember(float time)
{
    if (simulationSpace != SimulationSpace::World)
        return;
    const glm::mat4 world = transform().localToWorldMatrix();
    // Keeps times strictly rising when the clock goes back or stands still; EmitterAt() takes the
    // last match and relies on that order.
    while (!history.empty() && history.back().time >= time)
        history.pop_back();
    history.push_back({time, world});
    // Placements older than any living particle can be forgotten (keep the one just before).
    const float oldest = time - MaxLifetime();
    // Times 0, 1, 2, 3 with lifetimes up to 1.5: oldest is 1.5, so only 0 goes. The entry at 1
    // stays for a particle born at 1.5.
    size_t drop = 0;
    while (drop + 1 < history.size() && history[drop + 1].time <= oldest)
        ++drop;
    history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(drop));
}

glm::mat4 ParticleSystem::EmitterAt(float time, const glm::mat4& emitterNow) const
{
    const Placement* best = nullptr;
    for (const Placement& p : history)
        if (p.time <= time)
            best = &p;
    // Births before the first entry, as after prewarming or a jump, take the earliest placement
    // known.
    if (!best)
        return history.empty() ? emitterNow : history.front().world;
    return best->world;
}

float ParticleSystem::Random(uint64_t stream, uint32_t channel) const
{
    // Depends on seed, stream and channel alone, not on the order of calls. The 24 bits give 0 up
    // to just below 1.
    const uint64_t bits = Mix(Mix(static_cast<uint64_t>(randomSeed) ^ (stream * 0xD6E8FEB86659FD93ull)) + channel);
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

bool ParticleSystem::Emits(float time) const
{
    if (time <= clearedBefore)
        return false;
    // Both ends are open: for (2, 5) births at exactly 2 and 5 pass, those at 3 and 4 don't.
    for (const auto& [from, to] : silent)
        if (time > from && time < to)
            return false;
    return true;
}

template <class F>
void ParticleSystem::ForEachEmission(float from, float to, F&& visit) const
{
    // Emission times are counted from the start of the first cycle (u); system time is u + Offset().
    const float offset = Offset();
    const float uFrom = from - offset;
    const float uTo = to - offset;
    if (uTo < 0.0f)
        return;
    const float end = looping ? kNever : duration;
    if (rateOverTime > 0.0f) {
        // Births are numbered from the start of the first cycle, at k / rate, so the frame rate
        // doesn't shift them. At rate 10, u from 1.05 to 1.32 gives k = 11 to 13, born at 1.1, 1.2
        // and 1.3.
        const int64_t first = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(uFrom * rateOverTime)));
        const int64_t last = static_cast<int64_t>(std::floor(uTo * rateOverTime));
        for (int64_t k = first; k <= last; ++k) {
            const float u = static_cast<float>(static_cast<double>(k) / rateOverTime);
            if (u >= end)
                break;
            visit(u + offset, ContinuousStream(k));
        }
    }
    if (bursts.empty() || !(duration > 0.0f))
        return;
    // A burst never reaches past its own cycle, so the cycle holding uFrom is the earliest worth
    // trying; without looping there is just cycle 0.
    const int64_t firstCycle = std::max<int64_t>(0, static_cast<int64_t>(std::floor(uFrom / duration)));
    const int64_t lastCycle = looping ? static_cast<int64_t>(std::floor(uTo / duration)) : 0;
    for (int64_t c = firstCycle; c <= lastCycle; ++c)
        for (size_t b = 0; b < bursts.size(); ++b) {
            const ParticleBurst& burst = bursts[b];
            const int repeats = burst.cycles > 0 ? burst.cycles : std::numeric_limits<int>::max();
            for (int r = 0; r < repeats; ++r) {
                const float within = burst.time + static_cast<float>(r) * std::max(burst.interval, 0.0f);
                // With duration 5, time 1, interval 2 and cycles 0, bursts come at 1 and 3; the
                // one at 5 ends the loop. Without an interval only the first is made, or the
                // repeats would all pile up at one moment.
                if (within >= duration || (r > 0 && !(burst.interval > 0.0f)))
                    break;
                const float u = static_cast<float>(c) * duration + within;
                if (u < uFrom || u > uTo)
                    continue;
                for (int j = 0; j < burst.count; ++j)
                    visit(u + offset, BurstStream(b, c, r, j));
            }
        }
}

Particle ParticleSystem::Make(float emitted, uint64_t stream, const glm::mat4& emitterNow) const
{
    // Life must stay 0, since Particles() draws the lifetime from channel 0 to decide who is
    // alive. Reordering the rest changes how every seed looks.
    enum Channel : uint32_t
    {
        Life,
        Speed,
        Size,
        Spin,
        SpinSpeed,
        Colour,
        S0,
        S1,
        S2,
        S3,
        S4
    };
    auto r = [&](Channel c) { return Random(stream, c); };
    Particle p;
    p.id = static_cast<uint32_t>(Mix(stream ^ randomSeed));
    p.lifetime = startLifetime.Evaluate(r(Life));
    p.age = now - emitted;
    const float speed = startSpeed.Evaluate(r(Speed));
    const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;

    // Start point and direction in the emitter's space.
    glm::vec3 start(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    const float phi = kTwoPi * r(S0);
    switch (shape.kind) {
    case ParticleShape::Kind::Point:
        break;
    case ParticleShape::Kind::Sphere:
    case ParticleShape::Kind::Hemisphere:
        direction = RandomUnit(r(S0), r(S1));
        if (shape.kind == ParticleShape::Kind::Hemisphere)
            direction.z = std::fabs(direction.z);
        // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and
        // a draw of 0.125 gives 0.5.
        start = direction * shape.radius * (shape.fromSurface ? 1.0f : std::cbrt(r(S2)));
        break;
    case ParticleShape::Kind::Cone: {
        // A disc needs the square root: a draw of 0.25 lands at half the radius.
        const float share = shape.fromSurface ? 1.0f : std::sqrt(r(S2));
        start = glm::vec3(std::cos(phi), std::sin(phi), 0.0f) * shape.radius * share;
        // Directions spread with the distance from the axis, to `angle` at the rim.
        const float tilt = glm::radians(shape.angle) * (shape.radius > 0.0f ? share : std::sqrt(r(S1)));
        // With angle 30 a start halfway out tilts by 15 degrees. A radius of 0 has no rim, so the
        // S1 draw spreads the tilt instead.
        direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
        break;
    }
    case ParticleShape::Kind::Box:
        start = (glm::vec3(r(S0), r(S1), r(S2)) - 0.5f) * shape.boxSize;
        break;
    case ParticleShape::Kind::Circle: {
        const float share = shape.fromSurface ? 1.0f : std::sqrt(r(S2));
        direction = {std::cos(phi), std::sin(phi), 0.0f};
        start = direction * shape.radius * share;
        break;
    }
    }
    if (shape.randomizeDirection > 0.0f) {
        const glm::vec3 blended =
            glm::mix(direction, RandomUnit(r(S3), r(S4)), std::min(shape.randomizeDirection, 1.0f));
        if (glm::length(blended) > 1e-6f)
            direction = glm::normalize(blended);
    }

    const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    const glm::mat4 emitter = simulationSpace == SimulationSpace::World ? EmitterAt(emitted, emitterNow) : emitterNow;
    const glm::vec3 worldStart = glm::vec3(emitter * glm::vec4(start, 1.0f));
    // Brought back to length 1 below, so the emitter's scale stretches the start point but not the
    // speed.
    glm::vec3 worldDirection = glm::mat3(emitter) * direction;
    if (glm::length(worldDirection) > 1e-6f)
        worldDirection = glm::normalize(worldDirection);
    const glm::vec3 v0 = worldDirection * speed;
    // Solved from the age in one go, so steps of any size agree. An upward speed of 5 with
    // gravityModifier 1 is 0.095 above the start after 1 s.
    p.position = worldStart + v0 * p.age + 0.5f * gravity * p.age * p.age;
    p.velocity = v0 + gravity * p.age;
    p.size = startSize.Evaluate(r(Size)) * sizeOverLifetime.Evaluate(life);
    p.rotation = startRotation.Evaluate(r(Spin)) + angularVelocity.Evaluate(r(SpinSpeed)) * p.age;
    const glm::vec4 colour = randomColorBetween ? glm::mix(startColor, startColorMax, r(Colour)) : startColor;
    p.color = colour * colorOverLifetime.Evaluate(life);
    return p;
}

const std::vector<Particle>& ParticleSystem::Particles()
{
    // Computed again when the time, the emitter's placement or the frame changed (settings may change any time).
    const glm::mat4 emitterNow = transform().localToWorldMatrix();
    // A setting changed after the list was built shows in the next frame, unless the clock, the
    // emitter or a reset of liveValid forces a rebuild sooner.
    if (liveValid && liveTime == now && liveEmitter == emitterNow && liveFrame == Time::frameCount())
        return live;
    live.clear();
    liveValid = true;
    liveTime = now;
    liveEmitter = emitterNow;
    liveFrame = Time::frameCount();
    if (!playing)
        return live;
    struct Found
    {
        float emitted;
        uint64_t stream;
    };
    std::vector<Found> found;
    ForEachEmission(now - MaxLifetime(), now, [&](float emitted, uint64_t stream) {
        if (!Emits(emitted))
            return;
        // The same draw as Life in Make(), so both agree on the lifetime. Once its age equals it,
        // the particle is gone.
        const float lifetime = startLifetime.Evaluate(Random(stream, 0));
        if (now - emitted < lifetime)
            found.push_back({emitted, stream});
    });
    // Bursts are visited after continuous births, so the sort mixes them by time; stability keeps
    // ties in the same order from frame to frame.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.emitted < b.emitted; });
    // Over the limit the newest are left out: with maxParticles 100 and 130 alive, the 100 oldest
    // stay. A negative limit counts as 0.
    if (found.size() > static_cast<size_t>(std::max(maxParticles, 0)))
        found.resize(static_cast<size_t>(std::max(maxParticles, 0)));
    live.reserve(found.size());
    for (const Found& f : found)
        live.push_back(Make(f.emitted, f.stream, emitterNow));
    return live;
}

} // namespace Platform
