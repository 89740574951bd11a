/*
 * Runs particle systems to known moments and compares their particles with counts and positions
 * worked out by hand. Step advances a system from where it is, while Simulate by default starts it
 * over, runs it for the given time and leaves it paused. Later tests cover shapes, simulation
 * space, stopping, the renderer's billboards, settings read on waking, delay and prewarm. The
 * fixture resets the engine around each test, and Spray gives systems that differ only in name and
 * seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Platform/Effects/ParticleSystem.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Platform;

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // A spray with random lifetimes, speeds, sizes and colours, a burst, gravity and a colour fade.
    ParticleSystem& Spray(const char* name, uint32_t seed)
    {
        SceneObject& object = SceneObject::Create(name);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // The seed decides the random values below, so two sprays with the same seed can be
        // compared particle by particle.
        system.randomSeed = seed;
        system.startLifetime = {0.5f, 1.5f};
        system.startSpeed = {1.0f, 4.0f};
        system.startSize = {0.1f, 0.4f};
        system.randomColorBetween = true;
        system.startColorMax = {1, 0, 0, 1};
        system.gravityModifier = 0.5f;
        system.rateOverTime = 30.0f;
        system.bursts = {{0.25f, 12, 2, 0.5f}};
        system.duration = 2.0f;
        system.colorOverLifetime.keys = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
        system.shape.kind = ParticleShape::Kind::Cone;
        return system;
    }
};

TEST_F(ParticleSystemTest, SameParticlesHoweverTheMomentIsReached)
{
    ParticleSystem& stepped = Spray("stepped", 7);
    ParticleSystem& jumped = Spray("jumped", 7);
    ParticleSystem& chunked = Spray("chunked", 7);
    // 151 frames end between two emissions (30 a second), so float sums can't tip one in or out.
    for (int frame = 0; frame < 151; ++frame)
        stepped.Step(1.0f / 60.0f);
    // One call covers the whole time that the stepped system took 151 frames for.
    jumped.Simulate(151.0f / 60.0f);
    chunked.Simulate(1.0f);
    // The last argument keeps this call from starting over, so it goes on from 1 s to the same
    // moment as the others.
    chunked.Simulate(151.0f / 60.0f - 1.0f, true, false);
    const auto& a = stepped.Particles();
    // Keeps the loops below from passing on empty or nearly empty lists.
    ASSERT_GT(a.size(), 20u);
    for (ParticleSystem* other : {&jumped, &chunked}) {
        const auto& b = other->Particles();
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            // Equal ids at equal indices show that the same particles are alive and in the same
            // order.
            EXPECT_EQ(a[i].id, b[i].id);
            EXPECT_NEAR(glm::distance(a[i].position, b[i].position), 0.0f, 1e-3f);
            EXPECT_NEAR(a[i].size, b[i].size, 1e-5f);
            EXPECT_NEAR(a[i].color.a, b[i].color.a, 1e-4f);
        }
    }
    EXPECT_TRUE(jumped.isPaused()) << "a simulated system waits for the next Simulate";

    ParticleSystem& reseeded = Spray("reseeded", 8);
    reseeded.Simulate(151.0f / 60.0f);
    // Another seed must give other particles, or the matches above would prove nothing about the
    // seed.
    EXPECT_NE(reseeded.Particles().front().position, a.front().position);
}

TEST_F(ParticleSystemTest, EmitsByRateAndBursts)
{
    SceneObject& object = SceneObject::Create("emitter");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.rateOverTime = 10.0f;
    system.startLifetime = MinMax::Constant(5.0f);
    system.bursts = {{0.5f, 5, 1, 0.0f}};
    system.Simulate(0.45f);
    EXPECT_EQ(system.particleCount(), 5u) << "at 0, 0.1, 0.2, 0.3, 0.4";
    // Starts over, so the time is 0.6 and not 1.05. The particle due at 0.6 itself already counts,
    // which makes seven by rate.
    system.Simulate(0.6f);
    EXPECT_EQ(system.particleCount(), 12u) << "seven by rate and the burst of five";
    // With a life of 5 s, those emitted at 1.1 to 6.0 are alive: 50 by rate. The burst at 0.5 died
    // at 5.5, when the one of the second cycle came, which adds 5.
    system.Simulate(6.0f);
    EXPECT_EQ(system.particleCount(), 55u) << "the first ones have died; the second cycle's burst lives";
    // Far below the 55 that would be alive at this moment, so the limit alone decides the count.
    system.maxParticles = 20;
    system.Simulate(6.0f);
    EXPECT_EQ(system.particleCount(), 20u);
    EXPECT_FLOAT_EQ(system.time(), 1.0f) << "a cycle of 5 s loops";
}

TEST_F(ParticleSystemTest, MovesByStartSpeedAndGravityAndFadesOverLife)
{
    SceneObject& object = SceneObject::Create("emitter");
    object.transform().localPosition = {1, 2, 3};
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.shape.kind = ParticleShape::Kind::Point;
    system.rateOverTime = 0.0f;
    // A single particle at time 0, with the rate off, so its age equals the simulated time.
    system.bursts = {{0.0f, 1, 1, 0.0f}};
    system.startSpeed = MinMax::Constant(2.0f);
    system.startLifetime = MinMax::Constant(2.0f);
    system.gravityModifier = 1.0f;
    system.startSize = MinMax::Constant(0.5f);
    system.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    system.colorOverLifetime.keys = {{0.0f, {1, 1, 1, 1}}, {1.0f, {0, 0, 1, 0}}};
    system.angularVelocity = MinMax::Constant(90.0f);
    // Half of the particle's life, so the curves are read at 0.5: the size is 0.5 * 2 = 1, and red
    // and alpha are halfway from 1 to 0.
    system.Simulate(1.0f);
    ASSERT_EQ(system.particleCount(), 1u);
    const Particle& p = system.Particles()[0];
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 9.81f, 1e-4f);
    EXPECT_NEAR(p.position.z, 3.0f + 2.0f, 1e-5f) << "the emitter faces +z";
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    EXPECT_NEAR(p.size, 1.0f, 1e-5f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(p.rotation, 90.0f, 1e-4f);
    // Starts over and ends when the age equals the lifetime; a particle at exactly that age is
    // already dead.
    system.Simulate(2.0f);
    EXPECT_EQ(system.particleCount(), 0u) << "dead at the end of its life";
}

// Just after emission a particle stands at its start point, moving along its start direction.
TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles)
{
    using Kind = ParticleShape::Kind;
    struct Case
    {
        Kind kind;
        bool fromSurface;
        // Judges one particle by where it started and which way it went; at a start speed of 1 its
        // velocity is the direction.
        std::function<bool(glm::vec3 start, glm::vec3 direction)> holds;
    };
    // The cases set no cone angle, so this relies on 25 degrees being the default. The smallest z
    // a direction may have is the cosine of that angle, less a little for rounding.
    const float cone = std::cos(glm::radians(25.0f)) - 1e-4f;
    const Case cases[] = {
        {Kind::Point, false, [](glm::vec3 p, glm::vec3 d) { return glm::length(p) < 1e-6f && d.z > 0.9999f; }},
        {Kind::Sphere, false, [](glm::vec3 p, glm::vec3) { return glm::length(p) <= 2.0f + 1e-4f; }},
        {Kind::Sphere, true,
         [](glm::vec3 p, glm::vec3 d) {
             // From the surface, a particle starts at the full radius and flies straight out from
             // the centre.
             return std::fabs(glm::length(p) - 2.0f) < 1e-3f && glm::length(glm::normalize(p) - d) < 1e-3f;
         }},
        {Kind::Hemisphere, false, [](glm::vec3 p, glm::vec3 d) { return p.z >= -1e-5f && d.z >= -1e-5f; }},
        {Kind::Cone, false,
         [cone](glm::vec3 p, glm::vec3 d) {
             return std::fabs(p.z) < 1e-5f && glm::length(p) <= 2.0f + 1e-4f && d.z >= cone;
         }},
        {Kind::Box, false,
         [](glm::vec3 p, glm::vec3 d) {
             // The box is centred on the emitter, so the limits are half of the size (1, 2, 3) set
             // below.
             return std::fabs(p.x) <= 0.5f && std::fabs(p.y) <= 1.0f && std::fabs(p.z) <= 1.5f && d.z > 0.9999f;
         }},
        {Kind::Circle, true,
         [](glm::vec3 p, glm::vec3 d) {
             // A circle lies in the plane z = 0 and sends its particles out within that plane;
             // from the surface they start on the rim.
             return std::fabs(p.z) < 1e-5f && std::fabs(glm::length(p) - 2.0f) < 1e-3f && std::fabs(d.z) < 1e-5f;
         }},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so that no earlier shape is left in it.
        Engine::Reset();
        ParticleSystem& system = SceneObject::Create("shape").AddComponent<ParticleSystem>();
        system.shape.kind = c.kind;
        system.shape.radius = 2.0f;
        system.shape.boxSize = {1, 2, 3};
        system.shape.fromSurface = c.fromSurface;
        system.rateOverTime = 0.0f;
        system.bursts = {{0.0f, 200, 1, 0.0f}};
        system.startSpeed = MinMax::Constant(1.0f);
        // Just long enough for the burst at time 0 to have happened.
        system.Simulate(1e-4f);
        ASSERT_EQ(system.particleCount(), 200u);
        glm::vec3 spread(0.0f);
        for (const Particle& p : system.Particles()) {
            // Takes back the little way covered since emission. This works because nothing here
            // bends the path.
            const glm::vec3 start = p.position - p.velocity * p.age;
            EXPECT_TRUE(c.holds(start, p.velocity))
                << Reflect::EnumName(c.kind) << " " << start.x << "," << start.y << "," << start.z;
            spread += glm::abs(p.velocity);
        }
        if (c.kind == Kind::Sphere) {
            // Directions spread evenly over a sphere average 0.5 in |x|, or about 100 over 200
            // particles. Half of that leaves room for chance, yet still catches particles that all
            // go along z.
            EXPECT_GT(spread.x, 50.0f) << "directions all round";
        }
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmitted)
{
    SceneObject& object = SceneObject::Create("emitter");
    ParticleSystem& world = object.AddComponent<ParticleSystem>();
    world.simulationSpace = ParticleSystem::SimulationSpace::World;
    world.shape.kind = ParticleShape::Kind::Point;
    world.startSpeed = MinMax::Constant(0.0f);
    world.rateOverTime = 0.0f;
    world.bursts = {{0.0f, 1, 1, 0.0f}};
    world.Step(0.1f);
    // Moved between two steps: the particle was emitted with the emitter at the origin and has no
    // speed of its own.
    object.transform().localPosition = {5, 0, 0};
    world.Step(0.1f);
    ASSERT_EQ(world.particleCount(), 1u);
    EXPECT_EQ(world.Particles()[0].position, glm::vec3(0.0f));
    // Switched with the particle alive: its own offset is 0, so in local space it stands wherever
    // the emitter is.
    world.simulationSpace = ParticleSystem::SimulationSpace::Local;
    world.Step(0.1f);
    EXPECT_EQ(world.Particles()[0].position, glm::vec3(5, 0, 0)) << "local particles follow the emitter";
    world.Pause();
    object.transform().localPosition = {6, 0, 0};
    // No step has run since the move, so the list has to follow the transform when it is asked
    // for.
    EXPECT_EQ(world.Particles()[0].position, glm::vec3(6, 0, 0)) << "also while the system's time stands";
}

TEST_F(ParticleSystemTest, StopsWithChildrenAndEndsWhenTheLastParticleDies)
{
    SceneObject& parent = SceneObject::Create("hit");
    SceneObject& child = SceneObject::Create("sparks", &parent.transform());
    ParticleSystem& a = parent.AddComponent<ParticleSystem>();
    ParticleSystem& b = child.AddComponent<ParticleSystem>();
    for (ParticleSystem* s : {&a, &b}) {
        s->rateOverTime = 10.0f;
        s->startLifetime = MinMax::Constant(1.0f);
    }
    a.Step(1.45f);
    // The child is stepped by hand: stepping the parent does not carry it along.
    b.Step(1.45f);
    EXPECT_EQ(a.particleCount(), 10u) << "emitted at 0.5 .. 1.4";
    a.Stop();
    EXPECT_FALSE(a.isEmitting());
    EXPECT_FALSE(b.isEmitting()) << "children stop too";
    a.Step(0.3f);
    // At 1.75 s only those emitted after 0.75 are alive: 0.8 to 1.4.
    EXPECT_EQ(a.particleCount(), 7u) << "no new ones; the oldest die";
    a.Play(false);
    a.Step(0.2f);
    // At 1.95 s the five from 1.0 to 1.4 remain, and 1.8 and 1.9 bring two new ones. Nothing is
    // made up for 1.5 to 1.7, the times missed while stopped.
    EXPECT_EQ(a.particleCount(), 5u + 2u) << "emission resumes, never for the time it was stopped";
    a.Stop(false);
    // Brings the time to 3.05 s; the last particle, from 1.9, died at 2.9, and only then does the
    // system count as stopped.
    a.Step(1.1f);
    EXPECT_TRUE(a.isStopped());
    // The false kept the stop from reaching the child, whose particles have not aged since 1.45 s.
    EXPECT_FALSE(b.isStopped());
    // Clearing ends the system at once, with no step to let its particles die.
    b.Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(b.isStopped());
    EXPECT_EQ(b.particleCount(), 0u);

    ParticleSystem& once = SceneObject::Create("once").AddComponent<ParticleSystem>();
    once.looping = false;
    once.duration = 1.0f;
    once.startLifetime = MinMax::Constant(0.5f);
    // 100 frames are 1.67 s, past the 1.0 s of the cycle plus the 0.5 s that the last particles
    // live.
    for (int i = 0; i < 100; ++i)
        once.Step(1.0f / 60.0f);
    EXPECT_TRUE(once.isStopped()) << "a single cycle ends on its own";
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesItsTime)
{
    ParticleSystem& fast = SceneObject::Create("fast").AddComponent<ParticleSystem>();
    fast.simulationSpeed = 2.0f;
    fast.Step(0.5f);
    EXPECT_FLOAT_EQ(fast.totalTime(), 1.0f);
    // Simulate starts over and scales its time as Step does: 0.5 * 2 = 1.0 again, not 2.0.
    fast.Simulate(0.5f);
    EXPECT_FLOAT_EQ(fast.totalTime(), 1.0f);
    fast.Pause();
    fast.Play();
    // Goes on from 1.0 and adds 0.25 * 2; had Play started over, the total would be 0.5.
    fast.Step(0.25f);
    EXPECT_FLOAT_EQ(fast.totalTime(), 1.5f) << "Play after Pause resumes";
}

} // namespace

#include "Platform/Effects/ParticleSystemRenderer.h"

namespace {

using namespace Platform;

TEST_F(ParticleSystemTest, TheRendererDrawsTheLiveParticles)
{
    SceneObject& object = SceneObject::Create("sparks");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    ParticleSystemRenderer& renderer = object.AddComponent<ParticleSystemRenderer>();
    system.startSize = MinMax::Constant(0.25f);
    system.Simulate(0.5f);
    // Called directly, since no frame is drawn here that could bring the billboards up to date.
    renderer.UpdateBillboards();
    ASSERT_EQ(renderer.billboards.size(), system.particleCount());
    ASSERT_FALSE(renderer.billboards.empty());
    EXPECT_EQ(renderer.billboards[0].position, system.Particles()[0].position);
    // One size per particle becomes both the width and the height of its billboard.
    EXPECT_EQ(renderer.billboards[0].size, glm::vec2(0.25f));
}

} // namespace

namespace {

using namespace Platform;

// Makes a system whose settings are in place before it wakes. The component is built on its own,
// changed by the callback, attached without waking and only then awakened, so what is read on
// waking sees the new values. The object takes over ownership, and the returned reference points
// to the component it holds.
ParticleSystem& MadeWith(const char* name, const std::function<void(ParticleSystem&)>& set)
{
    SceneObject& object = SceneObject::Create(name);
    auto system = std::make_unique<ParticleSystem>();
    set(*system);
    auto& made = static_cast<ParticleSystem&>(object.AttachUnawake(std::move(system)));
    object.AwakenComponents();
    return made;
}

TEST_F(ParticleSystemTest, SettingsReadBeforeAwake)
{
    ParticleSystem& idle = MadeWith("idle", [](ParticleSystem& s) { s.playOnAwake = false; });
    // With playOnAwake off and no call to Play, a step must neither start the system nor emit.
    idle.Step(1.0f);
    EXPECT_TRUE(idle.isStopped());
    EXPECT_EQ(idle.particleCount(), 0u) << "a system never played shows nothing";

    ParticleSystem& a = MadeWith("a", [](ParticleSystem& s) { s.useAutoRandomSeed = true; });
    ParticleSystem& b = MadeWith("b", [](ParticleSystem& s) { s.useAutoRandomSeed = true; });
    // Both were made with the same settings, so a difference can only come from seeds chosen on
    // waking.
    EXPECT_NE(a.randomSeed, b.randomSeed);
}

} // namespace

namespace {

using namespace Platform;

TEST_F(ParticleSystemTest, DelayAndPrewarmShiftTheFirstCycle)
{
    ParticleSystem& late = Spray("late", 3);
    late.startDelay = 1.0f;
    // Still within the delay: nothing is emitted and the cycle's clock has not left 0.
    late.Simulate(0.99f);
    EXPECT_EQ(late.particleCount(), 0u);
    EXPECT_FLOAT_EQ(late.time(), 0.0f);
    // 1.51 s less the delay of 1 s is 0.51 s, the time the early system runs below. At 30 a second
    // that falls between the emissions at 0.5 and 0.533, so rounding cannot change the count.
    late.Simulate(1.51f);
    ParticleSystem& early = Spray("early", 3);
    early.Simulate(0.51f);
    ASSERT_EQ(late.particleCount(), early.particleCount()) << "the same play, one second later";
    EXPECT_EQ(late.Particles().back().id, early.Particles().back().id);

    ParticleSystem& warm = Spray("warm", 3);
    warm.prewarm = true;
    // Prewarm starts the system as if one cycle had already passed: 0.3 s here matches 2.3 s
    // without it.
    warm.Simulate(0.3f);
    ParticleSystem& running = Spray("running", 3);
    running.Simulate(2.3f); // one cycle of 2 s on
    ASSERT_EQ(warm.particleCount(), running.particleCount());
    EXPECT_NEAR(glm::distance(warm.Particles()[0].position, running.Particles()[0].position), 0.0f, 1e-3f);

    ParticleSystem& reference = Spray("reference", 3);
    reference.prewarm = true;
    reference.Simulate(1.2f);
    // The warm system stands at 0.3 s; the jump must land where a fresh prewarmed run of 1.2 s
    // does, with the cycle before the start still counted.
    warm.SetTime(1.2f);
    ASSERT_EQ(warm.particleCount(), reference.particleCount()) << "a jump within the play";
    EXPECT_EQ(warm.Particles()[0].id, reference.Particles()[0].id);
}

} // namespace
