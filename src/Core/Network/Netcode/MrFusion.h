#pragma once
// The snapshot recorder of a spawned object: per saved frame, a filtered recorder snapshot of every component of
// the object (and its children) that implements OvakInterface, and the stepping of the object's OvakBehaviour
// components on behalf of the simulation. The history grows by one entry per saved frame and is never trimmed.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Core/Network/Netcode/RecordVar.h"
#include "Core/Utils/OvakBehaviour.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

// One component and its snapshot.
struct TrackableInterface
{
    Platform::Ref<Platform::Component> ovakInterface;
    OvakNetcode::Tracker tracker;
};

class MrFusion : public Platform::Component
{
    VELLMOR_COMPONENT(MrFusion)
public:
    bool debugger = false;    // warn about a snapshot entry whose restore yields none
    bool resetTracks = false; // no operation reads it
    std::map<int64_t, std::vector<TrackableInterface>> gameHistory;
    std::vector<Platform::Ref<Platform::Component>> ovakInterfaces; // found once
    std::vector<Platform::Ref<OvakBehaviour>> ovakBehaviours;       // found once
    std::optional<std::vector<TrackableInterface>> track0;          // the first set ever saved

    // Fills each of the two lists, when still empty, from the object's components (interfaces: children too).
    void AssignComponents();
    void StartBehaviours();
    void UpdateBehaviours();
    void DestroyEvent();

    // Records every interface component for `frame` (replacing an entry of that frame).
    void SaveState(int64_t frame);
    // Restores the set of `frame`; a frame never saved is logged and changes nothing.
    void LoadState(int64_t frame);
    // Restores the first set ever saved, when there is one.
    void ResetTrack();

    static void Describe(Reflect::Fields<MrFusion>& f);

private:
    void Restore(const std::vector<TrackableInterface>& set);
};

} // namespace Ovak3D
