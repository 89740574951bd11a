#pragma once
// The value of one input reference in one simulated frame, and the input dictionary that carries a player's
// values from the controllers to the fight.
#include <utility>
#include <vector>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

using FPLibrary::Fix64;

struct InputEvents
{
    Fix64 axisRaw;
    bool button = false;

    InputEvents() = default;
    // An axis value; a non-zero axis also counts as pressed.
    explicit InputEvents(Fix64 axis) : axisRaw(axis), button(axis != 0) {}
    explicit InputEvents(bool pressed) : button(pressed) {}
    InputEvents(Fix64 axis, bool pressed) : axisRaw(axis), button(pressed) {}

    // The shared neutral value: axis 0, not pressed.
    static const InputEvents Default;

    static void Describe(Reflect::Fields<InputEvents>& f);
};

// A map from input references to their values, kept in insertion order (the fight walks it). Keys are the
// references themselves (identity): the configuration owns them and outlives every dictionary.
class InputDictionary
{
public:
    using Entry = std::pair<const InputReferences*, InputEvents>;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    // The value of `reference`, or null when it has no entry.
    const InputEvents* Find(const InputReferences* reference) const;
    InputEvents* Find(const InputReferences* reference);
    // The value of `reference`, or InputEvents::Default when it has none.
    const InputEvents& GetOrDefault(const InputReferences* reference) const;
    // Sets the value of `reference`, appending a new entry at the end when it had none.
    void Set(const InputReferences* reference, const InputEvents& value);
    InputEvents& operator[](const InputReferences* reference);

private:
    std::vector<Entry> entries;
};

} // namespace Ovak3D
