// What hits, blocks and parries share: the per-strength tables, the hit-stop and its release, the delayed hit reset,
// the push away from the attacker, and the particle, sound, feedback and shakes of a reaction.
#include "Core/Definitions/Global/LanguageOptions.h"
#include "Core/Physics/ControlsScriptDetail.h"
#include "Core/Physics/StunRules.h"
#include "Platform/Effects/ParticleSystemRenderer.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Render/Components.h"

namespace Ovak3D {

using namespace ControlsDetail;

const HitTypeOptions& ControlsScript::HitEffectsOf(HitStrengh hitStrength)
{
    const HitOptions& options = Config().hitOptions;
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

Fix64 ControlsScript::GetHitAnimationSpeed(HitStrengh hitStrength) const
{
    return HitEffectsOf(hitStrength)._animationSpeed;
}

Fix64 ControlsScript::GetHitFreezingTime(HitStrengh hitStrength) const
{
    return HitEffectsOf(hitStrength)._freezingTime;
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

// The selected language's texts; the built-in English ones when none is selected.
const LanguageOptions& ControlsScript::Texts()
{
    static const LanguageOptions english;
    return Config().selectedLanguage ? *Config().selectedLanguage : english;
}

CameraScript* ControlsScript::FightCamera() const
{
    if (cameraScript)
        return cameraScript.Get();
    return Ovak::CameraScript.Get();
}

// ---- hit-stop ---------------------------------------------------------------------------------------------------

void ControlsScript::HitPause(Fix64 animSpeed)
{
    Physics().freeze = true;
    PausePlayAnimation(true, animSpeed);
}

void ControlsScript::HitPause()
{
    HitPause(0);
}

void ControlsScript::HitUnpause()
{
    // A cinematic take froze the fight on purpose; its own release unfreezes it.
    if (CameraScript* camera = FightCamera(); camera && camera->cinematicFreeze)
        return;
    Physics().freeze = false;
    PausePlayAnimation(false);
}

void ControlsScript::HitPauseFor(HitStrengh strength, Fix64 freezingTime)
{
    HitPause(GetHitAnimationSpeed(strength) * Fix64::FromRaw(0x28F5C28)); // 0.01: the speed is a percentage
    Ovak::DelaySynchronizedAction(Ovak::Action(this, &ControlsScript::HitUnpause), freezingTime);
}

// Until the hit mark is reset, no hit without multi-hit lands on this fighter again.
void ControlsScript::ScheduleHitReset(const HitTypeOptions& effects, Sizes spaceBetweenHits, bool blockOrParry)
{
    const Fix64 hitStop = effects.autoHitStop ? effects._freezingTime : effects._hitStop;
    Ovak::DelaySynchronizedAction(Ovak::Action(&HitBoxes(), &HitBoxesScript::ResetHit),
                                  StunRules::HitResetFactor(spaceBetweenHits, blockOrParry) * hitStop);
}

// Away from the attacker; a hit that ignores direction pushes the defender backwards from its own facing.
int32_t ControlsScript::PushDirection(ControlsScript& attacker, bool ignoreDirection) const
{
    return ignoreDirection ? -GetDirection() : attacker.GetDirection();
}

void ControlsScript::PushAway(const Hit& hit, const FPVector& push, ControlsScript& attacker, bool ignoreDirection)
{
    Physics().ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush,
                          hit.resetPreviousSidewaysPush);
    Physics().AddForce(push, PushDirection(attacker, ignoreDirection));
}

// ---- presentation -----------------------------------------------------------------------------------------------

void ControlsScript::PlayHitEffects(const HitTypeOptions& effects, HitEffectSpawnPoint spawnPoint,
                                    const std::vector<FPVector>& location, Platform::SceneObject* parent)
{
    // A hit that brings no contact point (a projectile without hit effects) has nowhere to show a particle.
    if (effects.hitParticle && !location.empty())
        SpawnHitParticle(effects, GetParticleSpawnPoint(spawnPoint, location), parent);
    if (effects.hitSound)
        Ovak::PlaySound(effects.hitSound);
    if (hitVibration)
        hitVibration->PlayFeedbacks();
    shakeCamera = effects.shakeCameraOnHit;
    shakeCharacter = effects.shakeCharacterOnHit;
    shakeDensity = effects._shakeDensity;
    shakeCameraDensity = effects._shakeCameraDensity;
}

void ControlsScript::SpawnHitParticle(const HitTypeOptions& effects, const FPVector& point,
                                      Platform::SceneObject* parent)
{
    const Platform::Template& particle = *effects.hitParticle;
    const auto frames = FPMath::Round(Fix64(effects.killTime) * Fps()).AsLong();
    std::string name = particle.path;
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    Platform::SceneObject* spawned =
        Ovak::SpawnGameObject(particle, point.ToVector(), glm::quat(1, 0, 0, 0), frames, false, SpawnName(name));
    if (!spawned)
        return;
    if (parent)
        spawned->transform().SetParent(&parent->transform(), true);
    if (effects.mirrorOn2PSide && mirror > 0)
        spawned->transform().localScale.x = -spawned->transform().localScale.x;
    if (mySpriteRenderer)
        for (Platform::BillboardRenderer* renderer : spawned->GetComponentsInChildren<Platform::BillboardRenderer>())
            renderer->sortingOrder = mySpriteRenderer->sortingOrder + 1;
}

// The box that was struck: the one the caller names, else the first box marked struck.
const HitBox* ControlsScript::StruckBox(const HitBox* given) const
{
    return given ? given : HitBoxes().GetStrokeHitBox();
}

} // namespace Ovak3D
