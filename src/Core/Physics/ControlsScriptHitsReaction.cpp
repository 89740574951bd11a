// The hit reaction on the defender: stagger, counter links, pull-in, the reaction clip, armour, counter hits and
// trades, meters, stun, the push with juggles and knock-downs, the clip and the hit-stop, in that order.
#include "Core/Definitions/Global/LanguageOptions.h"
#include "Core/Physics/ControlsScriptDetail.h"
#include "Core/Physics/StunRules.h"

namespace Ovak3D {

using namespace ControlsDetail;

// What one reaction has decided so far; filled step by step.
struct ControlsScript::HitReaction
{
    // Takes over the arguments of GetHit; the remaining fields keep their defaults until the step
    // that decides them.
    HitReaction(const std::shared_ptr<Hit>& hit, int32_t remainingFrames, const std::vector<FPVector>& location,
                bool ignoreDirection, ControlsScript& attacker, const std::vector<MeterSettings>& gaugeData,
                Fix64 damageMultiplier, Fix64 hitStunMultiplier)
        : hit(hit), remainingFrames(remainingFrames), location(location), ignoreDirection(ignoreDirection),
          attacker(attacker), gaugeData(gaugeData), damageMultiplier(damageMultiplier),
          hitStunMultiplier(hitStunMultiplier)
    {}

    // Held by shared ownership, unlike the references below, which are valid only because the
    // reaction does not outlive the GetHit call that made it.
    std::shared_ptr<Hit> hit;
    int32_t remainingFrames;
    const std::vector<FPVector>& location;
    bool ignoreDirection;
    ControlsScript& attacker;
    const std::vector<MeterSettings>& gaugeData;
    // Both multipliers start with the attacker's values. Armour scales the damage one and a
    // counter hit scales both, so they are final only once InterruptOwnMove is done.
    Fix64 damageMultiplier;
    Fix64 hitStunMultiplier;
    // Stays null when the caller names no box and none is marked as struck; the steps that use it
    // must allow for that.
    const HitBox* struck = nullptr;
    // Chosen by ChooseHitClip, but LaunchIntoTheAir may replace it later.
    BasicMoveReference clip = BasicMoveReference::HitStandingHigh;
    int32_t clipNumber = 0;
    // Points into the hit, the global options or the defender's armour, and owns nothing. It is
    // null until ChooseHitEffects has run.
    const HitTypeOptions* effects = nullptr;
    bool armored = false;
    bool airborne = false;  // an air-juggle or knock-back reaction
    bool knockdown = false; // a grounded knock-down reaction
    FPVector push;
};

// Runs the whole reaction. The order matters because later steps read what earlier ones stored in
// the reaction and in the fighter. Three steps can end it early: a stagger turned into a block, a
// counter link that cancels the impact, and armour that blocks. None of these reaches the meters,
// the hit counter or the events below.
void ControlsScript::GetHit(const std::shared_ptr<Hit>& hit, int32_t remainingFrames,
                            const std::vector<FPVector>& location, bool ignoreDirection, ControlsScript& attacker,
                            const std::vector<MeterSettings>& gaugeData, Fix64 damageMultiplier,
                            Fix64 hitStunMultiplier, const HitBox* hitBox)
{
    // The hit may belong to a move that this reaction ends (a trade): keep it alive until the reaction is over.
    HitReaction reaction(hit, remainingFrames, location, ignoreDirection, attacker, gaugeData, damageMultiplier,
                         hitStunMultiplier);
    if (TakeStagger(reaction))
        return;
    TakeTheHit(reaction);
    reaction.struck = StruckBox(hitBox);
    if (OpenCounterLinks(reaction))
        return;
    PullInTowards(*hit, attacker);
    ApplyHitGrounding(*hit);
    ChooseHitClip(reaction);
    ChooseHitEffects(reaction);
    if (ApplyArmor(reaction))
        return;
    // Armour keeps the defender's move running. That also keeps the effects valid when they point
    // into that move's armour options.
    if (!reaction.armored)
        InterruptOwnMove(reaction);
    // Sticky effects are attached to the defender and move with it; others stay where they
    // appeared.
    PlayHitEffects(*reaction.effects, hit->overrideEffectSpawnPoint ? hit->spawnPoint : reaction.effects->spawnPoint,
                   location, reaction.effects->sticky ? &gameObject() : nullptr);
    // Must come before the stun and the juggle, which both read the combo count raised here.
    TakeHitMeters(reaction);
    ++hit->hitCounter;
    ScheduleHitReset(*reaction.effects, hit->spaceBetweenHits, false);
    OverrideCameraSpeed(*hit);
    // A fighter that keeps its footing skips stun, push and clip, but still goes through the
    // hit-stop and the events of FinishHit.
    if (!KeepsItsFooting(reaction)) {
        StunFromHit(reaction);
        ChoosePush(reaction);
        Juggle(reaction);
        ApplyJuggleWeight(*hit);
        ChangeStateOnHit(reaction);
        // Flight needs either an air reaction with an upward push, or a fighter already airborne
        // that may not recover.
        if ((reaction.airborne && reaction.push.y > 0) ||
            (!IsGrounded() && airRecoveryType == AirRecoveryType::DontRecover))
            LaunchIntoTheAir(reaction);
        else
            ReactOnTheGround(reaction);
        PlayHitClip(reaction);
    }
    FinishHit(reaction);
}

// Returns true when a staggered fighter ready to block takes the hit as a block instead.
bool ControlsScript::TakeStagger(HitReaction& reaction)
{
    if (staggered) {
        // Cleared before the block is tried, so a block that turns back into a hit does not take
        // this branch again.
        staggered = false;
        if (potentialBlock) {
            GetHitBlocking(reaction.hit, reaction.remainingFrames, reaction.location, reaction.ignoreDirection,
                           reaction.attacker, reaction.gaugeData, reaction.damageMultiplier,
                           reaction.hitStunMultiplier);
            return true;
        }
        // Ends the stun of the stagger first, so the new hit starts its own from a clean state.
        ReleaseStun();
    }
    // Set after the old stagger is cleared, so a stagger hit on a staggered fighter staggers it
    // anew.
    if (reaction.hit->staggerHit)
        staggered = true;
    return false;
}

void ControlsScript::TakeTheHit(const HitReaction& reaction)
{
    currentHit = reaction.hit;
    // An assist does not become the defender's opponent, so facing and alerts stay tied to the
    // main fighter.
    if (!reaction.attacker.isAssist)
        opControlsScript = &reaction.attacker;
    // Must be set before the trade in InterruptOwnMove: TradeHits reads this mark to see who was
    // already struck.
    HitBoxes().isHit = true;
    if (myInfo && myInfo->headLook.disableOnHit)
        ToggleHeadLook(false);
    // Comes after the opponent is set, because the side test compares positions with that fighter.
    TestRotationOnHit(reaction.attacker, *reaction.hit, false);
}

// Opens the counter links of the defender's move that answer this hit. Returns true when one of them cancels the
// impact: the hit then only marks the boxes, which are released again once the move is over.
bool ControlsScript::OpenCounterLinks(const HitReaction& reaction)
{
    if (!currentMove)
        return false;
    MoveInfo& move = *currentMove;
    bool cancelsImpact = false;
    // Goes through the whole list even after a link cancels the impact, so all matching links
    // open. Links without disableHitImpact open as well, but then the hit goes on.
    for (FrameLink& link : move.frameLinks) {
        if (link.linkType != LinkType::CounterMove || move.currentFrame < link.activeFramesBegins ||
            move.currentFrame > link.activeFramesEnds || !CounterLinkMatches(link, reaction))
            continue;
        link.cancelable = true;
        cancelsImpact = cancelsImpact || link.disableHitImpact;
    }
    if (!cancelsImpact)
        return false;
    HitBoxes().ResetHit();
    // The delay is the rest of the move in seconds: 40 frames in total at frame 10 and 60 frames
    // per second gives 0.5.
    Ovak::DelaySynchronizedAction(Ovak::Action(&HitBoxes(), &HitBoxesScript::ResetHit),
                                  Fix64(move.totalFrames - move.currentFrame) / Fps());
    return true;
}

bool ControlsScript::CounterLinkMatches(const FrameLink& link, const HitReaction& reaction) const
{
    if (link.counterMoveType == CounterMoveType::SpecificMove) {
        // The filter names a definition; the attacker plays a private copy of it, which keeps its guid.
        const std::shared_ptr<MoveInfo>& attacking = reaction.attacker.currentMove;
        // Fails when the attacker is playing no move or the link names none.
        return link.counterMoveFilter && attacking && link.counterMoveFilter->guid == attacking->guid;
    }
    const Hit& hit = *reaction.hit;
    // Strength, struck box and hit type must all fit, and each has its own "any" switch. Without a
    // known struck box, only anyStrokeHitBox lets the second test pass.
    return (link.anyHitStrength || link.hitStrength == hit.hitStrength) &&
           (link.anyStrokeHitBox || (reaction.struck && reaction.struck->type == link.hitBoxType)) &&
           (link.anyHitType || link.hitType == hit.hitType);
}

void ControlsScript::PullInTowards(const Hit& hit, ControlsScript& attacker)
{
    // A zero offset means that this hit does not pull.
    if (hit.pullEnemyIn.position != FPVector{})
        activePullIn = MakePullIn(hit.pullEnemyIn, attacker.Position(), mirror);
}

void ControlsScript::ApplyHitGrounding(const Hit& hit)
{
    PhysicsScript& physics = Physics();
    // Starts the count of crumples in a row again, which ChoosePush compares with the allowed
    // maximum.
    if (hit.resetCrumples)
        consecutiveCrumple = 0;
    if (hit.forceGrounded)
        physics.ForceGrounded();
    // The fighter is still on the ground but its jump is already scheduled. The pending call is
    // removed, or the fighter would leap in the middle of its reaction. The cast selects the Jump
    // overload without parameters.
    if (physics.IsGrounded() && physics.isTakingOff) {
        Ovak::FindAndRemoveDelaySynchronizedAction(
            Ovak::Action(&physics, static_cast<void (PhysicsScript::*)()>(&PhysicsScript::Jump)));
        physics.isTakingOff = false;
    }
}

// ---- the reaction clip ------------------------------------------------------------------------------------------

bool ControlsScript::HasClip(BasicMoveReference reference) const
{
    // A reaction is available either through a clip in its first slot or through a move file that
    // is both enabled and set.
    const BasicMoveInfo* basicMove = MoveSet().basicMoves.GetBasicMoveInfo(reference);
    return basicMove && (MoveSetScript::HasClip(*basicMove, 0) || (basicMove->useMoveFile && basicMove->moveInfo));
}

// Picks the clip from the hit and the defender's state, lets the hit override it, and then derives
// from the final clip how the defender will be moved.
void ControlsScript::ChooseHitClip(HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    const bool grounded = IsGrounded();
    reaction.clipNumber = GetClipNumber(hit.hitStrength);
    BasicMoveReference clip;
    // In the air the hit type no longer matters; only a crumple can give something other than the
    // juggle clip, and only if a knock-back clip exists.
    if (!grounded)
        clip = hit.hitStrength == HitStrengh::Crumple && HasClip(BasicMoveReference::HitKnockBack)
                   ? BasicMoveReference::HitKnockBack
                   : BasicMoveReference::HitAirJuggle;
    else if (hit.hitType == HitType::Launcher)
        clip = BasicMoveReference::HitAirJuggle;
    else if (hit.hitStrength == HitStrengh::Crumple) {
        clip = BasicMoveReference::HitCrumple;
        // Counted for each grounded crumple, even if the hit then overrides the clip.
        ++consecutiveCrumple;
    } else
        clip = GroundedHitClip(hit, reaction.struck);
    // A missing clip is only reported; the reaction carries on with it.
    if (!HasClip(clip))
        ReportMissingHitClip(clip, grounded && hit.hitType == HitType::KnockBack);

    // Cleared for each hit, so the override of an earlier one does not linger.
    Physics().overrideStunAnimation = nullptr;
    if (hit.overrideHitAnimation && (!hit.onlyWhenGrounded || grounded)) {
        clip = hit.newHitAnimation;
        // The physics gets its own copy of the replacement, independent of the move set's entry.
        if (const BasicMoveInfo* replacement = MoveSet().basicMoves.GetBasicMoveInfo(clip))
            Physics().overrideStunAnimation = std::make_shared<BasicMoveInfo>(*replacement);
    }
    reaction.clip = clip;
    // Judged by the final clip, after the override: a sweep shown with a standing clip is no
    // longer a knock-down reaction here.
    reaction.airborne = clip == BasicMoveReference::HitAirJuggle || clip == BasicMoveReference::HitKnockBack;
    reaction.knockdown = clip == BasicMoveReference::HitStandingHighKnockdown ||
                         clip == BasicMoveReference::HitStandingMidKnockdown || clip == BasicMoveReference::HitSweep;
    currentHitAnimation = MoveSet().GetAnimationString(clip, reaction.clipNumber);
}

BasicMoveReference ControlsScript::GroundedHitClip(const Hit& hit, const HitBox* struck) const
{
    // These types name their clip directly. The rest fall through to the choice by stance and
    // struck box.
    switch (hit.hitType) {
    case HitType::HighKnockdown:
        return BasicMoveReference::HitStandingHighKnockdown;
    case HitType::MidKnockdown:
        return BasicMoveReference::HitStandingMidKnockdown;
    case HitType::KnockBack:
        // A character without a knock-back clip falls back on the juggle clip.
        return HasClip(BasicMoveReference::HitKnockBack) ? BasicMoveReference::HitKnockBack
                                                         : BasicMoveReference::HitAirJuggle;
    case HitType::Sweep:
        return BasicMoveReference::HitSweep;
    case HitType::MidRight:
        return BasicMoveReference::HitStandingRight;
    case HitType::MidLeft:
        return BasicMoveReference::HitStandingLeft;
    default:
        break;
    }
    if (currentState == PossibleStates::Crouch && !hit.forceStand)
        return BasicMoveReference::HitCrouching;
    // The low clip is optional; without it a low blow shows the high one.
    if (struck && struck->type == HitBoxType::low && HasClip(BasicMoveReference::HitStandingLow))
        return BasicMoveReference::HitStandingLow;
    return BasicMoveReference::HitStandingHigh;
}

void ControlsScript::ReportMissingHitClip(BasicMoveReference clip, bool groundedKnockBack) const
{
    // The closing bracket that starts the texts below pairs with the one in the log format, which
    // gives "(Name) Crumple animation not found!" followed by this hint.
    static constexpr const char* where = " Make sure you have it set on Character -> Basic Moves -> Hit Reactions";
    const char* kind = nullptr;
    switch (clip) {
    case BasicMoveReference::HitAirJuggle:
        kind =
            groundedKnockBack ? ") Air Juggle & Knock Back animations not found!" : ") Air Juggle animation not found!";
        break;
    case BasicMoveReference::HitCrouching:
        kind = ") Crouching Hit animation not found!";
        break;
    case BasicMoveReference::HitCrumple:
        kind = ") Crumple animation not found!";
        break;
    case BasicMoveReference::HitStandingHighKnockdown:
        kind = ") Standing High Hit [Knockdown] animation not found!";
        break;
    case BasicMoveReference::HitStandingHigh:
        kind = ") Standing High Hit animation not found!";
        break;
    case BasicMoveReference::HitStandingLeft:
        kind = ") Standing Left Hit animation not found!";
        break;
    case BasicMoveReference::HitStandingMidKnockdown:
        kind = ") Standing Mid Hit [Knockdown] animation not found!";
        break;
    case BasicMoveReference::HitStandingRight:
        kind = ") Standing Right Hit animation not found!";
        break;
    case BasicMoveReference::HitSweep:
        kind = ") Sweep [Knockdown] animation not found!";
        break;
    // Low and knock-back clips end here: they are chosen only after HasClip has found them.
    default:
        return;
    }
    Log::Error("({}{}{}", myInfo ? std::string_view(myInfo->characterName) : std::string_view(), kind, where);
}

void ControlsScript::ChooseHitEffects(HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    // Only an address is stored, which is why the hit must live as long as the reaction.
    reaction.effects = hit.overrideHitEffects ? &hit.hitEffects : &HitEffectsOf(hit.hitStrength);
}

// ---- armour, counter hits and trades ------------------------------------------------------------------------------

// Marks the reaction armoured when the defender's move absorbs the hit. Returns true when the armour blocks it.
bool ControlsScript::ApplyArmor(HitReaction& reaction)
{
    // Armour belongs to a move, so a fighter that is playing none has no armour.
    if (reaction.hit->armorBreaker || !currentMove)
        return false;
    ArmorOptions& armor = currentMove->armorOptions;
    const int32_t frame = currentMove->currentFrame;
    // The frame window includes both ends. With hitAbsorption 2, the hits that find the counter at
    // 0 and 1 are absorbed and the third goes through.
    if (armor.hitsTaken >= armor.hitAbsorption || frame < armor.activeFramesBegin || frame > armor.activeFramesEnds)
        return false;
    // From here on the hit counts against the armour, even if it ends as a block. A
    // damageAbsorption of 40 turns a multiplier of 1.5 into 0.6.
    reaction.armored = true;
    ++armor.hitsTaken;
    // An integer percent of the damage that still goes through.
    reaction.damageMultiplier *= Fix64(armor.damageAbsorption) / 100;
    // Replaces the effects chosen from the hit, for the particle and sound as well as for the
    // freezing time in FinishHit.
    if (armor.overrideHitEffects)
        reaction.effects = &armor.hitEffects;
    // A block whose chip damage would take the last life point is a hit: this blow goes on as the armoured hit it
    // already is, instead of coming back here through the block and spending the armour again.
    if (!armor.blockHits || reaction.hit->GetDamageOnBlock() >= GetLifePoints())
        return false;
    // The block receives the damage multiplier already reduced by the armour.
    GetHitBlocking(reaction.hit, reaction.remainingFrames, reaction.location, reaction.ignoreDirection,
                   reaction.attacker, reaction.gaugeData, reaction.damageMultiplier, reaction.hitStunMultiplier,
                   reaction.struck);
    return true;
}

// A hit ends the defender's own move, unless the move plays through hits; a move caught in a listed phase is a
// counter hit. Before it ends, the move still gets to land its own hits of this frame: both fighters trade.
void ControlsScript::InterruptOwnMove(HitReaction& reaction)
{
    // A move that plays through hits gives neither a counter hit nor a trade.
    if (!currentMove || currentMove->hitAnimationOverride)
        return;
    if (IsCounterHitPhase(*currentMove)) {
        const CounterHitOptions& counter = Config().counterHitOptions;
        Ovak::FireAlert(Texts().counterHit, opControlsScript.Get());
        // Applied on top of the existing multipliers, and before the meters and the stun are
        // worked out from them.
        reaction.damageMultiplier *= counter._damageMultiplier;
        reaction.hitStunMultiplier *= counter._hitStunMultiplier;
    }
    // Must run before the move is killed, as it tests the hits of currentMove.
    TradeHits();
    // The stored move is dropped too, so it does not outlast the move that was interrupted.
    storedMove = nullptr;
    KillCurrentMove();
}

bool ControlsScript::IsCounterHitPhase(const MoveInfo& move) const
{
    const CounterHitOptions& counter = Config().counterHitOptions;
    // Each phase has its own switch in the options; a frame outside the three phases is no counter
    // hit.
    switch (move.currentFrameData) {
    case CurrentFrameData::StartupFrames:
        return counter.startUpFrames;
    case CurrentFrameData::ActiveFrames:
        return counter.activeFrames;
    case CurrentFrameData::RecoveryFrames:
        return counter.recoveryFrames;
    case CurrentFrameData::Any:
        break;
    }
    return false;
}

void ControlsScript::TradeHits()
{
    ControlsScript* opponent = opControlsScript.Get();
    if (!opponent)
        return;
    // This copy keeps the move alive if the hits it lands bring about its end.
    const std::shared_ptr<MoveInfo> move = currentMove;
    // Keeps a trade from going round in circles. When A hits B, B is marked and strikes back at A;
    // the reaction of A then finds B marked and does not test it again.
    if (!opponent->HitBoxes().isHit)
        CheckHits(move, *opponent);
    // Assists are tested one by one, each with its own mark; empty entries and assists without hit
    // boxes are skipped.
    for (const Platform::Ref<ControlsScript>& assist : opponent->assists)
        if (assist && assist->myHitBoxesScript && !assist->HitBoxes().isHit)
            CheckHits(move, *assist);
}

void ControlsScript::TakeHitMeters(const HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    // An armoured hit uses its own meter table and adds nothing to the combo's hits or damage.
    if (reaction.armored) {
        UpdateMeters(hit.meterAdjustmentsOnArmoredHit, reaction.attacker, reaction.damageMultiplier, true);
        return;
    }
    comboHitDamage = UpdateMeters(hit.meterAdjustmentsOnHit, reaction.attacker, reaction.damageMultiplier, true);
    comboDamage += comboHitDamage;
    // Damage is summed on the struck fighter, while the hit count belongs to its leader.
    ControlsScript& comboOwner = leader();
    ++comboOwner.comboHits;
    // The alert starts with the second hit, as a single one is no combo.
    if (comboOwner.comboHits >= 2 &&
        Config().comboOptions.comboDisplayMode == ComboDisplayMode::ShowDuringComboExecution)
        Ovak::FireAlert(Texts().combo, opControlsScript.Get());
}

void ControlsScript::OverrideCameraSpeed(const Hit& hit)
{
    CameraScript* camera = FightCamera();
    if (!hit.overrideCameraSpeed || !camera)
        return;
    camera->OverrideSpeed(static_cast<float>(hit.newMovementSpeed), static_cast<float>(hit.newRotationSpeed));
    // The override lasts for the duration given by the hit; the camera's own speeds come back
    // through this delayed call.
    Ovak::DelaySynchronizedAction(Ovak::Action(camera, &CameraScript::RestoreSpeed), hit.cameraSpeedDuration);
}

// ---- stun, push and state ------------------------------------------------------------------------------------------

// A move that plays through hits, or armour on a living fighter, takes the hit without stun, push or clip.
bool ControlsScript::KeepsItsFooting(const HitReaction& reaction) const
{
    // A dead fighter gets no such protection from armour and goes through the full reaction.
    return (currentMove && currentMove->hitAnimationOverride) || (reaction.armored && !isDead);
}

void ControlsScript::StunFromHit(const HitReaction& reaction)
{
    currentSubState = SubStates::Stunned;
    // The combo count already includes this hit. The counter-hit factor comes last: 0.5 seconds
    // with a multiplier of 1.2 becomes 0.6.
    stunTime =
        StunRules::OnHit(*reaction.hit, reaction.remainingFrames, leader().comboHits, Config().comboOptions, Fps()) *
        reaction.hitStunMultiplier;
}

void ControlsScript::ChoosePush(HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    const ComboOptions& combo = Config().comboOptions;
    // The air force needs both an airborne defender and the hit's consent; otherwise the ground
    // force applies in the air as well.
    reaction.push = !IsGrounded() && hit.applyDifferentAirForce ? hit.pushForceAir : hit.pushForce;
    // Too many crumples in a row end in a knock-down with a small lift. With a maximum of 2, the
    // third one gets here.
    if (consecutiveCrumple > combo.maxConsecutiveCrumple) {
        reaction.push.y = 1;
        reaction.airborne = true;
        reaction.knockdown = true;
    }
    airRecoveryType = hit.overrideAirRecoveryType ? hit.newAirRecoveryType : combo.airRecoveryType;
}

// Every further hit of a juggle lifts the defender less, down to the configured minimum.
void ControlsScript::Juggle(HitReaction& reaction)
{
    const ComboOptions& combo = Config().comboOptions;
    // With this option a beaten fighter is lifted even by a hit that has no upward push, and the
    // minimum below then supplies the force.
    const bool liftsTheLoser = isDead && !reaction.knockdown && Config().roundOptions.addMinJuggleForceOnLastHit;
    if (reaction.push.y <= 0 && !liftsTheLoser)
        return;
    // In this mode the count follows the combo and starts at 0 for its first hit. Otherwise it is
    // the fighter's own count of lifts, raised at the end of this method.
    if (combo.airJuggleDeteriorationType == AirJuggleDeteriorationType::ComboHits)
        airJuggleHits = leader().comboHits - 1;
    Fix64& lift = reaction.push.y;
    // The loss grows with the number of lifts: a force of 10 with 2 earlier lifts and a step of
    // 0.1 leaves 8.
    lift -= lift * Fix64(airJuggleHits) * StunRules::AirJuggleDeteriorationStep(combo.airJuggleDeterioration);
    // In a long juggle the loss can exceed the force itself; the minimum keeps the result from
    // turning into a downward push.
    lift = FPMath::Max(lift, combo._minPushForce);
    ++airJuggleHits;
}

void ControlsScript::ApplyJuggleWeight(const Hit& hit)
{
    const ComboOptions& combo = Config().comboOptions;
    if (combo.fixJuggleWeight)
        Physics().ApplyNewWeight(combo._juggleWeight);
    // Applied last, so the weight given by the hit wins over the general one.
    if (hit.overrideJuggleWeight)
        Physics().ApplyNewWeight(hit.newJuggleWeight);
}

void ControlsScript::ChangeStateOnHit(const HitReaction& reaction)
{
    // A fighter struck on the floor leaves the down state, which MayTurn and FixCharacterRotation
    // treat as unable to turn.
    if (currentState == PossibleStates::Down)
        currentState = reaction.push.y > 0 ? PossibleStates::NeutralJump : PossibleStates::Stand;
    // One step of stun is left instead of none, so the stun can still run out in the normal way.
    if (reaction.airborne && airRecoveryType == AirRecoveryType::CantMove && reaction.hit->instantAirRecovery)
        stunTime = Step();
    // A blow to a dizzy, beaten fighter settles the finisher, so its pending time-out is
    // withdrawn.
    if (isDead && dizzyTime > 0) {
        dizzyTime = 0;
        if (MatchManager* match = Ovak::MatchManager.Get())
            Ovak::FindAndRemoveDelaySynchronizedAction(Ovak::Action(match, &MatchManager::FinisherTimeOut));
    }
    // Comes last, so a knock-down overrides the state chosen at the top.
    if (reaction.knockdown || reaction.hit->forceKnockdown)
        currentState = PossibleStates::Down;
}

void ControlsScript::LaunchIntoTheAir(HitReaction& reaction)
{
    // Only a report: the launch goes on without this clip.
    if (!MoveSetScript::HasClip(MoveSet().basicMoves.getHitAir, 0))
        Log::Error("{}", "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> "
                         "Get Hit Air");
    PushAway(*reaction.hit, reaction.push, reaction.attacker, reaction.ignoreDirection);
    // Chosen anew from the strength of the push: with a minimum of 5, a push of 8 shows the
    // knock-back while one of exactly 5 shows the juggle.
    reaction.clip =
        HasClip(BasicMoveReference::HitKnockBack) && reaction.push.x > Config().comboOptions._knockBackMinForce
            ? BasicMoveReference::HitKnockBack
            : BasicMoveReference::HitAirJuggle;
    // Sends PlayHitClip down its air branch, including when the clip chosen earlier was a grounded
    // one.
    reaction.airborne = true;
    // The name must be looked up again because the clip may have changed since ChooseHitClip.
    currentHitAnimation = MoveSet().GetAnimationString(reaction.clip, reaction.clipNumber);
    hitAnimationSpeed = 0;
}

void ControlsScript::ReactOnTheGround(HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    const KnockDownOptions& knockDown = Config().knockDownOptions;
    hitAnimationSpeed = 0;
    // Selected by the hit type, not by the clip, so an overridden clip keeps the knock-down's
    // forces and times.
    const SubKnockdownOptions* options = hit.hitType == HitType::HighKnockdown  ? knockDown.high.get()
                                         : hit.hitType == HitType::MidKnockdown ? knockDown.highLow.get()
                                         : hit.hitType == HitType::Sweep        ? knockDown.sweep.get()
                                                                                : nullptr;
    if (options) {
        ApplyKnockdownForces(*options, reaction.attacker);
        Physics().overrideAirAnimation = true;
        airRecoveryType = AirRecoveryType::DontRecover;
        // Unless the hit sets its own stun, the time on the floor and the time to rise replace it:
        // 1 and 0.5 seconds give 1.5.
        if (!hit.customStunValues)
            stunTime = options->_knockedOutTime + options->_standUpTime;
    }
    // Fits the clip to the stun: 0.6 seconds of clip in 0.3 seconds of stun plays at speed 2. The
    // test also avoids a division by zero.
    if (stunTime > 0)
        hitAnimationSpeed = MoveSet().GetAnimationLength(reaction.clip, reaction.clipNumber) / stunTime;
    // Added after the speed is worked out, so the extra time prolongs the stun without slowing the
    // clip.
    if (hit.hitStrength == HitStrengh::Crumple && knockDown.crumple)
        stunTime += knockDown.crumple->_knockedOutTime;
    // A knock-down that has just received its predefined push is not pushed a second time.
    if (!Physics().overrideAirAnimation)
        PushAway(hit, reaction.push, reaction.attacker, reaction.ignoreDirection);
}

void ControlsScript::PlayHitClip(const HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    MoveSetScript& moveSet = MoveSet();
    BasicMoveInfo* basicMove = moveSet.GetBasicAnimationInfo(reaction.clip);
    if (!basicMove)
        return;
    if (hit.overrideHitAnimationBlend)
        moveSet.PlayBasicMove(*basicMove, reaction.clipNumber, hit.newHitBlendingIn, hit.resetHitAnimations);
    else
        moveSet.PlayBasicMove(*basicMove, reaction.clipNumber, hit.resetHitAnimations);
    // Without autoSpeed the clip keeps its own speed, and the stun is left as it was.
    if (!basicMove->autoSpeed)
        return;
    // On the ground the speed was already worked out by ReactOnTheGround; 0 means that there is
    // none to set.
    if (!reaction.airborne) {
        if (hitAnimationSpeed > 0)
            moveSet.SetAnimationSpeed(currentHitAnimation, hitAnimationSpeed);
        return;
    }
    // An air reaction lasts no longer than its flight (the landing starts the time on the floor), and a fighter
    // that may not recover stays stunned for all of it; the clip is stretched over the stun. A knock-back that
    // lifts nobody has no flight: it keeps the hit's stun, which would otherwise be 0 and never be released.
    Fix64 airTime = Physics().GetPossibleAirTime(reaction.push.y);
    // With no separate falling clip, the reaction clip has twice the time to fill: 0.4 seconds
    // becomes 0.8.
    if (!MoveSetScript::HasClip(moveSet.basicMoves.fallingFromAirHit, 0))
        airTime *= 2;
    // A stun of 1.2 seconds with 0.8 of flight is cut to 0.8. A shorter stun of 0.5 is kept,
    // unless the fighter may not recover, in which case it is raised to 0.8.
    if (airTime > 0 && (stunTime > airTime || airRecoveryType == AirRecoveryType::DontRecover))
        stunTime = airTime;
    if (stunTime > 0)
        moveSet.SetAnimationSpeed(currentHitAnimation, moveSet.GetAnimationLength(currentHitAnimation) / stunTime);
}

void ControlsScript::FinishHit(const HitReaction& reaction)
{
    const Hit& hit = *reaction.hit;
    ControlsScript& attacker = reaction.attacker;
    // The clip speed during the hit-stop comes from the strength, but its length comes from the
    // chosen effects, which the hit or the armour may have replaced.
    HitPauseFor(hit.hitStrength, reaction.effects->_freezingTime);
    // The hub's events take the box as the platform gives it; nothing writes through it.
    HitBox* struck = const_cast<HitBox*>(reaction.struck); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    // Fired only while neither fighter has landed a first hit; marking the attacker keeps later
    // hits between the two from firing it again.
    if (!firstHit && !attacker.firstHit) {
        attacker.firstHit = true;
        Ovak::FireAlert(Texts().firstHit, opControlsScript.Get());
        Ovak::FireFirstHit(struck, attacker.currentMove.get(), reaction.hit.get(), &attacker);
    }
    Ovak::FireHit(struck, attacker.currentMove.get(), reaction.hit.get(), &attacker);
    // With inhibitInCombos the hit's own text shows only up to the first hit of a combo.
    if (hit.showTextAlert && !(hit.inhibitInCombos && leader().comboHits > 1))
        Ovak::FireAlert(hit.newTextAlert, opControlsScript.Get());
}

} // namespace Ovak3D
