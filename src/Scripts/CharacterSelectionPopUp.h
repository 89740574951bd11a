#pragma once
// The purchase popup of the character selection screen: shows the hovered character's name and price and buys it
// with coins through the wallet. The screen shows it by activating its object; a purchase, granted or refused,
// hides it 2 s later. Main thread only.
#include <cstdint>

#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
class RawImage;
class Text;
} // namespace Platform

class CustomCharacterSelection;
class DefaultCharacterSelectionScreen;

class CharacterSelectionPopUp : public Platform::Component
{
    VELLMOR_COMPONENT(CharacterSelectionPopUp)
public:
    Platform::Ref<Platform::Button> purchasebtn;
    Platform::Ref<Platform::SceneObject> UnlockedPanel;       // shown after a purchase
    Platform::Ref<Platform::SceneObject> notEnoughCoinsPanel; // shown when coins are short
    Platform::Ref<Platform::Text> characterPricetxt;          // its parent object is the price badge
    Platform::Ref<Platform::RawImage> RawImage;               // the preview picture (not touched by code)
    Platform::Ref<Platform::Text> characterNameTxt;
    // The screen that holds the popup, found among its parents each time it is shown.
    Platform::Ref<DefaultCharacterSelectionScreen> CharacterSelectionScreen;
    int32_t characterID = 0;
    int32_t characterCost = 0;
    Platform::Ref<CustomCharacterSelection> customCharacter;

    // Already bought: only logs. Otherwise spends the price and unlocks (unlocked panel, purchase button and
    // price badge hidden, the slot's lock mark hidden) or shows the not-enough-coins panel; either way the popup
    // hides 2 s later.
    void OnPurchaseButtonClick();

    void Awake() override;
    // Fills the popup from the companion's sale record at the screen's hovered index; a slot or character beyond
    // the data is an error of the data and fills nothing.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<CharacterSelectionPopUp>& f);

private:
    Platform::Routine HideAfter(double seconds);
    // The lock mark of the hovered slot: child 0 of the screen's slot image.
    void HideLockMark();
};
