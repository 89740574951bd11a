// Bodies of the battle builder that are not written yet: each one fails loudly until the battle builder's own
// files replace it.
#include <stdexcept>

#include "Core/Manager/Ovak.h"

void Ovak::_StartGame(float)
{
    throw std::logic_error("not yet");
}

void Ovak::SetChallengeVariables(int32_t)
{
    throw std::logic_error("not yet");
}

Platform::SceneObject* Ovak::SpawnGameObject(const Platform::Template&, const glm::vec3&, const glm::quat&,
                                             std::optional<int64_t>, bool, const std::string&)
{
    throw std::logic_error("not yet");
}

void Ovak::DestroyGameObject(Platform::SceneObject*, std::optional<int64_t>)
{
    throw std::logic_error("not yet");
}
