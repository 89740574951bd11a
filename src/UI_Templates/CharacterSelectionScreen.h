#pragma once
// Character selection: the characters selectable in the current game mode, one hovered position per player, the
// rules for taking and releasing a character, and the move on to the next screen. A character's position in this
// screen's list is also its id in the wallet, so the list shares the configuration's order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Base/OvakScreen.h"

namespace Platform {
class Text;
}

namespace Ovak3D {

class CharacterInfo;

class CharacterSelectionScreen : public OvakScreen
{
    VELLMOR_COMPONENT(CharacterSelectionScreen)
public:
    int32_t p1HoverIndex = 0;
    int32_t p2HoverIndex = 0;
    std::vector<std::shared_ptr<CharacterInfo>> selectableCharacters; // filled on show
    bool closing = false;              // the screen has started moving on: blocks a second move
    bool isHovered = false;            // set when shown
    int32_t hoveredCharacterIndex = 0; // the position last shown in the preview and purchase controls
    Platform::Ref<Platform::SceneObject> purchaseChrBtn;
    Platform::Ref<Platform::SceneObject> nextbtn;
    Platform::Ref<Platform::SceneObject> reselectbtn;
    Platform::Ref<Platform::SceneObject> lockicon;
    Platform::Ref<Platform::Text> characterPricetxt; // its parent object is the price panel
    Platform::Ref<Platform::Text> statustxt;
    Platform::Ref<Platform::SceneObject> characterSelectionPopUp; // the purchase popup's object

    // 1: player 1's hovered position, 2: player 2's; any other number throws std::out_of_range naming "player".
    virtual int32_t GetHoverIndex(int32_t player) const;
    // At the next step: out of the network match in a network game, else back to the main menu.
    virtual void GoToPreviousScreen();
    // The rules for `player` taking the character at `characterIndex` (negative: releasing).
    virtual void OnCharacterSelectionAllowed(int32_t characterIndex, int32_t player);
    // Logged, and stored when 0 ≤ index ≤ GetMaxCharacterIndex().
    virtual void SetHoverIndex(int32_t player, int32_t characterIndex);
    virtual void TrySelectCharacter(int32_t characterIndex, int32_t player);
    virtual int32_t GetMaxCharacterIndex() const;
    // Once per screen, after the screen fade: the story (story mode) or the stage selection.
    virtual void GoToNextScreen();

    void OnShow() override;
    void SelectOption(int32_t option, int32_t player) override { OnCharacterSelectionAllowed(option, player); }

    // The first player without a character takes its hovered one, or the one at `characterIndex`.
    void TrySelectCharacter();
    void TrySelectCharacter(int32_t characterIndex);
    // Both players release their characters (player 2 first); or one player.
    void TryDeselectCharacter();
    void TryDeselectCharacter(int32_t player);
    void ShowStatusTxt(bool show, const std::string& text);
    void ShowCharacterSelectionscreenToUnlock();
    // On the game's template: hover, cursors and (outside versus) only that grid button interactable.
    void HoverUpdate(int32_t player, int32_t characterIndex);
    void GoToMainMenuScreen();
    void GoToStageSelectionScreen();
    void GoToVersusModeScreen();
    // The network back end's LeaveMatch.
    void LeaveMatch();
    // The story of the human side (player 2 when player 1 is the computer), then its opening.
    void StartStoryMode();

    static void Describe(Reflect::Fields<CharacterSelectionScreen>& f);

protected:
    // The player that takes a choice offline: the first without a character.
    int32_t ChoosingPlayer() const;
    // Whether the wallet owns the character at a position of the list.
    bool IsUnlocked(int32_t characterIndex) const;
    // Locked in this device's wallet, for a player whose choices this device checks.
    bool IsLockedFor(int32_t player, int32_t characterIndex) const;
    void MoveOnAfterFade();
    void LeaveScreen();
};

} // namespace Ovak3D
