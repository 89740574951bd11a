#pragma once
// The fight camera of a battle: a component on the battle root that moves the main camera to follow both
// fighters. This holds the two fighters it follows, which the hub and the battle builder set; following, zooming,
// cinematic shots and the camera's stored state come with the fight camera itself.
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class ControlsScript;

class CameraScript : public Platform::Component
{
    VELLMOR_COMPONENT(CameraScript)
public:
    Platform::Ref<ControlsScript> player1;
    Platform::Ref<ControlsScript> player2;

    static void Describe(Reflect::Fields<CameraScript>& f);
};

} // namespace Ovak3D
