#pragma once
// The fight's timing rules for reactions: how long a hit, a block or a parry stuns, how much each combo hit wears
// stun, juggle height and damage down, and how far apart a hit may land again. Pure functions of the hit and the
// configured options, shared by the reactions of ControlsScript.
#include <cstdint>

#include "Core/Definitions/Global/FightOptions.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/FPLibrary/Fix64.h"

namespace Ovak3D::StunRules {

using FPLibrary::Fix64;

// Seconds of hit stun before the multiplier. `remainingFrames` are the attacker's move frames left, `comboHits` the
// defender's combo count including this hit; `fps` the simulation rate. Frame counts are never below one frame nor
// below `_minHitStun`; a stun in seconds is taken as it stands. Each combo hit from the second on wears it down by the
// deterioration step, unless the hit resets previous stun.
Fix64 OnHit(const Hit& hit, int32_t remainingFrames, int32_t comboHits, const ComboOptions& combo, Fix64 fps);

// Seconds of block stun before the multiplier: at least one frame for frame counts.
Fix64 OnBlock(const Hit& hit, int32_t remainingFrames, Fix64 fps);

// Seconds of parry stun: a fixed number of frames, or a percentage (`parryStunFrames`) of the block stun.
Fix64 OnParry(const Hit& hit, int32_t remainingFrames, const BlockOptions& block, Fix64 fps);

// Seconds of stun lost per combo hit.
Fix64 HitStunDeteriorationStep(Sizes deterioration);
// Share of vertical push lost per air-juggle hit.
Fix64 AirJuggleDeteriorationStep(Sizes deterioration);
// Share of damage lost per combo hit already taken.
Fix64 DamageScalingStep(Sizes deterioration);
// Multiplier of the hit-stop after which a hit may land again; blocks and parries space a `High` hit further.
Fix64 HitResetFactor(Sizes spaceBetweenHits, bool blockOrParry);

} // namespace Ovak3D::StunRules
