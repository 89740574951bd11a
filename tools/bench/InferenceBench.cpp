// The rule-based opponent's evaluation: all 59 outputs of a shipped instruction set over a mid-fight situation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Fuzzy/InferenceSystem.h"

namespace {

using namespace Ovak3D;

// Everything up to the loop is set-up done once, so the time measured is that of Evaluate alone,
// without loading, building or setting inputs.
void Inference(benchmark::State& state)
{
    // A database of its own, so the measurement neither uses nor changes what the shared main
    // database has loaded.
    Platform::AssetDatabase database;
    const char* source = std::getenv("VELLMOR_SOURCE_DIR");
    // The environment variable wins over the path compiled in, so a built benchmark can run
    // against another source tree.
    database.SetRoot(std::filesystem::path(source ? source : VELLMOR_SOURCE_DIR) / "assets");
    const auto info = database.Load<AIInfo>("ai/tovin/balanced.json");
    const auto system = info->GenerateInferenceSystem();
    // The adversary is recovering from a low kick at close range, both fighters standing and half hurt.
    using C = AICondition;
    const std::pair<const char*, float> facts[] = {{C::Attacking_Opponent, 0},
                                                   {C::Attacking_HitType_Opponent, 1},
                                                   {C::Attacking_FrameData_Opponent, 3},
                                                   {C::Attacking_Damage_Opponent, 0.04f},
                                                   {C::Distance_Self, 0.11f},
                                                   {C::Health_Self, 0.55f},
                                                   {C::Health_Opponent, 0.45f},
                                                   {C::Gauge_Self, 0.6f},
                                                   {C::VerticalMovement_Self, 1},
                                                   {C::VerticalMovement_Opponent, 1},
                                                   {C::HorizontalMovement_Self, 1},
                                                   {C::Stunned_Opponent, 1},
                                                   {C::Down_Opponent, 1},
                                                   {C::Attacking_Self, 1},
                                                   {C::Blocking_Opponent, -1}};
    // Set once: each iteration evaluates the same situation, which makes the iterations
    // comparable.
    for (const auto& [name, value] : facts)
        system->SetInput(name, value);
    // The set drops repeated names, so the outputs counter below counts distinct ones.
    std::unordered_set<std::string> outputs;
    for (const char* name : AIReaction::AllOutputs())
        outputs.insert(name);
    // Worked out ahead of the loop to keep the score lookup out of the measured time.
    const float defaultValue = info->GetDesirabilityScore(info->advancedOptions.defaultDesirability);
    for (auto _ : state)
        benchmark::DoNotOptimize(system->Evaluate(outputs, defaultValue));
    // The counters give the size of the work, so a slower result can be told from a larger
    // instruction set.
    state.counters["rules"] = static_cast<double>(system->RuleNames().size());
    state.counters["outputs"] = static_cast<double>(outputs.size());
}

} // namespace

BENCHMARK(Inference)->Unit(benchmark::kMicrosecond);
