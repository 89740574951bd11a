/*
 * Tests the panel that offers to multiply a win's coins, from its arithmetic up to the shipped
 * screens that show it. An arrow sweeps over a bar of zones; watching an advertisement pays the
 * base times the zone under the arrow, and declining pays the plain base. RewardPanelTest wires a
 * panel from bare objects and then tries the one from the template. AfterBattleRewardTest reads
 * the screen paths from the program's configuration, builds those screens and checks that a win
 * pays and a loss does not. Both put a wallet in place first, because the payment goes through its
 * shared instance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Core/Registration.h"
#include "Core/UI/Base/StoryModeScreen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Scene/World.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CoinMultiplier.h"
#include "Scripts/FakeAdvertising.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/BattleRoadScreens.h"
#include "UI_Templates/Registration.h"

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
        // Starts hidden so that a test can see the exchange: once the coins are paid, the
        // multiplier panel goes and this one appears.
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
        // The first frame runs only after every reference above is set, so the component's first
        // update finds its arrow, buttons and texts in place.
        Frames(1);
    }
    int32_t Coins() const { return ResourceManager::Instance->GetCoins(); }

    SceneObject* panel = nullptr;
    SceneObject* home = nullptr;
    CoinMultiplier* multiplier = nullptr;
};

// The bar has five zones of equal width paying 2, 3, 4, 3 and 2 times. A boundary belongs to the
// zone above it: 0.199 still pays 2 and 0.2 pays 3. The far end, 1, has no zone above and stays in
// the last one.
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
    // The 0.02 s taken off allows for the arrow running slightly behind the clock, and the
    // tolerance covers what remains. With the clock near 0.8 s this gives about 0.6.
    const float expected = static_cast<float>(Platform::Time::time() - 0.02) * 0.75f;
    EXPECT_NEAR(multiplier->arrowPosition, expected, 0.02f);
    // The text is compared with the multiplier held at that moment times the base of 100, so the
    // offer has to follow the arrow.
    EXPECT_EQ(multiplier->multipliedCoinsTxt->text, std::to_string(multiplier->multiplier * 100));
    // Past the far end it comes back.
    while (Platform::Time::time() < 2.0)
        Frames(1);
    // By 2 s the arrow has covered 2 * 0.75 = 1.5 bar lengths: one out and half a length back. It
    // therefore stands at 2 - 1.5 = 0.5, not at 1.5 and not at a fresh start from 0.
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
    // The amount reported by the advertisement is 1 and plays no part in the payment: 4 times the
    // base of 100 makes 400.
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
    // Reports a reward although none was ready to be shown. It must not pay, so the balance stays
    // at 0 and the panel stays open.
    ads.EarnReward();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(panel->activeSelf());
    // The failed attempt must not have used up the panel: declining still pays the base.
    multiplier->noThanksButton->Press();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardPanelTest, TheTemplatesPanelPaysAndShowsTheAmountOfTheConfiguredBase)
{
    // Set before the template is built, so that its texts are first filled from this base. A value
    // other than 100 exposes any place where the amount is fixed in the panel or its caption.
    ResourceManager::Instance->coinsPerWin = 250;
    SceneObject& root = FromTemplate("ui/RewardPanel.json");
    Frames(1);
    // Hides the fixture's member of the same name: from here on, panel is the template's
    // component, not the object built in SetUp.
    auto& panel = *root.GetComponent<CoinMultiplier>();
    EXPECT_EQ(panel.multipliedCoinsTxt->text, std::to_string(panel.multiplier * 250));
    ASSERT_NE(panel.noThanksCaption, nullptr);
    EXPECT_EQ(panel.noThanksCaption->text, "No thanks, take 250");
    // The caption has to be a child of the decline button, so that it moves and hides together
    // with it.
    EXPECT_EQ(panel.noThanksCaption->transform().parent(), &panel.noThanksButton->transform());
    panel.noThanksButton->Press();
    EXPECT_EQ(Coins(), 250);
    EXPECT_FALSE(panel.multiplierPanel->activeSelf());
    EXPECT_TRUE(panel.homePanel->activeSelf());
    EXPECT_EQ(panel.coinstxt->text, "250");
}

} // namespace

// Counts calls to CountNext, a plain function with no state of its own. The story test sets it to
// zero for each battle, so an expected value of 1 means one call for that battle.
int nextActions = 0;
void CountNext()
{
    ++nextActions;
}

// The reward follows every won battle of versus and story: the shipped screens that follow a battle carry the panel.
class AfterBattleRewardTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Both registrations come before any screen is built, because the templates name their
        // components by type and are resolved through what is registered.
        Ovak3D::RegisterCoreTypes();
        UITemplates::RegisterComponents();
        SceneObject::Create("Wallet").AddComponent<ResourceManager>().gameMode = ResourceManager::GameMode::Live;
        Frames(1);
        // The tests take their screen paths from here with at(), which throws on a missing key, so
        // an entry that is absent fails the test instead of passing unnoticed.
        config = nlohmann::json::parse(Platform::AssetDatabase::Main().ReadText("config.json"));
    }
    // Finds the first panel below the root that is really visible. A panel whose own object is
    // active under a hidden parent does not count, and null means that no reward is offered.
    static CoinMultiplier* ShownPanel(SceneObject& root)
    {
        for (SceneObject* o : Platform::World::Subtree(root))
            if (auto* panel = o->GetComponent<CoinMultiplier>(); panel && panel->gameObject().activeInHierarchy())
                return panel;
        return nullptr;
    }
    int32_t Coins() const { return ResourceManager::Instance->GetCoins(); }

    nlohmann::json config;
};

TEST_F(AfterBattleRewardTest, AVersusWinPaysAndALossDoesNot)
{
    const std::string path = config.at("gameGUI").at("versusModeAfterBattleScreen");
    // The loss is tried first and its screen is left standing. The search covers one screen's
    // subtree at a time, so the two results cannot be confused.
    SceneObject& lost = FromTemplate(path);
    lost.GetComponent<Ovak3D::VersusModeAfterBattleScreen>()->OnPlayer2Win();
    Frames(2);
    EXPECT_EQ(ShownPanel(lost), nullptr);

    SceneObject& won = FromTemplate(path);
    won.GetComponent<Ovak3D::VersusModeAfterBattleScreen>()->OnPlayer1Win();
    Frames(2);
    CoinMultiplier* panel = ShownPanel(won);
    ASSERT_NE(panel, nullptr);
    panel->noThanksButton->Press();
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(panel->multiplierPanel->activeInHierarchy()) << "the screen's buttons are free again";
    EXPECT_TRUE(panel->homePanel->activeInHierarchy());
}

TEST_F(AfterBattleRewardTest, EveryStoryBattleEndsOnAScreenThatPaysAndLeadsOn)
{
    size_t battles = 0;
    for (const auto& group : config.at("storyMode").at("defaultStory").at("fightsGroups"))
        for (const auto& opponent : group.at("opponents")) {
            ++battles;
            ASSERT_TRUE(opponent.contains("conversationAfterBattle")) << opponent.dump();
            SceneObject& screen = FromTemplate(opponent.at("conversationAfterBattle"));
            auto* story = screen.GetComponent<Ovak3D::StoryModeScreen>();
            ASSERT_NE(story, nullptr);
            nextActions = 0;
            // Set before the frames run and before the button is pressed; it stands in for
            // whatever would follow the story screen.
            story->nextScreenAction = Ovak3D::DelayedAction::Action(&CountNext);
            Frames(2);
            CoinMultiplier* panel = ShownPanel(screen);
            ASSERT_NE(panel, nullptr);
            // The wallet is shared by all the battles in this loop and keeps growing, so the check
            // measures the gain of 100 and not the total.
            const int32_t before = Coins();
            panel->noThanksButton->Press();
            EXPECT_EQ(Coins(), before + 100);
            auto* go = screen.transform().Find("Continue")->gameObject().GetComponent<Platform::Button>();
            go->Press();
            EXPECT_EQ(nextActions, 1);
            // Destroys the screen's parent, and the screen with it, so that nothing of this battle
            // remains when the next one is built.
            Platform::Destroy(&screen.transform().parent()->gameObject());
            Frames(1);
        }
    // Without this, a configuration with no fights would skip the loops and pass without checking
    // anything.
    EXPECT_GT(battles, 1u);
}
