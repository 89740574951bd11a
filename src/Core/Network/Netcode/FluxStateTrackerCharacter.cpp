// Capture and restore of one character controller with its physics, move-set, hit-box and animation components.
#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxStateCopy.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"

namespace Ovak3D {

namespace {

// ---- the scalar fields, in record order --------------------------------------------------------------------------

// Applies `copy(recordField, liveField)` to every scalar field that the record shares with the controller.
template <class Record, class Live, class Copy>
void ScalarFields(Record& r, Live& c, Copy copy)
{
    // One list serves both directions. SaveCharacterState passes a writable record with a const
    // controller and Save, LoadCharacterState a const record with a writable controller and Load.
    // A scalar added here is therefore both captured and restored, while one left out keeps its
    // live value across a restore.
    copy(r.playerNum, c.playerNum);
    copy(r.afkTimer, c.afkTimer);
    copy(r.airJuggleHits, c.airJuggleHits);
    copy(r.airRecoveryType, c.airRecoveryType);
    copy(r.applyRootMotion, c.applyRootMotion);
    copy(r.blockStunned, c.blockStunned);
    copy(r.comboDamage, c.comboDamage);
    copy(r.comboHitDamage, c.comboHitDamage);
    copy(r.comboHits, c.comboHits);
    copy(r.consecutiveCrumple, c.consecutiveCrumple);
    // The names differ on the two sides for some fields: currentBasicMove pairs with
    // currentBasicMoveReference, dizzyTimer with dizzyTime and lockOnTarget with target. Match
    // them by this list, not by spelling.
    copy(r.currentBasicMove, c.currentBasicMoveReference);
    copy(r.currentHit, c.currentHit);
    copy(r.currentHitAnimation, c.currentHitAnimation);
    copy(r.currentState, c.currentState);
    copy(r.currentSubState, c.currentSubState);
    copy(r.dizzyTimer, c.dizzyTime);
    copy(r.firstHit, c.firstHit);
    copy(r.hitDetected, c.hitDetected);
    copy(r.hitAnimationSpeed, c.hitAnimationSpeed);
    copy(r.isAirRecovering, c.isAirRecovering);
    copy(r.isBlocking, c.isBlocking);
    copy(r.isCrouching, c.isCrouching);
    copy(r.isDead, c.isDead);
    copy(r.isHoldingBlockButton, c.isHoldingBlockButton);
    copy(r.isDelayStanding, c.isDelayStanding);
    copy(r.isQuickStanding, c.isQuickStanding);
    copy(r.ignoreCollisionMass, c.ignoreCollisionMass);
    copy(r.lit, c.lit);
    copy(r.lockOnTarget, c.target);
    copy(r.lockXMotion, c.lockXMotion);
    copy(r.lockYMotion, c.lockYMotion);
    copy(r.lockZMotion, c.lockZMotion);
    copy(r.mirror, c.mirror);
    copy(r.normalizedDistance, c.normalizedDistance);
    copy(r.normalizedJumpArc, c.normalizedJumpArc);
    copy(r.outroPlayed, c.outroPlayed);
    copy(r.potentialBlock, c.potentialBlock);
    copy(r.potentialParry, c.potentialParry);
    copy(r.roundMsgCasted, c.roundMsgCasted);
    copy(r.roundsWon, c.roundsWon);
    copy(r.shakeCamera, c.shakeCamera);
    copy(r.shakeCharacter, c.shakeCharacter);
    copy(r.shakeDensity, c.shakeDensity);
    copy(r.shakeCameraDensity, c.shakeCameraDensity);
    copy(r.staggered, c.staggered);
    copy(r.standUpOverride, c.standUpOverride);
    copy(r.standardYRotation, c.standardYRotation);
    copy(r.storedMoveTime, c.storedMoveTime);
    copy(r.stunTime, c.stunTime);
    copy(r.opControlsScript, c.opControlsScript);
}

// Same scheme as ScalarFields, for the physics component. On restore it has to run after
// LoadMoveSet, because currentPhysicsData at the end of the list can be reset by a stance change.
template <class Record, class Live, class Copy>
void PhysicsFields(Record& r, Live& p, Copy copy)
{
    copy(r.activeForces, p.activeForces);
    copy(r.angularDirection, p.angularDirection);
    copy(r.airTime, p.airTime);
    copy(r.appliedGravity, p.appliedGravity);
    copy(r.currentAirJumps, p.currentAirJumps);
    copy(r.freeze, p.freeze);
    copy(r.groundBounceTimes, p.groundBounceTimes);
    copy(r.horizontalJumpForce, p.horizontalJumpForce);
    copy(r.isGroundBouncing, p.isGroundBouncing);
    copy(r.isLanding, p.isLanding);
    copy(r.isTakingOff, p.isTakingOff);
    copy(r.isWallBouncing, p.isWallBouncing);
    copy(r.moveDirection, p.moveDirection);
    copy(r.overrideAirAnimation, p.overrideAirAnimation);
    copy(r.overrideStunAnimation, p.overrideStunAnimation);
    copy(r.verticalTotalForce, p.verticalTotalForce);
    copy(r.wallBounceTimes, p.wallBounceTimes);
    copy(r.currentPhysicsData, p.currentPhysicsData);
}

// Used for the current clip of either animation type. The wrap mode is not in this list: it comes
// back only through the clip records, which also hold speed, normalizedSpeed and timesPlayed.
template <class Record, class Live, class Copy>
void TimingFields(Record& r, Live& d, Copy copy)
{
    copy(r.normalizedSpeed, d.normalizedSpeed);
    copy(r.normalizedTime, d.normalizedTime);
    copy(r.secondsPlayed, d.secondsPlayed);
    copy(r.ticksPlayed, d.ticksPlayed);
    copy(r.framesPlayed, d.framesPlayed);
    copy(r.realFramesPlayed, d.realFramesPlayed);
    copy(r.timesPlayed, d.timesPlayed);
    copy(r.speed, d.speed);
}

// Shared by the hitBoxes and autoHitBoxes lists. When LoadBoxes writes into existing boxes, a
// member missing from this list keeps its live value, so whatever the fight changes in a hit box
// has to be listed here.
template <class Record, class Live, class Copy>
void HitBoxFields(Record& r, Live& b, Copy copy)
{
    copy(r.bodyPart, b.bodyPart);
    copy(r.state, b.hitState);
    copy(r.hide, b.hide);
    copy(r.visibility, b.defaultVisibility);
    copy(r.collisionType, b.collisionType);
    copy(r.type, b.type);
    copy(r.shape, b.shape);
    copy(r.mappedPosition, b.mappedPosition);
    copy(r.localPosition, b.localPosition);
    copy(r.radius, b._radius);
    copy(r.rect, b._rect);
    copy(r.offSet, b._offSet);
    copy(r.invertOffSetRightSide, b.invertOnRightSide);
    copy(r.position, b.position);
}

// Active hurt boxes are rebuilt from empty on restore, so a hurt box member that is missing from
// this list comes back with its default value, not with its live one.
template <class Record, class Live, class Copy>
void HurtBoxFields(Record& r, Live& b, Copy copy)
{
    copy(r.bodyPart, b.bodyPart);
    copy(r.useRenderBounds, b.useRenderBounds);
    copy(r.hitBoxDefinitionIndex, b.hitBoxDefinitionIndex);
    copy(r.offSet, b._offSet);
    copy(r.invertOffSetRightSide, b.invertOffSetRightSide);
    copy(r.position, b.position);
    copy(r.radius, b._radius);
    copy(r.rect, b._rect);
    copy(r.rendererBounds, b.rendererBounds);
    copy(r.shape, b.shape);
    copy(r.type, b.type);
}

using StateCopy::Load;
using StateCopy::Save;

// State cannot be deduced from the arguments, so callers name it, as in SaveBoxes<HitBoxState>.
// The list is sized up front and filled by position; entry i belongs to box i, and LoadBoxes
// relies on that.
template <class State, class Box, class Fields>
SharedList<State> SaveBoxes(const std::vector<Box>& boxes, Fields fields)
{
    auto list = SharedList<State>::Fresh(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        fields(list[i], boxes[i], Save);
    return list;
}

// Same count: written into the live boxes, which keep their identity; otherwise new boxes replace them.
template <class State, class Box, class Fields>
void LoadBoxes(std::vector<Box>& boxes, const SharedList<State>& stored, Fields fields)
{
    // With 12 live boxes and 14 stored ones, all 12 are dropped and 14 default boxes take their
    // place before the fields are written. Pointers or references into the old vector are then
    // invalid, and members outside the field list are at their defaults.
    if (boxes.size() != stored.size())
        boxes.assign(stored.size(), Box{});
    for (size_t i = 0; i < stored.size(); ++i)
        fields(stored[i], boxes[i], Load);
}

// A function template cannot be handed over as an argument by its bare name. These generic lambdas
// can, and their auto& parameters bind to const or writable objects, so the same one works for
// SaveBoxes and LoadBoxes.
constexpr auto HitBoxes = [](auto& r, auto& b, auto copy) { HitBoxFields(r, b, copy); };
constexpr auto HurtBoxes = [](auto& r, auto& b, auto copy) { HurtBoxFields(r, b, copy); };

// ---- transforms --------------------------------------------------------------------------------------------------

void SaveTransforms(CharacterState& s, const ControlsScript& c)
{
    // Two descriptions of the same placement are kept: the fp values from worldTransform and
    // localTransform, and the platform transform of the scene object. Both are needed, since
    // restoring one does not set the other here.
    s.shellTransform.fpPosition = c.worldTransform._position;
    s.shellTransform.fpRotation = c.worldTransform._rotation;
    s.shellScale = c.worldTransform._scale;
    const Platform::Transform& shell = c.transform();
    s.shellTransform.position = shell.position();
    s.shellTransform.rotation = shell.rotation();
    s.shellTransform.localPosition = shell.localPosition;
    s.shellTransform.localRotation = shell.localRotation;
    s.shellTransform.localScale = shell.localScale;
    s.characterTransform.fpPosition = c.localTransform._position;
    s.characterTransform.fpRotation = c.localTransform._rotation;
    s.characterScale = c.localTransform._scale;
    // The controller can be without a model. The fp values of the character are recorded above in
    // either case; only the scene part depends on the model, and LoadTransforms makes the same
    // test.
    if (const Platform::SceneObject* model = c.character.Get()) {
        const Platform::Transform& t = model->transform();
        s.characterTransform.localPosition = t.localPosition;
        s.characterTransform.rotation = t.rotation();
        s.characterTransform.localRotation = t.localRotation;
        s.characterTransform.localScale = t.localScale;
    }
}

// The scene transforms come back through their local values, which are exact: a heading read back from the
// transform (the 3D types do) is then the one the stored frame had.
void LoadTransforms(const CharacterState& s, ControlsScript& c)
{
    c.worldTransform._position = s.shellTransform.fpPosition;
    c.worldTransform._rotation = s.shellTransform.fpRotation;
    c.worldTransform._scale = s.shellScale;
    c.localTransform._position = s.characterTransform.fpPosition;
    c.localTransform._rotation = s.characterTransform.fpRotation;
    c.localTransform._scale = s.characterScale;
    Platform::Transform& shell = c.transform();
    shell.localPosition = s.shellTransform.localPosition;
    shell.localRotation = s.shellTransform.localRotation;
    shell.localScale = s.shellTransform.localScale;
    if (Platform::SceneObject* model = c.character.Get()) {
        Platform::Transform& t = model->transform();
        t.localPosition = s.characterTransform.localPosition;
        t.localRotation = s.characterTransform.localRotation;
        t.localScale = s.characterTransform.localScale;
    }
}

// ---- clip records ------------------------------------------------------------------------------------------------

// A record's wrap mode as it was added: its clip keeps it while the current play may override the record's own.
template <class Data>
WrapMode AddedWrapMode(const Data& d)
{
    // The clip's mode is converted through its number, so both enums must number their modes
    // alike. A record without a clip answers with its own current mode, which makes the wrap mode
    // test in AsAdded hold for it in any case.
    return d.clip ? static_cast<WrapMode>(static_cast<int32_t>(d.clip->wrapMode)) : d.wrapMode;
}

// A play that ends gives its record back its speed and a count of 0, so most records stand as they were added and
// are not stored.
template <class Data>
bool AsAdded(const Data& d)
{
    // These conditions must mirror the fallback in LoadClipRecords: a record skipped here is
    // rebuilt there from the same four values. With an originalSpeed of 1, a record at speed 1.5
    // is stored, and one back at speed 1 with a count of 0 is not. A further field in
    // ClipRecordState needs a condition here and a reset there.
    return d.speed == d.originalSpeed && d.normalizedSpeed == Fix64(1) && d.timesPlayed == 0 &&
           d.wrapMode == AddedWrapMode(d);
}

// A null record, such as an absent default clip, adds nothing and leaves a gap in the indices.
// That is harmless to the restore, which looks entries up by index and not by their place in the
// list.
template <class Data>
void SaveClipRecord(SharedList<ClipRecordState>& list, const Data* d, int32_t index)
{
    if (!d || AsAdded(*d))
        return;
    ClipRecordState r;
    // The index is the record's place in the live animations list, so a stored state only fits a
    // controller whose clips are still in the same order.
    r.index = index;
    r.speed = d->speed;
    r.normalizedSpeed = d->normalizedSpeed;
    r.timesPlayed = d->timesPlayed;
    r.wrapMode = d->wrapMode;
    list.push_back(std::move(r));
}

// The stored entries in index order, the default clip (-1) first.
template <class Data>
SharedList<ClipRecordState> SaveClipRecords(const std::vector<std::shared_ptr<Data>>& records, const Data* defaultClip)
{
    // Starts empty and grows only with records that differ. If just the default clip and record 3
    // have changed, the list holds two entries, with indices -1 and 3.
    SharedList<ClipRecordState> list;
    SaveClipRecord(list, defaultClip, -1);
    for (size_t i = 0; i < records.size(); ++i)
        SaveClipRecord(list, records[i].get(), int32_t(i));
    return list;
}

// Every record not stored goes back to how it was added.
template <class Data>
void LoadClipRecords(const SharedList<ClipRecordState>& stored, const std::vector<std::shared_ptr<Data>>& records,
                     Data* defaultClip)
{
    // One cursor walks the stored entries while the records are visited by rising index, so each
    // entry is passed once. This needs both sides in ascending order. With entries -1 and 2,
    // record 0 moves the cursor on to entry 2, records 0 and 1 find no match and are reset, and
    // record 2 takes the stored values.
    size_t next = 0;
    const auto load = [&](Data& d, int32_t index) {
        // Also steps over an entry that has no live record to receive it, for example -1 when
        // there is no default clip, so that it cannot block the entries behind it.
        while (next < stored.size() && stored[next].index < index)
            ++next;
        if (next < stored.size() && stored[next].index == index) {
            const ClipRecordState& r = stored[next];
            d.speed = r.speed;
            d.normalizedSpeed = r.normalizedSpeed;
            d.timesPlayed = r.timesPlayed;
            d.wrapMode = r.wrapMode;
            return;
        }
        // The counterpart of AsAdded, for records the capture left out. It must run even for
        // untouched records, because the live fight may have changed them after the stored frame.
        // Without a clip the wrap mode simply stays what it is.
        d.speed = d.originalSpeed;
        d.normalizedSpeed = 1;
        d.timesPlayed = 0;
        d.wrapMode = AddedWrapMode(d);
    };
    if (defaultClip)
        load(*defaultClip, -1);
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i])
            load(*records[i], int32_t(i));
}

// ---- move set and animation ------------------------------------------------------------------------------------

void SaveMoveSet(MoveSetState& s, const MoveSetScript& m)
{
    s.combatStance = m.currentCombatStance;
    s.totalAirMoves = m.totalAirMoves;
    s.animationPaused = m.animationPaused;
    s.overrideNextBlendingValue = m.overrideNextBlendingValue;
    s.lastTimePress = m.lastTimePress;
    // The button presses are a list inside a list. Each sequence gets its own copy of its presses,
    // so later input in the live fight does not reach the record.
    s.lastButtonPresses = SharedList<ButtonSequenceState>::Fresh(m.lastButtonPresses.size());
    for (size_t i = 0; i < m.lastButtonPresses.size(); ++i) {
        s.lastButtonPresses[i].buttonPresses = SharedList<ButtonPress>::Of(m.lastButtonPresses[i].buttonPresses);
        s.lastButtonPresses[i].chargeTime = m.lastButtonPresses[i].chargeTime;
    }
    s.lastMovesPlayed = SharedList<MovePlayedState>::Fresh(m.lastMovesPlayed.size());
    for (size_t i = 0; i < m.lastMovesPlayed.size(); ++i) {
        s.lastMovesPlayed[i].move = m.lastMovesPlayed[i].first;
        s.lastMovesPlayed[i].frame = m.lastMovesPlayed[i].second;
    }
}

// Has to run before the physics fields are restored, since ChangeMoveStances may reset the physics
// data when the stored stance differs from the live one.
void LoadMoveSet(const MoveSetState& s, MoveSetScript& m)
{
    m.totalAirMoves = s.totalAirMoves;
    m.animationPaused = s.animationPaused;
    m.overrideNextBlendingValue = s.overrideNextBlendingValue;
    m.lastTimePress = s.lastTimePress;
    // The stance's moves are only rebuilt when the stance changed: rebuilding the same stance gives the same
    // lists, and the physics data it would reset is restored with the physics.
    m.ChangeMoveStances(s.combatStance, false);
    // Emptied and refilled in stored order, so presses and moves noted after the stored frame
    // disappear. Done after the stance change, so the stored history has the last word over
    // anything that call does to it.
    m.lastButtonPresses.clear();
    for (const ButtonSequenceState& b : s.lastButtonPresses)
        m.lastButtonPresses.emplace_back(std::vector<ButtonPress>(b.buttonPresses.begin(), b.buttonPresses.end()),
                                         b.chargeTime);
    m.lastMovesPlayed.clear();
    for (const MovePlayedState& p : s.lastMovesPlayed)
        m.lastMovesPlayed.emplace_back(p.move, p.frame);
}

// The two animation types fill different fields of the same record, and LoadAnimation has to
// choose the same branch to read them. Both use the same test, in which a controller without
// myInfo counts as not legacy.
void SaveAnimation(AnimatiorState& s, const ControlsScript& c, const MoveSetScript& m)
{
    const bool legacy = c.myInfo && c.myInfo->animationType == AnimationType::Legacy;
    if (!legacy) {
        const AnimatorControl* a = m.animatorControl.Get();
        if (!a)
            return;
        s.currentMirror = a->currentMirror;
        s.clipRecords = SaveClipRecords(a->animations, a->defaultAnimation.get());
        if (a->currentAnimationData) {
            // The current clip is kept as an index here, with -1 for the default clip, and is
            // looked up again on restore. The legacy branch keeps the reference to its data
            // instead.
            s.currentAnimationData.mecanimAnimationIndex = a->currentAnimationData->animationIndex;
            TimingFields(s.currentAnimationData, *a->currentAnimationData, Save);
        }
        s.currentState = a->currentState;
        s.currentSpeed = a->currentSpeed;
        s.overrideController = a->overrideController;
        s.lastPosition = a->lastPosition;
        s.deltaDisplacement = a->deltaDisplacement;
        return;
    }
    const LegacyControl* l = m.legacyControl.Get();
    if (!l)
        return;
    s.currentMirror = l->currentMirror;
    s.globalSpeed = l->globalSpeed;
    s.lastPosition = l->lastPosition;
    s.deltaDisplacement = l->deltaDisplacement;
    s.currentAnimationData.legacyAnimationData = l->currentAnimationData;
    // The template argument is spelled out because Data cannot be deduced from nullptr. Legacy
    // clips have no default record, so index -1 does not occur in this list.
    s.clipRecords = SaveClipRecords<LegacyAnimationData>(l->animations, nullptr);
    if (l->currentAnimationData)
        TimingFields(s.currentAnimationData, *l->currentAnimationData, Save);
    // All clip states are stored, not just the current clip's, because during a fade several clips
    // have a weight and the pose depends on each of them.
    if (const Platform::ClipPlayer* player = l->animator.Get()) {
        const auto& states = player->States();
        s.clipStates = SharedList<LegacyClipState>::Fresh(states.size());
        for (size_t i = 0; i < states.size(); ++i) {
            // This c is the clip state and hides the controller parameter c inside the loop.
            const Platform::ClipState& c = *states[i];
            LegacyClipState& r = s.clipStates[i];
            // The name is the key on restore: states are looked up by it, not by position.
            r.name = c.name;
            r.time = c.time;
            r.speed = c.speed;
            r.weight = c.weight;
            r.wrapMode = int32_t(c.wrapMode);
            r.enabled = c.enabled;
            r.fading = c.fading;
            r.fadeTarget = c.fadeTarget;
            r.fadeRate = c.fadeRate;
            r.stopWhenFaded = c.stopWhenFaded;
        }
    }
}

// The order inside each branch matters: first the fields and records, then the current clip's
// timing, and only at the end the call that poses the model from them.
void LoadAnimation(const AnimatiorState& s, const ControlsScript& c, MoveSetScript& m)
{
    const bool legacy = c.myInfo && c.myInfo->animationType == AnimationType::Legacy;
    if (!legacy) {
        AnimatorControl* a = m.animatorControl.Get();
        if (!a)
            return;
        // Set directly: mirroring through the player would replay the clip and reset its counters.
        a->currentMirror = s.currentMirror;
        // The default clip is the one record outside the list, at index -1: Stop and a clip that ends with
        // alwaysPlay make it the current one.
        const int32_t index = s.currentAnimationData.mecanimAnimationIndex;
        // An index outside the list gives no current clip: with 4 animations, index 5 ends as
        // null. The timing block below is then skipped, while the state, speeds and displacement
        // are still restored.
        if (index == -1)
            a->currentAnimationData = a->defaultAnimation;
        else
            a->currentAnimationData =
                index >= 0 && size_t(index) < a->animations.size() ? a->animations[size_t(index)] : nullptr;
        // Covers the wrap mode of the current clip as well, which TimingFields does not carry. The
        // current clip is one of these same records, so TimingFields then completes it with its
        // play position.
        LoadClipRecords(s.clipRecords, a->animations, a->defaultAnimation.get());
        if (a->currentAnimationData) {
            TimingFields(s.currentAnimationData, *a->currentAnimationData, Load);
            a->currentAnimationData->stateName = s.currentState; // a later fade-out may have renamed it
        }
        a->currentState = s.currentState;
        a->currentSpeed = s.currentSpeed;
        a->overrideController = s.overrideController;
        a->lastPosition = s.lastPosition;
        a->deltaDisplacement = s.deltaDisplacement;
        // Handed over before Refresh so that the pose is taken with the restored controller.
        // Without an animator or a stored override controller the step is skipped.
        if (a->animator && a->overrideController)
            a->animator->SetOverrideController(a->overrideController);
        a->Refresh(); // the pose of the restored clip and time, then its speed
        return;
    }
    LegacyControl* l = m.legacyControl.Get();
    if (!l)
        return;
    l->currentMirror = s.currentMirror;
    l->globalSpeed = s.globalSpeed;
    l->lastPosition = s.lastPosition;
    l->deltaDisplacement = s.deltaDisplacement;
    l->currentAnimationData = s.currentAnimationData.legacyAnimationData;
    LoadClipRecords<LegacyAnimationData>(s.clipRecords, l->animations, nullptr);
    if (!l->currentAnimationData)
        return;
    TimingFields(s.currentAnimationData, *l->currentAnimationData, Load);
    if (Platform::ClipPlayer* player = l->animator.Get()) {
        // Play comes first because it may alter clip states; the loop below then overwrites them
        // with the stored values. The time set from secondsPlayed is what remains if no stored
        // state has the clip's name.
        player->Play(l->currentAnimationData->clipName);
        if (Platform::ClipState* clip = player->State(l->currentAnimationData->clipName))
            clip->time = l->currentAnimationData->secondsPlayed.AsFloat();
        // Then every clip's own time and blend, the fades in progress included.
        for (const LegacyClipState& stored : s.clipStates)
            if (Platform::ClipState* c = player->State(stored.name)) {
                // A stored name the player does not know is passed over by the test above. The
                // wrap mode was stored as a number and is cast back to the platform's enum.
                c->time = stored.time;
                c->speed = stored.speed;
                c->weight = stored.weight;
                c->wrapMode = Platform::WrapMode(stored.wrapMode);
                c->enabled = stored.enabled;
                c->fading = stored.fading;
                c->fadeTarget = stored.fadeTarget;
                c->fadeRate = stored.fadeRate;
                c->stopWhenFaded = stored.stopWhenFaded;
            }
        // Sampled once, after the last state is written, so the pose comes from the whole stored
        // blend and not just from the clip that Play started.
        player->Sample();
    }
}

} // namespace

// Convenience form for callers that want a new record; the work is in the overload that fills one
// in place.
CharacterState FluxStateTracker::SaveCharacterState(const ControlsScript* controller)
{
    CharacterState s;
    SaveCharacterState(s, controller);
    return s;
}

// Expects a freshly made record. Parts whose component is missing are skipped without being
// cleared, so a reused record would keep values of an earlier frame there.
void FluxStateTracker::SaveCharacterState(CharacterState& s, const ControlsScript* controller)
{
    // Marks whether the record holds a capture at all. LoadCharacterState tests this flag before
    // it touches the controller.
    s.controlsScript = controller != nullptr;
    if (!controller)
        return;
    const ControlsScript& c = *controller;
    SaveTransforms(s, c);
    s.lifeSettings = CopyMeterSettings(c.lifeInfo, nullptr);
    s.gaugeSettings = SharedList<MeterState>::Fresh(c.gaugeInfos.size());
    // Each gauge is passed twice, once as the meter it is derived from and once as the gauge, so
    // one function handles both. The life meter above has no gauge part and passes null.
    for (size_t i = 0; i < c.gaugeInfos.size(); ++i)
        s.gaugeSettings[i] = CopyMeterSettings(c.gaugeInfos[i], &c.gaugeInfos[i]);
    s.active = c.GetActive();
    ScalarFields(s, c, Save);
    if (const Platform::SpriteRenderer* sprite = c.mySpriteRenderer.Get())
        s.spriteRendererFlipX = sprite->flipX;
    // The position and target distance are recorded beside the pull-in itself, as they can change
    // while it is active. Restore sets the pull-in first and then writes both values through it.
    s.activePullIn.pullIn = c.activePullIn;
    if (c.activePullIn) {
        s.activePullIn.position = c.activePullIn->position;
        s.activePullIn.targetDistance = c.activePullIn->_targetDistance;
    }
    CopyMove(s.currentMove, c.currentMove);
    CopyMove(s.enterMove, c.enterMove);
    CopyMove(s.exitMove, c.exitMove);
    CopyMove(s.storedMove, c.storedMove);
    if (const PhysicsScript* p = c.myPhysicsScript.Get())
        PhysicsFields(s.physics, *p, Save);
    // Entry i holds the time for ButtonPress(i), so entry 3 belongs to the button numbered 3. The
    // restore uses the same numbering, which ties stored states to the order of that enum.
    s.inputHeldDown = SharedList<Fix64>::Fresh(InputHeldTimes::kRoleCount);
    for (size_t i = 0; i < InputHeldTimes::kRoleCount; ++i)
        s.inputHeldDown[i] = c.inputHeldDown[ButtonPress(int32_t(i))];
    // Records which projectiles the controller has, as references. Their own fields are not
    // captured here.
    s.projectiles = SharedList<Platform::Ref<ProjectileMoveScript>>::Of(c.projectiles);
    if (const MoveSetScript* m = c.myMoveSetScript.Get()) {
        SaveMoveSet(s.moveSet, *m);
        SaveAnimation(s.moveSet.animator, c, *m);
    }
    if (const HitBoxesScript* h = c.myHitBoxesScript.Get()) {
        HitBoxesState& hb = s.hitBoxes;
        hb.isHit = h->isHit;
        hb.hitConfirmType = h->hitConfirmType;
        hb.collisionBoxSize = h->collisionBoxSize;
        hb.inverted = h->inverted;
        if (const CustomHitBoxesInfo* custom = h->customHitBoxes.get()) {
            hb.customHitBoxes.clip = custom->clip;
            hb.customHitBoxes.speed = custom->speed;
            hb.customHitBoxes.totalFrames = custom->totalFrames;
            hb.customHitBoxes.customHitBoxes = SharedList<CustomHitBox>::Of(custom->customHitBoxes);
            hb.customHitBoxes.definition = h->customHitBoxes;
        }
        hb.hitBoxes = SaveBoxes<HitBoxState>(h->hitBoxes, HitBoxes);
        // With no active hurt boxes the record's list just stays empty, and the restore then ends
        // with an empty live list too.
        if (!h->activeHurtBoxes.empty())
            hb.activeHurtBoxes = SaveBoxes<HurtBoxState>(h->activeHurtBoxes, HurtBoxes);
        hb.blockableArea.blockArea = h->blockableArea;
        if (h->blockableArea) {
            hb.blockableArea.position = h->blockableArea->position;
            hb.blockableArea.prevPosition = h->blockableArea->prevPosition;
        }
        hb.animationMaps = h->animationMaps;
        hb.bakeSpeed = h->bakeSpeed;
        hb.deltaPosition = h->deltaPosition;
        hb.autoHitBoxes = SaveBoxes<HitBoxState>(h->autoHitBoxes, HitBoxes);
        hb.customBoxesInUse = h->customBoxesInUse;
    }
}

void FluxStateTracker::LoadCharacterState(const CharacterState& s, ControlsScript* controller)
{
    if (!controller)
        return;
    // Tested before the first write, so a record made from a null controller leaves the live one
    // entirely as it was.
    if (!s.controlsScript) {
        Log::Warning("{}", "We don't have the player state for this frame.");
        return;
    }
    ControlsScript& c = *controller;
    LoadTransforms(s, c);
    CopyMeterSettings(c.lifeInfo, nullptr, s.lifeSettings);
    // Bounded by both counts. With 3 stored gauges and 2 live ones the third entry is ignored;
    // with 2 stored and 3 live the third gauge keeps its present value.
    for (size_t i = 0; i < s.gaugeSettings.size() && i < c.gaugeInfos.size(); ++i)
        CopyMeterSettings(c.gaugeInfos[i], &c.gaugeInfos[i], s.gaugeSettings[i]);
    // Comes before ScalarFields, so any of those fields that switching the controller on or off
    // might change still ends with its stored value. The call is left out when nothing would
    // change.
    if (c.GetActive() != s.active)
        c.SetActive(s.active);
    ScalarFields(s, c, Load);
    if (Platform::SpriteRenderer* sprite = c.mySpriteRenderer.Get(); sprite && sprite->flipX != s.spriteRendererFlipX)
        sprite->flipX = s.spriteRendererFlipX;
    c.activePullIn = s.activePullIn.pullIn;
    if (c.activePullIn) {
        c.activePullIn->position = s.activePullIn.position;
        c.activePullIn->_targetDistance = s.activePullIn.targetDistance;
    }
    CopyMove(c.currentMove, s.currentMove);
    CopyMove(c.enterMove, s.enterMove);
    CopyMove(c.exitMove, s.exitMove);
    CopyMove(c.storedMove, s.storedMove);
    // Must come before the physics fields below. In the other order, a frame with a different
    // stance would have its restored currentPhysicsData reset by the stance change.
    if (MoveSetScript* m = c.myMoveSetScript.Get())
        LoadMoveSet(s.moveSet, *m);
    if (PhysicsScript* p = c.myPhysicsScript.Get())
        PhysicsFields(s.physics, *p, Load);
    for (size_t i = 0; i < s.inputHeldDown.size() && i < InputHeldTimes::kRoleCount; ++i)
        c.inputHeldDown[ButtonPress(int32_t(i))] = s.inputHeldDown[i];
    // Replaces the whole list: projectiles added since the stored frame drop out of it, and those
    // removed since then are listed again.
    c.projectiles.assign(s.projectiles.begin(), s.projectiles.end());
    if (HitBoxesScript* h = c.myHitBoxesScript.Get()) {
        const HitBoxesState& hb = s.hitBoxes;
        h->isHit = hb.isHit;
        h->hitConfirmType = hb.hitConfirmType;
        h->collisionBoxSize = hb.collisionBoxSize;
        h->inverted = hb.inverted;
        h->customHitBoxes = hb.customHitBoxes.definition;
        LoadBoxes(h->hitBoxes, hb.hitBoxes, HitBoxes);
        // Clearing first makes LoadBoxes build new hurt boxes whenever any are stored, even if the
        // counts happen to match. Hit boxes, in contrast, are written in place and keep members
        // outside their field list.
        h->activeHurtBoxes.clear();
        LoadBoxes(h->activeHurtBoxes, hb.activeHurtBoxes, HurtBoxes);
        h->bakeSpeed = hb.bakeSpeed;
        h->deltaPosition = hb.deltaPosition;
        h->animationMaps = hb.animationMaps;
        // Set before its positions, which are written through it. With no stored area there is
        // nothing to write to, so the positions are skipped.
        h->blockableArea = hb.blockableArea.blockArea;
        if (h->blockableArea) {
            h->blockableArea->position = hb.blockableArea.position;
            h->blockableArea->prevPosition = hb.blockableArea.prevPosition;
        }
        LoadBoxes(h->autoHitBoxes, hb.autoHitBoxes, HitBoxes);
        h->customBoxesInUse = hb.customBoxesInUse;
    }
    // Left to the end, so the model is posed when the transforms, move set, physics and boxes
    // already hold the values of the stored frame.
    if (MoveSetScript* m = c.myMoveSetScript.Get())
        LoadAnimation(s.moveSet.animator, c, *m);
}

} // namespace Ovak3D
