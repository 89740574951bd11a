/*
 * Forwards the frame hooks to Input and passes unscaled time, so input keeps its pace when
 * timeScale changes.
 */
#include "Platform/Input/InputDriver.h"

#include "Platform/Input/Input.h"
#include "Platform/Scene/Time.h"

namespace Platform {

void InputDriver::BeginFrame()
{
    Input::BeginFrame(static_cast<float>(Time::unscaledDeltaTime()));
}

void InputDriver::AfterFixedStep()
{
    Input::EndFixedStep();
}

} // namespace Platform
