#pragma once
// Value animations: a float, vector or colour moved from where it stands to an end value over a duration, through
// a getter and a setter, with easing, a delay, loops and completion callbacks. They are stepped once a frame by
// Tweens::Step, on scaled game time or (SetUpdate(true)) on real time, and killed when done unless told otherwise.
// The start value is read when the animation starts, after its delay.
//
//     Tweens::Scale(button.transform(), glm::vec3(0.8f), 0.1f).OnComplete([&] { Tweens::Rewind(&button.transform());
//     });
//
// Main thread only. Callbacks may start, kill or rewind animations, their own included.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>

#include "Platform/Tween/Ease.h"

namespace Platform {

// How a looping animation repeats: from the start again, back and forth, or onwards by the same change each time.
VELLMOR_ENUM(LoopType, int32_t, Restart, Yoyo, Incremental)

namespace Detail {
struct TweenData;
}

// A handle to one animation; copies name the same one. An empty or finished handle ignores every call.
class Tween
{
public:
    Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = 1.70158f, float period = 0.0f);
    // Seconds before it starts (the start value is read then).
    Tween& SetDelay(float seconds);
    // `loops` plays in all (1 = once); -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real time, unaffected by the time scale and pauses of the game.
    Tween& SetUpdate(bool unscaledTime);
    // The end value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // False keeps it after it completes (it can be rewound or restarted); true by default.
    Tween& SetAutoKill(bool autoKill);
    // What Tweens::Kill, Rewind and Complete find it by; the helpers set the animated object. Null: none.
    Tween& SetTarget(const void* target);
    // Called when the last loop ends (also when it is completed by Complete or Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    // Called at the end of every loop.
    Tween& OnStepComplete(std::function<void()> callback);
    // Called once when it is killed, whatever the reason.
    Tween& OnKill(std::function<void()> callback);

    // Stops it for good; with `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end value (the end of the current loop when it loops for ever) and calls OnComplete.
    void Complete();
    // Puts the start value back, pauses, and forgets the loops done; `includeDelay` waits the delay again.
    void Rewind(bool includeDelay = true);
    // Rewind, then play.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();

    // Not killed (and not finished with auto-kill).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    // The value animators; see Tweens for the helpers on transforms and interface elements.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                    float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                    float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                    float duration);

    // Stops it silently when `alive` turns false (its object was destroyed): the helpers set it.
    Tween& SetAliveCheck(std::function<bool()> alive);

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<Detail::TweenData> data) : data(std::move(data)) {}
    std::shared_ptr<Detail::TweenData> data;
};

// All running animations.
class Tweens
{
public:
    // Steps every animation once: `deltaTime` scaled seconds, `unscaledDeltaTime` real seconds.
    static void Step(float deltaTime, float unscaledDeltaTime);
    // By target; each returns how many animations it touched.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int Rewind(const void* target, bool includeDelay = true);
    static int Restart(const void* target, bool includeDelay = true);
    // Animations not killed yet.
    static int ActiveCount();
    static bool IsTweening(const void* target);
    // Drops every animation without callbacks (tests, a new run).
    static void Reset();
};

} // namespace Platform
