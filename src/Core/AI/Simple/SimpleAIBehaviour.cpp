/*
 * Lists the fields of the scripted behaviour and its steps for reflection, with the asset adding
 * its DataAsset base first.
 */
#include "Core/AI/Simple/SimpleAIBehaviour.h"

namespace Ovak3D {

void SimpleAIStep::Describe(Reflect::Fields<SimpleAIStep>& f)
{
    f("buttons", &SimpleAIStep::buttons)("frames", &SimpleAIStep::frames);
}

void SimpleAIBehaviour::Describe(Reflect::Fields<SimpleAIBehaviour>& f)
{
    f.Base<DataAsset>()("simpleAIName", &SimpleAIBehaviour::simpleAIName)("steps", &SimpleAIBehaviour::steps);
}

} // namespace Ovak3D
