// The per-frame step of the physics: friction, pushes, bounces, pull-ins, gravity, limits, air clips, landing.
#include <cmath>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"

using namespace Ovak3D;
using FPLibrary::FPMath;
using FPLibrary::FPQuaternion;
using FPLibrary::Space;
using Fix64 = FPLibrary::Fix64;
using FPVector = FPLibrary::FPVector;

namespace {

// Ovak::config is dereferenced without a test, so it must be set before any function here runs.
const GlobalInfo& Config()
{
    return *Ovak::config;
}

// With no stage selected this hands out one default StageOptions, static so that the returned
// reference outlives the call.
const StageOptions& Stage()
{
    static const StageOptions none;
    return Config().selectedStage ? *Config().selectedStage : none;
}

bool Is2D()
{
    return Config().gameplayType == GameplayType::_2DFighter;
}

// Takes 90 off the yaw before turning the x axis, so a yaw of 90 means no turn and gives (length,
// 0, 0).
FPVector Heading(Fix64 yaw, Fix64 length)
{
    return FPQuaternion::Euler(0, yaw - 90, 0) * FPVector(length, 0, 0);
}

Fix64 MaxDistance()
{
    return Config().cameraOptions._maxDistance;
}

// The enumerator's number is the index into the tables, so the order and count of Sizes must match
// them: index 2 gives 0.7 for a wall and 0.6 for the ground. Both callers return earlier when the
// size is None.
Fix64 BounceFactor(Sizes size, bool wall)
{
    static constexpr double wallK[] = {0, 0.8, 0.7, 0.6, 1, 1.2};
    static constexpr double groundK[] = {0, 0.5, 0.6, 0.7, 0.8, 1};
    const auto i = static_cast<size_t>(size);
    return Fix64(wall ? wallK[i] : groundK[i]);
}

// Sums the lying and rising times; an option that is not set counts as 0.
Fix64 KnockdownTime(const std::shared_ptr<SubKnockdownOptions>& option)
{
    return option ? option->_knockedOutTime + option->_standUpTime : Fix64(0);
}

} // namespace

// Runs one step in a fixed order: forces first, then the distance and stage limits, and the clips
// and landing last, because those must judge the position the fighter really ends up in. A frozen
// fighter skips all of it.
void PhysicsScript::ApplyForces(const std::shared_ptr<MoveInfo>& currentMove)
{
    // The caller's pointer is often the fighter's own current move, which landing may end: this step keeps the move
    // it began with alive to its end, so this copy is wanted.
    const std::shared_ptr<MoveInfo> move = currentMove; // NOLINT(performance-unnecessary-copy-initialization)
    if (freeze)
        return;
    // Runs before friction and gravity change the forces, so the arc reflects the forces as the
    // step found them.
    UpdateJumpArc();
    Fix64 friction = Friction(move.get());
    if (Controls().activePullIn) {
        // A pull-in replaces friction, horizontal forces and gravity for this step; the limits
        // below still apply.
        ApplyPullIn();
    } else {
        // There is no friction in the air. A vertical force of exactly 0 is nudged to -0.1 because
        // ApplyGravity does nothing at 0, and the fighter would hang where it is.
        if (!IsGrounded()) {
            friction = 0;
            if (activeForces.y == 0)
                activeForces.y = Fix64(-0.1);
        }
        // Horizontal forces wait while the fighter is taking off, neither decaying nor moving it.
        if (!isTakingOff && (activeForces.x != 0 || activeForces.z != 0))
            ApplyHorizontalForces(friction);
        ApplyGravity(move.get());
    }
    if (!Controls().isAssist)
        LimitDistance();
    LimitToStage();
    // A fighter lying down is still moved and limited above, but gets no air clip, landing or
    // walking clip.
    if (Controls().currentState == PossibleStates::Down)
        return;
    // Asked again here because the movement and limits above may have changed the answer since the
    // friction was chosen.
    if (!IsGrounded()) {
        ChooseAirClip();
    } else {
        currentAirJumps = 0;
        // A non-zero verticalTotalForce marks a landing still to be handled. Land sets it to 0, so
        // a fighter that stays on the ground does not land again in the next step.
        if (verticalTotalForce != 0 && LandOrBounce(move.get()))
            return;
        PlayWalkingClips();
    }
    // With no force left on any axis the walking or jumping direction is forgotten, which lets
    // Friction fall back to the character's own value.
    if (activeForces == FPVector{})
        moveDirection = 0;
}

// Maps the vertical force onto 0 to 1 over a jump. With a total of 10, a force of 10 gives 1 -
// 20/20 = 0 at take-off, 0 gives 0.5 at the top, and -10 gives 1 on the way down.
void PhysicsScript::UpdateJumpArc()
{
    Controls().normalizedJumpArc = Fix64(1) - (activeForces.y + verticalTotalForce) / (Fix64(2) * verticalTotalForce);
}

// The first match wins: a move that ignores friction, then the stage's friction for a moving
// fighter or one with highMovingFriction, then the character's own.
Fix64 PhysicsScript::Friction(const MoveInfo* move) const
{
    if (move && move->ignoreFriction)
        return 0;
    if (moveDirection != 0 || currentPhysicsData.highMovingFriction)
        return Stage().groundFriction;
    return currentPhysicsData._friction;
}

namespace {
// Moves `value` towards 0 by `step` without crossing it.
Fix64 Decay(Fix64 value, Fix64 step)
{
    // The Max stops at 0: 0.3 less a step of 0.5 gives 0, not -0.2, so friction cannot push a
    // fighter backwards.
    if (value > 0)
        return FPMath::Max(value - step, Fix64(0));
    if (value < 0)
        return FPMath::Min(value + step, Fix64(0));
    return value;
}
} // namespace

// Friction comes first, then the bounce, then the move. The bounce therefore compares the force
// already reduced, and the fighter leaves the wall in the same step in which the force is turned
// round.
void PhysicsScript::ApplyHorizontalForces(Fix64 friction)
{
    const Fix64 step = friction * Ovak::fixedDeltaTime();
    activeForces.x = Decay(activeForces.x, step);
    activeForces.z = Decay(activeForces.z, step);
    TryWallBounce();
    MoveHorizontally();
}

// In 2D the walls are offsets from the stage's position, and touching one counts, which matters
// because LimitToStage parks a fighter exactly on the boundary. In the other modes the wall is a
// circle around the world origin with rightBoundary as its radius.
bool PhysicsScript::AtStageWall() const
{
    const FPVector me = worldTransform()._position;
    const StageOptions& stage = Stage();
    if (Is2D())
        return me.x <= stage.position.x + stage.leftBoundary || me.x >= stage.position.x + stage.rightBoundary;
    return FPVector::Distance(me, FPVector{}) > stage.rightBoundary;
}

// Applies just to hits that ask for it, and treats the largest allowed distance from the opponent
// as a wall.
bool PhysicsScript::AtCameraEdge() const
{
    const ControlsScript& c = Controls();
    if (!c.currentHit || !c.currentHit->bounceOnCameraEdge)
        return false;
    const FPVector me = worldTransform()._position;
    const FPVector op = opWorldTransform()._position;
    const Fix64 offset = c.currentHit->cameraEdgeOffSet;
    if (Is2D())
        return me.x <= op.x - MaxDistance() - offset || me.x >= op.x + MaxDistance() + offset;
    return FPVector::Distance(me, op) > MaxDistance() - offset;
}

// Turns a stunned fighter's push round when it meets a wall, lengthens its stun and starts the
// matching reaction. wallBounceTimes caps the number of bounces, and isWallBouncing blocks another
// while one is under way.
void PhysicsScript::TryWallBounce()
{
    ControlsScript& c = Controls();
    const BounceOptions& options = Config().wallBounceOptions;
    // currentHit is tested for null before its flags are read, so keep that order when adding
    // conditions.
    if (wallBounceTimes >= options._maximumBounces || c.currentSubState != SubStates::Stunned ||
        c.currentState == PossibleStates::Down || options.bounceForce == Sizes::None ||
        FPMath::Abs(activeForces.x) < options._minimumBounceForce || !c.currentHit || !c.currentHit->wallBounce ||
        !(AtStageWall() || AtCameraEdge()) || (c.currentHit->wallBounceGroundedOnly && !IsGrounded()) || isWallBouncing)
        return;
    const Hit& hit = *c.currentHit;
    c.stunTime += hit.wallBounceAddHitStun;
    if (!hit.overrideForcesOnWallBounce) {
        // The default bounce reflects the force and scales it: 10 with a factor of 0.7 becomes -7.
        activeForces.x = -BounceFactor(options.bounceForce, true) * activeForces.x;
    } else {
        // An overriding hit adds its own push to whatever is left of the old force; each axis is
        // cleared first only if the hit says so.
        if (hit.resetWallBounceHorizontalPush)
            activeForces.x = 0;
        if (hit.resetWallBounceVerticalPush)
            activeForces.y = 0;
        // The current target comes first, the regular opponent is the fallback.
        ControlsScript& opponent = c.target ? *c.target : *c.opControlsScript;
        c.TestRotationOnHit(opponent, hit, false);
        const FPVector push(-hit.wallBouncePushForce.x, hit.wallBouncePushForce.y,
                            Is2D() ? Fix64(0) : hit.wallBouncePushForce.z);
        AddForce(push, -opponent.mirror);
    }
    wallBounceTimes += 1;
    // Standing reactions need a fighter on the ground that is not being pushed up. Otherwise the
    // air clip is used if the character has one, and without it the current clip goes on.
    if (IsGrounded() && activeForces.y <= 0) {
        BasicMoveInfo& reaction = hit.knockOutOnWallBounce ? MoveSet().basicMoves.standingWallBounceKnockdown
                                                           : MoveSet().basicMoves.standingWallBounce;
        PlayReaction(reaction, true);
    } else if (MoveSetScript::HasClip(MoveSet().basicMoves.airWallBounce, 0)) {
        PlayReaction(MoveSet().basicMoves.airWallBounce, true);
    }
    SpawnBounceEffect(options);
    isWallBouncing = true;
}

// When asked, also stores the name of the reaction's first clip as the current hit animation.
void PhysicsScript::PlayReaction(BasicMoveInfo& basicMove, bool asHitAnimation)
{
    MoveSet().PlayBasicMove(basicMove);
    if (asHitAnimation)
        Controls().currentHitAnimation = MoveSet().GetAnimationString(basicMove, 0);
}

void PhysicsScript::SpawnBounceEffect(const BounceOptions& options)
{
    ControlsScript& c = Controls();
    if (options.bouncePrefab) {
        // The effect's life is counted in frames: 0.5 seconds at 60 frames per second gives 30.
        const auto frames = static_cast<int64_t>(std::lround(options.bounceKillTime * float(Ovak::fps())));
        Platform::SceneObject* effect =
            Ovak::SpawnGameObject(*options.bouncePrefab, transform().position(),
                                  Platform::RootRotation(*options.bouncePrefab), frames, true, std::string());
        // A sticky effect becomes a child of the fighter and travels with it; others stay where
        // they were spawned.
        if (effect && options.sticky)
            effect->transform().SetParent(&c.transform());
    }
    if (options.shakeCamOnBounce)
        c.shakeCameraDensity = options._shakeDensity;
    Ovak::PlaySound(options.bounceSound);
}

// Turns the horizontal forces into movement: along the world's x axis in 2D, around and towards
// the opponent in the 3D fighter mode, and along angularDirection otherwise.
void PhysicsScript::MoveHorizontally()
{
    FPTransform& me = worldTransform();
    const Fix64 dt = Ovak::fixedDeltaTime();
    switch (Config().gameplayType) {
    case GameplayType::_2DFighter:
        me.Translate(FPVector(activeForces.x * dt, 0, 0), Space::World);
        break;
    case GameplayType::_3DFighter: {
        const FPVector op = opWorldTransform()._position;
        // The z force circles the opponent, and the angle shrinks as the fighters part. A force of
        // 2 gives 2 * 1.0 * 10 * dt at a normalized distance of 0.3, but 2 * 0.3 * 10 * dt at 1.
        const Fix64 angle = activeForces.z * (Fix64(1.3) - Controls().normalizedDistance) * Fix64(10) * dt;
        me.RotateAround(op, FPVector::up, angle);
        // The point 30 units away just supplies a direction; the last argument sets the length of
        // the step, and its sign follows the side the fighter is on.
        me._position = FPVector::MoveTowards(me._position, me._position + Heading(angularDirection, 30),
                                             activeForces.x * dt * Fix64(-Controls().mirror));
        break;
    }
    default:
        me._position =
            FPVector::MoveTowards(me._position, me._position + Heading(angularDirection, 30), activeForces.x * dt);
        break;
    }
}

// Draws the fighter towards the pull's position until its distance to the opponent crosses
// _targetDistance, then snaps the moved fighter into place and ends the pull.
void PhysicsScript::ApplyPullIn()
{
    ControlsScript& c = Controls();
    const PullIn& pull = *c.activePullIn;
    FPTransform& me = worldTransform();
    FPTransform& op = opWorldTransform();
    const Fix64 dt = Ovak::fixedDeltaTime();
    // Taken before anything moves, so that the end of the step can tell from which side the target
    // distance was crossed.
    const bool far = FPVector::Distance(op._position, me._position) >= pull._targetDistance;
    // Covers a share of the remaining way: with dt * speed at 0.1 and 5 units left it moves 0.5.
    // Steps like this slow down near the goal, hence the snap at the end.
    me._position = FPVector::Lerp(me._position, pull.position, dt * Fix64(pull.speed));
    FPTransform* moved = &me;
    FPVector target = pull.position;
    const StageOptions& stage = Stage();
    const bool atLeft = Is2D() && me._position.x <= stage.position.x + stage.leftBoundary;
    const bool atRight = Is2D() && me._position.x >= stage.position.x + stage.rightBoundary;
    const bool atWall =
        Is2D() ? (atLeft || atRight) : FPVector::Distance(me._position, FPVector{}) > stage.rightBoundary;
    // A fighter against the wall has no room left, so the opponent is moved instead. In 2D it
    // heads for a point inside the stage: with the fighter at the left wall at -10 and a target
    // distance of 2, that is x = -8.
    if (atWall) {
        if (Is2D())
            target = FPVector(atLeft ? me._position.x + pull._targetDistance : me._position.x - pull._targetDistance,
                              op._position.y, op._position.z);
        else
            target = pull.position - op.forward();
        op._position = FPVector::Lerp(op._position, target, dt * Fix64(pull.speed));
        moved = &op;
    }
    const Fix64 distance = FPVector::Distance(op._position, me._position);
    // With a target distance of 2, a step from 2.3 to 1.9 ends the pull, and so does one from 1.8
    // to 2.1.
    if ((far && distance <= pull._targetDistance) || (!far && distance >= pull._targetDistance)) {
        // Clearing this may release the object pull refers to; target is a copy, so it can still
        // be used below.
        c.activePullIn = nullptr;
        moved->_position = target;
    }
}

// Handles the vertical force and the sideways drift of a jump. On the ground a falling force is
// cleared, except for a stunned fighter, whose falling speed TryGroundBounce still has to measure.
void PhysicsScript::ApplyGravity(const MoveInfo* move)
{
    if (move && move->ignoreGravity)
        return;
    const bool grounded = IsGrounded();
    FPTransform& me = worldTransform();
    const Fix64 dt = Ovak::fixedDeltaTime();
    // An upward force works from the ground too, which is how a jump leaves it; a downward one
    // moves the fighter only in the air.
    if (activeForces.y > 0 || (activeForces.y < 0 && !grounded)) {
        // The force changes before it is used: 10 with a gravity of 50 and a dt of 0.02 becomes 9,
        // and the fighter rises 0.18.
        activeForces.y -= appliedGravity * dt;
        if (Is2D()) {
            me.Translate(FPVector(horizontalJumpForce * moveDirection * dt, activeForces.y * dt, 0), Space::World);
        } else {
            me._position.y += activeForces.y * dt;
            // In the 3D fighter mode the drift is signed by the side the fighter is on; in the
            // remaining mode it is not.
            const int32_t s = Config().gameplayType == GameplayType::_3DFighter ? -Controls().mirror : 1;
            me._position = FPVector::MoveTowards(me._position, me._position + Heading(OwnHeading(), 1),
                                                 horizontalJumpForce * moveDirection * dt * Fix64(s));
        }
    }
    // Grounded as the step began: the frame that touches down keeps its falling speed for the landing.
    if (activeForces.y < 0 && grounded && Controls().currentSubState != SubStates::Stunned)
        activeForces.y = 0;
}

// Keeps the fighter within the camera's range of the opponent, moving just this fighter. In 2D
// only x is clamped.
void PhysicsScript::LimitDistance()
{
    FPVector& me = worldTransform()._position;
    const FPVector op = opWorldTransform()._position;
    const Fix64 maxD = MaxDistance();
    if (Is2D()) {
        me.x = FPMath::Clamp(me.x, op.x - maxD, op.x + maxD);
    } else if (FPVector::Distance(op, me) > maxD) {
        // Clamps to a circle around the midpoint, which takes back half the excess: at 14 from the
        // opponent with a limit of 10, the midpoint is at 7 and the fighter ends at 7 + 5 = 12.
        const FPVector mid = (me + op) / Fix64(2);
        me = mid + FPVector::ClampMagnitude(me - mid, maxD / Fix64(2));
    }
}

// Returns the nearest allowed point and leaves the argument alone. In 2D only x changes; otherwise
// the whole vector is shortened to the stage's radius, so (30, 0, 0) becomes (20, 0, 0) for a
// boundary of 20.
FPVector PhysicsScript::InsideStage(const FPVector& point)
{
    const StageOptions& stage = Stage();
    FPVector inside = point;
    if (Is2D())
        inside.x =
            FPMath::Clamp(inside.x, stage.position.x + stage.leftBoundary, stage.position.x + stage.rightBoundary);
    else if (FPVector::Distance(inside, FPVector{}) > stage.rightBoundary)
        inside = FPVector::ClampMagnitude(inside, stage.rightBoundary);
    return inside;
}

void PhysicsScript::LimitToStage()
{
    FPTransform& transformOfMe = worldTransform();
    // A reference into the transform, so the assignments below move the fighter directly.
    FPVector& me = transformOfMe._position;
    me = InsideStage(me);
    if (Is2D())
        me.y = FPMath::Max(me.y, Stage().position.y);
    // Raised straight up: a fighter that turned to look at an opponent above or below it is tilted, and a lift
    // along its own axes would leave it partly under the floor.
    if (me.y < 0)
        transformOfMe.Translate(FPVector(0, -me.y, 0), Space::World);
}

// Picks the jump, fall or hit clip from the sign of the vertical force and from the stun and
// bounce flags, and starts it if it is not playing yet.
void PhysicsScript::ChooseAirClip()
{
    ControlsScript& c = Controls();
    BasicMoves& b = MoveSet().basicMoves;
    // A running move owns the animation. Just the state is corrected, so that a fighter in the air
    // does not count as standing.
    if (c.currentMove) {
        if (c.currentState == PossibleStates::Stand)
            c.currentState = PossibleStates::NeutralJump;
        return;
    }
    const bool stunned = c.currentSubState == SubStates::Stunned;
    // The share of the total force still left: 4 of 8 gives 0.5. It is positive while rising, 0 at
    // the top and negative while falling.
    const Fix64 rise = activeForces.y / verticalTotalForce;
    // A minimum of 0 turns the knock-back clip off.
    const Fix64 knockBackMin = Config().comboOptions._knockBackMinForce;
    const bool knockBack =
        MoveSetScript::HasClip(b.getHitKnockBack, 0) && knockBackMin > 0 && FPMath::Abs(activeForces.x) > knockBackMin;
    BasicMoveInfo* clip = nullptr;
    bool rising = false;
    // A fighter rising from a ground bounce matches neither branch, so no clip is chosen and the
    // bounce reaction plays on.
    if (rise > 0 && rise <= 1 && !isGroundBouncing) {
        rising = true;
        // The direction is read against the side: moving with a positive direction is a forward
        // jump at mirror -1 and a back jump at mirror 1. The fall below reuses the state set here.
        if (moveDirection == 0)
            c.currentState = PossibleStates::NeutralJump;
        else if ((moveDirection > 0) == (c.mirror == -1))
            c.currentState = PossibleStates::ForwardJump;
        else
            c.currentState = PossibleStates::BackJump;
        if (!stunned) {
            if (c.isAirRecovering && MoveSetScript::HasClip(b.airRecovery, 0))
                clip = &b.airRecovery;
            else if (c.currentState == PossibleStates::ForwardJump && MoveSetScript::HasClip(b.jumpForward, 0))
                clip = &b.jumpForward;
            else if (c.currentState == PossibleStates::BackJump && MoveSetScript::HasClip(b.jumpBack, 0))
                clip = &b.jumpBack;
            else
                clip = &b.jumpStraight;
        } else {
            if (isWallBouncing && MoveSetScript::HasClip(b.airWallBounce, 0)) {
                clip = &b.airWallBounce;
            } else if (knockBack) {
                clip = &b.getHitKnockBack;
            } else {
                clip = &b.getHitAir;
            }
            // Replaces whichever hit clip was picked above, with no test that it has a clip.
            if (overrideStunAnimation)
                clip = overrideStunAnimation.get();
        }
    } else if (rise <= 0) {
        // The order is the priority: a ground bounce beats a wall bounce, and both beat the plain
        // stunned and unstunned falls.
        if (isGroundBouncing && MoveSetScript::HasClip(b.fallingFromGroundBounce, 0)) {
            clip = &b.fallingFromGroundBounce;
        } else if (isWallBouncing && MoveSetScript::HasClip(b.airWallBounce, 0)) {
            clip = &b.airWallBounce;
        } else if (stunned) {
            if (knockBack)
                clip = &b.getHitKnockBack;
            else if (MoveSetScript::HasClip(b.fallingFromAirHit, 0))
                clip = &b.fallingFromAirHit;
            else
                clip = &b.getHitAir;
            if (overrideStunAnimation)
                clip = overrideStunAnimation.get();
        } else if (c.isAirRecovering && MoveSetScript::HasClip(b.airRecovery, 0)) {
            clip = &b.airRecovery;
        } else if (c.currentState == PossibleStates::ForwardJump && MoveSetScript::HasClip(b.fallForward, 0)) {
            clip = &b.fallForward;
        } else if (c.currentState == PossibleStates::BackJump && MoveSetScript::HasClip(b.fallBack, 0)) {
            clip = &b.fallBack;
        } else {
            clip = &b.fallStraight;
        }
    }
    // By now currentState has been updated, so an override of the air animation suppresses the
    // clip but not the state.
    if (!clip || overrideAirAnimation)
        return;
    // The three last-resort clips were chosen without a test. A missing one is logged here, and
    // the step carries on.
    if (!MoveSetScript::HasClip(*clip, 0)) {
        if (clip == &b.jumpStraight)
            Log::Error(
                "{}",
                "Jump animation not found! Make sure you have it set on Character -> Basic Moves -> Jump Straight");
        else if (clip == &b.fallStraight)
            Log::Error(
                "{}",
                "Fall animation not found! Make sure you have it set on Character -> Basic Moves -> Fall Straight");
        else if (clip == &b.getHitAir && rising)
            Log::Error("{}",
                       "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get "
                       "Hit Air");
        else if (clip == &b.getHitAir)
            Log::Error("{}",
                       "Air Juggle animation not found! Make sure you have it set on Character -> Basic Moves -> Air "
                       "Juggle");
    }
    // Without this test the clip would start over in each step.
    if (MoveSet().IsBasicMovePlaying(*clip, 0))
        return;
    // A knock-back rises and falls under its one clip, stretched over twice the time from the apex down: the time is
    // doubled once, as the clip starts here, not in every frame of the rise.
    if (rising && clip == &b.getHitKnockBack)
        airTime *= 2;
    MoveSet().PlayBasicMove(*clip);
    // Fits the clip to the flight: a clip of 1 second over an air time of 0.5 plays at speed 2.
    // The length is read after the clip has been started, because the rising case asks for the
    // current animation.
    if (clip->autoSpeed && airTime > 0 && MoveSetScript::HasClip(*clip, 0)) {
        const std::string name = MoveSet().GetAnimationString(*clip, 0);
        const Fix64 length = rising ? MoveSet().GetCurrentAnimationLength() : MoveSet().GetAnimationLength(name);
        MoveSet().SetAnimationNormalizedSpeed(name, length / airTime);
    }
}

// True tells ApplyForces to end the step, leaving out the walking clips and the reset of
// moveDirection.
bool PhysicsScript::LandOrBounce(const MoveInfo* move)
{
    if (TryGroundBounce())
        return true;
    Land(move);
    return move && move->hitAnimationOverride;
}

// Throws a stunned fighter back up if it fell fast enough and its hit allows it. A bounce skips
// Land, so groundBounceTimes keeps counting until a real landing sets it to 0.
bool PhysicsScript::TryGroundBounce()
{
    ControlsScript& c = Controls();
    const BounceOptions& options = Config().groundBounceOptions;
    if (groundBounceTimes >= options._maximumBounces || c.currentSubState != SubStates::Stunned ||
        options.bounceForce == Sizes::None || activeForces.y > -options._minimumBounceForce || !c.currentHit ||
        !c.currentHit->groundBounce)
        return false;
    const Hit& hit = *c.currentHit;
    c.stunTime += hit.groundBounceAddHitStun;
    if (!hit.overrideForcesOnGroundBounce) {
        // The falling force is negative, so the minus sign makes the push point up: -10 with a
        // factor of 0.6 adds 6.
        AddForce(FPVector(0, -activeForces.y * BounceFactor(options.bounceForce, false), 0), 1);
    } else {
        if (hit.resetGroundBounceHorizontalPush)
            activeForces.x = 0;
        if (hit.resetGroundBounceVerticalPush)
            activeForces.y = 0;
        AddForce(FPVector(hit.groundBouncePushForce.x, hit.groundBouncePushForce.y, 0), c.mirror);
    }
    groundBounceTimes += 1;
    // The stun is stretched by the air time and the time spent lying, so that it does not run out
    // during the bounce.
    c.stunTime += airTime + (Config().knockDownOptions.air ? Config().knockDownOptions.air->_knockedOutTime : Fix64(0));
    if (MoveSetScript::HasClip(MoveSet().basicMoves.groundBounce, 0))
        PlayReaction(MoveSet().basicMoves.groundBounce, true);
    SpawnBounceEffect(options);
    // Tells ChooseAirClip to leave the rise alone and to use the ground bounce's own falling clip.
    isGroundBouncing = true;
    return true;
}

// Clears the counters of the flight first, whatever happens next; a move that overrides hit
// animations then keeps control of clip and state.
void PhysicsScript::Land(const MoveInfo* move)
{
    ControlsScript& c = Controls();
    verticalTotalForce = 0;
    airTime = 0;
    horizontalJumpForce = 0;
    MoveSet().totalAirMoves = 0;
    currentAirJumps = 0;
    groundBounceTimes = 0;
    isGroundBouncing = false;
    if (move && move->hitAnimationOverride)
        return;
    // A stunned fighter that did not bounce ends up lying down.
    if (c.currentSubState == SubStates::Stunned) {
        LayDown();
        return;
    }
    // Without a downward force just the counters above are reset, and neither the state nor the
    // clip changes.
    if (activeForces.y >= 0)
        return;
    c.isAirRecovering = false;
    moveDirection = 0;
    horizontalJumpForce = 0;
    if (!c.isDead && c.currentMove && c.currentMove->cancelMoveWhenLanding) {
        // Copied before KillCurrentMove, since the current move that holds the link may be gone
        // afterwards.
        const std::shared_ptr<MoveInfo> landingLink = c.currentMove->landingMoveLink;
        c.KillCurrentMove();
        if (landingLink)
            c.CastMove(MoveSetScript::InstantiateMove(landingLink), true);
    }
    // Tested again because the move may have been killed above, or a landing move may have taken
    // its place.
    if (!c.currentMove) {
        BasicMoves& b = MoveSet().basicMoves;
        if (c.isDead) {
            c.currentState = PossibleStates::Down;
            PlayFallDown();
        } else {
            // Landing during an air recovery ends the stun at once.
            if (MoveSet().IsBasicMovePlaying(b.airRecovery, -1)) {
                c.stunTime = 0;
                c.currentState = PossibleStates::Stand;
            }
            isLanding = true;
            // landingDelay counts frames: 6 at 60 frames per second is 0.1 seconds. Until
            // ResetLanding is called after that delay, isLanding keeps PlayWalkingClips from
            // replacing the landing clip.
            const Fix64 delay = Fix64(currentPhysicsData.landingDelay) / Fix64(Ovak::fps());
            Ovak::DelaySynchronizedAction(Platform::Delegate<>(this, &PhysicsScript::ResetLanding), delay);
            if (MoveSetScript::HasClip(b.landing, 0)) {
                MoveSet().PlayBasicMove(b.landing);
                // Squeezes the clip into the delay: 0.5 seconds over 0.1 plays at speed 5. The
                // test of delay also avoids a division by 0.
                if (b.landing.autoSpeed && delay > 0) {
                    const std::string name = MoveSet().GetAnimationString(b.landing, 0);
                    MoveSet().SetAnimationSpeed(name, MoveSet().GetAnimationLength(name) / delay);
                }
            }
        }
    }
    // A crouching fighter stays crouched, and a dead one keeps the lying state set above.
    if (!c.isDead && c.currentState != PossibleStates::Crouch)
        c.currentState = PossibleStates::Stand;
}

// Starts with the air knock-down's time as the stun, then looks for the reaction that is playing
// to find a better time and a matching lying clip.
void PhysicsScript::LayDown()
{
    ControlsScript& c = Controls();
    BasicMoves& b = MoveSet().basicMoves;
    const KnockDownOptions& k = Config().knockDownOptions;
    c.stunTime = KnockdownTime(k.air);
    // Pairs a reaction with its knock-down option through member pointers. A null option keeps the
    // air time set above.
    struct Row
    {
        BasicMoveInfo BasicMoves::*reaction;
        const std::shared_ptr<SubKnockdownOptions> KnockDownOptions::*option;
    };
    // The lying clip is the second clip of the reaction that is playing, tried in this order.
    static const Row rows[] = {
        {&BasicMoves::getHitKnockBack, nullptr},
        {&BasicMoves::getHitHighKnockdown, &KnockDownOptions::high},
        {&BasicMoves::getHitMidKnockdown, &KnockDownOptions::highLow},
        {&BasicMoves::getHitSweep, &KnockDownOptions::sweep},
        {&BasicMoves::getHitCrumple, nullptr},
        {&BasicMoves::standingWallBounceKnockdown, &KnockDownOptions::wallbounce},
        {&BasicMoves::airWallBounce, &KnockDownOptions::wallbounce},
        {&BasicMoves::fallingFromAirHit, nullptr},
        {&BasicMoves::fallingFromGroundBounce, nullptr},
        {&BasicMoves::fallingFromStanding, nullptr},
    };
    BasicMoveInfo* lying = nullptr;
    for (const Row& row : rows) {
        BasicMoveInfo& reaction = b.*row.reaction;
        // Clip index 1 is the second clip, so a reaction without one is passed over even while it
        // is playing.
        if (!MoveSetScript::HasClip(reaction, 1) || !MoveSet().IsBasicMovePlaying(reaction, -1))
            continue;
        if (row.option)
            c.stunTime = KnockdownTime(k.*row.option);
        lying = &reaction;
        break;
    }
    c.currentState = PossibleStates::Down;
    if (lying)
        MoveSet().PlayBasicMove(*lying, 1);
    else
        PlayFallDown();
}

// A missing clip is logged, yet the move is still played.
void PhysicsScript::PlayFallDown()
{
    BasicMoveInfo& fallDown = MoveSet().basicMoves.fallDown;
    if (!MoveSetScript::HasClip(fallDown, 0))
        Log::Error("{}", "Fall Down From Air Hit animation not found! Make sure you have it set on Character -> Basic "
                         "Moves -> Fall Down Reactions -> Default");
    MoveSet().PlayBasicMove(fallDown);
}

// Starts the walking clip that fits the sub-state. Moves, stun, blocking, take-off and landing
// have clips of their own and must not be overwritten.
void PhysicsScript::PlayWalkingClips()
{
    ControlsScript& c = Controls();
    if (c.currentState != PossibleStates::Stand || c.currentMove || c.currentSubState == SubStates::Stunned ||
        c.isBlocking || c.blockStunned || isTakingOff || isLanding)
        return;
    BasicMoves& b = MoveSet().basicMoves;
    BasicMoveInfo* clip = nullptr;
    const char* missing = nullptr;
    switch (c.currentSubState) {
    case SubStates::MovingForward:
        clip = &b.moveForward;
        missing = "Move Forward animation not found! Make sure you have it set on Character -> Basic Moves -> Move "
                  "Forward";
        break;
    case SubStates::MovingBack:
        // In the arena mode walking back uses the forward clip.
        if (Config().gameplayType == GameplayType::_3DArena) {
            clip = &b.moveForward;
            missing = "Move Forward animation not found! Make sure you have it set on Character -> Basic Moves -> "
                      "Move Forward";
        } else {
            clip = &b.moveBack;
            missing = "Move Back animation not found! Make sure you have it set on Character -> Basic Moves -> Move "
                      "Back";
        }
        break;
    case SubStates::MovingSideways:
        clip = &b.moveSideways;
        missing = "Move Sideways animation not found! Make sure you have it set on Character -> Basic Moves -> Move "
                  "Sideways";
        break;
    // Other sub-states, such as standing still, have no walking clip.
    default:
        return;
    }
    if (!MoveSetScript::HasClip(*clip, 0))
        Log::Error("{}", missing);
    if (!MoveSet().IsBasicMovePlaying(*clip, 0))
        MoveSet().PlayBasicMove(*clip);
}
