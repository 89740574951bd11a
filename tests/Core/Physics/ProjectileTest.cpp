// Projectiles: each movement flying frame by frame, hits spaced in game time, projectiles striking each other,
// leaving the stage, and the recorded members surviving the spawned object's snapshots.
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPMath;
using FPLibrary::FPVector;

namespace {

// Flies single projectiles in a bare two-player match and checks their position, remaining hits
// and retirement after a known number of steps. Launch builds a shot and its spawn record but does
// not start it, so a test can still change its data; OvakStart then turns that data into motion
// and hit counts and lists the shot with its owner. Step drives one shot and the shared frame
// counter, while Retired reads the spawn record. The match settings and spawned-object list are
// static, so they are reset around each test. Distances follow from a step of 1/60 s: speed 20 for
// 30 steps covers 10 units.
class Projectiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        Ovak::timeScale = 1;
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        auto stage = std::make_shared<StageOptions>();
        stage->leftBoundary = -20;
        stage->rightBoundary = 20;
        Ovak::SetStage(stage);
        Ovak::config->cameraOptions._maxDistance = 1000;
        caster = &Platform::SceneObject::Create("Player1").AddComponent<ControlsScript>();
        opponent = &Platform::SceneObject::Create("Player2").AddComponent<ControlsScript>();
        caster->playerNum = 1;
        opponent->playerNum = 2;
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    // A launched projectile, as the spawner leaves it: a spawned object with its record and recorder.
    ProjectileMoveScript& Launch(ControlsScript& by, ProjectileMovementType movement, FPVector at, int32_t mirror)
    {
        // The counter gives shots of one test distinct names, Shot1, Shot2 and so on, for both the
        // scene object and its record.
        const std::string name = "Shot" + std::to_string(++launched);
        Platform::SceneObject& object = Platform::SceneObject::Create(name);
        auto& shot = object.AddComponent<ProjectileMoveScript>();
        auto& fusion = object.AddComponent<MrFusion>();
        // The record starts without a destruction frame, which is what Retired looks for later.
        Ovak::instantiatedObjects.push_back(std::make_shared<InstantiatedGameObject>(
            name, &object, &fusion, std::nullopt, Ovak::currentFrame, std::nullopt));
        // Each shot owns its data, so changing speed or hits on one leaves the others of the same
        // test alone.
        shot.data = std::make_shared<Projectile>();
        shot.data->movementType = movement;
        HurtBox hurtBox;
        hurtBox.type = HurtBoxType::projectile;
        shot.data->hitInfo.hurtBoxes = {hurtBox};
        shot.myControlsScript = &by;
        // Mirror -1 sends a shot towards +x and 1 towards -x.
        shot.mirror = mirror;
        shot.fpPos = at;
        // Comes last, once both components are on the object and the shot's fields are filled in.
        fusion.AssignComponents();
        return shot;
    }
    // Updates this shot only, then advances the shared frame counter. Stepping two shots one after
    // the other therefore moves the counter twice as far, and the second stands still while the
    // first flies.
    static void Step(ProjectileMoveScript& shot, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            shot.OvakFixedUpdate();
            ++Ovak::currentFrame;
        }
    }
    // Finds the record by the address of the scene object. False means that no destruction frame
    // is set, but also that no record matched, so the shot must have come from Launch.
    static bool Retired(const ProjectileMoveScript& shot)
    {
        for (const auto& record : Ovak::instantiatedObjects)
            if (record->gameObject.Get() == &shot.gameObject())
                return record->destructionFrame.has_value();
        return false;
    }

    ControlsScript* caster = nullptr;
    ControlsScript* opponent = nullptr;
    int launched = 0;
};

TEST_F(Projectiles, LinearFliesAlongItsAngleOnEitherSide)
{
    ProjectileMoveScript& right = Launch(*caster, ProjectileMovementType::Linear, {0, 1, 0}, -1);
    ProjectileMoveScript& left = Launch(*caster, ProjectileMovementType::Linear, {0, 1, 0}, 1);
    right.OvakStart();
    left.OvakStart();
    EXPECT_EQ(right.movement, FPVector(20, 0, 0));
    EXPECT_EQ(left.movement, FPVector(-20, 0, 0));
    ASSERT_EQ(caster->projectiles.size(), 2u);
    right.OvakStart(); // a second start does not list it twice
    EXPECT_EQ(caster->projectiles.size(), 2u);

    Step(right, 30);
    Step(left, 30);
    // Built from the same truncated step that the flight uses, so the rounding of 1/60 does not
    // add up to a difference over 30 frames.
    const Fix64 travelled = Fix64(20) * Ovak::fixedDeltaTime() * Fix64(30);
    EXPECT_NEAR(right.fpPos.x.AsDouble(), travelled.AsDouble(), 1e-6);
    EXPECT_NEAR(left.fpPos.x.AsDouble(), -travelled.AsDouble(), 1e-6);
    EXPECT_EQ(right.fpPos.y, Fix64(1));
    // Its shapes and the scene object follow it.
    EXPECT_EQ(right.hurtBoxes[0].position, right.fpPos);
    EXPECT_EQ(right.hitBoxes[0].mappedPosition, right.fpPos);
    EXPECT_EQ(right.blockableArea->position, right.fpPos);
    // The scene transform holds floats, hence the wider tolerance than for the fixed-point
    // position.
    EXPECT_NEAR(right.transform().position().x, travelled.AsFloat(), 1e-4);

    // Thrown upwards at 90 degrees it climbs straight up.
    ProjectileMoveScript& up = Launch(*caster, ProjectileMovementType::Linear, {0, 0, 0}, -1);
    up.data->directionAngle = 90;
    up.OvakStart();
    EXPECT_NEAR(up.movement.y.AsDouble(), 20, 1e-3);
    EXPECT_NEAR(up.movement.x.AsDouble(), 0, 1e-3);
}

TEST_F(Projectiles, InThreeDimensionsALinearShotFliesTowardsItsTargetFromEitherSide)
{
    Ovak::config->gameplayType = GameplayType::_3DFighter;
    for (const int32_t side : {-1, 1}) {
        SCOPED_TRACE(testing::Message() << "caster's side " << side);
        ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Linear, {0, 1, 0}, side);
        shot.OvakStart();
        // Set after the start, so the flight has to take its direction from the target while
        // stepping. For side -1 the target is (40, 1, 4): 40 across and 4 deep from the launch
        // point gives the ratio 10 checked below.
        shot.target = FPVector(Fix64(-40 * side), 1, 4);
        Step(shot, 30);
        const FPVector flown = shot.fpPos - FPVector(0, 1, 0);
        EXPECT_NEAR(flown.magnitude().AsDouble(), 10, 1e-3) << "20 a second for half a second";
        EXPECT_NEAR((flown.x / flown.z).AsDouble(), -10.0 * side, 1e-3) << "straight at the target";
    }
}

TEST_F(Projectiles, GravityArcsForwardThenFalls)
{
    ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Gravity, {0, 0, 0}, 1);
    shot.data->forceApplied = FPVector(6, 12, 0);
    shot.data->weight = 60;
    shot.OvakStart();
    EXPECT_EQ(shot.verticalForce, Fix64(12));
    // Zero is the launch height, so a peak above 3 proves a real climb. It is sampled after every
    // frame because the final position, already below the start, no longer shows it.
    Fix64 peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step(shot, 1);
        peak = FPMath::Max(peak, shot.fpPos.y);
    }
    EXPECT_LT(shot.fpPos.x, Fix64(-11)); // side 1 throws towards -x: 6 per second for 2 s
    EXPECT_GT(peak, Fix64(3));
    EXPECT_LT(shot.fpPos.y, Fix64(0));
    EXPECT_LT(shot.verticalForce, Fix64(0));
}

TEST_F(Projectiles, CircularOrbitsItsMovingCaster)
{
    caster->worldTransform._position = FPVector(5, 0, 0);
    ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Circular, {5, 0, 0}, -1);
    shot.data->followCaster = true;
    shot.data->spinSpeed = 6;
    shot.data->spinRadiusX = 2;
    // Equal radii make the orbit a circle, so the distance to the centre must be 2 in every frame,
    // whatever the angle.
    shot.data->spinRadiusY = 2;
    shot.relativeSpawnPosition = FPVector(0, 3, 0);
    shot.OvakStart();
    for (int frame = 1; frame <= 40; ++frame) {
        // The caster moves before the shot is stepped, so the orbit has to use this frame's
        // position; a centre one frame old would be 0.1 off, far beyond the tolerance.
        caster->worldTransform._position.x += Fix64(0.1);
        Step(shot, 1);
        const FPVector centre = caster->worldTransform._position + FPVector(0, 3, 0);
        EXPECT_NEAR(FPVector::Distance(shot.fpPos, centre).AsDouble(), 2, 1e-3) << "frame " << frame;
    }
    EXPECT_NEAR(shot.currentRotationAngle.AsDouble(), 6.0 * 40 / 60, 1e-3);
    // On side 1 the spin turns the other way.
    ProjectileMoveScript& mirrored = Launch(*caster, ProjectileMovementType::Circular, {5, 0, 0}, 1);
    mirrored.data->spinSpeed = 6;
    mirrored.OvakStart();
    Step(mirrored, 10);
    // 6 a second for 10 steps of 1/60 s is 1, negative on this side.
    EXPECT_NEAR(mirrored.currentRotationAngle.AsDouble(), -1, 1e-3);
}

TEST_F(Projectiles, HitsAreSpacedInGameTimeAndTheLastOneDestroysIt)
{
    ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Linear, {0, 0, 0}, -1);
    // Standing still keeps the shot inside the stage, so only its hits can retire it.
    shot.data->speed = 0;
    shot.data->hitInfo.totalHits = 3;
    shot.data->hitInfo.spaceBetweenHits = Sizes::Medium;
    shot.OvakStart();
    EXPECT_EQ(shot.spaceBetweenHits, Fix64(0.2));
    shot.ProjectileHit();
    EXPECT_EQ(shot.totalHits, 2);
    int restingFrames = 0;
    while (shot.isHit > 0) {
        Step(shot, 1);
        ++restingFrames;
    }
    // 0.2 s is 12 steps of 1/60 s and a sliver: both values are truncated to fixed point, 1/60 a little more.
    EXPECT_EQ(restingFrames, 13);
    shot.ProjectileHit();
    EXPECT_FALSE(Retired(shot));
    // No step separates this hit from the previous one: called directly, ProjectileHit still takes
    // a hit off. Waiting out the pause is seen in IsCollidingProjectile instead.
    shot.ProjectileHit();
    EXPECT_EQ(shot.totalHits, 0);
    EXPECT_TRUE(Retired(shot));
    shot.OvakOnDestroy();
    EXPECT_FALSE(shot.IsActive());
    const FPVector before = shot.fpPos;
    Step(shot, 5);
    EXPECT_EQ(shot.fpPos, before);
}

TEST_F(Projectiles, TouchingProjectilesBothLoseAHitInTheSameFrame)
{
    ProjectileMoveScript& mine = Launch(*caster, ProjectileMovementType::Linear, {0, 0, 0}, -1);
    ProjectileMoveScript& theirs = Launch(*opponent, ProjectileMovementType::Linear, {0.75, 0, 0}, 1);
    // Two hits each, so that one strike lowers both counts without using either shot up.
    mine.data->hitInfo.totalHits = 2;
    theirs.data->hitInfo.totalHits = 2;
    // Both must be started before the collision call, which is given the opposing player and
    // reaches that player's shots through it.
    mine.OvakStart();
    theirs.OvakStart();
    mine.IsCollidingProjectile(*opponent);
    EXPECT_EQ(mine.totalHits, 1);
    EXPECT_EQ(theirs.totalHits, 1);
    EXPECT_GT(mine.isHit, Fix64(0));
    // Resting after the hit, it does not strike again.
    mine.IsCollidingProjectile(*opponent);
    EXPECT_EQ(theirs.totalHits, 1);
    // A projectile that is gone is not struck.
    mine.isHit = 0;
    theirs.OvakOnDestroy();
    mine.IsCollidingProjectile(*opponent);
    EXPECT_EQ(mine.totalHits, 1);
}

TEST_F(Projectiles, LeavingTheStageDestroysIt)
{
    // The first step reaches 23.95, still inside 24; the second reaches 24.05 and is out.
    ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Linear, {23.85, 0, 0}, -1);
    shot.data->speed = 6; // 0.1 a frame: the limit is 20 x 1.2 = 24
    shot.OvakStart();
    Step(shot, 1);
    EXPECT_FALSE(Retired(shot));
    Step(shot, 1);
    EXPECT_TRUE(Retired(shot));
}

TEST_F(Projectiles, RecordedMembersSurviveTheSpawnedObjectSnapshots)
{
    ProjectileMoveScript& shot = Launch(*caster, ProjectileMovementType::Gravity, {0, 0, 0}, -1);
    shot.data->forceApplied = FPVector(6, 12, 0);
    shot.data->weight = 60;
    shot.data->hitInfo.totalHits = 3;
    shot.OvakStart();
    MrFusion& fusion = *shot.gameObject().GetComponent<MrFusion>();
    Step(shot, 10);
    // One hit before saving puts a running pause and a count of 2 into the snapshot, values that
    // differ from those of a fresh shot.
    shot.ProjectileHit();
    fusion.SaveState(10);
    const FPVector position = shot.fpPos;
    const Fix64 force = shot.verticalForce, pause = shot.isHit;

    Step(shot, 30);
    // From here the live values are driven away from the saved ones: no pause, no hits left and
    // the view flag flipped. Otherwise the checks after loading could pass without anything being
    // restored.
    shot.isHit = 0;
    shot.ProjectileHit();
    shot.ProjectileHit();
    shot.onView = !shot.onView;
    ASSERT_NE(shot.fpPos, position);
    fusion.LoadState(10);
    EXPECT_EQ(shot.fpPos, position);
    EXPECT_EQ(shot.verticalForce, force);
    EXPECT_EQ(shot.isHit, pause);
    EXPECT_EQ(shot.totalHits, 2);
    EXPECT_TRUE(shot.onView);
    // The same frames again give the same flight.
    Step(shot, 30);
    const FPVector replayed = shot.fpPos;
    // The same snapshot is loaded a second time, so loading must not use it up. Both replays start
    // from equal state and the arithmetic is fixed point, which allows an exact comparison.
    fusion.LoadState(10);
    Step(shot, 30);
    EXPECT_EQ(shot.fpPos, replayed);
}

// Two shots flying at each other are restored to a frame where they were apart: the one stepped first in a frame
// strikes the other's shapes, which must be where that frame had them, not where the later frames took them.
TEST_F(Projectiles, RestoredShotsAreStruckWhereTheRestoredFrameHadThem)
{
    ProjectileMoveScript& mine = Launch(*caster, ProjectileMovementType::Linear, {0, 0, 0}, -1);
    ProjectileMoveScript& theirs = Launch(*opponent, ProjectileMovementType::Linear, {4, 0, 0}, 1);
    mine.OvakStart();
    theirs.OvakStart();
    for (ProjectileMoveScript* shot : {&mine, &theirs})
        shot->gameObject().GetComponent<MrFusion>()->SaveState(0);
    for (int frame = 0; frame < 6; ++frame) { // a third of a unit a frame each: they meet at 2
        // Updated directly rather than through Step, so that both shots advance within the same
        // pass.
        mine.OvakFixedUpdate();
        theirs.OvakFixedUpdate();
    }
    for (ProjectileMoveScript* shot : {&mine, &theirs})
        shot->gameObject().GetComponent<MrFusion>()->LoadState(0);
    // Checked before any further update: loading alone has to put the shapes back. Left at 2,
    // where six frames took both shots, they would touch and the strike below would count.
    EXPECT_EQ(theirs.hitBoxes[0].mappedPosition, FPVector(4, 0, 0));
    mine.IsCollidingProjectile(*opponent);
    EXPECT_EQ(mine.totalHits, 1) << "four units apart, they do not touch";
    EXPECT_EQ(theirs.totalHits, 1);
}

} // namespace
