#include "Core/AI/Fuzzy/Runtime/AIInfo.h"

namespace Ovak3D {

void AIInfo::Describe(Reflect::Fields<AIInfo>& f)
{
    f.Base<OvakDataFile>();
}

void AIInstructionsSet::Describe(Reflect::Fields<AIInstructionsSet>& f)
{
    f("aiInfo", &AIInstructionsSet::aiInfo)("behavior", &AIInstructionsSet::behavior);
}

} // namespace Ovak3D
