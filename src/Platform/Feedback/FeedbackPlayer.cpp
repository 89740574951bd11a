/*
 * Plays camera shakes and pad rumbles together. PlayFeedbacks copies the shakes into the running
 * list and hands the rumbles to Input at once; Update then ages the running shakes through
 * Advance, which drops the finished ones and rebuilds this player's offset. CameraShakeOffset adds
 * up the offsets of the players it finds.
 */
#include "Platform/Feedback/FeedbackPlayer.h"

#include <cmath>

#include "Platform/Input/Input.h"
#include "Platform/Scene/MathFields.h"
#include "Platform/Scene/Time.h"

namespace Platform {

namespace {

constexpr float TwoPi = 6.28318530718f;

} // namespace

void CameraShakeFeedback::Describe(Reflect::Fields<CameraShakeFeedback>& f)
{
    f("duration", &CameraShakeFeedback::duration)("amplitude", &CameraShakeFeedback::amplitude)(
        "frequency", &CameraShakeFeedback::frequency)("axes", &CameraShakeFeedback::axes);
}

void RumbleFeedback::Describe(Reflect::Fields<RumbleFeedback>& f)
{
    f("lowFrequency", &RumbleFeedback::lowFrequency)("highFrequency", &RumbleFeedback::highFrequency)(
        "duration", &RumbleFeedback::duration)("pad", &RumbleFeedback::pad);
}

void FeedbackPlayer::Describe(Reflect::Fields<FeedbackPlayer>& f)
{
    f.Base<Component>()("cameraShakes", &FeedbackPlayer::cameraShakes)("rumbles", &FeedbackPlayer::rumbles)(
         "unscaledTime", &FeedbackPlayer::unscaledTime)("cooldown", &FeedbackPlayer::cooldown)
        .Op("PlayFeedbacks", &FeedbackPlayer::PlayFeedbacks)
        .Op("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
}

void FeedbackPlayer::PlayFeedbacks()
{
    if (!isActiveAndEnabled())
        return;
    // A negative count passes, so the first play is never held back. With a cooldown of 0.5, a
    // play 0.3 s after the last is ignored and one at 0.5 s goes through.
    if (sinceLastPlay >= 0 && sinceLastPlay < cooldown)
        return;
    sinceLastPlay = 0;
    running.clear();
    for (const CameraShakeFeedback& shake : cameraShakes)
        running.push_back({shake, 0.0f});
    for (const RumbleFeedback& r : rumbles)
        Input::Rumble(r.pad, r.lowFrequency, r.highFrequency, r.duration);
    // Zero seconds set the offset at once, without waiting for the next Update.
    Advance(0.0f);
}

void FeedbackPlayer::StopFeedbacks()
{
    const bool wasShaking = !running.empty();
    running.clear();
    offset = glm::vec3(0.0f);
    // After a first play this holds at every stop, even when no shake is left; a player never
    // played leaves the pads alone.
    if (sinceLastPlay >= 0 || wasShaking)
        for (const RumbleFeedback& r : rumbles)
            Input::Rumble(r.pad, 0.0f, 0.0f, 0.0f);
}

bool FeedbackPlayer::isPlaying() const
{
    return !running.empty();
}

void FeedbackPlayer::Advance(float seconds)
{
    offset = glm::vec3(0.0f);
    // The predicate also ages each shake and adds its swing, so the offset is rebuilt from zero in
    // the same pass that removes finished shakes.
    std::erase_if(running, [&](Running& r) {
        r.elapsed += seconds;
        const float d = r.shake.duration;
        if (d > 0 && r.elapsed >= d)
            return true;
        // A shake of 0.3 s at 0.1 s has a fade of 0.667, so an amplitude of 0.2 swings up to 0.133
        // per axis.
        const float fade = d > 0 ? 1.0f - r.elapsed / d : 1.0f;
        // Three swings at unrelated rates: looks random, is the same every run, and draws no random number.
        const float phase = TwoPi * r.shake.frequency * r.elapsed;
        const glm::vec3 swing(std::sin(phase), std::sin(phase * 1.31f + 1.7f), std::sin(phase * 0.77f + 4.1f));
        offset += r.shake.amplitude * fade * swing * r.shake.axes;
        return false;
    });
}

void FeedbackPlayer::Update()
{
    const float dt = static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (sinceLastPlay >= 0)
        sinceLastPlay += dt;
    if (!running.empty())
        Advance(dt);
}

void FeedbackPlayer::OnDisable()
{
    // sinceLastPlay is kept, so disabling doesn't cancel a cooldown.
    running.clear();
    offset = glm::vec3(0.0f);
}

glm::vec3 FeedbackPlayer::CameraShakeOffset()
{
    glm::vec3 sum(0.0f);
    for (FeedbackPlayer* p : FindObjectsOfType<FeedbackPlayer>())
        sum += p->offset;
    return sum;
}

FeedbackPlayer* FeedbackPlayer::FindOn(std::string_view objectName)
{
    SceneObject* object = Find(objectName);
    return object ? object->GetComponent<FeedbackPlayer>() : nullptr;
}

void RegisterFeedbackComponents()
{
    Reflect::Register(Reflect::TypeOf<FeedbackPlayer>());
}

} // namespace Platform
