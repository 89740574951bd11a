// Which characters each mode offers: those the configuration enables plus those the player has unlocked, the
// latter stored on the device as one name per line under "UCSM" (story mode) and "UCVM" (versus mode).
#include <algorithm>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Storage/StoredSettings.h"

namespace {

// These names are where existing saves are found; changing one would leave the player's earlier
// unlocks unread.
constexpr const char* StoryModeKey = "UCSM";
constexpr const char* VersusModeKey = "UCVM";

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The configured characters, in order, that exist and pass `test(index, character)`.
template <class Test>
std::vector<Ovak::CharacterInfoPtr> Selectable(Test test)
{
    std::vector<Ovak::CharacterInfoPtr> out;
    const auto& characters = Ovak::config->characters;
    // The index counts empty entries too, because the configuration refers to characters by
    // position. In a list of A, null, C, the character C is tested with 2, not 1.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] && test(int32_t(i), *characters[i]))
            out.push_back(characters[i]);
    return out;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further line break, find gives npos and min turns that into the end of the
        // text. For "Ann\n\nBob" the pieces are 0 to 3, an empty one at 4 that is dropped, and 5
        // to 8; start then becomes 9 and the loop ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The reverse of SplitLines: a break goes between names, never at the end. A name must not contain
// a line break itself, or it would be read back as two.
std::string JoinLines(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += name;
    }
    return out;
}

// A null or nameless character, or one already in the list, adds nothing, which keeps the list
// free of repeats. The store is written in each case.
void Unlock(std::vector<std::string>& list, const Ovak::CharacterInfoPtr& character)
{
    if (character && !character->characterName.empty() && !Contains(list, character->characterName))
        list.push_back(character->characterName);
    Ovak::SaveUnlockedCharacters();
}

void Remove(std::vector<std::string>& list, const Ovak::CharacterInfoPtr& character)
{
    if (character && !character->characterName.empty()) {
        // Names are matched exactly. A character that isn't in the list leaves it as it was.
        const auto it = std::find(list.begin(), list.end(), character->characterName);
        if (it != list.end())
            list.erase(it);
    }
    Ovak::SaveUnlockedCharacters();
}

} // namespace

std::vector<Ovak::CharacterInfoPtr> Ovak::GetStoryModeSelectableCharacters()
{
    // Either source is enough: the configuration lists positions, the player's unlocks list names.
    // Renaming a character therefore loses its unlock, while reordering the list affects only the
    // configured positions.
    return Selectable([](int32_t i, const Ovak3D::CharacterInfo& c) {
        return Contains(config->storyMode.selectableCharactersInStoryMode, i) ||
               Contains(unlockedCharactersInStoryMode, c.characterName);
    });
}

std::vector<Ovak::CharacterInfoPtr> Ovak::GetVersusModeSelectableCharacters()
{
    return Selectable([](int32_t i, const Ovak3D::CharacterInfo& c) {
        return Contains(config->storyMode.selectableCharactersInVersusMode, i) ||
               Contains(unlockedCharactersInVersusMode, c.characterName);
    });
}

std::vector<Ovak::CharacterInfoPtr> Ovak::GetTrainingRoomSelectableCharacters()
{
    // The union of the story and versus choices. Each configured entry is tested once, so a
    // character offered in both modes appears once.
    return Selectable([](int32_t i, const Ovak3D::CharacterInfo& c) {
        return Contains(config->storyMode.selectableCharactersInStoryMode, i) ||
               Contains(unlockedCharactersInStoryMode, c.characterName) ||
               Contains(config->storyMode.selectableCharactersInVersusMode, i) ||
               Contains(unlockedCharactersInVersusMode, c.characterName);
    });
}

// Replaces both lists with what is stored, so unsaved changes are lost. Awake calls it at
// start-up; an empty text gives an empty list.
void Ovak::LoadUnlockedCharacters()
{
    unlockedCharactersInStoryMode = SplitLines(Platform::StoredSettings::GetString(StoryModeKey));
    unlockedCharactersInVersusMode = SplitLines(Platform::StoredSettings::GetString(VersusModeKey));
}

// Writes both lists even if only one changed, followed by a single Save.
void Ovak::SaveUnlockedCharacters()
{
    Platform::StoredSettings::SetString(StoryModeKey, JoinLines(unlockedCharactersInStoryMode));
    Platform::StoredSettings::SetString(VersusModeKey, JoinLines(unlockedCharactersInVersusMode));
    Platform::StoredSettings::Save();
}

void Ovak::UnlockCharacterInStoryMode(const CharacterInfoPtr& character)
{
    Unlock(unlockedCharactersInStoryMode, character);
}

void Ovak::UnlockCharacterInVersusMode(const CharacterInfoPtr& character)
{
    Unlock(unlockedCharactersInVersusMode, character);
}

void Ovak::RemoveUnlockedCharacterInStoryMode(const CharacterInfoPtr& character)
{
    Remove(unlockedCharactersInStoryMode, character);
}

void Ovak::RemoveUnlockedCharacterInVersusMode(const CharacterInfoPtr& character)
{
    Remove(unlockedCharactersInVersusMode, character);
}

void Ovak::RemoveUnlockedCharactersInStoryMode()
{
    // Saving the emptied list stores an empty text, which SplitLines reads back as no names.
    // Characters enabled by the configuration stay selectable.
    unlockedCharactersInStoryMode.clear();
    SaveUnlockedCharacters();
}

void Ovak::RemoveUnlockedCharactersInVersusMode()
{
    unlockedCharactersInVersusMode.clear();
    SaveUnlockedCharacters();
}
