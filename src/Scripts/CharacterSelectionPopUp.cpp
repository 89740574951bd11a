/*
 * Fills the purchase popup each time its object is activated and carries out the purchase when its
 * button is pressed. Awake finds the companion and Start connects the button; OnEnable then turns
 * the screen's hovered slot into a sale record and keeps that record's character id and cost. The
 * button handler works from these two kept values, so it charges the price that was read when the
 * popup opened. A routine deactivates the popup after a sale or a refusal, and OnDisable then puts
 * the preview camera back in place.
 */
#include "Scripts/CharacterSelectionPopUp.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Log/Log.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"

namespace {

// The badge is the text's parent, so the number and anything else under that parent appear and
// vanish together. A text without a parent is left as it is.
void ShowBadge(const Platform::Ref<Platform::Text>& priceText, bool shown)
{
    if (priceText && priceText->transform().parent())
        priceText->transform().parent()->gameObject().SetActive(shown);
}

} // namespace

void CharacterSelectionPopUp::Awake()
{
    // Inactive objects are searched too, so the companion is found even while its object is
    // switched off.
    customCharacter = Platform::FindObjectOfType<CustomCharacterSelection>(/*includeInactive=*/true);
}

void CharacterSelectionPopUp::Start()
{
    if (purchasebtn)
        purchasebtn->onClick.AddListener(this, &CharacterSelectionPopUp::OnPurchaseButtonClick);
}

void CharacterSelectionPopUp::OnEnable()
{
    CharacterSelectionScreen = gameObject().GetComponentInParent<DefaultCharacterSelectionScreen>();
    if (!CharacterSelectionScreen || !customCharacter)
        return;
    const int32_t hovered = CharacterSelectionScreen->hoveredCharacterIndex;
    const auto& records = customCharacter->DummyCharacters;
    // The hovered index counts slots, not character ids, and is checked before the list is read:
    // with 8 records both -1 and 8 stop here, as does an empty entry.
    if (hovered < 0 || hovered >= static_cast<int32_t>(records.size()) || !records[hovered]) {
        Log::Error("The purchase popup has no sale record for slot {}", hovered);
        return;
    }
    // From here on the id comes from the record: if slot 2 holds chrIndex 7, the name is read from
    // characters[7] and the wallet is asked about 7.
    characterID = records[hovered]->chrIndex;
    characterCost = records[hovered]->chrCost;
    if (characterPricetxt)
        characterPricetxt->text = std::to_string(characterCost);
    const auto config = Ovak::config;
    if (!config || characterID < 0 || characterID >= static_cast<int32_t>(config->characters.size())) {
        Log::Error("The purchase popup has no character {} in the configuration", characterID);
        return;
    }
    if (characterNameTxt && config->characters[characterID])
        characterNameTxt->text = config->characters[characterID]->characterName;
    // A purchase hides the button and the badge, and the same popup object serves the next
    // character, so both are shown again on each opening.
    if (purchasebtn)
        purchasebtn->gameObject().SetActive(true);
    ShowBadge(characterPricetxt, true);
    customCharacter->SetCameraPos();
}

void CharacterSelectionPopUp::OnDisable()
{
    if (customCharacter)
        customCharacter->SetCameraPos();
}

void CharacterSelectionPopUp::OnPurchaseButtonClick()
{
    Log::Info("Purchase button clicked!");
    if (!ResourceManager::Instance)
        return;
    ResourceManager& wallet = *ResourceManager::Instance;
    // Tested before any coins are spent, so an owned character is not charged twice. This return
    // also skips the hide routine, and the popup stays open.
    if (wallet.IsCharacterUnlocked(characterID)) {
        Log::Info("Character already unlocked: {}", characterID);
        return;
    }
    // SpendCoins both tries the payment and reports whether it went through, so the unlock must
    // stay inside this branch.
    if (wallet.SpendCoins(characterCost)) {
        wallet.UnlockCharacter(characterID);
        Log::Info("Character Unlocked: {}", characterID);
        if (UnlockedPanel)
            UnlockedPanel->SetActive(true);
        if (purchasebtn)
            purchasebtn->gameObject().SetActive(false);
        ShowBadge(characterPricetxt, false);
        HideLockMark();
    } else {
        Log::Info("Not enough coins to unlock character: {}", characterID);
        if (notEnoughCoinsPanel)
            notEnoughCoinsPanel->SetActive(true);
    }
    StartRoutine(HideAfter(2.0));
}

void CharacterSelectionPopUp::HideLockMark()
{
    if (!CharacterSelectionScreen)
        return;
    const int32_t hovered = CharacterSelectionScreen->hoveredCharacterIndex;
    const auto& slots = CharacterSelectionScreen->characters;
    if (hovered < 0 || hovered >= static_cast<int32_t>(slots.size()) || !slots[hovered])
        return;
    Platform::Transform& slot = slots[hovered]->transform();
    // The child count is checked first because a slot without children has no lock mark to fetch.
    if (slot.childCount() > 0)
        slot.GetChild(0)->gameObject().SetActive(false);
}

Platform::Routine CharacterSelectionPopUp::HideAfter(double seconds)
{
    co_await Platform::Wait(seconds);
    // Deactivating the object also leads to OnDisable, which resets the preview camera.
    gameObject().SetActive(false);
}

void CharacterSelectionPopUp::Describe(Reflect::Fields<CharacterSelectionPopUp>& f)
{
    // The fields marked RunTime are those that Awake and OnEnable fill in themselves.
    f.Base<Platform::Component>();
    f("purchasebtn", &CharacterSelectionPopUp::purchasebtn)("UnlockedPanel", &CharacterSelectionPopUp::UnlockedPanel)(
        "notEnoughCoinsPanel", &CharacterSelectionPopUp::notEnoughCoinsPanel)(
        "characterPricetxt", &CharacterSelectionPopUp::characterPricetxt)(
        "RawImage", &CharacterSelectionPopUp::RawImage)("characterNameTxt", &CharacterSelectionPopUp::characterNameTxt)(
        "CharacterSelectionScreen", &CharacterSelectionPopUp::CharacterSelectionScreen,
        Reflect::Field::RunTime)("characterID", &CharacterSelectionPopUp::characterID, Reflect::Field::RunTime)(
        "characterCost", &CharacterSelectionPopUp::characterCost,
        Reflect::Field::RunTime)("customCharacter", &CharacterSelectionPopUp::customCharacter, Reflect::Field::RunTime);
    f.Op("OnPurchaseButtonClick", &CharacterSelectionPopUp::OnPurchaseButtonClick);
}
