#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

using FPLibrary::FPMath;

bool ControlsScript::DamageMe(Fix64 damage, bool doesntKill)
{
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
    if (lifeInfo.InhibitUpdate())
        return false;

    // Player 1 takes less damage when low on life: a deliberate comeback aid, not a slip.
    // Ratios in integers: 0.4 and 0.3 are not exact in fixed point, and exactly 40 % must count.
    if (playerNum == 1 && lifeInfo.currentValue * 5 <= lifeInfo.maxValue * 2)
        damageValue = damageValue * 3 / 10;

    Fix64 life = FPMath::Max(lifeInfo.currentValue - damageValue, Fix64(0));
    life = FPMath::Clamp(life, lifeInfo.maxValue * lifeInfo.minPercentage / 100,
                         lifeInfo.maxValue * lifeInfo.maxPercentage / 100);
    lifeInfo.currentValue = life;
    lifeInfo.ResetActionDelay();
    Ovak::FireLifePoints(life, this);
    return life == 0;
}

bool ControlsScript::AreInputsDown(const std::vector<ButtonPress>& buttons) const
{
    if (buttons.empty())
        return false;
    for (ButtonPress button : buttons)
        if (inputHeldDown[button] == 0)
            return false;
    return true;
}

} // namespace Ovak3D
