/*
 * Turns a hit's stun setting into seconds and maps size grades to fixed steps and factors. The
 * three stun functions switch on the hit's stun type: frame counts get their lower limit while
 * still whole frames and are then divided by the simulation rate, while values in seconds skip
 * both. Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "Core/Physics/StunRules.h"

#include <algorithm>

#include "Core/FPLibrary/FPMath.h"

namespace Ovak3D::StunRules {

using FPLibrary::FPMath;

namespace {

// Needs a nonzero fps. 3 frames at 60 give 0.05 s.
Fix64 Frames(int32_t frames, Fix64 fps)
{
    return Fix64(frames) / fps;
}

} // namespace

Fix64 OnHit(const Hit& hit, int32_t remainingFrames, int32_t comboHits, const ComboOptions& combo, Fix64 fps)
{
    Fix64 stun;
    switch (hit.hitStunType) {
    case HitStunType::FrameAdvantage:
        // The advantage counts from the end of the attacker's move: 10 frames left with an
        // advantage of -4 stun for 6 frames, 0.1 s at 60. With -12 the sum is -2, and the larger
        // of 1 and _minHitStun is used.
        stun = Frames(std::max({remainingFrames + hit.frameAdvantageOnHit, 1, combo._minHitStun}), fps);
        break;
    case HitStunType::Frames:
        stun = Frames(std::max({hit.hitStunOnHit.AsInt(), 1, combo._minHitStun}), fps);
        break;
    case HitStunType::Seconds:
        stun = hit.hitStunOnHit;
        break;
    }
    // The whole count is multiplied, so the second hit already loses two steps. At Medium a third
    // hit loses 3 * 0.02 = 0.06 s, turning 0.5 s into 0.44 s.
    if (!hit.resetPreviousHitStun && comboHits >= 2)
        stun -= Fix64(comboHits) * HitStunDeteriorationStep(combo.hitStunDeterioration);
    return stun;
}

Fix64 OnBlock(const Hit& hit, int32_t remainingFrames, Fix64 fps)
{
    switch (hit.hitStunType) {
    case HitStunType::FrameAdvantage:
        // _minHitStun plays no part in blocking; one frame is the only lower limit.
        return Frames(std::max(hit.frameAdvantageOnBlock + remainingFrames, 1), fps);
    case HitStunType::Frames:
        return Frames(std::max(hit.hitStunOnBlock.AsInt(), 1), fps);
    case HitStunType::Seconds:
        return hit.hitStunOnBlock;
    }
    return 0;
}

Fix64 OnParry(const Hit& hit, int32_t remainingFrames, const BlockOptions& block, Fix64 fps)
{
    // parryStunFrames is a frame count here but a percentage below: 30 means 0.5 s at 60 in this
    // branch, and 30 percent of the block stun in the others.
    if (block.parryStunType == ParryStunType::Fixed)
        return Frames(block.parryStunFrames, fps);
    // Scaled as written, left to right: the stun times the percentage, then divided by 100.
    const auto share = [&](Fix64 stun) { return stun * block.parryStunFrames / 100; };
    // Rounds to whole frames before applying the limit: 12 frames at 30 percent give 3.6, so 4
    // frames, while 1 frame gives 0.3, rounds to 0 and is raised to 1.
    const auto scaledFrames = [&](int32_t frames) {
        return Frames(std::max(FPMath::Round(share(Fix64(frames))).AsInt(), 1), fps);
    };
    switch (hit.hitStunType) {
    case HitStunType::FrameAdvantage:
        return scaledFrames(hit.frameAdvantageOnBlock + remainingFrames);
    case HitStunType::Frames:
        return scaledFrames(hit.hitStunOnBlock.AsInt());
    case HitStunType::Seconds:
        return share(hit.hitStunOnBlock);
    }
    return 0;
}

Fix64 HitStunDeteriorationStep(Sizes deterioration)
{
    switch (deterioration) {
    case Sizes::None:
        return 0;
    case Sizes::VerySmall:
        return Fix64(0.005);
    case Sizes::Small:
        return Fix64(0.01);
    case Sizes::Medium:
        return Fix64(0.02);
    case Sizes::High:
        return Fix64(0.03);
    case Sizes::VeryHigh:
        return Fix64(0.045);
    }
    return 0;
}

// The grades are not evenly spaced (High is three times Medium), so no single factor can replace
// the table.
Fix64 AirJuggleDeteriorationStep(Sizes deterioration)
{
    switch (deterioration) {
    case Sizes::None:
        return 0;
    case Sizes::VerySmall:
        return Fix64(0.02);
    case Sizes::Small:
        return Fix64(0.04);
    case Sizes::Medium:
        return Fix64(0.1);
    case Sizes::High:
        return Fix64(0.3);
    case Sizes::VeryHigh:
        return Fix64(0.4);
    }
    return 0;
}

Fix64 DamageScalingStep(Sizes deterioration)
{
    switch (deterioration) {
    case Sizes::None:
        return 0;
    case Sizes::VerySmall:
        return Fix64(0.01);
    case Sizes::Small:
        return Fix64(0.03);
    case Sizes::Medium:
        return Fix64(0.05);
    case Sizes::High:
        return Fix64(0.07);
    case Sizes::VeryHigh:
        return Fix64(0.09);
    }
    return 0;
}

Fix64 HitResetFactor(Sizes spaceBetweenHits, bool blockOrParry)
{
    switch (spaceBetweenHits) {
    case Sizes::None:
        return 1;
    case Sizes::VerySmall:
        return Fix64(1.05);
    case Sizes::Small:
        return Fix64(1.15);
    case Sizes::Medium:
        return Fix64(1.3);
    case Sizes::High:
        // The only grade where the two cases differ: a 0.1 s hit-stop gives 0.17 s after a block
        // or parry and 0.16 s after a hit.
        return blockOrParry ? Fix64(1.7) : Fix64(1.6);
    case Sizes::VeryHigh:
        return 2;
    }
    // The fallback is 1, not 0 as in the step tables, because this value multiplies.
    return 1;
}

} // namespace Ovak3D::StunRules
