/*
 * Tests the wallet together with the stored settings beneath it: the balance lies under "Coins",
 * characters under "Character_" and their id, stages and moves both under "StageUnlocked_". Many
 * tests write these keys directly to reach a state and then read them back to see what the wallet
 * stored. The later ones cover the single live instance and the hook through which the fight asks
 * about bought moves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"

using Platform::StoredSettings;

namespace {

// Leaves creating the wallet to each test, so that settings can be written before it exists.
class WalletTest : public GameTest::GameFixture
{
protected:
    ResourceManager& MakeWallet(ResourceManager::GameMode mode = ResourceManager::GameMode::Live)
    {
        auto& object = Platform::SceneObject::Create("Wallet");
        auto& wallet = object.AddComponent<ResourceManager>();
        // The mode is set after the component is added but before a frame runs, and the top-up
        // test depends on it being in place by then.
        wallet.gameMode = mode;
        return wallet;
    }
};

TEST_F(WalletTest, AFreshInstallationOwnsOnlyStageZero)
{
    ResourceManager& wallet = MakeWallet();
    EXPECT_EQ(wallet.GetCoins(), 0);
    // Includes id 0: unlike stage 0, the first character is not owned from the start.
    for (int id = 0; id < 4; ++id)
        EXPECT_FALSE(wallet.IsCharacterUnlocked(id)) << id;
    EXPECT_TRUE(wallet.IsStageUnlocked(0));
    EXPECT_FALSE(wallet.IsStageUnlocked(1));
    EXPECT_FALSE(wallet.IsMoveUnlocked("Rising Lantern"));
}

TEST_F(WalletTest, SpendingTakesOnlyWhatTheBalanceHolds)
{
    ResourceManager& wallet = MakeWallet();
    wallet.AddCoins(300);
    // AddCoins has already saved. With a clean state here, an unsaved change seen later could come
    // only from SpendCoins.
    ASSERT_FALSE(StoredSettings::HasUnsavedChanges());

    // One coin too many: the call takes nothing, not even the 300 that are there.
    EXPECT_FALSE(wallet.SpendCoins(301));
    EXPECT_EQ(wallet.GetCoins(), 300);
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());

    EXPECT_TRUE(wallet.SpendCoins(300));
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());
}

TEST_F(WalletTest, SumsBeyondThirtyTwoBitsStopAtTheBound)
{
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    struct Case
    {
        int32_t start, add, expected;
    };
    ResourceManager& wallet = MakeWallet();
    // The first case would reach top + 5 and stops at top. The last two stay in range and show
    // that a sum may be negative: 100 - 300 is stored as -200, not 0.
    for (const Case c : {Case{top - 5, 10, top}, Case{top, top, top}, Case{bottom + 5, -10, bottom}, Case{-20, 10, -10},
                         Case{100, -300, -200}}) {
        // The start is written past the wallet, which already exists, so AddCoins has to work from
        // the stored value.
        StoredSettings::SetInt("Coins", c.start);
        wallet.AddCoins(c.add);
        EXPECT_EQ(StoredSettings::GetInt("Coins"), c.expected) << c.start << " + " << c.add;
    }
    // Spending a negative amount adds, and saturates the same way.
    StoredSettings::SetInt("Coins", top - 1);
    // top - 1 + 10 would pass the upper bound, so the result is top.
    EXPECT_TRUE(wallet.SpendCoins(-10));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), top);
}

TEST_F(WalletTest, RecordsOnlyCountInTheirExactForm)
{
    ResourceManager& wallet = MakeWallet();
    // For characters and stages only the integer 1 counts; 2, 5 and the text "1" do not.
    StoredSettings::SetInt("Character_2", 2);
    StoredSettings::SetString("Character_3", "1");
    StoredSettings::SetInt("StageUnlocked_4", 5);
    // A move's record must be its own name as text, matching in case and without extra spaces. The
    // integer 1 that marks a stage does not unlock a move.
    StoredSettings::SetString("StageUnlocked_Rising Lantern", "rising lantern");
    StoredSettings::SetString("StageUnlocked_Hook", "Hook ");
    StoredSettings::SetInt("StageUnlocked_Sweep", 1);
    EXPECT_FALSE(wallet.IsCharacterUnlocked(2));
    EXPECT_FALSE(wallet.IsCharacterUnlocked(3));
    EXPECT_FALSE(wallet.IsStageUnlocked(4));
    EXPECT_FALSE(wallet.IsMoveUnlocked("Rising Lantern"));
    EXPECT_FALSE(wallet.IsMoveUnlocked("Hook"));
    EXPECT_FALSE(wallet.IsMoveUnlocked("Sweep"));

    // Unlocking replaces the malformed records left above, including the wrongly cased move name,
    // with the exact form.
    wallet.UnlockCharacter(2);
    wallet.UnlockStage(4);
    wallet.UnlockMove("Rising Lantern");
    EXPECT_EQ(StoredSettings::GetInt("Character_2"), 1);
    EXPECT_EQ(StoredSettings::GetInt("StageUnlocked_4"), 1);
    EXPECT_EQ(StoredSettings::GetString("StageUnlocked_Rising Lantern"), "Rising Lantern");
    EXPECT_TRUE(wallet.IsCharacterUnlocked(2));
    EXPECT_TRUE(wallet.IsStageUnlocked(4));
    EXPECT_TRUE(wallet.IsMoveUnlocked("Rising Lantern"));
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());
}

TEST_F(WalletTest, BalanceAndUnlocksSurviveARestart)
{
    ResourceManager& wallet = MakeWallet();
    wallet.AddCoins(900);
    ASSERT_TRUE(wallet.TryPurchaseCharacter(1, 500));
    // 400 coins are left after 900 - 500, enough for a price of 10, so ownership alone refuses
    // this. The next call fails by one coin.
    EXPECT_FALSE(wallet.TryPurchaseCharacter(1, 10)) << "already owned";
    EXPECT_FALSE(wallet.TryPurchaseCharacter(2, 401)) << "short of coins";
    wallet.UnlockStage(2);
    wallet.UnlockMove("Hook");

    // Only the settings are reopened; the wallet object stays and has to give the right answers
    // from them.
    ReopenSettings();
    EXPECT_EQ(wallet.GetCoins(), 400);
    EXPECT_TRUE(wallet.IsCharacterUnlocked(1));
    EXPECT_FALSE(wallet.IsCharacterUnlocked(2));
    EXPECT_TRUE(wallet.IsStageUnlocked(2));
    EXPECT_TRUE(wallet.IsMoveUnlocked("Hook"));
}

TEST_F(WalletTest, TestModeTopsUpOnlyAtOrBelowTwentyThousand)
{
    struct Case
    {
        ResourceManager::GameMode mode;
        int32_t start, expected;
    };
    using Mode = ResourceManager::GameMode;
    // Test mode adds 20000 when the balance is 20000 or less: 20000 becomes 40000, while 20001
    // stays. Live mode leaves even 0 unchanged.
    for (const Case c : {Case{Mode::Test, 20000, 40000}, Case{Mode::Test, 20001, 20001}, Case{Mode::Test, 0, 20000},
                         Case{Mode::Live, 0, 0}, Case{Mode::Live, 5, 5}}) {
        // Each case needs a fresh fixture, because a second wallet beside the first would remove
        // itself. The calls stay paired, as the last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        StoredSettings::SetInt("Coins", c.start);
        MakeWallet(c.mode);
        Frames(1);
        EXPECT_EQ(StoredSettings::GetInt("Coins"), c.expected) << c.start;
    }
}

TEST_F(WalletTest, ALaterWalletRemovesItselfAndTheFirstSurvivesSceneChanges)
{
    ResourceManager& first = MakeWallet();
    first.coinsPerWin = 150;
    auto& duplicateObject = Platform::SceneObject::Create("Wallet");
    // Taken before the component is added, because the object is destroyed as a result; the
    // reference then turns false and can still be tested.
    Platform::Ref<Platform::SceneObject> duplicate(&duplicateObject);
    duplicateObject.AddComponent<ResourceManager>().coinsPerWin = 7;
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(ResourceManager::Instance.Get(), &first);
    // The first wallet keeps its own 150; the 7 set on the duplicate must not reach it.
    EXPECT_EQ(first.coinsPerWin, 150);
    EXPECT_EQ(first.gameObject().scene(), &Platform::SceneManager::PersistentScene());
}

TEST_F(WalletTest, TheFightAsksTheLiveWalletWhetherAMoveWasBought)
{
    using Ovak3D::ControlsScript;
    ResourceManager& wallet = MakeWallet();
    // The hook is in place as soon as the wallet component is added, with no frame needed.
    ASSERT_NE(ControlsScript::moveUnlocked, nullptr);
    EXPECT_FALSE(ControlsScript::moveUnlocked("Hook"));
    wallet.UnlockMove("Hook");
    // The same hook now gives a different answer, so it looks up the record on each call.
    EXPECT_TRUE(ControlsScript::moveUnlocked("Hook"));

    Platform::Destroy(&wallet.gameObject());
    // The hook goes away with the wallet, so a caller has to check it for null first.
    EXPECT_EQ(ControlsScript::moveUnlocked, nullptr);
}

} // namespace
