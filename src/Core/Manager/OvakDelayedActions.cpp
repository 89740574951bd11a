// Delayed actions: the only way the fight waits. Local actions count one per frame; synchronized ones count by the
// time scale and belong to the stored game state.
#include <algorithm>

#include "Core/Manager/Ovak.h"

using FPLibrary::Fix64;
using Ovak3D::DelayedAction;

namespace {

uint64_t lastSerial = 0;

void Append(std::vector<DelayedAction>& list, DelayedAction d)
{
    d.serial = ++lastSerial;
    list.push_back(d);
}

// Whole steps of `seconds` at the configured frame rate: floor(seconds × fps).
Fix64 StepsOf(Fix64 seconds)
{
    return Fix64::Floor(seconds * Fix64(Ovak::config->fps));
}

std::vector<DelayedAction>::iterator FindEntry(std::vector<DelayedAction>& list, const Ovak::Action& action)
{
    return std::find_if(list.begin(), list.end(), [&](const DelayedAction& d) { return d.action == action; });
}

// One countdown step of a list, walked from its last position down to the first. Positions beyond the current
// length (an action shortened the list) are passed over. Actions scheduled meanwhile are appended and first
// counted down in the next step. After an action has run, exactly the entry that ran is removed, wherever the
// action's changes to the list have put it (and nothing when it is gone).
void ExecuteDelayedActions(std::vector<DelayedAction>& list, bool local)
{
    Fix64 decrement = Fix64(1);
    if (!local) {
        if (Ovak::fixedDeltaTime() <= Fix64(0))
            return;
        // The time scale up to truncation: at 60 fps and speed 1 just short of 1, so a synchronized action of N
        // whole steps runs at the (N + 1)-th countdown. Kept on purpose: recorded fights count the same way.
        decrement = Ovak::fixedDeltaTime() * Fix64(Ovak::config->fps);
    }
    for (DelayedAction& d : list)
        if (d.serial == 0)
            d.serial = ++lastSerial; // entries put back by a state restore

    for (size_t i = list.size(); i-- > 0;) {
        if (list.empty())
            break;
        if (i >= list.size())
            continue;
        list[i].steps -= decrement;
        if (list[i].steps > Fix64(0))
            continue;
        const DelayedAction ran = list[i];
        ran.action();
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const DelayedAction& d) { return d.serial == ran.serial; });
        if (it != list.end())
            list.erase(it);
    }
}

} // namespace

void Ovak::DelayLocalAction(Action action, Fix64 seconds)
{
    DelayLocalAction(DelayedAction(action, StepsOf(seconds)));
}

void Ovak::DelayLocalAction(Action action, int32_t steps)
{
    DelayLocalAction(DelayedAction(action, Fix64(steps)));
}

void Ovak::DelayLocalAction(const DelayedAction& delayedAction)
{
    Append(delayedLocalActions, delayedAction);
}

void Ovak::DelaySynchronizedAction(Action action, Fix64 seconds)
{
    DelaySynchronizedAction(DelayedAction(action, StepsOf(seconds)));
}

void Ovak::DelaySynchronizedAction(Action action, int32_t steps)
{
    DelaySynchronizedAction(DelayedAction(action, Fix64(steps)));
}

void Ovak::DelaySynchronizedAction(const DelayedAction& delayedAction)
{
    Append(delayedSynchronizedActions, delayedAction);
}

bool Ovak::FindDelaySynchronizedAction(const Action& action)
{
    return FindEntry(delayedSynchronizedActions, action) != delayedSynchronizedActions.end();
}

bool Ovak::FindAndUpdateDelaySynchronizedAction(const Action& action, Fix64 seconds)
{
    const auto it = FindEntry(delayedSynchronizedActions, action);
    if (it == delayedSynchronizedActions.end())
        return false;
    it->steps = StepsOf(seconds);
    return true;
}

void Ovak::FindAndRemoveDelaySynchronizedAction(const Action& action)
{
    const auto it = FindEntry(delayedSynchronizedActions, action);
    if (it != delayedSynchronizedActions.end())
        delayedSynchronizedActions.erase(it);
}

void Ovak::FindAndRemoveDelayLocalAction(const Action& action)
{
    const auto it = FindEntry(delayedLocalActions, action);
    if (it != delayedLocalActions.end())
        delayedLocalActions.erase(it);
}

void Ovak::ClearAllActions()
{
    delayedLocalActions.clear();
    delayedSynchronizedActions.clear();
}

void Ovak::ExecuteLocalDelayedActions()
{
    ExecuteDelayedActions(delayedLocalActions, true);
}

void Ovak::ExecuteSynchronizedDelayedActions()
{
    ExecuteDelayedActions(delayedSynchronizedActions, false);
}
