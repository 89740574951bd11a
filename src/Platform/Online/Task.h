#pragma once
// The result of an operation that finishes later: the caller keeps the task and polls it once per frame (never
// blocks on it). The side that does the work keeps the same task and completes it once, with a result or an error
// text. Main thread only.
#include <memory>
#include <string>
#include <utility>

namespace Platform::Online {

// The result of an operation that has only success or failure.
struct Done
{};

template <class T>
class Task
{
public:
    // A new task, not yet completed.
    static Task Pending() { return Task(std::make_shared<State>()); }
    static Task FromResult(T value)
    {
        Task task = Pending();
        task.SetResult(std::move(value));
        return task;
    }
    static Task FromError(std::string message)
    {
        Task task = Pending();
        task.SetError(std::move(message));
        return task;
    }

    Task() = default;
    // False for a default-made task, which never completes.
    bool Valid() const { return static_cast<bool>(state); }

    bool IsCompleted() const { return state && state->completed; }
    // Completed with an error; the result is then the default value.
    bool IsFaulted() const { return IsCompleted() && state->faulted; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state->faulted; }
    const std::string& Error() const { return state->error; }
    const T& Result() const { return state->result; }

    // Completes the task; a second completion is ignored.
    void SetResult(T value)
    {
        if (!state || state->completed)
            return;
        state->result = std::move(value);
        state->completed = true;
    }
    void SetError(std::string message)
    {
        if (!state || state->completed)
            return;
        state->error = std::move(message);
        state->faulted = true;
        state->completed = true;
    }

private:
    struct State
    {
        bool completed = false;
        bool faulted = false;
        std::string error;
        T result{};
    };
    explicit Task(std::shared_ptr<State> s) : state(std::move(s)) {}
    std::shared_ptr<State> state;
};

} // namespace Platform::Online
