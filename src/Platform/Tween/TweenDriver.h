#pragma once
// Steps the value animations as each frame begins, on the frame's scaled and real time.
#include "Platform/Scene/Engine.h"

namespace Platform {

class TweenDriver : public FrameListener
{
public:
    void BeginFrame() override;
};

} // namespace Platform
