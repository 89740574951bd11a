// Bodies of the battle builder that are not written yet: each one fails loudly until the battle builder's own
// files replace it.
#include <stdexcept>

#include "Core/Manager/Ovak.h"

void Ovak::_StartGame(float)
{
    throw std::logic_error("not yet");
}

Ovak::ControlsScript* Ovak::SpawnCharacter(const CharacterInfoPtr&, int32_t, int32_t, FPLibrary::FPVector, bool,
                                           const std::shared_ptr<Ovak3D::MoveInfo>&,
                                           const std::shared_ptr<Ovak3D::MoveInfo>&, int32_t)
{
    throw std::logic_error("not yet");
}

void Ovak::RestartMatch()
{
    throw std::logic_error("not yet");
}
