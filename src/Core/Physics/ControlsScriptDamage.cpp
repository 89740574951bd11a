/*
 * Applies meter adjustments to fighters and works out the damage they do. UpdateMeters picks the
 * caster or the caster's opponent as target and sends each adjustment down a gauge path or a life
 * path. The life path either heals or passes the result of DamageOf to the target's DamageMe,
 * whose answer becomes the target's isDead. DamageMe changes lifeInfo and announces the new value.
 * AreInputsDown stands apart as a query on held buttons.
 */
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Core/Physics/StunRules.h"

namespace Ovak3D {

using FPLibrary::FPMath;

namespace {

// With a maximum of 1000, player 1 at 300 life takes about 30 from a hit of 100, while at exactly
// 400 the full 100 still applies.
constexpr Fix64 kLowLifeShare = Fix64::FromRaw(0x66666666);       // 0.4
constexpr Fix64 kLowLifeDamageShare = Fix64::FromRaw(0x4CCCCCCC); // 0.3

} // namespace

bool ControlsScript::DamageMe(Fix64 damage, bool doesntKill)
{
    // Damage of 80 against 50 life becomes 49, leaving 1 point. The cut comes before the low-life
    // reduction in the other overload, which can leave more.
    if (doesntKill && damage >= lifeInfo.currentValue)
        damage = lifeInfo.currentValue - 1;
    return DamageMe(damage);
}

bool ControlsScript::DamageMe(Fix64 damageValue)
{
    if (lifeInfo.currentValue <= 0)
        return true;
    if (Ovak::config->roundOptions.hasTimer && Ovak::timer <= 0)
        return true;
    // An inhibited life bar ignores the damage: no change, no event, and the fighter is not
    // reported dead.
    if (lifeInfo.InhibitUpdate())
        return false;

    // Player 1 takes less damage when low on life: a deliberate comeback aid, not a slip. Both ratios are the
    // fixed-point constants (truncated, so 0.4 of the maximum lies a hair below an exact 40 %).
    if (playerNum == 1 && lifeInfo.currentValue <= kLowLifeShare * lifeInfo.maxValue)
        damageValue *= kLowLifeDamageShare;

    Fix64 life = FPMath::Max(lifeInfo.currentValue - damageValue, Fix64(0));
    // The lower limit can hold life above 0: with a minPercentage of 10 and a maximum of 1000 it
    // stops at 100, and the result is false.
    life = FPMath::Clamp(life, lifeInfo.maxValue * lifeInfo.minPercentage / 100,
                         lifeInfo.maxValue * lifeInfo.maxPercentage / 100);
    lifeInfo.currentValue = life;
    lifeInfo.ResetActionDelay();
    Ovak::FireLifePoints(life, this);
    return life == 0;
}

bool ControlsScript::AreInputsDown(const std::vector<ButtonPress>& buttons) const
{
    // Without this test an empty list would pass the loop and count as held.
    if (buttons.empty())
        return false;
    for (ButtonPress button : buttons)
        if (inputHeldDown[button] == 0)
            return false;
    return true;
}

Fix64 ControlsScript::UpdateMeters(const std::vector<MeterAdjustment>& meterAdjustments, ControlsScript& caster,
                                   Fix64 damageMultiplier, bool isHit)
{
    Fix64 damageTaken = 0;
    for (const MeterAdjustment& adjustment : meterAdjustments) {
        ControlsScript* target =
            adjustment.targetCharacter == TargetCharacter::Self ? &caster : caster.opControlsScript.Get();
        if (target == nullptr)
            continue;
        if (adjustment.targetMeter == TargetMeter::Gauge)
            AdjustGauge(adjustment, *target);
        else
            damageTaken += AdjustLife(adjustment, *target, damageMultiplier, isHit);
    }
    return damageTaken;
}

void ControlsScript::AdjustGauge(const MeterAdjustment& adjustment, ControlsScript& target)
{
    if (adjustment.clearPreviousStatuses)
        if (GaugeInfo* gauge = GetGaugeInfo(adjustment.targetGauge))
            ResetMeterStatus(*gauge, MeterFlowDirection::None);
    // An inhibited gauge takes no new status, yet the delta below is still handed to UpdateGauge.
    if (adjustment.meterStatus.meterFlowDirection != MeterFlowDirection::None)
        for (GaugeInfo& gauge : target.gaugeInfos)
            if (gauge.gaugeId == adjustment.targetGauge && !gauge.InhibitUpdate())
                gauge.meterStatuses = AddMeterStatus(adjustment.meterStatus, gauge.meterStatuses);
    target.UpdateGauge(adjustment.deltaAdjustment, adjustment.targetGauge);
}

// Returns the damage dealt when `target` is this fighter, else 0.
Fix64 ControlsScript::AdjustLife(const MeterAdjustment& adjustment, ControlsScript& target, Fix64 damageMultiplier,
                                 bool isHit)
{
    const bool heal = adjustment.lifeAdjustmentType == LifeAdjustmentType::Heal;
    if (adjustment.clearPreviousStatuses)
        ResetMeterStatus(lifeInfo, heal ? MeterFlowDirection::Fill : MeterFlowDirection::Drain);
    if (adjustment.meterStatus.meterFlowDirection != MeterFlowDirection::None && !lifeInfo.InhibitUpdate())
        lifeInfo.meterStatuses = AddMeterStatus(adjustment.meterStatus, lifeInfo.meterStatuses);
    if (heal) {
        target.HealMe(adjustment.deltaAdjustment);
        return 0;
    }
    const Fix64 damage = DamageOf(adjustment, target, damageMultiplier, isHit);
    // The target's own DamageMe tells whether the target died: a killing throw must not mark the thrower dead.
    target.isDead = target.DamageMe(damage, adjustment.doesntKill);
    // This is the amount from DamageOf, before DamageMe applies doesntKill, the low-life reduction
    // and the clamp, so it can exceed the life really lost.
    return &target == this ? damage : Fix64(0);
}

Fix64 ControlsScript::DamageOf(const MeterAdjustment& adjustment, ControlsScript& target, Fix64 damageMultiplier,
                               bool isHit) const
{
    Fix64 damage = adjustment.deltaAdjustment * damageMultiplier *
                   target.myPhysicsScript->currentPhysicsData._damageTakenMultiplier;
    // The multipliers are already in the percentage: 10 with a combined multiplier of 0.5 takes 5
    // % of lifePoints, or 50 of 1000.
    if (adjustment.deltaValueType == DeltaValueType::Percentage)
        damage = Fix64(target.myInfo->lifePoints) * (damage / 100);
    if (!isHit)
        return damage;
    // Scaling is linear in the combo's hits: with a step of 0.1 and 3 hits, 100 becomes 70. Long
    // combos can push the result to 0 or below, where minDamage takes over.
    if (adjustment.damageScaling)
        damage -= damage * target.leader().comboHits *
                  StunRules::DamageScalingStep(Ovak::config->comboOptions.damageDeterioration);
    return FPMath::Max(damage, adjustment.minDamage);
}

} // namespace Ovak3D
