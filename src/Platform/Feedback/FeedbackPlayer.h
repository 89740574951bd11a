#pragma once
// A feedback player: a component that plays a set of feedbacks at once, a shake of the camera and a rumble of the
// game pads, found by its object's name ("MovesVibration" is played when a fighter is struck). The shake is an
// offset that the camera adds to its position each frame (CameraShakeOffset); the rumble goes to the pads through
// Input::Rumble. Neither draws random numbers from the platform's generator, so playing one changes no game draw.
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {

struct CameraShakeFeedback
{
    float duration = 0.3f;            // seconds; 0 or less shakes until the player is stopped
    float amplitude = 0.2f;           // units at the start, fading to 0 over the duration
    float frequency = 25.0f;          // swings per second
    glm::vec3 axes{1.0f, 1.0f, 0.0f}; // how much each axis takes part

    static void Describe(Reflect::Fields<CameraShakeFeedback>& f);
};

struct RumbleFeedback
{
    float lowFrequency = 0.5f;  // 0..1, the heavy motor
    float highFrequency = 0.5f; // 0..1, the light motor
    float duration = 0.2f;      // seconds
    int32_t pad = 0;            // 0: every pad, else the pad in that slot

    static void Describe(Reflect::Fields<RumbleFeedback>& f);
};

class FeedbackPlayer : public Component
{
    VELLMOR_COMPONENT(FeedbackPlayer)
public:
    std::vector<CameraShakeFeedback> cameraShakes;
    std::vector<RumbleFeedback> rumbles;
    // Shakes follow real time (true) or the game's scaled time.
    bool unscaledTime = true;
    // Seconds after a play during which another play is ignored.
    float cooldown = 0.0f;

    // Starts every feedback; a shake already running starts again.
    void PlayFeedbacks();
    // Ends the shakes and stops the rumble of this player's pads.
    void StopFeedbacks();
    bool isPlaying() const;
    // This player's part of the camera offset now.
    glm::vec3 shakeOffset() const { return offset; }

    void Update() override;
    void OnDisable() override;

    // The sum of the shakes of every enabled player; the camera adds it to its position.
    static glm::vec3 CameraShakeOffset();
    // The feedback player on the active object named `objectName`, or null when there is none.
    static FeedbackPlayer* FindOn(std::string_view objectName);

    static void Describe(Reflect::Fields<FeedbackPlayer>& f);

private:
    struct Running
    {
        CameraShakeFeedback shake;
        float elapsed = 0;
    };
    void Advance(float seconds);
    std::vector<Running> running;
    glm::vec3 offset{0.0f};
    float sinceLastPlay = -1; // < 0: never played
};

// Makes FeedbackPlayer known by name to scene files.
void RegisterFeedbackComponents();

} // namespace Platform
