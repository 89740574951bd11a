#pragma once
// One clip of a state-machine animation player (AnimatorControl) with the counters of its current play. A plain
// record: the state capture copies its timing fields every frame. Times are Fix64 seconds of game time; frames
// are counted at the hub's frame rate.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"

namespace Ovak3D {

struct MecanimAnimationData
{
    using Fix64 = FPLibrary::Fix64;

    std::shared_ptr<Platform::AnimationClip> clip; // the player's own copy of the clip
    std::string clipName;                          // the name it was added under: the key of every lookup
    WrapMode wrapMode = WrapMode::Default;
    int32_t animationIndex = -1; // position in the player's `animations`
    bool applyRootMotion = false;
    Fix64 length = 1;              // seconds at speed 1
    Fix64 originalSpeed = 1;       // speed given when added; its sign is the play direction
    Fix64 transitionDuration = -1; // blending when the record itself is played; -1: the player decides
    Fix64 normalizedSpeed = 1;     // speed / originalSpeed
    std::string stateName;         // animator state that plays it ("State1".."State4", "Default" while fading out)
    Fix64 normalizedTime = 1;      // secondsPlayed / length
    Fix64 secondsPlayed;
    Fix64 ticksPlayed;      // frames played, fractional, at the current speed
    Fix64 framesPlayed;     // whole part of ticksPlayed
    Fix64 realFramesPlayed; // frames played, fractional, at the normalized speed
    int32_t timesPlayed = 0;
    Fix64 speed = 1;

    static void Describe(Reflect::Fields<MecanimAnimationData>& f);
};

} // namespace Ovak3D
