#pragma once
// HeadLookScript: turns chains of a character model's bones (neck, spine) towards a target point after the
// animation has posed the model, and keeps chosen joints pointing as the animation had them. Presentation only:
// single-precision floats on scene transforms, stepped by the platform's own fixed step (nothing while that step's
// time is 0 or the hub is paused), never read back by the simulation. The controller fills the segments and joints
// from the character's definition and sets `target` every frame.
//
// The bends ease towards their goal from step to step. Each step starts from the animated pose: when no player
// re-posed a bone since the last step, the rotation it had before the look is put back first, so the look never
// accumulates on a still pose.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Core/Animation/HeadLookSegments.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class HeadLookScript : public Platform::Component
{
    VELLMOR_COMPONENT(HeadLookScript)
public:
    Platform::Ref<Platform::Transform> rootNode; // frame of the two vectors below; the own transform when unset
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    glm::vec3 headLookVector{0, 0, 1};
    glm::vec3 headUpVector{0, 1, 0};
    glm::vec3 target{0, 0, 0};      // world point looked at
    float effect = 1;               // blend of the look over the animated pose (0 none, 1 full)
    bool overrideAnimation = false; // each step starts from the rest pose taken at start

    void Start() override;
    void FixedUpdate() override;

    // The signed angle in degrees from dirA to dirB about `axis`, both projected onto the plane of `axis`.
    static float AngleAroundAxis(const glm::vec3& dirA, const glm::vec3& dirB, const glm::vec3& axis);

    static void Describe(Reflect::Fields<HeadLookScript>& f);

private:
    struct Touched
    {
        Platform::Ref<Platform::Transform> bone;
        glm::quat animated; // local rotation before the look
        glm::quat written;  // local rotation the look left
    };

    void Step(float stepTime);
    void StartSegment(BendingSegment& segment);
    void BendSegment(BendingSegment& segment, float stepTime);
    void RestoreAnimatedPose();
    void Remember(Platform::Transform& bone);
    void RecordWritten();

    std::vector<Touched> touched;
};

} // namespace Ovak3D
