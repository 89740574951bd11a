/*
 * Turns choices of a list position into hovered, taken or released fighters, and moves the game to
 * the screen before or after this one. The TrySelectCharacter overloads lead to one rule method,
 * OnCharacterSelectionAllowed: offline they call it at once, while over a connection the choice
 * goes through the network layer and comes back by SelectOption. In story mode a tap gives player
 * 1 the character straight away; in the other modes it only moves the hover index. OnShow has to
 * run first, because it fills the list that the index checks measure against and clears both
 * players.
 */
#include "UI_Templates/CharacterSelectionScreen.h"

#include <stdexcept>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Log/Log.h"
#include "Platform/Ui/Graphic.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"

namespace Ovak3D {

namespace {

void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

int32_t CharacterSelectionScreen::GetHoverIndex(int32_t player) const
{
    if (player == 1)
        return p1HoverIndex;
    if (player == 2)
        return p2HoverIndex;
    throw std::out_of_range("player");
}

// Queued for the next step, so that a handler asking for it, such as a release in
// OnCharacterSelectionAllowed, finishes before the screen is left.
void CharacterSelectionScreen::GoToPreviousScreen()
{
    Ovak::DelaySynchronizedAction(Ovak::Action(this, &CharacterSelectionScreen::LeaveScreen), 1);
}

void CharacterSelectionScreen::LeaveScreen()
{
    if (Ovak::gameMode == GameMode::NetworkGame)
        LeaveMatch();
    else
        GoToMainMenuScreen();
}

// Without a resource manager there is no wallet to ask, so the character counts as locked.
bool CharacterSelectionScreen::IsUnlocked(int32_t characterIndex) const
{
    return ResourceManager::Instance && ResourceManager::Instance->IsCharacterUnlocked(characterIndex);
}

// Connected as local player 1, a character missing from this wallet is locked for player 1 and
// open for player 2. Offline the wallet decides for both players.
bool CharacterSelectionScreen::IsLockedFor(int32_t player, int32_t characterIndex) const
{
    // Each device keeps its own unlocks: over the network the peer's choice was checked on its side.
    return !IsUnlocked(characterIndex) && (!Ovak::IsConnected() || player == Ovak::GetLocalPlayer());
}

void CharacterSelectionScreen::OnCharacterSelectionAllowed(int32_t characterIndex, int32_t player)
{
    // Guards the list access below. With an empty list the maximum is -1, so 0 is turned away
    // while -1, a release, still passes.
    if (characterIndex > GetMaxCharacterIndex())
        return;
    const bool storyMode = Ovak::gameMode == GameMode::StoryMode;
    // A release has two meanings. While either player holds a character it gives back that of
    // `player`, or does nothing if that player has none; when nobody holds one it leaves the
    // screen.
    if (characterIndex < 0) {
        if (Ovak::GetPlayer1() || Ovak::GetPlayer2()) {
            if (Ovak::GetCharacterInfo(player)) {
                Ovak::PlaySound(cancelSound);
                Ovak::SetPlayer(player, nullptr);
            }
        } else {
            GoToPreviousScreen();
        }
        return;
    }

    const auto& character = selectableCharacters[static_cast<size_t>(characterIndex)];
    const int32_t other = player == 1 ? 2 : 1;
    // A player who already holds a character has to release it before another one can be taken.
    if (Ovak::GetCharacterInfo(player))
        return;
    if (Ovak::GetCharacterInfo(other) == character) {
        // Not taken twice by a tap, but hovered: Next takes the hovered fighter, so a tap can set up a mirror match
        // as the stick can. A new player owns one fighter, and training and two players need a second side.
        if (!storyMode) {
            SetShown(characterSelectionPopUp, false);
            HoverUpdate(player, characterIndex);
        }
        return;
    }
    SetShown(reselectbtn, storyMode);
    // A repeated tap on the position already shown stops here. The position is recorded only after
    // the checks above, so a tap on the other player's fighter does not change it.
    if (characterIndex == hoveredCharacterIndex)
        return;
    hoveredCharacterIndex = characterIndex;

    const bool locked = IsLockedFor(player, characterIndex);
    CustomCharacterSelection* companion = CustomCharacterSelection::instance.Get();
    // Player 1 receives even a locked character, which serves as the preview. The locked state
    // then chooses the controls: purchase button, lock and price panel for a locked one, the next
    // button for an owned one.
    if (storyMode) {
        Log::Info("story mode");
        Ovak::SetPlayer1(character);
        SetShown(purchaseChrBtn, locked);
        SetShown(lockicon, locked);
        if (characterPricetxt && characterPricetxt->transform().parent())
            characterPricetxt->transform().parent()->gameObject().SetActive(locked);
        SetShown(nextbtn, !locked);
        // DummyCharacters is read by the same position as the selectable list. A position past its
        // end, or an empty entry, leaves the price text as it was.
        if (characterPricetxt && companion && static_cast<size_t>(characterIndex) < companion->DummyCharacters.size() &&
            companion->DummyCharacters[static_cast<size_t>(characterIndex)])
            characterPricetxt->text =
                std::to_string(companion->DummyCharacters[static_cast<size_t>(characterIndex)]->chrCost);
        HoverUpdate(1, characterIndex);
        return;
    }

    Log::Info("player {} {}", player, locked ? "True" : "False");
    if (player == 2) {
        // Player 2 gets only the message for a locked fighter: returning before HoverUpdate leaves
        // the hover index on the earlier choice, whereas player 1 goes on to the purchase popup.
        if (locked) {
            Log::Info("player 2 selected");
            ShowStatusTxt(true, "Select Unlocked Character");
            return;
        }
        ShowStatusTxt(true, "Select Opponent");
    }
    HoverUpdate(player, characterIndex);
    // The offer to buy goes with the locked fighter: an owned one hovered takes it away.
    if (!locked) {
        SetShown(characterSelectionPopUp, false);
        return;
    }
    ShowCharacterSelectionscreenToUnlock();
    // Leaves one picture active at most: position 3 of five turns on the fourth and turns the
    // others off. A position past the end turns them all off.
    if (companion)
        for (size_t i = 0; i < companion->leftplayers.size(); ++i)
            if (companion->leftplayers[i])
                companion->leftplayers[i]->SetActive(i == static_cast<size_t>(characterIndex));
}

void CharacterSelectionScreen::SetHoverIndex(int32_t player, int32_t characterIndex)
{
    Log::Info("AAA{}", characterIndex);
    // A refused index keeps the earlier position, so a stored one can be used in the list. With an
    // empty list the maximum is -1 and no index is accepted.
    if (characterIndex < 0 || characterIndex > GetMaxCharacterIndex())
        return;
    if (player == 1)
        p1HoverIndex = characterIndex;
    else if (player == 2)
        p2HoverIndex = characterIndex;
}

// Once both players hold a character the offline answer stays 2, and OnCharacterSelectionAllowed
// then ignores the choice because player 2 already has one.
int32_t CharacterSelectionScreen::ChoosingPlayer() const
{
    if (Ovak::IsConnected())
        return Ovak::GetLocalPlayer();
    return Ovak::GetPlayer1() ? 2 : 1;
}

// A connected choice for the other side is dropped here. The index travels as a signed byte, so -1
// still means a release on arrival and positions up to 127 fit.
void CharacterSelectionScreen::TrySelectCharacter(int32_t characterIndex, int32_t player)
{
    // Once the screen moves on the choice stands: a release during the fade would start the fight without one.
    if (closing)
        return;
    if (!Ovak::IsConnected()) {
        OnCharacterSelectionAllowed(characterIndex, player);
        return;
    }
    // Over the network a player chooses only for its own side: the choice goes to the peer and comes back to
    // both sides through SelectOption in the same frame.
    if (player == Ovak::GetLocalPlayer() && Ovak::FluxCapacitor)
        Ovak::FluxCapacitor->RequestOptionSelection(player, int8_t(characterIndex));
}

void CharacterSelectionScreen::TrySelectCharacter()
{
    const int32_t player = ChoosingPlayer();
    TrySelectCharacter(GetHoverIndex(player), player);
}

void CharacterSelectionScreen::TrySelectCharacter(int32_t characterIndex)
{
    TrySelectCharacter(characterIndex, ChoosingPlayer());
}

// Player 2 has to go first offline. If only player 1 holds a character, the first call does
// nothing and the second releases it; the other way round, the first call would release it and the
// second, finding nobody with a character, would leave the screen.
void CharacterSelectionScreen::TryDeselectCharacter()
{
    if (Ovak::IsConnected()) {
        TrySelectCharacter(-1, Ovak::GetLocalPlayer());
        return;
    }
    TrySelectCharacter(-1, 2);
    TrySelectCharacter(-1, 1);
}

void CharacterSelectionScreen::TryDeselectCharacter(int32_t player)
{
    TrySelectCharacter(-1, player);
}

// The size becomes signed before the subtraction, so an empty list gives -1 rather than wrapping
// round to a huge unsigned value.
int32_t CharacterSelectionScreen::GetMaxCharacterIndex() const
{
    return static_cast<int32_t>(selectableCharacters.size()) - 1;
}

// The flag is set before the fade is queued, so a second press during the fade cannot queue
// MoveOnAfterFade again. It also makes TrySelectCharacter refuse further choices.
void CharacterSelectionScreen::GoToNextScreen()
{
    if (closing)
        return;
    closing = true;
    Ovak::DelaySynchronizedAction(Ovak::Action(this, &CharacterSelectionScreen::MoveOnAfterFade),
                                  Ovak::config->gameGUI.screenFadeDuration);
}

void CharacterSelectionScreen::MoveOnAfterFade()
{
    if (Ovak::gameMode == GameMode::StoryMode)
        StartStoryMode();
    else
        GoToStageSelectionScreen();
}

// The list is chosen before the hover positions are set, since SetHoverIndex checks them against
// its size. Clearing both players drops the characters of an earlier fight, so a release on the
// fresh screen leads back instead of giving one up.
void CharacterSelectionScreen::OnShow()
{
    OvakScreen::OnShow();
    if (Ovak::gameMode == GameMode::StoryMode) {
        selectableCharacters = Ovak::GetStoryModeSelectableCharacters();
    } else if (Ovak::gameMode == GameMode::TrainingMode) {
        selectableCharacters = Ovak::GetTrainingRoomSelectableCharacters();
    } else {
        selectableCharacters = Ovak::GetVersusModeSelectableCharacters();
        ShowStatusTxt(true, "Select Your Character");
    }
    Ovak::SetPlayer1(nullptr);
    Ovak::SetPlayer2(nullptr);
    SetHoverIndex(1, 0);
    SetHoverIndex(2, -1);
    isHovered = true;
}

void CharacterSelectionScreen::ShowStatusTxt(bool show, const std::string& text)
{
    if (!statustxt)
        return;
    statustxt->gameObject().SetActive(show);
    statustxt->text = text;
}

void CharacterSelectionScreen::ShowCharacterSelectionscreenToUnlock()
{
    if (!characterSelectionPopUp)
        return;
    // Shown afresh, so that a popup already open for another locked fighter reads the one hovered now.
    characterSelectionPopUp->SetActive(false);
    characterSelectionPopUp->SetActive(true);
}

// On a screen that is not a DefaultCharacterSelectionScreen the cast gives null, and even the
// hover index stays as it was.
void CharacterSelectionScreen::HoverUpdate(int32_t player, int32_t characterIndex)
{
    auto* screen = dynamic_cast<DefaultCharacterSelectionScreen*>(this);
    if (!screen)
        return;
    screen->SetHoverIndex(player, characterIndex);
    screen->UpdateHud();
    if (Ovak::gameMode != GameMode::VersusMode)
        screen->ButtonInteraction(characterIndex);
}

void CharacterSelectionScreen::GoToMainMenuScreen()
{
    Ovak::StartMainMenuScreen();
}

void CharacterSelectionScreen::GoToStageSelectionScreen()
{
    Ovak::StartStageSelectionScreen();
}

void CharacterSelectionScreen::GoToVersusModeScreen()
{
    Ovak::StartVersusModeScreen();
}

void CharacterSelectionScreen::LeaveMatch()
{
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->LeaveMatch();
}

void CharacterSelectionScreen::StartStoryMode()
{
    Ovak::SetCharacterStory(Ovak::GetCPU(1) ? 2 : 1);
    Ovak::StartStoryModeOpeningScreen();
}

void CharacterSelectionScreen::Describe(Reflect::Fields<CharacterSelectionScreen>& f)
{
    using S = CharacterSelectionScreen;
    f.Base<OvakScreen>()("p1HoverIndex", &S::p1HoverIndex)("p2HoverIndex", &S::p2HoverIndex);
    f("selectableCharacters", &S::selectableCharacters)("closing", &S::closing)("isHovered", &S::isHovered);
    f("hoveredCharacterIndex", &S::hoveredCharacterIndex)("purchaseChrBtn", &S::purchaseChrBtn);
    f("nextbtn", &S::nextbtn)("reselectbtn", &S::reselectbtn)("lockicon", &S::lockicon);
    f("characterPricetxt", &S::characterPricetxt)("statustxt", &S::statustxt);
    f("characterSelectionPopUp", &S::characterSelectionPopUp);
    // The casts pick one overload each, because the bare method name would be ambiguous. The form
    // without an index is registered under a name of its own.
    f.Op("TrySelectCharacter", static_cast<void (S::*)(int32_t)>(&S::TrySelectCharacter));
    f.Op("TrySelectHoveredCharacter", static_cast<void (S::*)()>(&S::TrySelectCharacter));
    f.Op("TryDeselectCharacter", static_cast<void (S::*)()>(&S::TryDeselectCharacter));
    f.Op("GoToPreviousScreen", &S::GoToPreviousScreen).Op("GoToMainMenuScreen", &S::GoToMainMenuScreen);
    f.Op("GoToStageSelectionScreen", &S::GoToStageSelectionScreen);
    f.Op("GoToVersusModeScreen", &S::GoToVersusModeScreen);
}

} // namespace Ovak3D
