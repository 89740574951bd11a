#pragma once
// The game's character selection: a grid of character buttons with lock overlays (child 0 of each slot), the
// hovered character's name and big portrait or 3D preview per side, a cursor per player (and one for both on the
// same slot), Next and Reselect, and purchase of locked characters with coins.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/FPLibrary/Fix64.h"
#include "UI_Templates/CharacterSelectionScreen.h"
#include "UI_Templates/HudCursor.h"

namespace Platform {
class Image;
class Selectable;
class Sprite;
class Template;
class Text;
} // namespace Platform
class CustomCharacterSelection;

class DefaultCharacterSelectionScreen : public Ovak3D::CharacterSelectionScreen
{
    VELLMOR_COMPONENT(DefaultCharacterSelectionScreen)
public:
    VELLMOR_NESTED_ENUM(DisplayMode, int32_t, CharacterPortrait = 0, CharacterGameObject = 1)
    using Clip = std::shared_ptr<Platform::AudioClip>;

    Platform::Ref<Platform::Text> namePlayer1;
    Platform::Ref<Platform::Text> namePlayer2;
    // Portraits and the companion's preview characters, or 3D previews built by the screen.
    DisplayMode displayMode = DisplayMode::CharacterPortrait;
    Platform::Ref<Platform::Image> portraitPlayer1;
    Platform::Ref<Platform::Image> portraitPlayer2;
    std::shared_ptr<Platform::Template> background3dPrefab; // built on show in 3D mode
    glm::vec3 positionPlayer1{-4, 0, 0};                    // where the 3D previews stand
    glm::vec3 positionPlayer2{4, 0, 0};
    std::vector<Platform::Ref<Platform::Image>> characters; // one button image per grid slot
    std::vector<Platform::Ref<Platform::Image>> portraits;  // the cursors' anchor per grid slot
    Platform::Ref<HudCursor> hudPlayer1;
    Platform::Ref<HudCursor> hudPlayer2;
    Platform::Ref<HudCursor> hudBothPlayers;
    std::shared_ptr<Platform::Sprite> noCharacterSprite; // when set, slots beyond the list stay shown
    Platform::Ref<Platform::SceneObject> rawImageL;
    Platform::Ref<Platform::SceneObject> rawImageR;
    Platform::Ref<Platform::SceneObject> notEnoughCoinsPanel;
    Platform::Ref<Platform::SceneObject> UnlockedPanel;
    int32_t defaultCharacterPlayer1 = 0; // first hover positions, clamped to the list
    int32_t defaultCharacterPlayer2 = 999;
    glm::vec3 camerapos{0, 0, 0}; // main camera position and Euler angles (degrees) on show
    glm::vec3 camerarot{0, 0, 0};
    std::vector<Platform::Ref<Platform::Selectable>> characterButtonsWhiteList; // the grid: the only targets
    Platform::Ref<Platform::SceneObject> background;
    Platform::Ref<Platform::SceneObject> gameObjectPlayer1;
    Platform::Ref<Platform::SceneObject> gameObjectPlayer2;
    Platform::Ref<CustomCharacterSelection> customCharacterSelection; // found on show by its object name

    // Each player's cursor shown, hidden and marked as chosen by the game mode and the two hovers.
    virtual void UpdateHud();
    // Sets the player's hover; plays the cursor sound when it changed.
    virtual void MoveCursor(int32_t player, int32_t characterIndex);
    // The player's grid cursor moved by a stick or key press, within the grid.
    virtual void MoveCursor(int32_t player, FPLibrary::Fix64 horizontalAxis, FPLibrary::Fix64 verticalAxis,
                            bool horizontalAxisDown, bool verticalAxisDown, bool confirmButtonDown,
                            bool cancelButtonDown, const Clip& sound);

    void DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                       const Ovak3D::InputDictionary* player1CurrentInputs,
                       const Ovak3D::InputDictionary* player2PreviousInputs,
                       const Ovak3D::InputDictionary* player2CurrentInputs) override;
    void OnShow() override;
    void OnHide() override;
    void OnCharacterSelectionAllowed(int32_t characterIndex, int32_t player) override;
    void SetHoverIndex(int32_t player, int32_t characterIndex) override;
    int32_t GetMaxCharacterIndex() const override;

    // The option a network peer sends to confirm its hovered character.
    static constexpr int32_t ConfirmOption = 100;

    // A hovered character confirmed over the network, or a hover received from the peer.
    void SelectOption(int32_t option, int32_t player) override;

    // Buttons. Next confirms the choosing player's hovered character (over the network, through the peer).
    void Nextbtn();
    void Reselectbtn();
    void PurchaseCharacter();
    // Only the grid button at `index` interactable; or every one on or off.
    void ButtonInteraction(int32_t index);
    void ButtonInteractionOn(bool enable);

    static void Describe(Reflect::Fields<DefaultCharacterSelectionScreen>& f);

private:
    void ShowSide(int32_t player, int32_t index);
    // The 3D preview of player `player`; player 2's wears the costume of a mirror match when both hover one fighter.
    void BuildPreview(int32_t player, int32_t index);
    bool MirrorsPlayer1(int32_t index) const;

    bool player2PreviewInCostume = false;
    CustomCharacterSelection* Companion() const;
    void LogSelection();
    // The player takes its hovered character; once both have one, the next screen follows.
    void ConfirmHovered(int32_t player);
};
