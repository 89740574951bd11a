/*
 * Plays a script of button steps through a queue of input dictionaries whose front is the current
 * frame. DoFixedUpdate gathers simulated time and, once per frame's worth, drops the front entry
 * and refills the queue when only one is left. A refill is the whole script if the character is
 * free, otherwise one neutral frame. Readers see the front entry through inputs and ReadInput, and
 * Initialize fills the queue before play.
 */
#include "Core/AI/Simple/SimpleAI.h"

#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"

namespace Ovak3D {

InputDictionary& SimpleAI::inputs()
{
    // The caller gets a reference, so a lasting member must stand in; clearing it on each call
    // discards whatever an earlier caller wrote there.
    if (inputBuffer.empty()) {
        noBuffer.clear();
        return noBuffer;
    }
    return inputBuffer.front();
}

void SimpleAI::SetInputs(InputDictionary value)
{
    // Only the current frame is replaced; frames queued behind it stay as they are.
    if (inputBuffer.empty())
        inputBuffer.push_back(std::move(value));
    else
        inputBuffer.front() = std::move(value);
}

void SimpleAI::Initialize(const InputReferenceList& references)
{
    InputDictionary neutral;
    for (const std::shared_ptr<InputReferences>& reference : references)
        if (reference)
            neutral.Set(reference.get(), InputEvents::Default);
    // Two entries are the least that ReadInput answers from, so the buffer is in use from the
    // start.
    inputBuffer.assign(2, neutral);
    InitializeBase(references);
}

InputEvents SimpleAI::ReadInput(const InputReferences* reference)
{
    if (!inputReferences().empty() && inputBuffer.size() >= 2)
        if (const InputEvents* value = inputBuffer.front().Find(reference))
            return *value;
    return InputEvents::Default;
}

InputDictionary SimpleAI::NeutralFrame() const
{
    InputDictionary frame;
    for (const std::shared_ptr<InputReferences>& reference : inputReferences())
        frame.Set(reference.get(), InputEvents::Default);
    return frame;
}

// Horizontal: Forward is -mirror, Back +mirror; vertical: Up 1, Down -1; a button reference takes its own role.
// A later button of the step overrides an earlier one on the same reference.
InputDictionary SimpleAI::FrameOf(const SimpleAIStep& step, int32_t mirror) const
{
    // Starting from a neutral frame gives every reference a value, even those no button of the
    // step touches.
    InputDictionary frame = NeutralFrame();
    for (const std::shared_ptr<InputReferences>& reference : inputReferences()) {
        for (ButtonPress button : step.buttons) {
            if (reference->inputType == InputType::HorizontalAxis) {
                // With mirror -1, Forward becomes +1 and Back -1; with mirror 1 the signs swap.
                if (button == ButtonPress::Forward)
                    frame.Set(reference.get(), InputEvents(Fix64(-mirror)));
                else if (button == ButtonPress::Back)
                    frame.Set(reference.get(), InputEvents(Fix64(mirror)));
            } else if (reference->inputType == InputType::VerticalAxis) {
                if (button == ButtonPress::Up)
                    frame.Set(reference.get(), InputEvents(Fix64(1)));
                else if (button == ButtonPress::Down)
                    frame.Set(reference.get(), InputEvents(Fix64(-1)));
            } else if (button == reference->engineRelatedButton) {
                frame.Set(reference.get(), InputEvents(true));
            }
        }
    }
    return frame;
}

// The mirror value is fixed when the script is queued, so changing sides midway does not turn the
// remaining frames around. Steps of 3 and 2 frames append five entries; a step of 0 or fewer
// frames appends none.
void SimpleAI::QueueScript(int32_t mirror)
{
    for (const SimpleAIStep& step : behaviour->steps) {
        const InputDictionary frame = FrameOf(step, mirror);
        for (int32_t i = 0; i < step.frames; ++i)
            inputBuffer.push_back(frame);
    }
}

// The character is dereferenced without a check here, so the caller must have made sure it exists,
// as DoFixedUpdate does.
bool SimpleAI::CharacterIsFree() const
{
    const ControlsScript* character = Ovak::GetControlsScript(player());
    if (!behaviour || behaviour->steps.empty() || character->currentMove)
        return false;
    return character->currentBasicMoveReference == BasicMoveReference::Idle ||
           character->currentBasicMoveReference == BasicMoveReference::Crouching;
}

void SimpleAI::DoFixedUpdate()
{
    lastTime += Ovak::fixedDeltaTime();
    if (lastTime < Fix64(1) / Fix64(Ovak::fps()))
        return;
    // Time beyond the threshold is dropped, not carried over: at 60 fps, a fixed step of 0.02 s
    // consumes one entry per step.
    lastTime = Fix64(0);

    // Returning before the buffer is touched freezes the script, which continues from the same
    // entry once inputs are unlocked.
    if (Ovak::MatchManager && Ovak::MatchManager->lockInputs)
        return;
    const ControlsScript* character = Ovak::GetControlsScript(player());
    if (inputReferences().empty() || !character || !character->opControlsScript)
        return;

    if (inputBuffer.empty())
        inputBuffer.push_back(NeutralFrame());
    else if (inputBuffer.size() > 1)
        inputBuffer.erase(inputBuffer.begin());

    // The one entry left is still the current frame, so new frames go behind it and start on the
    // next tick. After Initialize, the first tick drops one of two neutral entries, queues a
    // five-frame script and holds six.
    if (inputBuffer.size() <= 1) {
        if (CharacterIsFree())
            QueueScript(character->mirror);
        else
            inputBuffer.push_back(NeutralFrame());
    }
}

void SimpleAI::Describe(Reflect::Fields<SimpleAI>& f)
{
    f.Base<AbstractInputController>();
    f("behaviour", &SimpleAI::behaviour)("lastTime", &SimpleAI::lastTime, Reflect::Field::RunTime);
}

} // namespace Ovak3D
