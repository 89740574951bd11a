#include "Platform/Scene/Routine.h"

#include "Platform/Scene/Time.h"

namespace Platform {

Routine Detail::RoutinePromise::get_return_object()
{
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> outer)
{
    handle.promise().outer = outer;
    outer.promise().inner = handle;
    outer.promise().wait = {};
    outer.promise().wait.kind = Detail::RoutineWait::Kind::Inner;
    return handle; // the inner routine runs at once, up to its first wait
}

void Routine::await_resume()
{
    if (handle && handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Detail::RoutinePromise> routine) noexcept
{
    routine.promise().wait = std::move(wait);
}

WaitAwaiter Wait(double seconds)
{
    WaitAwaiter a;
    a.wait.kind = Detail::RoutineWait::Kind::ScaledTime;
    a.wait.until = Time::time() + seconds;
    a.wait.frame = Time::frameCount();
    return a;
}

WaitAwaiter WaitRealtime(double seconds)
{
    WaitAwaiter a;
    a.wait.kind = Detail::RoutineWait::Kind::RealTime;
    a.wait.until = Time::realtimeSinceStartup() + seconds;
    a.wait.frame = Time::frameCount();
    return a;
}

WaitAwaiter NextFrame()
{
    WaitAwaiter a;
    a.wait.kind = Detail::RoutineWait::Kind::NextFrame;
    a.wait.frame = Time::frameCount();
    return a;
}

WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    WaitAwaiter a;
    a.wait.kind = Detail::RoutineWait::Kind::Until;
    a.wait.frame = Time::frameCount();
    a.wait.predicate = std::move(predicate);
    return a;
}

} // namespace Platform
