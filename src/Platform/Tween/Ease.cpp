#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr float Pi = 3.14159265358979f;

float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period)
{
    // The in-curve: a sine that grows exponentially into the end.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    float a = amplitude, s;
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        s = period / (2 * Pi) * std::asin(1 / a);
    }
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / period));
}

// A flash: the value pulses `count` times between the envelope and zero and lands on 1.
float Pulse(float t, float count)
{
    const float s = std::sin(Pi * (count + 0.5f) * t);
    return s * s;
}

template <class In>
float InOut(float t, In in)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float flashes = std::max(1.0f, std::ceil(overshoot));
    auto power = [](float x, int n) {
        float r = 1;
        for (int i = 0; i < n; ++i)
            r *= x;
        return r;
    };
    auto in = [&](int n) { return power(t, n); };
    auto out = [&](int n) { return 1 - power(1 - t, n); };
    auto inOut = [&](int n) { return InOut(t, [&](float x) { return power(x, n); }); };
    auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    auto flashIn = [flashes](float x) { return x * x * Pulse(x, flashes); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad:
        return in(2);
    case Ease::OutQuad:
        return out(2);
    case Ease::InOutQuad:
        return inOut(2);
    case Ease::InCubic:
        return in(3);
    case Ease::OutCubic:
        return out(3);
    case Ease::InOutCubic:
        return inOut(3);
    case Ease::InQuart:
        return in(4);
    case Ease::OutQuart:
        return out(4);
    case Ease::InOutQuart:
        return inOut(4);
    case Ease::InQuint:
        return in(5);
    case Ease::OutQuint:
        return out(5);
    case Ease::InOutQuint:
        return inOut(5);
    case Ease::InExpo:
        return t >= 1 ? 1.0f : expo(t);
    case Ease::OutExpo:
        return t >= 1 ? 1.0f : 1 - expo(1 - t);
    case Ease::InOutExpo:
        return t >= 1 ? 1.0f : InOut(t, expo);
    case Ease::InCirc:
        return circ(t);
    case Ease::OutCirc:
        return 1 - circ(1 - t);
    case Ease::InOutCirc:
        return InOut(t, circ);
    case Ease::InElastic:
        return Elastic(t, overshoot, period > 0 ? period : 0.3f);
    case Ease::OutElastic:
        return 1 - Elastic(1 - t, overshoot, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
        const float p = period > 0 ? period : 0.45f;
        return InOut(t, [&](float x) { return Elastic(x, overshoot, p); });
    }
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return 1 - back(1 - t);
    case Ease::InOutBack:
        return InOut(t, back);
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    case Ease::Flash:
        return t * Pulse(t, flashes);
    case Ease::InFlash:
        return flashIn(t);
    case Ease::OutFlash:
        return 1 - flashIn(1 - t);
    case Ease::InOutFlash:
        return InOut(t, flashIn);
    }
    return t;
}

} // namespace Platform
