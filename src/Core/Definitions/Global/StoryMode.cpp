/*
 * Looks up and replaces the stories of single characters and lists the story records' fields for
 * reflection. Find() and Set() both scan the entries from the front, so they agree on the first
 * entry with a given index. Set() changes that entry in place or appends a new one, which keeps
 * the existing keys in order.
 */
#include "Core/Definitions/Global/StoryMode.h"

namespace Ovak3D {

// Null means either no entry or an entry without a story. The pointer is borrowed from the entry's
// shared_ptr, so do not keep it past a Set() for the same index.
const CharacterStory* CharacterStories::Find(int32_t characterIndex) const
{
    for (const Entry& entry : entries)
        if (entry.characterIndex == characterIndex)
            return entry.story.get();
    return nullptr;
}

// With keys 4 and 1, setting 4 keeps the order 4, 1, while setting 2 gives 4, 1, 2. A null story
// is stored too and does not remove the entry.
void CharacterStories::Set(int32_t characterIndex, std::shared_ptr<CharacterStory> story)
{
    for (Entry& entry : entries)
        if (entry.characterIndex == characterIndex) {
            entry.story = std::move(story);
            return;
        }
    entries.push_back({characterIndex, std::move(story)});
}

void CharacterStories::Entry::Describe(Reflect::Fields<Entry>& f)
{
    f("characterIndex", &Entry::characterIndex)("story", &Entry::story);
}

void CharacterStories::Describe(Reflect::Fields<CharacterStories>& f)
{
    f("entries", &CharacterStories::entries);
}

void StoryModeBattle::Describe(Reflect::Fields<StoryModeBattle>& f)
{
    using R = StoryModeBattle;
    f("conversationBeforeBattle", &R::conversationBeforeBattle);
    f("conversationAfterBattle", &R::conversationAfterBattle)("opponentCharacterIndex", &R::opponentCharacterIndex);
    f("possibleStagesIndexes", &R::possibleStagesIndexes);
}

void FightsGroup::Describe(Reflect::Fields<FightsGroup>& f)
{
    using R = FightsGroup;
    f("maxFights", &R::maxFights)("mode", &R::mode)("name", &R::name)("opponents", &R::opponents);
}

void CharacterStory::Describe(Reflect::Fields<CharacterStory>& f)
{
    using R = CharacterStory;
    f("opening", &R::opening)("ending", &R::ending)("fightsGroups", &R::fightsGroups);
}

void StoryMode::Describe(Reflect::Fields<StoryMode>& f)
{
    using R = StoryMode;
    f("useSameStoryForAllCharacters", &R::useSameStoryForAllCharacters);
    f("canCharactersFightAgainstThemselves", &R::canCharactersFightAgainstThemselves);
    f("defaultStory", &R::defaultStory)("selectableCharactersInStoryMode", &R::selectableCharactersInStoryMode);
    f("selectableCharactersInVersusMode", &R::selectableCharactersInVersusMode);
    f("characterStories", &R::characterStories);
}

} // namespace Ovak3D
