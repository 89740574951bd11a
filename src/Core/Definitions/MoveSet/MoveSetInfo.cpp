/*
 * Registers the fields of a move set for reflection, those of its base class first, and leaves
 * definitionOrder out.
 */
#include "Core/Definitions/MoveSet/MoveSetInfo.h"

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

void MoveSetInfo::Describe(Reflect::Fields<MoveSetInfo>& f)
{
    using R = MoveSetInfo;
    f.Base<OvakDataFile>()("gameplayType", &R::gameplayType)("combatStance", &R::combatStance);
    f("basicMoves", &R::basicMoves)("attackMoves", &R::attackMoves)("AM_File", &R::AM_File)("physics", &R::physics);
}

} // namespace Ovak3D
