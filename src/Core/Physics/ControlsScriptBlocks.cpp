#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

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
