#pragma once
// The rule-based opponent's instruction asset, as the character and configuration records name it.
#include <memory>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Definitions/Global/OvakDataFile.h"

namespace Ovak3D {

class AIInfo : public OvakDataFile
{
public:
    static void Describe(Reflect::Fields<AIInfo>& f);
};

// One rule-based instruction set of a character, with the behaviour it stands for.
struct AIInstructionsSet
{
    std::shared_ptr<AIInfo> aiInfo;
    AIBehavior behavior = AIBehavior::Any;

    static void Describe(Reflect::Fields<AIInstructionsSet>& f);
};

} // namespace Ovak3D
