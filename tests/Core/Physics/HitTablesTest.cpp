// The per-strength tables of a hit: reaction clip numbers, pause speed and hit-stop, effect spawn points, and the
// block stance rule of an overridden block condition.
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Platform::Engine;
using Platform::SceneObject;

namespace {

// Crumple has no clip of its own, so the numbers after it do not simply count the strengths:
// Custom1 is 3, not 4. Each row is labelled with the strength's name, so a failure shows which one
// is wrong.
TEST(HitTables, CrumpleSharesTheHeavyClipAndCustomStrengthsFollowIt)
{
    const std::pair<HitStrengh, int32_t> rows[] = {
        {HitStrengh::Weak, 0},    {HitStrengh::Medium, 1},  {HitStrengh::Heavy, 2},   {HitStrengh::Crumple, 2},
        {HitStrengh::Custom1, 3}, {HitStrengh::Custom2, 4}, {HitStrengh::Custom3, 5}, {HitStrengh::Custom4, 6},
        {HitStrengh::Custom5, 7}, {HitStrengh::Custom6, 8},
    };
    for (const auto& [strength, clip] : rows)
        EXPECT_EQ(ControlsScript::GetClipNumber(strength), clip) << Reflect::EnumName(strength);
}

TEST(HitTables, EffectsSpawnAtTheCollisionPointOfTheirKind)
{
    // The order of the points is the contract: first the striking hurt box, then the struck hit
    // box, then the point in between. Distinct x values show which index was read.
    const std::vector<FPVector> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint::StrikingHurtBox, points), points[0]);
    EXPECT_EQ(ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint::StrokeHitBox, points), points[1]);
    EXPECT_EQ(ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint::InBetween, points), points[2]);
    // An empty list must not be indexed; the zero vector is returned instead.
    EXPECT_EQ(ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint::InBetween, {}), FPVector{})
        << "a contact with no points must not crash";
}

// Supplies a default config and an empty scene. The config is a static shared with other tests, so
// TearDown clears it and values set by one test do not reach the next.
class HitOptionsOfStrength : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Ovak::config = std::make_shared<GlobalInfo>();
    }
    void TearDown() override
    {
        Ovak::config = nullptr;
        Engine::Reset();
    }
};

TEST_F(HitOptionsOfStrength, PauseSpeedAndFreezeComeFromThatStrengthsOptions)
{
    Ovak::config->hitOptions.heavyHit._freezingTime = Fix64(0.25);
    Ovak::config->hitOptions.heavyHit._animationSpeed = 7;
    // Set to a different value than the heavy hit, so reading the wrong strength's options would
    // show. The weak hit is left untouched and has to report its default of 0.
    Ovak::config->hitOptions.customHit6._freezingTime = Fix64(0.5);
    ControlsScript& fighter = SceneObject::Create("fighter").AddComponent<ControlsScript>();
    EXPECT_EQ(fighter.GetHitFreezingTime(HitStrengh::Heavy), Fix64(0.25));
    EXPECT_EQ(fighter.GetHitAnimationSpeed(HitStrengh::Heavy), Fix64(7));
    EXPECT_EQ(fighter.GetHitFreezingTime(HitStrengh::Custom6), Fix64(0.5));
    EXPECT_EQ(fighter.GetHitFreezingTime(HitStrengh::Weak), Fix64(0));
}

// Checks posture alone: no block input is given, just the state is changed. Standing passes High
// and Mid but not Low, crouching passes Low and Mid but not High, so Mid is met in both.
TEST_F(HitOptionsOfStrength, AnOverriddenBlockConditionAsksOnlyForThePosture)
{
    ControlsScript& fighter = SceneObject::Create("fighter").AddComponent<ControlsScript>();
    fighter.currentState = PossibleStates::Stand;
    EXPECT_FALSE(fighter.TestBlockStances(BlockStateCondition::Low));
    EXPECT_TRUE(fighter.TestBlockStances(BlockStateCondition::High));
    EXPECT_TRUE(fighter.TestBlockStances(BlockStateCondition::Mid));
    fighter.currentState = PossibleStates::Crouch;
    EXPECT_TRUE(fighter.TestBlockStances(BlockStateCondition::Low));
    EXPECT_FALSE(fighter.TestBlockStances(BlockStateCondition::High));
    EXPECT_TRUE(fighter.TestBlockStances(BlockStateCondition::Mid));
}

} // namespace
