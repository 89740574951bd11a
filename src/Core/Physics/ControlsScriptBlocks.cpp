#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"

namespace Ovak3D {

namespace {

// The stance table of blocking and parrying: whether the posture can meet a hit of that type, before the air rule.
enum class StanceAnswer
{
    Yes,
    No,
    AirRule
};

StanceAnswer StanceFor(HitType hitType, bool grounded, bool crouching, bool midSidesByAirRule)
{
    switch (hitType) {
    case HitType::MidRight:
    case HitType::MidLeft:
        if (midSidesByAirRule)
            return StanceAnswer::AirRule;
        [[fallthrough]];
    case HitType::Mid:
    case HitType::Launcher:
    case HitType::MidKnockdown:
        return grounded ? StanceAnswer::Yes : StanceAnswer::AirRule;
    case HitType::High:
    case HitType::HighKnockdown:
        return crouching ? StanceAnswer::No : StanceAnswer::AirRule;
    case HitType::Low:
    case HitType::Sweep:
        return crouching ? StanceAnswer::AirRule : StanceAnswer::No;
    case HitType::KnockBack:
        return StanceAnswer::AirRule;
    }
    return StanceAnswer::AirRule;
}

bool Answer(StanceAnswer answer, bool grounded, bool allowedInTheAir)
{
    switch (answer) {
    case StanceAnswer::Yes:
        return true;
    case StanceAnswer::No:
        return false;
    case StanceAnswer::AirRule:
        return allowedInTheAir || grounded;
    }
    return false;
}

} // namespace

bool ControlsScript::TestBlockStances(HitType hitType)
{
    const BlockOptions& options = Ovak::config->blockOptions;
    if (options.blockType == BlockType::None)
        return false;
    const bool grounded = myPhysicsScript->IsGrounded();
    const bool crouching = currentState == PossibleStates::Crouch;
    return Answer(StanceFor(hitType, grounded, crouching, false), grounded, options.allowAirBlock);
}

bool ControlsScript::TestParryStances(HitType hitType)
{
    const BlockOptions& options = Ovak::config->blockOptions;
    if (options.parryType == ParryType::None)
        return false;
    const bool grounded = myPhysicsScript->IsGrounded();
    const bool crouching = currentState == PossibleStates::Crouch;
    return Answer(StanceFor(hitType, grounded, crouching, true), grounded, options.allowAirParry);
}

bool ControlsScript::TestBlockStances(BlockStateCondition blockCondition)
{
    const bool crouching = currentState == PossibleStates::Crouch;
    switch (blockCondition) {
    case BlockStateCondition::Low:
        return crouching;
    case BlockStateCondition::High:
        return !crouching;
    case BlockStateCondition::Mid:
        return true;
    }
    return true;
}

} // namespace Ovak3D
