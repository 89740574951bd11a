/*
 * Plays clips by name on one object and blends those that run together into a single pose. Every
 * clip is held in a state with its own time, speed, weight, layer and fade; the play, fade and
 * stop calls just edit those values and mark the skeleton stale. Advance then moves times and
 * fades on, once per frame or fixed step or when an owner calls it. The pose itself is built in
 * EvaluatePose from the enabled states with weight above zero. Awake has to run before Start,
 * since it registers the clips that Start may play.
 */
#include "Platform/Animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Time.h"

namespace Platform {

// Time is not wrapped here, so a looping clip goes past 1: time 5 with length 2 gives 2.5. A clip
// of no length reads as 0 instead of dividing by zero.
float ClipState::normalizedTime() const
{
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

// Changes the time alone and does not mark the skeleton stale; while nothing is advancing, call
// Sample afterwards to have the new time shown.
void ClipState::SetNormalizedTime(float value)
{
    time = value * length();
}

void ClipPlayer::Describe(Reflect::Fields<ClipPlayer>& f)
{
    f.Base<Component>()("clip", &ClipPlayer::clip)("clips", &ClipPlayer::clips)("playAutomatically",
                                                                                &ClipPlayer::playAutomatically)(
        "wrapMode", &ClipPlayer::wrapMode)("animatePhysics", &ClipPlayer::animatePhysics);
}

// Names already registered are skipped, because AddClip would replace their clip. So `clip` may
// also be listed in `clips`, and of two different clips with one name the first stays.
void ClipPlayer::Awake()
{
    if (clip && !State(clip->name))
        AddClip(clip);
    for (const auto& c : clips)
        if (c && !State(c->name))
            AddClip(c);
    FindSkeleton();
}

void ClipPlayer::Start()
{
    if (playAutomatically && clip)
        Play();
}

// With `steppedByOwner` set, neither this nor FixedUpdate moves time, and the owner has to call
// Advance itself.
void ClipPlayer::Update()
{
    if (!animatePhysics && !steppedByOwner)
        Advance(static_cast<float>(Time::deltaTime()));
}

void ClipPlayer::FixedUpdate()
{
    if (animatePhysics && !steppedByOwner)
        Advance(static_cast<float>(Time::deltaTime()));
}

Skeleton* ClipPlayer::FindSkeleton()
{
    return Skeleton::BindTo(*this, skeleton, *this);
}

void ClipPlayer::Touch()
{
    if (Skeleton* found = FindSkeleton())
        found->MarkDirty();
}

// ---- states -------------------------------------------------------------------------------------------------------

ClipState* ClipPlayer::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name)
{
    if (!newClip)
        return nullptr;
    if (name.empty())
        name = newClip->name;
    // A known name keeps its state: only the clip is swapped, while time, weight and any fade
    // carry on.
    if (ClipState* existing = State(name)) {
        existing->clip = std::move(newClip);
        Touch();
        return existing;
    }
    auto state = std::make_unique<ClipState>();
    state->name = std::move(name);
    state->clip = std::move(newClip);
    // States are held by unique_ptr, so the returned pointer survives growth of the vector; it
    // dangles once RemoveClip drops the state.
    states.push_back(std::move(state));
    return states.back().get();
}

void ClipPlayer::RemoveClip(std::string_view name)
{
    std::erase_if(states, [&](const auto& s) { return s->name == name; });
    Touch();
}

// Removes every state that uses this clip, under whatever name it was added.
void ClipPlayer::RemoveClip(const AnimationClip* removed)
{
    std::erase_if(states, [&](const auto& s) { return s->clip.get() == removed; });
    Touch();
}

ClipState* ClipPlayer::State(std::string_view name)
{
    for (const auto& s : states)
        if (s->name == name)
            return s.get();
    return nullptr;
}

const ClipState* ClipPlayer::State(std::string_view name) const
{
    for (const auto& s : states)
        if (s->name == name)
            return s.get();
    return nullptr;
}

bool ClipPlayer::Play()
{
    return clip && Play(clip->name);
}

// Cuts to the clip within its own layer and leaves other layers running. The target's time is not
// reset, so it resumes where it stood; call Rewind to start over. An unknown name changes nothing.
bool ClipPlayer::Play(std::string_view name)
{
    ClipState* target = State(name);
    if (!target)
        return false;
    for (const auto& s : states)
        if (s.get() != target && s->layer == target->layer) {
            s->enabled = false;
            s->weight = 0.0f;
            s->fading = false;
            s->time = 0.0f;
        }
    target->enabled = true;
    target->weight = 1.0f;
    target->fading = false;
    Touch();
    return true;
}

void ClipPlayer::StartFade(ClipState& state, float target, float seconds, bool stopAtZero)
{
    // Without a positive duration the target weight applies at once, which also keeps the rate
    // below from dividing by zero.
    if (!(seconds > 0.0f)) {
        state.weight = target;
        state.fading = false;
        if (stopAtZero && target <= 0.0f) {
            state.enabled = false;
            state.time = 0.0f;
        }
        return;
    }
    state.fading = true;
    state.fadeTarget = target;
    // The rate starts from the present weight, so an interrupted fade goes on without a jump: from
    // 0.25 to 1 in 0.5 s is 1.5 per second.
    state.fadeRate = std::fabs(target - state.weight) / seconds;
    state.stopWhenFaded = stopAtZero;
}

void ClipPlayer::CrossFade(std::string_view name, float fadeLength)
{
    ClipState* target = State(name);
    if (!target)
        return;
    for (const auto& s : states)
        if (s.get() != target && s->layer == target->layer && s->enabled)
            StartFade(*s, 0.0f, fadeLength, true);
    target->enabled = true;
    StartFade(*target, 1.0f, fadeLength, false);
    Touch();
}

// Unlike CrossFade, leaves the other clips' weights alone. A clip blended to 0 stays enabled and
// its time keeps running.
void ClipPlayer::Blend(std::string_view name, float targetWeight, float fadeLength)
{
    ClipState* target = State(name);
    if (!target)
        return;
    target->enabled = true;
    StartFade(*target, targetWeight, fadeLength, false);
    Touch();
}

void ClipPlayer::Stop(std::string_view name)
{
    if (ClipState* s = State(name)) {
        s->enabled = false;
        s->fading = false;
        s->time = 0.0f;
        Touch();
    }
}

void ClipPlayer::Stop()
{
    for (const auto& s : states) {
        s->enabled = false;
        s->fading = false;
        s->time = 0.0f;
    }
    Touch();
}

void ClipPlayer::Rewind(std::string_view name)
{
    if (ClipState* s = State(name)) {
        s->time = 0.0f;
        Touch();
    }
}

void ClipPlayer::Rewind()
{
    for (const auto& s : states)
        s->time = 0.0f;
    Touch();
}

void ClipPlayer::Sample()
{
    Touch();
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    const ClipState* s = State(name);
    return s && s->enabled;
}

bool ClipPlayer::isPlaying() const
{
    return std::any_of(states.begin(), states.end(), [](const auto& s) { return s->enabled; });
}

// ---- time ---------------------------------------------------------------------------------------------------------

WrapMode ClipPlayer::EffectiveWrap(const ClipState& state) const
{
    if (state.wrapMode != WrapMode::Default)
        return state.wrapMode;
    if (state.clip && state.clip->wrapMode != WrapMode::Default)
        return state.clip->wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

float ClipPlayer::ClipTime(const ClipState& state) const
{
    return WrapClipTime(state.time, state.length(), EffectiveWrap(state));
}

void ClipPlayer::Advance(float seconds)
{
    bool changed = false;
    for (const auto& s : states) {
        if (!s->enabled)
            continue;
        if (s->fading) {
            const float step = s->fadeRate * seconds;
            // Snaps to the target when the rest is no more than one step, so the weight never
            // overshoots.
            if (std::fabs(s->fadeTarget - s->weight) <= step) {
                s->weight = s->fadeTarget;
                s->fading = false;
                if (s->stopWhenFaded && s->weight <= 0.0f) {
                    s->enabled = false;
                    s->time = 0.0f;
                    changed = true;
                    // Skips the time step below, which would move the state off the start it was
                    // just rewound to.
                    continue;
                }
            } else {
                s->weight += s->fadeTarget > s->weight ? step : -step;
            }
            changed = true;
        }
        s->time += seconds * s->speed;
        // At speed 0 with no fade nothing changes, and the pose need not be rebuilt.
        changed = changed || (seconds * s->speed != 0.0f);
        // A clip played once stops at its end and rewinds; other modes go on (or hold).
        const WrapMode mode = EffectiveWrap(*s);
        const float l = s->length();
        // Played backwards, the end is time 0, so a reversed Once clip needs its time set above 0
        // first or it stops on its first step.
        if (mode == WrapMode::Once && ((s->speed >= 0.0f && s->time >= l) || (s->speed < 0.0f && s->time <= 0.0f))) {
            s->enabled = false;
            s->time = 0.0f;
            changed = true;
        }
    }
    if (changed)
        Touch();
}

bool ClipPlayer::EvaluatePose(const Rig& rig, Pose& pose)
{
    std::vector<const ClipState*> playing;
    for (const auto& s : states)
        if (s->enabled && s->weight > 0.0f && s->clip)
            playing.push_back(s.get());
    if (playing.empty())
        return false;
    // Per bone, the highest layers take their weight first and what is left goes to the layers below; a clip
    // counts only for the bones it animates, so an upper layer that moves the arms leaves the legs to the walk.
    std::stable_sort(playing.begin(), playing.end(),
                     [](const ClipState* a, const ClipState* b) { return a->layer > b->layer; });
    const size_t n = rig.size();
    std::vector<float> remaining(n, 1.0f), total(n);
    std::vector<BoneBlend> sums(n);
    std::vector<std::vector<char>> animates(playing.size(), std::vector<char>(n, 0));
    // Tracks bound to no bone of this rig have a negative index and are skipped.
    for (size_t k = 0; k < playing.size(); ++k)
        for (int bone : rig.Binding(playing[k]->clip->tracks))
            if (bone >= 0)
                animates[k][static_cast<size_t>(bone)] = 1;
    for (size_t i = 0; i < playing.size();) {
        size_t end = i;
        while (end < playing.size() && playing[end]->layer == playing[i]->layer)
            ++end;
        std::fill(total.begin(), total.end(), 0.0f);
        for (size_t k = i; k < end; ++k)
            for (size_t b = 0; b < n; ++b)
                if (animates[k][b])
                    total[b] += playing[k]->weight;
        for (size_t k = i; k < end; ++k) {
            // Starting from the rest pose keeps values of the previously sampled clip out of this
            // one.
            scratch = rig.rest;
            SampleClip(rig, *playing[k]->clip, ClipTime(*playing[k]), scratch);
            for (size_t b = 0; b < n; ++b) {
                if (!animates[k][b] || remaining[b] <= 0.0f)
                    continue;
                // Weights are scaled down only when the layer asks for more than is left. Two
                // clips at 1 on a fresh bone get 0.5 each; below a layer that took 0.6, a single
                // clip at 1 gets 0.4.
                const float w = playing[k]->weight * (total[b] > remaining[b] ? remaining[b] / total[b] : 1.0f);
                sums[b].Add(scratch[b], w, sums[b].weight <= 0.0f);
            }
        }
        // Done after the whole layer, so clips sharing a layer divide the same remainder whatever
        // their order.
        for (size_t b = 0; b < n; ++b)
            remaining[b] -= std::min(total[b], remaining[b]);
        i = end;
    }
    for (size_t b = 0; b < n && b < pose.size(); ++b)
        if (sums[b].weight > 0.0f) // else no clip moves it: its rest placement
            sums[b].Average(pose[b], sums[b].weight);
    return true;
}

} // namespace Platform
