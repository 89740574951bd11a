// The campaign of story mode: who the next opponent is, on which stage, and when the story is over. The progress
// lives in `storyMode`; the screens between the battles come from the screen family.
#include <algorithm>

#include "Core/Camera/CameraFade.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Services/Random.h"
#include "Platform/Ui/EventSystem.h"

using Ovak3D::FightsGroup;
using Ovak3D::FightsGroupMode;
using Ovak3D::StoryModeBattle;

namespace {

float ScreenFadeDuration()
{
    return float(Ovak::config->gameGUI.screenFadeDuration);
}

bool WasDefeated(int32_t characterIndex)
{
    const auto& beaten = Ovak::storyMode.defeatedOpponents;
    return std::find(beaten.begin(), beaten.end(), characterIndex) != beaten.end();
}

// Whether the hero may meet the character at `characterIndex`.
bool MayMeet(int32_t characterIndex, const Ovak::CharacterInfoPtr& hero)
{
    if (Ovak::storyMode.canFightAgainstSelf)
        return true;
    const auto& characters = Ovak::config->characters;
    const bool known = characterIndex >= 0 && size_t(characterIndex) < characters.size() && characters[characterIndex];
    if (!known)
        return true;
    return !hero || characters[characterIndex]->characterName != hero->characterName;
}

const std::vector<FightsGroup>& Groups()
{
    static const std::vector<FightsGroup> none;
    return Ovak::storyMode.characterStory ? Ovak::storyMode.characterStory->fightsGroups : none;
}

bool InsideStory()
{
    return Ovak::storyMode.currentGroup >= 0 && size_t(Ovak::storyMode.currentGroup) < Groups().size();
}

// Battles a group holds: its own limit in the "several opponents" mode, every opponent in the other two.
int32_t BattlesIn(const FightsGroup& group)
{
    if (group.mode == FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder)
        return group.maxFights;
    return int32_t(group.opponents.size());
}

// A group always starts at its first battle with nobody beaten yet.
void EnterNextGroup()
{
    ++Ovak::storyMode.currentGroup;
    Ovak::storyMode.currentBattle = 0;
    Ovak::storyMode.defeatedOpponents.clear();
}

// The next battle of the group, or the first of the next group.
void Advance()
{
    const FightsGroup& group = Groups()[size_t(Ovak::storyMode.currentGroup)];
    if (Ovak::storyMode.currentBattle < BattlesIn(group) - 1)
        ++Ovak::storyMode.currentBattle;
    else
        EnterNextGroup();
}

// Picks one opponent of the current group, or moves on when this group can't give one.
const StoryModeBattle* ChooseInGroup(const Ovak::CharacterInfoPtr& hero)
{
    const FightsGroup& group = Groups()[size_t(Ovak::storyMode.currentGroup)];
    if (group.mode == FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder) {
        const int32_t at = Ovak::storyMode.currentBattle;
        if (at < 0 || size_t(at) >= group.opponents.size()) {
            EnterNextGroup();
            return nullptr;
        }
        const StoryModeBattle& battle = group.opponents[size_t(at)];
        if (MayMeet(battle.opponentCharacterIndex, hero))
            return &battle;
        Advance();
        return nullptr;
    }
    std::vector<const StoryModeBattle*> candidates;
    for (const StoryModeBattle& battle : group.opponents)
        if (!WasDefeated(battle.opponentCharacterIndex) && MayMeet(battle.opponentCharacterIndex, hero))
            candidates.push_back(&battle);
    if (candidates.empty()) {
        EnterNextGroup();
        return nullptr;
    }
    return candidates[size_t(Platform::Random::Range(0, int32_t(candidates.size())))];
}

void MoveOnAfterWin(const Ovak::CharacterInfoPtr& hero)
{
    if (Ovak::storyMode.currentGroup < 0) {
        if (Ovak::OnStoryModeStarted.HasSubscribers())
            Ovak::OnStoryModeStarted.Raise(hero.get());
        Ovak::storyMode.currentGroup = 0;
        Ovak::storyMode.currentBattle = 0;
    } else if (InsideStory()) {
        Advance();
    }
}

void SetOpponent(const StoryModeBattle& battle)
{
    const auto& characters = Ovak::config->characters;
    const int32_t index = battle.opponentCharacterIndex;
    const Ovak::CharacterInfoPtr opponent =
        index >= 0 && size_t(index) < characters.size() ? characters[size_t(index)] : nullptr;
    if (Ovak::GetCPU(1))
        Ovak::SetPlayer1(opponent);
    else
        Ovak::SetPlayer2(opponent);
}

// The stage of the current battle; a battle that names no stage keeps the stage already chosen.
void SetBattleStage(const StoryModeBattle& battle)
{
    const auto& indexes = battle.possibleStagesIndexes;
    if (Ovak::lastStageIndex < 0 || size_t(Ovak::lastStageIndex) >= indexes.size())
        return;
    const int32_t stage = indexes[size_t(Ovak::lastStageIndex)];
    const auto& stages = Ovak::config->stages;
    if (stage >= 0 && size_t(stage) < stages.size())
        Ovak::SetStage(stages[size_t(stage)]);
}

float pendingBattleFade = 0; // the second stage's fade while the first one fades out

void RunPendingBattle()
{
    if (Ovak::eventSystem)
        Ovak::eventSystem->SetEnabled(true);
    Ovak::_StartStoryModeBattle(pendingBattleFade);
}

} // namespace

void Ovak::StartStoryMode()
{
    StartStoryMode(1, ScreenFadeDuration());
}

void Ovak::StartStoryMode(int32_t playerNum)
{
    StartStoryMode(playerNum, ScreenFadeDuration());
}

void Ovak::StartStoryMode(int32_t playerNum, float fadeTime)
{
    playerWonLastStoryBattle = true;
    gameMode = Ovak3D::GameMode::StoryMode;
    SetCPU(1, playerNum == 2);
    SetCPU(2, playerNum == 1);
    ClearStoryMode();
    StartCharacterSelectionScreen(fadeTime);
}

void Ovak::ClearStoryMode()
{
    storyMode.characterStory = nullptr;
    storyMode.canFightAgainstSelf = config->storyMode.canCharactersFightAgainstThemselves;
    storyMode.currentGroup = -1;
    storyMode.currentBattle = -1;
    storyMode.currentBattleInformation = nullptr;
    storyMode.defeatedOpponents.clear();
}

std::shared_ptr<Ovak3D::CharacterStory> Ovak::GetCharacterStory(const CharacterInfoPtr& character)
{
    const Ovak3D::StoryMode& options = config->storyMode;
    // The default story is shared in place, so every caller sees the same story object.
    const std::shared_ptr<Ovak3D::CharacterStory> defaultStory(config, &config->storyMode.defaultStory);
    if (options.useSameStoryForAllCharacters)
        return defaultStory;
    const auto& selectable = options.selectableCharactersInStoryMode;
    for (size_t i = 0; i < config->characters.size(); ++i) {
        if (!character || config->characters[i] != character)
            continue;
        if (std::find(selectable.begin(), selectable.end(), int32_t(i)) == selectable.end())
            continue;
        for (const auto& entry : options.characterStories.entries)
            if (entry.characterIndex == int32_t(i) && entry.story)
                return entry.story;
    }
    return defaultStory;
}

void Ovak::SetCharacterStory(int32_t playerNum)
{
    storyMode.characterStory = GetCharacterStory(GetCharacterInfo(playerNum));
}

bool Ovak::IsStoryModeActive(int32_t playerNum)
{
    return storyMode.characterStory && storyMode.characterStory == GetCharacterStory(GetCharacterInfo(playerNum));
}

void Ovak::StartStoryModeBattle()
{
    StartStoryModeBattle(ScreenFadeDuration());
}

void Ovak::StartStoryModeBattle(float fadeTime)
{
    const float half = fadeTime * 0.5f;
    if (currentScreen && currentScreen->hasFadeOut) {
        if (eventSystem)
            eventSystem->SetEnabled(false);
        Ovak3D::CameraFade::StartAlphaFade(config->gameGUI.screenFadeColor, false, half, 0);
        pendingBattleFade = half;
        DelayLocalAction(Action(&RunPendingBattle), Fix64(fadeTime) / Fix64(2));
        return;
    }
    _StartStoryModeBattle(half);
}

void Ovak::_StartStoryModeBattle(int32_t groupNumber, float fadeTime)
{
    storyMode.currentGroup = groupNumber;
    _StartStoryModeBattle(fadeTime);
}

void Ovak::_StartStoryModeBattle(float fadeTime)
{
    const CharacterInfoPtr hero = GetCharacterInfo(GetCPU(1) ? 2 : 1);
    if (playerWonLastStoryBattle) {
        MoveOnAfterWin(hero);
        storyMode.currentBattleInformation = nullptr;
        while (!storyMode.currentBattleInformation && InsideStory())
            storyMode.currentBattleInformation = ChooseInGroup(hero);
    }

    const StoryModeBattle* battle = storyMode.currentBattleInformation;
    if (!battle) {
        if (OnStoryModeCompleted.HasSubscribers())
            OnStoryModeCompleted.Raise(hero.get());
        _StartStoryModeCongratulationsScreen(fadeTime);
        return;
    }
    SetOpponent(*battle);
    if (playerWonLastStoryBattle)
        lastStageIndex = Platform::Random::Range(0, int32_t(battle->possibleStagesIndexes.size()));
    // The stage is set before the conversation: a battle without one goes straight on to the loading screen,
    // which shows the stage, or to the battle itself.
    SetBattleStage(*battle);
    _StartStoryModeConversationBeforeBattleScreen(battle->conversationBeforeBattle, fadeTime);
}

void Ovak::WonStoryModeBattle()
{
    WonStoryModeBattle(ScreenFadeDuration());
}

void Ovak::WonStoryModeBattle(float fadeTime)
{
    const StoryModeBattle* battle = storyMode.currentBattleInformation;
    if (!battle)
        return;
    if (!WasDefeated(battle->opponentCharacterIndex))
        storyMode.defeatedOpponents.push_back(battle->opponentCharacterIndex);
    StartStoryModeConversationAfterBattleScreen(battle->conversationAfterBattle, fadeTime);
}
