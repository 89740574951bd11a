/*
 * Plays named clips through a ClipPlayer while keeping its own fixed-point count of the current
 * clip's time. Play resets the outgoing record, makes the new one current, starts or fades the
 * player, then sets speed and position. With overrideAnimatorUpdate on, DoFixedUpdate advances the
 * fades, counts the time, writes it into the player's state, samples the pose and handles the
 * clip's end; with it off, the player moves by the speeds SetSpeed hands to its states. Records
 * and player states are matched by clip name.
 */
#include "Core/Animation/LegacyControl.h"

#include <algorithm>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

using Fix64 = FPLibrary::Fix64;
using AnimationPlayers::NetworkGame;
using AnimationPlayers::SafeDivide;

void LegacyAnimationData::Describe(Reflect::Fields<LegacyAnimationData>& f)
{
    using R = LegacyAnimationData;
    // animState is not listed: it points into the player, and the methods below look the state up
    // by name through StateOf instead.
    f("clip", &R::clip)("clipName", &R::clipName)("wrapMode", &R::wrapMode)("length", &R::length);
    f("originalSpeed", &R::originalSpeed)("normalizedSpeed", &R::normalizedSpeed);
    f("normalizedTime", &R::normalizedTime)("secondsPlayed", &R::secondsPlayed)("ticksPlayed", &R::ticksPlayed);
    f("framesPlayed", &R::framesPlayed)("realFramesPlayed", &R::realFramesPlayed);
    f("timesPlayed", &R::timesPlayed)("speed", &R::speed);
}

void LegacyControl::Describe(Reflect::Fields<LegacyControl>& f)
{
    using R = LegacyControl;
    // Flags the fields that change during play, as opposed to the settings listed without it.
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.Base<Platform::Component>();
    f("animations", &R::animations)("debugMode", &R::debugMode)("overrideAnimatorUpdate", &R::overrideAnimatorUpdate);
    f("animator", &R::animator)("currentAnimationData", &R::currentAnimationData, runTime);
    f("currentMirror", &R::currentMirror, runTime)("globalSpeed", &R::globalSpeed, runTime);
    f("lastPosition", &R::lastPosition, runTime)("deltaDisplacement", &R::deltaDisplacement, runTime);
}

void LegacyControl::Awake()
{
    // An assigned player comes first, then one already on the object, and a new one is added only
    // when both are lacking.
    if (!animator) {
        Platform::ClipPlayer* own = GetComponent<Platform::ClipPlayer>();
        animator = own ? own : &gameObject().AddComponent<Platform::ClipPlayer>();
    }
    // Without this the first GetDeltaPosition would measure from the initial value of lastPosition
    // instead of where the object stands.
    lastPosition = transform().position();
}

void LegacyControl::Start()
{
    if (animations.empty() || !animations[0])
        Log::Warning("No animation found!");
    else
        currentAnimationData = animations[0];
    if (overrideAnimatorUpdate && animator) {
        // The speeds go to zero because DoFixedUpdate writes the current clip's time itself.
        for (const auto& state : animator->States())
            state->speed = 0.0f;
        // From now on only the fight's frames move the clips and their fades: a character that is not yet stepped
        // (an assist waiting for its call) must not be moved by the rendered frames in between either.
        animator->steppedByOwner = true;
    }
}

// Can return null, so callers check the result before using it.
Platform::ClipState* LegacyControl::StateOf(const LegacyAnimationData& data) const
{
    return animator ? animator->State(data.clipName) : nullptr;
}

// Speed returns to originalSpeed too, which drops changes left by SetNormalizedSpeed.
void LegacyControl::ResetCounters(LegacyAnimationData& data)
{
    data.speed = data.originalSpeed;
    data.normalizedSpeed = 1;
    data.secondsPlayed = 0;
    data.ticksPlayed = 0;
    data.framesPlayed = 0;
    data.realFramesPlayed = 0;
    data.normalizedTime = 0;
    data.timesPlayed = 0;
}

// ---- clips -------------------------------------------------------------------------------------------------------

void LegacyControl::AddClip(const Clip& clip, const std::string& newName, Fix64 speed, WrapMode wrapMode, Fix64 length)
{
    if (!clip)
        return;
    // A taken name only warns and the record is still added; removing that name later takes out
    // both.
    if (HasClip(newName))
        Log::Warning("An animation with the name '{}' already exists.", newName);
    // The casts between the two WrapMode enums go by number, so their values must stay in step.
    if (wrapMode == WrapMode::Default && animator)
        wrapMode = static_cast<WrapMode>(static_cast<int32_t>(animator->wrapMode));
    auto data = std::make_shared<LegacyAnimationData>();
    // The record gets its own copy, so setting the wrap mode here or in SetWrapMode does not alter
    // the caller's clip.
    data->clip = std::make_shared<Platform::AnimationClip>(*clip);
    data->clip->wrapMode = static_cast<Platform::WrapMode>(static_cast<int32_t>(wrapMode));
    data->clipName = newName;
    data->wrapMode = wrapMode;
    data->length = length;
    data->originalSpeed = speed;
    data->speed = speed;
    if (animator) {
        if (Platform::ClipState* state = animator->AddClip(data->clip, newName)) {
            state->speed = speed.AsFloat();
            state->wrapMode = data->clip->wrapMode;
            data->animState = state;
        }
    }
    animations.push_back(std::move(data));
}

void LegacyControl::RemoveClip(const std::string& clipName)
{
    const std::string name = clipName; // may be the name inside a record being removed
    std::erase_if(animations, [&](const Data& d) { return d && d->clipName == name; });
    if (animator)
        animator->RemoveClip(name);
}

void LegacyControl::RemoveClip(const Clip& clip)
{
    // Names are collected first because removing by name erases from the list being walked.
    std::vector<std::string> names;
    for (const Data& d : animations)
        if (d && d->clip == clip)
            names.push_back(d->clipName);
    for (const std::string& name : names)
        RemoveClip(name);
}

void LegacyControl::Clear()
{
    // Each pass erases at least the front record, so the loop ends.
    while (!animations.empty())
        RemoveClip(animations.front()->clipName);
}

// ---- playing -----------------------------------------------------------------------------------------------------

void LegacyControl::Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime)
{
    Play(GetAnimationData(clipName), blendingTime, normalizedTime);
}

void LegacyControl::Play(const Data& animData, Fix64 blendingTime, Fix64 normalizedTime)
{
    if (!animData)
        return;
    // Comes before the switch. When the same record is played again, this restarts its counters
    // and puts its speed back to the original before SetSpeed reads it below.
    if (currentAnimationData)
        ResetCounters(*currentAnimationData);
    currentAnimationData = animData;
    if (animator) {
        // Zero blending time means a hard cut, and so does a network game whose options disable
        // blending, whatever time was asked for.
        const bool cut =
            blendingTime == Fix64(0) || (Ovak::config && Ovak::config->networkOptions.disableBlending && NetworkGame());
        if (cut)
            animator->Play(animData->clipName);
        else
            animator->CrossFade(animData->clipName, blendingTime.AsFloat());
    }
    // Must follow the switch of currentAnimationData, because SetSpeed works out the normalized
    // speed from that record's originalSpeed.
    SetSpeed(animData->speed);
    deltaDisplacement = glm::vec3(0.0f);
    // Last, since it sets the new record's counters and samples the pose at the requested
    // position.
    SetCurrentClipPosition(normalizedTime);
}

void LegacyControl::Play(const std::string& clipName)
{
    Play(GetAnimationData(clipName), 0, 0);
}

void LegacyControl::Play(const Data& animData)
{
    Play(animData, 0, 0);
}

void LegacyControl::CrossFade(const std::string& clipName, Fix64 blendingTime)
{
    Play(GetAnimationData(clipName), blendingTime, 0);
}

void LegacyControl::CrossFade(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime)
{
    Play(GetAnimationData(clipName), blendingTime, normalizedTime);
}

void LegacyControl::Play()
{
    if (animations.empty() || !animations[0]) {
        Log::Error("No animation found.");
        return;
    }
    Play(animations[0], 0, 0);
}

void LegacyControl::Stop()
{
    if (animator)
        animator->Stop();
    if (currentAnimationData)
        ResetCounters(*currentAnimationData);
}

void LegacyControl::Pause()
{
    // The record's own speed is kept, which is what lets RestoreSpeed resume at the right pace.
    globalSpeed = 0;
}

void LegacyControl::Rewind()
{
    // The record's speed keeps its sign, so a second call still plays backwards; RestoreSpeed goes
    // back to the record's direction.
    if (currentAnimationData)
        SetSpeed(-currentAnimationData->speed);
}

// ---- speed, wrap mode --------------------------------------------------------------------------------------------

void LegacyControl::SetSpeed(Fix64 speed)
{
    globalSpeed = speed;
    // Relative to the clip's own pace: a speed of 3 on a clip with originalSpeed 2 gives 1.5.
    if (currentAnimationData)
        currentAnimationData->normalizedSpeed = SafeDivide(speed, currentAnimationData->originalSpeed);
    // Applies to all states of the player, not just the current clip. With the override on they
    // are left alone, as the step sets the time directly.
    if (!overrideAnimatorUpdate && animator)
        for (const auto& state : animator->States())
            state->speed = speed.AsFloat();
}

void LegacyControl::SetNormalizedSpeed(const Data& animData, Fix64 normalizedSpeed)
{
    if (!animData)
        return;
    animData->normalizedSpeed = normalizedSpeed;
    animData->speed = animData->originalSpeed * normalizedSpeed;
    // A record other than the current one passes this test only at full weight, so changing a clip
    // that is still fading does not touch the global speed.
    if (IsPlaying(animData, 1.0f))
        SetSpeed(animData->speed);
}

void LegacyControl::RestoreSpeed()
{
    if (!currentAnimationData)
        return;
    // Pushes the current record's speed onto all states, so the loop that gives each clip its own
    // speed has to come after it.
    SetSpeed(currentAnimationData->speed);
    if (!overrideAnimatorUpdate)
        for (const Data& d : animations)
            if (Platform::ClipState* state = d ? StateOf(*d) : nullptr)
                state->speed = d->speed.AsFloat();
}

Fix64 LegacyControl::GetSpeed() const
{
    return globalSpeed;
}

void LegacyControl::SetWrapMode(const Data& animData, WrapMode wrapMode)
{
    if (!animData)
        return;
    // The mode lives in three places that must agree: IsPlaying reads the record's, DoFixedUpdate
    // the clip's, and the player has the one in its state.
    animData->wrapMode = wrapMode;
    const auto mode = static_cast<Platform::WrapMode>(static_cast<int32_t>(wrapMode));
    if (animData->clip)
        animData->clip->wrapMode = mode;
    if (Platform::ClipState* state = StateOf(*animData))
        state->wrapMode = mode;
}

// ---- the step and the seek ---------------------------------------------------------------------------------------

void LegacyControl::DoFixedUpdate()
{
    if (!animator || !overrideAnimatorUpdate)
        return;
    const Fix64 dt = Ovak::fixedDeltaTime();
    // The fight counts clip time, and it asks the player which clips play at which weight: the player's fades
    // run with the fight's frames, so that a restored frame plays on exactly as it did.
    animator->steppedByOwner = true;
    // Runs before the check for a current record, so fades progress even when there is none.
    animator->Advance(dt.AsFloat());
    if (!currentAnimationData)
        return;
    LegacyAnimationData& current = *currentAnimationData;
    CountStep(current, dt, globalSpeed);
    Platform::ClipState* state = StateOf(current);
    // The player's time is overwritten from the fixed-point counter in each step, so float
    // rounding does not build up in it.
    if (state)
        state->time = current.secondsPlayed.AsFloat();
    // Follows the write to the state, so the player gets the time as CountStep left it.
    ClampToLength(current);
    animator->Sample();
    if (!state || state->normalizedTime() < 1.0f)
        return;
    // IsPlaying uses this count to report a Once clip as finished.
    current.timesPlayed += 1;
    const Platform::WrapMode mode = current.clip ? current.clip->wrapMode : Platform::WrapMode::Default;
    // Looping restarts at position 0; PingPong first reverses the speed, then seeks. Other modes
    // need nothing more here.
    if (mode == Platform::WrapMode::Loop) {
        SetCurrentClipPosition(0);
    } else if (mode == Platform::WrapMode::PingPong) {
        SetSpeed(currentAnimationData, -current.speed);
        SetCurrentClipPosition(0);
    }
}

void LegacyControl::SetCurrentClipPosition(Fix64 normalizedTime, bool pause)
{
    if (!currentAnimationData)
        return;
    LegacyAnimationData& current = *currentAnimationData;
    // The value returned by the seek also goes to the player, which keeps counters and state at
    // the same position.
    const Fix64 t = SeekCounters(current, normalizedTime);
    if (Platform::ClipState* state = StateOf(current))
        state->SetNormalizedTime(t.AsFloat());
    // Shows the new pose at once instead of at the next step.
    if (animator)
        animator->Sample();
    if (pause)
        Pause();
}

// ---- reading -----------------------------------------------------------------------------------------------------

Fix64 LegacyControl::GetCurrentClipPosition() const
{
    if (!currentAnimationData)
        return 0;
    const Platform::ClipState* state = StateOf(*currentAnimationData);
    // Read from the player's state rather than the record's counters; without a state the position
    // is 0.
    return state ? Fix64(state->normalizedTime()) : Fix64(0);
}

bool LegacyControl::IsPlaying(const Data& animData, float weight) const
{
    if (!animData || !currentAnimationData || !animator)
        return false;
    if (!animator->isPlaying() || !animator->IsPlaying(animData->clipName))
        return false;
    // The current record ignores the weight, so it counts as playing from the start of its fade.
    // Any other record needs at least the given weight: at 0.4 it fails a test for 0.5.
    if (animData == currentAnimationData)
        return !(animData->wrapMode == WrapMode::Once && animData->timesPlayed > 0);
    const Platform::ClipState* state = StateOf(*animData);
    return state && state->weight >= weight;
}

glm::vec3 LegacyControl::GetDeltaPosition()
{
    const glm::vec3 position = transform().position();
    const glm::vec3 delta = position - lastPosition;
    // Moving the base makes each call report the motion since the previous one; a second call
    // without movement in between returns zero.
    lastPosition = position;
    return delta;
}

glm::vec3 LegacyControl::GetDeltaDisplacement()
{
    // Sums the motion since Play zeroed it. Both methods share lastPosition, so movement already
    // read through GetDeltaPosition is missing from this total.
    deltaDisplacement += GetDeltaPosition();
    return deltaDisplacement;
}

} // namespace Ovak3D
