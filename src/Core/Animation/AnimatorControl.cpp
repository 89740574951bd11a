/*
 * Drives an animator from fixed-point clip records. Awake prepares the animator, a private
 * controller copy and private clip copies; Start then shows the default clip unless something
 * already plays. The Play, CrossFade, Stop and SetMirror forms end in _playAnimation, which maps
 * clips onto the controller's states, seeds the record's counters and makes it current.
 * DoFixedUpdate then advances those counters, re-seeks the animator from them and hands a finished
 * clip to EndOfClip. Speed is held in three places, the record, currentSpeed and the animator, and
 * SetSpeed writes only the last two plus the record's normalizedSpeed.
 */
#include "Core/Animation/AnimatorControl.h"

#include <algorithm>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

using FPLibrary::FPMath;
using Fix64 = FPLibrary::Fix64;
using AnimationPlayers::NetworkGame;
using AnimationPlayers::SafeDivide;

namespace {

// Converts by number, so the two enums must keep the same values for the same modes.
Platform::WrapMode ToPlatform(WrapMode mode)
{
    return static_cast<Platform::WrapMode>(static_cast<int32_t>(mode));
}

// Setting the wrap mode on a copy leaves the source clip as it was. Look-ups by clip compare
// pointers, so they match the copy a record holds, not the source. The clip is dereferenced here,
// so callers test it for null first.
std::shared_ptr<Platform::AnimationClip> CopyOf(const std::shared_ptr<Platform::AnimationClip>& clip, WrapMode mode)
{
    auto copy = std::make_shared<Platform::AnimationClip>(*clip);
    copy->wrapMode = ToPlatform(mode);
    return copy;
}

} // namespace

void MecanimAnimationData::Describe(Reflect::Fields<MecanimAnimationData>& f)
{
    using R = MecanimAnimationData;
    f("clip", &R::clip)("clipName", &R::clipName)("wrapMode", &R::wrapMode)("animationIndex", &R::animationIndex);
    f("applyRootMotion", &R::applyRootMotion)("length", &R::length)("originalSpeed", &R::originalSpeed);
    f("transitionDuration", &R::transitionDuration)("normalizedSpeed", &R::normalizedSpeed);
    f("stateName", &R::stateName)("normalizedTime", &R::normalizedTime)("secondsPlayed", &R::secondsPlayed);
    f("ticksPlayed", &R::ticksPlayed)("framesPlayed", &R::framesPlayed)("realFramesPlayed", &R::realFramesPlayed);
    f("timesPlayed", &R::timesPlayed)("speed", &R::speed);
}

void AnimatorControl::Describe(Reflect::Fields<AnimatorControl>& f)
{
    using R = AnimatorControl;
    // Goes with the fields that hold playing state, such as currentState and currentSpeed. The two
    // controllers are not described at all: Awake makes one, and each play builds the other anew.
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.Base<Platform::Component>();
    f("defaultAnimation", &R::defaultAnimation)("animations", &R::animations)("debugMode", &R::debugMode);
    f("normalizeFrames", &R::normalizeFrames)("overrideAnimatorUpdate", &R::overrideAnimatorUpdate);
    f("defaultTransitionDuration", &R::defaultTransitionDuration)("defaultWrapMode", &R::defaultWrapMode);
    f("animator", &R::animator)("currentAnimationData", &R::currentAnimationData, runTime);
    f("currentMirror", &R::currentMirror, runTime)("currentState", &R::currentState, runTime);
    f("currentSpeed", &R::currentSpeed, runTime)("deltaDisplacement", &R::deltaDisplacement, runTime);
    f("lastPosition", &R::lastPosition, runTime)("alwaysPlay", &R::alwaysPlay);
    f("overrideRootMotion", &R::overrideRootMotion);
}

// ---- start-up ------------------------------------------------------------------------------------------------

void AnimatorControl::Awake()
{
    // An animator assigned beforehand wins, then one on the same object; a new one is added only
    // when both are absent.
    if (!animator) {
        Platform::Animator* own = GetComponent<Platform::Animator>();
        animator = own ? own : &gameObject().AddComponent<Platform::Animator>();
    }
    animator->logWarnings = false;
    // DoFixedUpdate changes this to Manual when overrideAnimatorUpdate is set.
    animator->updateMode = Platform::Animator::UpdateMode::AnimatePhysics;
    // A copy, so this player's override controllers are built on its own controller and not on the
    // shared one.
    controller = std::make_shared<Platform::AnimatorController>(*Platform::AnimatorController::Fighter());
    animator->SetController(controller);
    for (const Data& entry : animations) {
        if (!entry)
            continue;
        // Default must be resolved before the copy below, because CopyOf writes the record's mode
        // into the clip and EndOfClip later tests the clip's mode.
        if (entry->wrapMode == WrapMode::Default)
            entry->wrapMode = defaultWrapMode;
        if (entry->clip)
            entry->clip = CopyOf(entry->clip, entry->wrapMode);
    }
}

void AnimatorControl::Start()
{
    if (!defaultAnimation)
        defaultAnimation = std::make_shared<MecanimAnimationData>();
    // Without a default clip the first record supplies one. SetDefaultClip copies it, so a later
    // wrap mode change on that record does not reach the default.
    if (!defaultAnimation->clip && !animations.empty() && animations[0])
        SetDefaultClip(animations[0]->clip, "State1", animations[0]->speed, animations[0]->wrapMode, false);
    // A clip started before Start ran stays current; the default is then only kept for Stop and
    // EndOfClip.
    if (!defaultAnimation->clip || currentAnimationData)
        return;
    // Separates a default clip that shares its pointer with a record. After the first copy the
    // pointers differ, so further entries no longer match.
    for (const Data& entry : animations)
        if (entry && entry->clip == defaultAnimation->clip)
            defaultAnimation->clip = std::make_shared<Platform::AnimationClip>(*defaultAnimation->clip);
    defaultAnimation->stateName = "State1";
    defaultAnimation->length = 1;
    // The first clip is set up directly instead of through _playAnimation, so OnAnimationBegin is
    // not raised for it.
    currentAnimationData = defaultAnimation;
    currentState = "State1";
    overrideController = std::make_shared<Platform::AnimatorOverrideController>(controller);
    // Both states get the same clip, so the pose is the same whichever of them the animator shows.
    overrideController->Set("Default", defaultAnimation->clip);
    overrideController->Set("State1", defaultAnimation->clip);
    if (Platform::Animator* view = Animator()) {
        view->SetOverrideController(overrideController);
        view->Play("State1", 0, 0.0f);
        if (overrideRootMotion)
            view->applyRootMotion = defaultAnimation->applyRootMotion;
    }
    // Comes after currentAnimationData is set, so that the normalized speed is written to the
    // default record.
    SetSpeed(defaultAnimation->speed);
}

// Callers test the result for null. Time counting and events do not need an animator, so
// DoFixedUpdate goes on without one.
Platform::Animator* AnimatorControl::Animator() const
{
    return animator.Get();
}

bool AnimatorControl::IsCurrent(const MecanimAnimationData& data) const
{
    return currentAnimationData.get() == &data;
}

// ---- clips -----------------------------------------------------------------------------------------------------

void AnimatorControl::AddClip(const Clip& clip, const std::string& newName, Fix64 speed, WrapMode wrapMode,
                              Fix64 length)
{
    if (!clip)
        return;
    // Only a warning: the clip is still added, but look-ups by name keep finding the earlier
    // record.
    if (HasClip(newName))
        Log::Warning("An animation with the name '{}' already exists.", newName);
    auto data = std::make_shared<MecanimAnimationData>();
    data->clip = CopyOf(clip, wrapMode);
    data->clipName = newName;
    data->wrapMode = wrapMode;
    data->length = length;
    data->originalSpeed = speed;
    data->speed = speed;
    // The size before push_back is the new record's position: the third clip gets 2. RemoveClip
    // renumbers after erasing to keep index and position equal.
    data->animationIndex = static_cast<int32_t>(animations.size());
    animations.push_back(std::move(data));
}

// Removes every record of that name, duplicates included. A removed record that is playing stays
// alive through currentAnimationData and plays on.
void AnimatorControl::RemoveClip(const std::string& clipName)
{
    const std::string name = clipName; // may be the name inside a record being removed
    std::erase_if(animations, [&](const Data& d) { return d && d->clipName == name; });
    for (size_t i = 0; i < animations.size(); ++i)
        animations[i]->animationIndex = static_cast<int32_t>(i);
}

void AnimatorControl::RemoveClip(const Clip& clip)
{
    std::erase_if(animations, [&](const Data& d) { return d && d->clip == clip; });
    for (size_t i = 0; i < animations.size(); ++i)
        animations[i]->animationIndex = static_cast<int32_t>(i);
}

void AnimatorControl::Clear()
{
    // Leaves currentAnimationData and defaultAnimation alone, so the playing clip continues,
    // though look-ups no longer find it.
    animations.clear();
}

// Does nothing unless both records exist and the source has a clip. The target gets its own clip
// copy, so the two can change wrap mode independently, and it keeps its own animationIndex.
void AnimatorControl::CopyAnimationData(const Data& from, const Data& to) const
{
    if (!from || !from->clip || !to)
        return;
    // The mode comes from the clip, not the record, since OverrideCurrentWrapMode can make the two
    // differ.
    to->clip = CopyOf(from->clip, static_cast<WrapMode>(static_cast<int32_t>(from->clip->wrapMode)));
    to->clip->name = from->clip->name;
    to->clipName = from->clipName;
    to->speed = from->speed;
    to->transitionDuration = from->transitionDuration;
    to->wrapMode = from->wrapMode;
    to->applyRootMotion = from->applyRootMotion;
    to->timesPlayed = from->timesPlayed;
    to->secondsPlayed = from->secondsPlayed;
    to->length = from->length;
    to->originalSpeed = from->originalSpeed;
    to->normalizedSpeed = from->normalizedSpeed;
    to->normalizedTime = from->normalizedTime;
    to->stateName = from->stateName;
}

// Changes the default record in place without starting it; Stop, or a Once clip ending with
// alwaysPlay, plays it later. If the default is current, the playing record itself is changed.
void AnimatorControl::SetDefaultClip(const Clip& clip, const std::string& name, Fix64 speed, WrapMode wrapMode,
                                     bool /*mirror*/)
{
    if (!clip)
        return;
    if (!defaultAnimation)
        defaultAnimation = std::make_shared<MecanimAnimationData>();
    defaultAnimation->clip = CopyOf(clip, wrapMode);
    defaultAnimation->clipName = name;
    defaultAnimation->speed = speed;
    defaultAnimation->originalSpeed = speed;
    // With -1, playing this record leaves the choice of blend time to _playAnimation: first the
    // outgoing record's duration, then defaultTransitionDuration.
    defaultAnimation->transitionDuration = -1;
    defaultAnimation->wrapMode = wrapMode;
}

// ---- playing ---------------------------------------------------------------------------------------------------

void AnimatorControl::Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    _playAnimation(GetAnimationData(clipName), blendingTime, normalizedTime, mirror);
}

void AnimatorControl::Play(const Clip& clip, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    _playAnimation(GetAnimationData(clip), blendingTime, normalizedTime, mirror);
}

void AnimatorControl::Play(const Data& animationData, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    _playAnimation(animationData, blendingTime, normalizedTime, mirror);
}

// The short forms by name or clip pass a blending time of 0, which cuts to the clip's start;
// without a mirror argument the present side is kept.
void AnimatorControl::Play(const std::string& clipName)
{
    _playAnimation(GetAnimationData(clipName), 0, 0, currentMirror);
}

void AnimatorControl::Play(const std::string& clipName, bool mirror)
{
    _playAnimation(GetAnimationData(clipName), 0, 0, mirror);
}

void AnimatorControl::Play(const Clip& clip)
{
    _playAnimation(GetAnimationData(clip), 0, 0, currentMirror);
}

void AnimatorControl::Play(const Clip& clip, bool mirror)
{
    _playAnimation(GetAnimationData(clip), 0, 0, mirror);
}

// Unlike the forms by name or clip, this one blends over the record's own transitionDuration. The
// null test is needed here because the record is read before _playAnimation can check it.
void AnimatorControl::Play(const Data& animationData)
{
    if (animationData)
        _playAnimation(animationData, animationData->transitionDuration, 0, currentMirror);
}

void AnimatorControl::Play(const Data& animationData, bool mirror)
{
    if (animationData)
        _playAnimation(animationData, animationData->transitionDuration, 0, mirror);
}

void AnimatorControl::CrossFade(const std::string& clipName, Fix64 blendingTime)
{
    _playAnimation(GetAnimationData(clipName), blendingTime, 0, currentMirror);
}

void AnimatorControl::CrossFade(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    _playAnimation(GetAnimationData(clipName), blendingTime, normalizedTime, mirror);
}

void AnimatorControl::CrossFade(const Data& animationData, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    _playAnimation(animationData, blendingTime, normalizedTime, mirror);
}

// Takes the speed from the record because Pause sets only currentSpeed to 0 and leaves the
// record's speed intact.
void AnimatorControl::Play()
{
    if (currentAnimationData)
        SetSpeed(currentAnimationData->speed);
}

void AnimatorControl::Stop()
{
    if (!defaultAnimation)
        return;
    // The default clip is a private copy, so it is seldom found among the records: then it plays itself.
    Data target = GetAnimationData(defaultAnimation->clip);
    _playAnimation(target ? target : defaultAnimation, defaultTransitionDuration, 0, currentMirror);
}

// At speed 0 CountStep adds nothing, so the counters stand still while DoFixedUpdate keeps
// running.
void AnimatorControl::Pause()
{
    SetSpeed(0);
}

void AnimatorControl::Rewind()
{
    if (currentAnimationData)
        SetSpeed(-currentAnimationData->speed);
}

// A restore changes fields here but not the animator, so state, position and speed are pushed to
// it again. No counter changes and no event is raised.
void AnimatorControl::Refresh()
{
    Platform::Animator* view = Animator();
    if (!view || !currentAnimationData)
        return;
    view->Play(currentState, 0, currentAnimationData->normalizedTime.AsFloat());
    if (overrideRootMotion)
        view->applyRootMotion = currentAnimationData->applyRootMotion;
    // A step of zero time makes the animator take up the new state and position without moving on.
    view->Advance(0.0f);
    SetSpeed(currentSpeed);
}

// Switches from the current record to the target. The order matters: the outgoing position and
// mirror side are read first, the animator is set up while the outgoing record is still current,
// and only then does the target become current and the event go out.
void AnimatorControl::_playAnimation(const Data& target, Fix64 blendingTime, Fix64 normalizedTime, bool mirror)
{
    // Leaving before any field changes means a failed look-up does not disturb the playing clip or
    // its mirror side.
    if (!target || !target->clip)
        return;
    const bool previousMirror = currentMirror;
    currentMirror = mirror;
    const Fix64 s = FPMath::Abs(target->originalSpeed);
    const Fix64 previousPosition = GetCurrentClipPosition();
    const bool forwards = target->originalSpeed >= Fix64(0);
    // The state encodes side and direction, since the animator's speed is only a magnitude. An
    // original speed of -1 unmirrored gives State2, mirrored State4; speed 0 counts as forwards.
    currentState = mirror ? (forwards ? "State3" : "State4") : (forwards ? "State1" : "State2");

    // "Default" takes the outgoing clip and the chosen state the new one. That lets two clips
    // blend even when both would use State1.
    overrideController = std::make_shared<Platform::AnimatorOverrideController>(controller);
    if (currentAnimationData && currentAnimationData->clip)
        overrideController->Set("Default", currentAnimationData->clip);
    overrideController->Set(currentState, target->clip);

    if (blendingTime == Fix64(-1)) {
        blendingTime = currentAnimationData ? currentAnimationData->transitionDuration : Fix64(-1);
        if (blendingTime == Fix64(-1))
            blendingTime = defaultTransitionDuration;
    }

    Platform::Animator* view = Animator();
    if (view) {
        view->SetOverrideController(overrideController);
        if (blendingTime > Fix64(0) && currentAnimationData) {
            // Must precede the seek below, which plays the record's stateName: the outgoing clip
            // now sits in "Default", at the position it had reached.
            currentAnimationData->stateName = "Default";
            SetCurrentClipPosition(previousPosition);
            // The blend time is divided by the speed's magnitude: 0.15 at speed 2 passes 0.075. At
            // speed 0 it passes unchanged.
            view->CrossFade(currentState, SafeDivide(blendingTime, s).AsFloat(), 0, normalizedTime.AsFloat());
        } else {
            view->Play(currentState, 0, normalizedTime.AsFloat());
        }
        // While "Default" is showing, the pose belongs to the outgoing clip, so it keeps the old
        // side although currentMirror already holds the new one.
        if (view->GetCurrentStateInfo(0).IsName("Default") && view->GetBool("Mirror") != previousMirror)
            view->SetBool("Mirror", previousMirror);
        view->Advance(0.0f);
    }
    deltaDisplacement = glm::vec3(0.0f);

    const Fix64 fps = Fix64(Ovak::fps());
    // Counters are seeded after the animator block because the seek there writes the outgoing
    // record's counters, and replaying the current clip makes both the same record.
    target->timesPlayed = 0;
    target->secondsPlayed = SafeDivide(normalizedTime * target->length, s);
    target->ticksPlayed = target->secondsPlayed * fps;
    target->framesPlayed = FPMath::Floor(target->ticksPlayed);
    target->realFramesPlayed = normalizedTime * target->length * fps;
    target->normalizedTime = normalizedTime;
    target->speed = target->originalSpeed;

    if (overrideRootMotion && view)
        view->applyRootMotion = target->applyRootMotion;
    // The outgoing record is still current here, so its normalizedSpeed is written too; the block
    // below sets it back to 1.
    SetSpeed(target->originalSpeed);

    if (currentAnimationData) {
        // Undoes speed changes made during the play, so the outgoing record is ready to be played
        // again at its original speed.
        currentAnimationData->speed = currentAnimationData->originalSpeed;
        currentAnimationData->normalizedSpeed = 1;
        currentAnimationData->timesPlayed = 0;
    }
    currentAnimationData = target;
    target->stateName = currentState;
    // Raised last, so handlers see the new record, state and speed already in place.
    OnAnimationBegin.Raise(target.get());
}

// ---- the step ----------------------------------------------------------------------------------------------------

void AnimatorControl::DoFixedUpdate()
{
    Platform::Animator* view = Animator();
    const Fix64 dt = Ovak::fixedDeltaTime();
    // Manual mode keeps the platform from advancing the animator as well. This runs before the
    // early return, so the animator is stepped even without a current clip.
    if (overrideAnimatorUpdate && view) {
        view->updateMode = Platform::Animator::UpdateMode::Manual;
        view->Advance(dt.AsFloat());
    }
    if (!currentAnimationData || !currentAnimationData->clip)
        return;
    MecanimAnimationData& current = *currentAnimationData;
    // Read before OffSetNormalizedFrame, whose zero-time step is another animator update.
    if (view)
        deltaDisplacement += view->deltaPosition();

    // At 60 frames a second, a step of 1/60 s and speed 0.5, ticks grow by 0.5, so framesPlayed
    // rises every second step. The re-seek below needs this new frame number.
    CountStep(current, dt, currentSpeed);
    if (normalizeFrames)
        OffSetNormalizedFrame();
    ClampToLength(current);

    // Exact equality works because ClampToLength cuts any overshoot to the length: with length 1
    // and 0.4 a step, the seconds go 0.4, 0.8, then 1.2 cut to 1. A record of length 0 is at its
    // end on every step.
    if (current.secondsPlayed == current.length)
        EndOfClip();
}

// Shows the whole frame the counters have reached, so the pose cannot drift from the simulation.
// It relies on DoFixedUpdate having checked that there is a current record.
void AnimatorControl::OffSetNormalizedFrame()
{
    Platform::Animator* view = Animator();
    if (!view)
        return;
    const MecanimAnimationData& current = *currentAnimationData;
    const float fps = static_cast<float>(Ovak::fps());
    const float length = current.length.AsFloat();
    // The extra tenth of a frame keeps float rounding from falling just short of the frame's
    // start. Frame 30 at 60 a second gives 30.1 / 60, about 0.502 s; with length 2 the position is
    // about 0.251.
    const float seconds = (current.framesPlayed.AsFloat() + 0.1f) / fps;
    view->Play(current.stateName, 0, length > 0 ? seconds / length : 0.0f);
    view->Advance(0.0f);
}

void AnimatorControl::EndOfClip()
{
    const Data current = currentAnimationData; // an event handler may play another clip
    // The clip's mode decides here, not the record's.
    const Platform::WrapMode mode = current->clip->wrapMode;
    if (mode == Platform::WrapMode::Loop || mode == Platform::WrapMode::PingPong) {
        // Raised before the count goes up, so handlers of the first loop still read timesPlayed as
        // 0.
        OnAnimationLoop.Raise(current.get());
        current->timesPlayed += 1;
        if (mode == Platform::WrapMode::PingPong)
            SetSpeed(current, -current->speed);
        SetCurrentClipPosition(0);
        return;
    }
    // A finished clip stays at its length and reaches this point on each later step; the count
    // lets the end event go out only once per play.
    if (current->timesPlayed != 0)
        return;
    OnAnimationEnd.Raise(current.get());
    current->timesPlayed = 1;
    // Of the modes that get here, only Once can switch to the default clip. Another mode keeps its
    // record current at the end, and with alwaysPlay its speed is left unchanged.
    if (mode == Platform::WrapMode::Once) {
        if (alwaysPlay)
            Play(defaultAnimation, currentMirror);
        else
            SetSpeed(0);
    } else if (!alwaysPlay) {
        SetSpeed(0);
    }
}

// ---- speed, wrap mode, mirror ------------------------------------------------------------------------------------

void AnimatorControl::SetSpeed(Fix64 speed)
{
    // An original speed of 2 and a new speed of 1 give 0.5. The record's own speed is deliberately
    // not written, as Play() resumes from it.
    if (currentAnimationData)
        currentAnimationData->normalizedSpeed = SafeDivide(speed, currentAnimationData->originalSpeed);
    // The animator gets the magnitude only; currentSpeed keeps the sign.
    if (Platform::Animator* view = Animator())
        view->speed = FPMath::Abs(speed).AsFloat();
    currentSpeed = speed;
}

// Goes through the record form in ClipRecords, which also stores the speed in the record and
// reaches the player only if that clip is playing.
void AnimatorControl::SetSpeed(const Clip& clip, Fix64 speed)
{
    SetSpeed(GetAnimationData(clip), speed);
}

void AnimatorControl::SetNormalizedSpeed(const Data& animData, Fix64 normalizedSpeed)
{
    if (!animData)
        return;
    animData->normalizedSpeed = normalizedSpeed;
    animData->speed = animData->speed * normalizedSpeed;
    if (IsPlaying(animData, 1.0f))
        SetSpeed(animData->speed);
}

void AnimatorControl::SetNormalizedSpeed(const Clip& clip, Fix64 normalizedSpeed)
{
    SetNormalizedSpeed(GetAnimationData(clip), normalizedSpeed);
}

void AnimatorControl::RestoreSpeed()
{
    SetNormalizedSpeed(currentAnimationData, 1);
}

Fix64 AnimatorControl::GetSpeed() const
{
    return currentSpeed;
}

// A result of 0 can mean either an unknown clip or a record whose speed is 0.
Fix64 AnimatorControl::GetSpeed(const Clip& clip) const
{
    const Data d = GetAnimationData(clip);
    return d ? d->speed : Fix64(0);
}

Fix64 AnimatorControl::GetNormalizedSpeed(const Clip& clip) const
{
    const Data d = GetAnimationData(clip);
    return d ? d->normalizedSpeed : Fix64(0);
}

// Both copies of the mode must change together: IsPlaying reads the record's, EndOfClip the
// clip's.
void AnimatorControl::SetWrapMode(const Data& animationData, WrapMode wrapMode)
{
    if (!animationData)
        return;
    animationData->wrapMode = wrapMode;
    if (animationData->clip)
        animationData->clip->wrapMode = ToPlatform(wrapMode);
}

void AnimatorControl::SetWrapMode(const Clip& clip, WrapMode wrapMode)
{
    SetWrapMode(GetAnimationData(clip), wrapMode);
}

void AnimatorControl::SetMirror(bool toggle, Fix64 blendingTime, bool forceMirror)
{
    if (toggle == currentMirror && !forceMirror)
        return;
    // A zero here cannot ask for a cut, unlike in Play: it is replaced by
    // defaultTransitionDuration.
    if (blendingTime == Fix64(0))
        blendingTime = defaultTransitionDuration;
    // This is a full replay from the present position, so timesPlayed returns to 0 and
    // OnAnimationBegin is raised again. Without a current record nothing changes, currentMirror
    // included.
    _playAnimation(currentAnimationData, blendingTime, GetCurrentClipPosition(), toggle);
}

void AnimatorControl::SetMirror(bool toggle, Fix64 blendingTime)
{
    SetMirror(toggle, blendingTime, false);
}

void AnimatorControl::SetMirror(bool toggle)
{
    SetMirror(toggle, 0, false);
}

// ---- position and counters ---------------------------------------------------------------------------------------

void AnimatorControl::SetCurrentClipPosition(Fix64 normalizedTime, bool pause)
{
    // Moves the counters first, then the animator to the clamped position, so 1.5 seeks to 1. The
    // number of times played is kept.
    if (!currentAnimationData)
        return;
    MecanimAnimationData& current = *currentAnimationData;
    const Fix64 t = SeekCounters(current, normalizedTime);
    if (Platform::Animator* view = Animator()) {
        // Uses the record's stateName rather than currentState, because _playAnimation calls this
        // for the outgoing clip after moving it to "Default".
        view->Play(current.stateName, 0, t.AsFloat());
        view->Advance(0.0f);
    }
    if (pause)
        Pause();
}

Fix64 AnimatorControl::GetCurrentClipPosition() const
{
    if (!currentAnimationData)
        return 0;
    return SafeDivide(currentAnimationData->secondsPlayed, currentAnimationData->length);
}

bool AnimatorControl::IsPlaying(const Data& animData, float weight) const
{
    if (!animData || !currentAnimationData)
        return false;
    // The current record is judged by its counters alone, without regard to weight: a Once clip
    // stops counting as playing when its end has been recorded.
    if (animData == currentAnimationData)
        return !(animData->wrapMode == WrapMode::Once && animData->timesPlayed > 0);
    const Platform::Animator* view = Animator();
    if (!view)
        return false;
    // Another clip can still be showing during a blend. At weight 0.4 it passes a threshold of 0.3
    // but not the default of 1.
    for (const Platform::AnimatorClipInfo& info : view->GetCurrentClips(0))
        if (info.clip == animData->clip && info.weight >= weight)
            return true;
    return false;
}

bool AnimatorControl::IsPlaying(const Clip& clip, float weight) const
{
    return IsPlaying(GetAnimationData(clip), weight);
}

// ---- root motion -------------------------------------------------------------------------------------------------

glm::vec3 AnimatorControl::GetDeltaPosition() const
{
    // The config may be null, and then the animator's delta is returned even in a network game.
    if (Ovak::config && Ovak::config->networkOptions.disableRootMotion && NetworkGame())
        return glm::vec3(0.0f);
    const Platform::Animator* view = Animator();
    return view ? view->deltaPosition() : glm::vec3(0.0f);
}

void AnimatorControl::ApplyBuiltinRootMotion()
{
    if (Platform::Animator* view = Animator())
        view->ApplyBuiltinRootMotion();
}

} // namespace Ovak3D
