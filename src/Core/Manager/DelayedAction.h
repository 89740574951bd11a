#pragma once
// An action that the hub runs a number of frames from now. The action is a comparable (target, member function)
// value, so an entry can be found, updated, removed and copied into a stored frame; a dead target is skipped.
#include <cstdint>

#include "Core/FPLibrary/Fix64.h"
#include "Platform/Scene/Event.h"

namespace Ovak3D {

struct DelayedAction
{
    using Action = Platform::Delegate<>;

    Action action;
    FPLibrary::Fix64 steps; // what is left of the delay, in frames
    // Identity within its list, given when it is scheduled (0: not yet given); lets the countdown remove exactly
    // the entry that ran, whatever its action did to the list.
    uint64_t serial = 0;

    DelayedAction() = default;
    DelayedAction(Action action, FPLibrary::Fix64 steps) : action(action), steps(steps) {}
};

} // namespace Ovak3D
