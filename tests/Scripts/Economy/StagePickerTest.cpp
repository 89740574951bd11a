/*
 * Checks the two screens for choosing and buying a stage, the card carousel and the scroll list,
 * against a live wallet. Movement and swipe tests build a bare carousel in code, while the
 * purchase tests load the screens from their templates. A test changes the selection by method,
 * button or posted mouse event, then reads the index and targets at once, or the positions after
 * enough frames for the motion to end. Input is static state shared by all tests, so the fixture
 * resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/StageSelector.h"
#include "Scripts/SwipeChildren.h"

using Platform::SceneObject;

namespace {

// Owns no objects itself: the wallet pointer leads into the scene and is set anew for each test.
class StagePickerTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Platform::Input::Reset();
        wallet = &SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        // Live mode leaves the balance alone, so the exact sums below hold.
        wallet->gameMode = ResourceManager::GameMode::Live;
    }
    void TearDown() override
    {
        // Drops events and held buttons a test may have left, which could otherwise look like a
        // swipe to the next one.
        Platform::Input::Reset();
        GameFixture::TearDown();
    }
    // A carousel of `count` bare cards, with its next and previous buttons.
    SwipeChildren& MakeCarousel(int count)
    {
        auto& root = SceneObject::Create("Picker", nullptr, true);
        auto& cards = SceneObject::Create("Cards", &root.transform(), true);
        auto& swipe = cards.AddComponent<SwipeChildren>();
        // Card i gets entry i in both lists, so one index serves the card, its button and its
        // stage data. The value given to the stage data runs 0, 100, 200 and so on.
        for (int i = 0; i < count; ++i) {
            auto& card = SceneObject::Create("Card" + std::to_string(i), &cards.transform(), true);
            swipe.stageButtons.emplace_back(&card.AddComponent<Platform::Button>());
            swipe.stagesData.push_back({100 * i});
        }
        swipe.nextButton = &SceneObject::Create("Next", &root.transform(), true).AddComponent<Platform::Button>();
        swipe.previousButton =
            &SceneObject::Create("Previous", &root.transform(), true).AddComponent<Platform::Button>();
        return swipe;
    }
    static std::vector<float> Alphas(const SwipeChildren& swipe)
    {
        std::vector<float> out;
        for (const auto& group : swipe.canvasGroups)
            out.push_back(group->alpha);
        return out;
    }
    static void MouseSwipe(float fromX, float toX)
    {
        using Platform::InputEvent;
        // The height is fixed at 300, so a swipe made with this helper is purely horizontal.
        auto post = [](InputEvent::Kind kind, float x) {
            InputEvent e;
            e.kind = kind;
            e.key = Platform::KeyCode::Mouse0;
            e.position = {x, 300};
            Platform::Input::Post(e);
        };
        post(InputEvent::Kind::MouseMove, fromX);
        post(InputEvent::Kind::MouseDown, fromX);
        // Press and release go into separate input frames. The carousel thus sees the start at
        // fromX in one frame and the end at toX in the next.
        Platform::Input::BeginFrame(1 / 60.0f);
        Frames(1);
        post(InputEvent::Kind::MouseMove, toX);
        post(InputEvent::Kind::MouseUp, toX);
        Platform::Input::BeginFrame(1 / 60.0f);
        Frames(1);
    }
    static Platform::Button& ButtonAt(SceneObject& root, const char* path)
    {
        // Neither the path nor the component is checked, so the path must lead to an object that
        // has a Button.
        return *root.transform().Find(path)->gameObject().GetComponent<Platform::Button>();
    }

    ResourceManager* wallet = nullptr;
};

TEST_F(StagePickerTest, OnlyTheCentredCardAndItsNeighboursShow)
{
    SwipeChildren& swipe = MakeCarousel(5);
    // Set before the first frame, so the carousel starts on card 2 without any step.
    swipe.targetIndex = 2;
    Frames(1);
    // Cards 1 to 3 lie at most one place from index 2 and show; cards 0 and 4 are two places away.
    EXPECT_EQ(Alphas(swipe), (std::vector<float>{0, 1, 1, 1, 0}));
    // Cards stand 200 apart around the centred one: (3 - 2) * 200 = 200.
    EXPECT_EQ(swipe.children[3]->anchoredPosition, glm::vec2(200, 0));
    EXPECT_EQ(swipe.children[2]->localScale, glm::vec3(1.6f));
    EXPECT_EQ(swipe.children[0]->sizeDelta, glm::vec2(500, 285));

    swipe.Previous();
    swipe.Previous();
    EXPECT_EQ(swipe.targetIndex, 0);
    // No frame has run since the two steps, so visibility switches at once while the cards still
    // have to travel.
    EXPECT_EQ(Alphas(swipe), (std::vector<float>{1, 1, 0, 0, 0}));
    EXPECT_FALSE(swipe.previousButton->interactable);
    // The target is known immediately, (4 - 0) * 200 = 800; the card itself gets there over the
    // following frames.
    EXPECT_EQ(swipe.targetPositions[4], glm::vec2(800, 0));
    Frames(30);
    // The comparison is exact, so the motion has to end on the target and not merely close to it.
    EXPECT_EQ(swipe.children[4]->anchoredPosition, glm::vec2(800, 0)) << "the cards reach their targets";
    EXPECT_EQ(swipe.children[0]->localScale, glm::vec3(1.6f));
}

TEST_F(StagePickerTest, TheEndsStopTheCarouselAndLeaveTheButtonsAlone)
{
    SwipeChildren& swipe = MakeCarousel(3);
    Frames(1);
    // Already at index 0, so this call must change nothing, not even the state of the buttons.
    swipe.Previous();
    EXPECT_EQ(swipe.targetIndex, 0);
    EXPECT_TRUE(swipe.previousButton->interactable) << "the template state stays before the first step";
    swipe.nextButton->Press();
    swipe.nextButton->Press();
    EXPECT_EQ(swipe.targetIndex, 2);
    EXPECT_FALSE(swipe.nextButton->interactable);
    // Switched on by hand as a marker: if Next refreshed the buttons at the last card, it would be
    // off again afterwards.
    swipe.nextButton->interactable = true;
    swipe.Next();
    EXPECT_EQ(swipe.targetIndex, 2);
    EXPECT_TRUE(swipe.nextButton->interactable);
}

TEST_F(StagePickerTest, ASwipeNeedsMoreThanFiftyPixels)
{
    SwipeChildren& swipe = MakeCarousel(3);
    Frames(1);
    // A distance of exactly 50 does not count; the next swipe covers 51 and does.
    MouseSwipe(600, 550);
    EXPECT_EQ(swipe.targetIndex, 0);
    MouseSwipe(600, 549);
    EXPECT_EQ(swipe.targetIndex, 1) << "a finger moving left shows the next card";
    // The way back has the same limit: 551 - 500 = 51 to the right shows the previous card.
    MouseSwipe(500, 551);
    EXPECT_EQ(swipe.targetIndex, 0);
    // A finished swipe must clear this flag as well as move the index.
    EXPECT_FALSE(swipe.isSwiping);
}

TEST_F(StagePickerTest, TheCarouselSellsALockedStageOnceAndRefusesWhenShort)
{
    SceneObject& picker = FromTemplate("ui/StageCarousel.json");
    Frames(1);
    auto& swipe = *picker.transform().Find("Cards")->gameObject().GetComponent<SwipeChildren>();
    SceneObject& buy = ButtonAt(picker, "Buy").gameObject();
    SceneObject& select = ButtonAt(picker, "Select").gameObject();
    SceneObject& lock = picker.transform().Find("Cards/Lantern Terraces/Lock")->gameObject();
    SceneObject& noCoins = picker.transform().Find("No Coins")->gameObject();
    SceneObject& unlocked = picker.transform().Find("Unlocked")->gameObject();
    // Stage 0 is always owned.
    EXPECT_FALSE(buy.activeSelf());
    EXPECT_TRUE(select.activeSelf());

    swipe.Next();
    const int32_t price = swipe.stagesData[1].unlockPrice;
    // With a price of 0 the wallet could not be one coin short, and the refusal below would test
    // nothing.
    ASSERT_GT(price, 0);
    EXPECT_TRUE(buy.activeSelf() && lock.activeSelf());
    EXPECT_EQ(swipe.priceText->text, std::to_string(price));

    // One coin below the price is the tightest case that must still be refused.
    wallet->AddCoins(price - 1);
    ButtonAt(picker, "Buy").Press();
    EXPECT_TRUE(noCoins.activeSelf());
    EXPECT_EQ(wallet->GetCoins(), price - 1);
    Frames(130);
    EXPECT_FALSE(noCoins.activeSelf()) << "the panel clears itself";

    // Brings the balance to (price - 1) + (1 + price) = 2 * price. One purchase leaves exactly the
    // price, so the second attempt below cannot fail for lack of coins.
    wallet->AddCoins(1 + price);
    ButtonAt(picker, "Buy").Press();
    EXPECT_TRUE(wallet->IsStageUnlocked(1));
    EXPECT_EQ(wallet->GetCoins(), price);
    EXPECT_TRUE(unlocked.activeSelf() && select.activeSelf());
    EXPECT_FALSE(buy.activeSelf() || lock.activeSelf());

    // Called directly because the buy button is hidden by now.
    swipe.UnlockStage();
    EXPECT_EQ(wallet->GetCoins(), price) << "an owned stage costs nothing again";
}

TEST_F(StagePickerTest, TheScrollListCentresItsButtonsAndSellsTheCurrentOne)
{
    SceneObject& list = FromTemplate("ui/StageScrollList.json");
    // Layout is brought up to date before the first frame, as the list works with the positions of
    // its buttons.
    Platform::Canvas::UpdateAllLayouts();
    Frames(1);
    auto& selector = *list.GetComponent<StageSelector>();
    ASSERT_EQ(selector.stageButtons.size(), 4u);
    auto enlarged = [&] {
        int count = 0;
        // Each comparison adds 0 or 1. A result of 1 means that a newly chosen button grew and the
        // former one shrank back.
        for (const auto& button : selector.stageButtons)
            count += button->transform().localScale.x > 1.2f;
        return count;
    };
    ButtonAt(list, "Right").Press();
    Frames(30);
    EXPECT_EQ(selector.currentIndex, 1);
    EXPECT_EQ(enlarged(), 1);
    // The content has moved since the last layout pass, so the pass is repeated before the centre
    // is measured.
    Platform::Canvas::UpdateAllLayouts();
    EXPECT_NEAR(selector.GetButtonCenterX(*selector.stageButtons[1]), 640.0f, 1.0f) << "the button comes to the middle";
    EXPECT_TRUE(selector.stageButtons[1]->lockOverlay->activeSelf());

    // A drag that ends inside a band springs back to the current button; one on a band edge stays.
    auto& scroll = *selector.scrollRect;
    auto& content = *selector.content;
    Platform::PointerEventData drag;
    ScrollHandler& handler = *list.transform().Find("View")->gameObject().GetComponent<ScrollHandler>();
    const float centred = content.anchoredPosition.x;
    // Places the content as if it had been dragged 90 to the left; only the end of the drag is
    // then reported to the handler.
    content.anchoredPosition.x = centred - 90;
    // Confirms that the shifted position is still inside the list, since a position beyond the
    // start is treated differently below.
    ASSERT_GT(scroll.horizontalNormalizedPosition(), 0.0f);
    handler.OnEndDrag(drag);
    Frames(30);
    EXPECT_NEAR(content.anchoredPosition.x, centred, 1.0f);
    // Pulled beyond the list's start (p below 0) the content stays where it was released.
    content.anchoredPosition.x = centred + 400;
    ASSERT_LT(scroll.horizontalNormalizedPosition(), 0.0f);
    handler.OnEndDrag(drag);
    Frames(30);
    // Exact equality on purpose: no motion at all may have started, whereas the spring back above
    // is allowed a tolerance of 1.
    EXPECT_EQ(content.anchoredPosition.x, centred + 400);
    content.anchoredPosition.x = centred;

    // Jumps from button 1 to 3, so a click need not go to a neighbour. Stage 3 has not been bought
    // at this point.
    selector.stageButtons[3]->OnButtonClick();
    Frames(30);
    EXPECT_EQ(selector.currentIndex, 3);
    EXPECT_EQ(enlarged(), 1);

    // Writing the index alone does not redraw the screen, so SetupUI is called to match it to
    // stage 1.
    selector.currentIndex = 1;
    selector.SetupUI();
    // One coin short: adding 1 later makes 300, and the purchase then leaves 0, so this stage
    // costs exactly 300.
    wallet->AddCoins(299);
    selector.UnlockStage();
    EXPECT_TRUE(list.transform().Find("No Coins")->gameObject().activeSelf());
    wallet->AddCoins(1);
    ButtonAt(list, "Buy").Press();
    EXPECT_TRUE(wallet->IsStageUnlocked(1));
    EXPECT_EQ(wallet->GetCoins(), 0);
    EXPECT_FALSE(selector.stageButtons[1]->lockOverlay->activeSelf());
    EXPECT_TRUE(list.transform().Find("Select")->gameObject().activeSelf());
    // 500 coins would cover the price of 300 again, so an unchanged balance shows that ownership
    // stopped the sale.
    wallet->AddCoins(500);
    selector.UnlockStage();
    EXPECT_EQ(wallet->GetCoins(), 500) << "an owned stage costs nothing again";
}

} // namespace
