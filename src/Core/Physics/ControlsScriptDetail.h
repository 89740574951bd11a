#pragma once
// What the controller's topic files share: the headers of its collaborators and short names for the hub's clock
// and configuration. Included by the controller's own source files only.
#include <algorithm>
#include <utility>

#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/BasicMoves.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/FPLibrary/TextFormat.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Log/Log.h"

namespace Ovak3D::ControlsDetail {

using FPLibrary::FPMath;
using FPLibrary::FPQuaternion;
using FPLibrary::FPRandom;

inline const GlobalInfo& Config()
{
    return *Ovak::config;
}
// One simulated frame, scaled by the hub's time scale.
inline Fix64 Step()
{
    return Ovak::fixedDeltaTime();
}
inline Fix64 Fps()
{
    return Fix64(Ovak::fps());
}
inline GameplayType Gameplay()
{
    return Config().gameplayType;
}
// Value clamped to the meter's [minPercentage, maxPercentage] band of its maximum.
inline Fix64 ClampToMeter(const MeterInfo& meter, Fix64 value)
{
    return FPMath::Clamp(value, meter.maxValue * meter.minPercentage / 100, meter.maxValue * meter.maxPercentage / 100);
}
// Whether the rotation's text form (one decimal per component) is that of the zero quaternion, without writing it:
// a rotation is applied only when it is not.
inline bool ShowsAsZeroQuaternion(const FPQuaternion& q)
{
    return FPLibrary::Detail::FormatsAsZero(q.x.AsFloat()) && FPLibrary::Detail::FormatsAsZero(q.y.AsFloat()) &&
           FPLibrary::Detail::FormatsAsZero(q.z.AsFloat()) && FPLibrary::Detail::FormatsAsZero(q.w.AsFloat());
}
// A clip's hand-made box at `index` and its definition for `frame` (the last one past its end), or nulls when the
// clip has no box there or the box has no frames: such a box exists in no frame.
inline std::pair<const CustomHitBox*, const FrameDefinition*> CustomBoxAt(const CustomHitBoxesInfo* custom,
                                                                          int32_t index, int32_t frame)
{
    if (!custom || index < 0 || static_cast<size_t>(index) >= custom->customHitBoxes.size())
        return {nullptr, nullptr};
    const CustomHitBox& box = custom->customHitBoxes[static_cast<size_t>(index)];
    if (box.activeFrames.empty())
        return {nullptr, nullptr};
    const size_t at = std::min(static_cast<size_t>(std::max(frame, 0)), box.activeFrames.size() - 1);
    return {&box, &box.activeFrames[at]};
}
inline bool IsJumpState(PossibleStates state)
{
    return state == PossibleStates::NeutralJump || state == PossibleStates::ForwardJump ||
           state == PossibleStates::BackJump;
}

} // namespace Ovak3D::ControlsDetail
