// Turning one player's inputs into held times, walking, side-steps, jumps, crouching, block and parry readiness
// and buffered moves.
#include "Core/Physics/ControlsScriptDetail.h"

namespace Ovak3D {

using namespace ControlsDetail;

namespace {

// Horizontal and vertical axes both count, since anything that is not a plain button does. Axes
// are judged by `axisRaw`, buttons by the `button` flag.
bool IsAxis(const InputReferences& reference)
{
    return reference.inputType != InputType::Button;
}

// The diagonal of a vertical and a horizontal role, or nothing when the pair is not one of each.
std::optional<ButtonPress> Diagonal(ButtonPress a, ButtonPress b)
{
    auto vertical = [](ButtonPress r) { return r == ButtonPress::Up || r == ButtonPress::Down; };
    auto horizontal = [](ButtonPress r) { return r == ButtonPress::Forward || r == ButtonPress::Back; };
    // After the swap `a` can only be the vertical role, so the order of the arguments does not
    // matter: (Back, Down) and (Down, Back) both give DownBack. Two verticals or two horizontals
    // fail the next test.
    if (horizontal(a) && vertical(b))
        std::swap(a, b);
    if (!vertical(a) || !horizontal(b))
        return std::nullopt;
    if (a == ButtonPress::Down)
        return b == ButtonPress::Back ? ButtonPress::DownBack : ButtonPress::DownForward;
    return b == ButtonPress::Back ? ButtonPress::UpBack : ButtonPress::UpForward;
}

// The configuration's own reference behind a dictionary key: the input viewer writes its icon there.
InputReferences* Mutable(const InputReferences* reference, int32_t playerNum)
{
    // The match is by address, so a reference taken from the other player's list gives null, and
    // callers must test for that.
    const auto& references = playerNum == 1 ? Config().player1_Inputs : Config().player2_Inputs;
    for (const std::shared_ptr<InputReferences>& candidate : references)
        if (candidate.get() == reference)
            return candidate.get();
    return nullptr;
}

Ovak::Action JumpAction(PhysicsScript& physics)
{
    // The cast picks the overload of `Jump` without arguments; the other one takes a force.
    // Scheduling and cancelling both build the action here, so the cancel looks for the same
    // target and method that were scheduled.
    return Ovak::Action(&physics, static_cast<void (PhysicsScript::*)()>(&PhysicsScript::Jump));
}

} // namespace

void ControlsScript::TranslateInputs(const InputDictionary& previousInputs, const InputDictionary& currentInputs)
{
    const MatchManager* match = Ovak::MatchManager.Get();
    // Leaving here skips releases too, so held times stay as they were while movement is locked.
    // With `allowMovementStart`, `lockInputs` alone lets the axes through, and `TranslateButton`
    // then turns the buttons away itself.
    if (match && ((match->lockInputs && !Config().roundOptions.allowMovementStart) || match->lockMovements))
        return;
    // Releases come first, so a charge move or a short jump is settled from the old held times
    // before this frame's inputs change them.
    ReleaseAxes(previousInputs, currentInputs);
    // Shared by all references of the frame: each axis fills in its own component, so once the
    // second axis is reached the vector points along the diagonal.
    FPVector walk;
    for (const auto& [reference, event] : currentInputs) {
        if (!reference)
            continue;
        const ButtonPress role = GetEngineRelatedButton(*reference, event);
        ShowInputViewerIcons(*reference, event, role, currentInputs);
        if (IsAxis(*reference)) {
            // An axis at rest skips the translation but still goes on to `WalkInArena`. A move
            // found on the first frame skips that as well, so the axis adds nothing to the walk.
            if (event.axisRaw != 0 && !TranslateAxis(*reference, event, role, currentInputs))
                continue;
        } else {
            TranslateButton(*reference, event, role, previousInputs, currentInputs);
        }
        WalkInArena(walk, *reference, event);
    }
    // Set again after the inputs on each call that gets this far, because starting a jump clears
    // `potentialBlock`.
    if (Config().blockOptions.blockType == BlockType::AutoBlock && MoveSet().basicMoves.blockEnabled)
        potentialBlock = true;
}

// ---- axes ---------------------------------------------------------------------------------------------------

void ControlsScript::ReleaseAxes(const InputDictionary& previousInputs, const InputDictionary& currentInputs)
{
    for (const auto& [reference, event] : currentInputs) {
        if (!reference || !IsAxis(*reference))
            continue;
        const InputEvents& previous = previousInputs.GetOrDefault(reference);
        // The role has to come from the previous event. The current value is zero, which would
        // read as Forward or Down: with `mirror` 1, a stick let go from a positive value was Back,
        // yet its resting value gives Forward.
        const ButtonPress role = GetEngineRelatedButton(*reference, previous);
        if (event.axisRaw != 0 || previous.axisRaw == 0 || inputHeldDown[role] == 0)
            continue;
        // Letting go of either horizontal direction lowers the guard, not only Back.
        if (reference->inputType == InputType::HorizontalAxis && Config().blockOptions.blockType == BlockType::HoldBack)
            potentialBlock = false;
        ReleaseRole(role);
    }
}

// Tests charge moves with the held time, then the pressure-sensitive jump, and forgets the hold.
void ControlsScript::ReleaseRole(ButtonPress role)
{
    // The held time is still whole at this point. It must be cleared only after this search and
    // the jump below, since both depend on it.
    const std::shared_ptr<MoveInfo> move = MoveSet().GetMove({role}, inputHeldDown[role], currentMove, true);
    const CustomControls& controls = myInfo->customControls;
    // A move found on release goes before the jump, so one release never gives both.
    if (!move && !controls.disableJump && Physics().currentPhysicsData.pressureSensitiveJump &&
        role == controls.jumpButton)
        ExecuteJump(role, true);
    inputHeldDown[role] = 0;
    if (move)
        StoreMove(move);
}

// Returns false when a move was found on the first frame of the hold: nothing more is done for the reference.
bool ControlsScript::TranslateAxis(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                                   const InputDictionary& currentInputs)
{
    // The hold is counted first, so a held time of exactly one step marks the frame on which the
    // direction was entered.
    HoldAxis(reference, event, role);
    const bool firstFrame = inputHeldDown[role] == Step();
    if (firstFrame && testMoveExecution(role))
        return false;
    WalkOrSideStep(reference, event, role);
    ReadyBlockAndParry(role, firstFrame);
    // Has to run before the jump: a diagonal move found here fills `storedMove`, and `PressJump`
    // starts no take-off while a move is stored. The jump and crouch calls below repeat on each
    // held frame and rely on their own checks.
    TestDiagonal(reference, role, currentInputs);
    const CustomControls& controls = myInfo->customControls;
    if (!controls.disableJump && role == controls.jumpButton)
        ExecuteJump(role, false);
    if (!controls.disableCrouch && role == controls.crouchButton)
        ExecuteCrouch();
    return true;
}

void ControlsScript::HoldAxis(const InputReferences& reference, const InputEvents& event, ButtonPress role)
{
    // Clearing the opposite direction makes a stick swung from up to down without resting begin a
    // new hold, so the first-frame tests work for the new direction.
    if (reference.inputType == InputType::VerticalAxis) {
        if (event.axisRaw > 0) {
            inputHeldDown[ButtonPress::Down] = 0;
            inputHeldDown[ButtonPress::Up] += Step();
        } else {
            if (InputReferences* own = Mutable(&reference, playerNum))
                own->engineRelatedButton = ButtonPress::Down;
            inputHeldDown[ButtonPress::Up] = 0;
            inputHeldDown[ButtonPress::Down] += Step();
        }
        return;
    }
    // Only Forward and Back reach this line. Here too the opposite hold ends as soon as the stick
    // crosses over.
    inputHeldDown[role == ButtonPress::Forward ? ButtonPress::Back : ButtonPress::Forward] = 0;
    inputHeldDown[role] += Step();
}

void ControlsScript::WalkOrSideStep(const InputReferences& reference, const InputEvents& event, ButtonPress role)
{
    if (reference.inputType == InputType::VerticalAxis) {
        // When the vertical direction is also the jump button, it side-steps only while the
        // character is not moving. Any other vertical direction side-steps regardless.
        if (Gameplay() == GameplayType::_3DFighter && myInfo->customControls.zAxisMovement && CanWalk() &&
            (role != myInfo->customControls.jumpButton || !Physics().IsMoving()))
            Physics().MoveZ(mirror, event.axisRaw);
        return;
    }
    // The arena game type walks through `WalkInArena` instead. Elsewhere the hold must exceed the
    // delay, so a short tap can be used for a move or a parry without a step; with a delay of 0
    // the walk begins on the first frame.
    if (Gameplay() == GameplayType::_3DArena || !CanWalk() ||
        inputHeldDown[role] <= Physics().currentPhysicsData._horizontalMovementDelay)
        return;
    // The walk's world direction comes from the axis value; `MoveX` is told only whether it goes towards the
    // opponent, which picks the sub-state and the speed.
    Physics().MoveX(role == ButtonPress::Forward ? 1 : -1, event.axisRaw);
}

void ControlsScript::ReadyBlockAndParry(ButtonPress role, bool firstFrame)
{
    const BlockOptions& block = Config().blockOptions;
    const BasicMoves& basics = MoveSet().basicMoves;
    if (role == ButtonPress::Back && basics.blockEnabled && block.blockType == BlockType::HoldBack &&
        !Physics().isTakingOff)
        potentialBlock = true;
    // A stick turned from back straight to forward never rests, so no release lowers the guard: forward does.
    if (role == ButtonPress::Forward && block.blockType == BlockType::HoldBack)
        potentialBlock = false;
    // The first-frame condition below means that holding the direction does not keep renewing the
    // parry window. `easyParry` lets a new tap restart a window that is still open; without it the
    // window must first be back at 0.
    const bool tapped = (role == ButtonPress::Back && block.parryType == ParryType::TapBack) ||
                        (role == ButtonPress::Forward && block.parryType == ParryType::TapForward);
    if (tapped && (potentialParry == 0 || block.easyParry) && firstFrame && MayStartParry())
        potentialParry = block._parryTiming;
}

bool ControlsScript::MayStartParry() const
{
    // Shared by tapped directions and parry buttons, so both obey the same conditions.
    return !currentMove && !isBlocking && !Physics().isTakingOff && currentSubState != SubStates::Stunned &&
           dizzyTime == 0 && !blockStunned && MoveSet().basicMoves.parryEnabled;
}

bool ControlsScript::TestDiagonal(const InputReferences& reference, ButtonPress role,
                                  const InputDictionary& currentInputs)
{
    // Runs on each held frame rather than only the first, so the second direction may arrive
    // later: Down held and Back added gives DownBack. For an axis, the event's `button` flag tells
    // whether it is in use.
    for (const auto& [other, otherEvent] : currentInputs) {
        if (!other || other == &reference || !IsAxis(*other) || !otherEvent.button)
            continue;
        const std::optional<ButtonPress> diagonal = Diagonal(role, GetEngineRelatedButton(*other, otherEvent));
        if (!diagonal || *diagonal == role)
            continue;
        if (const std::shared_ptr<MoveInfo> move = MoveSet().GetMove({*diagonal}, 0, currentMove, false)) {
            StoreMove(move);
            return true;
        }
    }
    return false;
}

void ControlsScript::WalkInArena(FPVector& walk, const InputReferences& reference, const InputEvents& event)
{
    if (IsAxis(reference) && event.axisRaw != 0) {
        if (reference.inputType == InputType::HorizontalAxis)
            walk.x = event.axisRaw;
        else
            walk.z = event.axisRaw;
    }
    // The zero test also protects `LookRotation`, which needs a direction to face.
    if (Gameplay() != GameplayType::_3DArena || !CanWalk() || walk == FPVector::zero)
        return;
    const CharacterRotationOptions& rotation = Config().characterRotationOptions;
    const FPQuaternion goal = FPQuaternion::LookRotation(walk);
    // The speed is a percentage of the remaining turn covered per call: a speed of 20 gives a
    // fraction of 0.2, and 100 reaches the goal at once. A speed of 0 or no smoothing snaps to the
    // goal.
    const FPQuaternion turned = rotation.smoothRotation && rotation._rotationSpeed > 0
                                    ? FPQuaternion::Slerp(worldTransform._rotation, goal, rotation._rotationSpeed / 100)
                                    : goal;
    // A degenerate result is dropped and the last good rotation kept. The transform is then set
    // from the fixed-point rotation, never the other way round.
    if (!ShowsAsZeroQuaternion(turned))
        worldTransform._rotation = turned;
    transform().SetRotation(worldTransform._rotation.ToQuaternion());
    Physics().Move(Fix64::Abs(walk.magnitude()));
}

// ---- buttons --------------------------------------------------------------------------------------------------

void ControlsScript::TranslateButton(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                                     const InputDictionary& previousInputs, const InputDictionary& currentInputs)
{
    // Needed besides the test in `TranslateInputs`, which lets a locked frame through when
    // movement is allowed at the start of a round.
    if (Ovak::MatchManager && Ovak::MatchManager->lockInputs)
        return;
    const bool wasPressed = previousInputs.GetOrDefault(&reference).button;
    if (event.button)
        PressButton(reference, role, wasPressed, currentInputs);
    else if (wasPressed)
        ReleaseButton(role);
}

void ControlsScript::PressButton(const InputReferences& reference, ButtonPress role, bool wasPressed,
                                 const InputDictionary& currentInputs)
{
    // Both calls must come before the held time grows: `TapParryButton` recognises a new press by
    // a held time of 0, and after the step it would never see one.
    HoldBlockButton(role);
    TapParryButton(role);
    inputHeldDown[role] += Step();
    // From here on only the frame of the press counts; a button kept down merely gathers held
    // time.
    if (wasPressed)
        return;
    // Goes before the single-button search, so that a two-button move is already stored when the
    // lengths are compared below.
    TestPlinking(reference, role, currentInputs);
    if (const std::shared_ptr<MoveInfo> move = MoveSet().GetMove({role}, 0, currentMove, false)) {
        // The longer sequence wins: with a three-button move stored, a one-button move found now
        // does not replace it. The buffer time starts again either way.
        if (!storedMove || move->defaultInputs.buttonSequence.size() > storedMove->defaultInputs.buttonSequence.size())
            storedMove = move;
        storedMoveTime = Fix64(Config().executionBufferTime) / Fps();
        // A button that found a move does not also jump or crouch.
        return;
    }
    const CustomControls& controls = myInfo->customControls;
    if (!controls.disableJump && role == controls.jumpButton)
        ExecuteJump(role, false);
    else if (!controls.disableCrouch && role == controls.crouchButton)
        ExecuteCrouch();
}

bool ControlsScript::UsesBlockButton(ButtonPress role) const
{
    const BlockType blockType = Config().blockOptions.blockType;
    // Only the block types that work with a button pass, so with HoldBack or AutoBlock no button
    // press or release touches the guard.
    return blockType != BlockType::HoldBack && blockType != BlockType::AutoBlock && MoveSet().CompareBlockButtons(role);
}

void ControlsScript::HoldBlockButton(ButtonPress role)
{
    // Being stunned rules out blocking unless the character is staggered. In that case the guard
    // is only made ready below, without calling `CheckBlocking`.
    if (!UsesBlockButton(role) || (currentSubState == SubStates::Stunned && !staggered) || dizzyTime != 0 ||
        Physics().isTakingOff || blockStunned || !MoveSet().basicMoves.blockEnabled)
        return;
    if (!staggered)
        CheckBlocking(true);
    potentialBlock = true;
    isHoldingBlockButton = true;
}

void ControlsScript::TapParryButton(ButtonPress role)
{
    // Tapping again while a window is open changes nothing, since `potentialParry` must be 0;
    // `easyParry` is not consulted for buttons.
    if (MoveSet().CompareParryButtons(role) && inputHeldDown[role] == 0 && potentialParry == 0 && MayStartParry())
        potentialParry = Config().blockOptions._parryTiming;
}

// Two presses close together find a two-button move first; the current move gives way when it allows plinking.
void ControlsScript::TestPlinking(const InputReferences& reference, ButtonPress role,
                                  const InputDictionary& currentInputs)
{
    // The delay is in frames and is divided by the frame rate to compare with held time. With a
    // delay of 12 at 60 frames per second, the press qualifies up to 0.2 seconds.
    if (inputHeldDown[role] > Fix64(Config().plinkingDelay) / Fps())
        return;
    for (const auto& [other, otherEvent] : currentInputs) {
        if (!other || other == &reference)
            continue;
        const ButtonPress otherRole = GetEngineRelatedButton(*other, otherEvent);
        const bool otherIsButton = !IsAxis(*other);
        // Another button counts when it is down now; anything else counts only if its role has
        // held time, which is how a direction and a button can pair up.
        if (!(otherIsButton && otherEvent.button) && inputHeldDown[otherRole] <= 0)
            continue;
        inputHeldDown[otherRole] += Step();
        const std::shared_ptr<MoveInfo> move =
            MoveSet().GetMove({role, otherRole}, 0, currentMove, false, otherIsButton);
        if (!move)
            continue;
        // The loop goes on after a match, so if several partners give a move, the last one found
        // stays stored.
        if (MoveSet().CanPlink(currentMove, move))
            KillCurrentMove();
        StoreMove(move);
    }
}

void ControlsScript::ReleaseButton(ButtonPress role)
{
    // The charge and jump tests run before the guard is touched, and they apply to any role. The
    // guard drops only for a block button.
    ReleaseRole(role);
    if (UsesBlockButton(role) && !Physics().isTakingOff) {
        isHoldingBlockButton = false;
        potentialBlock = false;
        CheckBlocking(false);
    }
}

// ---- small tests ------------------------------------------------------------------------------------------------

void ControlsScript::StoreMove(const std::shared_ptr<MoveInfo>& move)
{
    // Replaces whatever was stored, without the length comparison made in `PressButton`. The
    // buffer is set in frames and kept in seconds: 6 frames at 60 per second last 0.1.
    storedMove = move;
    storedMoveTime = Fix64(Config().executionBufferTime) / Fps();
}

bool ControlsScript::testMoveExecution(ButtonPress button)
{
    return testMoveExecution(std::vector<ButtonPress>{button});
}

bool ControlsScript::testMoveExecution(const std::vector<ButtonPress>& buttons)
{
    // Asks with a held time of 0, as for a fresh press. When nothing is found, the stored move and
    // its time are left alone.
    const std::shared_ptr<MoveInfo> move = MoveSet().GetMove(buttons, 0, currentMove, false);
    if (!move)
        return false;
    StoreMove(move);
    return true;
}

ButtonPress ControlsScript::GetEngineRelatedButton(const InputReferences& inputRef, const InputEvents& inputEvent) const
{
    switch (inputRef.inputType) {
    case InputType::HorizontalAxis:
        // Back depends on the side: a positive value with `mirror` 1 or a negative one with
        // `mirror` -1. All else is Forward, zero included, so the role of an axis at rest says
        // nothing about a held direction.
        return (inputEvent.axisRaw > 0 && mirror == 1) || (inputEvent.axisRaw < 0 && mirror == -1)
                   ? ButtonPress::Back
                   : ButtonPress::Forward;
    case InputType::VerticalAxis:
        return inputEvent.axisRaw > 0 ? ButtonPress::Up : ButtonPress::Down;
    case InputType::Button:
        break;
    }
    return inputRef.engineRelatedButton;
}

bool ControlsScript::CanWalk() const
{
    // Walking needs the standing state and no move, block, stun, take-off or landing in progress.
    // Side-steps and arena walking go through the same test.
    return currentState == PossibleStates::Stand && !isBlocking && !Physics().isTakingOff && !Physics().isLanding &&
           currentSubState != SubStates::Stunned && dizzyTime == 0 && !blockStunned && !currentMove &&
           MoveSet().basicMoves.moveEnabled;
}

// ---- jumping and crouching --------------------------------------------------------------------------------

void ControlsScript::ExecuteJump(ButtonPress engineRelatedButton, bool pressureSensitive)
{
    if (pressureSensitive)
        ReleasePressureSensitiveJump(engineRelatedButton);
    else
        PressJump(engineRelatedButton);
}

void ControlsScript::ReleasePressureSensitiveJump(ButtonPress button)
{
    PhysicsScript& physics = Physics();
    // Only a take-off still waiting on the ground can be shortened. Once the jump has begun,
    // letting go changes nothing.
    if (!physics.IsGrounded() || !physics.isTakingOff || physics.IsJumping())
        return;
    // `PressJump` has a full jump waiting. It must go before a weaker one takes its place, or both
    // would run.
    Ovak::FindAndRemoveDelaySynchronizedAction(JumpAction(physics));
    const PhysicsData& data = physics.currentPhysicsData;
    const Fix64 held = inputHeldDown[button];
    const Fix64 minDelay = Fix64(data.minJumpDelay) / Fps();
    // A very short tap still waits out the minimum. With `minJumpDelay` 4 and a hold of 3 frames,
    // `MinJump` runs one frame from now.
    if (held < minDelay) {
        Ovak::DelaySynchronizedAction(Ovak::Action(&physics, &PhysicsScript::MinJump), minDelay - held);
        return;
    }
    // The force grows with the hold and is capped at the full jump. With `jumpDelay` 8, a hold of
    // 6 frames gives 0.75, so a force of 40 becomes 30; a minimum of 32 would raise that to 32.
    const Fix64 share = FPMath::Min(held / (Fix64(data.jumpDelay) / Fps()), 1);
    physics.Jump(FPMath::Max(data._jumpForce * share, data._minJumpForce));
}

void ControlsScript::PressJump(ButtonPress button)
{
    PhysicsScript& physics = Physics();
    if (physics.isTakingOff || physics.isLanding)
        return;
    const PhysicsData& data = physics.currentPhysicsData;
    // An extra jump in the air starts at once, with no take-off delay. It needs the first frame of
    // the press, so holding the button does not use up further jumps.
    if (inputHeldDown[button] == Step() && !physics.IsGrounded() && data.canJump && data.multiJumps >= 2)
        physics.Jump();
    if (IsFrozen() || physics.IsJumping() || storedMove || currentMove || currentState != PossibleStates::Stand ||
        currentSubState == SubStates::Stunned || dizzyTime != 0 || isBlocking || blockStunned || !data.canJump ||
        !MoveSet().basicMoves.jumpEnabled)
        return;
    // Leaving the ground gives up the guard and any open parry window.
    potentialBlock = false;
    // An axis calls this method on every held frame. The flag makes the later calls return early,
    // so only one jump is scheduled; it also stops walking, blocking and parrying during the
    // take-off.
    physics.isTakingOff = true;
    potentialParry = 0;
    const Fix64 delay = Fix64(data.jumpDelay) / Fps();
    Ovak::DelaySynchronizedAction(JumpAction(physics), delay);
    if (MoveSet().AnimationExists(BasicMoveReference::TakeOff, 0)) {
        MoveSet().PlayBasicMove(BasicMoveReference::TakeOff, 0, true);
        // Fits the take-off clip to the delay: a clip of 0.5 seconds before a delay of 0.1 plays
        // at speed 5.
        if (MoveSet().basicMoves.takeOff.autoSpeed)
            MoveSet().SetAnimationSpeed(MoveSet().GetAnimationLength(BasicMoveReference::TakeOff, 0) / delay);
    }
}

void ControlsScript::ExecuteCrouch()
{
    MoveSetScript& moveSet = MoveSet();
    if (IsFrozen() || !IsGrounded() || currentMove || currentSubState == SubStates::Stunned || dizzyTime != 0 ||
        Physics().isTakingOff || !moveSet.basicMoves.crouchEnabled)
        return;
    // Coming from another state, the way down has to be played afresh. On later frames of the same
    // crouch the flag stays set and prevents a restart.
    if (currentState != PossibleStates::Crouch)
        isCrouching = false;
    // The state changes even during block stun, but in that case no animation is started.
    currentState = PossibleStates::Crouch;
    if (blockStunned)
        return;
    if (isBlocking) {
        moveSet.PlayBasicMove(BasicMoveReference::BlockingCrouchingPose, 0, false);
        // Marks the crouch as done, so that when the guard drops the character does not play the
        // way down again.
        isCrouching = true;
        return;
    }
    // Clip 1 is the way down and clip 0 the pose held afterwards; clip 1 may be missing.
    const bool hasCrouchDown = moveSet.AnimationExists(BasicMoveReference::Crouching, 1);
    if (!isCrouching && hasCrouchDown) {
        moveSet.PlayBasicMove(BasicMoveReference::Crouching, 1, true);
        // Holds the last frame of the way down until the check below sees that it has played once
        // and switches to clip 0.
        moveSet.OverrideWrapMode(WrapMode::ClampForever);
    }
    // After a crouched block, parry or hit the character is already low, so the held pose follows
    // directly without waiting for the way down.
    const bool crouchedPose = moveSet.IsBasicMovePlaying(BasicMoveReference::BlockingCrouchingPose, -1) ||
                              moveSet.IsBasicMovePlaying(BasicMoveReference::BlockingCrouchingHit, -1) ||
                              moveSet.IsBasicMovePlaying(BasicMoveReference::ParryCrouching, -1) ||
                              moveSet.IsBasicMovePlaying(BasicMoveReference::HitCrouching, -1);
    if (crouchedPose || (hasCrouchDown && moveSet.AnimationTimesPlayed(BasicMoveReference::Crouching, 1) >= 1))
        moveSet.PlayBasicMove(BasicMoveReference::Crouching, 0, false);
    else if (!hasCrouchDown && isCrouching)
        moveSet.PlayBasicMove(BasicMoveReference::Crouching, 0, false);
    isCrouching = true;
}

// ---- the battle overlay's input viewer ----------------------------------------------------------------------

void ControlsScript::ShowInputViewerIcons(const InputReferences& reference, const InputEvents& event, ButtonPress role,
                                          const InputDictionary& currentInputs)
{
    InputReferences* own = Mutable(&reference, playerNum);
    if (!own)
        return;
    const bool offRest = IsAxis(reference) && event.axisRaw != 0;
    // Positive values show the first icon and negative ones the second. At rest an axis falls back
    // to the first, while a button keeps its icon as long as its role has held time.
    if (offRest)
        own->activeIcon = event.axisRaw > 0 ? own->inputViewerIcon1 : own->inputViewerIcon2;
    else if (IsAxis(reference) || inputHeldDown[role] == 0)
        own->activeIcon = own->inputViewerIcon1;
    if (!offRest)
        return;
    for (const auto& [other, otherEvent] : currentInputs) {
        if (!other || other == &reference || !IsAxis(*other) || otherEvent.axisRaw == 0)
            continue;
        // Skips a direction that has only just been entered; only one held for more than a step is
        // shown again beside the current axis.
        if (inputHeldDown[GetEngineRelatedButton(*other, otherEvent)] <= Step())
            continue;
        InputReferences* otherOwn = Mutable(other, playerNum);
        if (!otherOwn)
            continue;
        otherOwn->activeIcon = otherEvent.axisRaw > 0 ? otherOwn->inputViewerIcon1 : otherOwn->inputViewerIcon2;
        const auto& references = playerNum == 1 ? Config().player1_Inputs : Config().player2_Inputs;
        // `CastInput` is given shared pointers but the dictionary holds plain ones, so the owning
        // entry is looked up again by address.
        for (const std::shared_ptr<InputReferences>& candidate : references)
            if (candidate.get() == otherOwn)
                Ovak::CastInput({candidate}, playerNum);
    }
}

} // namespace Ovak3D
