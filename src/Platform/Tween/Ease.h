#pragma once
// Easing curves: progress t in 0..1 to eased progress (0 at 0, 1 at 1; back, elastic and flash curves leave 0..1
// on the way).
#include <cstdint>

#include "Platform/Reflect/Reflect.h"

namespace Platform {

VELLMOR_ENUM(Ease, int32_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
             OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

// `overshoot`: how far back curves overshoot, the amplitude of elastic ones, the number of flashes of flash ones
// (rounded up, at least 1). `period`: the period of elastic curves (0: 0.3, or 0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

} // namespace Platform
