#pragma once
// The progress of the running story: which story, which group and battle, and who was beaten in the group.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Definitions/Global/StoryMode.h"

namespace Ovak3D {

struct StoryModeInfo
{
    std::shared_ptr<CharacterStory> characterStory; // the story being played, or null
    bool canFightAgainstSelf = false;
    int32_t currentGroup = -1; // index into the story's fightsGroups; -1 before the first battle
    int32_t currentBattle = 0; // the battle's position within the current group
    const StoryModeBattle* currentBattleInformation = nullptr; // inside characterStory, or null
    std::vector<int32_t> defeatedOpponents;                    // character indices, each once, in order
};

} // namespace Ovak3D
