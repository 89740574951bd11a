#pragma once
// ControlsScript: one fighter in a battle. Each player's main character and every assist has one, on the
// character's root object, beside its PhysicsScript, MoveSetScript and HitBoxesScript. It holds the fighter's whole
// simulated state and steps it once per simulated frame (DoFixedUpdate, called by the match step).
//
// The class is told in several files by topic:
//   ControlsScript.cpp          creation, Init, round reset, small queries and the highlight
//   ControlsScriptStep.cpp      the frame step, stand state, buffered moves, shakes, dizziness, root motion
//   ControlsScriptMeters.cpp    life, gauges and their timed flows
//   ControlsScriptFacing.cpp    mirror, rotation, side switching, look-at
//   ControlsScriptInput.cpp     turning a player's inputs into walking, jumps, crouch, blocks and buffered moves
//   ControlsScriptMoves.cpp     starting, ending and reading a move frame by frame
//   ControlsScriptCinematic.cpp cinematic camera takes of a move and giving the camera back
//   ControlsScriptHits.cpp      hit detection on the attacker: hurt boxes, throws, pushes, pull-ins
//   ControlsScriptHitsReaction.cpp  the hit reaction on the defender
//   ControlsScriptHitsEffects.cpp   hit-stop, hit reset, particles, sounds and shakes of every reaction
//   ControlsScriptBlocks.cpp    block and parry stances, the block pose, block and parry reactions
//   ControlsScriptStun.cpp, ControlsScriptDamage.cpp   stun count-down, stand-up, release, meter adjustments
//
// Every simulated quantity is Fix64; times are seconds of game time. All state lives in plain, copyable members so
// that a stored frame can capture and restore it. A move being played is a private shared_ptr instance; the
// current hit and pull-in share the ownership of the move they belong to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/MeterInfo.h"
#include "Core/Definitions/Global/DebugOptions.h"
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/FPLibrary/FPTransform.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputEvents.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Render/Material.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class FeedbackPlayer;
class SpriteRenderer;
class Text;
} // namespace Platform

class PhysicsScript; // stands in the global namespace

namespace Ovak3D {

using FPLibrary::Fix64;
using FPLibrary::FPTransform;
using FPLibrary::FPVector;

class CharacterInfo;
class MoveInfo;
class MoveSetScript;
class HitBoxesScript;
class ProjectileMoveScript;
class CameraScript;
class HeadLookScript;
struct FrameLink;
struct HurtBox;
struct CustomHitBox;
class ControlsScript;
struct Hit;
struct HitBox;
struct PullIn;
struct BlockArea;
struct MeterAdjustment;
struct MeterSettings;
struct SubKnockdownOptions;
struct HitTypeOptions;
struct LanguageOptions;
struct PlayerConditions;
struct Projectile;
struct OpponentOverride;
struct FrameLink;
struct CinematicCamera;

// The sub-state of a posture.
VELLMOR_ENUM(SubStates, int32_t, Resting, MovingForward, MovingBack, Blocking, Stunned, MovingSideways)

// Seconds each button role has been held (0 when released). Every role has an entry, in role order.
class InputHeldTimes
{
public:
    InputHeldTimes() { Fill(); }
    // Sets every role back to 0.
    void Fill() { times.assign(kRoleCount, Fix64{}); }
    Fix64& operator[](ButtonPress role) { return times.at(static_cast<size_t>(role)); }
    Fix64 operator[](ButtonPress role) const { return times.at(static_cast<size_t>(role)); }
    bool operator==(const InputHeldTimes&) const = default;

    static constexpr size_t kRoleCount = static_cast<size_t>(ButtonPress::Start) + 1;

private:
    std::vector<Fix64> times;
};

class ControlsScript : public Platform::Component
{
    VELLMOR_COMPONENT(ControlsScript)
public:
    // ---- simulated state --------------------------------------------------------------------------------------
    Fix64 afkTimer;            // seconds in the plain idle clip; drives the random resting clips
    int32_t airJuggleHits = 0; // hits taken in the air during the current combo
    AirRecoveryType airRecoveryType = AirRecoveryType::AllowMoves;
    bool applyRootMotion = false; // the current clip moves the fighter by its root motion
    bool blockStunned = false;
    Fix64 comboDamage;     // damage taken in the current combo
    Fix64 comboHitDamage;  // damage of the last hit of the current combo
    int32_t comboHits = 0; // hits taken in the current combo (an assist counts on its owner's)
    int32_t consecutiveCrumple = 0;
    BasicMoveReference currentBasicMoveReference = BasicMoveReference::Idle;
    std::string currentHitAnimation; // name of the hit-reaction clip now playing
    PossibleStates currentState = PossibleStates::Stand;
    SubStates currentSubState = SubStates::Resting;
    std::shared_ptr<MoveInfo> enterMove; // an assist's entrance move, cast once in the first frame
    std::shared_ptr<MoveInfo> exitMove;  // cast whenever the fighter stands unstunned with nothing else to do
    bool firstHit = false;               // this fighter landed the round's first hit
    std::vector<GaugeInfo> gaugeInfos;
    bool hitDetected = false;
    Fix64 hitAnimationSpeed;
    bool isAirRecovering = false;
    bool isAssist = false;
    bool isBlocking = false;
    bool isCrouching = false;
    bool isDead = false;
    bool isHoldingBlockButton = false;
    bool isDelayStanding = false;
    bool isQuickStanding = false;
    bool ignoreCollisionMass = false;     // the body push of the match step ignores this fighter
    MeterInfo lifeInfo;                   // its current value is the life points
    bool lit = false;                     // the parry highlight is on
    Platform::Ref<ControlsScript> target; // faced and aimed at; null in _3DArena while idle
    bool lockXMotion = false;
    bool lockYMotion = false;
    bool lockZMotion = false;
    std::shared_ptr<CharacterInfo> myInfo;
    int32_t mirror = -1;      // -1 faces +x, 1 faces -x
    Fix64 normalizedDistance; // distance to the opponent / the camera's maximum distance, in [0, 1]
    Fix64 normalizedJumpArc;  // progress through the current jump (written by the physics)
    bool outroPlayed = false;
    bool potentialBlock = false; // a blockable attack is close
    Fix64 potentialParry;        // seconds left of the parry window
    bool roundMsgCasted = false;
    int32_t roundsWon = 0;
    bool shakeCamera = false;
    bool shakeCharacter = false;
    Fix64 shakeDensity;
    Fix64 shakeCameraDensity;
    bool staggered = false;
    StandUpOptions standUpOverride = StandUpOptions::None;
    Fix64 standardYRotation;               // yaw in degrees faced when not mirrored
    Fix64 storedMoveTime;                  // seconds for which storedMove stays valid
    Fix64 stunTime;                        // seconds of hit or block stun left
    Fix64 dizzyTime;                       // seconds of dizziness left
    std::shared_ptr<PullIn> activePullIn;  // shares the ownership of the move that set it
    std::shared_ptr<Hit> currentHit;       // the hit that last struck this fighter; shares its move's ownership
    std::shared_ptr<MoveInfo> currentMove; // the instance being executed, or null
    std::shared_ptr<MoveInfo> storedMove;  // the buffered instance waiting to be executed, or null
    InputHeldTimes inputHeldDown;
    std::vector<Platform::Ref<ProjectileMoveScript>> projectiles; // fired and alive
    std::vector<Platform::Ref<ControlsScript>> assists;
    FPVector initialRoundPosition;
    FPTransform worldTransform; // simulated transform of the root
    FPTransform localTransform; // simulated transform of the model under the root

    // ---- presentation and debugging (never read back by the simulation) -------------------------------------
    std::vector<std::string> inputName; // this frame's inputs, for debugging and the state display
    std::vector<Fix64> axisRaw;
    std::vector<bool> buttonP;
    std::vector<Platform::Material::Shading> normalShaders; // the model's materials at start, in renderer order
    std::vector<glm::vec4> normalColors;
    Platform::Ref<HeadLookScript> headLookScript;
    Platform::Ref<Platform::SceneObject> emulatedCam; // carries the camera during a Prefab take
    Platform::Ref<Platform::SceneObject> cameraRig;   // carries the camera during a clip take; gone with the take
    Platform::Ref<CameraScript> cameraScript;
    Platform::Ref<Platform::Text> debugger;
    std::string aiDebugger; // written by the computer opponent
    CharacterDebugInfo debugInfo;

    // ---- links, filled by the spawner before Init --------------------------------------------------------------
    int32_t playerNum = 1; // 1 or 2
    bool isAlt = false;
    int32_t selectedCostume = 0;
    Platform::Ref<Platform::SceneObject> character; // the model under the root object
    std::shared_ptr<CharacterInfo> opInfo;
    Platform::Ref<ControlsScript> opControlsScript; // the opposing player's active main fighter
    Platform::Ref<PhysicsScript> myPhysicsScript;
    Platform::Ref<MoveSetScript> myMoveSetScript;
    Platform::Ref<HitBoxesScript> myHitBoxesScript;
    Platform::Ref<Platform::SpriteRenderer> mySpriteRenderer;
    Platform::Ref<ControlsScript> _owner; // an assist's owner
    Platform::Ref<Platform::FeedbackPlayer> hitVibration;

    PhysicsScript& Physics() const;
    MoveSetScript& MoveSet() const;
    HitBoxesScript& HitBoxes() const;
    // An assist's owner; the fighter itself for a main character.
    ControlsScript& leader();

    // ---- life cycle (match step, hub, battle builder) ---------------------------------------------------------
    // One-time set-up after the spawner filled the links.
    void Init();
    // One simulated frame with the player's inputs of the previous and the current frame.
    void DoFixedUpdate(const InputDictionary& previousInputs, const InputDictionary& currentInputs);
    // Round reset: idle, grounded, standing, no stun; life back to full with `resetLife`, stance 1 with
    // `resetStance`.
    void ResetData(bool resetLife, bool resetStance);
    void ResetToRoundPosition();
    void SetPosition(const FPVector& targetPosition);
    // End of round: gauges that reset every round go back to their initial value; all flows are cleared.
    void ResetAllGaugeStatus();
    // Ends the current move and plays an end clip: 1 game won (outroPlayed), 2 round won, 3 time out.
    void SetMoveToOutro(int32_t option);
    void PlayAndPauseOnFirstFrame(BasicMoveReference basicMoveReference);
    void PlayIntro();
    // Pausing multiplies the clip speed by `animSpeed` (negative taken as 0); resuming restores it.
    void PausePlayAnimation(bool pause, Fix64 animSpeed = 0);
    bool GetActive() const;
    void SetActive(bool on);

    // ---- meters and gauges -------------------------------------------------------------------------------------
    Fix64 GetLifePoints() const;
    // The current (or, with `max`, the maximum) value of the first gauge with that id; 0 when there is none.
    Fix64 GetGaugeValue(GaugeId gaugeId, bool max = false) const;
    // The first gauge with that id, or null.
    GaugeInfo* GetGaugeInfo(GaugeId gaugeId);
    void UpdateGauge(Fix64 adjustment, GaugeId targetGauge);
    // One frame of a meter's own refill/drain and of its timed flows; `gauge` tells a gauge from the life meter.
    void UpdateMeterInfo(MeterInfo& meterInfo, const GaugeInfo* gauge = nullptr);
    // Appends `meterStatus`, or lets a stacking status of the same direction absorb it.
    static std::vector<MeterStatus> AddMeterStatus(const MeterStatus& meterStatus,
                                                   std::vector<MeterStatus> meterStatuses);
    static void ResetMeterStatus(MeterInfo& meterInfo, MeterFlowDirection meterFlowDirection);
    void HealMe(Fix64 healValue);
    // With `doesntKill` the last life point is never taken.
    bool DamageMe(Fix64 damage, bool doesntKill);
    // Subtracts life; returns whether the fighter is dead.
    bool DamageMe(Fix64 damageValue);

    // ---- moves ---------------------------------------------------------------------------------------------------
    // Runs a move from outside the input path; without `overrideCurrentMove` it is buffered.
    void CastMove(const std::shared_ptr<MoveInfo>& move, bool overrideCurrentMove = false, bool forceGrounded = false,
                  bool castWarning = false);
    // Starts playing `move` (an instance; null only clears the current move and raises the move event).
    void SetMove(const std::shared_ptr<MoveInfo>& move);
    void KillCurrentMove();
    // One frame of the current move.
    void ReadMove(const std::shared_ptr<MoveInfo>& move);
    // Gives the camera back after a cinematic take of this fighter.
    void ReleaseCam();

    // ---- input translation -----------------------------------------------------------------------------------------
    void TranslateInputs(const InputDictionary& previousInputs, const InputDictionary& currentInputs);
    bool testMoveExecution(ButtonPress button);
    bool testMoveExecution(const std::vector<ButtonPress>& buttons);
    ButtonPress GetEngineRelatedButton(const InputReferences& inputRef, const InputEvents& inputEvent) const;
    bool CanWalk() const;
    void ExecuteJump(ButtonPress engineRelatedButton, bool pressureSensitive);
    void ExecuteCrouch();

    // ---- hits, blocks and parries -----------------------------------------------------------------------------------
    // One frame of hit detection of this fighter's `move` against one opponent.
    void CheckHits(const std::shared_ptr<MoveInfo>& move, ControlsScript& opponent);
    bool ValidateHit(const Hit& hit);
    bool TestBlockStances(HitType hitType);
    bool TestBlockStances(BlockStateCondition blockCondition);
    bool TestParryStances(HitType hitType);
    void CheckBlocking(bool isColliding);
    bool CheckBlockableAreaContact(const BlockArea* blockableArea, bool invertArea);
    // `hit` shares the ownership of the attacker's move; `remainingFrames` are the attacker's move frames left;
    // `location` the collision points (striking hurt box, struck hit box, in between); `hitBox` the struck box.
    void GetHit(const std::shared_ptr<Hit>& hit, int32_t remainingFrames, const std::vector<FPVector>& location,
                bool ignoreDirection, ControlsScript& attacker, const std::vector<MeterSettings>& gaugeData,
                Fix64 damageMultiplier, Fix64 hitStunMultiplier, const HitBox* hitBox = nullptr);
    void GetHitBlocking(const std::shared_ptr<Hit>& hit, int32_t remainingFrames, const std::vector<FPVector>& location,
                        bool ignoreDirection, ControlsScript& attacker, const std::vector<MeterSettings>& gaugeData,
                        Fix64 damageMultiplier, Fix64 hitStunMultiplier, const HitBox* hitBox = nullptr);
    void GetHitParry(const std::shared_ptr<Hit>& hit, int32_t remainingFrames, const std::vector<FPVector>& location,
                     bool ignoreDirection, ControlsScript& attacker, const std::vector<MeterSettings>& gaugeData,
                     Fix64 damageMultiplier, Fix64 hitStunMultiplier, const HitBox* hitBox = nullptr);
    void HitPause(Fix64 animSpeed);
    void HitPause();
    void HitUnpause();
    Fix64 GetHitAnimationSpeed(HitStrengh hitStrength) const;
    Fix64 GetHitFreezingTime(HitStrengh hitStrength) const;
    static int32_t GetClipNumber(HitStrengh hitStrength);
    static FPVector GetParticleSpawnPoint(HitEffectSpawnPoint spawnPoint, const std::vector<FPVector>& locations);
    void TestRotationOnHit(ControlsScript& attacker, const Hit& hit, bool overrideConditions);
    void ApplyKnockdownForces(const SubKnockdownOptions& knockdownOptions, ControlsScript& attacker);

    // ---- stun, stand-up and damage --------------------------------------------------------------------------------
    void ApplyStun(const InputDictionary& previousInputs, const InputDictionary& currentInputs);
    void ReleaseStun();
    // Applies meter adjustments cast by `caster`; returns the damage dealt to this fighter.
    Fix64 UpdateMeters(const std::vector<MeterAdjustment>& meterAdjustments, ControlsScript& caster,
                       Fix64 damageMultiplier, bool isHit);
    bool AreInputsDown(const std::vector<ButtonPress>& buttons) const;

private:
    // Contact, on the attacker (ControlsScriptHits.cpp).
    std::vector<HurtBox> PlaceHurtBoxes(const MoveInfo& move, const Hit& hit) const;
    bool PlaceOnCustomBox(const MoveInfo& move, HurtBox& hurtBox) const;
    bool MayLandAgain(const Hit& hit, ControlsScript& opponent) const;
    // Returns true for a throw, which ends the frame's detection.
    bool ResolveContact(const std::shared_ptr<MoveInfo>& move, const std::shared_ptr<Hit>& hit,
                        ControlsScript& opponent, const std::vector<FPVector>& locations);
    void ResolveThrow(const Hit& hit, ControlsScript& opponent);
    Fix64 MoveDamageMultiplier(const MoveInfo& move, bool onBlock) const;
    Fix64 MoveStunMultiplier(const MoveInfo& move, bool onBlock) const;
    void PullSelfIn(const Hit& hit, ControlsScript& opponent);
    std::shared_ptr<PullIn> MakePullIn(const PullIn& source, const FPVector& anchor, int32_t xSign) const;
    void PushSelf(const Hit& hit, bool blocked);
    void PushBackFromCorner(const Hit& hit, ControlsScript& opponent);

    // Effects shared by hits, blocks and parries (ControlsScriptHitsEffects.cpp).
    static const HitTypeOptions& HitEffectsOf(HitStrengh hitStrength);
    static const LanguageOptions& Texts();
    CameraScript* FightCamera() const;
    void HitPauseFor(HitStrengh strength, Fix64 freezingTime);
    void ScheduleHitReset(const HitTypeOptions& effects, Sizes spaceBetweenHits, bool blockOrParry);
    int32_t PushDirection(ControlsScript& attacker, bool ignoreDirection) const;
    void PushAway(const Hit& hit, const FPVector& push, ControlsScript& attacker, bool ignoreDirection);
    // Particle (only where there is a contact point), sound, feedback and shakes of a reaction.
    void PlayHitEffects(const HitTypeOptions& effects, HitEffectSpawnPoint spawnPoint,
                        const std::vector<FPVector>& location, Platform::SceneObject* parent);
    void SpawnHitParticle(const HitTypeOptions& effects, const FPVector& point, Platform::SceneObject* parent);
    const HitBox* StruckBox(const HitBox* given) const;

    // The hit reaction, on the defender (ControlsScriptHitsReaction.cpp).
    struct HitReaction;
    bool TakeStagger(HitReaction& reaction);
    void TakeTheHit(const HitReaction& reaction);
    bool OpenCounterLinks(const HitReaction& reaction);
    bool CounterLinkMatches(const FrameLink& link, const HitReaction& reaction) const;
    void PullInTowards(const Hit& hit, ControlsScript& attacker);
    void ApplyHitGrounding(const Hit& hit);
    void ChooseHitClip(HitReaction& reaction);
    BasicMoveReference GroundedHitClip(const Hit& hit, const HitBox* struck) const;
    bool HasClip(BasicMoveReference reference) const;
    void ReportMissingHitClip(BasicMoveReference clip, bool groundedKnockBack) const;
    void ChooseHitEffects(HitReaction& reaction);
    bool ApplyArmor(HitReaction& reaction);
    void InterruptOwnMove(HitReaction& reaction);
    bool IsCounterHitPhase(const MoveInfo& move) const;
    void TradeHits();
    void TakeHitMeters(const HitReaction& reaction);
    void OverrideCameraSpeed(const Hit& hit);
    bool KeepsItsFooting(const HitReaction& reaction) const;
    void StunFromHit(const HitReaction& reaction);
    void ChoosePush(HitReaction& reaction);
    void Juggle(HitReaction& reaction);
    void ApplyJuggleWeight(const Hit& hit);
    void ChangeStateOnHit(const HitReaction& reaction);
    void LaunchIntoTheAir(HitReaction& reaction);
    void ReactOnTheGround(HitReaction& reaction);
    void PlayHitClip(const HitReaction& reaction);
    void FinishHit(const HitReaction& reaction);

    // Blocks and parries (ControlsScriptBlocks.cpp).
    void EnterBlockPose();
    BasicMoveReference BlockClip(const HitBox* struck) const;
    BasicMoveReference ParryClip(const HitBox* struck) const;
    // Plays a block or parry reaction clip (replayed), reporting a missing one; returns its name.
    std::string PlayReactionClip(BasicMoveReference clip, int32_t clipNumber);
    void ApplyParryGauges(const std::vector<MeterAdjustment>& adjustments, ControlsScript& attacker);

    // Stun and stand-up (ControlsScriptStun.cpp).
    struct StandUpChoice
    {
        const SubKnockdownOptions* options = nullptr; // the knock-down options of the matched row
        bool chosen = false;                          // the stun is down to the row's stand-up time
        BasicMoveReference standUp = BasicMoveReference::StandUpDefault;
    };
    void CountDownStun();
    bool IsReactionPlaying(BasicMoveReference reaction) const;
    StandUpChoice ChooseStandUp();
    void PlayStandUp(BasicMoveReference standUp, const SubKnockdownOptions& options);
    void ApplyQuickAndDelayedStand(const SubKnockdownOptions& options);
    void AnnounceComboAfterExecution();
    void ClearStunAndCombo();
    void TakePostureAfterStun();

    // Meter adjustments (ControlsScriptDamage.cpp).
    void AdjustGauge(const MeterAdjustment& adjustment, ControlsScript& target);
    Fix64 AdjustLife(const MeterAdjustment& adjustment, ControlsScript& target, Fix64 damageMultiplier, bool isHit);
    Fix64 DamageOf(const MeterAdjustment& adjustment, ControlsScript& target, Fix64 damageMultiplier, bool isHit) const;

public:
    // ---- facing ---------------------------------------------------------------------------------------------------
    void InvertRotation(int32_t newMirror = 0); // 0 flips the present value
    void FixCharacterRotation();
    void ForceMirror(bool toggle);
    bool IsSideSwitchEnabled() const;
    void ValidateRotation(bool byPass);
    void TestCharacterRotation(Fix64 rotationSpeed = 0, bool forceMirror = false);
    void LookAtTarget();
    void LookAtTarget(const Platform::Ref<ControlsScript>& newTarget, bool save);
    // Sign of forward for forces and pushes: 1 in _3DArena, else -mirror.
    int32_t GetDirection() const;

    // ---- small operations -------------------------------------------------------------------------------------------
    void ToggleHeadLook(bool flag);
    void HighlightOn(const Platform::Ref<Platform::SceneObject>& target, bool flag);
    void HighlightOff();

    // The shop's test whether a move was bought, installed by the game layer's wallet. Without one every shop
    // move counts as locked.
    static inline bool (*moveUnlocked)(const std::string& moveName) = nullptr;

    static void Describe(Reflect::Fields<ControlsScript>& f);

private:
    // Set-up (ControlsScript.cpp).
    void FindHitVibration();
    void StoreNormalMaterials();
    void SetUpHeadLook();
    void PlaceByGameplayType();
    FPLibrary::FPQuaternion RoundRotation() const;

    // Frame step (ControlsScriptStep.cpp).
    void RecordDebugInputs(const InputDictionary& currentInputs);
    void FollowActiveOpponent();
    void UpdateAllMeters();
    void CountDownButtonSequence();
    void CountDownParryWindow();
    void AimHeadLook();
    void ReturnToIdleTarget();
    void CastPendingAssistMoves();
    void UpdateNormalizedDistance();
    void CopySimulationToScene();
    bool IsCrouchHeld() const;
    void CheckStandState();
    bool MayRest() const;
    void Rest();
    void StandUpFromCrouch();
    void PlayRestingClips();
    void ResolveMove();
    void AgeStoredMove();
    bool StoredMoveMayExecute();
    bool StoredMoveIsLinked();
    void ExecuteStoredMove();
    void ApplyImpactShakes();
    void shake();
    void shakeCam();
    void ApplyDizzy();
    void ApplyRootMotion();
    std::string InputViewer(const InputDictionary& currentInputs);
    void RunDebugger(const std::string& inputDebugger);
    bool IsFrozen() const;
    bool IsGrounded() const;
    FPVector Position() const { return worldTransform._position; }

    // Meters (ControlsScriptMeters.cpp).
    void RunMeterState(MeterInfo& meterInfo);
    void RunMeterStatuses(MeterInfo& meterInfo, const GaugeInfo* gauge);
    void CompleteMeterStatus(MeterStatus& status, const GaugeInfo* gauge);

    // Facing (ControlsScriptFacing.cpp).
    void ScaleFlip(bool flip);
    bool MayTurn() const;
    void SwitchSide(int32_t newMirror, bool autoMirror);
    std::optional<std::pair<Fix64, Fix64>> SidesToCompare() const;
    void TurnTowardsStandardRotation(Fix64 rotationSpeed);

    // Input translation (ControlsScriptInput.cpp).
    void ReleaseAxes(const InputDictionary& previousInputs, const InputDictionary& currentInputs);
    void ReleaseRole(ButtonPress role);
    bool TranslateAxis(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                       const InputDictionary& currentInputs);
    void HoldAxis(const InputReferences& reference, const InputEvents& event, ButtonPress role);
    void WalkOrSideStep(const InputReferences& reference, const InputEvents& event, ButtonPress role);
    void ReadyBlockAndParry(ButtonPress role, bool firstFrame);
    bool MayStartParry() const;
    bool TestDiagonal(const InputReferences& reference, ButtonPress role, const InputDictionary& currentInputs);
    void WalkInArena(FPVector& walk, const InputReferences& reference, const InputEvents& event);
    void TranslateButton(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                         const InputDictionary& previousInputs, const InputDictionary& currentInputs);
    void PressButton(const InputReferences& reference, ButtonPress role, bool wasPressed,
                     const InputDictionary& currentInputs);
    bool UsesBlockButton(ButtonPress role) const;
    void HoldBlockButton(ButtonPress role);
    void TapParryButton(ButtonPress role);
    void TestPlinking(const InputReferences& reference, ButtonPress role, const InputDictionary& currentInputs);
    void ReleaseButton(ButtonPress role);
    void StoreMove(const std::shared_ptr<MoveInfo>& move);
    void ReleasePressureSensitiveJump(ButtonPress button);
    void PressJump(ButtonPress button);
    void ShowInputViewerIcons(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                              const InputDictionary& currentInputs);

    // Move execution (ControlsScriptMoves.cpp).
    void LeaveWalkingForMove();
    void PrepareHitBoxesForMove(const MoveInfo& move);
    void ApplyFacingOverrides(const MoveInfo& move, bool starting);
    void SetDefaultBodyPartVisibility(MoveInfo& move);
    void UpdateFrameData(MoveInfo& move);
    void ApplySpeedKeys(MoveInfo& move);
    void ReleaseStunByOwnConditions(MoveInfo& move);
    void UpdateBlockableArea(MoveInfo& move);
    FPVector BlockableAreaPosition(const MoveInfo& move, const BlockArea& area) const;
    FPVector BodyPartPoint(const MoveInfo& move, BodyPart bodyPart, int32_t customIndex) const;
    std::string SpawnName(const std::string& templateName) const;
    void LaunchProjectiles(MoveInfo& move);
    void SetUpProjectile(ProjectileMoveScript& script, const MoveInfo& move, const Projectile& projectile);
    void CastParticleEffects(MoveInfo& move);
    void CastMeterSettings(MoveInfo& move);
    void CastAppliedForces(MoveInfo& move);
    void CastBodyPartVisibility(MoveInfo& move);
    void CastSlowMotion(MoveInfo& move);
    void CastSoundsAndAlerts(MoveInfo& move);
    void CastSortOrder(MoveInfo& move);
    void CastStanceAndStateChanges(MoveInfo& move);
    void CastTeleports(MoveInfo& move);
    void CastOpponentOverrides(MoveInfo& move);
    void OverrideOpponent(const OpponentOverride& entry);
    void PlaceOpponent(ControlsScript& opponent, const FPVector& offset);
    void CastAssists(MoveInfo& move);
    void CastLockOnTargets(MoveInfo& move);
    static Platform::Ref<ControlsScript> NextMember(const std::vector<Platform::Ref<ControlsScript>>& team,
                                                    const ControlsScript* current);
    void CastCharacterSwitches(MoveInfo& move);
    void ApplyInvincibleBodyParts(MoveInfo& move);
    void UpdateFrameLinks(MoveInfo& move);
    void UpdateMoveLockLink(const MoveInfo& move, FrameLink& link);
    bool EndMoveWhenOver(MoveInfo& move);
    void AdvanceMove(MoveInfo& move);

    // Cinematic takes (ControlsScriptCinematic.cpp).
    void CastCameraMovements(MoveInfo& move);
    void StartTake(CinematicCamera& take);
    void PauseFightersForTake(Fix64 myAnimationSpeed, Fix64 opAnimationSpeed, bool freezePhysics);
    std::vector<ControlsScript*> FightersAroundTake(bool everyone);
    void StartAnimationFileTake(const CinematicCamera& take);
    void RemoveCameraRig();
    void StartLegacyEditorTake(const CinematicCamera& take);
    void StartPrefabTake(const CinematicCamera& take);
    void PlayKeyFrames(const CinematicCamera& take);
};

} // namespace Ovak3D
