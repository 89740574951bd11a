#pragma once
// Plugs the input state into the frame loop: the frame's events are applied as the frame begins, and the presses
// latched for the fixed steps are released after each fixed step. The device layer's input listener derives from
// it; a run without devices adds this one.
#include "Platform/Scene/Engine.h"

namespace Platform {

class InputDriver : public FrameListener
{
public:
    void BeginFrame() override;
    void AfterFixedStep() override;
};

} // namespace Platform
