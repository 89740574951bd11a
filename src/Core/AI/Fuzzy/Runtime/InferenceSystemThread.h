#pragma once
// The rule-based opponent's evaluation of its inference system, at once or on a worker thread of its own.
//
// Hand-over: the owner sets every input and starts one request while Done(); the worker only evaluates, writes
// the output and then raises `done` (release), and the owner reads Output() only after seeing Done() (acquire).
// While a worker runs, the owner may read the system's variables and their sets (read-only) and nothing else.
// Destroying the wrapper, or Wait(), joins a running worker: its result is dropped with the wrapper.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "Platform/Fuzzy/InferenceSystem.h"

namespace Ovak3D {

class InferenceSystemThread
{
public:
    using Outputs = Platform::Fuzzy::InferenceSystem::Outputs;
    using OutputNames = std::unordered_set<std::string>;

    // `defaultValue` is what an output that no rule fires on evaluates to.
    InferenceSystemThread(std::unique_ptr<Platform::Fuzzy::InferenceSystem> inferenceEngine, float defaultValue);
    ~InferenceSystemThread();
    InferenceSystemThread(const InferenceSystemThread&) = delete;
    InferenceSystemThread& operator=(const InferenceSystemThread&) = delete;

    float DefaultValue() const { return defaultValue; }
    // No evaluation is running.
    bool Done() const { return done.load(std::memory_order_acquire); }
    // The last result; none before the first and while an evaluation runs. Read it only when Done().
    const std::optional<Outputs>& Output() const { return output; }

    // Starts evaluating `requestedOutputs` on a new worker thread. Only while Done().
    void AsyncCalculateOutputs(OutputNames requestedOutputs);
    // Evaluates at once, on the caller's thread.
    void SyncCalculateOutputs(OutputNames requestedOutputs);
    // The evaluation itself: the output, then `done`.
    void Run();
    // Blocks until a running worker has finished.
    void Wait();

    // Passed to the inference system; setting inputs only while Done().
    const Platform::Fuzzy::Variable* GetInputVariable(std::string_view variableName) const;
    void SetInput(std::string_view variableName, float input);
    float GetInput(std::string_view variableName) const;
    void SetInputs(const std::unordered_map<std::string, float>& inputs);

    // Whether this platform runs the evaluation on a worker thread when asked to.
    static constexpr bool threadsAvailable =
#ifdef __EMSCRIPTEN__
        false;
#else
        true;
#endif

private:
    void Begin(OutputNames requested);

    float defaultValue;
    std::atomic<bool> done{true};
    std::unique_ptr<Platform::Fuzzy::InferenceSystem> inferenceEngine;
    std::optional<Outputs> output;
    OutputNames requestedOutputs;
    std::thread worker;
};

} // namespace Ovak3D
