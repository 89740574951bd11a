/*
 * Runs the move shop built from ui/MoveShop.json against a wallet in the same scene and compares
 * what the screen shows with what the wallet recorded. Each test calls Open first, because it sets
 * the shop pointer that the other helpers read. Input goes through button presses, or straight to
 * the shop's methods where a press could not reach the case. After a purchase both sides are read,
 * since the shop keeps a coin count of its own beside the wallet's balance. The last test takes
 * only the move list from the shop and decodes the preview files itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Devices/Video/MovieDecoder.h"
#include "Platform/Render/Texture.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/ShopManager.h"

using Platform::SceneObject;

namespace {

// Adds video playback to the common fixture. The shop pointer is null until Open has run, and
// Entry, Row and PurchaseShown use it without a check.
class ShopTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Platform::RegisterVideoComponents(Platform::AssetDatabase::Main());
        Devices::RegisterVideoDecoder();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        // The decoder factory is static state that outlives the scene, so it is cleared here,
        // after the base fixture has finished its own teardown.
        Platform::VideoDecoder::SetFactory(nullptr);
    }
    void Open(int32_t coins)
    {
        // The wallet exists before the screen is built. Live mode keeps the balance at exactly the
        // given coins; in Test mode a balance of 0 would be topped up to 20000.
        auto& wallet = SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        wallet.gameMode = ResourceManager::GameMode::Live;
        wallet.AddCoins(coins);
        SceneObject& screen = FromTemplate("ui/MoveShop.json");
        shop = screen.GetComponent<ShopManager>();
        // Callers may read the list and the labels as soon as Open returns, because one frame has
        // already run.
        Frames(1);
    }
    MoveButton& Entry(const std::string& moveName)
    {
        // The first entry with this exact name wins. An unknown name throws, which ends the test
        // with a message instead of handing back an invalid reference.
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
            // A destroyed child can still be listed under its parent, so icons of an earlier
            // selection are left out here.
            if (child->gameObject().IsDestroyed())
                continue;
            // The two kinds of child are told apart by structure: a plus sign has no children,
            // while an input holds its picture in child 0.
            if (child->childCount() == 0) {
                out.push_back("+");
                continue;
            }
            const auto* image = child->GetChild(0)->gameObject().GetComponent<Platform::Image>();
            // A missing image or sprite becomes "none", so the comparison fails with a readable
            // row and not with a null access.
            out.push_back(image && image->sprite ? image->sprite->path : "none");
        }
        return out;
    }
    // The reference is tested first, so a popup that is unset or already destroyed counts as not
    // shown.
    bool Shown(const Platform::Ref<SceneObject>& object) const { return object && object->activeSelf(); }
    bool PurchaseShown() const { return shop->purchaseButton->gameObject().activeSelf(); }

    // Not owned: the component belongs to the screen object created in Open.
    ShopManager* shop = nullptr;
};

TEST_F(ShopTest, EveryShopMoveIsListedWithItsPriceAndNoneIsOwned)
{
    Open(0);
    // Stops here on a mismatch, as the entries looked up below depend on a complete list.
    ASSERT_EQ(shop->moveButtons.size(), shop->allMoves.size());
    EXPECT_EQ(shop->moveButtons.size(), 8u);
    MoveButton& entry = Entry("Tide Breaker");
    EXPECT_EQ(entry.moveNameText->text, "Tide Breaker");
    EXPECT_EQ(entry.priceText->text, std::to_string(entry.moveData->price));
    EXPECT_FALSE(entry.equipedicon->activeSelf());
    EXPECT_EQ(shop->coinsText->text, "0");
    EXPECT_FALSE(PurchaseShown()) << "nothing selected";
    // Calls the handler directly because the button is hidden. With no move selected it must open
    // neither popup.
    shop->OnPurchase();
    EXPECT_FALSE(Shown(shop->purchasedPopup) || Shown(shop->notEnoughCoinsPopup));
}

TEST_F(ShopTest, SelectingAMoveShowsItsInputsWithPlusSignsBetween)
{
    Open(0);
    MoveButton& tide = Entry("Tide Breaker");
    tide.button->Press();
    // Five inputs give nine items, 5 icons and 4 plus signs, with no plus at either end.
    EXPECT_EQ(Row(), (std::vector<std::string>{"ui/icons/arrow_right.png", "+", "ui/icons/arrow_down.png", "+",
                                               "ui/icons/arrow_down_right.png", "+", "ui/icons/button2.png", "+",
                                               "ui/icons/button4.png"}));
    EXPECT_EQ(tide.background->color, tide.selectedColor);
    EXPECT_TRUE(PurchaseShown());

    MoveButton& backfist = Entry("Dock Backfist");
    backfist.button->Press();
    Frames(1);
    // Two inputs give three items. Anything left from the nine of the first move would make this
    // row longer.
    EXPECT_EQ(Row(), (std::vector<std::string>{"ui/icons/button1.png", "+", "ui/icons/button2.png"}));
    EXPECT_EQ(tide.background->color, tide.normalColor);
}

TEST_F(ShopTest, APurchaseIsRecordedOnlyWhenTheWalletSpent)
{
    Open(150);
    MoveButton& entry = Entry("Tide Breaker");
    // The refusal below means something only while the move costs more than the 150 coins in the
    // wallet.
    ASSERT_GT(entry.moveData->price, 150);
    entry.button->Press();
    shop->purchaseButton->Press();
    EXPECT_TRUE(Shown(shop->notEnoughCoinsPopup));
    EXPECT_FALSE(ResourceManager::Instance->IsMoveUnlocked("Tide Breaker"));
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 150);
    // The popup closes by itself; 125 frames are enough to outlast it.
    Frames(125);
    EXPECT_FALSE(Shown(shop->notEnoughCoinsPopup));

    // The balance fell behind the shop's back: the shop's own count says yes, the wallet says no.
    shop->coins = 1000;
    shop->purchaseButton->Press();
    EXPECT_FALSE(ResourceManager::Instance->IsMoveUnlocked("Tide Breaker"));
    EXPECT_TRUE(Shown(shop->notEnoughCoinsPopup));
    // The label returns to 150 and not to the 1000 written above, so a refused purchase also
    // brings the shop back in line with the wallet.
    EXPECT_EQ(shop->coinsText->text, "150");
}

TEST_F(ShopTest, ABoughtMoveShowsAsOwnedAndCannotBeBoughtAgain)
{
    Open(400);
    MoveButton& entry = Entry("Tide Breaker");
    const int32_t price = entry.moveData->price;
    entry.button->Press();
    shop->purchaseButton->Press();
    EXPECT_TRUE(ResourceManager::Instance->IsMoveUnlocked("Tide Breaker"));
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 400 - price);
    EXPECT_EQ(shop->coinsText->text, std::to_string(400 - price));
    EXPECT_TRUE(Shown(shop->purchasedPopup));
    EXPECT_TRUE(entry.equipedicon->activeSelf());
    // The parent of the price text is what gets hidden, so whatever sits beside the text in it
    // disappears too.
    EXPECT_FALSE(entry.priceText->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(PurchaseShown());

    // Going to an unowned move and back shows that the purchase button follows the selection, not
    // just the last purchase.
    Entry("Dock Backfist").button->Press();
    EXPECT_TRUE(PurchaseShown());
    entry.button->Press();
    EXPECT_FALSE(PurchaseShown()) << "a bought move offers no purchase";
    // Skips the hidden button to prove that the handler itself refuses an owned move; a second
    // charge would lower the balance again.
    shop->OnPurchase();
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 400 - price);
    Frames(125);
    EXPECT_FALSE(Shown(shop->purchasedPopup));
}

TEST_F(ShopTest, SelectingAMovePlaysItsPreviewFromTheStartOnTheDisplay)
{
    Open(0);
    Platform::VideoPlayer& player = *shop->videoPlayer;
    EXPECT_FALSE(player.clip) << "the shop opens with no preview";
    EXPECT_FALSE(player.isPlaying());

    Entry("Tide Breaker").button->Press();
    ASSERT_TRUE(player.clip);
    EXPECT_EQ(player.clip->path, Entry("Tide Breaker").moveData->previewVideo->path);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(shop->videoDisplay->image);
    // The display must hold the player's own texture, otherwise it would not follow the playing
    // movie.
    EXPECT_EQ(shop->videoDisplay->image, player.texture());
    EXPECT_TRUE(shop->videoDisplay->enabled());
    Frames(30);
    // Remembered so that the next selection can be seen to restart: its frame number has to be
    // lower than this one.
    const int64_t shown = player.frame();
    EXPECT_GT(shown, 10);

    // Another move starts its own preview from its first picture.
    Entry("Dock Backfist").button->Press();
    EXPECT_EQ(player.clip->path, Entry("Dock Backfist").moveData->previewVideo->path);
    EXPECT_LT(player.frame(), shown);
    EXPECT_EQ(shop->videoDisplay->image, player.texture());

    // A move without a preview leaves the player as it was.
    auto bare = std::make_shared<MoveData>(*Entry("Dock Backfist").moveData);
    bare->previewVideo = nullptr;
    shop->SelectMove(bare, nullptr);
    EXPECT_EQ(player.clip->path, Entry("Dock Backfist").moveData->previewVideo->path);
    EXPECT_TRUE(player.isPlaying());
}

// Every shop move has a preview that decodes, shows a fight (not one still picture) and stays small.
TEST_F(ShopTest, EveryPreviewIsAShortMovieThatMoves)
{
    Open(0);
    uintmax_t bytes = 0;
    for (const auto& move : shop->allMoves) {
        ASSERT_TRUE(move->previewVideo) << move->moveName;
        const auto file = Platform::AssetDatabase::Main().Root() / move->previewVideo->path;
        // The sizes are summed over all moves, as the limit at the end applies to the whole set. A
        // missing file throws here.
        bytes += std::filesystem::file_size(file);
        auto decoder = Devices::MakeMovieDecoder();
        std::string error;
        ASSERT_TRUE(decoder->Open(file, error)) << error;
        std::vector<uint8_t> first, rgba;
        int frames = 0;
        size_t changed = 0; // the most bytes of a picture that differ clearly from the first picture
        while (decoder->NextFrame(rgba)) {
            // The first picture is kept as the reference. Comparing with it, and not with the
            // previous picture, lets slow movement add up.
            if (frames++ == 0) {
                first = rgba;
                continue;
            }
            size_t differ = 0;
            // A byte counts only when it is off by more than 24: 100 against 124 is ignored, 100
            // against 125 counts. Small coding noise therefore does not pass for movement.
            for (size_t i = 0; i < rgba.size(); ++i)
                differ += std::abs(int(rgba[i]) - int(first[i])) > 24;
            changed = std::max(changed, differ);
        }
        // Frames divided by the rate give seconds: 30 frames at 30 per second make 1.0, the
        // shortest length accepted.
        EXPECT_GE(frames / decoder->info().fps, 1.0) << move->moveName;
        // More than one byte in a hundred must change: for a picture of 40000 bytes that means at
        // least 401.
        EXPECT_GT(changed, rgba.size() / 100) << move->moveName << ": the fighters move";
    }
    // 4 << 20 is 4194304 bytes, and the total has to stay below it.
    EXPECT_LT(bytes, 4u << 20) << "previews stay small";
}

} // namespace
