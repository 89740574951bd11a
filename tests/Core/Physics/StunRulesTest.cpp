// How long reactions stun and how combos wear them down.
#include <gtest/gtest.h>

#include "Core/Physics/StunRules.h"

using namespace Ovak3D;
using FPLibrary::Fix64;

namespace {

// The file's one frame rate, so a stun of n frames is n / 60 seconds: 30 frames are 0.5.
const Fix64 fps = 60;

// The rules answer in seconds, so expected frame counts are converted here. The division stays in
// fixed point because EXPECT_EQ wants identical bits and 1/60 has no finite binary form.
Fix64 Frames(int32_t frames)
{
    return Fix64(frames) / fps;
}

// Leaves the frame advantages alone; they are separate fields, which the FrameAdvantage tests set
// themselves.
Hit HitOf(HitStunType type, Fix64 onHit, Fix64 onBlock = 0)
{
    Hit hit;
    hit.hitStunType = type;
    hit.hitStunOnHit = onHit;
    hit.hitStunOnBlock = onBlock;
    return hit;
}

TEST(HitStun, FramesAreTheDatasFramesNeverBelowOneNorTheMinimum)
{
    ComboOptions combo;
    EXPECT_EQ(StunRules::OnHit(HitOf(HitStunType::Frames, Fix64(20.9)), 0, 1, combo, fps), Frames(20))
        << "the integer part of the frames";
    // Zero frames are raised to one while the minimum still has its default.
    EXPECT_EQ(StunRules::OnHit(HitOf(HitStunType::Frames, 0), 0, 1, combo, fps), Frames(1));
    // With the minimum at 8 frames, 3 is lifted to 8, while 0.05 s, the same 3 frames at 60 fps,
    // passes unchanged.
    combo._minHitStun = 8;
    EXPECT_EQ(StunRules::OnHit(HitOf(HitStunType::Frames, 3), 0, 1, combo, fps), Frames(8));
    EXPECT_EQ(StunRules::OnHit(HitOf(HitStunType::Seconds, Fix64(0.05)), 0, 1, combo, fps), Fix64(0.05))
        << "seconds ignore both floors";
}

TEST(HitStun, FrameAdvantageCountsTheAttackersFramesLeft)
{
    ComboOptions combo;
    Hit hit = HitOf(HitStunType::FrameAdvantage, 0);
    hit.frameAdvantageOnHit = 4;
    // The second argument is what the attacker still has to play: 10 + 4 = 14, so the defender is
    // freed 4 frames after the attacker.
    EXPECT_EQ(StunRules::OnHit(hit, 10, 1, combo, fps), Frames(14));
    hit.frameAdvantageOnHit = -30;
    // 10 - 30 = -20 is raised to one frame.
    EXPECT_EQ(StunRules::OnHit(hit, 10, 1, combo, fps), Frames(1)) << "never shorter than one frame";
    combo._minHitStun = 5;
    EXPECT_EQ(StunRules::OnHit(hit, 10, 1, combo, fps), Frames(5)) << "nor than the minimum";
}

TEST(HitStun, TheFifthHitOfAMediumDeterioratingComboLosesFiveSteps)
{
    ComboOptions combo;
    combo.hitStunDeterioration = Sizes::Medium;
    Hit hit = HitOf(HitStunType::Seconds, 1);
    EXPECT_EQ(StunRules::OnHit(hit, 0, 1, combo, fps), Fix64(1)) << "the first hit is whole";
    // A medium step is 0.02 s and is taken once for each hit counted, this one included: hit 5
    // loses 5 x 0.02 = 0.1 s and keeps 0.9, not the 0.92 that four earlier hits would leave.
    EXPECT_EQ(StunRules::OnHit(hit, 0, 5, combo, fps), Fix64(1) - Fix64(5) * Fix64(0.02));
    // The flag on the hit lifts the wear although the count still says 5.
    hit.resetPreviousHitStun = true;
    EXPECT_EQ(StunRules::OnHit(hit, 0, 5, combo, fps), Fix64(1));
}

TEST(BlockStun, ComesFromTheBlockValuesOfTheHit)
{
    // The two values differ so that reading the on-hit 30 by mistake would show.
    Hit frames = HitOf(HitStunType::Frames, 30, 12);
    EXPECT_EQ(StunRules::OnBlock(frames, 0, fps), Frames(12));
    Hit advantage = HitOf(HitStunType::FrameAdvantage, 0);
    advantage.frameAdvantageOnBlock = -6;
    EXPECT_EQ(StunRules::OnBlock(advantage, 10, fps), Frames(4)) << "a blocked heavy leaves its attacker 6 behind";
    // 2 - 6 = -4, raised to one frame as on hit.
    EXPECT_EQ(StunRules::OnBlock(advantage, 2, fps), Frames(1));
    EXPECT_EQ(StunRules::OnBlock(HitOf(HitStunType::Seconds, 0, Fix64(0.25)), 0, fps), Fix64(0.25));
}

TEST(ParryStun, IsFixedOrAShareOfTheBlockStun)
{
    BlockOptions block;
    block.parryStunType = ParryStunType::Fixed;
    block.parryStunFrames = 9;
    // Here parryStunFrames is a frame count, and the block stun of 40 plays no part.
    EXPECT_EQ(StunRules::OnParry(HitOf(HitStunType::Frames, 0, 40), 0, block, fps), Frames(9));

    block.parryStunType = ParryStunType::BlockStunPercentage;
    // The same field is now read as a percentage: 50 of 40 frames is 20.
    block.parryStunFrames = 50;
    EXPECT_EQ(StunRules::OnParry(HitOf(HitStunType::Frames, 0, 40), 0, block, fps), Frames(20));
    EXPECT_EQ(StunRules::OnParry(HitOf(HitStunType::Seconds, 0, Fix64(0.5)), 0, block, fps), Fix64(0.25));
    Hit advantage = HitOf(HitStunType::FrameAdvantage, 0);
    advantage.frameAdvantageOnBlock = 1;
    EXPECT_EQ(StunRules::OnParry(advantage, 0, block, fps), Frames(1)) << "half a frame still stuns one";

    // The share is taken as written, stun x percentage / 100: 50 x 35 / 100 is exactly 17.5, which rounds to 18,
    // where 0.35 in fixed point would give a hair below and round to 17.
    block.parryStunFrames = 35;
    EXPECT_EQ(StunRules::OnParry(HitOf(HitStunType::Frames, 0, 50), 0, block, fps), Frames(18));
    // 2 s x 35 / 100 = 0.7 s, written as 70 / 100 to divide last, as the rule does; Fix64(0.7)
    // might differ in its last bit.
    EXPECT_EQ(StunRules::OnParry(HitOf(HitStunType::Seconds, 0, 2), 0, block, fps), Fix64(70) / 100);
}

TEST(HitSpacing, HighSpacesHitsByOnePointSixAndBlocksByOnePointSeven)
{
    EXPECT_EQ(StunRules::HitResetFactor(Sizes::High, false), Fix64(1.6));
    EXPECT_EQ(StunRules::HitResetFactor(Sizes::High, true), Fix64(1.7));
    // Without spacing the factor is 1, which leaves a time it multiplies as it is.
    EXPECT_EQ(StunRules::HitResetFactor(Sizes::None, true), Fix64(1));
    EXPECT_EQ(StunRules::HitResetFactor(Sizes::VeryHigh, false), Fix64(2));
}

TEST(Deterioration, StepsGrowWithTheirSize)
{
    // Must stay in rising order: the loop compares each size with the one before it, and the
    // strict comparison also catches two sizes sharing a step.
    const Sizes sizes[] = {Sizes::None, Sizes::VerySmall, Sizes::Small, Sizes::Medium, Sizes::High, Sizes::VeryHigh};
    for (size_t i = 1; i < std::size(sizes); ++i) {
        EXPECT_LT(StunRules::AirJuggleDeteriorationStep(sizes[i - 1]), StunRules::AirJuggleDeteriorationStep(sizes[i]));
        EXPECT_LT(StunRules::DamageScalingStep(sizes[i - 1]), StunRules::DamageScalingStep(sizes[i]));
        EXPECT_LT(StunRules::HitStunDeteriorationStep(sizes[i - 1]), StunRules::HitStunDeteriorationStep(sizes[i]));
    }
    // The order alone would accept any rising numbers, so two steps are pinned to their values.
    EXPECT_EQ(StunRules::DamageScalingStep(Sizes::Medium), Fix64(0.05));
    EXPECT_EQ(StunRules::AirJuggleDeteriorationStep(Sizes::High), Fix64(0.3));
}

} // namespace
