/*
 * Keeps one player's current and previous input values, keyed by reference, and refreshes the
 * current ones by polling. InitializeBase fills both dictionaries and the reference lists;
 * DoUpdate then walks the full list, stores what the subclass's ReadInput returns, and GetInput
 * looks a value up. The dictionaries are reached through the virtual accessors, so this flow also
 * holds for a subclass that keeps them elsewhere.
 */
#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

InputDictionary& AbstractInputController::inputs()
{
    return currentInputs;
}

void AbstractInputController::SetInputs(InputDictionary value)
{
    currentInputs = std::move(value);
}

InputDictionary& AbstractInputController::prevInputs()
{
    return previousInputs;
}

void AbstractInputController::SetPrevInputs(InputDictionary value)
{
    previousInputs = std::move(value);
}

int32_t AbstractInputController::player() const
{
    return playerNumber;
}

void AbstractInputController::SetPlayer(int32_t value)
{
    playerNumber = value;
}

void AbstractInputController::Initialize(const InputReferenceList& initialReferences)
{
    InitializeBase(initialReferences);
}

void AbstractInputController::InitializeBase(const InputReferenceList& initialReferences)
{
    InputReferenceList all;
    InputReferenceList buttonList;
    SetInputs(InputDictionary{});
    SetPrevInputs(InputDictionary{});
    // Fetched after the two setters and through the accessors, so the neutral entries land
    // wherever a subclass keeps its dictionaries.
    InputDictionary& current = inputs();
    InputDictionary& previous = prevInputs();
    for (const std::shared_ptr<InputReferences>& reference : initialReferences) {
        if (!reference)
            continue;
        current.Set(reference.get(), InputEvents::Default);
        previous.Set(reference.get(), InputEvents::Default);
        all.push_back(reference);
        if (reference->inputType == InputType::HorizontalAxis)
            horizontalAxis = reference;
        else if (reference->inputType == InputType::VerticalAxis)
            verticalAxis = reference;
        else
            buttonList.push_back(reference);
    }
    // Built in locals and moved in last, so a caller may pass this object's own inputReferences()
    // without the loop walking a list that changes. Nulls were dropped above, which lets the later
    // loops dereference entries unchecked.
    references = std::move(all);
    buttonReferences = std::move(buttonList);
}

void AbstractInputController::DoUpdate()
{
    if (references.empty())
        return;
    for (const std::shared_ptr<InputReferences>& reference : references) {
        InputEvents value = ReadInput(reference.get());
        inputs().Set(reference.get(), value);
    }
}

const InputEvents* AbstractInputController::GetInput(const InputReferences* reference)
{
    if (!reference)
        return nullptr;
    // Points into the dictionary's own storage: replacing the dictionary or appending an entry can
    // leave it dangling.
    return inputs().Find(reference);
}

InputReferences* AbstractInputController::GetInputReference(ButtonPress button) const
{
    for (const std::shared_ptr<InputReferences>& reference : references)
        if (reference->engineRelatedButton == button)
            return reference.get();
    return nullptr;
}

void AbstractInputController::Describe(Reflect::Fields<AbstractInputController>& f)
{
    f.Base<Platform::Component>();
    f("horizontalAxis", &AbstractInputController::horizontalAxis, Reflect::Field::RunTime);
    f("verticalAxis", &AbstractInputController::verticalAxis, Reflect::Field::RunTime);
}

} // namespace Ovak3D
