/*
 * Stores input values in a flat list of pairs searched from the front by pointer identity. Writes
 * go through operator[], which reuses an existing entry or appends one, so a reference never
 * appears twice and the insertion order stays stable.
 */
#include "Core/Input/InputEvents.h"

namespace Ovak3D {

const InputEvents InputEvents::Default{};

void InputEvents::Describe(Reflect::Fields<InputEvents>& f)
{
    f("axisRaw", &InputEvents::axisRaw)("button", &InputEvents::button);
}

const InputEvents* InputDictionary::Find(const InputReferences* reference) const
{
    for (const Entry& entry : entries)
        if (entry.first == reference)
            return &entry.second;
    return nullptr;
}

InputEvents* InputDictionary::Find(const InputReferences* reference)
{
    for (Entry& entry : entries)
        if (entry.first == reference)
            return &entry.second;
    return nullptr;
}

const InputEvents& InputDictionary::GetOrDefault(const InputReferences* reference) const
{
    const InputEvents* found = Find(reference);
    return found ? *found : InputEvents::Default;
}

void InputDictionary::Set(const InputReferences* reference, const InputEvents& value)
{
    (*this)[reference] = value;
}

InputEvents& InputDictionary::operator[](const InputReferences* reference)
{
    if (InputEvents* found = Find(reference))
        return *found;
    // Appending may reallocate the vector, so pointers and references obtained earlier from Find
    // or this operator must not be kept across it.
    entries.emplace_back(reference, InputEvents{});
    return entries.back().second;
}

} // namespace Ovak3D
