#pragma once
// Small checks shared by the fight and its screens.
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/FPLibrary/Fix64.h"

namespace Ovak3D {

struct OvakExtensions
{
    // Whether `value` compares with `requirement` as `condition` says (equality on raw values); any other
    // condition value passes.
    static bool ValidateCondition(FPLibrary::Fix64 value, FPLibrary::Fix64 requirement, RequirementCondition condition);
};

} // namespace Ovak3D
