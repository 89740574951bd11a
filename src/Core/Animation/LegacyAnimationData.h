#pragma once
// One clip of a legacy animation player (LegacyControl) with the counters of its current play; the counters mean
// what they mean in MecanimAnimationData. A plain record, captured every frame.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/ClipPlayer.h"

namespace Ovak3D {

struct LegacyAnimationData
{
    using Fix64 = FPLibrary::Fix64;

    std::shared_ptr<Platform::AnimationClip> clip;
    std::string clipName;
    WrapMode wrapMode = WrapMode::Default;
    Fix64 length = 0;
    Fix64 originalSpeed = 1;
    // The legacy player's state of this clip (owned by the player; valid while the clip is in it).
    Platform::ClipState* animState = nullptr;
    Fix64 normalizedSpeed = 1;
    Fix64 normalizedTime = 1;
    Fix64 secondsPlayed;
    Fix64 ticksPlayed;
    Fix64 framesPlayed;
    Fix64 realFramesPlayed;
    int32_t timesPlayed = 0;
    Fix64 speed = 1;

    static void Describe(Reflect::Fields<LegacyAnimationData>& f);
};

} // namespace Ovak3D
