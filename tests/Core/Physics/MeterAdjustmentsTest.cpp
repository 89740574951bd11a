// Meter adjustments of hits, blocks and moves: who takes the damage, who is marked dead, combo scaling and floors.
#include <gtest/gtest.h>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using Platform::Engine;
using Platform::SceneObject;

namespace {

// Two fighters with 1000 life each, linked as each other's opponent. An adjustment aimed at the
// opponent finds its target through that link, so both directions have to be set.
class MeterAdjustments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        Ovak::timer = 60;
        one = &Fighter(1);
        two = &Fighter(2);
        one->opControlsScript = two;
        two->opControlsScript = one;
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Engine::Reset();
    }

    // Makes a fighter with the parts these tests use: character info, physics and a full life
    // meter. The opponent is not set here, because the other fighter may not exist yet.
    static ControlsScript& Fighter(int32_t playerNum)
    {
        SceneObject& object = SceneObject::Create("fighter " + std::to_string(playerNum));
        ControlsScript& fighter = object.AddComponent<ControlsScript>();
        fighter.playerNum = playerNum;
        fighter.myInfo = std::make_shared<CharacterInfo>();
        fighter.myPhysicsScript = &object.AddComponent<PhysicsScript>();
        fighter.lifeInfo.maxValue = 1000;
        fighter.lifeInfo.currentValue = 1000;
        return fighter;
    }

    // A plain loss of life points, aimed at the opponent unless told otherwise. Callers change
    // single fields afterwards, such as the floor or the value type.
    static MeterAdjustment Damage(Fix64 amount, TargetCharacter target = TargetCharacter::Opponent)
    {
        MeterAdjustment adjustment;
        adjustment.targetCharacter = target;
        adjustment.targetMeter = TargetMeter::Life;
        adjustment.lifeAdjustmentType = LifeAdjustmentType::Damage;
        adjustment.deltaValueType = DeltaValueType::Points;
        adjustment.deltaAdjustment = amount;
        return adjustment;
    }

    ControlsScript* one = nullptr;
    ControlsScript* two = nullptr;
};

TEST_F(MeterAdjustments, AKillingThrowMarksTheThrownFighterDeadAndLeavesTheThrowerAlive)
{
    two->lifeInfo.currentValue = 100;
    // The thrower runs the adjustment itself, so its opponent loses 250 of 100 life and dies. The
    // return value counts just what the running fighter lost, which is 0.
    const Fix64 taken = one->UpdateMeters({Damage(250)}, *one, 1, false);
    EXPECT_TRUE(two->isDead);
    EXPECT_FALSE(one->isDead) << "the thrower only dealt the damage";
    EXPECT_EQ(taken, Fix64(0)) << "nothing was dealt to the fighter that ran the adjustments";
}

TEST_F(MeterAdjustments, AHitReturnsTheDamageTheDefenderTook)
{
    // The defender runs the attacker's adjustments: "Opponent" is the defender itself.
    const Fix64 taken = two->UpdateMeters({Damage(70)}, *one, 2, true);
    // The third argument multiplies the amount: 70 * 2 = 140, which leaves 860 of the 1000 life
    // points.
    EXPECT_EQ(taken, Fix64(140));
    EXPECT_EQ(two->lifeInfo.currentValue, Fix64(860));
    EXPECT_FALSE(two->isDead);
}

TEST_F(MeterAdjustments, ComboScalingWearsHitsDownToTheirFloorButNeverBlocks)
{
    Ovak::config->comboOptions.damageDeterioration = Sizes::Medium;
    two->comboHits = 3; // the fourth hit of the combo
    MeterAdjustment hit = Damage(100);
    hit.minDamage = 1;
    // Medium wear takes 5 percent per earlier hit, so three hits leave 100 - 15 = 85. The expected
    // value is computed in the same fixed-point type, so it rounds alike.
    EXPECT_EQ(two->UpdateMeters({hit}, *one, 1, true), Fix64(100) - Fix64(100) * 3 * Fix64(0.05));
    // Now the floor lies above the worn value of 85, so the hit is raised to 90.
    hit.minDamage = 90;
    EXPECT_EQ(two->UpdateMeters({hit}, *one, 1, true), Fix64(90));
    MeterAdjustment chip = Damage(Fix64(0.5));
    chip.minDamage = 90;
    // The last argument is false for a block: the floor of 90 is still set, but the damage of 0.5
    // passes through untouched.
    EXPECT_EQ(two->UpdateMeters({chip}, *one, 1, false), Fix64(0.5)) << "a block is neither scaled nor raised";
}

TEST_F(MeterAdjustments, PercentDamageIsAShareOfTheTargetsLifePoints)
{
    // The percentage is taken of the character's life points, so they are set here: 10 percent of
    // 1000 is 100, and the multiplier of 0.5 halves it to 50.
    two->myInfo->lifePoints = 1000;
    MeterAdjustment percent = Damage(10);
    percent.deltaValueType = DeltaValueType::Percentage;
    // A tenth is not exact in fixed point: the share is taken before the life points multiply it.
    EXPECT_NEAR(double(two->UpdateMeters({percent}, *one, 1, false)), 100.0, 1e-6);
    two->myPhysicsScript->currentPhysicsData._damageTakenMultiplier = Fix64(0.5);
    EXPECT_NEAR(double(two->UpdateMeters({percent}, *one, 1, false)), 50.0, 1e-6) << "a sturdier character takes less";
}

TEST_F(MeterAdjustments, AnAssistsHitsScaleByItsOwnersCombo)
{
    ControlsScript& assist = Fighter(2);
    assist.isAssist = true;
    assist._owner = two;
    one->opControlsScript = &assist; // the attacker is facing the assist
    // The combo is counted on the owner while the assist takes the hit. Two hits at 9 percent each
    // leave 100 - 18 = 82; reading the assist's own untouched count would not give that.
    two->comboHits = 2;
    Ovak::config->comboOptions.damageDeterioration = Sizes::VeryHigh;
    MeterAdjustment hit = Damage(100);
    EXPECT_EQ(assist.UpdateMeters({hit}, *one, 1, true), Fix64(100) - Fix64(100) * 2 * Fix64(0.09));
}

TEST_F(MeterAdjustments, ADoesntKillAdjustmentLeavesOnePoint)
{
    two->lifeInfo.currentValue = 5;
    MeterAdjustment adjustment = Damage(8);
    adjustment.doesntKill = true;
    // Eight points against a life of 5 would end below zero. The life is held at 1 instead, so the
    // fighter is not marked dead.
    two->UpdateMeters({adjustment}, *one, 1, false);
    EXPECT_EQ(two->lifeInfo.currentValue, Fix64(1));
    EXPECT_FALSE(two->isDead);
}

} // namespace
