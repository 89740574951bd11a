/*
 * Wraps one inference system so that the same request can run on the caller's thread or on a
 * worker. Both paths go through Begin, which joins the previous worker and clears the old result,
 * and then through Run, which stores the new one and raises `done`.
 */
#include "Core/AI/Fuzzy/Runtime/InferenceSystemThread.h"

namespace Ovak3D {

InferenceSystemThread::InferenceSystemThread(std::unique_ptr<Platform::Fuzzy::InferenceSystem> inferenceEngine,
                                             float defaultValue)
    : defaultValue(defaultValue), inferenceEngine(std::move(inferenceEngine))
{}

InferenceSystemThread::~InferenceSystemThread()
{
    Wait();
}

void InferenceSystemThread::Wait()
{
    if (worker.joinable())
        worker.join();
}

void InferenceSystemThread::Begin(OutputNames requested)
{
    Wait(); // a finished worker is joined before the next starts
    // Relaxed is enough: starting the std::thread already makes these writes visible to the
    // worker.
    done.store(false, std::memory_order_relaxed);
    output.reset();
    requestedOutputs = std::move(requested);
}

void InferenceSystemThread::AsyncCalculateOutputs(OutputNames requested)
{
    Begin(std::move(requested));
    // Assigning over a std::thread that is still joinable would terminate the program, so the join
    // in Begin has to come first.
    worker = std::thread([this] { Run(); });
}

void InferenceSystemThread::SyncCalculateOutputs(OutputNames requested)
{
    Begin(std::move(requested));
    Run();
}

void InferenceSystemThread::Run()
{
    output = inferenceEngine->Evaluate(requestedOutputs, defaultValue);
    done.store(true, std::memory_order_release);
}

const Platform::Fuzzy::Variable* InferenceSystemThread::GetInputVariable(std::string_view variableName) const
{
    return inferenceEngine->GetInputVariable(variableName);
}

void InferenceSystemThread::SetInput(std::string_view variableName, float input)
{
    inferenceEngine->SetInput(variableName, input);
}

float InferenceSystemThread::GetInput(std::string_view variableName) const
{
    return inferenceEngine->GetInput(variableName);
}

void InferenceSystemThread::SetInputs(const std::unordered_map<std::string, float>& inputs)
{
    for (const auto& [name, value] : inputs)
        inferenceEngine->SetInput(name, value);
}

} // namespace Ovak3D
