#include <gtest/gtest.h>

#include "Platform/Scene/Time.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CoinMultiplier.h"
#include "Scripts/FakeAdvertising.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"

using Platform::SceneObject;

namespace {

class RewardPanelTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        auto& wallet = SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        wallet.gameMode = ResourceManager::GameMode::Live;
        auto& root = SceneObject::Create("Reward", nullptr, true);
        panel = &SceneObject::Create("Multiplier", &root.transform(), true);
        home = &SceneObject::Create("Home", &root.transform(), true);
        home->SetActive(false);
        auto make = [&](const char* name) -> SceneObject& {
            return SceneObject::Create(name, &panel->transform(), true);
        };
        SceneObject& arrowObject = make("Arrow");
        arrowObject.AddComponent<Platform::Image>();
        make("Watch").AddComponent<Platform::Button>();
        make("NoThanks").AddComponent<Platform::Button>();
        multiplier = &root.AddComponent<CoinMultiplier>();
        multiplier->arrow = arrowObject.GetComponent<Platform::Image>();
        multiplier->getCoinsButton = panel->transform().Find("Watch")->gameObject().GetComponent<Platform::Button>();
        multiplier->noThanksButton = panel->transform().Find("NoThanks")->gameObject().GetComponent<Platform::Button>();
        multiplier->multiplierPanel = panel;
        multiplier->homePanel = home;
        multiplier->coinstxt = &make("Paid").AddComponent<Platform::Text>();
        multiplier->multipliedCoinsTxt = &make("Offer").AddComponent<Platform::Text>();
        Frames(1);
    }
    int32_t Coins() const { return ResourceManager::Instance->GetCoins(); }

    SceneObject* panel = nullptr;
    SceneObject* home = nullptr;
    CoinMultiplier* multiplier = nullptr;
};

TEST_F(RewardPanelTest, ZonesAreClosedBelowAndOpenAbove)
{
    struct Case
    {
        float position;
        int32_t multiplier;
    };
    for (const Case c : {Case{0, 2}, Case{0.199f, 2}, Case{0.2f, 3}, Case{0.4f, 4}, Case{0.599f, 4}, Case{0.6f, 3},
                         Case{0.8f, 2}, Case{1, 2}})
        EXPECT_EQ(CoinMultiplier::ZoneMultiplier(c.position), c.multiplier) << c.position;
}

TEST_F(RewardPanelTest, TheArrowSweepsOnGameTimeAndTheOfferMatchesItsZone)
{
    // 0.75 bar lengths a second: at 0.8 s of game time the arrow stands at 0.6, on the way out.
    while (Platform::Time::time() < 0.8)
        Frames(1);
    Frames(2);
    const float expected = static_cast<float>(Platform::Time::time() - 0.02) * 0.75f;
    EXPECT_NEAR(multiplier->arrowPosition, expected, 0.02f);
    EXPECT_EQ(multiplier->multipliedCoinsTxt->text, std::to_string(multiplier->multiplier * 100));
    // Past the far end it comes back.
    while (Platform::Time::time() < 2.0)
        Frames(1);
    EXPECT_NEAR(multiplier->arrowPosition, 2.0f - 2.0f * 0.75f, 0.03f);
}

TEST_F(RewardPanelTest, DecliningPaysTheBaseAndShowsNoAdvertisement)
{
    GameTest::FakeAdvertising ads;
    multiplier->noThanksButton->Press();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(multiplier->coinstxt->text, "100");
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(home->activeSelf());
}

TEST_F(RewardPanelTest, TheRewardPaysTheZoneUnderTheArrowWhenItIsEarned)
{
    GameTest::FakeAdvertising ads;
    multiplier->getCoinsButton->Press();
    ASSERT_EQ(ads.calls, std::vector<std::string>{"ShowRewardedAd"});
    EXPECT_TRUE(panel->activeSelf()) << "nothing changes until the reward is earned";
    // The arrow moves on while the advertisement plays.
    while (CoinMultiplier::ZoneMultiplier(multiplier->arrowPosition) != 4)
        Frames(1);
    ads.EarnReward(/*amount=*/1);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(multiplier->coinstxt->text, "400");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(home->activeSelf());
}

TEST_F(RewardPanelTest, WithNoAdvertisementReadyThePanelStaysAndCanStillBeDeclined)
{
    GameTest::FakeAdvertising ads;
    ads.rewardedReady = false;
    multiplier->getCoinsButton->Press();
    ads.EarnReward();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(panel->activeSelf());
    multiplier->noThanksButton->Press();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardPanelTest, TheTemplatesPanelPaysAndShowsTheAmount)
{
    SceneObject& root = FromTemplate("ui/RewardPanel.json");
    Frames(1);
    auto& panel = *root.GetComponent<CoinMultiplier>();
    EXPECT_EQ(panel.multipliedCoinsTxt->text, std::to_string(panel.multiplier * 100));
    panel.noThanksButton->Press();
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(panel.multiplierPanel->activeSelf());
    EXPECT_TRUE(panel.homePanel->activeSelf());
    EXPECT_EQ(panel.coinstxt->text, "100");
}

} // namespace
