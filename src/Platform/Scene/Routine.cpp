/*
 * Connects coroutines to their waits and to each other. A co_await on a WaitAwaiter stores a
 * RoutineWait in the suspended routine's promise; a co_await on a Routine links the two promises
 * through inner and outer and passes control straight to the inner coroutine. A Routine object
 * owns its coroutine until Release gives the handle away.
 */
#include "Platform/Scene/Routine.h"

#include <utility>

#include "Platform/Scene/Time.h"

namespace Platform {

Routine Detail::RoutinePromise::get_return_object()
{
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        // The coroutine held so far must be destroyed first, or overwriting the handle would leak
        // its frame.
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
    // final_suspend keeps the finished inner coroutine alive, so its stored failure can still be
    // read and thrown on into the awaiting routine.
    if (handle && handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Detail::RoutinePromise> routine) noexcept
{
    routine.promise().wait = std::move(wait);
}

namespace {

// A wait of `kind` that begins in this frame; `until` is the clock time it ends at, for the timed kinds.
WaitAwaiter WaitOf(Detail::RoutineWait::Kind kind, double until = 0.0)
{
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = until;
    a.wait.frame = Time::frameCount();
    return a;
}

} // namespace

WaitAwaiter Wait(double seconds)
{
    // The end is fixed at the call: Wait(2.5) at time 10.0 stores 12.5.
    return WaitOf(Detail::RoutineWait::Kind::ScaledTime, Time::time() + seconds);
}

WaitAwaiter WaitRealtime(double seconds)
{
    return WaitOf(Detail::RoutineWait::Kind::RealTime, Time::realtimeSinceStartup() + seconds);
}

WaitAwaiter NextFrame()
{
    return WaitOf(Detail::RoutineWait::Kind::NextFrame);
}

WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    WaitAwaiter a = WaitOf(Detail::RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

} // namespace Platform
