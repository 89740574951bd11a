// Pushing two fighters apart in the match step: by the overlap of their body boxes and by their collision masses,
// at the stage's edge, and not at all when either ignores collision mass.
#include <gtest/gtest.h>

#include "Core/Manager/MatchManager.h"
#include "Core/fixtures/DuelFighters.h"

using namespace Ovak3D;
using DuelFighters::Fix64;
using DuelFighters::FPVector;

namespace {

class PushApart : public DuelFighters::Duel, public ::testing::Test
{
protected:
    void SetUp() override
    {
        Spawn();
        match = &Platform::SceneObject::Create("match").AddComponent<MatchManager>();
        SetMass(*p1.controls, 0);
        SetMass(*p2.controls, 0);
        // Turned as a round turns them: a quarter about y, so that a fighter's own x is the world's depth.
        for (ControlsScript* fighter : {p1.controls, p2.controls}) {
            fighter->initialRoundPosition = fighter->worldTransform._position;
            fighter->ResetToRoundPosition();
        }
    }
    static void SetMass(ControlsScript& fighter, Fix64 mass)
    {
        fighter.myPhysicsScript->currentPhysicsData._groundCollisionMass = mass;
    }
    static void Place(ControlsScript& fighter, Fix64 x)
    {
        fighter.worldTransform._position = FPVector(x, 0, 0);
        HitBox body;
        body.collisionType = CollisionType::bodyCollider;
        body._radius = Fix64(0.5);
        body.mappedPosition = fighter.worldTransform._position;
        fighter.myHitBoxesScript->hitBoxes = {body};
    }
    static Fix64 X(const ControlsScript& fighter) { return fighter.worldTransform._position.x; }

    MatchManager* match = nullptr;
};

TEST_F(PushApart, CollisionMassesSeparateFightersAwayFromTheEdges)
{
    SetMass(*p1.controls, 1);
    SetMass(*p2.controls, 1);
    p1.controls->worldTransform._position = FPVector(Fix64(-0.75), 0, 0);
    p2.controls->worldTransform._position = FPVector(Fix64(0.75), 0, 0);
    match->PushOpponentsAway(p1.controls, p2.controls);
    EXPECT_EQ(X(*p1.controls), Fix64(-1)) << "masses 2, 1.5 apart: a quarter to the left";
    EXPECT_EQ(X(*p2.controls), Fix64(0.75));
}

TEST_F(PushApart, FightersWalkingIntoEachOtherStopAtTheirCollisionMassesApart)
{
    SetMass(*p1.controls, 1);
    SetMass(*p2.controls, 1);
    p1.Hold(1);
    p2.Hold(-1);
    Fix64 closest = X(*p2.controls) - X(*p1.controls);
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frame();
        match->CheckCollision({p1.controls, p2.controls});
        closest = FPLibrary::FPMath::Min(closest, X(*p2.controls) - X(*p1.controls));
        ASSERT_EQ(p1.controls->worldTransform._position.z, Fix64(0)) << "frame " << frame;
        ASSERT_EQ(p2.controls->worldTransform._position.z, Fix64(0)) << "frame " << frame;
    }
    EXPECT_TRUE(p1.controls->myPhysicsScript->IsMoving()) << "both still walk forward";
    // Each step lets a fighter walk in by its speed before the push takes the gap back to the masses' sum.
    const Fix64 walk = p1.controls->myPhysicsScript->currentPhysicsData._moveForwardSpeed / Fix64(60);
    EXPECT_GE(closest, Fix64(2) - walk * 2);
    EXPECT_LE(X(*p2.controls) - X(*p1.controls), Fix64(2));
}

TEST_F(PushApart, AtTheRightEdgeTheOverlapMovesBothFightersLeftByTheSameRoundedStep)
{
    Ovak::config->characterRotationOptions.allowCornerStealing = false;
    const Fix64 right = Ovak::config->selectedStage->rightBoundary;
    // Boxes overlapping by a third of a unit: a tenth of it is not exact, and rounds down.
    const Fix64 start = right - Fix64(2) / Fix64(3);
    Place(*p1.controls, start);
    Place(*p2.controls, right);
    const Fix64 overlap = Fix64(1) - (right - start);
    const Fix64 step = Fix64::FromRaw(0x19999999) * -overlap;
    ASSERT_NE(step, -(Fix64::FromRaw(0x19999999) * overlap));
    match->PushOpponentsAway(p1.controls, p2.controls);
    EXPECT_EQ(X(*p1.controls), start + step);
    EXPECT_EQ(X(*p2.controls), right + step) << "the corner transform is the opponent's without corner stealing";

    // With corner stealing the pushing fighter is the corner transform, and takes both steps.
    Ovak::config->characterRotationOptions.allowCornerStealing = true;
    Place(*p1.controls, start);
    Place(*p2.controls, right);
    match->PushOpponentsAway(p1.controls, p2.controls);
    EXPECT_EQ(X(*p1.controls), start + step + step);
    EXPECT_EQ(X(*p2.controls), right);
}

TEST_F(PushApart, AtTheLeftEdgeTheOverlapMovesBothFightersRight)
{
    Ovak::config->characterRotationOptions.allowCornerStealing = false;
    const Fix64 left = Ovak::config->selectedStage->leftBoundary;
    const Fix64 start = left + Fix64(2) / Fix64(3);
    Place(*p1.controls, left);
    Place(*p2.controls, start);
    const Fix64 step = Fix64::FromRaw(0x19999999) * (Fix64(1) - (start - left));
    match->PushOpponentsAway(p2.controls, p1.controls);
    EXPECT_EQ(X(*p2.controls), start + step);
    EXPECT_EQ(X(*p1.controls), left + step) << "the opponent in the corner is moved back inside";
}

// The push moves the pushing fighter away from the other whichever side the wall is on: one that stands at the
// wall, beside or on top of the other, is held at the wall instead of going through it.
TEST_F(PushApart, NoFighterIsPushedThroughAWall)
{
    const Fix64 left = Ovak::config->selectedStage->leftBoundary;
    const Fix64 right = Ovak::config->selectedStage->rightBoundary;
    const Fix64 near = Fix64(3) / Fix64(10);
    struct Case
    {
        const char* what;
        Fix64 pusher, other;
    };
    const Case cases[] = {
        {"both at the right wall", right, right},
        {"at the right wall, the other just left of it", right, right - near},
        {"at the left wall, the other just right of it", left, left + near},
        {"both at the left wall", left, left},
    };
    for (const bool stealing : {false, true}) {
        Ovak::config->characterRotationOptions.allowCornerStealing = stealing;
        for (const Case& c : cases) {
            for (const Fix64 mass : {Fix64(0), Fix64(1)}) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", mass " << double(mass) << ", corner stealing " << stealing);
                SetMass(*p1.controls, mass);
                SetMass(*p2.controls, mass);
                Place(*p1.controls, c.pusher);
                Place(*p2.controls, c.other);
                match->PushOpponentsAway(p1.controls, p2.controls);
                for (const ControlsScript* fighter : {p1.controls, p2.controls}) {
                    EXPECT_GE(X(*fighter), left);
                    EXPECT_LE(X(*fighter), right);
                }
            }
        }
    }
}

TEST_F(PushApart, IgnoringCollisionMassOnEitherSideLeavesBothInPlace)
{
    for (ControlsScript* ignoring : {p1.controls, p2.controls}) {
        SetMass(*p1.controls, 2);
        SetMass(*p2.controls, 2);
        Place(*p1.controls, Fix64(-0.25));
        Place(*p2.controls, Fix64(0.25));
        p1.controls->ignoreCollisionMass = p2.controls->ignoreCollisionMass = false;
        ignoring->ignoreCollisionMass = true;
        match->PushOpponentsAway(p1.controls, p2.controls);
        EXPECT_EQ(X(*p1.controls), Fix64(-0.25));
        EXPECT_EQ(X(*p2.controls), Fix64(0.25));
    }
}

// In 3D a fighter is moved along the line to a point one unit behind one of them: its own back when it walks, else
// the opponent's back, moving away from it; the step is a tenth of the overlap and half of the masses' excess.
class PushApartIn3D : public DuelFighters::Duel, public ::testing::TestWithParam<GameplayType>
{
protected:
    PushApartIn3D() : Duel(GetParam()) {}
    void SetUp() override
    {
        Spawn();
        match = &Platform::SceneObject::Create("match").AddComponent<MatchManager>();
    }
    // The two facing each other on the x axis, `gap` apart, with body circles of `radius` (none for 0).
    void Stand(Fix64 gap, Fix64 radius)
    {
        for (ControlsScript* fighter : {p1.controls, p2.controls}) {
            const Fix64 x = fighter == p1.controls ? -gap / Fix64(2) : gap / Fix64(2);
            fighter->worldTransform._position = FPVector(x, 0, 0);
            fighter->myHitBoxesScript->hitBoxes.clear();
            if (radius > Fix64(0)) {
                HitBox body;
                body.collisionType = CollisionType::bodyCollider;
                body._radius = radius;
                body.mappedPosition = fighter->worldTransform._position;
                fighter->myHitBoxesScript->hitBoxes = {body};
            }
        }
        p1.controls->worldTransform.LookAt(p2.controls->worldTransform._position);
        p2.controls->worldTransform.LookAt(p1.controls->worldTransform._position);
    }
    MatchManager* match = nullptr;
};

TEST_P(PushApartIn3D, TheFighterStepsBackAlongTheLineWhetherItWalksOrStands)
{
    struct Case
    {
        const char* what;
        Fix64 mass, gap, radius, expectedStep;
    };
    const Case cases[] = {
        {"masses 2, 1.5 apart: half of the excess", 1, Fix64(1.5), 0, Fix64(0.25)},
        {"circles of 0.5, 0.8 apart: a tenth of the overlap", 0, Fix64(0.8), Fix64(0.5), Fix64(0.02)},
        {"masses 2, 2.5 apart, no overlap: nothing", 1, Fix64(2.5), 0, 0},
    };
    for (const Case& c : cases) {
        for (const bool walking : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (walking ? ", walking" : ", standing"));
            p1.controls->myPhysicsScript->currentPhysicsData._groundCollisionMass = c.mass;
            p2.controls->myPhysicsScript->currentPhysicsData._groundCollisionMass = c.mass;
            p1.controls->myPhysicsScript->moveDirection = walking ? 1 : 0;
            Stand(c.gap, c.radius);
            match->PushOpponentsAway(p1.controls, p2.controls);
            const FPVector& moved = p1.controls->worldTransform._position;
            EXPECT_NEAR(double(moved.x), double(-c.gap / Fix64(2) - c.expectedStep), 1e-6);
            EXPECT_NEAR(double(moved.y), 0, 1e-6);
            EXPECT_NEAR(double(moved.z), 0, 1e-6);
            EXPECT_EQ(p2.controls->worldTransform._position.x, c.gap / Fix64(2)) << "only the pushed one moves";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fighter3D, PushApartIn3D, ::testing::Values(GameplayType::_3DFighter, GameplayType::_3DArena),
                         [](const ::testing::TestParamInfo<GameplayType>& info) {
                             return std::string(Reflect::EnumName(info.param)).substr(1);
                         });

} // namespace
