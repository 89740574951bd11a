// Stun after a reaction: the count-down, the stand-up after a knock-down with the player's quick and delayed stand,
// and the release that ends the stun and the combo.
#include <charconv>
#include <string_view>

#include "Core/Definitions/Global/LanguageOptions.h"
#include "Core/Physics/ControlsScriptDetail.h"

namespace Ovak3D {

using namespace ControlsDetail;

namespace {

using KnockDownKind = std::shared_ptr<SubKnockdownOptions> KnockDownOptions::*;

// One row of the stand-up table: the reactions (or the stand-up override) it answers, its stand-up, its options.
struct StandUpRow
{
    // A row with a single reaction repeats it to fill the array; ChooseStandUp reads just the
    // first reactionCount entries, so the copy is not tested.
    BasicMoveReference reactions[2];
    int reactionCount;
    StandUpOptions override;
    BasicMoveReference standUp;
    // A pointer to a member, so the constexpr table holds no options itself; ChooseStandUp applies
    // it to the current configuration on every call.
    KnockDownKind options;
    bool fallsBackToDefault; // without its own stand-up clip the default one serves, with this row's options
};

using R = BasicMoveReference;

// Tried in this order; a knocked-down fighter whose reaction is in no row stands up by the default row.
constexpr StandUpRow standUpRows[] = {
    {{R::HitAirJuggle, R::FallDownFromAirJuggle},
     2,
     StandUpOptions::AirJuggleClip,
     R::StandUpFromAirJuggle,
     &KnockDownOptions::air,
     false},
    {{R::HitKnockBack, R::HitKnockBack},
     1,
     StandUpOptions::KnockBackClip,
     R::StandUpFromKnockBack,
     &KnockDownOptions::air,
     false},
    {{R::HitStandingHighKnockdown, R::HitStandingHighKnockdown},
     1,
     StandUpOptions::HighKnockdownClip,
     R::StandUpFromStandingHighHit,
     &KnockDownOptions::high,
     false},
    {{R::HitStandingMidKnockdown, R::HitStandingMidKnockdown},
     1,
     StandUpOptions::LowKnockdownClip,
     R::StandUpFromStandingMidHit,
     &KnockDownOptions::highLow,
     false},
    {{R::HitSweep, R::HitSweep}, 1, StandUpOptions::SweepClip, R::StandUpFromSweep, &KnockDownOptions::sweep, false},
    {{R::StageAirWallBounce, R::StageAirWallBounce},
     1,
     StandUpOptions::AirWallBounceClip,
     R::StandUpFromAirWallBounce,
     &KnockDownOptions::wallbounce,
     false},
    {{R::FallDownFromGroundBounce, R::StageGroundBounce},
     2,
     StandUpOptions::GroundBounceClip,
     R::StandUpFromGroundBounce,
     &KnockDownOptions::air,
     false},
    {{R::HitCrumple, R::HitCrumple},
     1,
     StandUpOptions::CrumpleClip,
     R::StandUpFromCrumple,
     &KnockDownOptions::crumple,
     true},
    {{R::StageStandingWallBounceKnockdown, R::StageStandingWallBounceKnockdown},
     1,
     StandUpOptions::StandingWallBounceClip,
     R::StandUpFromStandingWallBounce,
     &KnockDownOptions::wallbounce,
     true},
};

// Whether `name` is the clip name the move set gives clip `clip` of `basicMove`, compared without building it: the
// test runs in every frame of a stun.
bool IsClipName(std::string_view name, const MoveSetScript& moveSet, const BasicMoveInfo& basicMove, int32_t clip)
{
    // A clip that comes from a move file goes by the file's guid alone, so the clip number plays
    // no part here.
    if (basicMove.useMoveFile && basicMove.moveInfo)
        return name == basicMove.moveInfo->guid;
    // A clip number the move has no clip for falls back to 0, so IsReactionPlaying's test of clip
    // 1 then repeats its test of clip 0.
    if (!MoveSetScript::HasClip(basicMove, clip))
        clip = 0;
    char digits[12];
    const auto stance =
        std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(moveSet.currentCombatStance));
    const std::string_view stanceText(digits, static_cast<size_t>(stance.ptr - digits));
    const std::string_view reference = Reflect::EnumName(basicMove.reference);
    const auto number = std::to_chars(digits, digits + sizeof digits, clip);
    const std::string_view clipText(digits, static_cast<size_t>(number.ptr - digits));
    if (name.size() != stanceText.size() + reference.size() + clipText.size() + 2 || !name.starts_with(stanceText))
        return false;
    name.remove_prefix(stanceText.size());
    if (name.front() != '_' || name.substr(1, reference.size()) != reference)
        return false;
    name.remove_prefix(reference.size() + 1);
    return name.front() == '_' && name.substr(1) == clipText;
}

} // namespace

void ControlsScript::ApplyStun(const InputDictionary&, const InputDictionary&)
{
    // Counted down first, so the stand-up choice and the release below both work with this frame's
    // remaining time, and a stun that reaches 0 is released in the same frame.
    CountDownStun();
    StandUpChoice choice;
    if (!currentMove && IsGrounded())
        choice = ChooseStandUp();
    if (choice.chosen && !isDead)
        PlayStandUp(choice.standUp, *choice.options);
    // Options without a chosen stand-up mean the fighter is knocked down but not getting up yet,
    // the one phase in which the stand buttons may change the time. Once the stand-up is chosen
    // they have no effect.
    if (choice.options && !choice.chosen && stunTime > 0 && currentState == PossibleStates::Down)
        ApplyQuickAndDelayedStand(*choice.options);
    if (stunTime <= 0)
        ReleaseStun();
}

// In flight the time is assigned, not just kept from running out: a stun of 3 drops to 1 in the
// first such frame. The countdown then resumes from 1 once the fighter lands or any other
// condition fails.
void ControlsScript::CountDownStun()
{
    // A fighter that may not recover stays stunned for as long as it flies.
    if (airRecoveryType == AirRecoveryType::DontRecover && !IsGrounded() && currentSubState == SubStates::Stunned &&
        currentState != PossibleStates::Down)
        stunTime = 1;
    else
        stunTime -= Step();
}

bool ControlsScript::IsReactionPlaying(BasicMoveReference reaction) const
{
    const BasicMoveInfo* basicMove = MoveSet().basicMoves.GetBasicMoveInfo(reaction);
    return basicMove && (IsClipName(currentHitAnimation, MoveSet(), *basicMove, 0) ||
                         IsClipName(currentHitAnimation, MoveSet(), *basicMove, 1));
}

// The result has three forms: no options (not in a knock-down), options with chosen false (still
// waiting), and chosen true (get up now). With _standUpTime 0.5, a stunTime of 0.8 gives the
// second form and 0.5 the third.
ControlsScript::StandUpChoice ControlsScript::ChooseStandUp()
{
    const KnockDownOptions& knockDown = Config().knockDownOptions;
    StandUpChoice choice;
    const auto offer = [&](BasicMoveReference standUp, const SubKnockdownOptions* options, bool fallsBackToDefault) {
        // The first matching row leaves its options even when it has no clip to play, so the stand
        // buttons still have settings to work with. A later offer that succeeds replaces them.
        if (!choice.options)
            choice.options = options;
        if (!HasClip(standUp)) {
            if (!fallsBackToDefault)
                return false;
            standUp = BasicMoveReference::StandUpDefault;
            // Step() rebuilds the previous frame's time. With a stand-up time of 0.5 and a step of
            // 0.02, 0.49 passes both tests (0.51 > 0.5), while 0.47 in the next frame fails the
            // second.
            if (!HasClip(standUp)) {
                // Reported once, in the frame the stun comes down to the stand-up time.
                if (stunTime <= options->_standUpTime && stunTime + Step() > options->_standUpTime)
                    Log::Error("{}", "Stand Up animation not found! Make sure you have it set on Character -> Basic "
                                     "Moves -> Stand Up");
                return false;
            }
        }
        choice = {options, stunTime <= options->_standUpTime, standUp};
        return true;
    };
    for (const StandUpRow& row : standUpRows) {
        const SubKnockdownOptions* options = (knockDown.*row.options).get();
        // The override adds a match but does not rule out the reactions: an earlier row whose
        // reaction is playing still wins if it has a clip. Rows whose options are null are passed
        // over.
        bool matches = standUpOverride == row.override;
        for (int i = 0; i < row.reactionCount && !matches; ++i)
            matches = IsReactionPlaying(row.reactions[i]);
        if (matches && options && offer(row.standUp, options, row.fallsBackToDefault))
            return choice;
    }
    // Reached when no row had a usable clip. The default stand-up borrows the air options, so
    // without them a fighter that matched no row has neither a stand-up nor quick and delayed
    // stand.
    const SubKnockdownOptions* air = knockDown.air.get();
    if (air && (currentState == PossibleStates::Down || standUpOverride == StandUpOptions::DefaultClip))
        offer(BasicMoveReference::StandUpDefault, air, true);
    return choice;
}

// ApplyStun calls this in every frame in which the stand-up is chosen, so the check for a clip
// already playing keeps it from restarting each time.
void ControlsScript::PlayStandUp(BasicMoveReference standUp, const SubKnockdownOptions& options)
{
    MoveSetScript& moveSet = MoveSet();
    BasicMoveInfo* basicMove = moveSet.GetBasicAnimationInfo(standUp);
    if (!basicMove || moveSet.IsBasicMovePlaying(*basicMove, 0))
        return;
    moveSet.PlayBasicMove(*basicMove, 0, true);
    // The speed makes the clip fill the stand-up time: a length of 1.5 over 0.5 plays at speed 3
    // and ends about when the stun does. The test for a positive time also guards the division.
    if (basicMove->autoSpeed && !basicMove->useMoveFile && options._standUpTime > 0) {
        const std::string name = moveSet.GetAnimationString(*basicMove, 0);
        moveSet.SetAnimationSpeed(name, moveSet.GetAnimationLength(name) / options._standUpTime);
    }
    if (options.hideHitBoxes)
        HitBoxes().HideHitBoxes(true);
}

// The player shortens the time on the floor with the quick-stand buttons, or stays down longer with the delay ones.
void ControlsScript::ApplyQuickAndDelayedStand(const SubKnockdownOptions& options)
{
    // isQuickStanding allows one quick stand per stun, until ClearStunAndCombo resets it. Setting
    // isDelayStanding too stops a later one-time delay from adding the time back.
    if (!isQuickStanding && options.allowQuickStand && AreInputsDown(options.QuickStand.triggerButtons)) {
        isDelayStanding = true;
        isQuickStanding = true;
        // Never cut below the stand-up time, so the clip keeps its full duration: 1.2 less a
        // modifier of 1 would be 0.2, but with _standUpTime 0.5 it becomes 0.5.
        stunTime = FPMath::Max(stunTime - options.QuickStand.knockDownTimeModifier, options._standUpTime);
    }
    if (options.allowDelayedStand && AreInputsDown(options.DelayedStand.triggerButtons)) {
        // The held form assigns the time again in each frame the buttons are down, so the
        // countdown starts over on release; the other form adds the time once, guarded by
        // isDelayStanding.
        if (options.DelayedStand.stayDownOnButtonHeld)
            stunTime = options.DelayedStand.knockDownTimeModifier;
        else if (!isDelayStanding)
            stunTime += options.DelayedStand.knockDownTimeModifier;
        isDelayStanding = true;
        isQuickStanding = true;
    }
}

// ---- release ------------------------------------------------------------------------------------------------------

void ControlsScript::ReleaseStun()
{
    // ApplyStun comes here in every frame without stun time left. ClearStunAndCombo resets both
    // conditions, so the release and its event happen once per stun.
    if (currentSubState != SubStates::Stunned && !blockStunned)
        return;
    // Must come before the clearing, which zeroes the hit count and the blockStunned flag that the
    // announcement reads.
    AnnounceComboAfterExecution();
    ClearStunAndCombo();
    if (!IsGrounded())
        isAirRecovering = true;
    if (!isDead)
        ToggleHeadLook(true);
    TakePostureAfterStun();
    Ovak::FireStunRelease(this);
}

void ControlsScript::AnnounceComboAfterExecution()
{
    if (blockStunned || currentSubState == SubStates::Blocking)
        return;
    // The count of hits taken is kept on this fighter's leader, but the alert names the opponent,
    // who landed them. A single hit is no combo.
    if (leader().comboHits >= 2 && Config().comboOptions.comboDisplayMode == ComboDisplayMode::ShowAfterComboExecution)
        Ovak::FireAlert(Texts().combo, opControlsScript.Get());
}

void ControlsScript::ClearStunAndCombo()
{
    currentHit = nullptr;
    currentSubState = SubStates::Resting;
    blockStunned = false;
    stunTime = 0;
    leader().comboHits = 0;
    comboDamage = 0;
    comboHitDamage = 0;
    airJuggleHits = 0;
    consecutiveCrumple = 0;
    isDelayStanding = false;
    isQuickStanding = false;
    staggered = false;
    CheckBlocking(false);
    activePullIn = nullptr;
    // The override serves one stun; left set, it would pick the stand-up of the next knock-down as
    // well.
    standUpOverride = StandUpOptions::None;
    PhysicsScript& physics = Physics();
    physics.ResetWeight();
    physics.overrideStunAnimation = nullptr;
    physics.isWallBouncing = false;
    physics.wallBounceTimes = 0;
    physics.overrideAirAnimation = false;
}

void ControlsScript::TakePostureAfterStun()
{
    // A running move or a flight keeps its own posture, so currentState is left alone.
    if (currentMove || !IsGrounded())
        return;
    if (!isDead) {
        currentState = isCrouching ? PossibleStates::Crouch : PossibleStates::Stand;
        return;
    }
    // A knocked-out fighter on the floor stays there; one still standing falls, unless the finisher window may
    // open, for which the loser stays on its feet.
    if (currentState == PossibleStates::Down)
        return;
    // Without a match manager no finisher can be pending, so the loser falls as it does once the
    // finisher has been played.
    const MatchManager* match = Ovak::MatchManager.Get();
    if (Config().roundOptions.allowFinishingMove && match && !match->finisherPlayed)
        return;
    currentState = PossibleStates::Down;
    MoveSet().PlayBasicMove(HasClip(BasicMoveReference::FallDownFromStanding) ? BasicMoveReference::FallDownFromStanding
                                                                              : BasicMoveReference::FallDownDefault,
                            0, false);
}

} // namespace Ovak3D
