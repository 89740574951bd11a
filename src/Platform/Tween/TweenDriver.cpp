#include "Platform/Tween/TweenDriver.h"

#include "Platform/Scene/Time.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

void TweenDriver::BeginFrame()
{
    Tweens::Step(static_cast<float>(Time::deltaTime()), static_cast<float>(Time::unscaledDeltaTime()));
}

} // namespace Platform
