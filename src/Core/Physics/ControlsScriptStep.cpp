// The frame step of a fighter, the stand-state test, buffered moves, shakes, dizziness, root motion, the input
// viewer and the debug text.
#include <random>
#include <sstream>

#include "Core/Animation/HeadLookScript.h"
#include "Core/Physics/ControlsScriptDetail.h"
#include "Platform/Render/Components.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

using namespace ControlsDetail;

// Runs one simulation step in a fixed order. The opponent is refreshed first because later steps
// read its position and hit boxes, and the scene copy comes last so that it shows the result of
// the whole step. Steps in between that test IsFrozen skip their work during a freeze, while the
// meters, the parry window and the shake timers keep running.
void ControlsScript::DoFixedUpdate(const InputDictionary& previousInputs, const InputDictionary& currentInputs)
{
    RecordDebugInputs(currentInputs);
    FollowActiveOpponent();
    UpdateAllMeters();
    CheckStandState();
    ResolveMove();
    // Inputs are translated only for the script currently registered as player one or player two.
    // Assists and scripts that are not registered skip this.
    if (!isAssist && (Ovak::p1ControlsScript.Get() == this || Ovak::p2ControlsScript.Get() == this))
        TranslateInputs(previousInputs, currentInputs);
    CountDownButtonSequence();
    // Called even when debugging is off, because it also fires the button events. It comes after
    // TranslateInputs since it reads inputHeldDown, and its text is kept for RunDebugger below.
    const std::string inputDebugger = InputViewer(currentInputs);
    ApplyRootMotion();
    ApplyImpactShakes();
    CountDownParryWindow();
    AimHeadLook();
    RunDebugger(inputDebugger);
    if (currentMove)
        ReadMove(currentMove);
    else
        ReturnToIdleTarget();
    ValidateRotation(false);
    if ((currentSubState == SubStates::Stunned || blockStunned) && stunTime > 0 && !IsFrozen())
        ApplyStun(previousInputs, currentInputs);
    if (dizzyTime > 0 && !IsFrozen() && !isDead)
        ApplyDizzy();
    if (GetActive())
        Physics().ApplyForces(currentMove);
    CastPendingAssistMoves();
    UpdateNormalizedDistance();
    CopySimulationToScene();
}

// ---- steps ------------------------------------------------------------------------------------------------------

void ControlsScript::RecordDebugInputs(const InputDictionary& currentInputs)
{
    // The three lists are parallel: index i describes the same input in each. A null reference
    // therefore still adds an empty name, which keeps the indices aligned.
    inputName.clear();
    axisRaw.clear();
    buttonP.clear();
    for (const auto& [reference, event] : currentInputs) {
        inputName.push_back(reference ? reference->inputButtonName : std::string());
        axisRaw.push_back(event.axisRaw);
        buttonP.push_back(event.button);
    }
}

void ControlsScript::FollowActiveOpponent()
{
    // An opponent that is still active is kept, whoever it is. Otherwise the choice falls back to
    // the registered fighter of the other side: player 1 gets 2, and any other number gets 1.
    if (opControlsScript && opControlsScript->gameObject().activeInHierarchy())
        return;
    opControlsScript = Ovak::GetControlsScript(playerNum == 1 ? 2 : 1);
}

void ControlsScript::UpdateAllMeters()
{
    UpdateMeterInfo(lifeInfo);
    for (GaugeInfo& gauge : gaugeInfos)
        UpdateMeterInfo(gauge, &gauge);
}

void ControlsScript::CountDownButtonSequence()
{
    // Frames are turned into seconds to match the timing option. At 60 frames per second, frame 90
    // is 1.5 s; with a last press at 1.0 s and a timing of 0.5 s the difference is not greater, so
    // the sequence survives until frame 91.
    const Fix64 now = Fix64(Ovak::currentFrame) / Fps();
    if (now - MoveSet().lastTimePress > myInfo->_executionTiming)
        MoveSet().ClearLastButtonSequence();
}

void ControlsScript::CountDownParryWindow()
{
    if (isAssist || potentialParry <= 0)
        return;
    potentialParry -= Step();
    // Subtracting a step can overshoot, so the window is pulled back to exactly zero, which the
    // test above treats as closed.
    if (potentialParry <= 0)
        potentialParry = 0;
}

void ControlsScript::AimHeadLook()
{
    // During a freeze or a cinematic the target is left untouched, so the head keeps its last aim
    // point.
    if (IsFrozen() || (cameraScript && cameraScript->cinematicFreeze))
        return;
    if (!headLookScript || !opControlsScript || !opControlsScript->myHitBoxesScript)
        return;
    headLookScript->target = opControlsScript->HitBoxes().GetTransformPosition(myInfo->headLook.target);
}

void ControlsScript::ReturnToIdleTarget()
{
    // Without a move to choose a target, the fighter aims at its opponent, except in the 3D arena
    // mode, where it has none. Hurt boxes left over from the last move are cleared here too.
    target = opControlsScript;
    HitBoxes().activeHurtBoxes.clear();
    if (Gameplay() == GameplayType::_3DArena)
        target = nullptr;
}

void ControlsScript::CastPendingAssistMoves()
{
    if (enterMove) {
        // The local pointer keeps the move alive during the cast, and the field is cleared
        // afterwards so that the entrance is cast once.
        const std::shared_ptr<MoveInfo> entrance = enterMove;
        CastMove(entrance, true, false, false);
        enterMove = nullptr;
    }
    // The exit move waits until the fighter stands, is not stunned and has no move running, so it
    // cannot cut off the entrance that was just cast. Unlike enterMove, exitMove is not cleared
    // here.
    if (stunTime == 0 && currentState == PossibleStates::Stand && !currentMove && !enterMove && exitMove)
        CastMove(exitMove, true, false, false);
}

void ControlsScript::UpdateNormalizedDistance()
{
    if (!opControlsScript)
        return;
    // Scales the distance to the range 0 to 1. With a maximum of 20, a distance of 5 gives 0.25
    // and a distance of 30 is clamped to 1. Without an opponent the last value stays.
    const Fix64 distance = FPVector::Distance(Position(), opControlsScript->Position());
    normalizedDistance = FPMath::Clamp(distance / Config().cameraOptions._maxDistance, 0, 1);
}

void ControlsScript::CopySimulationToScene()
{
    // The world position goes to the root object and the local position to the character model
    // below it, so an offset in localTransform, such as the one from shake, moves the model
    // without moving the fighter. In 2D the model also takes the rotation; in the other modes the
    // root does.
    transform().SetPosition(worldTransform._position.ToVector());
    if (character)
        character->transform().localPosition = localTransform._position.ToVector();
    if (Gameplay() == GameplayType::_2DFighter) {
        if (character)
            character->transform().localRotation = localTransform._rotation.ToQuaternion();
    } else {
        transform().SetRotation(worldTransform._rotation.ToQuaternion());
    }
}

bool ControlsScript::IsFrozen() const
{
    // A fighter without a physics script counts as not frozen, and in IsGrounded as not grounded.
    return myPhysicsScript && myPhysicsScript->freeze;
}

bool ControlsScript::IsGrounded() const
{
    return myPhysicsScript && myPhysicsScript->IsGrounded();
}

// ---- standing -----------------------------------------------------------------------------------------------

bool ControlsScript::IsCrouchHeld() const
{
    return !myInfo->customControls.disableCrouch && inputHeldDown[myInfo->customControls.crouchButton] != 0;
}

void ControlsScript::CheckStandState()
{
    // This must come before MayRest, which turns down a crouching fighter: releasing crouch then
    // leads to rest in the same step. If a condition fails, the previous state is kept.
    if (IsGrounded() && !IsCrouchHeld() && !HitBoxes().isHit && !currentMove && currentSubState != SubStates::Stunned)
        currentState = PossibleStates::Stand;
    if (MayRest())
        Rest();
    PlayRestingClips();
}

void ControlsScript::Rest()
{
    currentSubState = SubStates::Resting;
    isCrouching = false;
    // During block stun the substate is reset but no clip is started, so the current pose is not
    // replaced.
    if (!blockStunned)
        StandUpFromCrouch();
}

bool ControlsScript::MayRest() const
{
    MoveSetScript& moveSet = MoveSet();
    const bool matchLocksMovements = Ovak::MatchManager && Ovak::MatchManager->lockMovements;
    if (IsFrozen() || isDead || dizzyTime != 0 || currentSubState == SubStates::Stunned || !IsGrounded() ||
        Physics().IsMoving() || currentMove)
        return false;
    // Idle is on this list so that a fighter already idling does not have the clip started again
    // on each step.
    for (BasicMoveReference busy : {BasicMoveReference::Intro, BasicMoveReference::RoundWon,
                                    BasicMoveReference::TimeOut, BasicMoveReference::GameWon, BasicMoveReference::Idle})
        if (moveSet.IsBasicMovePlaying(busy, -1))
            return false;
    if (Physics().isTakingOff || Physics().isLanding)
        return false;
    // A crouching fighter may rest only while the match locks movements, which makes it stand up
    // even if crouch is still held.
    return !(currentState == PossibleStates::Crouch && !matchLocksMovements);
}

void ControlsScript::StandUpFromCrouch()
{
    MoveSetScript& moveSet = MoveSet();
    // Clip 2 of Crouching is the way back up. It is started only from clip 0 or 1 and clamped, so
    // it holds its last pose until another clip takes over.
    if (moveSet.AnimationExists(BasicMoveReference::Crouching, 2) &&
        (moveSet.IsBasicMovePlaying(BasicMoveReference::Crouching, 0) ||
         moveSet.IsBasicMovePlaying(BasicMoveReference::Crouching, 1))) {
        moveSet.PlayBasicMove(BasicMoveReference::Crouching, 2, false);
        moveSet.OverrideWrapMode(WrapMode::ClampForever);
    }
    if (isBlocking) {
        moveSet.PlayBasicMove(BasicMoveReference::BlockingHighPose, 0, false);
        return;
    }
    // Idle is held back until the stand-up clip has played through once; starting it at once would
    // cut the transition off. A blocking fighter has already returned above with the high blocking
    // pose.
    const bool standingUp = moveSet.IsBasicMovePlaying(BasicMoveReference::Crouching, 2) &&
                            moveSet.AnimationTimesPlayed(BasicMoveReference::Crouching, 2) == 0;
    if (!standingUp)
        moveSet.PlayBasicMove(BasicMoveReference::Idle, 0, false);
}

void ControlsScript::PlayRestingClips()
{
    MoveSetScript& moveSet = MoveSet();
    const bool matchLocks = Ovak::MatchManager && (Ovak::MatchManager->lockInputs || Ovak::MatchManager->lockMovements);
    // The timer counts unbroken idling only. Another clip, a match lock or a freeze sets it back
    // to zero, so the full interval has to pass again.
    if (!moveSet.IsBasicMovePlaying(BasicMoveReference::Idle, 0) || matchLocks || IsFrozen()) {
        afkTimer = 0;
        return;
    }
    afkTimer += Step();
    if (afkTimer < moveSet.basicMoves.idle._restingClipInterval)
        return;
    // The timer is reset before the clip is looked up. If the drawn clip does not exist, the
    // fighter just keeps idling and waits another interval.
    afkTimer = 0;
    const int32_t clip = FPRandom::Range(2, 6);
    if (moveSet.AnimationExists(BasicMoveReference::Idle, clip) &&
        !moveSet.IsBasicMovePlaying(BasicMoveReference::Idle, clip))
        moveSet.PlayBasicMove(BasicMoveReference::Idle, clip, false);
}

// ---- buffered moves -----------------------------------------------------------------------------------------

void ControlsScript::ResolveMove()
{
    // A freeze stops the buffer altogether: the stored move neither ages nor starts, so it still
    // has its remaining time when the freeze ends.
    if (IsFrozen())
        return;
    AgeStoredMove();
    if (currentMove && opControlsScript && !opControlsScript->isDead)
        MoveSet().GetNextMove(currentMove, storedMove);
    if (!storedMove)
        return;
    // While a move is running, only a move found in its frame links may follow. Another one stays
    // in the buffer and keeps ageing, and may still start once the current move is over.
    if (currentMove && !MoveSet().SearchMove(storedMove->guid, currentMove->frameLinks, false))
        return;
    if (StoredMoveMayExecute())
        ExecuteStoredMove();
}

void ControlsScript::AgeStoredMove()
{
    if (storedMoveTime > 0)
        storedMoveTime -= Step();
    if (storedMoveTime <= 0 && storedMove) {
        storedMoveTime = 0;
        // With NoBuffer an expired move is not dropped here; it stays until it is executed or
        // replaced.
        if (Config().executionBufferType != ExecutionBufferType::NoBuffer)
            storedMove = nullptr;
    }
}

// With a move running, OnlyMoveLinks leaves the decision to the links. AnyMove needs only fitting
// stances, and the remaining cases need an idle fighter and a recently stored move.
bool ControlsScript::StoredMoveMayExecute()
{
    const ExecutionBufferType bufferType = Config().executionBufferType;
    if (currentMove && bufferType == ExecutionBufferType::OnlyMoveLinks)
        return StoredMoveIsLinked();
    if (bufferType == ExecutionBufferType::AnyMove)
        return MoveSet().ValidateMoveStances(storedMove->selfConditions, *this, false);
    // The threshold lies two frames below the full buffer time. With a buffer of 10 frames at 60
    // frames per second it is 8/60 s: a move with 9/60 s left may start, one with 7/60 s left may
    // not.
    const Fix64 freshness = Fix64(Config().executionBufferTime - 2) / Fps();
    return !currentMove && storedMoveTime >= freshness &&
           MoveSet().ValidateMoveStances(storedMove->selfConditions, *this, false);
}

// Walks the current move's links: any open link lets the stored move start at the link's start-up frame.
bool ControlsScript::StoredMoveIsLinked()
{
    // Both flags carry over from link to link, so the order of frameLinks matters: links before
    // the first cancelable one are not offered.
    bool cancelable = false;
    bool ignoresConditions = false;
    for (FrameLink& link : currentMove->frameLinks) {
        cancelable = cancelable || link.cancelable;
        ignoresConditions = ignoresConditions || link.ignorePlayerConditions;
        if (!cancelable)
            continue;
        auto offer = [&](const std::shared_ptr<MoveInfo>& linked) {
            // Moves are compared by guid, not by pointer, so a separate instance of the same move
            // still matches. If several links match, the last one sets the frame; a
            // nextMoveStartupFrame of 5 stores 4.
            if (linked && linked->guid == storedMove->guid)
                storedMove->overrideStartupFrame = link.nextMoveStartupFrame - 1;
        };
        // A link with character-specific moves offers only those for this character's name, and
        // its general list is ignored.
        if (link.useCharacterMoves) {
            for (const CharacterSpecificMoves& specific : link.characterSpecificMoves)
                if (specific.characterName == myInfo->characterName)
                    offer(specific.move);
            continue;
        }
        for (const std::shared_ptr<MoveInfo>& linked : link.linkableMoves) {
            // An empty entry is logged and skipped, so the moves after it are still considered.
            if (!linked) {
                Log::Error("{}", "Null reference found under move " + currentMove->moveName + "'s chain moves.");
                continue;
            }
            offer(linked);
        }
    }
    if (!cancelable)
        return false;
    // The answer does not depend on whether a move matched above, because ResolveMove has already
    // checked the stored move against the links.
    return ignoresConditions || MoveSet().ValidateMoveStances(storedMove->selfConditions, *this, false);
}

void ControlsScript::ExecuteStoredMove()
{
    // The local pointer holds the move while the old one is ended and the new one set. Clearing
    // the buffer afterwards keeps the same move from starting again on the next step.
    const std::shared_ptr<MoveInfo> next = storedMove;
    KillCurrentMove();
    SetMove(next);
    storedMove = nullptr;
    storedMoveTime = 0;
}

// Either starts a move at once, ending the current one, or places it in the buffer for
// ResolveMove. Both paths use the result of InstantiateMove rather than the move passed in. A null
// move does nothing.
void ControlsScript::CastMove(const std::shared_ptr<MoveInfo>& move, bool overrideCurrentMove, bool forceGrounded,
                              bool castWarning)
{
    if (!move)
        return;
    // The check only reports: a move missing from the move set is logged and then cast all the
    // same.
    if (castWarning && !MoveSet().HasMove(move->guid))
        Log::Error("{}", "Move '" + move->moveName + "' could not be found under this character's move set.");
    if (overrideCurrentMove) {
        KillCurrentMove();
        SetMove(MoveSet().InstantiateMove(move));
    } else {
        storedMove = MoveSet().InstantiateMove(move);
    }
    if (forceGrounded)
        Physics().ForceGrounded();
}

// ---- shakes, dizziness, root motion ---------------------------------------------------------------------

void ControlsScript::ApplyImpactShakes()
{
    // The timer may end a step just below zero; the next step catches that and clears the flag.
    // With 0.02 left and steps of 1/60 s it goes to about 0.003, then to about -0.013, and is then
    // reset.
    if (shakeDensity < 0) {
        shakeDensity = 0;
        shakeCharacter = false;
    }
    if (shakeDensity > 0) {
        shakeDensity -= Step();
        if (HitBoxes().isHit && IsFrozen() && shakeCharacter)
            shake();
    }
    if (isAssist)
        return;
    if (shakeCameraDensity < 0) {
        shakeCameraDensity = 0;
        shakeCamera = false;
    }
    if (shakeCameraDensity > 0) {
        // The camera timer runs down three times as fast as the character's: 0.3 lasts about 6
        // steps at 60 frames per second.
        shakeCameraDensity -= Step() * 3;
        if (shakeCamera)
            shakeCam();
        // The three tests are independent. Calls within one step use the same seed and reach, so
        // their equal offsets add up.
        if (Physics().isGroundBouncing && Config().groundBounceOptions.shakeCamOnBounce)
            shakeCam();
        if (Physics().isWallBouncing && Config().wallBounceOptions.shakeCamOnBounce)
            shakeCam();
    }
}

void ControlsScript::shake()
{
    // The reach fades with the timer: a density of 0.5 gives at most 0.05 to either side. With
    // root motion off, ApplyRootMotion has zeroed the local position earlier in the step, so the
    // offsets do not pile up.
    const Fix64 reach = shakeDensity * Fix64::FromRaw(0x19999999); // 0.1
    localTransform._position.x += FPRandom::Range(-reach, reach);
}

void ControlsScript::shakeCam()
{
    // Presentation only: the camera shake never reaches the simulation. Its draws come from the frame number and
    // the player, so that a re-simulated frame shakes the camera exactly as it did the first time.
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera)
        return;
    // Doubling the frame number gives the two players different seeds: in frame 10 player 1 gets
    // 22 and player 2 gets 23, and frame 11 goes on with 24.
    std::minstd_rand generator(static_cast<uint32_t>(uint64_t(Ovak::currentFrame) * 2u + uint32_t(playerNum)) + 1u);
    const float reach = shakeCameraDensity.AsFloat() * 0.1f;
    // Maps a draw from 0 to 2000 onto -1 to 1, so 500 becomes -0.5. The standard fixes the output
    // of minstd_rand but not that of its distributions, which may differ between libraries.
    auto offset = [&] { return reach * (static_cast<float>(generator() % 2001u) / 1000.0f - 1.0f); };
    // A braced list is evaluated from left to right, so x, y and z get the first, second and third
    // draw. Ordinary function arguments have no such guaranteed order.
    camera->transform().Translate({offset(), offset(), offset()});
}

void ControlsScript::ApplyDizzy()
{
    dizzyTime -= Step();
    // The clip is started only if nothing more important is showing and it is not already playing.
    // The time runs down either way.
    if (!currentMove && currentSubState != SubStates::Stunned &&
        !MoveSet().IsBasicMovePlaying(BasicMoveReference::Dizzy, 0))
        MoveSet().PlayBasicMove(BasicMoveReference::Dizzy, 0, true);
    // The value has to end at exactly zero, because MayRest refuses rest for any other dizzyTime.
    if (dizzyTime <= 0)
        dizzyTime = 0;
}

void ControlsScript::ApplyRootMotion()
{
    if (!applyRootMotion) {
        // Without root motion the model is set back onto its root on each step, which also removes
        // the last shake offset.
        localTransform._position = FPVector::zero;
        if (Config().lockZAxis && !isAssist)
            worldTransform._position.z = 0;
        return;
    }
    // While the animation is paused, the movement is scaled by its normalized speed so that travel
    // and animation stay in proportion.
    const Fix64 speed = MoveSet().animationPaused ? MoveSet().GetNormalizedSpeed() : Fix64(1);
    FPVector delta = HitBoxes().GetDeltaPosition() * speed * Ovak::timeScale;
    if (Gameplay() == GameplayType::_2DFighter) {
        if (!lockXMotion)
            worldTransform._position.x += delta.x;
        if (!lockYMotion)
            worldTransform._position.y += delta.y;
        if (!lockZMotion)
            worldTransform._position.z += delta.z;
        return;
    }
    // The delta is turned by the heading less 90 degrees, so a heading of 90 applies it unrotated.
    // The heading is read from the scene transform, which CopySimulationToScene writes at the end
    // of a step. The axis locks apply only to the 2D branch above.
    const Fix64 yaw = PhysicsScript::HeadingOf(transform().rotation()) - 90;
    worldTransform._position += FPQuaternion::Euler(0, yaw, 0) * delta;
}

// ---- input viewer and debug text -------------------------------------------------------------------------

std::string ControlsScript::InputViewer(const InputDictionary& currentInputs)
{
    Ovak::InputReferenceList pressed;
    std::string text;
    const bool showText = Config().debugOptions.debugMode && debugInfo.inputs;
    const auto& references = playerNum == 1 ? Config().player1_Inputs : Config().player2_Inputs;
    for (const std::shared_ptr<InputReferences>& reference : references) {
        if (!reference)
            continue;
        const InputEvents& event = currentInputs.GetOrDefault(reference.get());
        const ButtonPress role = GetEngineRelatedButton(*reference, event);
        // A held time of exactly one step marks the first frame of a press, so holding the button
        // does not fire it again. The equality test relies on Fix64 being exact; accumulated
        // floats could miss it.
        if (inputHeldDown[role] == Step()) {
            Ovak::FireButton(role, this);
            pressed.push_back(reference);
        }
        if (showText)
            text += " - " + reference->inputButtonName + " (" + inputHeldDown[role].ToString() + ")\n";
    }
    // The list is passed on even if it is empty, so this call happens on each step.
    Ovak::CastInput(pressed, playerNum);
    return text;
}

void ControlsScript::RunDebugger(const std::string& inputDebugger)
{
    // The text is built only with debug mode on and a text object to show it. Because this runs
    // before ReadMove, ApplyStun and ApplyDizzy, the move and timer values are those from before
    // these steps.
    if (!Config().debugOptions.debugMode || !debugger)
        return;
    std::ostringstream text;
    text << "FPS: " << Ovak::fps() << "\n";
    text << "-----Character Info-----\n";
    if (debugInfo.lifePoints)
        text << "Life Points: " << lifeInfo.currentValue.ToString() << "\n";
    if (debugInfo.gaugePoints)
        for (const GaugeInfo& gauge : gaugeInfos)
            text << "Gauge Points: " << gauge.currentValue.ToString() << "\n";
    if (debugInfo.position)
        text << "Position: " << Position().ToString() << "\n";
    if (debugInfo.currentState) {
        text << "Basic Move: " << Reflect::EnumName(currentBasicMoveReference) << "\n";
        text << "State: " << Reflect::EnumName(currentState) << "\n";
    }
    if (debugInfo.currentSubState) {
        text << "Sub State: " << Reflect::EnumName(currentSubState) << "\n";
        text << "Potential Block: " << (potentialBlock ? "True" : "False") << "\n";
        text << "Taking Off: " << (Physics().isTakingOff ? "True" : "False") << "\n";
        text << "Is Blocking: " << (isBlocking ? "True" : "False") << "\n";
        text << "Is Crouching: " << (isCrouching ? "True" : "False") << "\n";
        text << "Is Staggered: " << (staggered ? "True" : "False") << "\n";
    }
    if (debugInfo.stunTime) {
        // Stun is stored in seconds; 0.25 s at 60 frames per second is shown as 15 frames.
        text << "Stun (Frames): " << (stunTime * Fps()).ToString() << "\n";
        text << "Stun (Seconds): " << stunTime.ToString() << "\n";
        text << "Dizzy (Seconds): " << dizzyTime.ToString() << "\n";
        text << "Parry Window: " << potentialParry.ToString() << "\n";
    }
    if (debugInfo.comboHits || debugInfo.comboDamage) {
        text << "Current Combo\n";
        if (debugInfo.comboHits)
            text << "- Total Hits: " << comboHits << "\n";
        if (debugInfo.comboDamage) {
            text << "- Total Damage: " << comboDamage.ToString() << "\n";
            text << "- Hit Damage: " << comboHitDamage.ToString() << "\n";
        }
    }
    if (debugInfo.currentMove && currentMove) {
        text << "-----Move Info-----\n";
        text << "Move: " << currentMove->moveName << "\n";
        text << "Frames: " << currentMove->currentFrame << "/" << currentMove->totalFrames << "\n";
        text << "Animation Speed: " << MoveSet().GetAnimationSpeed().ToString() << "\n";
    }
    // The input lines were collected earlier in the step and are empty unless input debugging is
    // on for this fighter.
    text << inputDebugger;
    if (debugInfo.aiWeightList)
        text << aiDebugger;
    debugger->text = text.str();
}

} // namespace Ovak3D
