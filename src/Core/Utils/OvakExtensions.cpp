/*
 * Turns a comparison chosen as data into a yes or no for two fixed-point numbers.
 */
#include "Core/Utils/OvakExtensions.h"

namespace Ovak3D {

bool OvakExtensions::ValidateCondition(FPLibrary::Fix64 value, FPLibrary::Fix64 requirement,
                                       RequirementCondition condition)
{
    // `value` is the left operand in each case: with 5 against a requirement of 5,
    // GreaterOrEqualTo passes and GreaterThan fails.
    switch (condition) {
    case RequirementCondition::GreaterOrEqualTo:
        return value >= requirement;
    case RequirementCondition::GreaterThan:
        return value > requirement;
    case RequirementCondition::LessOrEqualTo:
        return value <= requirement;
    case RequirementCondition::LessThan:
        return value < requirement;
    case RequirementCondition::EqualTo:
        return value.RawValue() == requirement.RawValue();
    case RequirementCondition::NotEqualTo:
        return value.RawValue() != requirement.RawValue();
    }
    return true;
}

} // namespace Ovak3D
