// Per-frame snapshots of a spawned object's recorded components, and the stepping of its simulated behaviours.
#include "Core/Network/Netcode/MrFusion.h"

#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {

// Sets match only if they hold the same component objects in the same order with equal trackers.
// Store relies on this to decide which frames may share one copy.
bool SameSet(const SnapshotHistory::Set& a, const SnapshotHistory::Set& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].ovakInterface.Get() != b[i].ovakInterface.Get() || !(a[i].tracker == b[i].tracker))
            return false;
    return true;
}

} // namespace

std::map<int64_t, SnapshotHistory::Run>::iterator SnapshotHistory::RunOf(int64_t frame)
{
    // Runs never overlap, so the last one starting at or before `frame` is the only candidate.
    // With runs 10–14 and 20–22, frame 12 steps back from 20 to 10 and matches since 14 >= 12;
    // frame 16 reaches the same run but lies past its end; frame 5 has no run before it.
    auto it = byFirst.upper_bound(frame);
    if (it == byFirst.begin())
        return byFirst.end();
    --it;
    return it->second.last >= frame ? it : byFirst.end();
}

const SnapshotHistory::Set* SnapshotHistory::Find(int64_t frame) const
{
    // The cast only reuses the non-const lookup, which changes nothing.
    const auto it = const_cast<SnapshotHistory*>(this)->RunOf(frame);
    return it == byFirst.end() ? nullptr : it->second.set.get();
}

void SnapshotHistory::Store(int64_t frame, Set set)
{
    // A frame saved again leaves its run, which splits around it unless the set is the same.
    if (auto it = RunOf(frame); it != byFirst.end()) {
        if (SameSet(*it->second.set, set))
            return;
        // Key and run are copied out because the erase destroys them. Saving a different set for
        // frame 12 of the run 10–14 leaves 10–11 and 13–14, both still sharing the old set.
        const int64_t first = it->first;
        const Run run = it->second;
        byFirst.erase(it);
        if (first < frame)
            byFirst.emplace(first, Run{frame - 1, run.set});
        if (run.last > frame)
            byFirst.emplace(frame + 1, Run{run.last, run.set});
    }
    // Then it joins a neighbouring run that holds the same set, or starts one of its own.
    auto next = byFirst.find(frame + 1);
    if (next != byFirst.end() && !SameSet(*next->second.set, set))
        next = byFirst.end();
    auto previous = RunOf(frame - 1);
    if (previous != byFirst.end() && (previous->second.last != frame - 1 || !SameSet(*previous->second.set, set)))
        previous = byFirst.end();
    // A frame that fits both neighbours closes the gap: with equal runs 10–11 and 13–14, storing
    // 12 leaves the single run 10–14.
    if (previous != byFirst.end()) {
        previous->second.last = frame;
        if (next != byFirst.end()) {
            previous->second.last = next->second.last;
            byFirst.erase(next);
        }
    } else if (next != byFirst.end()) {
        // The key is the run's first frame, so growing a run backwards means inserting it again
        // under the new key; its `last` stays.
        Run run = next->second;
        byFirst.erase(next);
        byFirst.emplace(frame, std::move(run));
    } else {
        byFirst.emplace(frame, Run{frame, std::make_shared<const Set>(std::move(set))});
    }
}

size_t SnapshotHistory::size() const
{
    size_t frames = 0;
    // Both ends count: the run 10–14 holds 5 frames.
    for (const auto& [first, run] : byFirst)
        frames += size_t(run.last - first + 1);
    return frames;
}

void MrFusion::AssignComponents()
{
    // A list that already has entries is left alone, so calling this again adds no duplicates, but
    // components added later are not picked up either.
    if (ovakInterfaces.empty())
        for (Platform::Component* c : gameObject().GetComponentsInChildren<Platform::Component>(true))
            if (dynamic_cast<OvakNetcode::OvakInterface*>(c))
                ovakInterfaces.emplace_back(c);
    if (ovakBehaviours.empty())
        for (OvakBehaviour* b : gameObject().GetComponents<OvakBehaviour>())
            ovakBehaviours.emplace_back(b);
}

void MrFusion::StartBehaviours()
{
    for (const auto& b : ovakBehaviours)
        if (b)
            b->OvakStart();
}

void MrFusion::UpdateBehaviours()
{
    for (const auto& b : ovakBehaviours)
        if (b)
            b->OvakFixedUpdate();
}

void MrFusion::DestroyEvent()
{
    for (const auto& b : ovakBehaviours)
        if (b)
            b->OvakOnDestroy();
}

void MrFusion::SaveState(int64_t frame)
{
    std::vector<TrackableInterface> set;
    set.reserve(ovakInterfaces.size());
    for (const auto& c : ovakInterfaces) {
        TrackableInterface entry{c, {}};
        OvakNetcode::RecordVar::SaveStateTrackers(c.Get(), entry.tracker, true);
        set.push_back(std::move(entry));
    }
    // This must be asked before Store, which makes the frame known. `track0` likewise takes its
    // copy before the set is moved away.
    const bool isNew = !gameHistory.contains(frame);
    if (isNew && !track0)
        track0 = set;
    gameHistory.Store(frame, std::move(set));
}

void MrFusion::LoadState(int64_t frame)
{
    const SnapshotHistory::Set* set = gameHistory.Find(frame);
    if (!set) {
        Log::Error("Frame data not found ({})", frame);
        return;
    }
    Restore(*set);
}

void MrFusion::ResetTrack()
{
    if (track0)
        Restore(*track0);
}

void MrFusion::Restore(const std::vector<TrackableInterface>& set)
{
    for (const TrackableInterface& entry : set) {
        Platform::Component* target = entry.ovakInterface.Get();
        // The load comes first in the condition so that it runs whether or not `debugger` is set.
        // It yields null only for a null component; that entry is skipped and the remaining ones
        // are still restored.
        if (!OvakNetcode::RecordVar::LoadStateTrackers(target, entry.tracker) && debugger)
            Log::Warning("Empty interface found at '{}'", target ? target->Type().name : std::string("(destroyed)"));
    }
}

void MrFusion::Describe(Reflect::Fields<MrFusion>& f)
{
    f.Base<Platform::Component>();
    f("debugger", &MrFusion::debugger)("resetTracks", &MrFusion::resetTracks);
}

} // namespace Ovak3D
