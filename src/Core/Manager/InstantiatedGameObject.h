#pragma once
// The record of one object spawned during a battle. The match step shows and retires the object by its two
// frames instead of destroying it, so that rollback and replay can bring it back; the state capture stores them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {
class ParticleSystem;
}

namespace Ovak3D {

class MrFusion;

struct InstantiatedGameObject
{
    // A particle system of the copy with the simulation speed it had when it was spawned.
    using ParticleSpeeds = std::vector<std::pair<Platform::Ref<Platform::ParticleSystem>, float>>;

    std::string id; // unique within the battle; also the copy's name
    Platform::Ref<Platform::SceneObject> gameObject;
    Platform::Ref<MrFusion> mrFusion; // the copy's snapshot recorder, or null
    // Recorded only when particle speeds are under network control; otherwise none.
    std::optional<ParticleSpeeds> particles;
    int64_t creationFrame = 0;
    std::optional<int64_t> destructionFrame; // from this frame on the object counts as destroyed

    InstantiatedGameObject() = default;
    InstantiatedGameObject(std::string id, Platform::Ref<Platform::SceneObject> gameObject,
                           Platform::Ref<MrFusion> mrFusion, std::optional<ParticleSpeeds> particles,
                           int64_t creationFrame, std::optional<int64_t> destructionFrame)
        : id(std::move(id)), gameObject(std::move(gameObject)), mrFusion(std::move(mrFusion)),
          particles(std::move(particles)), creationFrame(creationFrame), destructionFrame(destructionFrame)
    {}

    // Whether frame `frame` lies in the object's life: at or after its creation and before its destruction.
    bool IsAliveAt(int64_t frame) const
    {
        return frame >= creationFrame && (!destructionFrame || frame < *destructionFrame);
    }
};

} // namespace Ovak3D
