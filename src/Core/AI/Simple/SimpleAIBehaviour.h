#pragma once
// The scripted opponent's behaviour asset: steps of buttons held for a number of frames.
#include <string>
#include <vector>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/OvakDataFile.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

struct SimpleAIStep
{
    std::vector<ButtonPress> buttons; // pressed together
    int32_t frames = 0;               // frames the step lasts

    SimpleAIStep Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<SimpleAIStep>& f);
};

struct SimpleAIBehaviour : DataAsset
{
    std::string simpleAIName = "New Simple AI";
    std::vector<SimpleAIStep> steps;

    static void Describe(Reflect::Fields<SimpleAIBehaviour>& f);
};

} // namespace Ovak3D
