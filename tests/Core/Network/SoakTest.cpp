// A short soak of the fixture duel: every frame's simulated state is hashed, and with rollback on the fight goes
// back 1 to 10 frames at every frame and plays them again. Both runs must pass every frame's checks and give the
// same hash, which is pinned: a change of the simulation shows here first.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RollbackDuel.h"
#include "Soak.h"

using namespace Ovak3D;

namespace {

struct SoakRun
{
    uint64_t hash = 0;
    std::optional<std::string> fault;
    int64_t rollbacks = 0;
};

// Plays the duel for 200 frames under the watcher; `afterStep` may disturb the fight after each re-simulated frame.
SoakRun Soaked(bool rollback, const std::function<void()>& afterResimulation = {})
{
    RollbackDuel::Fight fight;
    fight.Launch();
    Soak::Watcher watcher(rollback, 7, [&](int64_t frame) {
        fight.Play(frame);
        if (afterResimulation)
            afterResimulation();
    });
    SoakRun run;
    for (int64_t frame = 0; frame < 200 && !run.fault; ++frame) {
        run.fault = watcher.Frame();
        fight.Play(frame);
    }
    run.hash = watcher.hash;
    run.rollbacks = watcher.rollbacks;
    return run;
}

TEST(Soak, TheDuelPlaysTheSameWithRollbackAtEveryFrame)
{
    const SoakRun plain = Soaked(false);
    ASSERT_FALSE(plain.fault) << *plain.fault;
    const SoakRun rolled = Soaked(true);
    ASSERT_FALSE(rolled.fault) << *rolled.fault;
    EXPECT_EQ(rolled.rollbacks, 199);
    EXPECT_EQ(rolled.hash, plain.hash);
    EXPECT_EQ(plain.hash, 0x18dc814828426b2dull)
        << std::hex << plain.hash << ": the duel's simulated state has changed";
}

TEST(Soak, AReSimulationThatGoesAnotherWayIsNamed)
{
    const SoakRun run = Soaked(true, [] { ++Ovak::GetControlsScript(2)->comboHits; });
    ASSERT_TRUE(run.fault);
    EXPECT_NE(run.fault->find("allCharacterStates[1].comboHits"), std::string::npos) << *run.fault;
}

TEST(Soak, AFighterOutsideTheRulesIsReported)
{
    RollbackDuel::Fight fight;
    Soak::Watcher watcher(false, 1, [&](int64_t frame) { fight.Play(frame); });
    EXPECT_FALSE(watcher.Frame());
    ControlsScript& p2 = *fight.duel.p2.controls;
    p2.lifeInfo.currentValue = p2.lifeInfo.maxValue + 1;
    const std::optional<std::string> fault = watcher.Frame();
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("player 2's life"), std::string::npos) << *fault;
}

} // namespace
