/*
 * Drives the program frame by frame: RunFrame advances the clocks, then calls listeners, component
 * callbacks, delayed calls and routines in a fixed order, and frees destroyed objects at the end.
 * The work waits in lists held by World, which callbacks may add to while they are being walked.
 * The passes therefore take a count, a copy or a set of serials first, and cancelled or finished
 * entries are marked and swept out afterwards. A component joins the stepping passes only after
 * its Start, so StartPending runs before the fixed steps, Update and LateUpdate.
 */
#include "Platform/Scene/Engine.h"

#include <algorithm>
#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Time.h"
#include "Platform/Scene/World.h"

namespace Platform {

// These defaults are repeated in Engine::Reset; change both together.
int Engine::maxFixedStepsPerFrame = 5;
int Engine::targetFrameRate = -1;
bool Engine::runInBackground = false;

namespace {

// Sums of 1/60 drift by a few ulps; a wait or a step that is due within this is due.
constexpr double Slack = 1e-9;

// Scaled seconds not yet used up by fixed steps, carried from one frame to the next. The virtual
// clock leaves it alone.
double accumulator = 0.0;

// Calls `step` on the components that may step at the moment their turn comes, so one disabled by
// an earlier callback is passed over. It goes by index because the vector may grow, and its
// storage move, during a callback.
template <class F>
void ForEachStepping(const char* what, F&& step)
{
    World& w = World::Get();
    const size_t count = w.components.size(); // those added during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Component* c = w.components[i];
        if (World::Steps(*c))
            World::Guard(*c, what, [&] { step(*c); });
    }
}

void ForEachListener(void (FrameListener::*phase)())
{
    // Those added during the phase wait for the next one; those removed during it are not called any more.
    const std::vector<FrameListener*> listeners = World::Get().listeners;
    // A reference, not a second copy, so that removals made during the phase show. A removed
    // listener is only compared by address, never called, so it may already be gone.
    const std::vector<FrameListener*>& live = World::Get().listeners;
    for (FrameListener* l : listeners)
        if (std::find(live.begin(), live.end(), l) != live.end())
            (l->*phase)();
}

// Collects the due handles before destroying anything, so that no Destroy runs while erase_if is
// walking the list.
void RunTimedDestroys()
{
    World& w = World::Get();
    std::vector<uint64_t> due;
    std::erase_if(w.timedDestroys, [&](const World::TimedDestroy& d) {
        if (d.due > Time::time() + Slack)
            return false;
        due.push_back(d.handle);
        return true;
    });
    for (uint64_t handle : due)
        Destroy(Detail::Resolve(handle));
}

} // namespace

void Engine::RunFrame(double realSeconds, bool virtualClock)
{
    World& w = World::Get();
    w.inFrame = true;
    ++Time::frames;
    // Only scaled time is capped. If maximumDeltaTime were 0.1 and the time scale 2, a frame of
    // 0.5 s would advance `now` by 0.2 but the unscaled clocks by 0.5.
    const double scaled = std::min(realSeconds, Time::maximumDeltaTime) * Time::timeScale;
    Time::unscaledDelta = realSeconds;
    Time::delta = scaled;
    Time::realNow += realSeconds;
    Time::unscaledNow += realSeconds;
    Time::now += scaled;

    ForEachListener(&FrameListener::BeginFrame);
    World::StartPending();

    int steps = 0;
    if (virtualClock) {
        steps = Time::timeScale > 0.0 ? 1 : 0;
    } else {
        accumulator += scaled;
        // With a step of 0.02 and an accumulator of 0.05, two steps run and 0.01 is carried over.
        // With 0.13 and a bound of 5, five steps leave 0.03, which the fmod below cuts to 0.01.
        while (accumulator + Slack >= Time::fixedDeltaTime && steps < Engine::maxFixedStepsPerFrame) {
            accumulator -= Time::fixedDeltaTime;
            ++steps;
        }
        if (accumulator + Slack >= Time::fixedDeltaTime) // the backlog past the bound is dropped
            accumulator = std::fmod(accumulator, Time::fixedDeltaTime);
        // Slack lets a step run slightly early, which can leave the remainder just below zero.
        accumulator = std::max(accumulator, 0.0);
    }
    for (int i = 0; i < steps; ++i) {
        Time::fixedNow += Time::fixedDeltaTime;
        // Repeated for each step, so that a component made during one fixed step can take part in
        // the next.
        World::StartPending();
        // Set around the FixedUpdate calls alone: Start and AfterFixedStep run with it off.
        Time::inFixed = true;
        ForEachStepping("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        Time::inFixed = false;
        ForEachListener(&FrameListener::AfterFixedStep);
    }

    World::StartPending();
    ForEachStepping("Update", [](Component& c) { c.Update(); });
    World::RunInvocations();
    World::RunRoutines();
    // A component that became active in Update, a delayed call or a routine starts here and still
    // gets this frame's LateUpdate. One that appears during LateUpdate starts in the next frame.
    World::StartPending();
    ForEachStepping("LateUpdate", [](Component& c) { c.LateUpdate(); });

    ForEachListener(&FrameListener::Render);
    ForEachListener(&FrameListener::BeforeGUI);
    ForEachStepping("OnGUI", [](Component& c) { c.OnGUI(); });
    ForEachListener(&FrameListener::AfterGUI);

    // Before FreeDoomed, so that what falls due in this frame is also freed in it.
    RunTimedDestroys();
    World::FreeDoomed();
    // Cleared before pending scene work is processed, so InFrame() is already false there and in
    // the listeners' EndFrame. The second FreeDoomed takes what the scene work destroyed.
    w.inFrame = false;
    SceneManager::ProcessPending();
    World::FreeDoomed();
    ForEachListener(&FrameListener::EndFrame);
}

void Engine::Tick(double realSeconds)
{
    RunFrame(std::max(realSeconds, 0.0), false);
}

void Engine::Tick()
{
    RunFrame(Time::fixedDeltaTime, true);
}

bool Engine::InFrame()
{
    return World::Get().inFrame;
}

// Null and a listener already in the list are ignored, so each is called once per phase.
void Engine::AddListener(FrameListener* listener)
{
    if (listener && std::find(World::Get().listeners.begin(), World::Get().listeners.end(), listener) ==
                        World::Get().listeners.end())
        World::Get().listeners.push_back(listener);
}

void Engine::RemoveListener(FrameListener* listener)
{
    std::erase(World::Get().listeners, listener);
}

void Engine::Reset()
{
    World& w = World::Get();
    // Scenes go first, so that anything their teardown still puts into the lists is cleared with
    // them below.
    SceneManager::Reset();
    // A coroutine handle does not own its frame, so clearing the list alone would leak it. `top`
    // is null where the routine has already ended.
    for (auto& slot : w.routines)
        if (slot->top)
            slot->top.destroy();
    w.routines.clear();
    w.invocations.clear();
    w.timedDestroys.clear();
    w.startQueue.clear();
    w.listeners.clear();
    w.inFrame = false;
    accumulator = 0.0;
    maxFixedStepsPerFrame = 5;
    targetFrameRate = -1;
    runInBackground = false;
    Time::Reset();
}

// ---- Start ----------------------------------------------------------------------------------------------------

bool World::Steps(const Component& c)
{
    // The gate for every stepping callback. The owner is looked at only after the component is
    // known not to be destroyed.
    return c.started && c.enabledCalled && !c.IsDestroyed() && c.owner->scene() && c.isActiveAndEnabled();
}

void World::StartPending()
{
    World& w = Get();
    // A Start may queue further components; these form a new batch and start in the same call.
    // Creation order therefore holds within a batch, not across batches.
    while (!w.startQueue.empty()) {
        std::vector<Component*> batch;
        for (uint64_t handle : w.startQueue)
            if (auto* c = dynamic_cast<Component*>(Detail::Resolve(handle)))
                batch.push_back(c);
        w.startQueue.clear();
        std::sort(batch.begin(), batch.end(),
                  [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); });
        for (Component* c : batch) {
            // Checked again at its turn, because an earlier Start of the batch may have destroyed,
            // disabled or started it. It also covers a handle queued twice.
            if (c->started || c->IsDestroyed())
                continue;
            if (!c->isActiveAndEnabled()) {
                // Disabled before its first step: it starts when it is next enabled.
                continue;
            }
            // Set before the call, so that a Start that leads back here, or that fails, is not run
            // a second time.
            c->started = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::StartNow(SceneObject& object)
{
    std::vector<Component*> waiting;
    // An explicit stack instead of recursion. The order of the walk doesn't matter, since the
    // components found are sorted by creation below. Their entries in the start queue may remain:
    // StartPending skips what has started.
    std::vector<SceneObject*> open{&object};
    while (!open.empty()) {
        SceneObject* o = open.back();
        open.pop_back();
        for (const auto& c : o->Components())
            if (!c->started && !c->IsDestroyed() && c->enabledCalled && c->isActiveAndEnabled())
                waiting.push_back(c.get());
        for (Transform* child : o->transform().Children())
            open.push_back(&child->gameObject());
    }
    std::sort(waiting.begin(), waiting.end(),
              [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); });
    for (Component* c : waiting) {
        if (c->started || c->IsDestroyed() || !c->isActiveAndEnabled())
            continue;
        c->started = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
}

void Engine::StartNow(SceneObject& object)
{
    World::StartNow(object);
}

// ---- delayed calls --------------------------------------------------------------------------------------------

void Component::ScheduleInvoke(const Delegate<>& call, double seconds, double repeatSeconds)
{
    if (IsDestroyed())
        return;
    World& w = World::Get();
    // A negative delay counts as zero, and a repeat of zero or less means a single call. The
    // growing serial identifies the entry and breaks ties between equal due times.
    w.invocations.push_back(
        {Handle(), call, Time::time() + std::max(seconds, 0.0), repeatSeconds, w.nextInvocation++, false});
}

void Component::CancelInvoke(const Delegate<>& call)
{
    // Marks instead of erasing, as this may be called from within a delayed call; RunInvocations
    // sweeps the marked entries out at its end. IsInvoking has to leave them out for that reason.
    for (World::Invocation& i : World::Get().invocations)
        if (i.owner == Handle() && i.call == call)
            i.cancelled = true;
}

void Component::CancelInvoke()
{
    World::CancelInvocationsOf(Handle());
}

bool Component::IsInvoking(const Delegate<>& call) const
{
    for (const World::Invocation& i : World::Get().invocations)
        if (i.owner == Handle() && !i.cancelled && i.call == call)
            return true;
    return false;
}

bool Component::IsInvoking() const
{
    for (const World::Invocation& i : World::Get().invocations)
        if (i.owner == Handle() && !i.cancelled)
            return true;
    return false;
}

void World::CancelInvocationsOf(uint64_t owner)
{
    for (Invocation& i : Get().invocations)
        if (i.owner == owner)
            i.cancelled = true;
}

void World::RunInvocations()
{
    World& w = Get();
    // Serials rather than pointers, because a call may schedule another and move the vector's
    // storage. Calls scheduled during this phase are not in the list and wait for the next frame,
    // even with no delay.
    std::vector<uint64_t> due;
    for (const Invocation& i : w.invocations)
        if (!i.cancelled && i.due <= Time::time() + Slack)
            due.push_back(i.serial);
    auto find = [&](uint64_t serial) -> Invocation* {
        for (Invocation& i : w.invocations)
            if (i.serial == serial)
                return &i;
        return nullptr;
    };
    std::sort(due.begin(), due.end(), [&](uint64_t a, uint64_t b) {
        const Invocation* x = find(a);
        const Invocation* y = find(b);
        return x->due != y->due ? x->due < y->due : a < b;
    });
    for (uint64_t serial : due) {
        Invocation* i = find(serial);
        if (!i || i->cancelled)
            continue; // cancelled by an earlier call of this phase
        // Only the owner's existence counts here: a disabled component still gets its delayed
        // calls.
        Component* owner = dynamic_cast<Component*>(Detail::Resolve(i->owner));
        if (!owner) {
            i->cancelled = true;
            continue;
        }
        const Delegate<> call = i->call;
        // Settled before the call, so that a CancelInvoke made inside it sticks. The next due time
        // builds on the last one, not on the present: with a repeat of 0.1, a call due at 1.0 but
        // run at 1.25 is next due at 1.1, and so catches up by one call per frame.
        if (i->repeat > 0.0)
            i->due += i->repeat;
        else
            i->cancelled = true;
        // Works on the copied delegate; `i` may dangle once the call has scheduled something.
        Guard(*owner, "a delayed call", [&] { call(); });
    }
    std::erase_if(w.invocations, [](const Invocation& i) { return i.cancelled; });
}

// ---- routines -------------------------------------------------------------------------------------------------

namespace {

using RoutineHandle = std::coroutine_handle<Detail::RoutinePromise>;

// Follows the chain of routines awaiting one another to the one that is to be resumed. The result
// may already be finished, which RunRoutine checks.
RoutineHandle Innermost(RoutineHandle h)
{
    while (h.promise().inner && !h.done())
        h = h.promise().inner;
    return h;
}

// The frame test comes before the kind, so a timed wait of zero seconds still lasts until a later
// frame, and a predicate isn't asked before then. An empty predicate is never ready.
bool Ready(const Detail::RoutineWait& wait)
{
    using Kind = Detail::RoutineWait::Kind;
    if (wait.kind == Kind::None)
        return true;
    if (Time::frameCount() <= wait.frame)
        return false; // every wait lasts at least until the next frame
    switch (wait.kind) {
    case Kind::NextFrame:
        return true;
    case Kind::ScaledTime:
        return Time::time() + Slack >= wait.until;
    case Kind::RealTime:
        return Time::realtimeSinceStartup() + Slack >= wait.until;
    case Kind::Until:
        return wait.predicate && wait.predicate();
    default:
        return false;
    }
}

// A routine that is running now is destroyed once it has suspended; any other at once.
void StopRoutineIn(World::RoutineSlot& slot)
{
    // A coroutine frame can't be destroyed while its code is executing; RunRoutine sees the mark
    // and does it after the suspension.
    if (slot.running) {
        slot.stopped = true;
    } else {
        slot.top.destroy();
        slot.top = nullptr;
    }
}

} // namespace

RoutineId Component::StartRoutine(Routine routine)
{
    if (!routine.Valid())
        return {};
    if (!isActiveAndEnabled()) {
        Log::Warning("{} on '{}': a routine can't start while the component is disabled or its object hidden",
                     Type().name, owner ? owner->name : std::string("?"));
        return {};
    }
    World& w = World::Get();
    auto slot = std::make_unique<World::RoutineSlot>();
    slot->owner = Handle();
    slot->id = w.nextRoutine++;
    slot->top = routine.Release();
    // The slot sits behind a unique_ptr, so this reference holds even if the routine starts others
    // and the vector grows.
    World::RoutineSlot& s = *slot;
    const RoutineId id{s.id};
    w.routines.push_back(std::move(slot));
    // Runs up to the first wait before the caller gets the id. A routine that never waits is over
    // by then, and its id names nothing that could be stopped.
    World::RunRoutine(s, true);
    return id;
}

void Component::StopRoutine(RoutineId id)
{
    // The owner must match too: a component can't stop another's routine by its id.
    for (auto& slot : World::Get().routines)
        if (slot->id == id.value && slot->owner == Handle() && slot->top)
            StopRoutineIn(*slot);
}

void World::StopRoutinesOf(uint64_t owner)
{
    for (auto& slot : Get().routines)
        if (slot->owner == owner && slot->top)
            StopRoutineIn(*slot);
}

// Resumes the routine when its wait is over (or at once when `first`), and keeps resuming outer routines whose
// inner one returned. A routine stopped while it ran is destroyed once it has suspended.
void World::RunRoutine(RoutineSlot& slot, bool first)
{
    if (!slot.top || slot.running)
        return;
    RoutineHandle h = Innermost(slot.top);
    if (!first && !Ready(h.promise().wait))
        return;
    slot.running = true;
    // Cleared before resuming, so that the old wait can't be taken for the one the routine sets
    // when it next suspends.
    h.promise().wait = {};
    h.resume();
    // If A awaits B and B awaits C, the return of C resumes B at once, and if B then returns too,
    // A follows in the same frame. The loop ends when something waits again, the outermost is
    // done, or the routine was stopped.
    while (!slot.stopped) {
        h = Innermost(slot.top);
        if (!h.done())
            break;
        if (h == slot.top)
            break;
        RoutineHandle outer = h.promise().outer;
        // Unlinked before the resume, or Innermost would find the finished routine again.
        outer.promise().inner = nullptr;
        outer.promise().wait = {};
        outer.resume(); // its await_resume passes on a failure of the inner routine
    }
    slot.running = false;
    // A failure is held as an exception_ptr, so it is rethrown here to get at its message. One
    // from a routine that was stopped goes unlogged.
    if (slot.top.done() && slot.top.promise().failure && !slot.stopped) {
        Component* owner = dynamic_cast<Component*>(Detail::Resolve(slot.owner));
        try {
            std::rethrow_exception(slot.top.promise().failure);
        } catch (const std::exception& error) {
            if (owner)
                LogFailure(*owner, "a routine", error.what());
            else
                Log::Error("a routine failed: {}", error.what());
        } catch (...) {
            Log::Error("a routine failed");
        }
    }
    if (slot.stopped || slot.top.done()) {
        slot.top.destroy();
        slot.top = nullptr;
    }
}

void World::RunRoutines()
{
    World& w = Get();
    // Routines started during the pass have already run their first part and wait for the next
    // frame. Slots are erased only after the loop, which keeps the indexes valid.
    const size_t count = w.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *w.routines[i];
        if (slot.top && Detail::Resolve(slot.owner))
            RunRoutine(slot, false);
    }
    CompactRoutines();
}

void World::CompactRoutines()
{
    // A running slot stays, because RunRoutine still holds a reference to it.
    std::erase_if(Get().routines, [](const std::unique_ptr<RoutineSlot>& s) { return !s->top && !s->running; });
}

} // namespace Platform
