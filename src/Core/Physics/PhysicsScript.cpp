/*
 * Turns requests to walk, jump or be pushed into the velocity held in activeForces, together with
 * the flight data that goes with it. These methods only record speeds, heading and flags; of the
 * methods here, ForceGrounded alone shifts the transform. Gravity comes first: SetPhysicsData
 * derives appliedGravity from the weight, and SetVerticalData divides by it, so it must be nonzero
 * before a jump or push. Walking sets the controller's sub-state, which Jump later reads to choose
 * its horizontal force. Headings are read from the scene rotation and converted to fixed point
 * before any calculation.
 */
#include "Core/Physics/PhysicsScript.h"

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"

using namespace Ovak3D;
using FPLibrary::FPMath;
using FPLibrary::FPQuaternion;
using Fix64 = FPLibrary::Fix64;
using FPVector = FPLibrary::FPVector;

namespace {

const GlobalInfo& Config()
{
    return *Ovak::config;
}

FPVector StagePosition()
{
    return Config().selectedStage ? Config().selectedStage->position : FPVector{};
}

bool Is2D()
{
    return Config().gameplayType == GameplayType::_2DFighter;
}

// R(0, yaw - 90, 0) applied to (length, 0, 0): the heading vector of a yaw.
FPVector Heading(Fix64 yaw, Fix64 length)
{
    // The 90 degrees are taken off because the vector starts on the x axis while yaw counts from
    // z: yaw 90 needs no turn and gives (length, 0, 0).
    return FPQuaternion::Euler(0, yaw - 90, 0) * FPVector(length, 0, 0);
}

} // namespace

ControlsScript& PhysicsScript::Controls() const
{
    return *controlScript;
}

MoveSetScript& PhysicsScript::MoveSet() const
{
    return *moveSetScript;
}

PhysicsScript::FPTransform& PhysicsScript::worldTransform() const
{
    return Controls().worldTransform;
}

PhysicsScript::FPTransform& PhysicsScript::opWorldTransform() const
{
    // An explicit target takes precedence over the opponent. One of the two must be set, which
    // Move checks before calling this.
    if (Controls().target)
        return Controls().target->worldTransform;
    return Controls().opControlsScript->worldTransform;
}

Fix64 PhysicsScript::HeadingOf(const glm::quat& rotation)
{
    // Forward (0, 0, 1) turned by the rotation, in fixed point; its angle comes from the interpolated arc-sine and
    // arc-cosine tables, each used where it is steep-free, so every processor reads the same heading.
    const Fix64 x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w);
    const Fix64 forwardX = Fix64(2) * (x * z + w * y);
    const Fix64 forwardZ = Fix64(1) - Fix64(2) * (x * x + y * y);
    const Fix64 length = FPMath::Sqrt(forwardX * forwardX + forwardZ * forwardZ);
    // A forward vector pointing straight up or down has no yaw, and dividing by its length would
    // fail, so the heading is taken as 0.
    if (length == 0)
        return 0;
    const Fix64 sine = forwardX / length, cosine = forwardZ / length;
    Fix64 radians;
    // The smaller of the two components picks the function. For yaw 180, sine 0 and cosine -1 give
    // Pi - 0. For yaw 270, sine -1 and cosine 0 give 2 Pi minus a quarter turn.
    if (FPMath::Abs(cosine) >= FPMath::Abs(sine)) {
        const Fix64 base = Fix64::Asin(sine); // within a quarter turn of the z axis
        radians = cosine >= 0 ? base : Fix64::Pi - base;
    } else {
        const Fix64 base = Fix64::Acos(cosine); // within a quarter turn of the x axis
        radians = sine >= 0 ? base : Fix64::PiTimes2 - base;
    }
    Fix64 degrees = radians * Fix64::Rad2Deg;
    // The arc-sine branch can return a negative angle: a yaw of -10 arrives here as -10 and leaves
    // as 350.
    if (degrees < 0)
        degrees += 360;
    if (degrees >= 360)
        degrees -= 360;
    return degrees;
}

Fix64 PhysicsScript::OwnHeading() const
{
    return HeadingOf(transform().rotation());
}

Fix64 PhysicsScript::OpponentHeading() const
{
    const ControlsScript& c = Controls();
    const ControlsScript* op = c.target ? c.target.Get() : c.opControlsScript.Get();
    return op ? HeadingOf(op->transform().rotation()) : Fix64(0);
}

void PhysicsScript::SetPhysicsData(const PhysicsData& newPhysicsData)
{
    currentPhysicsData = newPhysicsData;
    ResetWeight();
}

void PhysicsScript::ResetWeight()
{
    appliedGravity = currentPhysicsData._weight * Config()._gravity;
}

void PhysicsScript::ApplyNewWeight(Fix64 newWeight)
{
    // Leaves currentPhysicsData untouched, so ResetWeight can return to the fighter's own weight.
    appliedGravity = newWeight * Config()._gravity;
}

bool PhysicsScript::IsGrounded() const
{
    return worldTransform()._position.y <= StagePosition().y;
}

bool PhysicsScript::WalkGuard() const
{
    return IsGrounded() && !freeze && !isTakingOff && !isLanding;
}

void PhysicsScript::MoveX(int32_t direction, Fix64 axisValue)
{
    // Besides the shared guard, a pending vertical speed refuses the walk, so a fighter about to
    // leave the ground keeps its horizontal speed.
    if (!WalkGuard() || activeForces.y != 0)
        return;
    // An analogue 0.3 becomes 1 and -0.3 becomes -1; 0 counts as 1.
    if (Config().inputOptions.forceDigitalInput)
        axisValue = axisValue < 0 ? Fix64(-1) : Fix64(1);
    moveDirection = axisValue;
    angularDirection = OwnHeading();
    Fix64 speed;
    if (direction == 1) {
        Controls().currentSubState = SubStates::MovingForward;
        speed = currentPhysicsData._moveForwardSpeed;
    } else {
        Controls().currentSubState = SubStates::MovingBack;
        speed = currentPhysicsData._moveBackSpeed;
    }
    // While a jump is counted, the direction and sub-state are still recorded but the horizontal
    // speed stays as it is.
    if (currentAirJumps > 0)
        return;
    activeForces.x = speed * axisValue;
}

void PhysicsScript::MoveZ(int32_t direction, Fix64 axisValue)
{
    if (!WalkGuard())
        return;
    angularDirection = OwnHeading();
    if (Config().inputOptions.forceDigitalInput)
        axisValue = axisValue < 0 ? Fix64(-1) : Fix64(1);
    Controls().currentSubState = SubStates::MovingSideways;
    // Direction 1 with a full axis and a speed of 3 gives z = -3.
    activeForces.z = currentPhysicsData._moveSidewaysSpeed * axisValue * Fix64(-direction);
    // Stays 1 for either side, enough for IsMoving to report movement; the side itself is in
    // activeForces.z.
    moveDirection = 1;
}

void PhysicsScript::Move(Fix64 axisValue)
{
    if (!WalkGuard())
        return;
    angularDirection = OwnHeading();
    moveDirection = 1;
    const FPVector me = worldTransform()._position;
    const ControlsScript& c = Controls();
    const bool hasOpponent = c.target || c.opControlsScript;
    bool away = false;
    if (hasOpponent) {
        const FPVector op = opWorldTransform()._position;
        // Compares the distance now with the distance one unit along the heading. Standing at x 0
        // and facing an opponent at x 5, it drops from 5 to 4, so the move counts as forward. With
        // no opponent it is forward too.
        const FPVector ahead = me + Heading(angularDirection, 1);
        away = FPVector::Distance(ahead, op) > FPVector::Distance(me, op);
    }
    Controls().currentSubState = away ? SubStates::MovingBack : SubStates::MovingForward;
    activeForces.x = currentPhysicsData._moveForwardSpeed * axisValue;
}

void PhysicsScript::Jump()
{
    Jump(currentPhysicsData._jumpForce);
}

void PhysicsScript::MinJump()
{
    Jump(currentPhysicsData._minJumpForce);
}

void PhysicsScript::Jump(Fix64 jumpForce)
{
    ControlsScript& c = Controls();
    // isTakingOff alone does not refuse, because the delayed take-off itself ends in this method;
    // it refuses only once a jump has been counted. The ground jump counts as well, so multiJumps
    // of 1 allows no second jump in the air.
    if ((isTakingOff && currentAirJumps > 0) || c.currentMove || c.dizzyTime > 0 ||
        c.currentState == PossibleStates::Down || c.currentSubState == SubStates::Blocking ||
        c.currentSubState == SubStates::Stunned || currentAirJumps >= currentPhysicsData.multiJumps)
        return;
    isLanding = false;
    isTakingOff = false;
    c.storedMove = nullptr;
    c.potentialBlock = false;
    if (c.currentSubState == SubStates::MovingForward)
        horizontalJumpForce = currentPhysicsData._jumpDistance;
    else if (c.currentSubState == SubStates::MovingBack)
        horizontalJumpForce = currentPhysicsData._jumpBackDistance;
    else
        horizontalJumpForce = 0;
    currentAirJumps += 1;
    activeForces.x = 0;
    // Replaces the vertical speed instead of adding to it, so a jump made while falling rises at
    // full force.
    activeForces.y = jumpForce;
    SetVerticalData(jumpForce);
}

void PhysicsScript::SetVerticalData(Fix64 appliedForce)
{
    const Fix64 g = appliedGravity;
    const Fix64 y = worldTransform()._position.y;
    // With force 10, gravity 20 and height 0, the apex is 100 / 40 = 2.5, the air time sqrt(2.5 *
    // 2 / 20) = 0.5 and the final speed 10. Starting higher lengthens the fall and raises that
    // speed.
    const Fix64 apex = appliedForce * appliedForce / (Fix64(2) * g);
    airTime = FPMath::Sqrt(FPMath::Abs((apex + y) * Fix64(2) / g));
    verticalTotalForce = g * airTime;
}

Fix64 PhysicsScript::GetPossibleAirTime(Fix64 appliedForce) const
{
    const Fix64 g = appliedGravity;
    const Fix64 y = worldTransform()._position.y;
    const Fix64 apex = appliedForce * appliedForce / (Fix64(2) * g);
    const Fix64 square = (apex + y) * Fix64(2) / g;
    // Below the ground by more than the apex height no flight reaches the ground: there is no air time.
    if (square < 0)
        return 0;
    return FPMath::Sqrt(square);
}

void PhysicsScript::AddForce(const FPVector& pushIn, int32_t direction, bool selfApplied)
{
    FPVector push = pushIn;
    push.x *= Fix64(direction);
    push.z *= Fix64(direction);
    isGroundBouncing = false;
    isWallBouncing = false;
    // With the option on, a push of 5 against a fall of -6 gives 5; without it the result is -1.
    if (activeForces.y < 0 && push.y > 0 && Config().comboOptions.resetFallingForceOnHit)
        activeForces.y = 0;
    activeForces.y += push.y;
    if (Is2D()) {
        activeForces.x += push.x;
    } else {
        if (selfApplied) {
            angularDirection = OwnHeading();
            activeForces.x += push.x;
        } else {
            angularDirection = OpponentHeading();
            activeForces.x -= push.x;
        }
        activeForces.z += push.z;
    }
    SetVerticalData(activeForces.y);
}

void PhysicsScript::ResetForces(bool resetX, bool resetY, bool resetZ)
{
    // Clears the walking value and stored jump distance along with the speed, so IsMoving turns
    // false.
    if (resetX) {
        activeForces.x = 0;
        moveDirection = 0;
        horizontalJumpForce = 0;
    }
    if (resetY)
        activeForces.y = 0;
    if (resetZ)
        activeForces.z = 0;
}

void PhysicsScript::ForceGrounded()
{
    activeForces = FPVector{};
    SetVerticalData(0);
    currentAirJumps = 0;
    groundBounceTimes = 0;
    // The cast selects the Jump without arguments from its two overloads.
    if (isTakingOff) {
        // The pending take-off is a full or a minimum jump (pressure-sensitive jumps); neither may follow.
        Ovak::FindAndRemoveDelaySynchronizedAction(
            Platform::Delegate<>(this, static_cast<void (PhysicsScript::*)()>(&PhysicsScript::Jump)));
        Ovak::FindAndRemoveDelaySynchronizedAction(Platform::Delegate<>(this, &PhysicsScript::MinJump));
        isTakingOff = false;
    }
    isGroundBouncing = false;
    isLanding = false;
    isWallBouncing = false;
    FPTransform& me = worldTransform();
    if (me._position.y > 0)
        me.Translate(FPVector(0, -me._position.y, 0), FPLibrary::Space::World);
    activeForces.y = 0;
    Controls().currentState = PossibleStates::Stand;
}
