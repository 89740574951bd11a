// Bodies of the battle builder that are not written yet: each one fails loudly until the battle builder's own
// files replace it.
#include <stdexcept>

#include "Core/Manager/Ovak.h"

void Ovak::_StartGame(float)
{
    throw std::logic_error("not yet");
}
