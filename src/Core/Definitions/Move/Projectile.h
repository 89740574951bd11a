#pragma once
// A projectile of a move: launched at a frame, it carries its own hit and blockable area.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Move/Hit.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

struct Projectile
{
    int32_t castingFrame = 1; // move frame at which the projectile is launched
    std::shared_ptr<Platform::Template> projectilePrefab;
    std::shared_ptr<Platform::Template> impactPrefab; // effect spawned at each hit
    float impactPrefabDuration = 1.0f;                // seconds the impact effect lives
    BodyPart bodyPart = BodyPart::none;               // body part whose hit box is the spawn point
    int32_t hitBoxDefinitionIndex = 0; // custom hit-box index used as spawn point for clips with custom hit boxes
    FPVector castingOffSet;            // spawn offset; x mirrored with the side
    bool mirrorOn2PSide = false;       // the impact effect turns 180 degrees when the caster is on side 1
    bool fixedZAxis = false;           // spawn z forced to 0
    bool limitMultiCasting = false;    // counts towards the on-screen limit
    int32_t onScreenLimit = 0;
    bool limitOnlyThis = false; // count only projectiles of this same definition
    ProjectileMovementType movementType = ProjectileMovementType::Linear;
    int32_t speed = 20;         // speed of a Linear projectile
    int32_t directionAngle = 0; // launch angle in degrees (0 forward, 90 up)
    Fix64 duration = 5;         // lifetime in seconds
    FPVector forceApplied;      // initial speeds of a Gravity projectile (x forward, y up)
    Fix64 weight = 0;           // gravity factor of a Gravity projectile
    bool followCaster = false;  // a Circular projectile orbits around its moving caster
    bool invertSpinOnP2Side = true;
    Fix64 spinRadiusX = 1;
    Fix64 spinRadiusY = 1;
    Fix64 spinRadiusZ = 0;
    Fix64 spinSpeed = 20; // radians per second
    bool obeyDirectionalHit = true;
    bool hitEffectsOnHit = true;
    bool destroyWhenOffCameraBounds = false;
    Fix64 cameraBoundsOffSet = 0; // margin beyond the camera's reach
    Hit hitInfo;                  // its hurtBoxes are the projectile's shapes
    BlockArea blockableArea;
    std::shared_ptr<MoveInfo> moveLinkOnHit; // move the caster casts after each outcome
    std::shared_ptr<MoveInfo> moveLinkOnBlock;
    std::shared_ptr<MoveInfo> moveLinkOnParry;
    // Run-time: meter changes of the launching move, launched in the current play, identity of the launch.
    std::vector<MeterSettings> gaugeData;
    bool casted = false;
    std::string uniqueId;

    Projectile Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<Projectile>& f);
};

} // namespace Ovak3D
