#include <gtest/gtest.h>

#include "Platform/Render/Texture.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/ShopManager.h"

using Platform::SceneObject;

namespace {

class ShopTest : public GameTest::GameFixture
{
protected:
    void Open(int32_t coins)
    {
        auto& wallet = SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        wallet.gameMode = ResourceManager::GameMode::Live;
        wallet.AddCoins(coins);
        SceneObject& screen = FromTemplate("ui/MoveShop.json");
        shop = screen.GetComponent<ShopManager>();
        Frames(1);
    }
    MoveButton& Entry(const std::string& moveName)
    {
        for (const auto& entry : shop->moveButtons)
            if (entry->moveData->moveName == moveName)
                return *entry;
        throw std::runtime_error("no entry " + moveName);
    }
    // The input row: "icon" or "+" for each child, with the icon's picture.
    std::vector<std::string> Row() const
    {
        std::vector<std::string> out;
        for (Platform::Transform* child : shop->iconsContainer->Children()) {
            if (child->gameObject().IsDestroyed())
                continue;
            if (child->childCount() == 0) {
                out.push_back("+");
                continue;
            }
            const auto* image = child->GetChild(0)->gameObject().GetComponent<Platform::Image>();
            out.push_back(image && image->sprite ? image->sprite->path : "none");
        }
        return out;
    }
    bool Shown(const Platform::Ref<SceneObject>& object) const { return object && object->activeSelf(); }
    bool PurchaseShown() const { return shop->purchaseButton->gameObject().activeSelf(); }

    ShopManager* shop = nullptr;
};

TEST_F(ShopTest, EveryShopMoveIsListedWithItsPriceAndNoneIsOwned)
{
    Open(0);
    ASSERT_EQ(shop->moveButtons.size(), shop->allMoves.size());
    EXPECT_EQ(shop->moveButtons.size(), 8u);
    MoveButton& entry = Entry("tovin:TideBreaker");
    EXPECT_EQ(entry.moveNameText->text, "tovin:TideBreaker");
    EXPECT_EQ(entry.priceText->text, std::to_string(entry.moveData->price));
    EXPECT_FALSE(entry.equipedicon->activeSelf());
    EXPECT_EQ(shop->coinsText->text, "0");
    EXPECT_FALSE(PurchaseShown()) << "nothing selected";
    shop->OnPurchase();
    EXPECT_FALSE(Shown(shop->purchasedPopup) || Shown(shop->notEnoughCoinsPopup));
}

TEST_F(ShopTest, SelectingAMoveShowsItsInputsWithPlusSignsBetween)
{
    Open(0);
    MoveButton& tide = Entry("tovin:TideBreaker");
    tide.button->Press();
    EXPECT_EQ(Row(), (std::vector<std::string>{"ui/icons/arrow_right.png", "+", "ui/icons/arrow_down.png", "+",
                                               "ui/icons/arrow_down_right.png", "+", "ui/icons/button2.png", "+",
                                               "ui/icons/button4.png"}));
    EXPECT_EQ(tide.background->color, tide.selectedColor);
    EXPECT_TRUE(PurchaseShown());

    MoveButton& backfist = Entry("tovin:Backfist");
    backfist.button->Press();
    Frames(1);
    EXPECT_EQ(Row(), (std::vector<std::string>{"ui/icons/button1.png", "+", "ui/icons/button2.png"}));
    EXPECT_EQ(tide.background->color, tide.normalColor);
}

TEST_F(ShopTest, APurchaseIsRecordedOnlyWhenTheWalletSpent)
{
    Open(150);
    MoveButton& entry = Entry("tovin:TideBreaker");
    ASSERT_GT(entry.moveData->price, 150);
    entry.button->Press();
    shop->purchaseButton->Press();
    EXPECT_TRUE(Shown(shop->notEnoughCoinsPopup));
    EXPECT_FALSE(ResourceManager::Instance->IsMoveUnlocked("tovin:TideBreaker"));
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 150);
    Frames(125);
    EXPECT_FALSE(Shown(shop->notEnoughCoinsPopup));

    // The balance fell behind the shop's back: the shop's own count says yes, the wallet says no.
    shop->coins = 1000;
    shop->purchaseButton->Press();
    EXPECT_FALSE(ResourceManager::Instance->IsMoveUnlocked("tovin:TideBreaker"));
    EXPECT_TRUE(Shown(shop->notEnoughCoinsPopup));
    EXPECT_EQ(shop->coinsText->text, "150");
}

TEST_F(ShopTest, ABoughtMoveShowsAsOwnedAndCannotBeBoughtAgain)
{
    Open(400);
    MoveButton& entry = Entry("tovin:TideBreaker");
    const int32_t price = entry.moveData->price;
    entry.button->Press();
    shop->purchaseButton->Press();
    EXPECT_TRUE(ResourceManager::Instance->IsMoveUnlocked("tovin:TideBreaker"));
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 400 - price);
    EXPECT_EQ(shop->coinsText->text, std::to_string(400 - price));
    EXPECT_TRUE(Shown(shop->purchasedPopup));
    EXPECT_TRUE(entry.equipedicon->activeSelf());
    EXPECT_FALSE(entry.priceText->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(PurchaseShown());

    Entry("tovin:Backfist").button->Press();
    EXPECT_TRUE(PurchaseShown());
    entry.button->Press();
    EXPECT_FALSE(PurchaseShown()) << "a bought move offers no purchase";
    shop->OnPurchase();
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 400 - price);
    Frames(125);
    EXPECT_FALSE(Shown(shop->purchasedPopup));
}

} // namespace
