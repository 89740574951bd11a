#pragma once
// StickyGameObject: put on an effect object that follows a fighter. On every fixed step of the platform (not the
// simulation's) it takes its offset from a hand-made hit box of the fighter's current move, when it names one, and
// keeps its object at the followed object's position plus that offset, and at its rotation.
#include <cstdint>

#include <glm/vec3.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Scene/Ref.h"

namespace Ovak3D {

class ControlsScript;

class StickyGameObject : public Platform::Component
{
    VELLMOR_COMPONENT(StickyGameObject)
public:
    Platform::Ref<Platform::Transform> parentTransform; // the object followed
    glm::vec3 offSet{0.0f};
    bool stickPosition = false;
    bool stickRotation = false;
    Platform::Ref<ControlsScript> cScript; // the fighter whose move gives the offset
    int32_t customHitBoxIndex = -1;        // a custom box of the current move's clip; -1 for none

    void FixedUpdate() override;

    static void Describe(Reflect::Fields<StickyGameObject>& f);
};

} // namespace Ovak3D
