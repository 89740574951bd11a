#pragma once
// How a move strikes: its hits with their attacking shapes (hurt boxes), conditions, damage, stun, pushes, stage
// reactions, pull-ins and effect overrides, and the area in which the defender may start blocking.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/Definitions/Global/FightOptions.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/FPLibrary/FPRect.h"
#include "Platform/Scene/Ref.h"

namespace Ovak3D {

using FPLibrary::FPRect;

class ControlsScript;

// An attacking shape bound to one of the attacker's body parts.
struct HurtBox
{
    BodyPart bodyPart = BodyPart::none;
    bool useRenderBounds = false; // use the drawn bounds of the body part's renderer instead of the shape
    int32_t hitBoxDefinitionIndex = 0;
    FPVector _offSet;
    bool invertOffSetRightSide = true; // mirror the offset when the attacker faces left
    Fix64 _radius = 0.5;
    FPRect _rect;
    HitBoxShape shape = HitBoxShape::circle;
    HurtBoxType type = HurtBoxType::physical; // projectile shapes only meet boxes that accept projectiles
    // Run-time: centre this frame in world space; drawn bounds (x, y, width, height) with useRenderBounds.
    FPVector position;
    glm::vec4 rendererBounds{0, 0, 0, 0};

    HurtBox Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<HurtBox>& f);
};

// The area of a move or projectile in which the defender may start blocking.
struct BlockArea
{
    BlockableActiveFrames blockableActiveFrames = BlockableActiveFrames::Custom;
    BlockableAreaType blockableAreaType = BlockableAreaType::Custom;
    int32_t activeFramesBegin = 0;
    int32_t activeFramesEnds = 0;
    Fix64 frontDistance = 10; // distance band in front (Distance type)
    Fix64 backDistance = 0;   // distance band behind
    BodyPart bodyPart = BodyPart::none;
    int32_t hitBoxDefinitionIndex = 0;
    HitBoxShape shape = HitBoxShape::circle;
    glm::vec4 rect{0, 0, 0, 0}; // editor rectangle (x, y, width, height)
    FPRect _rect;
    bool followXBounds = false; // the area stretches with the stage on that axis
    bool followYBounds = false;
    Fix64 _radius = 0.5;
    FPVector _offSet;
    bool invertOffSetRightSide = true;
    FPVector cuboidMin; // corners of a 3D box
    FPVector cuboidMax;
    // Run-time: centre this frame and the frame before.
    FPVector position;
    FPVector prevPosition;

    BlockArea Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BlockArea>& f);
};

// Pulls a fighter towards a point.
struct PullIn
{
    int32_t speed = 50;
    FPVector position;     // target point relative to the puller
    Fix64 _targetDistance; // run-time

    PullIn Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PullIn>& f);
};

// One hit of a move: active for a frame window, it strikes with its hurt boxes against the defender's hit boxes.
struct Hit
{
    int32_t activeFramesBegin = 0;
    int32_t activeFramesEnds = 0;
    HitConfirmType hitConfirmType = HitConfirmType::Hit; // strike or throw
    std::vector<HurtBox> hurtBoxes;
    PlayerConditions opponentConditions; // conditions on the defender
    bool groundHit = true;               // may strike a standing defender
    bool crouchingHit = true;
    bool airHit = true;
    bool stunHit = true;
    bool downHit = false; // may strike a knocked-down defender
    bool projectileHit = true;
    std::shared_ptr<MoveInfo> throwMove; // played by the thrower when a throw connects
    std::shared_ptr<MoveInfo> techMove;  // played when the throw is teched
    bool techable = true;
    HitType hitType = HitType::Mid;
    HitStrengh hitStrength = HitStrengh::Weak; // chooses the hit effects of the global hit options
    bool staggerHit = false;
    bool resetHitAnimations = true;
    bool armorBreaker = false;
    bool unblockable = false;
    bool forceStand = false;
    bool forceGrounded = false;
    bool fixRotation = false;
    bool allowMultiHit = true;
    bool continuousHit = false; // strikes again after spaceBetweenHits while the window is open
    int32_t totalHits = 1;
    Sizes spaceBetweenHits = Sizes::None;
    std::vector<MeterAdjustment> meterAdjustmentsOnHit;
    std::vector<MeterAdjustment> meterAdjustmentsOnBlock;
    std::vector<MeterAdjustment> meterAdjustmentsOnParry;
    std::vector<MeterAdjustment> meterAdjustmentsOnArmoredHit;
    HitStunType hitStunType = HitStunType::Frames;
    bool resetPreviousHitStun = false;
    bool resetCrumples = false;
    bool customStunValues = false;
    Fix64 hitStunOnHit = 0; // frames or seconds by hitStunType
    Fix64 hitStunOnBlock = 0;
    int32_t frameAdvantageOnHit = 0;
    int32_t frameAdvantageOnBlock = 0;
    bool resetPreviousHorizontalPush = false; // the defender's motion on that axis is cleared before the push
    bool resetPreviousVerticalPush = false;
    bool resetPreviousSidewaysPush = false;
    FPVector pushForce; // push on the defender: x away from the attacker, y up, z sideways
    bool applyDifferentAirForce = false;
    FPVector pushForceAir;
    bool applyDifferentBlockForce = false;
    FPVector pushForceBlock;
    bool resetPreviousHorizontal = false; // the attacker's motion on that axis is cleared before its own push
    bool resetPreviousVertical = false;
    bool resetPreviousSideways = false;
    FPVector appliedForce; // push on the attacker
    bool applyDifferentSelfAirForce = false;
    FPVector appliedForceAir;
    bool applyDifferentSelfBlockForce = false;
    FPVector appliedForceBlock;
    bool cornerPush = true;   // a defender at the stage edge pushes the attacker back instead
    bool groundBounce = true; // an airborne defender bounces off the ground
    Fix64 groundBounceAddHitStun = 0;
    bool overrideForcesOnGroundBounce = false;
    bool resetGroundBounceHorizontalPush = false;
    bool resetGroundBounceVerticalPush = false;
    FPVector groundBouncePushForce;
    bool wallBounce = false;
    bool wallBounceGroundedOnly = false;
    Fix64 wallBounceAddHitStun = 0.3;
    bool knockOutOnWallBounce = false;
    bool overrideForcesOnWallBounce = false;
    bool resetWallBounceHorizontalPush = false;
    bool resetWallBounceVerticalPush = false;
    FPVector wallBouncePushForce;
    bool bounceOnCameraEdge = false; // the camera edge counts as a wall
    Fix64 cameraEdgeOffSet = 0;
    PullIn pullEnemyIn;
    PullIn pullSelfIn;
    bool overrideHitEffects = false; // use hitEffects instead of the global effects of hitStrength
    HitTypeOptions hitEffects;
    bool overrideHitEffectsBlock = false;
    HitTypeOptions hitEffectsBlock;
    bool overrideHitAnimation = false; // the defender plays newHitAnimation
    BasicMoveReference newHitAnimation = BasicMoveReference::HitKnockBack;
    bool onlyWhenGrounded = false;
    bool forceKnockdown = false;
    bool overrideEffectSpawnPoint = false;
    HitEffectSpawnPoint spawnPoint = HitEffectSpawnPoint::StrokeHitBox;
    bool overrideHitAnimationBlend = false;
    Fix64 newHitBlendingIn = 0;
    bool overrideJuggleWeight = false;
    Fix64 newJuggleWeight = 0;
    bool overrideBlockCondition = false;
    BlockStateCondition newBlockCondition = BlockStateCondition::Mid;
    bool overrideAirRecoveryType = false;
    AirRecoveryType newAirRecoveryType = AirRecoveryType::AllowMoves;
    bool instantAirRecovery = false;
    bool overrideCameraSpeed = false; // the camera's speeds change for cameraSpeedDuration
    Fix64 newMovementSpeed = 0;
    Fix64 newRotationSpeed = 0;
    Fix64 cameraSpeedDuration = 0; // seconds
    bool showTextAlert = false;
    bool inhibitInCombos = true; // the alert is not shown within combos
    std::string newTextAlert;
    // Run-time: the characters already struck by this hit in the current play of the move (not owned), and the
    // strikes of a continuous hit so far. A copy starts with neither.
    std::vector<Platform::Ref<ControlsScript>> impactList;
    int32_t hitCounter = 0;

    // The sum of deltaAdjustment over meterAdjustmentsOnHit entries that damage the opponent's life.
    Fix64 GetDamageOnHit() const;
    // The same over meterAdjustmentsOnBlock.
    Fix64 GetDamageOnBlock() const;

    Hit Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<Hit>& f);
};

} // namespace Ovak3D
