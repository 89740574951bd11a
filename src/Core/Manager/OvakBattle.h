#pragma once
// What the battle builder's files share: the move sets of a character as a battle reads them.
#include <memory>
#include <vector>

#include "Core/Manager/Ovak.h"

namespace Ovak3D {
class MoveSetInfo;
}

namespace OvakBattle {

// The character's move sets in the order of its references: a referenced set as it is, a named one loaded from
// the asset database. One that can't be read is one error line and is left out.
std::vector<std::shared_ptr<Ovak3D::MoveSetInfo>> MoveSetsOf(const Ovak3D::CharacterInfo& character);

} // namespace OvakBattle
