#pragma once
// Story mode: the default story, one story per character, and the characters each mode offers.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

// One battle of a story, with the conversations around it.
struct StoryModeBattle
{
    std::shared_ptr<Platform::Template> conversationBeforeBattle;
    std::shared_ptr<Platform::Template> conversationAfterBattle;
    int32_t opponentCharacterIndex = 0; // index into the configuration's characters
    std::vector<int32_t> possibleStagesIndexes;

    static void Describe(Reflect::Fields<StoryModeBattle>& f);
};

struct FightsGroup
{
    int32_t maxFights = 4;
    FightsGroupMode mode = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder;
    std::string name;
    std::vector<StoryModeBattle> opponents;

    static void Describe(Reflect::Fields<FightsGroup>& f);
};

struct CharacterStory
{
    std::shared_ptr<Platform::Template> opening; // story screens
    std::shared_ptr<Platform::Template> ending;
    std::vector<FightsGroup> fightsGroups;

    static void Describe(Reflect::Fields<CharacterStory>& f);
};

// The stories of single characters, by character index; an entry may hold no story. Keys keep their order.
struct CharacterStories
{
    struct Entry
    {
        int32_t characterIndex = 0;
        std::shared_ptr<CharacterStory> story;

        static void Describe(Reflect::Fields<Entry>& f);
    };
    std::vector<Entry> entries;

    // The story for `characterIndex`, or null when none is set.
    const CharacterStory* Find(int32_t characterIndex) const;
    // Sets (or replaces) the story for `characterIndex`.
    void Set(int32_t characterIndex, std::shared_ptr<CharacterStory> story);

    static void Describe(Reflect::Fields<CharacterStories>& f);
};

struct StoryMode
{
    bool useSameStoryForAllCharacters = false;
    bool canCharactersFightAgainstThemselves = false;
    CharacterStory defaultStory;
    std::vector<int32_t> selectableCharactersInStoryMode;
    std::vector<int32_t> selectableCharactersInVersusMode;
    CharacterStories characterStories;

    static void Describe(Reflect::Fields<StoryMode>& f);
};

} // namespace Ovak3D
