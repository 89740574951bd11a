#pragma once
// The fight-tuning records of the global configuration: rounds and their timings, the fight camera, lock-on,
// character rotation, bounces, counter hits, combos, blocking and parrying, knock-downs and hit effects. All are
// plain data read by the match flow and the character simulation.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

using FPLibrary::Fix64;
using FPLibrary::FPVector;

struct RoundOptions
{
    int32_t totalRounds = 3; // a player wins the match with more than half of them (integer half)
    bool hasTimer = true;
    Fix64 _timer = 99;       // seconds on the round clock at the start of a round
    Fix64 _timerSpeed = 100; // clock speed in percent
    FPVector _p1XPosition{-5, 0, 0};
    FPVector _p2XPosition{5, 0, 0};
    FPVector _p1XRotation{0, 90, 0}; // degrees
    FPVector _p2XRotation{0, -90, 0};
    Fix64 _endGameDelay = 4;    // seconds from the match end to the end of the game
    Fix64 _showMenuDelay = 3.5; // seconds before the after-battle menu
    Fix64 _endRoundDelay = 2;   // seconds from the knock-out to the end of the round
    Fix64 _newRoundDelay = 1;
    Fix64 _matchStartDelay = 2;
    Fix64 _slowMoTimer = 3;   // seconds of knock-out slow motion
    Fix64 _slowMoSpeed = 0.2; // time scale factor during it
    Fix64 _playIntroDelay = 0.1;
    Fix64 _dizzyTime = 10; // seconds the loser stays dizzy in the finisher window
    std::shared_ptr<Platform::AudioClip> victoryMusic;
    bool resetLifePoints = true;
    bool resetPositions = true;
    bool allowMovementStart = true;
    bool addMinJuggleForceOnLastHit = true;
    bool allowMovementEnd = true;
    bool playIntrosAtSameTime = false;
    bool inhibitGaugeGain = true;
    bool slowMotionKO = true;
    bool cameraZoomKO = true;
    bool allowFinishingMove = false;
    bool freezeCamAfterOutro = true;

    RoundOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<RoundOptions>& f);
};

struct CameraOptions
{
    glm::vec3 initialDistance{0, 0, 0};
    glm::vec3 initialRotation{0, 0, 0}; // degrees
    bool enableLookAt = false;
    float dollyAngle = 0;
    float distance3d = 0;
    float height3d = 0;
    bool stabilizeDolly = true;
    bool enableZoom = true;
    bool followCharacters = true;
    float initialFieldOfView = 0;
    VerticalPriority verticalPriority = VerticalPriority::Disabled;
    float verticalThreshold = 0;
    float movementSpeed = 15;
    float minZoom = 38;
    float maxZoom = 54;
    Fix64 _maxDistance = 22;
    float rotationSpeed = 20;
    float leftBoundary = -33;
    float rightBoundary = 33;
    glm::vec3 rotationOffSet{0, 4, 0};
    MotionSensor motionSensor = MotionSensor::None;
    float motionSensibility = 1;

    CameraOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CameraOptions>& f);
};

struct GlobalLockOnOptions
{
    LockOnType lockOnType = LockOnType::AlwaysLockedOn;
    bool lockOnButtonEnabled = false;
    ButtonPress lockOnButton = ButtonPress::Forward;
    bool lockOutEnabled = false;
    ButtonPress lockOutButton = ButtonPress::Forward;
    TargetSwitchType targetSwitchType = TargetSwitchType::CurrentTarget;
    ButtonPress switchButton = ButtonPress::Forward;
    Fix64 rotationSpeed;

    GlobalLockOnOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<GlobalLockOnOptions>& f);
};

struct CharacterRotationOptions
{
    bool alwaysFaceOpponent = true;
    bool autoMirror = true;
    bool rotateWhileJumping = false;
    bool rotateOnMoveOnly = false;
    bool allowAirBorneSideSwitch = false;
    bool fixRotationWhenStunned = false;
    bool fixRotationWhenBlocking = true;
    bool fixRotationOnHit = true;
    bool allowCornerStealing = true;
    bool smoothRotation = true;
    Fix64 _rotationSpeed;
    Fix64 _mirrorBlending;

    CharacterRotationOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CharacterRotationOptions>& f);
};

// Ground or wall bounces.
struct BounceOptions
{
    Sizes bounceForce = Sizes::None;
    std::shared_ptr<Platform::Template> bouncePrefab; // the bounce effect
    float bounceKillTime = 2;                         // seconds the effect lives
    Fix64 _minimumBounceForce;
    int32_t _maximumBounces = 3;
    bool sticky = false;
    bool bounceHitBoxes = true;
    bool shakeCamOnBounce = true;
    Fix64 _shakeDensity;
    std::shared_ptr<Platform::AudioClip> bounceSound;

    BounceOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BounceOptions>& f);
};

struct CounterHitOptions
{
    // In which frames of the opponent's move a hit counts as a counter hit.
    bool startUpFrames = true;
    bool activeFrames = false;
    bool recoveryFrames = false;
    Fix64 _damageMultiplier = 1;
    Fix64 _hitStunMultiplier = 1;
    std::shared_ptr<Platform::AudioClip> sound;

    CounterHitOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CounterHitOptions>& f);
};

struct ComboOptions
{
    ComboDisplayMode comboDisplayMode = ComboDisplayMode::ShowDuringComboExecution;
    Sizes hitStunDeterioration = Sizes::None;
    Sizes damageDeterioration = Sizes::None;
    Sizes airJuggleDeterioration = Sizes::None;
    int32_t _minHitStun = 0;
    Fix64 _minPushForce;
    int32_t maxConsecutiveCrumple = 1;
    AirJuggleDeteriorationType airJuggleDeteriorationType = AirJuggleDeteriorationType::ComboHits;
    bool neverAirRecover = false;
    AirRecoveryType airRecoveryType = AirRecoveryType::CantMove;
    bool resetFallingForceOnHit = true;
    int32_t maxCombo = 99;
    Fix64 _knockBackMinForce;
    bool neverCornerPush = false;
    bool fixJuggleWeight = true;
    Fix64 _juggleWeight;

    ComboOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<ComboOptions>& f);
};

// The effect of one hit strength.
struct HitTypeOptions
{
    std::shared_ptr<Platform::Template> hitParticle;
    float killTime = 0; // seconds the effect lives
    std::shared_ptr<Platform::AudioClip> hitSound;
    HitEffectSpawnPoint spawnPoint = HitEffectSpawnPoint::StrokeHitBox;
    Fix64 _freezingTime;         // hit pause
    Fix64 _animationSpeed = 0.1; // animation speed during the pause
    bool autoHitStop = true;
    bool sticky = false;
    Fix64 _hitStop = 0.1;
    bool mirrorOn2PSide = false;
    bool shakeCharacterOnHit = false;
    bool shakeCameraOnHit = false;
    Fix64 _shakeDensity = 0.8;
    Fix64 _shakeCameraDensity = 0.8;

    HitTypeOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<HitTypeOptions>& f);
};

struct BlockOptions
{
    BlockType blockType = BlockType::None;
    bool allowAirBlock = false;
    bool ignoreAppliedForceBlock = false;
    bool allowMoveCancel = false;
    HitTypeOptions blockHitEffects;
    ParryType parryType = ParryType::None;
    Fix64 _parryTiming;
    ParryStunType parryStunType = ParryStunType::Fixed;
    int32_t parryStunFrames = 10;
    glm::vec4 parryColor{0, 0, 0, 0};
    bool allowAirParry = false;
    bool highlightWhenParry = false;
    bool resetButtonSequence = false;
    bool easyParry = false;
    bool ignoreAppliedForceParry = false;
    HitTypeOptions parryHitEffects;

    BlockOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BlockOptions>& f);
};

struct KnockDownModifier
{
    std::vector<ButtonPress> triggerButtons;
    Fix64 knockDownTimeModifier;
    bool stayDownOnButtonHeld = false;

    KnockDownModifier Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<KnockDownModifier>& f);
};

struct SubKnockdownOptions
{
    Fix64 _knockedOutTime = 2; // seconds on the ground
    Fix64 _standUpTime = 0.6;
    int32_t hideHitBoxesOnFrame = 10;
    bool hideHitBoxes = false;
    FPVector _predefinedPushForce;
    bool allowQuickStand = false;
    bool allowDelayedStand = false;
    KnockDownModifier QuickStand;
    KnockDownModifier DelayedStand;

    SubKnockdownOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<SubKnockdownOptions>& f);
};

// The editor data supplies each kind of knock-down; a new record has none, so readers must test for them.
struct KnockDownOptions
{
    std::shared_ptr<SubKnockdownOptions> air;
    std::shared_ptr<SubKnockdownOptions> high;
    std::shared_ptr<SubKnockdownOptions> highLow;
    std::shared_ptr<SubKnockdownOptions> sweep;
    std::shared_ptr<SubKnockdownOptions> crumple;
    std::shared_ptr<SubKnockdownOptions> wallbounce;

    KnockDownOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<KnockDownOptions>& f);
};

// One HitTypeOptions per hit strength.
struct HitOptions
{
    bool resetAnimationOnHit = true;
    HitTypeOptions weakHit;
    HitTypeOptions mediumHit;
    HitTypeOptions heavyHit;
    HitTypeOptions crumpleHit;
    HitTypeOptions customHit1;
    HitTypeOptions customHit2;
    HitTypeOptions customHit3;
    HitTypeOptions customHit4;
    HitTypeOptions customHit5;
    HitTypeOptions customHit6;

    HitOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<HitOptions>& f);
};

} // namespace Ovak3D
