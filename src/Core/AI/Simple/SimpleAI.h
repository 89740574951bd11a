#pragma once
// The scripted computer opponent: whenever its character is free to act (idle or crouching, no move), it queues
// its behaviour's whole script, one input dictionary per frame, and plays it to the end without interruption.
// It advances one entry per 1/fps of gathered simulated time, so a slower time scale slows the script down.
#include <memory>
#include <vector>

#include "Core/AI/Simple/SimpleAIBehaviour.h"
#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

class SimpleAI : public AbstractInputController
{
    VELLMOR_COMPONENT(SimpleAI)
public:
    std::shared_ptr<SimpleAIBehaviour> behaviour; // none: neutral input
    // One dictionary per future frame; entry 0 is the current frame.
    std::vector<InputDictionary> inputBuffer;
    Fix64 lastTime; // simulated time gathered since the last entry was consumed

    // `inputs` is entry 0 of the buffer.
    InputDictionary& inputs() override;
    void SetInputs(InputDictionary value) override;

    // Resets the buffer to two neutral frames, then the base steps.
    void Initialize(const InputReferenceList& references) override;
    // Entry 0's value of `reference` while the buffer holds at least two entries; otherwise neutral.
    InputEvents ReadInput(const InputReferences* reference) override;
    // Consumes one entry per 1/fps of simulated time and queues the script (or one neutral frame) when the
    // buffer runs dry.
    void DoFixedUpdate() override;

    static void Describe(Reflect::Fields<SimpleAI>& f);

private:
    bool CharacterIsFree() const;
    InputDictionary NeutralFrame() const;
    InputDictionary FrameOf(const SimpleAIStep& step, int32_t mirror) const;
    void QueueScript(int32_t mirror);

    InputDictionary noBuffer; // what `inputs` answers while the buffer is empty
};

} // namespace Ovak3D
