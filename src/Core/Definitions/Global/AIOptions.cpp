/*
 * Lists the fields of the computer opponent's settings for a reflection visitor: the difficulty
 * levels, the distance bands and the options that hold both. The records are plain data, and no
 * field is flagged as run-time, the selected difficulty included. Names are strings that the
 * compiler does not compare with the members, so a renamed member needs its string checked by
 * hand.
 */
#include "Core/Definitions/Global/AIOptions.h"

namespace Ovak3D {

void AIDifficultySettings::Describe(Reflect::Fields<AIDifficultySettings>& f)
{
    using R = AIDifficultySettings;
    // Each override flag is a field apart from the value it governs, so a value is listed even
    // while its flag is off.
    f("difficultyLevel", &R::difficultyLevel)("overrideTimeBetweenDecisions", &R::overrideTimeBetweenDecisions);
    f("timeBetweenDecisions", &R::timeBetweenDecisions)("overrideTimeBetweenActions", &R::overrideTimeBetweenActions);
    f("timeBetweenActions", &R::timeBetweenActions)("overrideAggressiveness", &R::overrideAggressiveness);
    f("aggressiveness", &R::aggressiveness)("overrideRuleCompliance", &R::overrideRuleCompliance);
    f("ruleCompliance", &R::ruleCompliance)("overrideComboEfficiency", &R::overrideComboEfficiency);
    f("comboEfficiency", &R::comboEfficiency)("startupBehavior", &R::startupBehavior);
}

void AIDistanceBehaviour::Describe(Reflect::Fields<AIDistanceBehaviour>& f)
{
    using R = AIDistanceBehaviour;
    f("characterDistance", &R::characterDistance)("proximityRangeBegins", &R::proximityRangeBegins);
    f("proximityRangeEnds", &R::proximityRangeEnds)("movingForwardProbability", &R::movingForwardProbability);
    f("movingBackProbability", &R::movingBackProbability)("jumpingProbability", &R::jumpingProbability);
    f("crouchProbability", &R::crouchProbability)("attackProbability", &R::attackProbability);
}

void AIOptions::Describe(Reflect::Fields<AIOptions>& f)
{
    using R = AIOptions;
    f("engine", &R::engine)("attackWhenEnemyIsDown", &R::attackWhenEnemyIsDown);
    f("moveWhenEnemyIsDown", &R::moveWhenEnemyIsDown)("inputFrequency", &R::inputFrequency);
    f("distanceBehaviour", &R::distanceBehaviour)("multiCoreSupport", &R::multiCoreSupport);
    f("persistentBehavior", &R::persistentBehavior)("difficultySettings", &R::difficultySettings);
    // The level and the pointer are independent fields: assigning one leaves the other as it was,
    // so code that changes the selection must set both. The pointer may be null.
    f("selectedDifficultyLevel", &R::selectedDifficultyLevel)("selectedDifficulty", &R::selectedDifficulty);
}

} // namespace Ovak3D
