#pragma once
// The home backdrop's passing train: after a random pause a train runs from one end of the track to the other,
// left to right or back, and now and then halts at the station, with a camera shake while it moves and its
// running, braking and departing sounds. It runs for as long as its object is active; hiding the backdrop ends a
// pass midway, and the next activation starts over with a pause. The train is this component's own object.
#include "Platform/Scene/Object.h"

namespace Platform {
class AudioSource;
class FeedbackPlayer;
} // namespace Platform

class TrainController : public Platform::Component
{
    VELLMOR_COMPONENT(TrainController)
public:
    Platform::Ref<Platform::Transform> leftPoint, rightPoint; // the ends of the track
    Platform::Ref<Platform::Transform> stationPoint;          // where a stopping train halts
    float trainSpeed = 10;                                    // units per second
    float stopDuration = 2;                                   // seconds at the station
    float minDelay = 5, maxDelay = 15;                        // bounds of the pause between two trains, seconds
    float stopChance = 0.5f;                                  // probability that a train stops
    // Played while the train moves; taken from the selection companion when it first becomes active.
    Platform::Ref<Platform::FeedbackPlayer> cameraShake;
    Platform::Ref<Platform::AudioSource> trainLoopSource; // may be empty
    Platform::Ref<Platform::AudioSource> brakeSource, departSource;
    float fadeDuration = 1; // seconds of a running-sound fade
    bool isMoving = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<TrainController>& f);

private:
    Platform::Routine Run();
    Platform::Routine Pass(bool leftToRight, bool stops);
    Platform::Routine MoveTo(glm::vec3 target);
    Platform::Routine FadeIn(Platform::Ref<Platform::AudioSource> source, float duration);
    Platform::Routine FadeOut(Platform::Ref<Platform::AudioSource> source, float duration);
    void Shake(bool on);
    bool started = false;
};
