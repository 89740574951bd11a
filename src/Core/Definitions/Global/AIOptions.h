#pragma once
// The computer opponents: which one a battle uses, the random opponent's probabilities and the difficulty levels.
#include <memory>
#include <vector>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalEnums.h"

namespace Ovak3D {

struct AIDifficultySettings
{
    AIDifficultyLevel difficultyLevel = AIDifficultyLevel::VeryEasy;
    bool overrideTimeBetweenDecisions = false;
    float timeBetweenDecisions = 0;
    bool overrideTimeBetweenActions = false;
    float timeBetweenActions = 0.05f;
    bool overrideAggressiveness = false;
    float aggressiveness = 0.5f;
    bool overrideRuleCompliance = false;
    float ruleCompliance = 0.9f;
    bool overrideComboEfficiency = false;
    float comboEfficiency = 1.0f;
    AIBehavior startupBehavior = AIBehavior::Any;

    AIDifficultySettings Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<AIDifficultySettings>& f);
};

// The random opponent's probabilities in one band of the distance scale (0 to 100).
struct AIDistanceBehaviour
{
    CharacterDistance characterDistance = CharacterDistance::Any;
    int32_t proximityRangeBegins = 0;
    int32_t proximityRangeEnds = 0;
    float movingForwardProbability = 0;
    float movingBackProbability = 0;
    float jumpingProbability = 0;
    float crouchProbability = 0;
    float attackProbability = 0;

    AIDistanceBehaviour Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<AIDistanceBehaviour>& f);
};

struct AIOptions
{
    AIEngine engine = AIEngine::RandomAI;
    bool attackWhenEnemyIsDown = false;
    bool moveWhenEnemyIsDown = false;
    float inputFrequency = 0.3f; // seconds between random inputs
    std::vector<AIDistanceBehaviour> distanceBehaviour;
    bool multiCoreSupport = true; // the rule-based opponent may use its worker thread
    bool persistentBehavior = false;
    // One entry per difficulty level; the selection is one of them (the same object) or null.
    std::vector<std::shared_ptr<AIDifficultySettings>> difficultySettings;
    AIDifficultyLevel selectedDifficultyLevel = AIDifficultyLevel::Normal;
    std::shared_ptr<AIDifficultySettings> selectedDifficulty;

    AIOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<AIOptions>& f);
};

} // namespace Ovak3D
