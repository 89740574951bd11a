#pragma once
// Resumable routines: C++20 coroutines owned by a component and stepped once a frame, after Update and the delayed
// calls. A routine is started with Component::StartRoutine, which runs it at once up to its first wait; it ends
// when it returns, when it is stopped, or when its component is disabled, its object hidden, or either destroyed.
//
//     Routine Drawbridge::RaiseAfter(float seconds)
//     {
//         co_await Wait(seconds);
//         while (angle < raisedAngle) {
//             angle += speed * Time::deltaTime();
//             co_await NextFrame();
//         }
//     }
//
// A routine may await another routine (`co_await Other()`): the inner one runs at once and the outer one resumes
// as soon as the inner one returns. An exception that leaves a routine is logged at error level and ends it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Platform {

class Routine;

namespace Detail {

// What a suspended routine waits for; checked once a frame in the routine phase.
struct RoutineWait
{
    enum class Kind : uint8_t
    {
        None,
        NextFrame,
        ScaledTime,
        RealTime,
        Until,
        Inner
    };
    Kind kind = Kind::None;
    double until = 0.0;              // ScaledTime: Time::time() to reach; RealTime: realtimeSinceStartup()
    uint64_t frame = 0;              // NextFrame: the frame count at which it was asked
    std::function<bool()> predicate; // Until
};

struct RoutinePromise
{
    RoutineWait wait;
    std::coroutine_handle<RoutinePromise> inner; // the routine this one awaits, or null
    std::coroutine_handle<RoutinePromise> outer; // the routine awaiting this one, or null
    std::exception_ptr failure;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
};

} // namespace Detail

// A routine body. Move-only; destroying an unstarted or running Routine object destroys its coroutine.
class [[nodiscard]] Routine
{
public:
    using promise_type = Detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release()
    {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

    // Awaiting a routine runs it as an inner routine of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume();

private:
    Handle handle;
};

// Awaitables for use inside a routine.
struct WaitAwaiter
{
    Detail::RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Detail::RoutinePromise> routine) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which at least `seconds` of scaled game time have passed (Time::time()).
WaitAwaiter Wait(double seconds);
// The same in unscaled real time (Time::realtimeSinceStartup()): runs on while the game is paused.
WaitAwaiter WaitRealtime(double seconds);
// Resumes in the next frame's routine phase.
WaitAwaiter NextFrame();
// Resumes in the first routine phase, this frame's excluded, in which `predicate` returns true.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Identifies a started routine for Component::StopRoutine; 0 is none.
struct RoutineId
{
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace Platform
