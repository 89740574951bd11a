/*
 * Tests the popup that offers a locked character for coins, together with the selection screen it
 * sits on, the wallet it pays from and the companion whose records hold the prices. SetUp builds
 * all of them by hand except the popup and its backdrop, which come from templates. An offer
 * starts at the screen's hovered slot; that slot's sale record gives the character id and price,
 * and the id gives the name from the configuration. A purchase takes the coins, unlocks the id in
 * the wallet and removes the lock on the slot, so slot and id must be kept apart throughout.
 */
#include <gtest/gtest.h>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CharacterSelectionPopUp.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"

using Platform::SceneObject;

namespace {

class PurchasePopupTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        auto config = std::make_shared<Ovak3D::GlobalInfo>();
        // The position in this list is the character id: Tovin is 0, Hollis 1 and Nix 2.
        for (const char* name : {"Tovin", "Hollis", "Nix"}) {
            auto character = std::make_shared<Ovak3D::CharacterInfo>();
            character->characterName = name;
            config->characters.push_back(character);
        }
        Ovak::config = config;
        wallet = &SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        wallet->gameMode = ResourceManager::GameMode::Live;
        // Slot 1 of the selection sells character 2 for 200 coins.
        auto& companionObject = SceneObject::Create("Charactersref");
        companion = &companionObject.AddComponent<CustomCharacterSelection>();
        // Slot 1 sells id 2, so the hovered slot leads to Nix. Using the slot number as an id
        // would show Hollis, which the tests would notice.
        for (auto [id, cost] : {std::pair{0, 0}, std::pair{2, 200}})
            AddSaleRecord(id, cost);
        SceneObject& screenObject = FromTemplate("ui/kit/Backdrop.json");
        screen = &screenObject.AddComponent<DefaultCharacterSelectionScreen>();
        for (int i = 0; i < 2; ++i) {
            auto& slot = SceneObject::Create("Slot", &screenObject.transform(), true);
            // The lock must be the slot's first child, since the tests look it up with
            // GetChild(0).
            SceneObject::Create("Lock", &slot.transform(), true);
            screen->characters.emplace_back(&slot.AddComponent<Platform::Image>());
        }
        screen->hoveredCharacterIndex = 1;
        auto tmpl = Platform::AssetDatabase::Main().Load<Platform::Template>("ui/PurchasePopup.json");
        popupObject = &Platform::Instantiate(*tmpl, &screenObject.transform());
        popup = popupObject->GetComponent<CharacterSelectionPopUp>();
        Frames(1);
    }
    // Appends to the companion's list, so the order of the calls decides the slots. The lists of
    // the screen and the companion have to match slot by slot.
    void AddSaleRecord(int32_t id, int32_t cost)
    {
        auto& record = SceneObject::Create("Preview", &companion->transform()).AddComponent<DummyCharacters>();
        record.chrIndex = id;
        record.chrCost = cost;
        companion->DummyCharacters.emplace_back(&record);
    }
    // Find's result is dereferenced directly, so the path must name an existing child of the
    // popup's template, spaces included, as in "No Coins".
    SceneObject& Child(const char* path) { return popupObject->transform().Find(path)->gameObject(); }
    // The frame after activation gives the popup time to fill in its texts before a test reads
    // them or presses a button.
    void Show()
    {
        popupObject->SetActive(true);
        Frames(1);
    }

    // These point at objects that belong to the scene; the fixture does not delete them. The test
    // framework makes a new fixture for every test, so SetUp fills them afresh.
    ResourceManager* wallet = nullptr;
    CustomCharacterSelection* companion = nullptr;
    DefaultCharacterSelectionScreen* screen = nullptr;
    SceneObject* popupObject = nullptr;
    CharacterSelectionPopUp* popup = nullptr;
};

TEST_F(PurchasePopupTest, ShowingItFillsTheHoveredSlotsNameAndPrice)
{
    Show();
    EXPECT_EQ(popup->characterID, 2);
    EXPECT_EQ(popup->characterCost, 200);
    EXPECT_EQ(popup->characterNameTxt->text, "Nix");
    EXPECT_EQ(popup->characterPricetxt->text, "200");
    EXPECT_TRUE(Child("Buy").activeSelf() && Child("Price").activeSelf());
}

TEST_F(PurchasePopupTest, ARefusedPurchaseShowsThePanelAndHidesThePopupLater)
{
    // One coin short of the price of 200, the closest amount that must still be refused. The
    // balance has to stay at 199.
    wallet->AddCoins(199);
    Show();
    popup->purchasebtn->Press();
    EXPECT_TRUE(Child("No Coins").activeSelf());
    EXPECT_FALSE(wallet->IsCharacterUnlocked(2));
    EXPECT_EQ(wallet->GetCoins(), 199);
    // Enough frames to outlast the delay after which the popup hides itself. The same count is
    // used below to show that it does not hide when nothing was bought.
    Frames(125);
    EXPECT_FALSE(popupObject->activeSelf());
}

TEST_F(PurchasePopupTest, APurchaseUnlocksTheCharacterAndClearsTheSlotsLock)
{
    wallet->AddCoins(250);
    Show();
    popup->purchasebtn->Press();
    EXPECT_TRUE(wallet->IsCharacterUnlocked(2));
    // 250 coins less the price of 200.
    EXPECT_EQ(wallet->GetCoins(), 50);
    EXPECT_TRUE(Child("Unlocked").activeSelf());
    EXPECT_FALSE(Child("Buy").activeSelf() || Child("Price").activeSelf());
    EXPECT_FALSE(screen->characters[1]->transform().GetChild(0)->gameObject().activeSelf());
    // The lock on slot 0 stays, which shows that the purchase clears the bought slot's lock and
    // leaves its neighbour alone.
    EXPECT_TRUE(screen->characters[0]->transform().GetChild(0)->gameObject().activeSelf());
    Frames(125);
    EXPECT_FALSE(popupObject->activeSelf());

    // Already bought: it only logs, spends nothing and stays open.
    Show();
    popup->purchasebtn->Press();
    EXPECT_EQ(wallet->GetCoins(), 50);
    Frames(125);
    EXPECT_TRUE(popupObject->activeSelf());
}

} // namespace

TEST_F(PurchasePopupTest, TheSelectionOffersEachLockedFighterHoveredAndTakesTheOfferAwayOverAnOwnedOne)
{
    // A third slot sells character 1 for 150 coins; the popup belongs to the screen, in a versus selection.
    AddSaleRecord(1, 150);
    auto& third = SceneObject::Create("Slot", &screen->transform(), true);
    SceneObject::Create("Lock", &third.transform(), true);
    screen->characters.emplace_back(&third.AddComponent<Platform::Image>());
    // Three characters for three slots, but in another order: slots 0, 1 and 2 sell ids 0, 2 and
    // 1. The expected names below follow the ids, so slot 1 offers Nix and slot 2 offers Hollis.
    screen->selectableCharacters = Ovak::config->characters;
    screen->characterSelectionPopUp = popupObject;
    screen->hoveredCharacterIndex = 0;
    wallet->UnlockCharacter(0);
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;

    screen->OnCharacterSelectionAllowed(1, 1);
    Frames(1);
    ASSERT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(popup->characterNameTxt->text, "Nix");
    EXPECT_EQ(popup->characterPricetxt->text, "200");

    // The popup is already open here and is not closed in between, so texts filled only on opening
    // would still read Nix and 200.
    screen->OnCharacterSelectionAllowed(2, 1);
    Frames(1);
    ASSERT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(popup->characterNameTxt->text, "Hollis") << "the open popup reads the fighter hovered now";
    EXPECT_EQ(popup->characterPricetxt->text, "150");

    screen->OnCharacterSelectionAllowed(0, 1);
    // No frame runs after the call, so the popup has to be hidden by the call itself.
    EXPECT_FALSE(popupObject->activeSelf()) << "no offer to buy a fighter already owned";
}
