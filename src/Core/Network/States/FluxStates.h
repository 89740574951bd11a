#pragma once
// The whole fight in one simulated frame: the unit that the frame history stores for every frame of a network
// match, that rollback restores, that the replay tool records and plays back, and that the state dump writes out.
// FluxStateTracker captures and restores it.
//
// Every record is a value; a copy shares its lists with the original (SharedList) and each capture builds fresh
// ones. References to definitions and scene objects (moves, hits, controllers, spawned objects) point at live
// objects of the battle that made the capture: a state is only meaningful within that battle.
//
// Besides the fields named after the live members they copy, the record holds everything else that the
// simulation reads and changes while it runs (the random generator, the whole-second clock, the match's
// end-of-round counter and finisher loser, each fighter's opponent, the bones that the hit boxes follow after a
// side switch, the physics data changed by juggles, the run-time flags of moves, ...): restoring any frame and
// feeding the same inputs gives every later frame again, bit for bit. Fields marked "not filled" stay zero.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPRect.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputReferences.h"
#include "Core/Manager/DelayedAction.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/OvakInterface.h"
#include "Core/Network/States/SharedList.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class AnimationClip;
class AnimatorController;
class AnimatorOverrideController;
class Image;
class Sprite;
} // namespace Platform

namespace OvakNetcode {
struct Tracker;
}

namespace Ovak3D {

class MoveInfo;
class MrFusion;
class ProjectileMoveScript;
struct AnimationMap;
struct BasicMoveInfo;
struct BlockArea;
struct CustomHitBox;
struct CustomHitBoxesInfo;
struct Hit;
struct LegacyAnimationData;
struct PullIn;

using FPLibrary::Fix64;
using FPLibrary::FPQuaternion;
using FPLibrary::FPRect;
using FPLibrary::FPVector;

// The state of the fight's random generator.
struct RandomState : OvakNetcode::OvakInterface
{
    SharedList<uint32_t> mt; // 624 words
    int32_t mti = 0;
    static void Describe(Reflect::Fields<RandomState>& f);
};

struct TransformState : OvakNetcode::OvakInterface
{
    FPVector fpPosition;
    FPQuaternion fpRotation;
    glm::vec3 position{0.0f};
    glm::vec3 localPosition{0.0f};
    glm::quat rotation{0, 0, 0, 0};
    glm::quat localRotation{0, 0, 0, 0};
    glm::vec3 localScale{0.0f};
    bool active = false; // spawned objects only
    static void Describe(Reflect::Fields<TransformState>& f);
};

struct InstantiatedGameObjectState : OvakNetcode::OvakInterface
{
    std::string id;
    Platform::Ref<Platform::SceneObject> gameObject;
    Platform::Ref<MrFusion> mrFusion;
    int64_t creationFrame = 0;
    bool hasDestructionFrame = false;
    int64_t destructionFrame = 0;
    TransformState transformState;
    static void Describe(Reflect::Fields<InstantiatedGameObjectState>& f);
};

struct GlobalState : OvakNetcode::OvakInterface
{
    bool freeCamera = false;
    bool freezePhysics = false;
    bool newRoundCasted = false;
    bool normalizedCam = false;
    bool pauseTimer = false;
    Fix64 timer;
    SharedList<DelayedAction> delayedActions;
    SharedList<InstantiatedGameObjectState> instantiatedObjects;
    MatchState matchState = MatchState::RoundBegin;
    int32_t currentRound = 0;
    bool lockInputs = false;
    bool lockMovements = false;
    bool finisherPlayed = false;
    Fix64 timeScale;
    // What the simulation reads beyond the fields above.
    int32_t intTimer = 0; // the round clock's whole seconds, as last announced
    bool gameRunning = false;
    Platform::Ref<ControlsScript> p1ControlsScript; // each player's active main fighter
    Platform::Ref<ControlsScript> p2ControlsScript;
    int32_t endRoundLockPreventionCounter = 0; // match
    Platform::Ref<ControlsScript> loser;       // match: held at 1 life during the finisher window
    RandomState random;
    static void Describe(Reflect::Fields<GlobalState>& f);
};

struct InputIconState : OvakNetcode::OvakInterface
{
    Platform::Ref<Platform::Image> image;
    std::shared_ptr<Platform::Sprite> sprite;
    bool isActive = false;
    static void Describe(Reflect::Fields<InputIconState>& f);
};

struct InputIconGroupState : OvakNetcode::OvakInterface
{
    SharedList<InputIconState> inputs;
    bool isActive = false;
    static void Describe(Reflect::Fields<InputIconGroupState>& f);
};

struct GUIState : OvakNetcode::OvakInterface
{
    SharedList<InputIconGroupState> player1InputIcons; // empty without a battle overlay
    SharedList<InputIconGroupState> player2InputIcons;
    static void Describe(Reflect::Fields<GUIState>& f);
};

struct CameraState : OvakNetcode::OvakInterface
{
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{0, 0, 0, 0};
    glm::vec3 position{0.0f};
    glm::quat rotation{0, 0, 0, 0};
    bool cameraScript = false;
    bool cinematicFreeze = false;
    glm::vec3 currentLookAtPosition{0.0f};
    glm::vec3 defaultCameraPosition{0.0f}; // not filled
    float defaultDistance = 0;
    bool enabled = false;
    float fieldOfView = 0;
    float freeCameraSpeed = 0;
    Platform::Ref<Platform::SceneObject> lastOwner;
    bool killCamMove = false;
    float movementSpeed = 0;
    float rotationSpeed = 0;
    float standardGroundHeight = 0;
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{0, 0, 0, 0};
    float targetFieldOfView = 0;
    bool cameraFade = false;                   // not filled
    glm::vec4 currentScreenOverlayColor{0.0f}; // not filled
    static void Describe(Reflect::Fields<CameraState>& f);
};

struct HitState : OvakNetcode::OvakInterface
{
    SharedList<Platform::Ref<ControlsScript>> impactList;
    int32_t hitCounter = 0;
    static void Describe(Reflect::Fields<HitState>& f);
};

struct MoveState : OvakNetcode::OvakInterface
{
    std::shared_ptr<MoveInfo> move;
    bool kill = false;
    int32_t armorHits = 0;
    int32_t currentFrame = 0;
    int32_t overrideStartupFrame = 0;
    Fix64 animationSpeedTemp; // not filled
    Fix64 currentTick;
    bool hitConfirmOnBlock = false;
    bool hitConfirmOnParry = false;
    bool hitConfirmOnStrike = false;
    bool hitAnimationOverride = false;
    StandUpOptions standUpOptions = StandUpOptions::None;
    CurrentFrameData currentFrameData = CurrentFrameData::Any;
    int64_t lastFramePlayed = 0; // not filled
    SharedList<HitState> hitStates;
    SharedList<bool> frameLinkStates;
    SharedList<bool> castedGauge;
    SharedList<bool> castedBodyPartVisibilityChange;
    SharedList<bool> castedProjectile;
    SharedList<bool> castedAppliedForce;
    SharedList<bool> castedOpAppliedForce;
    SharedList<bool> castedCharacterAssist;
    SharedList<bool> castedMoveParticleEffect;
    SharedList<bool> castedSlowMoEffect;
    SharedList<bool> castedSoundEffect;
    SharedList<bool> castedInGameAlert;
    SharedList<bool> castedStanceChange;
    SharedList<bool> castedStateChange;
    SharedList<bool> castedTeleport;
    SharedList<bool> castedCameraMovement;
    SharedList<bool> castedLockOnTarget; // not filled: lock-on windows carry no flag
    SharedList<bool> cameraOver;
    SharedList<bool> castedOpponentOverride;
    SharedList<Fix64> cameraTime;
    // Run-time values beyond the flags above.
    bool cancelable = false;
    bool movelocked = false;
    SharedList<bool> frameLinkLockToggles; // each frame link's lockmovetoggle
    FPVector blockableAreaPosition;        // the move's own blockable area
    FPVector blockableAreaPrevPosition;
    static void Describe(Reflect::Fields<MoveState>& f);
};

struct MeterStatusState : OvakNetcode::OvakInterface
{
    MeterFlowDirection meterFlowDirection = MeterFlowDirection::None;
    Fix64 actionDelay;
    Fix64 totalFlow;
    Fix64 flowDuration;
    bool inhibitUpdate = false;
    bool stack = false;
    MoveState castMoveOnCompletion;
    bool castStanceOnCompletion = false;
    CombatStances newStanceOnCompletion = CombatStances::Stance1;
    Fix64 secondsPlayed;
    Fix64 flowTimer;
    bool completed = false;
    static void Describe(Reflect::Fields<MeterStatusState>& f);
};

struct MeterState : OvakNetcode::OvakInterface
{
    Fix64 maxValue;
    Fix64 maxPercentage;
    Fix64 minPercentage;
    MeterStates meterState = MeterStates::Normal;
    Fix64 actionDelay;
    Fix64 flowSpeed;
    GaugeId gaugeId = GaugeId::Gauge1; // gauges only
    std::string description;           // gauges only
    bool visible = false;              // gauges only
    SharedList<MeterStatusState> meterStatusStates;
    Fix64 secondsPlayed;
    Fix64 currentValue;
    static void Describe(Reflect::Fields<MeterState>& f);
};

struct PullInState : OvakNetcode::OvakInterface
{
    std::shared_ptr<PullIn> pullIn;
    FPVector position;
    Fix64 targetDistance;
    static void Describe(Reflect::Fields<PullInState>& f);
};

struct PhysicsState : OvakNetcode::OvakInterface
{
    FPVector activeForces;
    Fix64 angularDirection;
    Fix64 airTime;
    Fix64 appliedGravity;
    int32_t currentAirJumps = 0;
    bool freeze = false;
    int32_t groundBounceTimes = 0;
    Fix64 horizontalJumpForce;
    bool isGroundBouncing = false;
    bool isLanding = false;
    bool isTakingOff = false;
    bool isWallBouncing = false;
    Fix64 moveDirection;
    bool overrideAirAnimation = false;
    std::shared_ptr<BasicMoveInfo> overrideStunAnimation;
    Fix64 verticalTotalForce;
    int32_t wallBounceTimes = 0;
    // The physics data in use (juggle weight changes it during a fight).
    PhysicsData currentPhysicsData;
    static void Describe(Reflect::Fields<PhysicsState>& f);
};

struct ButtonSequenceState : OvakNetcode::OvakInterface
{
    SharedList<ButtonPress> buttonPresses;
    Fix64 chargeTime;
    static void Describe(Reflect::Fields<ButtonSequenceState>& f);
};

struct MovePlayedState : OvakNetcode::OvakInterface
{
    std::string move; // the move's unique id
    int64_t frame = 0;
    static void Describe(Reflect::Fields<MovePlayedState>& f);
};

struct AnimationDataState : OvakNetcode::OvakInterface
{
    std::shared_ptr<LegacyAnimationData> legacyAnimationData;
    int32_t mecanimAnimationIndex = 0;
    Fix64 normalizedSpeed;
    Fix64 normalizedTime;
    Fix64 ticksPlayed;
    Fix64 framesPlayed;
    Fix64 realFramesPlayed;
    Fix64 secondsPlayed;
    Fix64 speed;
    int32_t timesPlayed = 0;
    static void Describe(Reflect::Fields<AnimationDataState>& f);
};

// One clip of the legacy player, with its blend: the fight asks which clips play and at which weight.
struct LegacyClipState : OvakNetcode::OvakInterface
{
    std::string name;
    float time = 0, speed = 0, weight = 0;
    int32_t wrapMode = 0;
    bool enabled = false;
    bool fading = false;
    float fadeTarget = 0, fadeRate = 0;
    bool stopWhenFaded = false;
    static void Describe(Reflect::Fields<LegacyClipState>& f);
};

// A clip of either animation player whose speed, play count or wrap mode is no longer the one it was added with. The
// fight reads these when the clip is next played or asked about, long after it stopped being the current one.
struct ClipRecordState : OvakNetcode::OvakInterface
{
    int32_t index = 0; // position in the player's clips; -1 is the state-machine player's default clip
    Fix64 speed;
    Fix64 normalizedSpeed;
    int32_t timesPlayed = 0;
    WrapMode wrapMode = WrapMode::Default;
    static void Describe(Reflect::Fields<ClipRecordState>& f);
};

struct AnimatiorState : OvakNetcode::OvakInterface
{
    AnimationDataState currentAnimationData;
    bool currentMirror = false;
    std::string currentState;
    Fix64 currentSpeed;
    std::shared_ptr<Platform::AnimatorOverrideController> overrideController; // not in the field table
    int32_t currentInput = 0;                                                 // not filled
    int32_t transitionDuration = 0;                                           // not filled
    int32_t transitionTime = 0;                                               // not filled
    SharedList<Fix64> weightList;                                             // not filled
    SharedList<Fix64> speedList;                                              // not filled
    SharedList<Fix64> timeList;                                               // not filled
    Fix64 globalSpeed;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 deltaDisplacement{0.0f};       // root motion summed since the current play began
    SharedList<LegacyClipState> clipStates;  // every clip of the legacy player, in its order
    SharedList<ClipRecordState> clipRecords; // the player's clips that differ from how they were added
    static void Describe(Reflect::Fields<AnimatiorState>& f);
};

struct MoveSetState : OvakNetcode::OvakInterface
{
    CombatStances combatStance = CombatStances::Stance1;
    int32_t totalAirMoves = 0;
    bool animationPaused = false;
    Fix64 overrideNextBlendingValue;
    Fix64 lastTimePress;
    AnimatiorState animator;
    SharedList<Fix64> chargeValues; // not filled
    SharedList<ButtonSequenceState> lastButtonPresses;
    SharedList<MovePlayedState> lastMovesPlayed;
    static void Describe(Reflect::Fields<MoveSetState>& f);
};

struct CustomHitBoxesState : OvakNetcode::OvakInterface
{
    std::shared_ptr<Platform::AnimationClip> clip;
    Fix64 speed;
    Platform::Ref<Platform::SceneObject> preview; // not filled
    int32_t totalFrames = 0;
    SharedList<CustomHitBox> customHitBoxes;
    std::shared_ptr<CustomHitBoxesInfo> definition; // the definition in use, or none
    static void Describe(Reflect::Fields<CustomHitBoxesState>& f);
};

struct HitBoxState : OvakNetcode::OvakInterface
{
    BodyPart bodyPart = BodyPart::none;
    bool state = false;
    bool hide = false;
    bool visibility = false;
    CollisionType collisionType = CollisionType::bodyCollider;
    HitBoxType type = HitBoxType::high;
    HitBoxShape shape = HitBoxShape::circle;
    FPVector mappedPosition;
    FPVector localPosition;
    Fix64 radius;
    FPRect rect;
    FPVector offSet;
    bool invertOffSetRightSide = false;
    BoneReference position; // the bone the box follows (a side switch swaps left and right)
    static void Describe(Reflect::Fields<HitBoxState>& f);
};

struct HurtBoxState : OvakNetcode::OvakInterface
{
    BodyPart bodyPart = BodyPart::none;
    bool useRenderBounds = false;
    int32_t hitBoxDefinitionIndex = 0;
    FPVector offSet;
    bool invertOffSetRightSide = false;
    FPVector position;
    Fix64 radius;
    FPRect rect;
    glm::vec4 rendererBounds{0.0f};
    HitBoxShape shape = HitBoxShape::circle;
    HurtBoxType type = HurtBoxType::physical;
    static void Describe(Reflect::Fields<HurtBoxState>& f);
};

struct BlockAreaState : OvakNetcode::OvakInterface
{
    std::shared_ptr<BlockArea> blockArea;
    FPVector position;
    FPVector prevPosition;
    static void Describe(Reflect::Fields<BlockAreaState>& f);
};

struct HitBoxesState : OvakNetcode::OvakInterface
{
    bool isHit = false;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    Fix64 collisionBoxSize;
    bool inverted = false;
    bool bakeSpeed = false;
    FPVector deltaPosition;
    // The component's current animation maps (a list owned by the move set); not in the field table.
    const std::vector<AnimationMap>* animationMaps = nullptr;
    CustomHitBoxesState customHitBoxes;
    SharedList<HitBoxState> hitBoxes;
    SharedList<HurtBoxState> activeHurtBoxes; // empty when the component has none
    BlockAreaState blockableArea;
    // The fighter's own boxes, which a side switch swaps along with the boxes in use, and whether hand-made boxes
    // replace them now.
    SharedList<HitBoxState> autoHitBoxes;
    bool customBoxesInUse = false;
    static void Describe(Reflect::Fields<HitBoxesState>& f);
};

struct CharacterState : OvakNetcode::OvakInterface
{
    bool controlsScript = false;
    TransformState shellTransform;
    TransformState characterTransform;
    int32_t playerNum = 0;
    MeterState lifeSettings;
    bool active = false;
    Fix64 afkTimer;
    int32_t airJuggleHits = 0;
    AirRecoveryType airRecoveryType = AirRecoveryType::AllowMoves;
    bool applyRootMotion = false;
    bool blockStunned = false;
    Fix64 comboDamage;
    Fix64 comboHitDamage;
    int32_t comboHits = 0;
    int32_t consecutiveCrumple = 0;
    BasicMoveReference currentBasicMove = BasicMoveReference::Idle;
    std::shared_ptr<Hit> currentHit;
    std::string currentHitAnimation;
    PossibleStates currentState = PossibleStates::Stand;
    SubStates currentSubState = SubStates::Resting;
    Fix64 dizzyTimer;
    bool firstHit = false;
    SharedList<MeterState> gaugeSettings;
    bool hitDetected = false;
    Fix64 hitAnimationSpeed;
    Fix64 horizontalForce; // not filled
    bool isAirRecovering = false;
    bool isBlocking = false;
    bool isCrouching = false;
    bool isDead = false;
    bool isHoldingBlockButton = false;
    bool isDelayStanding = false;
    bool isQuickStanding = false;
    bool ignoreCollisionMass = false;
    bool lit = false;
    Platform::Ref<ControlsScript> lockOnTarget;
    bool lockXMotion = false;
    bool lockYMotion = false;
    bool lockZMotion = false;
    int32_t mirror = 0;
    Fix64 normalizedDistance;
    Fix64 normalizedJumpArc;
    bool outroPlayed = false;
    bool potentialBlock = false;
    Fix64 potentialParry;
    bool roundMsgCasted = false;
    int32_t roundsWon = 0;
    bool shakeCamera = false;
    bool shakeCharacter = false;
    Fix64 shakeDensity;
    Fix64 shakeCameraDensity;
    bool spriteRendererFlipX = false;
    bool staggered = false;
    StandUpOptions standUpOverride = StandUpOptions::None;
    Fix64 standardYRotation;
    Fix64 storedMoveTime;
    Fix64 stunTime;
    PullInState activePullIn;
    MoveState currentMove;
    MoveState enterMove;
    MoveState exitMove;
    MoveState storedMove;
    PhysicsState physics;
    MoveSetState moveSet;
    HitBoxesState hitBoxes;
    SharedList<Fix64> gauges;        // not filled
    SharedList<Fix64> inputHeldDown; // seconds each button role has been held, in role order
    SharedList<Platform::Ref<ProjectileMoveScript>> projectiles;
    // What the simulation reads beyond the fields above.
    Platform::Ref<ControlsScript> opControlsScript; // the opposing player's active main fighter
    FPVector shellScale;                            // scales of the two fixed-point transforms
    FPVector characterScale;
    static void Describe(Reflect::Fields<CharacterState>& f);
};

struct FluxStates : OvakNetcode::OvakInterface
{
    int64_t NetworkFrame = 0;
    // The hub's reflective snapshot; absent unless the capture asked for it. Not in the field table.
    std::shared_ptr<const OvakNetcode::Tracker> tracker;
    GlobalState global;
    GUIState battleGUI;
    CameraState camera;
    SharedList<CharacterState> allCharacterStates;
    static void Describe(Reflect::Fields<FluxStates>& f);
};

// Two lists of input references per player; nothing reads or writes it.
struct FluxBattleGUIState : OvakNetcode::OvakInterface
{
    SharedList<SharedList<std::shared_ptr<InputReferences>>> player1InputReferences;
    SharedList<SharedList<std::shared_ptr<InputReferences>>> player2InputReferences;
    static void Describe(Reflect::Fields<FluxBattleGUIState>& f);
};

} // namespace Ovak3D
