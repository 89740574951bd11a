// Life taken by damage: the clamps, the round clock, doesn't-kill adjustments and player 1's low-life reduction.
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using Platform::Engine;
using Platform::SceneObject;

namespace {

// Calls DamageMe directly on bare fighters, with no match step running, and compares the death
// flag it returns with the life left in lifeInfo. Config, round clock and life event are static on
// Ovak, so SetUp and TearDown reset them around each test to keep one test from leaking into the
// next. Fighter puts a ControlsScript into the scene with a chosen player number and life. The
// last test leaves damage aside and checks how AreInputsDown reads a button list.
class Damage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resets come first, so that they cannot undo the config and clock assigned below.
        Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        // The clock needs time left: at 0 DamageMe takes no life and returns true, which would
        // falsify the other tests.
        Ovak::timer = 60;
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Engine::Reset();
    }

    // maxLife is what the percentage rules are measured against: with the default 1000, the 40 %
    // low-life border lies at about 400 points.
    static ControlsScript& Fighter(int32_t playerNum, Fix64 life, Fix64 maxLife = 1000)
    {
        ControlsScript& fighter = SceneObject::Create("fighter").AddComponent<ControlsScript>();
        fighter.playerNum = playerNum;
        fighter.lifeInfo.maxValue = maxLife;
        fighter.lifeInfo.currentValue = life;
        return fighter;
    }
};

// Outlives a single test, so a test that listens has to clear it before it subscribes.
std::vector<Fix64> heardLife;
void HearLife(Fix64 newValue, ControlsScript*)
{
    heardLife.push_back(newValue);
}

TEST_F(Damage, TakesTheLifeItSaysAndReportsDeathOnlyAtZero)
{
    ControlsScript& fighter = Fighter(2, 100);
    heardLife.clear();
    Ovak::OnLifePointsChange += HearLife;
    EXPECT_FALSE(fighter.DamageMe(Fix64(40)));
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(60));
    EXPECT_EQ(heardLife, std::vector<Fix64>{Fix64(60)}) << "the new life is announced";
    // 60 - 500 would be -440; the result is clamped to 0.
    EXPECT_TRUE(fighter.DamageMe(Fix64(500))) << "an overkill leaves 0, never less";
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(0));
    EXPECT_TRUE(fighter.DamageMe(Fix64(1))) << "a dead fighter stays dead";
}

TEST_F(Damage, PlayerOneAtLowLifeTakesThirtyPercentAndPlayerTwoNever)
{
    // 0.4 and 0.3 are fixed-point constants: 0.4 of 1000 lies a hair below 400, and 0.3 of 100 a hair below 30.
    const Fix64 reduced = Fix64(100) * Fix64::FromRaw(0x4CCCCCCC);
    // 399 lies under the border of about 400, so player 1 loses about 30 of the 100 and keeps
    // about 369, while player 2 drops to 299.
    ControlsScript& one = Fighter(1, 399);
    ControlsScript& two = Fighter(2, 399);
    one.DamageMe(Fix64(100));
    two.DamageMe(Fix64(100));
    EXPECT_EQ(one.lifeInfo.currentValue, Fix64(399) - reduced);
    EXPECT_LT(reduced, Fix64(30));
    EXPECT_GT(reduced, Fix64(29.999));
    EXPECT_EQ(two.lifeInfo.currentValue, Fix64(299));

    ControlsScript& atForty = Fighter(1, 400);
    atForty.DamageMe(Fix64(100));
    EXPECT_EQ(atForty.lifeInfo.currentValue, Fix64(300)) << "exactly 40 % is above the truncated 0.4 share";
}

TEST_F(Damage, DoesntKillLeavesTheLastPoint)
{
    ControlsScript& fighter = Fighter(2, 5);
    // 5 - 8 would kill, but the flag holds life at 1. The same blow without the flag then takes
    // that last point.
    EXPECT_FALSE(fighter.DamageMe(Fix64(8), true));
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(1));
    EXPECT_TRUE(fighter.DamageMe(Fix64(8), false));
}

TEST_F(Damage, LifeStaysInsideTheMetersPercentBand)
{
    ControlsScript& fighter = Fighter(2, 100, 100);
    // 10 % of the maximum 100 is a floor of 10 points: 100 - 95 = 5 is raised to 10, so the
    // fighter survives.
    fighter.lifeInfo.minPercentage = 10;
    EXPECT_FALSE(fighter.DamageMe(Fix64(95)));
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(10));
}

TEST_F(Damage, AfterTheRoundClockRanOutNothingIsTakenAndTheFighterCountsAsDead)
{
    ControlsScript& fighter = Fighter(2, 100);
    Ovak::timer = 0;
    // True here goes with untouched life, so a caller cannot read the return value as proof that
    // life reached 0.
    EXPECT_TRUE(fighter.DamageMe(Fix64(10)));
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(100));

    Ovak::config->roundOptions.hasTimer = false;
    EXPECT_FALSE(fighter.DamageMe(Fix64(10))) << "without a round clock time never runs out";
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(90));
}

TEST_F(Damage, AnInhibitingStatusKeepsLifeWhole)
{
    ControlsScript& fighter = Fighter(2, 100);
    MeterStatus guard;
    guard.inhibitUpdate = true;
    fighter.lifeInfo.meterStatuses.push_back(guard);
    EXPECT_FALSE(fighter.DamageMe(Fix64(1000)));
    EXPECT_EQ(fighter.lifeInfo.currentValue, Fix64(100));
}

TEST_F(Damage, TriggerButtonsCountOnlyWhenEveryOneIsHeld)
{
    ControlsScript& fighter = Fighter(2, 100);
    EXPECT_FALSE(fighter.AreInputsDown({})) << "an empty list never triggers a quick or delayed stand";
    // Button2 gets no held time, which makes the two-button list fail below although Button1 is
    // down.
    fighter.inputHeldDown[ButtonPress::Button1] = Fix64(0.1);
    EXPECT_TRUE(fighter.AreInputsDown({ButtonPress::Button1}));
    EXPECT_FALSE(fighter.AreInputsDown({ButtonPress::Button1, ButtonPress::Button2}));
}

} // namespace
