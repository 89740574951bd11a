#pragma once
// The snapshot recorder of a spawned object: per saved frame, a filtered recorder snapshot of every component of
// the object (and its children) that implements OvakInterface, and the stepping of the object's OvakBehaviour
// components on behalf of the simulation. The history holds every saved frame and is never trimmed.
#include <cstdint>
#include <map>
#include <memory>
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

// The snapshot sets of one object by frame. Consecutive frames that saved the same set share one copy, so that an
// object that waits inactive in the spawned-object list (or has no recorded component) costs one entry however
// long it stays there; otherwise it is a map from frame to set, entries replaced or added, never removed.
class SnapshotHistory
{
public:
    using Set = std::vector<TrackableInterface>;

    // The set saved for `frame`, or null when that frame was never saved.
    const Set* Find(int64_t frame) const;
    bool contains(int64_t frame) const { return Find(frame) != nullptr; }
    // Stores `set` as the set of `frame`, replacing what that frame held.
    void Store(int64_t frame, Set set);
    // The number of frames held, and of the shared copies that hold them.
    size_t size() const;
    size_t runs() const { return byFirst.size(); }

private:
    struct Run
    {
        int64_t last;
        std::shared_ptr<const Set> set;
    };
    std::map<int64_t, Run>::iterator RunOf(int64_t frame);

    std::map<int64_t, Run> byFirst; // first frame of each run → the run
};

class MrFusion : public Platform::Component
{
    VELLMOR_COMPONENT(MrFusion)
public:
    bool debugger = false;    // warn about a snapshot entry whose restore yields none
    bool resetTracks = false; // no operation reads it
    SnapshotHistory gameHistory;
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
