// Bodies that are not written yet: each one fails loudly until its topic file replaces it.
#include <stdexcept>

#include "Core/Manager/GameManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"

using FPLibrary::Fix64;
using Ovak3D::InputDictionary;

void Ovak::SetMainControlsScript(int32_t, int32_t)
{
    throw std::logic_error("not yet");
}

// SetCharacterController reaches this for its SimpleAI source, after it has checked the behaviour
// for null and set the controller's isCPU flag. It has no handler, so the exception passes
// straight through to its own caller.
void Ovak::SetSimpleAI(int32_t, const std::shared_ptr<Ovak3D::SimpleAIBehaviour>&)
{
    throw std::logic_error("not yet");
}

// SetCharacterController's RandomAI case calls this right after SetCPU(player, true), so isCPU is
// already true when the exception leaves.
void Ovak::SetRandomAI(int32_t)
{
    throw std::logic_error("not yet");
}

void Ovak::Awake()
{
    throw std::logic_error("not yet");
}

void Ovak::Start()
{
    throw std::logic_error("not yet");
}

void Ovak::Update()
{
    throw std::logic_error("not yet");
}

void Ovak::FixedUpdate()
{
    throw std::logic_error("not yet");
}

const Ovak::AddonClass* Ovak::SearchClass(std::string_view)
{
    throw std::logic_error("not yet");
}

bool Ovak::IsInstalled(std::string_view)
{
    throw std::logic_error("not yet");
}

Platform::SceneObject* Ovak::SpawnGameObject(const Platform::Template&, const glm::vec3&, const glm::quat&,
                                             std::optional<int64_t>, bool, const std::string&)
{
    throw std::logic_error("not yet");
}
