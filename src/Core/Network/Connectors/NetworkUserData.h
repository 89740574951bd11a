/*
 * Describes a matchmaking variable as plain data: a name, a type tag, one value field for each
 * type, and the update and filter rules. Nothing here keeps the tag and the values in agreement.
 */
#pragma once
// One user variable for matchmaking, as a lobby of the configuration describes it.
#include <cstdint>
#include <string>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

VELLMOR_ENUM(ServerVariableType, int32_t, Float, Integer, String, Boolean)
VELLMOR_ENUM(ServerVariableUpdateType, int32_t, ELO, Set, Increment)
VELLMOR_ENUM(MatchMakingFilterType, int32_t, Range, Equal, Different, HigherThen, LowerThen)
VELLMOR_ENUM(OvakBoolean, int32_t, TRUE, FALSE)

struct NetworkUserData
{
    std::string variableName;
    ServerVariableType variableType = ServerVariableType::Float;
    // The four values are stored side by side, so setting one leaves the others as they were.
    float floatValue = 0;
    int32_t intValue = 0;
    std::string stringValue;
    bool boolValue = false;
    ServerVariableUpdateType variableUpdateType = ServerVariableUpdateType::ELO;
    MatchMakingFilterType matchMakingFilterType = MatchMakingFilterType::Range;
    OvakBoolean ovakBoolean = OvakBoolean::TRUE;

    static void Describe(Reflect::Fields<NetworkUserData>& f);
};

} // namespace Ovak3D
