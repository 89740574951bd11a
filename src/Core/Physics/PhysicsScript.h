#pragma once
// PhysicsScript: the velocity of one fighter and the frame step that moves its fixed-point world transform. It walks,
// side-steps and jumps the fighter on request of its controller, applies pushes, friction, gravity scaled by the
// fighter's weight, stage and camera limits, wall and ground bounces, pull-ins and the landing, and picks the
// basic-move clips that show the fighter in the air and while walking.
//
// Every quantity is Fix64; forces are units per second, times are seconds, angles are degrees. The one value read
// from the scene is the heading of the scene transform, computed without floating-point trigonometry. All state is
// the plain, copyable fields below, so a stored frame can restore it.
#include <cstdint>
#include <memory>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/FPLibrary/FPTransform.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {
class ControlsScript;
class MoveSetScript;
class MoveInfo;
struct BasicMoveInfo;
struct BounceOptions;
} // namespace Ovak3D

class PhysicsScript : public Platform::Component
{
    VELLMOR_COMPONENT(PhysicsScript)
public:
    using Fix64 = FPLibrary::Fix64;
    using FPVector = FPLibrary::FPVector;
    using FPTransform = FPLibrary::FPTransform;

    FPVector activeForces;  // x along the fight (world x in 2D, along the heading otherwise), y up, z sideways
    Fix64 airTime;          // seconds from the apex of the current flight to the ground
    Fix64 angularDirection; // heading in degrees [0, 360), taken when a walk or push starts
    Fix64 appliedGravity;   // downward acceleration: weight × global gravity
    int32_t currentAirJumps = 0;
    bool freeze = false; // hit pauses and frozen takes: ApplyForces does nothing
    int32_t groundBounceTimes = 0;
    Fix64 horizontalJumpForce;
    bool isGroundBouncing = false;
    bool isLanding = false;   // for landingDelay frames after touching down: no walking
    bool isTakingOff = false; // between the jump input and the delayed take-off
    bool isWallBouncing = false;
    Fix64 moveDirection; // walking axis value; 1 for side-steps and free walks; 0 when not walking
    bool overrideAirAnimation = false;
    std::shared_ptr<Ovak3D::BasicMoveInfo> overrideStunAnimation; // replaces the air-stun clip when set
    Fix64 verticalTotalForce; // appliedGravity × airTime: the vertical speed at which the flight ends; 0 on the ground
    int32_t wallBounceTimes = 0;
    Ovak3D::PhysicsData currentPhysicsData;
    Platform::Ref<Ovak3D::ControlsScript> controlScript;
    Platform::Ref<Ovak3D::MoveSetScript> moveSetScript;

    // The controller's simulated transform, and its target's (else its opponent's).
    FPTransform& worldTransform() const;
    FPTransform& opWorldTransform() const;

    void SetPhysicsData(const Ovak3D::PhysicsData& newPhysicsData);
    void ResetWeight();
    void ApplyNewWeight(Fix64 newWeight);
    bool IsGrounded() const; // at or below the selected stage's height
    bool IsJumping() const { return currentAirJumps > 0; }
    bool IsMoving() const { return moveDirection != 0; }

    // Walks towards the opponent's side when `direction` is 1, away otherwise; `axisValue` in [-1, 1].
    void MoveX(int32_t direction, Fix64 axisValue);
    // Side-steps in depth.
    void MoveZ(int32_t direction, Fix64 axisValue);
    // Walks along the present heading (the free floor of the arena type).
    void Move(Fix64 axisValue);
    void Jump();
    void MinJump();
    // Takes off at `jumpForce` units per second; refused (nothing changes) while blocking, stunned, lying down,
    // dizzy, playing a move, or after all air jumps are used.
    void Jump(Fix64 jumpForce);
    // Flight data for a vertical speed of `appliedForce` from the present height.
    void SetVerticalData(Fix64 appliedForce);
    // The air time SetVerticalData would give, without storing it; 0 when the fighter is so far below the ground
    // that no flight reaches it.
    Fix64 GetPossibleAirTime(Fix64 appliedForce) const;
    // `direction` multiplies x and z (callers pass a mirror value); a push on oneself follows one's own heading.
    void AddForce(const FPVector& push, int32_t direction, bool selfApplied = false);
    void ResetForces(bool resetX, bool resetY, bool resetZ);
    void ForceGrounded();
    void ResetLanding() { isLanding = false; }
    // One simulated frame; `move` is the controller's current move or null.
    void ApplyForces(const std::shared_ptr<Ovak3D::MoveInfo>& move = nullptr);

    // Yaw in degrees [0, 360) of a scene rotation, computed in fixed point from its forward vector.
    static Fix64 HeadingOf(const glm::quat& rotation);
    // `point` moved onto the selected stage as the stage limit of the step moves a fighter: in 2D x is clamped
    // between the boundaries, in 3D a point beyond `rightBoundary` from the origin is put back onto that circle.
    // The height is left as it is.
    static FPVector InsideStage(const FPVector& point);

    template <class F>
    static void Describe(F& f)
    {
        using R = PhysicsScript;
        f.template Base<Platform::Component>();
        f("activeForces", &R::activeForces)("airTime", &R::airTime)("angularDirection", &R::angularDirection);
        f("appliedGravity", &R::appliedGravity)("currentAirJumps", &R::currentAirJumps)("freeze", &R::freeze);
        f("groundBounceTimes", &R::groundBounceTimes)("horizontalJumpForce", &R::horizontalJumpForce);
        f("isGroundBouncing", &R::isGroundBouncing)("isLanding", &R::isLanding)("isTakingOff", &R::isTakingOff);
        f("isWallBouncing", &R::isWallBouncing)("moveDirection", &R::moveDirection);
        f("overrideAirAnimation", &R::overrideAirAnimation)("verticalTotalForce", &R::verticalTotalForce);
        f("wallBounceTimes", &R::wallBounceTimes)("currentPhysicsData", &R::currentPhysicsData);
    }

private:
    Ovak3D::ControlsScript& Controls() const;
    Ovak3D::MoveSetScript& MoveSet() const;
    Fix64 OwnHeading() const;
    Fix64 OpponentHeading() const;
    bool WalkGuard() const;
    Fix64 Friction(const Ovak3D::MoveInfo* move) const;
    // Frame step parts, in order.
    void UpdateJumpArc();
    void ApplyHorizontalForces(Fix64 friction);
    bool AtStageWall() const;
    bool AtCameraEdge() const;
    void TryWallBounce();
    void MoveHorizontally();
    void ApplyPullIn();
    void ApplyGravity(const Ovak3D::MoveInfo* move);
    void LimitDistance();
    void LimitToStage();
    void ChooseAirClip();
    bool LandOrBounce(const Ovak3D::MoveInfo* move);
    bool TryGroundBounce();
    void Land(const Ovak3D::MoveInfo* move);
    void LayDown();
    void PlayFallDown(); // the first clip of the fall-down reaction, reported when missing
    void PlayWalkingClips();
    void SpawnBounceEffect(const Ovak3D::BounceOptions& options);
    void PlayReaction(Ovak3D::BasicMoveInfo& basicMove, bool asHitAnimation);
};
