/*
 * Passes setup calls on to the human and computer sources and merges what they read. DoUpdate and
 * DoFixedUpdate step the sources first; the merge then picks a source for each reference
 * separately, so one frame can mix both. Nothing is merged until Initialize has supplied
 * references.
 */
#include "Core/Input/OvakController.h"

#include "Core/Manager/Ovak.h"

namespace Ovak3D {

void OvakController::SetHumanController(AbstractInputController* source)
{
    human = Platform::Ref<AbstractInputController>(source);
    // Before Initialize there are no references to hand on; Initialize later reaches the sources
    // set by then.
    if (source && !inputReferences().empty())
        source->Initialize(inputReferences());
}

void OvakController::SetCpuController(AbstractInputController* source)
{
    cpu = Platform::Ref<AbstractInputController>(source);
    if (source && !inputReferences().empty())
        source->Initialize(inputReferences());
}

void OvakController::SetPlayer(int32_t value)
{
    AbstractInputController::SetPlayer(value);
    if (AbstractInputController* source = cpu.Get())
        source->SetPlayer(value);
    if (AbstractInputController* source = human.Get())
        source->SetPlayer(value);
}

void OvakController::Initialize(const InputReferenceList& references)
{
    InitializeBase(references);
    if (AbstractInputController* source = cpu.Get())
        source->Initialize(references);
    if (AbstractInputController* source = human.Get())
        source->Initialize(references);
}

InputEvents OvakController::ReadInput(const InputReferences*)
{
    return InputEvents::Default;
}

bool OvakController::CpuPlays() const
{
    return isCPU && Ovak::gameRunning && !Ovak::IsPaused();
}

void OvakController::DoUpdate()
{
    if (AbstractInputController* source = cpu.Get(); source && CpuPlays())
        source->DoUpdate();
    if (AbstractInputController* source = human.Get())
        source->DoUpdate();
}

bool OvakController::UseHumanController(const InputReferences* reference) const
{
    // Without a human source each input falls to the computer source, or to the default when that
    // is missing too.
    if (!human)
        return false;
    if (!isCPU || !Ovak::gameRunning || Ovak::IsPaused())
        return true;
    // Reached only while the computer plays an unpaused game: Start alone stays with the human.
    return reference && reference->inputType == InputType::Button &&
           reference->engineRelatedButton == ButtonPress::Start;
}

void OvakController::DoFixedUpdate()
{
    if (inputReferences().empty())
        return;
    AbstractInputController* cpuSource = cpu.Get();
    AbstractInputController* humanSource = human.Get();
    if (cpuSource && CpuPlays())
        cpuSource->DoFixedUpdate();
    // The human source is stepped even while the computer plays; otherwise its Start entry would
    // go stale.
    if (humanSource)
        humanSource->DoFixedUpdate();

    InputDictionary& current = inputs();
    InputDictionary& previous = prevInputs();
    for (const std::shared_ptr<InputReferences>& shared : inputReferences()) {
        const InputReferences* reference = shared.get();
        // The old value must be saved before it is overwritten. A button first pressed in frame 5
        // and held gives previous up, current down in frame 5, and down in both in frame 6.
        previous.Set(reference, current.GetOrDefault(reference));
        if (UseHumanController(reference))
            current.Set(reference, humanSource ? humanSource->inputs().GetOrDefault(reference) : InputEvents::Default);
        else if (cpuSource)
            current.Set(reference, cpuSource->inputs().GetOrDefault(reference));
        else
            current.Set(reference, InputEvents::Default);
    }
}

void OvakController::PressButton(ButtonPress button, InputType inputType, int32_t axisValue)
{
    if (isCPU)
        return;
    // The loop does not stop at the first match, so duplicate references are all set. The next
    // DoFixedUpdate moves the value into prevInputs and replaces it with the source's own reading.
    for (const std::shared_ptr<InputReferences>& reference : inputReferences()) {
        if (reference->inputType != inputType || reference->engineRelatedButton != button)
            continue;
        if (inputType == InputType::Button)
            inputs().Set(reference.get(), InputEvents(true));
        else
            inputs().Set(reference.get(), InputEvents(Fix64(axisValue)));
    }
}

void OvakController::Describe(Reflect::Fields<OvakController>& f)
{
    f.Base<AbstractInputController>();
    f("isCPU", &OvakController::isCPU);
}

} // namespace Ovak3D
