#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

namespace {

// The configured effects, hit-stop and pause speed of one hit strength.
const HitTypeOptions& HitTypeOptionsOf(HitStrengh hitStrength)
{
    const HitOptions& options = Ovak::config->hitOptions;
    switch (hitStrength) {
    case HitStrengh::Weak:
        return options.weakHit;
    case HitStrengh::Medium:
        return options.mediumHit;
    case HitStrengh::Heavy:
        return options.heavyHit;
    case HitStrengh::Crumple:
        return options.crumpleHit;
    case HitStrengh::Custom1:
        return options.customHit1;
    case HitStrengh::Custom2:
        return options.customHit2;
    case HitStrengh::Custom3:
        return options.customHit3;
    case HitStrengh::Custom4:
        return options.customHit4;
    case HitStrengh::Custom5:
        return options.customHit5;
    case HitStrengh::Custom6:
        return options.customHit6;
    }
    return options.weakHit;
}

} // namespace

Fix64 ControlsScript::GetHitAnimationSpeed(HitStrengh hitStrength) const
{
    return HitTypeOptionsOf(hitStrength)._animationSpeed;
}

Fix64 ControlsScript::GetHitFreezingTime(HitStrengh hitStrength) const
{
    return HitTypeOptionsOf(hitStrength)._freezingTime;
}

int32_t ControlsScript::GetClipNumber(HitStrengh hitStrength)
{
    // Crumple shares the heavy reaction clip; the custom strengths follow it from clip 3 on.
    const auto strength = static_cast<int32_t>(hitStrength);
    return hitStrength <= HitStrengh::Heavy ? strength : strength - 1;
}

FPVector ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint spawnPoint, const std::vector<FPVector>& locations)
{
    const auto index = static_cast<size_t>(spawnPoint);
    if (index < locations.size())
        return locations[index];
    return locations.empty() ? FPVector{} : locations.back();
}

} // namespace Ovak3D
