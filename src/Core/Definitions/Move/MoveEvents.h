#pragma once
// The frame-stamped events of a move: each fires once per play at its castingFrame (counted in the move's own
// frames from 0) and then carries its run-time `casted` flag until the move ends.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Global/FightOptions.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

class CharacterInfo;

// One particle effect.
struct ParticleInfo
{
    std::shared_ptr<Platform::Template> prefab;
    float duration = 1; // seconds
    bool stick = false; // follow the body part
    bool destroyOnMoveOver = false;
    bool followRotation = false;
    bool lockLocalPosition = false;
    bool mirrorOn2PSide = false;
    bool overrideRotation = true;
    glm::vec3 initialRotation{0, 0, 0}; // degrees
    glm::vec3 positionOffSet{0, 0, 0};
    BodyPart bodyPart = BodyPart::none;
    int32_t hitBoxDefinitionIndex = 0;

    static void Describe(Reflect::Fields<ParticleInfo>& f);
};

struct AnimSpeedKeyFrame
{
    int32_t castingFrame = 0;
    Fix64 _speed = 1;

    AnimSpeedKeyFrame Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<AnimSpeedKeyFrame>& f);
};

struct MoveSortOrder
{
    int32_t castingFrame = 0;
    int32_t value = 0; // drawing order

    static void Describe(Reflect::Fields<MoveSortOrder>& f);
};

struct MoveParticleEffect
{
    int32_t castingFrame = 0;
    ParticleInfo particleEffect;
    bool casted = false;

    MoveParticleEffect Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MoveParticleEffect>& f);
};

// A push on the character (or the opponent): x forward, y up, z sideways.
struct AppliedForce
{
    int32_t castingFrame = 0;
    bool resetPreviousVertical = false;
    bool resetPreviousHorizontal = false;
    bool affectAssists = false;
    bool affectCharacter = true;
    FPVector _force;
    bool casted = false;

    AppliedForce Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<AppliedForce>& f);
};

struct SlowMoEffect
{
    int32_t castingFrame = 0;
    Fix64 _duration;   // seconds
    Fix64 _percentage; // game speed in percent while it lasts
    bool casted = false;

    SlowMoEffect Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<SlowMoEffect>& f);
};

struct BodyPartVisibilityChange
{
    int32_t castingFrame = 0;
    BodyPart bodyPart = BodyPart::none;
    bool visible = false;
    bool left = false;  // applies when the character is on the left side
    bool right = false; // applies when the character is on the right side
    bool casted = false;

    BodyPartVisibilityChange Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BodyPartVisibilityChange>& f);
};

// A move forced on the opponent (throws).
struct OpponentOverride
{
    bool moveToPosition = false;
    FPVector _position; // relative to the character
    bool forceGrounded = true;
    int32_t castingFrame = 0;
    bool stun = false;
    Fix64 _stunTime;
    bool overrideHitAnimations = false;
    bool resetAppliedForces = false;
    StandUpOptions standUpOptions = StandUpOptions::None;
    bool characterSpecific = false;
    std::shared_ptr<MoveInfo> move;
    std::vector<CharacterSpecificMoves> characterSpecificMoves;
    bool casted = false;

    OpponentOverride Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<OpponentOverride>& f);
};

struct CharacterAssist
{
    FPVector _spawnPosition;
    int32_t castingFrame = 0;
    std::shared_ptr<CharacterInfo> characterInfo;
    std::shared_ptr<MoveInfo> enterMove;
    std::shared_ptr<MoveInfo> exitMove;
    bool casted = false;

    CharacterAssist Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CharacterAssist>& f);
};

struct SoundEffect
{
    int32_t castingFrame = 0;
    std::vector<std::shared_ptr<Platform::AudioClip>> sounds;
    bool casted = false;

    SoundEffect Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<SoundEffect>& f);
};

// A text shown in the battle overlay.
struct InGameAlert
{
    int32_t castingFrame = 0;
    std::string alert;
    bool casted = false;

    InGameAlert Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<InGameAlert>& f);
};

struct StanceChange
{
    int32_t castingFrame = 0;
    CombatStances newStance = CombatStances::Stance1;
    bool casted = false;

    StanceChange Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<StanceChange>& f);
};

struct StateOverride
{
    int32_t castingFrame = 0;
    PossibleStates newState = PossibleStates::Stand;
    bool casted = false;

    StateOverride Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<StateOverride>& f);
};

struct SwitchCharacterOptions
{
    int32_t castingFrame = 0;
    CharacterSwitchType characterSwitchType = CharacterSwitchType::Character1;

    SwitchCharacterOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<SwitchCharacterOptions>& f);
};

struct Teleport
{
    int32_t castingFrame = 0;
    TeleportLocationReference locationReference = TeleportLocationReference::Self;
    FPVector offSet;
    bool forceGrounded = false;
    bool ignoreXPos = false;
    bool ignoreYPos = false;
    bool ignoreZPos = false;
    bool invertOffSetRightSide = true;
    bool casted = false;

    Teleport Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<Teleport>& f);
};

// A window in which body parts cannot be hit.
struct InvincibleBodyParts
{
    std::vector<BodyPart> bodyParts;
    bool completelyInvincible = true;
    bool ignoreBodyColliders = false;
    int32_t activeFramesBegin = 0;
    int32_t activeFramesEnds = 0;
    // Run-time: the character's own boxes found for bodyParts (not owned; a copy starts without them).
    std::vector<HitBox*> hitBoxes;

    InvincibleBodyParts Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<InvincibleBodyParts>& f);
};

struct ArmorOptions
{
    int32_t activeFramesBegin = 0;
    int32_t activeFramesEnds = 0;
    bool overrideHitEffects = false;
    bool blockHits = false;
    HitTypeOptions hitEffects;
    int32_t hitAbsorption = 0;    // hits absorbed
    int32_t damageAbsorption = 0; // percentage of the damage that still goes through on an armoured hit
    std::vector<BodyPart> nonAffectedBodyParts;
    int32_t hitsTaken = 0; // run-time

    ArmorOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<ArmorOptions>& f);
};

struct CameraKeyFrame
{
    glm::vec3 position{0, 0, 0};
    glm::vec3 rotation{0, 0, 0};
    float fieldOfView = 0;
    float time = 0;

    CameraKeyFrame Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CameraKeyFrame>& f);
};

// One camera take of a move.
struct CinematicCamera
{
    CinematicType cinematicType = CinematicType::CameraEditor;
    std::shared_ptr<Platform::Template> prefab;             // camera rig (Prefab takes)
    std::shared_ptr<Platform::AnimationClip> animationClip; // camera clip (AnimationFile takes)
    float camAnimationSpeed = 1.0f;
    std::string animationState = "cam"; // state name played on the camera rig
    float blendSpeed = 100.0f;
    glm::vec3 gameObjectPosition{0, 0, 0}; // where the rig is placed
    glm::vec3 position{0, 0, 0};           // camera position relative to the character (LegacyCameraEditor)
    glm::vec3 rotation{0, 0, 0};
    float fieldOfView = 0;
    float camSpeed = 2.0f; // speed of the camera's approach
    Fix64 _duration = 1;   // seconds the take lasts
    int32_t castingFrame = 0;
    bool freezePhysics = false;
    Fix64 _myAnimationSpeed = 100; // percent
    Fix64 _opAnimationSpeed = 100; // percent
    bool invertOnRightSide = true;
    std::vector<CameraKeyFrame> keyFrames;
    // Run-time: started, finished, seconds played.
    bool casted = false;
    bool over = false;
    Fix64 time;

    CinematicCamera Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CinematicCamera>& f);
};

// A target change of the lock-on.
struct MoveLockOnOptions
{
    int32_t activeFramesBegin = 0;
    int32_t activeFramesEnds = 0;
    TargetSwitchType targetSwitchType = TargetSwitchType::CurrentTarget;
    Fix64 rotationSpeed;

    static void Describe(Reflect::Fields<MoveLockOnOptions>& f);
};

} // namespace Ovak3D
