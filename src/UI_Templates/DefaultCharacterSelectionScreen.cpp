/*
 * Runs the fighter grid for two players, from the first hover to the step to the next screen.
 * OnShow prepares the slots, the lock overlays and the first hovers; stick and key moves then end
 * in SetHoverIndex, which refreshes that side's name and preview and after that the cursors. The
 * chosen characters are kept in Ovak rather than here, so UpdateHud reads them back from there and
 * Reselectbtn clears them there. One index addresses the grid, the selectable characters, the
 * companion's lists and the config's characters, so all of them must keep the same order. OnHide
 * destroys the 3D objects built while the screen was up.
 */
#include "UI_Templates/DefaultCharacterSelectionScreen.h"

#include <algorithm>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/Analytics.h"
#include "UI_Templates/ScreenHelpers.h"

using FPLibrary::Fix64;
using Ovak3D::GameMode;
using Ovak3D::OvakScreenExtensions;
using ScreenHelpers::SetShown;

// Falls back to a new lookup while the stored reference is empty, as it is before OnShow has
// filled it. The result can still be null, so callers test it.
CustomCharacterSelection* DefaultCharacterSelectionScreen::Companion() const
{
    return customCharacterSelection ? customCharacterSelection.Get() : ScreenHelpers::FindCompanion();
}

// ---- showing ------------------------------------------------------------------------------------------------------

void DefaultCharacterSelectionScreen::OnShow()
{
    CharacterSelectionScreen::OnShow();
    ScreenHelpers::PlaceMainCamera(camerapos, camerarot);
    // Built in 3D mode alone. The reference is kept so that OnHide can destroy the object;
    // otherwise another copy would be left behind with each show.
    if (displayMode == DisplayMode::CharacterGameObject && background3dPrefab)
        background = &Platform::Instantiate(*background3dPrefab);
    ScreenHelpers::LoadBackdropScene();

    // The list is filled again below on each show. Without the clear, a second show would hold
    // every button twice and ButtonInteraction's positions would no longer match the grid.
    characterButtonsWhiteList.clear();
    if (hudPlayer2)
        hudPlayer2->SetHidden(true);
    SetShown(reselectbtn, false);
    SetShown(purchaseChrBtn, false);
    SetShown(lockicon, false);
    if (characterPricetxt && characterPricetxt->transform().parent())
        characterPricetxt->transform().parent()->gameObject().SetActive(false);
    customCharacterSelection = ScreenHelpers::FindCompanion();
    CustomCharacterSelection* companion = Companion();
    if (companion)
        companion->SetCameraPos();

    // Character 0 is always owned.
    if (ResourceManager::Instance && !ResourceManager::Instance->IsCharacterUnlocked(0)) {
        // This has to come before the overlay loop, which reads both the ownership and the
        // companion's isUnlocked flags; done later, slot 0 could still be drawn with its lock.
        ResourceManager::Instance->UnlockCharacter(0);
        if (companion)
            companion->CheckUnlockCharacters();
    }

    // Child 0 of a slot is its lock overlay. Slots without children have none to switch and are
    // passed over.
    for (size_t i = 0; i < characters.size(); ++i) {
        Platform::Image* slot = characters[i].Get();
        if (!slot || slot->transform().childCount() == 0)
            continue;
        bool unlocked = IsUnlocked(static_cast<int32_t>(i));
        // Where the companion has an entry for this slot, its flag replaces the answer of
        // IsUnlocked.
        if (companion && i < companion->DummyCharacters.size() && companion->DummyCharacters[i])
            unlocked = companion->DummyCharacters[i]->isUnlocked;
        slot->transform().GetChild(0)->gameObject().SetActive(!unlocked);
    }

    for (size_t j = 0; j < characters.size(); ++j) {
        Platform::Image* slot = characters[j].Get();
        if (!slot)
            continue;
        // Slots past the last character are hidden, or show the placeholder sprite if one is set.
        // They are not added to the white list, so the cursor cannot land on them: with 12 slots
        // and 10 characters, slots 10 and 11 are left out.
        if (j >= selectableCharacters.size()) {
            slot->gameObject().SetActive(static_cast<bool>(noCharacterSprite));
            if (noCharacterSprite)
                slot->sprite = noCharacterSprite;
            continue;
        }
        slot->gameObject().SetActive(true);
        if (auto sprite = ScreenHelpers::WholeSprite(selectableCharacters[j]->profilePictureSmall)) {
            slot->sprite = sprite;
            slot->color = {1, 1, 1, 1}; // the picture as it is
        }
        auto* button = slot->gameObject().GetComponent<Platform::Button>();
        if (!button)
            button = &slot->gameObject().AddComponent<Platform::Button>();
        // The click listener is added together with the CharacterSlot component. On a later show
        // the component is found again and no second listener is added, so one click does not
        // count twice.
        auto* link = slot->gameObject().GetComponent<CharacterSlot>();
        if (!link) {
            link = &slot->gameObject().AddComponent<CharacterSlot>();
            button->onClick.AddListener(link, &CharacterSlot::Click);
        }
        // Set on every show, also for a slot component that already existed, so that its index
        // follows the present grid.
        link->screen = this;
        link->index = static_cast<int32_t>(j);
        characterButtonsWhiteList.push_back(button);
    }

    // The upper bound is raised to at least 0 because std::clamp needs a range that is not
    // reversed, which an empty list would give. With a highest index of 9, the default 999 of
    // player 2 becomes 9. A side played by the CPU keeps the hover it had.
    const int32_t last = GetMaxCharacterIndex();
    if (!Ovak::GetCPU(1))
        SetHoverIndex(1, std::clamp(defaultCharacterPlayer1, 0, std::max(last, 0)));
    if (!Ovak::GetCPU(2))
        SetHoverIndex(2, std::clamp(defaultCharacterPlayer2, 0, std::max(last, 0)));

    // Story mode has no opponent to pick here, so player 2's name and picture are put away.
    if (Ovak::gameMode == GameMode::StoryMode) {
        if (namePlayer2 && namePlayer2->transform().parent())
            namePlayer2->transform().parent()->gameObject().SetActive(false);
        SetShown(rawImageR, false);
        UpdateHud();
    } else {
        // Replaces player 2's default hover with the second unlocked character, also when the CPU
        // plays that side. With 0, 3 and 5 unlocked it lands on 3; with a single one unlocked the
        // default from above stands.
        if (companion) {
            const std::vector<int32_t> unlocked = companion->GetUnlockedCharacterIndices();
            if (unlocked.size() > 1)
                SetHoverIndex(2, unlocked[1]);
        }
        SetShown(rawImageL, true);
    }
}

void DefaultCharacterSelectionScreen::OnHide()
{
    // Each reference is cleared after its object is destroyed, so that the next show and
    // BuildPreview start from an empty slot and do not destroy the same object twice.
    for (Platform::Ref<Platform::SceneObject>* made : {&gameObjectPlayer1, &gameObjectPlayer2, &background}) {
        if (*made)
            Platform::Destroy(made->Get());
        *made = nullptr;
    }
    CharacterSelectionScreen::OnHide();
}

// ---- hover and cursors --------------------------------------------------------------------------------------------

void DefaultCharacterSelectionScreen::SetHoverIndex(int32_t player, int32_t characterIndex)
{
    // The base class handles the change first, then both hovers are forced into the list's range.
    // The range check below uses the index as it was passed in, so an index outside the list
    // leaves the side's name and preview as they are.
    CharacterSelectionScreen::SetHoverIndex(player, characterIndex);
    const int32_t last = std::max(GetMaxCharacterIndex(), 0);
    p1HoverIndex = std::clamp(p1HoverIndex, 0, last);
    p2HoverIndex = std::clamp(p2HoverIndex, 0, last);
    if (characterIndex >= 0 && characterIndex <= GetMaxCharacterIndex())
        ShowSide(player, characterIndex);
    // Player 1 moving onto or off player 2's fighter changes the costume that player 2's preview wears.
    if (player == 1 && gameObjectPlayer2 && MirrorsPlayer1(p2HoverIndex) != player2PreviewInCostume)
        BuildPreview(2, p2HoverIndex);
    UpdateHud();
}

// True when player 1 hovers the same fighter and that fighter has another costume to wear. With
// both players on 3 and no alternative costume listed for 3, the answer is false and both previews
// look alike. The comparison uses p1HoverIndex, so player 1's hover must be up to date before this
// is asked.
bool DefaultCharacterSelectionScreen::MirrorsPlayer1(int32_t index) const
{
    if (index != p1HoverIndex || index < 0 || static_cast<size_t>(index) >= Ovak::config->characters.size())
        return false;
    return !Ovak::config->characters[static_cast<size_t>(index)]->alternativeCostumes.empty();
}

// The index must already be inside the selectable list, since it is used here without a check;
// SetHoverIndex makes that check before it calls.
void DefaultCharacterSelectionScreen::ShowSide(int32_t player, int32_t index)
{
    const auto& character = selectableCharacters[static_cast<size_t>(index)];
    if (Platform::Text* name = (player == 1 ? namePlayer1 : namePlayer2).Get())
        name->text = character->characterName;

    if (displayMode == DisplayMode::CharacterPortrait) {
        Platform::Image* portrait = (player == 1 ? portraitPlayer1 : portraitPlayer2).Get();
        if (portrait && character->profilePictureBig)
            portrait->sprite = ScreenHelpers::WholeSprite(character->profilePictureBig);
        if (CustomCharacterSelection* companion = Companion()) {
            // The whole list is walked so that showing one preview character also hides the one
            // shown before it.
            auto& previews = player == 1 ? companion->leftplayers : companion->rightplayers;
            for (size_t i = 0; i < previews.size(); ++i)
                SetShown(previews[i], i == static_cast<size_t>(index));
        }
    } else if (!(player == 2 && Ovak::gameMode == GameMode::StoryMode)) {
        BuildPreview(player, index);
    }

    // Each player's cursor sits on its slot; the both-players cursor follows player 2's.
    auto place = [this](HudCursor* cursor, int32_t slot) {
        // A cursor whose slot has no anchor in portraits stays where it was.
        if (!cursor || slot < 0 || static_cast<size_t>(slot) >= portraits.size() || !portraits[slot])
            return;
        cursor->transform().SetParent(&portraits[slot]->transform(), false);
        // Zeroing the local position after the change of parent puts the cursor on its new anchor
        // rather than at the offset it had before.
        cursor->transform().localPosition = {0, 0, 0};
    };
    // All three are placed whichever player moved. The shared cursor can follow player 2 alone
    // because, outside story mode, it is shown just while both hovers are equal.
    place(hudPlayer1.Get(), p1HoverIndex);
    place(hudPlayer2.Get(), p2HoverIndex);
    place(hudBothPlayers.Get(), p2HoverIndex);
}

namespace {

// The selection animation; a character without one stands in the idle of its first stance rather than in its
// bind pose.
std::shared_ptr<Platform::AnimationClip> SelectionClip(const Ovak3D::CharacterInfo& character)
{
    if (character.selectionAnimation)
        return character.selectionAnimation;
    // Entries without a move set, and idle data without a clip, are passed over, so the clip may
    // come from a later entry. Null means that BuildPreview leaves the preview without an
    // animation.
    for (const Ovak3D::MoveSetEntry& entry : character.moveSetReferences)
        if (entry.reference)
            for (const auto& data : entry.reference->basicMoves.idle.animData)
                if (data.clip)
                    return data.clip;
    return nullptr;
}

} // namespace

// Replaces one side's 3D preview. The old object is destroyed and its slot emptied first, so an
// early return for want of a model leaves the side empty instead of showing the previous fighter.
// The index must be valid in the config's list, because at() throws otherwise.
void DefaultCharacterSelectionScreen::BuildPreview(int32_t player, int32_t index)
{
    Platform::Ref<Platform::SceneObject>& slot = player == 1 ? gameObjectPlayer1 : gameObjectPlayer2;
    if (slot)
        Platform::Destroy(slot.Get());
    slot = nullptr;
    const auto& character = Ovak::config->characters.at(static_cast<size_t>(index));
    const bool inCostume = player == 2 && MirrorsPlayer1(index);
    // Remembered even if no model is found. SetHoverIndex compares it with MirrorsPlayer1 to
    // decide whether player 1's move makes a rebuild of this preview necessary.
    if (player == 2)
        player2PreviewInCostume = inCostume;
    const Ovak3D::AltCostume* costume = inCostume ? &character->alternativeCostumes.front() : nullptr;
    // The costume supplies the model, the storage type and the path together; mixing them with the
    // character's own values could load the wrong model.
    std::shared_ptr<Platform::Template> model = costume ? costume->prefab : character->characterPrefab;
    const Ovak3D::PrefabStorageType storage =
        costume ? costume->characterPrefabStorage : character->characterPrefabStorage;
    const std::string& resource = costume ? costume->prefabResourcePath : character->prefabResourcePath;
    // A resource path takes the place of the directly linked model. If nothing loads from it, the
    // linked model is not used as a fallback and no preview is built.
    if (storage == Ovak3D::PrefabStorageType::ResourcesFolder && !resource.empty())
        model = Platform::AssetDatabase::Main().Load<Platform::Template>(resource);
    if (!model)
        return;

    const glm::vec3 at = player == 1 ? positionPlayer1 : positionPlayer2;
    // The rotation is turned into Euler angles so that the turn about the vertical axis can be
    // negated on its own for player 2: 90 degrees becomes -90, while x and z stay the same.
    glm::vec3 euler = Platform::EulerFromQuaternion(character->initialRotation.ToQuaternion());
    Platform::SceneObject& preview = Platform::Instantiate(*model, at, Platform::QuaternionFromEuler(euler));
    preview.name = character->characterName + " Preview";
    preview.transform().localScale =
        glm::vec3(float(character->initialScale.x), float(character->initialScale.y), float(character->initialScale.z));
    if (player == 2) {
        // Player 2 faces player 1.
        euler.y = -euler.y;
        preview.transform().SetEulerAngles(euler);
    }
    if (const auto clip = SelectionClip(*character)) {
        auto* clips = preview.GetComponent<Platform::ClipPlayer>();
        if (!clips)
            clips = &preview.AddComponent<Platform::ClipPlayer>();
        // Looped, so the preview keeps moving for as long as the player hovers the fighter. Play
        // is called just when the clip was really added.
        if (Platform::ClipState* idle = clips->AddClip(clip, "Idle")) {
            idle->wrapMode = Platform::WrapMode::Loop;
            clips->Play("Idle");
        }
    }
    slot = &preview;
}

// Works out every cursor's state from the hovers and from the choices held in Ovak, so it can be
// called again after any change. Outside story mode, hovers 3 and 5 show the two single cursors,
// while 3 and 3 hide both and show the shared one, which is marked as chosen once both players
// have a character.
void DefaultCharacterSelectionScreen::UpdateHud()
{
    const bool p1Chosen = static_cast<bool>(Ovak::GetPlayer1());
    const bool p2Chosen = static_cast<bool>(Ovak::GetPlayer2());
    // In story mode a cursor is shown for each side that the CPU does not play, and the shared
    // cursor stays hidden even if the hovers are equal.
    if (Ovak::gameMode == GameMode::StoryMode) {
        if (hudPlayer1) {
            hudPlayer1->SetHidden(Ovak::GetCPU(1));
            hudPlayer1->SetSelected(p1Chosen);
        }
        if (hudPlayer2) {
            hudPlayer2->SetHidden(Ovak::GetCPU(2));
            hudPlayer2->SetSelected(p2Chosen);
        }
        if (hudBothPlayers)
            hudBothPlayers->SetHidden(true);
        return;
    }
    const bool same = p1HoverIndex == p2HoverIndex;
    if (hudPlayer1) {
        hudPlayer1->SetHidden(same);
        hudPlayer1->SetSelected(p1Chosen);
    }
    if (hudPlayer2) {
        hudPlayer2->SetHidden(same);
        hudPlayer2->SetSelected(p2Chosen);
    }
    if (hudBothPlayers) {
        hudBothPlayers->SetHidden(!same);
        hudBothPlayers->SetSelected(p1Chosen && p2Chosen);
    }
}

// The hover is read back after the call instead of being compared with the argument, because
// SetHoverIndex may clamp it: asking for 12 while on the last index, 9, changes nothing and stays
// silent.
void DefaultCharacterSelectionScreen::MoveCursor(int32_t player, int32_t characterIndex)
{
    const int32_t before = GetHoverIndex(player);
    SetHoverIndex(player, characterIndex);
    if (GetHoverIndex(player) != before)
        Ovak::PlaySound(moveCursorSound);
}

// Turns a press into a direction, looks for the nearest allowed button that way and maps the
// button found back to its grid index. The unnamed parameters are not used; the sound is played by
// the overload that takes an index.
void DefaultCharacterSelectionScreen::MoveCursor(int32_t player, Fix64 horizontalAxis, Fix64 verticalAxis,
                                                 bool horizontalAxisDown, bool verticalAxisDown, bool, bool,
                                                 const Clip&)
{
    const int32_t hover = GetHoverIndex(player);
    // A player who has taken a character cannot move the cursor until that choice is cleared.
    if (Ovak::GetCharacterInfo(player) && hover >= 0 && hover <= GetMaxCharacterIndex())
        return;
    glm::vec3 direction{0, 0, 0};
    if (horizontalAxisDown)
        direction = {horizontalAxis > Fix64(0) ? 1.0f : -1.0f, 0, 0};
    // Tested second, so the vertical press wins when both arrive in one frame. Just the sign
    // counts: a vertical axis of -0.4 gives a step of -1.
    if (verticalAxisDown)
        direction = {0, verticalAxis > Fix64(0) ? 1.0f : -1.0f, 0};
    if (direction == glm::vec3(0, 0, 0) || hover < 0 || static_cast<size_t>(hover) >= characters.size() ||
        !characters[hover])
        return;
    // Built anew for each move, leaving out references whose button no longer exists.
    OvakScreenExtensions::WhiteList whiteList;
    for (const auto& s : characterButtonsWhiteList)
        if (s)
            whiteList.push_back(s.Get());
    Platform::SceneObject* next = OvakScreenExtensions::FindSelectableGameObject(&characters[hover]->gameObject(),
                                                                                 direction, wrapInput, whiteList);
    // The search returns an object, not an index. The slot already hovered does not count as a
    // move.
    for (size_t i = 0; i < characters.size(); ++i)
        if (next && characters[i] && &characters[i]->gameObject() == next && static_cast<int32_t>(i) != hover) {
            MoveCursor(player, static_cast<int32_t>(i));
            return;
        }
    MoveCursor(player, -1);
}

// ---- navigation ---------------------------------------------------------------------------------------------------

void DefaultCharacterSelectionScreen::DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                                                    const Ovak3D::InputDictionary* player1CurrentInputs,
                                                    const Ovak3D::InputDictionary* player2PreviousInputs,
                                                    const Ovak3D::InputDictionary* player2CurrentInputs)
{
    // Both players go through the same navigation, player 1 first. The callbacks capture the
    // player number by value, and confirm reads the hover when it runs, so it takes the fighter
    // hovered at that moment.
    for (int32_t player : {1, 2}) {
        const auto* previous = player == 1 ? player1PreviousInputs : player2PreviousInputs;
        const auto* current = player == 1 ? player1CurrentInputs : player2CurrentInputs;
        const OvakScreenExtensions::MoveCursorCallback move(
            [this, player](Fix64 h, Fix64 v, bool hDown, bool vDown, bool confirm, bool cancel, const Clip& sound) {
                MoveCursor(player, h, v, hDown, vDown, confirm, cancel, sound);
            },
            nullptr);
        const OvakScreenExtensions::ActionCallback confirm(
            [this, player](const Clip&) { TrySelectCharacter(GetHoverIndex(player), player); }, nullptr);
        const OvakScreenExtensions::ActionCallback cancel([this, player](const Clip&) { TryDeselectCharacter(player); },
                                                          nullptr);
        OvakScreenExtensions::SpecialNavigationSystem(*this, previous, current, move, confirm, cancel);
    }
}

// ---- taking characters --------------------------------------------------------------------------------------------

void DefaultCharacterSelectionScreen::OnCharacterSelectionAllowed(int32_t characterIndex, int32_t player)
{
    // The base class goes first because UpdateHud reads the chosen characters to mark the cursors.
    CharacterSelectionScreen::OnCharacterSelectionAllowed(characterIndex, player);
    UpdateHud();
}

int32_t DefaultCharacterSelectionScreen::GetMaxCharacterIndex() const
{
    return CharacterSelectionScreen::GetMaxCharacterIndex();
}

// A side without a character is skipped, so a story mode start with player 1 alone logs a single
// event.
void DefaultCharacterSelectionScreen::LogSelection()
{
    if (const auto p1 = Ovak::GetPlayer1())
        Analytics::LogEvent("character_selected", "character_1", p1->characterName);
    if (const auto p2 = Ovak::GetPlayer2())
        Analytics::LogEvent("character_selected", "character_2", p2->characterName);
}

// Story mode takes player 1's character here, a network match sends a request to the peer, and a
// local match confirms for the player whose turn it is.
void DefaultCharacterSelectionScreen::Nextbtn()
{
    if (Ovak::gameMode == GameMode::StoryMode) {
        // An earlier choice comes before the hover. IsUnlocked needs an index, so the character is
        // looked up in the list again. For a locked fighter at hover 2 the method returns before
        // SetPlayer1, and player 1 still has no choice.
        auto chosen = Ovak::GetPlayer1();
        if (!chosen && p1HoverIndex >= 0 && p1HoverIndex <= GetMaxCharacterIndex())
            chosen = selectableCharacters[static_cast<size_t>(p1HoverIndex)];
        // A locked character is never taken for free (nor kept, so the player may move on to another); one bought
        // a moment ago is owned by now.
        const auto it = std::find(selectableCharacters.begin(), selectableCharacters.end(), chosen);
        if (chosen && it != selectableCharacters.end() &&
            !IsUnlocked(static_cast<int32_t>(it - selectableCharacters.begin())))
            return;
        if (!Ovak::GetPlayer1() && chosen)
            Ovak::SetPlayer1(chosen);
        if (Ovak::GetPlayer1() || Ovak::GetPlayer2()) {
            GoToNextScreen();
            LogSelection();
        }
        SetShown(reselectbtn, true);
        return;
    }

    if (Ovak::IsConnected()) {
        // Over the network the confirmation goes through the peer, so that both sides take the character in the
        // same frame; the hovers it confirms are the same on both sides.
        if (Ovak::FluxCapacitor)
            Ovak::FluxCapacitor->RequestOptionSelection(Ovak::GetLocalPlayer(), int8_t(ConfirmOption));
        return;
    }
    ConfirmHovered(ChoosingPlayer());
}

// Option 100 confirms the hover that the player already has; other values go to the base class
// unchanged. A character index of 100 could therefore not be sent as a hover.
void DefaultCharacterSelectionScreen::SelectOption(int32_t option, int32_t player)
{
    if (option == ConfirmOption)
        ConfirmHovered(player);
    else
        CharacterSelectionScreen::SelectOption(option, player);
}

// Does nothing for a hover outside the list, a locked fighter or a player who already has one, so
// a repeated confirmation cannot replace a choice. The next screen follows on whichever
// confirmation completes the pair.
void DefaultCharacterSelectionScreen::ConfirmHovered(int32_t player)
{
    const int32_t hover = GetHoverIndex(player);
    if (hover < 0 || hover > GetMaxCharacterIndex() || IsLockedFor(player, hover) || Ovak::GetCharacterInfo(player))
        return;
    Ovak::SetPlayer(player, selectableCharacters[static_cast<size_t>(hover)]);
    UpdateHud();
    if (Ovak::GetPlayer1() && Ovak::GetPlayer2()) {
        GoToNextScreen();
        LogSelection();
    } else if (player == 1 && hudPlayer2) {
        hudPlayer2->SetHidden(p1HoverIndex == p2HoverIndex);
    }
    ShowStatusTxt(true, "Select Opponent");
    SetShown(reselectbtn, true);
}

// Drops the choices of both players, not just the last one made, and makes the whole grid
// clickable again.
void DefaultCharacterSelectionScreen::Reselectbtn()
{
    if (closing) // moving on: the choice stands (see TrySelectCharacter)
        return;
    if (Ovak::gameMode != GameMode::StoryMode)
        ShowStatusTxt(true, "Select Your Character");
    Ovak::SetPlayer1(nullptr);
    Ovak::SetPlayer2(nullptr);
    ButtonInteractionOn(true);
    if (hudPlayer2)
        hudPlayer2->SetHidden(true);
    // Comes last because it reads the cleared choices; its result decides which cursors are hidden
    // in the end.
    UpdateHud();
}

// Buys the hovered fighter with coins. Ownership is tested before the payment, so an owned fighter
// costs nothing, and the unlock follows a successful payment, so a refused one unlocks nothing.
void DefaultCharacterSelectionScreen::PurchaseCharacter()
{
    CustomCharacterSelection* companion = ScreenHelpers::FindCompanion();
    ResourceManager* wallet = ResourceManager::Instance.Get();
    // A negative hover counts as slot 0, which also keeps the cast to an unsigned type from giving
    // a huge index.
    const size_t hovered = static_cast<size_t>(std::max(hoveredCharacterIndex, 0));
    if (!companion || !wallet || hovered >= companion->DummyCharacters.size() || !companion->DummyCharacters[hovered])
        return;
    // The wallet is asked by the entry's own chrIndex, while the grid and the companion's list are
    // addressed by the hovered slot; keep the two apart when changing this.
    const int32_t id = companion->DummyCharacters[hovered]->chrIndex;
    const int32_t price = companion->DummyCharacters[hovered]->chrCost;
    if (wallet->IsCharacterUnlocked(id)) {
        Log::Info("Character already unlocked: {}", id);
        return;
    }
    if (!wallet->SpendCoins(price)) {
        Log::Info("Not enough coins to unlock character: {}", id);
        SetShown(notEnoughCoinsPanel, true);
        return;
    }
    wallet->UnlockCharacter(id);
    Log::Info("Character Unlocked: {}", id);
    SetShown(UnlockedPanel, true);
    SetShown(purchaseChrBtn, false);
    SetShown(lockicon, false);
    if (characterPricetxt && characterPricetxt->transform().parent())
        characterPricetxt->transform().parent()->gameObject().SetActive(false);
    SetShown(nextbtn, true);
    SetShown(characterSelectionPopUp, false);
    // OnShow sets the lock overlays just once per show, so this slot's overlay has to be switched
    // off here for the purchase to be seen at once.
    if (hovered < characters.size() && characters[hovered] && characters[hovered]->transform().childCount() > 0)
        characters[hovered]->transform().GetChild(0)->gameObject().SetActive(false);
    companion->CheckUnlockCharacters();
}

// The index is a position in the white list, which leaves out empty slots and those past the last
// character. Index 2 leaves the third button usable; an index outside the list, such as -1,
// disables them all.
void DefaultCharacterSelectionScreen::ButtonInteraction(int32_t index)
{
    for (size_t i = 0; i < characterButtonsWhiteList.size(); ++i)
        if (characterButtonsWhiteList[i])
            characterButtonsWhiteList[i]->SetInteractable(static_cast<int32_t>(i) == index);
}

void DefaultCharacterSelectionScreen::ButtonInteractionOn(bool enable)
{
    for (const auto& button : characterButtonsWhiteList)
        if (button)
            button->SetInteractable(enable);
}

// Binds names to the fields and button methods, the base class first. player2PreviewInCostume is
// not listed; BuildPreview sets it again with each preview of player 2.
void DefaultCharacterSelectionScreen::Describe(Reflect::Fields<DefaultCharacterSelectionScreen>& f)
{
    using S = DefaultCharacterSelectionScreen;
    f.Base<CharacterSelectionScreen>()("namePlayer1", &S::namePlayer1)("namePlayer2", &S::namePlayer2);
    f("displayMode", &S::displayMode)("portraitPlayer1", &S::portraitPlayer1)("portraitPlayer2", &S::portraitPlayer2);
    f("background3dPrefab", &S::background3dPrefab)("positionPlayer1", &S::positionPlayer1);
    f("positionPlayer2", &S::positionPlayer2)("characters", &S::characters)("portraits", &S::portraits);
    f("hudPlayer1", &S::hudPlayer1)("hudPlayer2", &S::hudPlayer2)("hudBothPlayers", &S::hudBothPlayers);
    f("noCharacterSprite", &S::noCharacterSprite)("rawImageL", &S::rawImageL)("rawImageR", &S::rawImageR);
    f("notEnoughCoinsPanel", &S::notEnoughCoinsPanel)("UnlockedPanel", &S::UnlockedPanel);
    f("defaultCharacterPlayer1", &S::defaultCharacterPlayer1)("defaultCharacterPlayer2", &S::defaultCharacterPlayer2);
    f("camerapos", &S::camerapos)("camerarot", &S::camerarot);
    f("characterButtonsWhiteList", &S::characterButtonsWhiteList)("background", &S::background);
    f("gameObjectPlayer1", &S::gameObjectPlayer1)("gameObjectPlayer2", &S::gameObjectPlayer2);
    f("customCharacterSelection", &S::customCharacterSelection);
    f.Op("Nextbtn", &S::Nextbtn).Op("Reselectbtn", &S::Reselectbtn).Op("PurchaseCharacter", &S::PurchaseCharacter);
    f.Op("ButtonInteraction", &S::ButtonInteraction).Op("ButtonInteractionOn", &S::ButtonInteractionOn);
}
