// Field tables of the stored game state: the state dump, the state comparison and the reflective recorder walk
// them.
#include "Core/Network/States/FluxStates.h"

#include "Core/Animation/LegacyAnimationData.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/BasicMoves.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Network/Netcode/RecordVar.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Graphic.h"

// A delayed action is stored with its remaining steps; its action is a (target, member) value without a table.
template <>
struct Reflect::Describe<Ovak3D::DelayedAction>
{
    // With steps as the only row, a walker tells two pending actions apart by their countdown
    // alone: two different actions that both have 3 steps left read the same here.
    static void Build(Fields<Ovak3D::DelayedAction>& f) { f("steps", &Ovak3D::DelayedAction::steps); }
};

namespace Ovak3D {

namespace {
// The recorder descends into every state record.
void RegisterInterfaces()
{
    using OvakNetcode::RecordVar;
    // Each record with a Describe member in this file has its line here, the root included. A new
    // record needs both halves: Describe gives the walkers its fields, and the registration lets
    // the recorder go down into it. DelayedAction has a table but no line in this list.
    RecordVar::RegisterInterface<FluxStates>();
    RecordVar::RegisterInterface<GlobalState>();
    RecordVar::RegisterInterface<RandomState>();
    RecordVar::RegisterInterface<TransformState>();
    RecordVar::RegisterInterface<InstantiatedGameObjectState>();
    RecordVar::RegisterInterface<GUIState>();
    RecordVar::RegisterInterface<InputIconGroupState>();
    RecordVar::RegisterInterface<InputIconState>();
    RecordVar::RegisterInterface<CameraState>();
    RecordVar::RegisterInterface<CharacterState>();
    RecordVar::RegisterInterface<MeterState>();
    RecordVar::RegisterInterface<MeterStatusState>();
    RecordVar::RegisterInterface<MoveState>();
    RecordVar::RegisterInterface<HitState>();
    RecordVar::RegisterInterface<PullInState>();
    RecordVar::RegisterInterface<PhysicsState>();
    RecordVar::RegisterInterface<MoveSetState>();
    RecordVar::RegisterInterface<ButtonSequenceState>();
    RecordVar::RegisterInterface<MovePlayedState>();
    RecordVar::RegisterInterface<AnimatiorState>();
    RecordVar::RegisterInterface<LegacyClipState>();
    RecordVar::RegisterInterface<ClipRecordState>();
    RecordVar::RegisterInterface<AnimationDataState>();
    RecordVar::RegisterInterface<HitBoxesState>();
    RecordVar::RegisterInterface<CustomHitBoxesState>();
    RecordVar::RegisterInterface<HitBoxState>();
    RecordVar::RegisterInterface<HurtBoxState>();
    RecordVar::RegisterInterface<BlockAreaState>();
    RecordVar::RegisterInterface<FluxBattleGUIState>();
}
} // namespace

// A row in these tables pairs a string with a pointer to member. The compiler checks the pointer,
// but the string is free text, so renaming a member means editing both. A member without a row
// still compiles and still travels with a copied record, yet a walk of the table does not show it.
void RandomState::Describe(Reflect::Fields<RandomState>& f)
{
    using R = RandomState;
    // A state comparison sees the random source only through these two rows, so a difference in
    // either one counts as a different state. A further member added to the record would need its
    // own row to be noticed.
    f("mt", &R::mt)("mti", &R::mti);
}

void TransformState::Describe(Reflect::Fields<TransformState>& f)
{
    using R = TransformState;
    // The fp pair and the plain pair are separate rows, and nothing here derives one from the
    // other. A record in which only one of them was updated therefore differs from its neighbour
    // in just that row.
    f("fpPosition", &R::fpPosition)("fpRotation", &R::fpRotation);
    f("position", &R::position)("localPosition", &R::localPosition);
    f("rotation", &R::rotation)("localRotation", &R::localRotation);
    f("localScale", &R::localScale)("active", &R::active);
}

void InstantiatedGameObjectState::Describe(Reflect::Fields<InstantiatedGameObjectState>& f)
{
    using R = InstantiatedGameObjectState;
    f("id", &R::id)("gameObject", &R::gameObject);
    f("mrFusion", &R::mrFusion)("creationFrame", &R::creationFrame);
    // The table ties no condition to the flag: destructionFrame is a row whether or not
    // hasDestructionFrame is set. Two records without a destruction frame compare equal only if
    // they also hold the same leftover number, so a capture has to fill it consistently.
    f("hasDestructionFrame", &R::hasDestructionFrame)("destructionFrame", &R::destructionFrame);
    // A nested record takes one row here and brings its own table, so fields added to
    // TransformState appear under this entry without a change to this function.
    f("transformState", &R::transformState);
}

void GlobalState::Describe(Reflect::Fields<GlobalState>& f)
{
    using R = GlobalState;
    f("freeCamera", &R::freeCamera)("freezePhysics", &R::freezePhysics);
    f("newRoundCasted", &R::newRoundCasted)("normalizedCam", &R::normalizedCam);
    f("pauseTimer", &R::pauseTimer)("timer", &R::timer);
    // These two rows grow and shrink with the match, unlike the plain values around them. What a
    // walker sees of a delayed action is decided by the DelayedAction table at the top of the
    // file.
    f("delayedActions", &R::delayedActions)("instantiatedObjects", &R::instantiatedObjects);
    f("matchState", &R::matchState)("currentRound", &R::currentRound);
    f("lockInputs", &R::lockInputs)("lockMovements", &R::lockMovements);
    f("finisherPlayed", &R::finisherPlayed)("timeScale", &R::timeScale);
    // intTimer is listed beside timer although the names suggest one clock. They are independent
    // members, and dropping either row would hide a drift between them.
    f("intTimer", &R::intTimer)("gameRunning", &R::gameRunning);
    f("p1ControlsScript", &R::p1ControlsScript)("p2ControlsScript", &R::p2ControlsScript);
    f("endRoundLockPreventionCounter", &R::endRoundLockPreventionCounter)("loser", &R::loser);
    // The random source belongs to the global record, so two states that agree on everything
    // visible still differ if one of them has drawn more random numbers.
    f("random", &R::random);
}

void InputIconState::Describe(Reflect::Fields<InputIconState>& f)
{
    using R = InputIconState;
    f("image", &R::image)("sprite", &R::sprite);
    f("isActive", &R::isActive);
}

void InputIconGroupState::Describe(Reflect::Fields<InputIconGroupState>& f)
{
    using R = InputIconGroupState;
    // This isActive belongs to the group and is separate from the isActive of a single icon. A
    // table is typed by its own record, so equal field names in different records do not clash.
    f("inputs", &R::inputs)("isActive", &R::isActive);
}

void GUIState::Describe(Reflect::Fields<GUIState>& f)
{
    using R = GUIState;
    // The two players have separate rows, so a mismatch in the icons already names the side it
    // came from.
    f("player1InputIcons", &R::player1InputIcons)("player2InputIcons", &R::player2InputIcons);
}

void CameraState::Describe(Reflect::Fields<CameraState>& f)
{
    using R = CameraState;
    // Local and world values are both listed. If a parent of the camera moves, the world rows can
    // change while the local rows stay as they were, and a comparison then shows which of the two
    // happened.
    f("localPosition", &R::localPosition)("localRotation", &R::localRotation);
    f("position", &R::position)("rotation", &R::rotation);
    f("cameraScript", &R::cameraScript)("cinematicFreeze", &R::cinematicFreeze);
    f("currentLookAtPosition", &R::currentLookAtPosition)("defaultCameraPosition", &R::defaultCameraPosition);
    f("defaultDistance", &R::defaultDistance)("enabled", &R::enabled);
    f("fieldOfView", &R::fieldOfView)("freeCameraSpeed", &R::freeCameraSpeed);
    f("lastOwner", &R::lastOwner)("killCamMove", &R::killCamMove);
    f("movementSpeed", &R::movementSpeed)("rotationSpeed", &R::rotationSpeed);
    f("standardGroundHeight", &R::standardGroundHeight)("targetPosition", &R::targetPosition);
    // The targets are rows apart from the current rotation, position and fieldOfView. Two cameras
    // at the same spot, one at rest and one about to move on, are told apart only by these target
    // rows.
    f("targetRotation", &R::targetRotation)("targetFieldOfView", &R::targetFieldOfView);
    f("cameraFade", &R::cameraFade)("currentScreenOverlayColor", &R::currentScreenOverlayColor);
}

void MeterStatusState::Describe(Reflect::Fields<MeterStatusState>& f)
{
    using R = MeterStatusState;
    // actionDelay and secondsPlayed also occur in the MeterState table. Those are the values of
    // the whole meter, these the values of one status, so a change to one table does not carry
    // over to the other.
    f("meterFlowDirection", &R::meterFlowDirection)("actionDelay", &R::actionDelay);
    f("totalFlow", &R::totalFlow)("flowDuration", &R::flowDuration);
    f("inhibitUpdate", &R::inhibitUpdate)("stack", &R::stack);
    f("castMoveOnCompletion", &R::castMoveOnCompletion)("castStanceOnCompletion", &R::castStanceOnCompletion);
    f("newStanceOnCompletion", &R::newStanceOnCompletion)("secondsPlayed", &R::secondsPlayed);
    f("flowTimer", &R::flowTimer)("completed", &R::completed);
}

void MeterState::Describe(Reflect::Fields<MeterState>& f)
{
    using R = MeterState;
    f("maxValue", &R::maxValue)("maxPercentage", &R::maxPercentage);
    // meterState here and meterStatusStates below differ by a few letters but are two members.
    // Mixing up the pointers may go unnoticed, because the string beside each pointer is not
    // checked against it.
    f("minPercentage", &R::minPercentage)("meterState", &R::meterState);
    f("actionDelay", &R::actionDelay)("flowSpeed", &R::flowSpeed);
    f("gaugeId", &R::gaugeId)("description", &R::description);
    f("visible", &R::visible)("meterStatusStates", &R::meterStatusStates);
    f("secondsPlayed", &R::secondsPlayed)("currentValue", &R::currentValue);
}

void HitState::Describe(Reflect::Fields<HitState>& f)
{
    using R = HitState;
    // The counter is a row of its own and is not worked out from the length of impactList, so a
    // walk reports the two separately even if they disagree.
    f("impactList", &R::impactList)("hitCounter", &R::hitCounter);
}

void MoveState::Describe(Reflect::Fields<MoveState>& f)
{
    using R = MoveState;
    // The rows of a move fall into its progress, its hit results, the flags of what it has already
    // cast, and its camera and block area values. The order of the calls sets the order in which
    // the rows are added, so a new row in the middle shifts those after it.
    f("move", &R::move)("kill", &R::kill);
    f("armorHits", &R::armorHits)("currentFrame", &R::currentFrame);
    f("overrideStartupFrame", &R::overrideStartupFrame)("animationSpeedTemp", &R::animationSpeedTemp);
    f("currentTick", &R::currentTick)("hitConfirmOnBlock", &R::hitConfirmOnBlock);
    f("hitConfirmOnParry", &R::hitConfirmOnParry)("hitConfirmOnStrike", &R::hitConfirmOnStrike);
    f("hitAnimationOverride", &R::hitAnimationOverride)("standUpOptions", &R::standUpOptions);
    f("currentFrameData", &R::currentFrameData)("lastFramePlayed", &R::lastFramePlayed);
    f("hitStates", &R::hitStates)("frameLinkStates", &R::frameLinkStates);
    // Flag lists of a move are SharedLists. One without entries has no storage: size() gives 0 and
    // begin() gives null, so a walker has to read the count before it touches an element.
    f("castedGauge", &R::castedGauge)("castedBodyPartVisibilityChange", &R::castedBodyPartVisibilityChange);
    f("castedProjectile", &R::castedProjectile)("castedAppliedForce", &R::castedAppliedForce);
    f("castedOpAppliedForce", &R::castedOpAppliedForce)("castedCharacterAssist", &R::castedCharacterAssist);
    f("castedMoveParticleEffect", &R::castedMoveParticleEffect)("castedSlowMoEffect", &R::castedSlowMoEffect);
    f("castedSoundEffect", &R::castedSoundEffect)("castedInGameAlert", &R::castedInGameAlert);
    f("castedStanceChange", &R::castedStanceChange)("castedStateChange", &R::castedStateChange);
    f("castedTeleport", &R::castedTeleport)("castedCameraMovement", &R::castedCameraMovement);
    f("castedLockOnTarget", &R::castedLockOnTarget)("cameraOver", &R::cameraOver);
    f("castedOpponentOverride", &R::castedOpponentOverride)("cameraTime", &R::cameraTime);
    f("cancelable", &R::cancelable)("movelocked", &R::movelocked);
    // The block area position and its previous value are kept as two rows, as in BlockAreaState,
    // since the earlier position cannot be worked out from the current one.
    f("frameLinkLockToggles", &R::frameLinkLockToggles)("blockableAreaPosition", &R::blockableAreaPosition);
    f("blockableAreaPrevPosition", &R::blockableAreaPrevPosition);
}

void PullInState::Describe(Reflect::Fields<PullInState>& f)
{
    using R = PullInState;
    // The target position and distance stand beside the pullIn row without depending on it, so
    // they are walked even when that one is empty.
    f("pullIn", &R::pullIn)("position", &R::position);
    f("targetDistance", &R::targetDistance);
}

void PhysicsState::Describe(Reflect::Fields<PhysicsState>& f)
{
    using R = PhysicsState;
    f("activeForces", &R::activeForces)("angularDirection", &R::angularDirection);
    f("airTime", &R::airTime)("appliedGravity", &R::appliedGravity);
    f("currentAirJumps", &R::currentAirJumps)("freeze", &R::freeze);
    f("groundBounceTimes", &R::groundBounceTimes)("horizontalJumpForce", &R::horizontalJumpForce);
    // ControlsScript::ResetData clears isLanding and isTakingOff on the physics component. States
    // taken on either side of a round reset can therefore differ in these rows although the
    // fighter has not moved.
    f("isGroundBouncing", &R::isGroundBouncing)("isLanding", &R::isLanding);
    f("isTakingOff", &R::isTakingOff)("isWallBouncing", &R::isWallBouncing);
    f("moveDirection", &R::moveDirection)("overrideAirAnimation", &R::overrideAirAnimation);
    f("overrideStunAnimation", &R::overrideStunAnimation)("verticalTotalForce", &R::verticalTotalForce);
    f("wallBounceTimes", &R::wallBounceTimes)("currentPhysicsData", &R::currentPhysicsData);
}

void ButtonSequenceState::Describe(Reflect::Fields<ButtonSequenceState>& f)
{
    using R = ButtonSequenceState;
    // Both rows are needed to tell a held sequence from a tapped one: the same buttonPresses with
    // another chargeTime is a different state.
    f("buttonPresses", &R::buttonPresses)("chargeTime", &R::chargeTime);
}

void MovePlayedState::Describe(Reflect::Fields<MovePlayedState>& f)
{
    using R = MovePlayedState;
    // The move is stored together with its frame, so the same move played twice gives two entries
    // that differ in the frame row.
    f("move", &R::move)("frame", &R::frame);
}

void AnimationDataState::Describe(Reflect::Fields<AnimationDataState>& f)
{
    using R = AnimationDataState;
    f("legacyAnimationData", &R::legacyAnimationData)("mecanimAnimationIndex", &R::mecanimAnimationIndex);
    f("normalizedSpeed", &R::normalizedSpeed)("normalizedTime", &R::normalizedTime);
    // Progress is listed in several units, here ticks and frames, and below real frames and
    // seconds. They are separate counters, so two states can agree on framesPlayed and still
    // differ in secondsPlayed.
    f("ticksPlayed", &R::ticksPlayed)("framesPlayed", &R::framesPlayed);
    f("realFramesPlayed", &R::realFramesPlayed)("secondsPlayed", &R::secondsPlayed);
    f("speed", &R::speed)("timesPlayed", &R::timesPlayed);
}

void AnimatiorState::Describe(Reflect::Fields<AnimatiorState>& f)
{
    using R = AnimatiorState;
    f("currentAnimationData", &R::currentAnimationData)("currentMirror", &R::currentMirror);
    f("currentState", &R::currentState)("currentSpeed", &R::currentSpeed);
    f("currentInput", &R::currentInput);
    f("transitionDuration", &R::transitionDuration)("transitionTime", &R::transitionTime);
    // weightList, speedList and timeList are separate rows rather than one list of records. A
    // mismatch in one of them is reported without the other two being involved.
    f("weightList", &R::weightList)("speedList", &R::speedList);
    f("timeList", &R::timeList)("globalSpeed", &R::globalSpeed);
    f("lastPosition", &R::lastPosition)("deltaDisplacement", &R::deltaDisplacement);
    f("clipStates", &R::clipStates)("clipRecords", &R::clipRecords);
}

void ClipRecordState::Describe(Reflect::Fields<ClipRecordState>& f)
{
    using R = ClipRecordState;
    // Three rows in one statement mean the same as three statements: each call adds one field, and
    // the grouping is layout only.
    f("index", &R::index)("speed", &R::speed)("normalizedSpeed", &R::normalizedSpeed);
    f("timesPlayed", &R::timesPlayed)("wrapMode", &R::wrapMode);
}

void LegacyClipState::Describe(Reflect::Fields<LegacyClipState>& f)
{
    using R = LegacyClipState;
    f("name", &R::name)("time", &R::time)("speed", &R::speed)("weight", &R::weight)("wrapMode", &R::wrapMode);
    // The fade rows complete the weight. Two clips with a weight of 0.5, one heading for a
    // fadeTarget of 0 and the other for 1, look alike in the rows above and differ only here.
    f("enabled", &R::enabled)("fading", &R::fading)("fadeTarget", &R::fadeTarget)("fadeRate", &R::fadeRate);
    f("stopWhenFaded", &R::stopWhenFaded);
}

void MoveSetState::Describe(Reflect::Fields<MoveSetState>& f)
{
    using R = MoveSetState;
    f("combatStance", &R::combatStance)("totalAirMoves", &R::totalAirMoves);
    f("animationPaused", &R::animationPaused)("overrideNextBlendingValue", &R::overrideNextBlendingValue);
    // The animator row leads on to the nested animation record, while the other rows of this table
    // belong to the move set itself.
    f("lastTimePress", &R::lastTimePress)("animator", &R::animator);
    f("chargeValues", &R::chargeValues)("lastButtonPresses", &R::lastButtonPresses);
    f("lastMovesPlayed", &R::lastMovesPlayed);
}

void CustomHitBoxesState::Describe(Reflect::Fields<CustomHitBoxesState>& f)
{
    using R = CustomHitBoxesState;
    // The clip is listed with its speed and frame count, so replaying the same clip at another
    // speed already counts as a different state.
    f("clip", &R::clip)("speed", &R::speed);
    f("preview", &R::preview)("totalFrames", &R::totalFrames);
    f("customHitBoxes", &R::customHitBoxes)("definition", &R::definition);
}

void HitBoxState::Describe(Reflect::Fields<HitBoxState>& f)
{
    using R = HitBoxState;
    f("bodyPart", &R::bodyPart)("state", &R::state);
    f("hide", &R::hide)("visibility", &R::visibility);
    f("collisionType", &R::collisionType)("type", &R::type);
    f("shape", &R::shape)("mappedPosition", &R::mappedPosition);
    // radius and rect are both rows whatever shape holds, because the table makes no choice by
    // shape. A value left in the one that is not in use still takes part in a comparison.
    f("localPosition", &R::localPosition)("radius", &R::radius);
    f("rect", &R::rect)("offSet", &R::offSet);
    f("invertOffSetRightSide", &R::invertOffSetRightSide)("position", &R::position);
}

void HurtBoxState::Describe(Reflect::Fields<HurtBoxState>& f)
{
    using R = HurtBoxState;
    f("bodyPart", &R::bodyPart)("useRenderBounds", &R::useRenderBounds);
    // The index says which hit box definition the entry came from. It is a plain number, so it has
    // a meaning only next to the definitions it was taken from.
    f("hitBoxDefinitionIndex", &R::hitBoxDefinitionIndex)("offSet", &R::offSet);
    f("invertOffSetRightSide", &R::invertOffSetRightSide)("position", &R::position);
    f("radius", &R::radius)("rect", &R::rect);
    f("rendererBounds", &R::rendererBounds)("shape", &R::shape);
    f("type", &R::type);
}

void BlockAreaState::Describe(Reflect::Fields<BlockAreaState>& f)
{
    using R = BlockAreaState;
    f("blockArea", &R::blockArea)("position", &R::position);
    // prevPosition sits beside position so that the movement between two steps survives in a
    // single record, without a look at the state before it.
    f("prevPosition", &R::prevPosition);
}

void HitBoxesState::Describe(Reflect::Fields<HitBoxesState>& f)
{
    using R = HitBoxesState;
    f("isHit", &R::isHit)("hitConfirmType", &R::hitConfirmType);
    // inverted is the flag that ControlsScript::PlaceByGameplayType sets for a mirrored second
    // player.
    f("collisionBoxSize", &R::collisionBoxSize)("inverted", &R::inverted);
    f("bakeSpeed", &R::bakeSpeed)("deltaPosition", &R::deltaPosition);
    f("customHitBoxes", &R::customHitBoxes)("hitBoxes", &R::hitBoxes);
    // Active hurt boxes and the blockable area belong to the moment of the capture, so these rows
    // can change from frame to frame while the hit boxes above stay the same.
    f("activeHurtBoxes", &R::activeHurtBoxes)("blockableArea", &R::blockableArea);
    f("autoHitBoxes", &R::autoHitBoxes)("customBoxesInUse", &R::customBoxesInUse);
}

void CharacterState::Describe(Reflect::Fields<CharacterState>& f)
{
    using R = CharacterState;
    // This table and the one in ControlsScript::Describe do not use the same names throughout:
    // dizzyTimer here stands against dizzyTime there, lifeSettings against lifeInfo, gaugeSettings
    // against gaugeInfos. Search for both spellings when following a value.
    f("controlsScript", &R::controlsScript)("shellTransform", &R::shellTransform);
    f("characterTransform", &R::characterTransform)("playerNum", &R::playerNum);
    f("lifeSettings", &R::lifeSettings)("active", &R::active);
    f("afkTimer", &R::afkTimer)("airJuggleHits", &R::airJuggleHits);
    f("airRecoveryType", &R::airRecoveryType)("applyRootMotion", &R::applyRootMotion);
    f("blockStunned", &R::blockStunned)("comboDamage", &R::comboDamage);
    f("comboHitDamage", &R::comboHitDamage)("comboHits", &R::comboHits);
    f("consecutiveCrumple", &R::consecutiveCrumple)("currentBasicMove", &R::currentBasicMove);
    f("currentHit", &R::currentHit)("currentHitAnimation", &R::currentHitAnimation);
    f("currentState", &R::currentState)("currentSubState", &R::currentSubState);
    f("dizzyTimer", &R::dizzyTimer)("firstHit", &R::firstHit);
    f("gaugeSettings", &R::gaugeSettings)("hitDetected", &R::hitDetected);
    f("hitAnimationSpeed", &R::hitAnimationSpeed)("horizontalForce", &R::horizontalForce);
    f("isAirRecovering", &R::isAirRecovering)("isBlocking", &R::isBlocking);
    f("isCrouching", &R::isCrouching)("isDead", &R::isDead);
    f("isHoldingBlockButton", &R::isHoldingBlockButton)("isDelayStanding", &R::isDelayStanding);
    f("isQuickStanding", &R::isQuickStanding)("ignoreCollisionMass", &R::ignoreCollisionMass);
    // HighlightOn chooses its branch by a flag of this name. The stored shadings and colours it
    // puts back have no row here, so the table shows that a fighter is lit but not what it looked
    // like before.
    f("lit", &R::lit)("lockOnTarget", &R::lockOnTarget);
    f("lockXMotion", &R::lockXMotion)("lockYMotion", &R::lockYMotion);
    f("lockZMotion", &R::lockZMotion)("mirror", &R::mirror);
    f("normalizedDistance", &R::normalizedDistance)("normalizedJumpArc", &R::normalizedJumpArc);
    f("outroPlayed", &R::outroPlayed)("potentialBlock", &R::potentialBlock);
    f("potentialParry", &R::potentialParry)("roundMsgCasted", &R::roundMsgCasted);
    f("roundsWon", &R::roundsWon)("shakeCamera", &R::shakeCamera);
    f("shakeCharacter", &R::shakeCharacter)("shakeDensity", &R::shakeDensity);
    f("shakeCameraDensity", &R::shakeCameraDensity)("spriteRendererFlipX", &R::spriteRendererFlipX);
    f("staggered", &R::staggered)("standUpOverride", &R::standUpOverride);
    f("standardYRotation", &R::standardYRotation)("storedMoveTime", &R::storedMoveTime);
    f("stunTime", &R::stunTime)("activePullIn", &R::activePullIn);
    // Four moves are listed separately: the running one, the ones for entering and leaving, and
    // the one stored for later. Each can be present without the others.
    f("currentMove", &R::currentMove)("enterMove", &R::enterMove);
    f("exitMove", &R::exitMove)("storedMove", &R::storedMove);
    f("physics", &R::physics)("moveSet", &R::moveSet);
    f("hitBoxes", &R::hitBoxes)("gauges", &R::gauges);
    f("inputHeldDown", &R::inputHeldDown)("projectiles", &R::projectiles);
    f("opControlsScript", &R::opControlsScript)("shellScale", &R::shellScale);
    f("characterScale", &R::characterScale);
}

void FluxStates::Describe(Reflect::Fields<FluxStates>& f)
{
    using R = FluxStates;
    // This is the sole call of RegisterInterfaces, so the recorder learns the record types when
    // the root table is built. Building the table of a nested record on its own registers nothing.
    RegisterInterfaces();
    // The root splits the state into frame number, global values, battle GUI, camera and
    // characters, and the other records hang below these rows. One that cannot be reached from
    // here is not part of a walk that starts at the root.
    f("NetworkFrame", &R::NetworkFrame)("global", &R::global);
    f("battleGUI", &R::battleGUI)("camera", &R::camera);
    f("allCharacterStates", &R::allCharacterStates);
}

void FluxBattleGUIState::Describe(Reflect::Fields<FluxBattleGUIState>& f)
{
    using R = FluxBattleGUIState;
    // The input references of the players are two rows of the same form, so a change to one side's
    // row has to be repeated for the other.
    f("player1InputReferences", &R::player1InputReferences)("player2InputReferences", &R::player2InputReferences);
}
} // namespace Ovak3D
