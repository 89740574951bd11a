#pragma once
// ProjectileMoveScript: the one component of a launched projectile. The simulation steps it once per frame through
// its object's MrFusion (not the platform's fixed step): it moves the projectile in fixed point (straight, orbiting
// or falling), keeps its shapes on its position, tests it against the caster's opponent, the opponent's assists and
// their projectiles, delivers the hit, block or parry, and removes the projectile when its hits are used up or it
// leaves the stage or the camera's reach.
//
// The recorded members (Reflect::Field::Recorded) are exactly the state its step changes; the others are set again
// by the launcher and OvakStart.
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Definitions/Move/Projectile.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPTransform.h"
#include "Core/Network/Netcode/OvakInterface.h"
#include "Core/Utils/OvakBehaviour.h"

namespace Platform {
class MeshRenderer;
} // namespace Platform

namespace Ovak3D {

class ControlsScript;
using FPLibrary::FPQuaternion;
using FPLibrary::FPTransform;

class ProjectileMoveScript : public OvakBehaviour, public OvakNetcode::OvakInterface
{
    VELLMOR_COMPONENT(ProjectileMoveScript)
public:
    std::shared_ptr<Projectile> data; // the definition (a private copy of the launching move's)
    int32_t mirror = -1;              // side of the caster: -1 or 1
    Platform::Ref<ControlsScript> myControlsScript;
    std::vector<HurtBox> hurtBoxes; // attacking shapes, from data.hitInfo.hurtBoxes (recorded)
    std::vector<HitBox> hitBoxes;   // what other projectiles strike, one per hurt box (recorded)
    std::shared_ptr<BlockArea> blockableArea;
    std::shared_ptr<Hit> hit; // data.hitInfo, sharing the definition's ownership

    // Recorded.
    Platform::Ref<Platform::MeshRenderer> projectileRenderer;
    Fix64 isHit = 0; // seconds left of the pause after a hit
    bool isDestroyed = false;
    bool blockableAreaIntersect = false;
    int32_t totalHits = 1;
    bool onView = false;
    Fix64 verticalForce = 0;
    FPVector target;                // 3D: where the launcher aims it, the end of its flight (see AimAt)
    Fix64 currentRotationAngle = 0; // radians
    FPVector directionVector{1, 0, 0};
    FPVector movement;
    Fix64 spaceBetweenHits = Fix64::FromRaw(0x19999999); // 0.1 s
    FPVector relativeSpawnPosition;
    Fix64 hitDamageMultiplier = 1, blockDamageMultiplier = 1, hitStunMultiplier = 1, blockStunMultiplier = 1;
    // The simulated position and rotation (the recorded parts of the simulated transform).
    FPVector fpPos;
    FPQuaternion fpRot = FPQuaternion::identity;

    FPTransform fpTransform() const { return FPTransform(fpPos, fpRot, FPVector::one); }
    void SetFpTransform(const FPTransform& value)
    {
        fpPos = value._position;
        fpRot = value._rotation;
    }
    ControlsScript* opControlsScript() const;

    // Returns every field to the value of a new component. A re-simulated launch re-uses the copy of the first
    // one, which must not carry that flight's shapes or counters into the frames before its start.
    void ResetForLaunch();
    void OvakStart() override;
    void OvakFixedUpdate() override;
    void OvakOnDestroy() override { isDestroyed = true; }

    // The component exists, is not destroyed and its object is active in the scene.
    bool IsActive() const;
    // 3D: sets `target` at the end of the flight that starts at fpPos and heads, level, from `caster` towards
    // `opponent`, as far as the projectile can travel in its lifetime (it flies on past a foe that moved away).
    // Both at one spot aim the way the caster faces.
    void AimAt(const FPVector& caster, const FPVector& opponent);
    void IsCollidingProjectile(ControlsScript& opControls);
    void IsCollidingCharacter(ControlsScript& opControls);
    // A hit was made: the impact effect, one hit less (destroyed at none left), and the pause between hits.
    void ProjectileHit();
    void UpdateRenderer();
    // (min x, min y, max x, max y) of the renderer's bounds; all 0 without a renderer.
    glm::vec4 GetBounds() const;

    static void Describe(Reflect::Fields<ProjectileMoveScript>& f);

private:
    FPVector Move(FPVector position);
    void FollowPosition(const FPVector& position);
    bool OutsideStage(const FPVector& position) const;
    void UpdateOnView(const FPVector& position);
    void TestAgainst(ControlsScript& opponent);
    void LinkMove(const std::shared_ptr<MoveInfo>& move);
    void Destroy();
};

} // namespace Ovak3D
