#pragma once
// The moves of one combat stance of a character: its basic moves, its attack moves, the baked hit-box maps of
// its clips and an optional physics override.
#include <memory>
#include <vector>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/MoveSet/BasicMoves.h"

namespace Ovak3D {

class MoveSetInfo : public OvakDataFile
{
public:
    GameplayType gameplayType = GameplayType::_2DFighter;
    CombatStances combatStance = CombatStances::Stance1; // the stance this set belongs to
    BasicMoves basicMoves;
    std::vector<std::shared_ptr<MoveInfo>> attackMoves;
    std::shared_ptr<AnimationMapData> AM_File; // baked per-frame hit-box positions for the stance's clips
    PhysicsData physics;                       // used instead of the character's when physicsOverride is set
    // The attack moves in the order of the file, kept when the list is first put in search order: every later
    // ordering starts from it, since the order of moves that tie in every key follows it (not a field of the file).
    std::vector<std::shared_ptr<MoveInfo>> definitionOrder;

    static void Describe(Reflect::Fields<MoveSetInfo>& f);
};

} // namespace Ovak3D
