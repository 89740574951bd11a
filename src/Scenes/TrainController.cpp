/*
 * Runs a train past the backdrop in an endless routine: Run waits a random delay, draws a
 * direction and whether to stop, then awaits Pass, which in turn awaits the movement and the sound
 * fades. Because each step is awaited, passes cannot overlap and the next delay counts from the
 * end of the last fade. Shake and isMoving follow the pass, so that OnDisable can tidy up one that
 * was cut short.
 */
#include "Scenes/TrainController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Random.h"
#include "Scripts/CustomCharacterSelection.h"

using Platform::AudioSource;
using Platform::Ref;

void TrainController::Start()
{
    // The shared shake, when there is one, replaces whatever was set on this component.
    if (CustomCharacterSelection::instance)
        cameraShake = CustomCharacterSelection::instance->trainCameraShake;
    // Set here so that an enabling before Start does not launch a second routine beside this one.
    started = true;
    StartRoutine(Run());
}

void TrainController::OnEnable()
{
    // Hiding the backdrop ended the routine; showing it again starts a new one.
    if (started)
        StartRoutine(Run());
}

void TrainController::OnDisable()
{
    // A pass cut short leaves no shake running and no train on its way.
    if (isMoving)
        Shake(false);
    isMoving = false;
}

Platform::Routine TrainController::Run()
{
    for (;;) {
        co_await Platform::Wait(Platform::Random::Range(minDelay, maxDelay));
        const bool leftToRight = Platform::Random::value() > 0.5f;
        const bool stops = Platform::Random::value() < stopChance;
        co_await Pass(leftToRight, stops);
    }
}

Platform::Routine TrainController::Pass(bool leftToRight, bool stops)
{
    isMoving = true;
    const Ref<Platform::Transform> from = leftToRight ? leftPoint : rightPoint;
    const Ref<Platform::Transform> to = leftToRight ? rightPoint : leftPoint;
    // Without a starting point the train sets off from where it stands; without an end point the
    // last leg is skipped.
    if (from)
        transform().SetPosition(from->position());
    transform().SetEulerAngles(leftToRight ? glm::vec3{0, 90, 180} : glm::vec3{0, -90, 180});
    Shake(true);
    // The train holds its starting position until the loop has reached full volume.
    if (trainLoopSource)
        co_await FadeIn(trainLoopSource, fadeDuration);
    // A stop needs a station point; without one the train runs straight through. The fades add to
    // the time at the platform: with a loop sound, fadeDuration 1 and stopDuration 3 keep it there
    // for about 5 s.
    if (stops && stationPoint) {
        co_await MoveTo(stationPoint->position());
        Shake(false);
        if (brakeSource)
            brakeSource->Play();
        if (trainLoopSource)
            co_await FadeOut(trainLoopSource, fadeDuration);
        co_await Platform::Wait(stopDuration);
        Shake(true);
        if (departSource)
            departSource->Play();
        if (trainLoopSource)
            co_await FadeIn(trainLoopSource, fadeDuration);
    }
    if (to)
        co_await MoveTo(to->position());
    Shake(false);
    if (trainLoopSource)
        co_await FadeOut(trainLoopSource, fadeDuration);
    isMoving = false;
}

Platform::Routine TrainController::MoveTo(glm::vec3 target)
{
    // The speed must be above 0, or this loop never ends and Run gets no further.
    while (glm::distance(transform().position(), target) > 0.1f) {
        const glm::vec3 position = transform().position();
        const glm::vec3 offset = target - position;
        const float step = trainSpeed * static_cast<float>(Platform::Time::deltaTime());
        const float length = glm::length(offset);
        // Landing on the target when the step would reach it prevents overshooting: at speed 10
        // and a 0.016 s frame the step is 0.16, so a remaining 0.12 goes straight to the target.
        // The loop condition keeps length above 0.1, so the division is never by zero.
        transform().SetPosition(length <= step ? target : position + offset / length * step);
        co_await Platform::NextFrame();
    }
}

Platform::Routine TrainController::FadeIn(Ref<AudioSource> source, float duration)
{
    if (!source->isPlaying())
        source->Play();
    source->volume = 0;
    for (float t = 0; t < duration;) {
        co_await Platform::NextFrame();
        // The source may have been destroyed while the routine was suspended, so it is tested
        // again after each frame.
        if (!source)
            co_return;
        t += static_cast<float>(Platform::Time::deltaTime());
        source->volume = std::clamp(t / duration, 0.0f, 1.0f);
    }
    // A duration of 0 skips the loop, and this line alone sets the volume.
    source->volume = 1;
}

Platform::Routine TrainController::FadeOut(Ref<AudioSource> source, float duration)
{
    const float startVolume = source->volume;
    for (float t = 0; t < duration;) {
        co_await Platform::NextFrame();
        if (!source)
            co_return;
        t += static_cast<float>(Platform::Time::deltaTime());
        // Fades from the current volume, not from 1: starting at 0.8, half the duration gives 0.4.
        // The clamp catches the last frame, where t may exceed the duration and turn the product
        // negative.
        source->volume = std::clamp(startVolume * (1 - t / duration), 0.0f, 1.0f);
    }
    source->volume = 0;
    // Stopping the silent loop lets the next FadeIn see it as not playing and start it again.
    source->Stop();
}

void TrainController::Shake(bool on)
{
    if (!cameraShake)
        return;
    if (on)
        cameraShake->PlayFeedbacks();
    else
        cameraShake->StopFeedbacks();
}

void TrainController::Describe(Reflect::Fields<TrainController>& f)
{
    f.Base<Platform::Component>();
    f("leftPoint", &TrainController::leftPoint)("rightPoint", &TrainController::rightPoint)(
        "stationPoint", &TrainController::stationPoint)("trainSpeed", &TrainController::trainSpeed)(
        "stopDuration", &TrainController::stopDuration)("minDelay", &TrainController::minDelay)(
        "maxDelay", &TrainController::maxDelay)("stopChance", &TrainController::stopChance)(
        "cameraShake", &TrainController::cameraShake)("trainLoopSource", &TrainController::trainLoopSource)(
        "brakeSource", &TrainController::brakeSource)("departSource", &TrainController::departSource)(
        "fadeDuration", &TrainController::fadeDuration)("isMoving", &TrainController::isMoving,
                                                        Reflect::Field::RunTime);
}
