#pragma once
// The per-player controller: it holds a human source and a computer source and, once per simulated frame, merges
// them into the two input dictionaries that the game step, the screens and the network layer read. While a game
// runs unpaused with `isCPU` set, the computer plays every input except Start, which stays with the human so that
// the player can always pause; otherwise the human source plays.
//
// The controller is never read through ReadInput (it answers InputEvents::Default); readers take `inputs` and
// `prevInputs`. In frame N+1 they hold what the chosen source last read and what frame N used.
#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

class OvakController : public AbstractInputController
{
    VELLMOR_COMPONENT(OvakController)
public:
    bool isCPU = false; // the computer source plays

    AbstractInputController* humanController() const { return human.Get(); }
    AbstractInputController* cpuController() const { return cpu.Get(); }
    // Replaces a source (null clears it); once this controller has references, the new source is initialised
    // with them at once.
    void SetHumanController(AbstractInputController* source);
    void SetCpuController(AbstractInputController* source);

    // Sets this controller's player and that of both sources.
    void SetPlayer(int32_t value) override;
    // The base steps, then the computer source and the human source with the same references.
    void Initialize(const InputReferenceList& references) override;
    InputEvents ReadInput(const InputReferences* reference) override;
    // Raw reading: the computer source while it plays, then the human source always.
    void DoUpdate() override;
    // Steps both sources, ages `inputs` into `prevInputs` and takes the chosen source's entries.
    void DoFixedUpdate() override;
    // Sets, while the human plays (`isCPU` clear), every reference of that type and role: a pressed button for
    // Button, else an axis of `axisValue`.
    virtual void PressButton(ButtonPress button, InputType inputType, int32_t axisValue);

    // Whether `reference` is taken from the human source in the next merge.
    bool UseHumanController(const InputReferences* reference) const;

    static void Describe(Reflect::Fields<OvakController>& f);

private:
    // The computer source is stepped only while it plays: a game runs, not paused, `isCPU` set.
    bool CpuPlays() const;

    Platform::Ref<AbstractInputController> human;
    Platform::Ref<AbstractInputController> cpu;
};

} // namespace Ovak3D
