#pragma once
// Camera shakes: a smooth, seeded wobble of position and rotation that fades out over its duration. The offset is
// added to the camera object's local placement after every update of the frame (LateUpdate) and taken away again
// once the frame has been drawn (and when the shake ends or the component goes away), so whatever moves the
// camera never sees it: the camera is left exactly where it would have been without the shake. The camera that
// carries this component also shows the shakes of the feedback players.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {

struct ShakeSettings
{
    float duration = 0.3f;          // seconds
    glm::vec3 amplitude{0.2f};      // units at the start, per local axis
    glm::vec3 rotationAmplitude{0}; // degrees at the start, about each local axis
    float frequency = 25.0f;        // wobbles per second
    float decay = 1.0f;             // the envelope is (1 - t / duration) ^ decay

    static void Describe(Reflect::Fields<ShakeSettings>& f);
};

class CameraShake : public Component
{
    VELLMOR_COMPONENT(CameraShake)
public:
    bool unscaledTime = false; // count the shakes' time in real time (they go on during a pause)
    uint32_t seed = 1;
    // Also applies the shakes of the feedback players (FeedbackPlayer::CameraShakeOffset) to this camera.
    bool withFeedbackPlayers = true;

    // Starts a shake; shakes running together add up.
    void Shake(const ShakeSettings& settings);
    void Shake(float amplitude, float duration, float frequency = 25.0f);
    void StopAll();
    bool IsShaking() const { return !shakes.empty(); }

    // The offset of this moment (what is applied during the drawing), in the object's local space.
    glm::vec3 PositionOffset() const;
    glm::quat RotationOffset() const;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~CameraShake() override;

    // Takes the applied offset away; the frame's end does it for every shake.
    void Remove();

    static void Describe(Reflect::Fields<CameraShake>& f);

private:
    struct Running
    {
        ShakeSettings settings;
        float elapsed = 0.0f;
        uint32_t seed = 0;
    };
    std::vector<Running> shakes;
    uint32_t shakesStarted = 0;
    bool applied = false;
    glm::vec3 appliedPosition{0.0f};
    glm::quat appliedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 basePosition{0.0f}; // the placement before the offset, restored exactly
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 shiftedPosition{0.0f}; // the placement with it, to see whether something moved the camera since
    glm::quat shiftedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Platform
