/*
 * Produces random inputs for one character on a timer. DoUpdate rebuilds the inputs on each update
 * that is not locked and, when a decision is due, asks ReadInput for a value per reference.
 * ReadInput turns the distance to the opponent into a band, takes the matching table entry and
 * rolls its probabilities through Chance and NextUniform. The only state of its own is the time of
 * the last decision, which Initialize resets before a new run.
 */
#include "Core/AI/Random/RandomAI.h"

#include <cmath>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Random.h"

namespace Ovak3D {

void RandomAI::Initialize(const InputReferenceList& references)
{
    // Any negative value means the clock has not started; DoUpdate tests for that and sets the
    // start time itself.
    timeLastDecision = -std::numeric_limits<float>::infinity();
    InitializeBase(references);
}

void RandomAI::DoUpdate()
{
    // This return comes before the clear, so the last inputs stay in place while locked. The clock
    // is not moved either: time spent locked counts toward the next decision.
    if ((Ovak::MatchManager && Ovak::MatchManager->lockInputs) || inputReferences().empty())
        return;
    const auto now = static_cast<float>(Platform::Time::realtimeSinceStartup());
    // Starting the clock at the current time makes the first difference 0, so with a positive
    // inputFrequency the first update is neutral.
    if (timeLastDecision < 0)
        timeLastDecision = now;
    inputs().clear();
    // With inputFrequency 0.5 and a last decision at 10.0, an update at 10.3 gives neutral inputs
    // and one at 10.5 decides again.
    if (now - timeLastDecision < Ovak::config->aiOptions.inputFrequency) {
        for (const std::shared_ptr<InputReferences>& reference : inputReferences())
            inputs().Set(reference.get(), InputEvents::Default);
        return;
    }
    // Taking the current time, not the last time plus the interval, means a long frame leads to
    // one decision and not to several in a row.
    timeLastDecision = now;
    for (const std::shared_ptr<InputReferences>& reference : inputReferences()) {
        // ReadInput is virtual, so a derived opponent can replace the choice and keep this timing.
        InputEvents value = ReadInput(reference.get());
        inputs().Set(reference.get(), value);
    }
}

int32_t RandomAI::DistanceBand(Fix64 normalizedDistance)
{
    float d = std::fmin(static_cast<float>(normalizedDistance), 1.0f) * 100.0f;
    if (d < 0)
        d = 0;
    // For example 0.125 gives 12.5 and band 12, 0.375 gives 37.5 and band 38, and 1.7 is cut to
    // band 100.
    return static_cast<int32_t>(std::nearbyint(d)); // the default rounding mode: halves to even
}

const AIDistanceBehaviour* RandomAI::BehaviourFor(const std::vector<AIDistanceBehaviour>& table, int32_t band)
{
    if (table.empty())
        return nullptr;
    // Both ends are inclusive and table order decides overlaps: with 0-30 before 30-60, band 30
    // takes the first entry.
    for (const AIDistanceBehaviour& entry : table)
        if (entry.proximityRangeBegins <= band && band <= entry.proximityRangeEnds)
            return &entry;
    // Fallback for a gap in the ranges: with 0-20 and 40-60, band 30 gets 40-60. The result points
    // into the table, so it must not outlive a change to it.
    const AIDistanceBehaviour* widest = &table.front();
    for (const AIDistanceBehaviour& entry : table)
        if (entry.proximityRangeEnds >= widest->proximityRangeEnds)
            widest = &entry;
    return widest;
}

float RandomAI::NextUniform()
{
    // The top 24 bits make every float of the result exact and keep it below 1.
    return static_cast<float>(Platform::Random::NextUInt() >> 8) * (1.0f / 16777216.0f);
}

namespace {
int32_t Chance(float probability)
{
    // The strict comparison makes probability 0 never succeed and probability 1 always succeed,
    // since the number stays below 1.
    return RandomAI::NextUniform() < probability ? 1 : 0;
}
} // namespace

InputEvents RandomAI::ReadInput(const InputReferences* reference)
{
    const ControlsScript* self = Ovak::GetControlsScript(player());
    // A missing own character also leaves the opponent null, so the one check below covers both
    // before either is dereferenced.
    const ControlsScript* opponent = self ? self->opControlsScript.Get() : nullptr;
    if (!reference || !opponent)
        return InputEvents::Default;
    const AIOptions& options = Ovak::config->aiOptions;
    const AIDistanceBehaviour* behaviour =
        BehaviourFor(options.distanceBehaviour, DistanceBand(self->normalizedDistance));
    if (!behaviour)
        return InputEvents::Default;
    const bool opponentDown = opponent->currentState == PossibleStates::Down;

    if (reference->inputType == InputType::HorizontalAxis) {
        if (opponentDown && !options.moveWhenEnemyIsDown)
            return InputEvents(Fix64(0));
        // Both rolls are made every time and cancel when both succeed. With 0.5 forward and 0.2
        // back, the result is forward 40%, back 10% and still 50% of the time.
        const int32_t forward = Chance(behaviour->movingForwardProbability);
        const int32_t back = Chance(behaviour->movingBackProbability);
        // Equal x positions count as the opponent being on the right, so forward is then +1.
        const bool opponentOnRight = opponent->transform().position().x >= self->transform().position().x;
        return InputEvents(Fix64(opponentOnRight ? forward - back : back - forward));
    }
    if (reference->inputType == InputType::VerticalAxis) {
        if (opponentDown && !options.moveWhenEnemyIsDown)
            return InputEvents(Fix64(0));
        const int32_t up = Chance(behaviour->jumpingProbability);
        const int32_t crouch = Chance(behaviour->crouchProbability);
        return InputEvents(Fix64(up - crouch));
    }
    if (opponentDown && !options.attackWhenEnemyIsDown)
        return InputEvents::Default;
    // The range test relies on Button1 to Button12 having consecutive enum values. Each button
    // rolls on its own, so one decision can press several; other roles stay neutral without a
    // roll.
    const auto role = static_cast<int32_t>(reference->engineRelatedButton);
    if (role >= static_cast<int32_t>(ButtonPress::Button1) && role <= static_cast<int32_t>(ButtonPress::Button12))
        return InputEvents(Chance(behaviour->attackProbability) == 1);
    return InputEvents::Default;
}

void RandomAI::Describe(Reflect::Fields<RandomAI>& f)
{
    f.Base<AbstractInputController>();
    f("timeLastDecision", &RandomAI::timeLastDecision, Reflect::Field::RunTime | Reflect::Field::Hidden);
}

} // namespace Ovak3D
