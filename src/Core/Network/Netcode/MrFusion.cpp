// Per-frame snapshots of a spawned object's recorded components, and the stepping of its simulated behaviours.
#include "Core/Network/Netcode/MrFusion.h"

#include "Platform/Log/Log.h"

namespace Ovak3D {

void MrFusion::AssignComponents()
{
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
    const bool isNew = !gameHistory.contains(frame);
    if (isNew && !track0)
        track0 = set;
    gameHistory[frame] = std::move(set);
}

void MrFusion::LoadState(int64_t frame)
{
    const auto it = gameHistory.find(frame);
    if (it == gameHistory.end()) {
        Log::Error("Frame data not found ({})", frame);
        return;
    }
    Restore(it->second);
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
