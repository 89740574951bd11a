#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace Detail {

struct TweenData
{
    float duration = 0;
    float delay = 0;
    float delayElapsed = 0;
    float position = 0; // seconds into the current loop
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int completedLoops = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    float period = 0;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    const void* target = nullptr;
    std::function<bool()> alive;
    // Reads the start value (and makes a relative end absolute).
    std::function<void(bool relative)> capture;
    // Sets start + change * (loopOffset + eased).
    std::function<void(float eased, int loopOffset)> apply;
    std::function<void()> onComplete, onStepComplete, onKill;
};

} // namespace Detail

namespace {

using Data = Detail::TweenData;

std::vector<std::shared_ptr<Data>>& All()
{
    static std::vector<std::shared_ptr<Data>> all;
    return all;
}

template <class V>
std::shared_ptr<Data> Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration)
{
    auto data = std::make_shared<Data>();
    data->duration = std::max(0.0f, duration);
    struct Values
    {
        V start{}, change{};
    };
    auto values = std::make_shared<Values>();
    data->capture = [getter, values, end](bool relative) {
        values->start = getter();
        values->change = relative ? end : end - values->start;
    };
    data->apply = [setter, values](float eased, int loopOffset) {
        setter(values->start + values->change * (static_cast<float>(loopOffset) + eased));
    };
    All().push_back(data);
    return data;
}

void CallKill(Data& d)
{
    if (d.killed)
        return;
    d.killed = true;
    d.playing = false;
    if (d.onKill) {
        auto callback = d.onKill;
        callback();
    }
}

void EnsureStarted(Data& d)
{
    if (!d.started) {
        d.started = true;
        d.capture(d.relative);
    }
}

// The value at `position` of the current loop.
void ApplyAt(Data& d, float position)
{
    float u = d.duration > 0 ? std::clamp(position / d.duration, 0.0f, 1.0f) : 1.0f;
    if (d.loopType == LoopType::Yoyo && d.completedLoops % 2 == 1)
        u = 1 - u;
    const int offset = d.loopType == LoopType::Incremental ? d.completedLoops : 0;
    d.apply(Evaluate(d.ease, u, d.overshoot, d.period), offset);
}

void FinishCompleted(const std::shared_ptr<Data>& d)
{
    if (d->onComplete) {
        auto callback = d->onComplete;
        callback();
    }
    // A callback that played it again (Restart) keeps it; anything else ends it when it auto-kills.
    if (d->autoKill && !d->killed && !(d->playing && !d->complete))
        CallKill(*d);
}

void CompleteNow(const std::shared_ptr<Data>& d)
{
    if (d->killed || d->complete)
        return;
    if (d->alive && !d->alive()) { // its object is gone: there is nothing to complete
        d->killed = true;
        d->playing = false;
        return;
    }
    EnsureStarted(*d);
    d->delayElapsed = d->delay;
    if (d->loops > 0)
        d->completedLoops = d->loops - 1;
    d->position = d->duration;
    ApplyAt(*d, d->duration);
    d->completedLoops += 1;
    d->complete = true;
    d->playing = false;
    FinishCompleted(d);
}

void Advance(const std::shared_ptr<Data>& d, float dt)
{
    if (d->alive && !d->alive()) {
        d->killed = true; // its object is gone: no callbacks that could reach it
        d->playing = false;
        return;
    }
    if (!d->playing || d->complete || d->killed)
        return;
    if (d->delayElapsed < d->delay) {
        d->delayElapsed += dt;
        if (d->delayElapsed < d->delay)
            return;
        dt = d->delayElapsed - d->delay;
        d->delayElapsed = d->delay;
    }
    EnsureStarted(*d);
    d->position += dt;
    while (d->position >= d->duration) {
        ApplyAt(*d, d->duration);
        d->completedLoops += 1;
        const bool last = d->loops >= 0 && d->completedLoops >= std::max(1, d->loops);
        if (last) {
            d->position = d->duration;
            d->complete = true;
            d->playing = false;
        } else {
            d->position = d->duration > 0 ? d->position - d->duration : 0.0f;
        }
        if (d->onStepComplete) {
            auto callback = d->onStepComplete;
            callback();
        }
        if (last) {
            FinishCompleted(d);
            return;
        }
        // Stopped or rewound from a callback, or a loop of no length: one loop per step at most.
        if (d->killed || !d->playing || d->completedLoops == 0 || d->duration <= 0)
            return;
    }
    ApplyAt(*d, d->position);
}

void RewindData(Data& d, bool includeDelay)
{
    if (d.killed)
        return;
    if (d.started) {
        d.completedLoops = 0;
        d.position = 0;
        ApplyAt(d, 0);
    }
    d.completedLoops = 0;
    d.position = 0;
    d.complete = false;
    d.playing = false;
    if (includeDelay)
        d.delayElapsed = 0;
}

template <class Action>
int ForTarget(const void* target, Action action)
{
    std::vector<std::shared_ptr<Data>> list = All();
    int count = 0;
    for (const auto& d : list)
        if (!d->killed && d->target == target && target) {
            action(d);
            ++count;
        }
    return count;
}

} // namespace

Tween& Tween::SetEase(Ease ease, float overshoot, float period)
{
    if (data) {
        data->ease = ease;
        data->overshoot = overshoot;
        data->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (data)
        data->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (data) {
        data->loops = loops < 0 ? -1 : std::max(1, loops);
        data->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime)
{
    if (data)
        data->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (data)
        data->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (data)
        data->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    if (data)
        data->target = target;
    return *this;
}

Tween& Tween::SetAliveCheck(std::function<bool()> alive)
{
    if (data)
        data->alive = std::move(alive);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (data)
        data->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    if (data)
        data->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (data)
        data->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!data || data->killed)
        return;
    auto keep = data;
    if (complete)
        CompleteNow(keep);
    CallKill(*keep);
}

void Tween::Complete()
{
    if (data)
        CompleteNow(data);
}

void Tween::Rewind(bool includeDelay)
{
    if (data)
        RewindData(*data, includeDelay);
}

void Tween::Restart(bool includeDelay)
{
    if (!data || data->killed)
        return;
    RewindData(*data, includeDelay);
    data->playing = true;
}

void Tween::Pause()
{
    if (data)
        data->playing = false;
}

void Tween::Play()
{
    if (data && !data->killed && !data->complete)
        data->playing = true;
}

bool Tween::IsActive() const
{
    return data && !data->killed;
}

bool Tween::IsPlaying() const
{
    return data && !data->killed && data->playing;
}

bool Tween::IsComplete() const
{
    return data && data->complete;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    return Tween(Make<float>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end, float duration)
{
    return Tween(Make<glm::vec2>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end, float duration)
{
    return Tween(Make<glm::vec3>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end, float duration)
{
    return Tween(Make<glm::vec4>(std::move(getter), std::move(setter), end, duration));
}

void Tweens::Step(float deltaTime, float unscaledDeltaTime)
{
    // Animations started during this step begin with the next one.
    const std::vector<std::shared_ptr<Data>> list = All();
    for (const auto& d : list)
        if (!d->killed)
            Advance(d, std::max(0.0f, d->unscaled ? unscaledDeltaTime : deltaTime));
    std::erase_if(All(), [](const std::shared_ptr<Data>& d) { return d->killed; });
}

int Tweens::Kill(const void* target, bool complete)
{
    return ForTarget(target, [complete](const std::shared_ptr<Data>& d) { Tween(d).Kill(complete); });
}

int Tweens::Complete(const void* target)
{
    return ForTarget(target, [](const std::shared_ptr<Data>& d) { CompleteNow(d); });
}

int Tweens::Rewind(const void* target, bool includeDelay)
{
    return ForTarget(target, [includeDelay](const std::shared_ptr<Data>& d) { RewindData(*d, includeDelay); });
}

int Tweens::Restart(const void* target, bool includeDelay)
{
    return ForTarget(target, [includeDelay](const std::shared_ptr<Data>& d) { Tween(d).Restart(includeDelay); });
}

int Tweens::ActiveCount()
{
    return static_cast<int>(
        std::count_if(All().begin(), All().end(), [](const std::shared_ptr<Data>& d) { return !d->killed; }));
}

bool Tweens::IsTweening(const void* target)
{
    return std::any_of(All().begin(), All().end(), [target](const std::shared_ptr<Data>& d) {
        return !d->killed && target && d->target == target;
    });
}

void Tweens::Reset()
{
    for (const auto& d : All())
        d->killed = true;
    All().clear();
}

} // namespace Platform
