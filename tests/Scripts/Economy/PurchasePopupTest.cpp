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
        auto& companion = companionObject.AddComponent<CustomCharacterSelection>();
        for (auto [id, cost] : {std::pair{0, 0}, std::pair{2, 200}}) {
            auto& record = SceneObject::Create("Preview", &companionObject.transform()).AddComponent<DummyCharacters>();
            record.chrIndex = id;
            record.chrCost = cost;
            companion.DummyCharacters.emplace_back(&record);
        }
        SceneObject& screenObject = FromTemplate("ui/kit/Backdrop.json");
        screen = &screenObject.AddComponent<DefaultCharacterSelectionScreen>();
        for (int i = 0; i < 2; ++i) {
            auto& slot = SceneObject::Create("Slot", &screenObject.transform(), true);
            SceneObject::Create("Lock", &slot.transform(), true);
            screen->characters.emplace_back(&slot.AddComponent<Platform::Image>());
        }
        screen->hoveredCharacterIndex = 1;
        auto tmpl = Platform::AssetDatabase::Main().Load<Platform::Template>("ui/PurchasePopup.json");
        popupObject = &Platform::Instantiate(*tmpl, &screenObject.transform());
        popup = popupObject->GetComponent<CharacterSelectionPopUp>();
        Frames(1);
    }
    SceneObject& Child(const char* path) { return popupObject->transform().Find(path)->gameObject(); }
    void Show()
    {
        popupObject->SetActive(true);
        Frames(1);
    }

    ResourceManager* wallet = nullptr;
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
    wallet->AddCoins(199);
    Show();
    popup->purchasebtn->Press();
    EXPECT_TRUE(Child("No Coins").activeSelf());
    EXPECT_FALSE(wallet->IsCharacterUnlocked(2));
    EXPECT_EQ(wallet->GetCoins(), 199);
    Frames(125);
    EXPECT_FALSE(popupObject->activeSelf());
}

TEST_F(PurchasePopupTest, APurchaseUnlocksTheCharacterAndClearsTheSlotsLock)
{
    wallet->AddCoins(250);
    Show();
    popup->purchasebtn->Press();
    EXPECT_TRUE(wallet->IsCharacterUnlocked(2));
    EXPECT_EQ(wallet->GetCoins(), 50);
    EXPECT_TRUE(Child("Unlocked").activeSelf());
    EXPECT_FALSE(Child("Buy").activeSelf() || Child("Price").activeSelf());
    EXPECT_FALSE(screen->characters[1]->transform().GetChild(0)->gameObject().activeSelf());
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
