#pragma once
// The random computer opponent: every `inputFrequency` seconds of real time it holds one random decision for one
// rendered frame, with probabilities chosen by the distance between the two characters; in between its inputs
// are neutral. Forward is always toward the opponent. It is also the base of the rule-based opponent.
// Random numbers come from the platform's generator, which the game step reseeds with the frame number.
#include <limits>

#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

struct AIDistanceBehaviour;

class RandomAI : public AbstractInputController
{
    VELLMOR_COMPONENT(RandomAI)
public:
    // Real time of the last decision in seconds; negative infinity until the first update starts the clock.
    float timeLastDecision = -std::numeric_limits<float>::infinity();

    // Resets the decision clock, then the base steps.
    void Initialize(const InputReferenceList& references) override;
    // One random decision for `reference` (neutral without both characters or a distance table).
    InputEvents ReadInput(const InputReferences* reference) override;
    // A fresh decision once `inputFrequency` seconds have passed since the last one, else neutral inputs.
    void DoUpdate() override;

    // The distance band 0-100 of a normalised distance: clamped, times 100, rounded half to even.
    static int32_t DistanceBand(Fix64 normalizedDistance);
    // The first entry whose range holds `band`; else the last one with the largest upper bound; null when empty.
    static const AIDistanceBehaviour* BehaviourFor(const std::vector<AIDistanceBehaviour>& table, int32_t band);
    // A uniform number in [0, 1) from the platform's generator.
    static float NextUniform();

    static void Describe(Reflect::Fields<RandomAI>& f);
};

} // namespace Ovak3D
