/*
 * Registers each field of the user variable under its own member name, so renaming a member here
 * does not by itself change the described name.
 */
#include "Core/Network/Connectors/NetworkUserData.h"

namespace Ovak3D {

void NetworkUserData::Describe(Reflect::Fields<NetworkUserData>& f)
{
    using R = NetworkUserData;
    f("variableName", &R::variableName)("variableType", &R::variableType)("floatValue", &R::floatValue);
    f("intValue", &R::intValue)("stringValue", &R::stringValue)("boolValue", &R::boolValue);
    f("variableUpdateType", &R::variableUpdateType)("matchMakingFilterType", &R::matchMakingFilterType);
    f("ovakBoolean", &R::ovakBoolean);
}

} // namespace Ovak3D
