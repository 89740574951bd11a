/*
 * Passes values supplied by the caller to inputs().Set, one reference at a time; references
 * missing from a given map are not written.
 */
#include "Core/Network/Controller/DummyInputController.h"

namespace Ovak3D {

InputEvents DummyInputController::ReadInput(const InputReferences*)
{
    return InputEvents::Default;
}

void DummyInputController::SetInput(const InputReferences* reference, const InputEvents& value)
{
    inputs().Set(reference, value);
}

void DummyInputController::SetInput(const InputDictionary& values)
{
    for (const InputDictionary::Entry& entry : values)
        inputs().Set(entry.first, entry.second);
}

} // namespace Ovak3D
