// Speed of the state capture that rollback and the replay tool run every frame: capturing and restoring the
// whole fight in mid-fight, with a move playing and a projectile alive, and a rollback of ten frames (the restore,
// then ten frames each captured and simulated, as the rollback driver re-simulates them).
#include <benchmark/benchmark.h>

#include "../../tests/Core/Network/RollbackDuel.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Platform/Log/Log.h"

using Ovak3D::FluxStates;
using Ovak3D::FluxStateTracker;

namespace {

// Mid-fight: player 1's jab is playing, a projectile flies, player 2 is draining.
struct MidFight
{
    MidFight()
    {
        Log::SetInfoEnabled(false);
        fight.Launch();
        for (int64_t f = 0; f < 47; ++f)
            fight.Play(f);
    }
    RollbackDuel::Fight fight;
};

void CaptureState(benchmark::State& state)
{
    MidFight mid;
    const int64_t frame = Ovak::currentFrame;
    for (auto _ : state)
        benchmark::DoNotOptimize(FluxStateTracker::SaveGameState(frame));
}

void RestoreState(benchmark::State& state)
{
    MidFight mid;
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    for (auto _ : state)
        FluxStateTracker::LoadGameState(stored);
}

void Rollback10(benchmark::State& state)
{
    MidFight mid;
    const int64_t from = Ovak::currentFrame;
    const FluxStates stored = FluxStateTracker::SaveGameState(from);
    for (auto _ : state) {
        FluxStateTracker::LoadGameState(stored);
        for (int64_t f = from; f < from + 10; ++f) {
            benchmark::DoNotOptimize(FluxStateTracker::SaveGameState(f));
            mid.fight.Play(f);
        }
    }
}

} // namespace

BENCHMARK(CaptureState)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestoreState)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rollback10)->Unit(benchmark::kMicrosecond);
