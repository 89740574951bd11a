// Character physics: jumps frame by frame, walking, pushes and friction, limits, bounces and the 3D heading.
#include <gtest/gtest.h>

#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/fixtures/BareFighters.h"
#include "Core/fixtures/Templates.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Object.h"

using namespace Ovak3D;
using BareFighters::Fighter;
using FPLibrary::Fix64;
using FPLibrary::FPMath;
using FPLibrary::FPVector;

namespace {

// The expected values below are stepped with this dt and mostly compared bit for bit, so it has to
// equal the fixed step that ApplyForces uses. Changing the order of the Fix64 operations in an
// expectation can round differently and break an exact comparison. The pull-in test against the
// wall sets a step of 1/64 itself and does not use dt.
const Fix64 dt = Fix64(1) / Fix64(60);

// GoogleTest builds a new fixture for each test, so log is already capturing when SetUp starts the
// hub and still captures while TearDown stops it. The derived fixtures replace SetUp alone, to
// start another gameplay type, and inherit this TearDown.
class Physics : public ::testing::Test
{
protected:
    void SetUp() override { BareFighters::StartHub(); }
    void TearDown() override { BareFighters::StopHub(); }

    // Me at x, the opponent far enough away not to limit anything.
    Fighter Pair(Fix64 x, Fix64 opponentX = 10)
    {
        Fighter me = BareFighters::Make("me", x, -1);
        Fighter op = BareFighters::Make("op", opponentX, 1);
        // Needs both fighters, so it comes after the two Make calls. The handle op ends with this
        // function; tests that move the opponent later reach it through
        // me.controls.opControlsScript.
        BareFighters::FaceEachOther(me, op);
        return me;
    }

    Log::Capture log; // missing clips of the bare fighters are reported, as they should be
};

TEST_F(Physics, AJumpRisesAndFallsFrameByFrameUnderTheWeightedGravityAndLands)
{
    Fighter me = Pair(0);
    const Fix64 a = Fix64(175) * Ovak::config->_gravity;
    EXPECT_EQ(me.physics.appliedGravity, a) << "weight times the global gravity";

    me.physics.Jump();
    // The apex above the start is force squared over twice the gravity, 625 / 2a for a force of
    // 25, and the fall from height h takes sqrt(2h / a). Mathematically this is just 25 / a, but
    // the long form with its + 0 for the starting height is kept because the next check is exact
    // and a shorter formula would round differently.
    const Fix64 expectedAirTime = FPMath::Sqrt(FPMath::Abs((Fix64(625) / (Fix64(2) * a) + 0) * Fix64(2) / a));
    EXPECT_EQ(me.physics.airTime, expectedAirTime);
    EXPECT_EQ(me.physics.verticalTotalForce, a * expectedAirTime);
    EXPECT_EQ(me.physics.activeForces.y, Fix64(25));
    EXPECT_EQ(me.physics.currentAirJumps, 1);

    // The same arc, stepped here in Fix64 as the fight steps it: speed first, then height.
    Fix64 speed = 25, height = 0, apex = 0;
    int32_t frames = 0;
    // One step is taken before the loop, because the fighter still stands at height 0 after Jump()
    // and the loop condition y > 0 would end it at once.
    me.physics.ApplyForces();
    EXPECT_LT(FPMath::Abs(me.controls.normalizedJumpArc), Fix64(0.01)) << "the arc starts at 0";
    speed -= a * dt;
    height += speed * dt;
    // On entry to the body both the fighter and the hand-stepped height have taken `frames` steps.
    // The loop ends on the step that lands, where the model's height may already be below 0 while
    // the fighter is stopped at 0, so that pair is not compared. The cap of 600 keeps a fighter
    // that never lands from hanging the test.
    for (frames = 1; me.position().y > 0 && frames < 600; ++frames) {
        ASSERT_EQ(me.position().y, height) << "frame " << frames;
        EXPECT_NE(me.controls.currentState, PossibleStates::Stand) << "airborne at frame " << frames;
        apex = FPMath::Max(apex, height);
        me.physics.ApplyForces();
        speed -= a * dt;
        height += speed * dt;
    }
    // Taking gravity off before moving makes the stepped arc lower than the ideal one by about
    // half a step of the starting speed, 25 / 60 / 2 = 0.21, which the tolerance of 0.3 covers.
    // The same effect ends the flight up to one frame early, hence two frames of slack on the
    // duration.
    EXPECT_NEAR(double(apex), 625.0 / (2 * double(a)), 0.3) << "the apex is force squared over twice the gravity";
    EXPECT_NEAR(frames * double(dt), 2 * double(expectedAirTime), 2 * double(dt)) << "up and down in twice airTime";
    EXPECT_EQ(me.position().y, Fix64(0)) << "the ground stops the fall";
    EXPECT_EQ(me.controls.currentState, PossibleStates::Stand);
    EXPECT_EQ(me.physics.verticalTotalForce, Fix64(0));
    EXPECT_EQ(me.physics.currentAirJumps, 0);
    EXPECT_TRUE(me.physics.isLanding) << "landing blocks walking for landingDelay frames";
    EXPECT_TRUE(log.Contains("Jump animation not found!", Log::Level::Error));
}

TEST_F(Physics, LandingBlocksWalkingForTheLandingDelay)
{
    Fighter me = Pair(0);
    me.physics.Jump();
    int32_t guard = 0;
    // The step comes before the test of the height because the jump starts at height 0; a plain
    // while loop would stop before the take-off.
    do {
        me.physics.ApplyForces();
    } while (me.position().y > 0 && ++guard < 600);
    ASSERT_TRUE(me.physics.isLanding);
    // The delay counts calls of ExecuteSynchronizedDelayedActions, not calls of ApplyForces. MoveX
    // is refused for the last time after six such calls, and the flag is checked after the eighth,
    // which is made below the loop.
    for (int32_t step = 0; step < 7; ++step) {
        me.physics.MoveX(1, 1);
        EXPECT_EQ(me.physics.activeForces.x, Fix64(0)) << "still landing at step " << step;
        me.physics.ApplyForces();
        Ovak::ExecuteSynchronizedDelayedActions();
    }
    Ovak::ExecuteSynchronizedDelayedActions(); // a delay of N steps runs at step N + 1
    EXPECT_FALSE(me.physics.isLanding);
    me.physics.MoveX(1, 1);
    EXPECT_EQ(me.physics.activeForces.x, Fix64(8));
}

TEST_F(Physics, AnAirborneFighterWithNoVerticalSpeedStartsFallingAtOnce)
{
    Fighter me = Pair(0);
    // Neither Jump() nor a push has run, so nothing has prepared a vertical speed. Being above the
    // ground must be enough for gravity to act within this same step.
    me.position().y = 3;
    me.physics.ApplyForces();
    EXPECT_LT(me.physics.activeForces.y, Fix64(0));
    EXPECT_LT(me.position().y, Fix64(3));
}

TEST_F(Physics, ARefusedJumpChangesNothing)
{
    struct Case
    {
        const char* why;
        void (*set)(Fighter&);
    };
    // Each row breaks one condition of a jump on an otherwise fresh fighter. In the last row a
    // counter of 1 already means no jumps are left, the value that a single Jump() leaves behind
    // in the first test.
    const Case cases[] = {
        {"blocking", [](Fighter& f) { f.controls.currentSubState = SubStates::Blocking; }},
        {"stunned", [](Fighter& f) { f.controls.currentSubState = SubStates::Stunned; }},
        {"lying down", [](Fighter& f) { f.controls.currentState = PossibleStates::Down; }},
        {"dizzy", [](Fighter& f) { f.controls.dizzyTime = 1; }},
        {"playing a move", [](Fighter& f) { f.controls.currentMove = std::make_shared<MoveInfo>(); }},
        {"out of air jumps", [](Fighter& f) { f.physics.currentAirJumps = 1; }},
    };
    for (const Case& c : cases) {
        Fighter me = Pair(0);
        c.set(me);
        me.physics.Jump();
        EXPECT_EQ(me.physics.activeForces.y, Fix64(0)) << c.why;
        // airTime is checked besides the force because a jump refused too late could leave its
        // flight data behind without moving the fighter.
        EXPECT_EQ(me.physics.airTime, Fix64(0)) << c.why;
    }
}

TEST_F(Physics, WalkingMovesAtTheConfiguredSpeedLessTheGroundFrictionOfOneStep)
{
    struct Case
    {
        int32_t direction;
        Fix64 axis;
        Fix64 speed;
        SubStates subState;
    };
    // The fighter is at 0 and the opponent at 10, so +x is forward with speed 8 and -x is backward
    // with speed 6. The sign of the axis picks the way, and its size has no effect.
    const Case cases[] = {
        {1, 1, 8, SubStates::MovingForward},
        {0, -1, -6, SubStates::MovingBack},
        {1, Fix64(0.3), 8, SubStates::MovingForward}, // digital input: any positive axis is a full step
    };
    for (const Case& c : cases) {
        Fighter me = Pair(0);
        Fix64 x = 0;
        for (int32_t frame = 0; frame < 30; ++frame) {
            // MoveX sets the full speed again before each step, so friction does not build up over
            // the frames. At speed 8 a step loses 100 / 60 = 1.67 and moves the fighter 6.33 / 60
            // = 0.106. Without the repeated call the speed would run down as in the push test
            // below.
            me.physics.MoveX(c.direction, c.axis);
            ASSERT_EQ(me.physics.activeForces.x, c.speed);
            me.physics.ApplyForces();
            const Fix64 afterFriction = c.speed > 0 ? c.speed - Fix64(100) * dt : c.speed + Fix64(100) * dt;
            x += afterFriction * dt;
        }
        EXPECT_EQ(me.position().x, x) << "speed " << double(c.speed);
        EXPECT_EQ(me.controls.currentSubState, c.subState);
        EXPECT_TRUE(me.physics.IsMoving());
    }
}

TEST_F(Physics, APushSlidesUntilFrictionStopsItWithoutCrossingZero)
{
    struct Case
    {
        bool highMovingFriction;
        Fix64 friction;
    };
    // The flag picks between a friction of 100 and one of 30. From a speed of 10 the first takes
    // about 1.67 per step and stops the slide in about 6 frames; the second takes 0.5 and needs
    // about 20. The 60 frames cover both and also show that the fighter then stays still.
    for (const Case c : {Case{true, 100}, Case{false, 30}}) {
        Fighter me = Pair(0);
        me.physics.currentPhysicsData.highMovingFriction = c.highMovingFriction;
        me.physics.AddForce(FPVector(10, 0, 0), -1);
        EXPECT_EQ(me.physics.activeForces.x, Fix64(-10)) << "the direction multiplies the push";
        Fix64 speed = -10, x = 0;
        for (int32_t frame = 0; frame < 60; ++frame) {
            me.physics.ApplyForces();
            // Min caps the speed at 0, since the last friction step can be larger than the speed
            // that remains. Without the cap the model would start to slide the other way.
            speed = FPMath::Min(speed + c.friction * dt, Fix64(0));
            x += speed * dt;
            ASSERT_EQ(me.physics.activeForces.x, speed) << "frame " << frame;
        }
        EXPECT_EQ(me.physics.activeForces.x, Fix64(0));
        EXPECT_EQ(me.position().x, x);
        EXPECT_LT(me.position().x, Fix64(0));
    }
}

TEST_F(Physics, AMoveThatIgnoresFrictionKeepsItsSpeed)
{
    Fighter me = Pair(0);
    auto move = std::make_shared<MoveInfo>();
    move->ignoreFriction = true;
    me.physics.AddForce(FPVector(6, 0, 0), 1);
    for (int32_t frame = 0; frame < 10; ++frame)
        me.physics.ApplyForces(move);
    EXPECT_EQ(me.physics.activeForces.x, Fix64(6));
    // Multiplying the rounded step by ten gives the same bits as adding it ten times in fixed
    // point, so this can be an exact check. The distance is about one unit.
    EXPECT_EQ(me.position().x, Fix64(6) * dt * Fix64(10));
}

TEST_F(Physics, TheStageBoundaryAndTheCameraDistanceHoldTheFighter)
{
    // The stage is moved off the origin so that limits measured from the origin instead of from
    // the stage would show up in the results.
    Ovak::config->selectedStage->position = FPVector(2, 1, 0);
    // The wall is at 2 - 38 = -36, one unit to the left, and the opponent at -20 is then 16 away.
    // At about 0.07 per step the fighter reaches the wall after some 14 frames and pushes against
    // it for the rest of the 120.
    Fighter me = Pair(Fix64(-35), Fix64(-20));
    for (int32_t frame = 0; frame < 120; ++frame) {
        me.physics.MoveX(0, -1);
        me.physics.ApplyForces();
    }
    EXPECT_EQ(me.position().x, Fix64(2) + Fix64(-38)) << "stage x plus the left boundary, exactly";
    EXPECT_EQ(me.position().y, Fix64(1)) << "never below the stage";

    Fighter near = Pair(0, 0);
    // The opponent is moved after Pair, beyond the camera distance. The fighter has no speed of
    // its own, so the whole change of position in the next step comes from the limit.
    near.controls.opControlsScript->worldTransform._position.x = 30;
    near.physics.ApplyForces();
    EXPECT_EQ(near.position().x, Fix64(30) - Ovak::config->cameraOptions._maxDistance);
    near.controls.isAssist = true;
    near.position().x = -10;
    near.physics.ApplyForces();
    EXPECT_EQ(near.position().x, Fix64(-10)) << "an assist is not held by the camera distance";
}

TEST_F(Physics, AStunnedFighterBouncesOffTheWallByTheConfiguredFactorOnce)
{
    struct Case
    {
        Sizes force;
        double factor;
    };
    // The speed of -20 comes back as 16, 12 and 24, so the largest force returns the fighter
    // faster than it arrived.
    for (const Case c : {Case{Sizes::VerySmall, 0.8}, Case{Sizes::Medium, 0.6}, Case{Sizes::VeryHigh, 1.2}}) {
        Ovak::config->wallBounceOptions.bounceForce = c.force;
        // The incoming speed of 20 is well above this minimum, so the threshold does not decide
        // any of the cases.
        Ovak::config->wallBounceOptions._minimumBounceForce = 5;
        Fighter me = Pair(Fix64(-38), 0);
        me.controls.currentSubState = SubStates::Stunned;
        me.controls.currentHit = std::make_shared<Hit>();
        me.controls.currentHit->wallBounce = true;
        // Both friction settings are cleared so that the speed reaching the wall is exactly -20.
        // Otherwise the expected product would have to include a friction step.
        me.physics.currentPhysicsData.highMovingFriction = false;
        me.physics.currentPhysicsData._friction = 0;
        me.physics.activeForces.x = -20;
        me.physics.ApplyForces();
        EXPECT_EQ(me.physics.activeForces.x, -Fix64(c.factor) * Fix64(-20));
        EXPECT_TRUE(me.physics.isWallBouncing);
        EXPECT_EQ(me.physics.wallBounceTimes, 1);
        // Speed and position are put back to those of the first impact while isWallBouncing is
        // still set. That flag is the difference between the two steps, and this time the speed
        // passes through unreflected.
        me.physics.activeForces.x = -20;
        me.position().x = -38;
        me.physics.ApplyForces();
        EXPECT_EQ(me.physics.activeForces.x, Fix64(-20)) << "no second bounce before the next push";
    }
}

// A hit that may bounce off the camera's edge bounces where the opponent's distance plus the edge offset ends, far
// from any stage wall; without that switch the same flight goes on.
TEST_F(Physics, AHitThatBouncesOnTheCameraEdgeBouncesAtTheCameraDistanceFromTheOpponent)
{
    Ovak::config->wallBounceOptions.bounceForce = Sizes::VerySmall;
    Ovak::config->wallBounceOptions._minimumBounceForce = 5;
    const Fix64 maxD = Ovak::config->cameraOptions._maxDistance;
    // Position, speed and hit are the same in both runs, so the switch alone decides between a
    // bounce to 0.8 * 20 = 16 and an unchanged -20.
    for (const bool onCameraEdge : {true, false}) {
        SCOPED_TRACE(testing::Message() << "bounce on the camera edge " << onCameraEdge);
        Fighter me = Pair(Fix64(10) - maxD - 2, 10); // two short of the edge offset of 2.5
        me.controls.currentSubState = SubStates::Stunned;
        me.controls.currentHit = std::make_shared<Hit>();
        me.controls.currentHit->wallBounce = true;
        me.controls.currentHit->bounceOnCameraEdge = onCameraEdge;
        me.controls.currentHit->cameraEdgeOffSet = Fix64(-2.5);
        me.physics.currentPhysicsData.highMovingFriction = false;
        me.physics.currentPhysicsData._friction = 0;
        me.physics.activeForces.x = -20;
        me.physics.ApplyForces();
        EXPECT_EQ(me.physics.isWallBouncing, onCameraEdge);
        EXPECT_EQ(me.physics.activeForces.x, onCameraEdge ? Fix64(0.8) * Fix64(20) : Fix64(-20));
    }
}

// A hit that brings its own wall-bounce forces pushes the fighter off the wall by them, turned away from the
// opponent's facing, instead of reflecting its speed; each reset flag first clears that part of the old speed.
TEST_F(Physics, AWallBounceWithItsOwnForcesPushesOffTheWallByThem)
{
    Ovak::config->wallBounceOptions.bounceForce = Sizes::Medium;
    Ovak::config->wallBounceOptions._minimumBounceForce = 5;
    struct Case
    {
        bool resetX, resetY;
        Fix64 x, y; // speeds after the bounce, before gravity's step
    };
    // The opponent faces -x: the push (-12, 8) is turned by -1, away from the left wall.
    for (const Case c : {Case{true, true, 12, 8}, Case{false, false, -20 + 12, 3 + 8}, Case{true, false, 12, 3 + 8}}) {
        SCOPED_TRACE(testing::Message() << "reset x " << c.resetX << ", reset y " << c.resetY);
        Fighter me = Pair(Fix64(-38), 0);
        me.controls.currentSubState = SubStates::Stunned;
        auto hit = std::make_shared<Hit>();
        hit->wallBounce = true;
        hit->overrideForcesOnWallBounce = true;
        hit->resetWallBounceHorizontalPush = c.resetX;
        hit->resetWallBounceVerticalPush = c.resetY;
        hit->wallBouncePushForce = FPVector(12, 8, 5);
        hit->wallBounceAddHitStun = Fix64(1) / 2;
        me.controls.currentHit = hit;
        me.physics.currentPhysicsData.highMovingFriction = false;
        me.physics.currentPhysicsData._friction = 0;
        me.physics.activeForces = FPVector(-20, 3, 0);
        me.physics.ApplyForces();
        EXPECT_EQ(me.physics.activeForces.x, c.x);
        // The bounce comes before gravity within the step, so one step of gravity is already off
        // the vertical speed by the time it is read here.
        EXPECT_EQ(me.physics.activeForces.y, c.y - me.physics.appliedGravity * dt);
        EXPECT_EQ(me.physics.activeForces.z, Fix64(0)) << "a 2D fight drops the push's depth";
        // The new fighter has no stun time, so the half second added by the hit is the whole
        // value. The equality also shows that this step does not count any of it down.
        EXPECT_EQ(me.controls.stunTime, Fix64(1) / 2);
        EXPECT_EQ(me.physics.wallBounceTimes, 1);
        EXPECT_TRUE(me.physics.isWallBouncing);
    }
}

TEST_F(Physics, AStunnedFighterFallingOntoTheGroundBouncesUp)
{
    struct Case
    {
        Sizes force;
        Fix64 up;
    };
    for (const Case c : {Case{Sizes::VerySmall, 10}, Case{Sizes::VeryHigh, 20}}) {
        Ovak::config->groundBounceOptions.bounceForce = c.force;
        Fighter me = Pair(0);
        me.controls.currentSubState = SubStates::Stunned;
        me.controls.currentHit = std::make_shared<Hit>();
        me.physics.activeForces.y = -20;
        // Writing to activeForces.y changes that number and nothing else, so the vertical data has
        // to be set for the same speed by hand. The other tests that start a stunned fall do the
        // same.
        me.physics.SetVerticalData(-20);
        me.physics.ApplyForces();
        // The fall of 20 returns as exactly 10 or 20. Unlike after the wall bounce above, no step
        // of gravity has been taken off the new speed yet.
        EXPECT_EQ(me.physics.activeForces.y, c.up);
        EXPECT_TRUE(me.physics.isGroundBouncing);
        EXPECT_EQ(me.physics.groundBounceTimes, 1);
    }
}

TEST_F(Physics, ABounceEffectIsMadeWhereTheFighterIsTurnedAsItsTemplate)
{
    Ovak::config->groundBounceOptions.bounceForce = Sizes::VerySmall;
    // The template carries a turn of its own, 90 degrees about y, so that an effect created
    // without its template's rotation would fail the last check.
    Ovak::config->groundBounceOptions.bouncePrefab = Fixtures::TemplateOf(
        "effects/Dust.json", {{"name", "Dust"}, {"transform", {{"localEulerAngles", {0, 90, 0}}}}});
    Fighter me = Pair(0);
    me.controls.currentSubState = SubStates::Stunned;
    me.controls.currentHit = std::make_shared<Hit>();
    me.controls.currentHit->groundBounce = true;
    me.physics.activeForces.y = -20;
    me.physics.SetVerticalData(-20);
    me.physics.ApplyForces();
    // This has to be an ASSERT: the next line calls back() and dereferences the result, which is
    // undefined on an empty list.
    ASSERT_EQ(Ovak::instantiatedObjects.size(), 1u);
    const Platform::SceneObject& dust = *Ovak::instantiatedObjects.back()->gameObject;
    EXPECT_EQ(dust.transform().position(), me.controls.transform().position());
    EXPECT_EQ(dust.transform().rotation(), Platform::QuaternionFromEuler({0, 90, 0}));
}

TEST_F(Physics, AStunnedFighterThatLandsLiesDown)
{
    Fighter me = Pair(0);
    // The fall is the same as in the bounce tests, but no currentHit is attached. Here it ends in
    // Down, with the vertical force cleared.
    me.controls.currentSubState = SubStates::Stunned;
    me.physics.activeForces.y = -20;
    me.physics.SetVerticalData(-20);
    me.physics.ApplyForces();
    EXPECT_EQ(me.controls.currentState, PossibleStates::Down);
    EXPECT_EQ(me.controls.stunTime, Fix64(0)) << "no air knock-down option is configured";
    EXPECT_EQ(me.physics.verticalTotalForce, Fix64(0));
}

TEST_F(Physics, AStruckFighterWithoutItsAirOrLyingClipIsReportedByTheClipItLacks)
{
    struct Case
    {
        const char* when;
        Fix64 height, speed;
        const char* text;
    };
    const Case cases[] = {
        {"rising", 3, 10,
         "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Air"},
        {"falling", 3, -1,
         "Air Juggle animation not found! Make sure you have it set on Character -> Basic Moves -> Air Juggle"},
        {"landing", 0, -20,
         "Fall Down From Air Hit animation not found! Make sure you have it set on Character -> Basic Moves -> Fall "
         "Down Reactions -> Default"},
    };
    for (const Case& c : cases) {
        Fighter me = Pair(0);
        me.controls.currentSubState = SubStates::Stunned;
        me.position().y = c.height;
        me.physics.activeForces.y = c.speed;
        me.physics.SetVerticalData(c.speed);
        // Cleared after Pair, so that errors reported while the hub and the fighters were set up
        // do not count. The step must then report exactly one error, the one for the clip of its
        // own phase.
        log.lines.clear();
        me.physics.ApplyForces();
        EXPECT_TRUE(log.Contains(c.text, Log::Level::Error)) << c.when;
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << c.when;
    }
}

TEST_F(Physics, NoAirTimeBelowTheGround)
{
    Fighter me = Pair(0);
    me.position().y = -100;
    EXPECT_EQ(me.physics.GetPossibleAirTime(5), Fix64(0)) << "no flight from that deep reaches the ground";
    me.position().y = 0;
    const Fix64 a = me.physics.appliedGravity;
    // At height 0 the height term drops out of the air-time formula, which leaves the force alone:
    // 625 is 25 squared.
    EXPECT_EQ(me.physics.GetPossibleAirTime(25), FPMath::Sqrt(Fix64(625) / (Fix64(2) * a) * Fix64(2) / a));
}

TEST_F(Physics, ForceGroundedPutsTheFighterDownAndCancelsTheTakeOff)
{
    Fighter me = Pair(0);
    me.position().y = 4;
    me.physics.activeForces = FPVector(3, 5, 1);
    me.physics.isTakingOff = true;
    // Jump is overloaded, so the cast picks the version without parameters. The delegate holds a
    // pointer to this fighter's physics, and an entry left in the queue would launch the grounded
    // fighter some steps later.
    Ovak::DelaySynchronizedAction(
        Platform::Delegate<>(&me.physics, static_cast<void (PhysicsScript::*)()>(&PhysicsScript::Jump)), 5);
    Ovak::DelaySynchronizedAction(Platform::Delegate<>(&me.physics, &PhysicsScript::MinJump), 3);
    me.controls.currentState = PossibleStates::NeutralJump;
    me.physics.ForceGrounded();
    EXPECT_EQ(me.position().y, Fix64(0));
    EXPECT_EQ(me.physics.activeForces, FPVector());
    EXPECT_FALSE(me.physics.isTakingOff);
    EXPECT_TRUE(Ovak::delayedSynchronizedActions.empty()) << "the delayed take-off, full or minimum, is withdrawn";
    EXPECT_EQ(me.controls.currentState, PossibleStates::Stand);
}

// HeadingOf is static and needs no hub, so this is a plain TEST without the fixture. A yaw of 300
// must come back as 300 and not as -60, and rounding near 0 must give neither a negative value nor
// 360.
TEST(PhysicsHeading, TheYawOfASceneRotationIsReadInFixedPoint)
{
    for (float yaw : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 300.0f}) {
        const Fix64 heading = PhysicsScript::HeadingOf(Platform::QuaternionFromEuler(glm::vec3(0, yaw, 0)));
        EXPECT_NEAR(double(heading), yaw, 0.01) << yaw;
        EXPECT_GE(heading, Fix64(0));
        EXPECT_LT(heading, Fix64(360));
    }
    const glm::quat q = Platform::QuaternionFromEuler(glm::vec3(0, 123.4f, 0));
    EXPECT_EQ(PhysicsScript::HeadingOf(q), PhysicsScript::HeadingOf(q)) << "the same bits every time";
}

class Physics3D : public Physics
{
protected:
    void SetUp() override { BareFighters::StartHub(GameplayType::_3DArena); }
};

TEST_F(Physics3D, TheArenaHoldsAFighterOnItsFloorsCircleAndWithinHalfTheCameraDistanceOfTheMiddle)
{
    Fighter me = Pair(0, 0);
    // A reference, so the assignments to op below move the opponent itself.
    FPVector& op = me.controls.opControlsScript->worldTransform._position;
    op = FPVector(0, 0, 30);
    me.physics.ApplyForces();
    EXPECT_EQ(me.position().x, Fix64(0));
    EXPECT_NEAR(double(me.position().z), 15 - 11, 1e-6) << "half of the distance of 22 from the middle at 15";

    // The fighter is sqrt(30² + 35²) = 46.1 from the middle of the floor and is scaled back to 38,
    // to about (24.7, 28.8). It stays within 3 units of the midpoint between the two fighters, so
    // the camera limit of 11 plays no part here.
    op = FPVector(30, 0, 30);
    me.position() = FPVector(30, 0, 35);
    me.physics.ApplyForces();
    EXPECT_NEAR(double(FPVector::Distance(me.position(), FPVector::zero)), 38, 1e-6) << "the floor's radius";
    EXPECT_NEAR(double(me.position().x / me.position().z), 30.0 / 35.0, 1e-6) << "along the same direction";
}

// Off the 2D line the wall is the floor's rim (radius 38 from the middle) and the camera edge a distance from the
// opponent (22, less the hit's offset of 2.5): a stunned fighter driven past either bounces back.
TEST_F(Physics3D, AStunnedArenaFighterBouncesOffTheFloorsRimAndTheCameraEdge)
{
    Ovak::config->wallBounceOptions.bounceForce = Sizes::VerySmall;
    Ovak::config->wallBounceOptions._minimumBounceForce = 5;
    struct Case
    {
        const char* where;
        FPVector me, op;
        bool bounceOnCameraEdge;
        bool bounces;
    };
    // The rim rows compare 38.5 and 30.4 with the radius of 38. The camera rows use a distance of
    // 21, which is beyond 22 - 2.5 = 19.5 but within the plain limit of 22, so the fighter is not
    // pulled in as well.
    const Case cases[] = {
        {"past the rim", FPVector(Fix64(38.5), 0, 0), FPVector(30, 0, 0), false, true},
        {"inside the rim", FPVector(30, 0, 5), FPVector(30, 0, 0), false, false},
        {"past the camera edge", FPVector(0, 0, 0), FPVector(0, 0, 21), true, true},
        {"as far without the camera edge", FPVector(0, 0, 0), FPVector(0, 0, 21), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Fighter me = Pair(0, 0);
        me.position() = c.me;
        me.controls.opControlsScript->worldTransform._position = c.op;
        me.controls.currentSubState = SubStates::Stunned;
        me.controls.currentHit = std::make_shared<Hit>();
        me.controls.currentHit->wallBounce = true;
        me.controls.currentHit->bounceOnCameraEdge = c.bounceOnCameraEdge;
        me.controls.currentHit->cameraEdgeOffSet = Fix64(2.5);
        me.physics.currentPhysicsData.highMovingFriction = false;
        me.physics.currentPhysicsData._friction = 0;
        me.physics.activeForces.x = 20;
        me.physics.ApplyForces();
        EXPECT_EQ(me.physics.isWallBouncing, c.bounces);
        EXPECT_EQ(me.physics.activeForces.x, c.bounces ? -Fix64(0.8) * Fix64(20) : Fix64(20));
    }
}

TEST_F(Physics3D, AnArenaFighterWalksAlongItsHeading)
{
    Fighter me = Pair(0, 0);
    // The opponent is behind on z while the heading points along +x, so a step ahead lengthens the
    // distance of 10. The sub-state follows that change of distance, yet the speed used below is
    // the forward one, 8.
    me.controls.opControlsScript->worldTransform._position = FPVector(0, 0, -10);
    me.controls.transform().SetRotation(Platform::QuaternionFromEuler(glm::vec3(0, 90, 0)));
    me.physics.Move(1);
    EXPECT_NEAR(double(me.physics.angularDirection), 90, 0.05);
    EXPECT_EQ(me.controls.currentSubState, SubStates::MovingBack) << "a step ahead is farther from the opponent";
    me.physics.ApplyForces();
    const double travelled = double((Fix64(8) - Fix64(100) * dt) * dt);
    EXPECT_NEAR(double(me.position().x), travelled, 0.002) << "heading 90 is +x";
    EXPECT_NEAR(double(me.position().z), 0, 0.002);
}

} // namespace

namespace {

TEST_F(Physics, APullInDrawsTheFighterUntilTheTargetDistanceIsCrossedThenSetsItOnTheTarget)
{
    Fighter me = Pair(0, 10);
    auto pull = std::make_shared<PullIn>();
    pull->position = FPVector(8, 0, 0);
    // The lerp fraction per step is dt * 30 = 0.5, so the first step ends at 4 and each later one
    // halves what is left. Halving alone would only approach 8, which is why the end of the pull
    // has to set the position for the exact check below.
    pull->speed = 30;
    pull->_targetDistance = 3;
    me.controls.activePullIn = pull;
    me.physics.ApplyForces();
    EXPECT_EQ(me.position().x, FPVector::Lerp(FPVector(), pull->position, dt * Fix64(30)).x) << "one step of lerp";
    for (int32_t frame = 0; frame < 60 && me.controls.activePullIn; ++frame)
        me.physics.ApplyForces();
    EXPECT_FALSE(me.controls.activePullIn) << "crossing the target distance ends the pull";
    EXPECT_EQ(me.position(), pull->position);
}

// A pull-in that would take the fighter through the wall draws the opponent instead, towards the target distance
// from where the pull put the fighter; the fighter's own step then holds it at the wall.
TEST_F(Physics, APullInAgainstTheWallDrawsTheOpponentInstead)
{
    // 32 / 64 is exactly one half in binary fixed point, so the positions expected below are exact
    // numbers.
    Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(64)); // with speed 32, each step goes half the way
    Fighter me = Pair(Fix64(-37), Fix64(-30));
    FPVector& op = me.controls.opControlsScript->worldTransform._position;
    auto pull = std::make_shared<PullIn>();
    pull->position = FPVector(-39, 0, 0);
    pull->speed = 32;
    pull->_targetDistance = 3;
    me.controls.activePullIn = pull;
    me.physics.ApplyForces();
    EXPECT_EQ(me.position().x, Fix64(-38)) << "half way, onto the wall";
    // The fighter is pulled from -37 to -38, so the opponent's target is -38 + 3 = -35, and half
    // the way there from -30 is -32.5.
    EXPECT_EQ(op.x, Fix64(-32.5)) << "half way to three units from the fighter";
    int32_t frames = 1;
    for (; frames < 100 && me.controls.activePullIn; ++frames) {
        me.physics.ApplyForces();
        ASSERT_EQ(me.position().x, Fix64(-38)) << "frame " << frames;
    }
    EXPECT_FALSE(me.controls.activePullIn) << "crossing the target distance ends the pull";
    // From the second step on, the pull starts at the wall and reaches half way from -38 to -39,
    // which is -38.5, before the wall puts the fighter back. The opponent's target is therefore
    // -38.5 + 3 = -35.5 and not -35.
    EXPECT_EQ(op, FPVector(Fix64(-35.5), 0, 0)) << "set onto three units from -38.5, where the pull put the fighter";
}

class Physics3DFighter : public Physics
{
protected:
    void SetUp() override { BareFighters::StartHub(GameplayType::_3DFighter); }
};

TEST_F(Physics3DFighter, ASideStepCirclesTheOpponentAtTheSameDistance)
{
    Fighter me = Pair(0, 10);
    me.physics.MoveZ(1, 1);
    // A positive axis gives a negative z speed here. MoveZ is called once, and the three steps
    // that follow carry the fighter on without new input.
    EXPECT_EQ(me.physics.activeForces.z, Fix64(-6));
    EXPECT_EQ(me.controls.currentSubState, SubStates::MovingSideways);
    for (int32_t frame = 0; frame < 3; ++frame)
        me.physics.ApplyForces();
    EXPECT_NE(me.position().z, Fix64(0)) << "the fighter left the line";
    const FPVector op = me.controls.opControlsScript->worldTransform._position;
    EXPECT_NEAR(double(FPVector::Distance(me.position(), op)), 10, 0.01) << "on the circle around the opponent";
}

} // namespace

namespace {

// A fighter that turned to look at an opponent high above it is tilted; its fall still ends on the floor, not
// partly under it.
TEST_F(Physics3DFighter, ATiltedFighterLandsOnTheFloor)
{
    Fighter me = Pair(0, 3);
    me.controls.opControlsScript->worldTransform._position.y = 3;
    me.controls.LookAtTarget(me.controls.opControlsScript, false);
    // Looking 3 up over a distance of 3 tilts the fighter by about 45 degrees, which brings up().y
    // to about 0.71. The ASSERT keeps the test from passing with an upright fighter, which would
    // prove nothing.
    ASSERT_LT(me.controls.worldTransform.up().y, Fix64(0.9)) << "the look tilted the fighter";
    me.position().y = Fix64(0.2);
    // A speed of 24 covers 0.4 in one step, twice the height of 0.2, so the floor has to stop the
    // fighter within this single call.
    me.physics.activeForces.y = -24;
    me.physics.ApplyForces();
    EXPECT_EQ(me.position().y, Fix64(0));
}

} // namespace
