#pragma once
// The rule-based opponent's instruction asset, one per instruction set of a character: decision tuning, the
// standard rules' settings, hand-written rules and the break points of the fuzzy sets. It builds the inference
// system the opponent decides with: 40 input variables (20 facts about each character), 59 output variables (one
// per possible reaction, graded in desirability) and the rules.
#include <memory>
#include <string>
#include <vector>

#include "Core/AI/Fuzzy/Runtime/AIDefinitions.h"
#include "Core/AI/Fuzzy/Runtime/AIRulesGenerator.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Definitions/Global/OvakDataFile.h"

namespace Platform::Fuzzy {
class InferenceSystem;
class Variable;
} // namespace Platform::Fuzzy

namespace Ovak3D {

class AIInfo : public OvakDataFile
{
public:
    using InferenceSystem = Platform::Fuzzy::InferenceSystem;
    using Variable = Platform::Fuzzy::Variable;

    std::string instructionsName; // shown in the opponent's debug text
    bool debugMode = false;
    bool debug_ReactionWeight = false; // list reaction weights in the debug text
    AIAdvancedOptions advancedOptions;
    AIRulesGenerator rulesGenerator;
    std::vector<AIRule> aiRules;
    AIDefinitions aiDefinitions;

    // A new system with every variable and rule. Rules that the system can't use are skipped with one error
    // line each (a condition on a label its variable lacks, such as a gauge status `Any`).
    std::unique_ptr<InferenceSystem> GenerateInferenceSystem() const;
    // The break point of a desirability level; 0 for a value that is none.
    float GetDesirabilityScore(AIDesirability desirability) const;

    // One variable of each kind over (start, end); the widened kinds (damage, distance, speed, health, jump arc)
    // are declared over start − 1 to end + 1.
    static Variable DefineBooleanVariable(const std::string& name, float start, float end);
    static Variable DefineAttackTypeVariable(const std::string& name, float start, float end);
    static Variable DefineGaugeVariable(const std::string& name, float start, float end);
    static Variable DefineHitConfirmTypeVariable(const std::string& name, float start, float end);
    static Variable DefineFrameSpeedVariable(const std::string& name, float start, float end);
    static Variable DefineHitTypeVariable(const std::string& name, float start, float end);
    static Variable DefineFrameDataVariable(const std::string& name, float start, float end);
    static Variable DefineBlockingVariable(const std::string& name, float start, float end);
    static Variable DefineHorizontalMovementVariable(const std::string& name, float start, float end);
    static Variable DefineJumpArcVariable(const std::string& name, float start, float end);
    static Variable DefineVerticalMovementVariable(const std::string& name, float start, float end);
    Variable DefineDamageVariable(const std::string& name, float start, float end) const;
    Variable DefineDistanceVariable(const std::string& name, float start, float end) const;
    Variable DefineHealthVariable(const std::string& name, float start, float end) const;
    Variable DefineMovementSpeedVariable(const std::string& name, float start, float end) const;
    Variable DefineOutputVariable(const std::string& name) const;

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
