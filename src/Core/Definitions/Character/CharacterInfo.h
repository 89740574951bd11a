#pragma once
// A fighter's definition: the character asset with its physics, head look, touch-control overrides, gauges and
// one move-set asset per combat stance.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/Animation/HeadLookSegments.h"
#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Character/MeterInfo.h"
#include "Core/Definitions/Global/OvakDataFile.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

using FPLibrary::FPQuaternion;

class MoveInfo;
class MoveSetInfo;

// An alternative model of a character.
struct AltCostume
{
    std::string name;
    PrefabStorageType characterPrefabStorage = PrefabStorageType::PrefabReference;
    std::shared_ptr<Platform::Template> prefab;
    std::string prefabResourcePath;
    bool enableColorMask = false;
    glm::vec4 colorMask{0, 0, 0, 0};
    // Pictures of the character in this costume; none: the character's own are shown.
    std::shared_ptr<Platform::Texture> profilePictureSmall;
    std::shared_ptr<Platform::Texture> profilePictureBig;

    static void Describe(Reflect::Fields<AltCostume>& f);
};

// A move-set asset of the character, referenced directly or loaded as a named resource.
struct MoveSetEntry
{
    MoveSetStorageType storageType = MoveSetStorageType::FileReference;
    std::shared_ptr<MoveSetInfo> reference;
    std::string resourcePath;

    MoveSetEntry Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MoveSetEntry>& f);
};

// Per-gauge gain and loss multipliers of a character.
struct GaugeModifier
{
    GaugeId gaugeId = GaugeId::Gauge1;
    Fix64 _moveGaugeGainMultiplier = 1;
    Fix64 _moveGaugeLossMultiplier = 1;
    bool mGaugeExceptionsToggle = false;
    std::vector<std::shared_ptr<MoveInfo>> moveGaugeExceptions;

    GaugeModifier Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<GaugeModifier>& f);
};

// Movement, jump and damage settings: one in the character, an optional override in each move set.
struct PhysicsData
{
    bool physicsOverride = false; // in a move set: this stance uses these settings instead of the character's
    Fix64 _moveForwardSpeed = 8;  // units per second
    Fix64 _moveBackSpeed = 6;
    Fix64 _moveSidewaysSpeed = 6;
    bool highMovingFriction = true; // the stage's friction applies at all times; else _friction while not walking
    Fix64 _friction = 30;
    Fix64 _horizontalMovementDelay = 0;
    bool mDamageToggle = false; // switch of the two damage multipliers
    bool applyOnBlockDamage = true;
    Fix64 _moveDamageMultiplier = 1;
    Fix64 _damageTakenMultiplier = 1;
    bool mDamageExceptionsToggle = false;
    std::vector<std::shared_ptr<MoveInfo>> moveDamageExceptions;
    bool mStunToggle = false; // switch of the stun multiplier
    bool applyOnBlockStun = true;
    Fix64 _moveStunMultiplier = 1;
    bool mStunExceptionsToggle = false;
    std::vector<std::shared_ptr<MoveInfo>> moveStunExceptions;
    bool mGaugeModifiersToggle = false;
    std::vector<GaugeModifier> gaugeModifiers;
    bool changeStanceOnNewRound = false;
    CombatStances newStance = CombatStances::Stance1;
    Fix64 _executionTiming = 0.3; // seconds a button sequence stays alive
    int32_t possibleAirMoves = 1;
    bool canJump = true;
    bool pressureSensitiveJump = false;
    Fix64 _jumpForce = 25;    // take-off speed of a full jump
    Fix64 _minJumpForce = 30; // take-off speed of the minimum jump: stronger than the full jump by default
    int32_t minJumpDelay = 4;
    Fix64 _jumpDistance = 8;
    Fix64 _jumpBackDistance = 8;
    int32_t multiJumps = 1;
    Fix64 _weight = 175; // the character's gravity is _weight times the global gravity
    int32_t jumpDelay = 5;
    int32_t landingDelay = 7;
    Fix64 _groundCollisionMass = 2;

    PhysicsData Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PhysicsData>& f);
};

struct HeadLook
{
    bool enabled = false;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    BodyPart target = BodyPart::head; // the opponent's body part looked at
    float effect = 1.0f;              // blend of the look over the animation
    bool overrideAnimation = true;
    bool disableOnHit = true;

    HeadLook Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<HeadLook>& f);
};

// Per-character touch and input overrides.
struct CustomControls
{
    bool overrideTouchKit = false; // the character brings its own on-screen touch-button layout
    std::shared_ptr<Platform::Template> touchKitPrefab;
    bool zAxisMovement = false; // up and down move the character sideways in depth
    bool disableJump = false;
    bool disableCrouch = false;
    ButtonPress jumpButton = ButtonPress::Up;
    ButtonPress crouchButton = ButtonPress::Down;

    CustomControls Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CustomControls>& f);
};

class CharacterInfo : public OvakDataFile
{
public:
    CharacterInfo();

    GameplayType gameplayType = GameplayType::_2DFighter;
    std::shared_ptr<Platform::Texture> profilePictureSmall;
    bool usePicAsIcon = true;
    std::shared_ptr<Platform::Texture> profilePictureBig;
    std::string characterName;
    Gender gender = Gender::Unknown;
    std::string characterDescription;
    std::shared_ptr<Platform::AnimationClip> selectionAnimation;
    std::shared_ptr<Platform::AudioClip> selectionSound;
    std::shared_ptr<Platform::AudioClip> deathSound;
    Fix64 height = 0;
    int32_t age = 0;
    std::string bloodType;
    int32_t lifePoints = 1000; // maximum and starting life
    PrefabStorageType characterPrefabStorage = PrefabStorageType::PrefabReference;
    std::shared_ptr<Platform::Template> characterPrefab;
    std::string prefabResourcePath;
    std::vector<AltCostume> alternativeCostumes;
    FPQuaternion initialRotation; // Euler (0, 90, 0) degrees
    FPVector initialScale{1, 1, 1};
    PhysicsData physics;
    HeadLook headLook;
    CustomControls customControls;
    std::vector<GaugeInfo> gaugeOptions; // indexed by GaugeId; one slot to begin with
    Fix64 _executionTiming = 0.3;        // seconds a button sequence stays alive for move matching
    int32_t possibleAirMoves = 1;
    Fix64 _blendingTime = 0.1; // default cross-fade between clips, seconds
    AnimationType animationType = AnimationType::Legacy;
    std::shared_ptr<Platform::Resource> avatar; // humanoid rig given to the state-machine animator
    bool useScaleFlip = false;
    bool applyRootMotion = false;
    AnimationFlow animationFlow = AnimationFlow::OvakEngine;
    bool useAnimationMaps = false;
    bool normalizeAnimationFrames = false;
    std::vector<MoveSetEntry> moveSetReferences; // one per combat stance
    std::vector<AIInstructionsSet> aiInstructionsSet;

    // The small or big picture of the character as it fights in alternative costume `altCostume` (negative: its
    // own model): the costume's picture when it has one, else the character's own (none when it has none).
    std::shared_ptr<Platform::Texture> ProfilePictureSmall(int32_t altCostume) const;
    std::shared_ptr<Platform::Texture> ProfilePictureBig(int32_t altCostume) const;

    static void Describe(Reflect::Fields<CharacterInfo>& f);
};

} // namespace Ovak3D
