/*
 * Drives the start-up scenes' behaviours frame by frame against game time, first on objects built
 * by hand and then on the scene files the program ships. StartupTest switches to the test scenes,
 * places a component on a new object and checks what it shows or which scene is active at given
 * moments. ShippedScenesTest registers the program's component types first, because those scene
 * files name them, and then loads the files directly. Its longest test follows the objects that
 * outlive scenes through the tutorial and back, comparing counts and addresses taken before with
 * those found afterwards.
 */
#include <gtest/gtest.h>

#include "App/Program.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Random.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scenes/SmallBehaviours.h"
#include "Scenes/StartupScenes.h"
#include "Scenes/TrainController.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/GameFixture.h"
#include "Scripts/MusicManager.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/TutorialHandler.h"

using Platform::SceneObject;

namespace {

class StartupTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        UseTestScenes();
    }
    SplashScreen& MakeSplash()
    {
        auto& object = SceneObject::Create("Splash", nullptr, true);
        auto& splash = object.AddComponent<SplashScreen>();
        splash.sceneToLoad = "Main";
        splash.loadingText = &SceneObject::Create("Percent", &object.transform(), true).AddComponent<Platform::Text>();
        return splash;
    }
    // Takes a point on the game clock, not a duration: RunUntil(3.05) after RunUntil(2.98)
    // advances about 0.07 s. The 1e-9 keeps a clock that stands a rounding error below the target
    // from costing an extra frame. A target already passed runs no frame.
    static void RunUntil(double seconds)
    {
        while (Platform::Time::time() + 1e-9 < seconds)
            Frames(1);
    }
};

TEST_F(StartupTest, TheSplashCountsToAHundredThenLoadsItsScene)
{
    SplashScreen& splash = MakeSplash();
    // The weak reference is taken while the splash is alive. Once the scene has changed, the plain
    // reference must not be used, and this is the one way left to ask whether the object is gone.
    Platform::Ref<SplashScreen> ref(&splash);
    // The small margin absorbs the rounding of a float summed frame by frame, so the loop stops on
    // the frame that reaches 1.5 s. The count takes 3 s in full, so this is 1.5 / 3 = 50 percent.
    while (splash.elapsedTime < 1.5f - 1e-4f)
        Frames(1);
    EXPECT_EQ(splash.loadingText->text, "50");
    // The two times bracket the 3 s mark: still in the old scene at 2.98, in the new one by 3.05.
    RunUntil(2.98);
    EXPECT_EQ(ActiveScene(), "Other");
    RunUntil(3.05);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_FALSE(ref) << "the splash went with its scene";
}

// Clearing isLoading in the middle of the count must end it for good: neither the text nor the
// scene may change afterwards, even at 5 s, well past the 3 s at which an untouched splash loads
// its scene.
TEST_F(StartupTest, ASplashStoppedByTheUpdateCheckStaysOnItsLastPercentage)
{
    SplashScreen& splash = MakeSplash();
    while (splash.elapsedTime < 2.0f - 1e-4f)
        Frames(1);
    splash.isLoading = false;
    // A copy, not a reference, since the later check would otherwise compare the text with itself.
    const std::string shown = splash.loadingText->text;
    // 2.0 / 3 is 66.67 percent, so the expected 67 also shows that the figure is rounded to the
    // nearest whole number, not cut off.
    EXPECT_EQ(shown, "67");
    RunUntil(5);
    EXPECT_EQ(splash.loadingText->text, shown);
    EXPECT_EQ(ActiveScene(), "Other");
}

TEST_F(StartupTest, TheStartUpDriverMovesOnToBuildIndexTwoAtOnce)
{
    SceneObject::Create("Driver").AddComponent<LoadScene>();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(StartupTest, ATrainThatDoesNotStopCrossesAtItsSpeedPlusTheFades)
{
    auto& track = SceneObject::Create("Track");
    // The track stays at the origin, so a point's local position is its world position as well.
    // The three points lie on one line along x, at -50, 0 and 50.
    auto point = [&](const char* name, float x) -> Platform::Transform& {
        auto& t = SceneObject::Create(name, &track.transform()).transform();
        t.localPosition = {x, 0, 40};
        return t;
    };
    auto& train = SceneObject::Create("Train");
    auto& loop = train.AddComponent<Platform::AudioSource>();
    auto runningSound = std::make_shared<Platform::AudioClip>();
    // Much longer than the 12 s run, so the silence checked at the end cannot come from the clip
    // simply running out.
    runningSound->length = 100;
    loop.clip = runningSound;
    auto& driver = train.AddComponent<TrainController>();
    driver.leftPoint = &point("TrainLeft", -50);
    driver.rightPoint = &point("TrainRight", 50);
    driver.stationPoint = &point("TrainStation", 0);
    driver.trainLoopSource = &loop;
    // Equal bounds leave nothing to chance in the delay: the train sets off after 1 s. The side it
    // starts from stays open, and the checks below accept both.
    driver.minDelay = driver.maxDelay = 1;
    driver.stopChance = 0; // never stops

    Frames(1);
    RunUntil(1.0);
    Frames(1);
    ASSERT_TRUE(driver.isMoving);
    const double start = Platform::Time::time();
    // Remembers the starting end, -50 or 50, so that the far end can be expected as its negative
    // whichever side was picked.
    const float fromX = train.transform().position().x;
    EXPECT_EQ(std::abs(fromX), 50.0f);
    // A train starting on the left faces along positive x, a yaw of 90 degrees; one starting on
    // the right faces the other way, 270.
    EXPECT_NEAR(train.transform().eulerAngles().y, fromX < 0 ? 90.0f : 270.0f, 0.01f);
    // The 30 s limit turns a train that never arrives into a failed expectation instead of an
    // endless loop.
    while (driver.isMoving && Platform::Time::time() < start + 30)
        Frames(1);
    // 100 units at 10 a second, with a 1 s fade in before and a 1 s fade out after.
    EXPECT_NEAR(Platform::Time::time() - start, 12.0, 0.1);
    EXPECT_NEAR(train.transform().position().x, -fromX, 0.11f);
    EXPECT_FALSE(loop.isPlaying());
}

// The hide is timed from the first showing at 0 s and falls due at 2 s. Hiding and showing the
// panel again at 1 s must neither cancel nor restart it: a restarted delay would run until 3 s and
// leave the panel visible at 2.05 s.
TEST_F(StartupTest, AResultPanelHidesTwoSecondsAfterItsFirstShowing)
{
    auto& panel = SceneObject::Create("Panel");
    panel.AddComponent<Disableafterdelay>();
    RunUntil(1.0);
    panel.SetActive(false);
    panel.SetActive(true);
    RunUntil(2.05);
    EXPECT_FALSE(panel.activeSelf()) << "the first showing's hide still falls due";
}

TEST_F(StartupTest, APressShrinksTheButtonThenItJumpsBack)
{
    auto& canvas = SceneObject::Create("Canvas", nullptr, true);
    auto& button = SceneObject::Create("Play", &canvas.transform(), true).AddComponent<Platform::Button>();
    // A scale other than 1 tells a button that returns to its own size from one that is reset to
    // 1.
    button.transform().localScale = glm::vec3(1.2f);
    canvas.AddComponent<DoTweenEffects>().buttonsToAnimateOnClick.emplace_back(&button);
    Frames(1);
    button.Press();
    Frames(3);
    EXPECT_LT(button.transform().localScale.x, 1.2f);
    Frames(10);
    // Compared exactly, without a tolerance: the old scale has to be put back as it was, not
    // merely approached.
    EXPECT_EQ(button.transform().localScale, glm::vec3(1.2f));
}

} // namespace

namespace {

class ShippedScenesTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The initialiser of a function-local static runs once per process, so the types are
        // registered a single time however many tests use this fixture.
        static const bool registered = [] {
            App::RegisterTypes(); // the main scene names every kind of component the program has
            return true;
        }();
        (void)registered;
    }
};

TEST_F(ShippedScenesTest, TheSplashBringsALiveWalletAndTheCompanionWithItsPrices)
{
    Platform::SceneManager::LoadSceneNow("scenes/Splash.json");
    Frames(2);
    ASSERT_TRUE(ResourceManager::Instance);
    EXPECT_EQ(ResourceManager::Instance->gameMode, ResourceManager::GameMode::Live);
    EXPECT_EQ(ResourceManager::Instance->GetCoins(), 0) << "a fresh profile starts with nothing";
    ASSERT_TRUE(CustomCharacterSelection::instance);
    const auto& records = CustomCharacterSelection::instance->DummyCharacters;
    ASSERT_EQ(records.size(), 4u);
    // In the shipped data the slot number and the character id coincide. CompanionTest covers
    // records where they differ.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i]->chrIndex, static_cast<int32_t>(i));
    EXPECT_EQ(records[0]->chrCost, 0);
    // One or two story fights (100 each when declined, up to 400 after an advertisement) buy a second fighter.
    EXPECT_LE(records[1]->chrCost, 200);
}

// The tutorial is a scene of its own: going there and back must leave the objects that outlive scenes single and
// every reference of theirs pointing at the main scene's live objects.
TEST_F(ShippedScenesTest, TheTutorialAndBackLeavesOneOfEachAndNothingStale)
{
    Platform::SceneManager::LoadSceneNow("scenes/Splash.json");
    Frames(2);
    Platform::SceneManager::LoadSceneNow("scenes/Vellmor.json");
    Frames(5);
    // Counts the four kinds of object that survive scene changes, in a fixed order, so a single
    // comparison with {1, 1, 1, 1} finds both a lost object and a second copy brought in by a
    // newly loaded scene.
    auto census = [] {
        return std::vector<size_t>{Platform::FindObjectsOfType<Ovak>(true).size(),
                                   Platform::FindObjectsOfType<ResourceManager>(true).size(),
                                   Platform::FindObjectsOfType<CustomCharacterSelection>(true).size(),
                                   Platform::FindObjectsOfType<MusicManager>(true).size()};
    };
    const std::vector<size_t> one{1, 1, 1, 1};
    ASSERT_EQ(census(), one) << "hub, wallet, companion, music";
    // Kept as addresses to compare later. A count of one would also be met by a new object that
    // had replaced the old one, and with it the coins.
    const ResourceManager* wallet = ResourceManager::Instance.Get();
    const CustomCharacterSelection* companion = CustomCharacterSelection::instance.Get();
    // The backdrop scene appears some frames after the menu, so this polls for it and gives up
    // after 600 frames. It returns at once when the scene is already loaded.
    const auto backdropAfterAWhile = [this] {
        for (int i = 0; i < 600 && !Platform::SceneManager::GetSceneByName("bar_fight"); ++i)
            Frames(1);
        return Platform::SceneManager::GetSceneByName("bar_fight") != nullptr;
    };
    ASSERT_TRUE(backdropAfterAWhile()) << "the menu loads its backdrop";

    Platform::SceneManager::LoadSceneNow("scenes/Tutorial.json");
    Frames(5);
    EXPECT_EQ(Platform::FindObjectsOfType<TutorialHandler>().size(), 1u);
    EXPECT_EQ(Platform::FindObjectsOfType<ResourceManager>(true).size(), 1u);
    EXPECT_EQ(Platform::FindObjectsOfType<CustomCharacterSelection>(true).size(), 1u);
    Platform::SceneManager::LoadScene(2); // how the tutorial leaves when it is done
    // Unlike LoadSceneNow, this load is waited for, up to 600 frames. The assertion after the loop
    // stops the test if the menu never comes back.
    for (int i = 0; i < 600 && ActiveScene() != "Vellmor"; ++i)
        Frames(1);
    ASSERT_EQ(ActiveScene(), "Vellmor");
    Frames(5);

    EXPECT_EQ(census(), one);
    EXPECT_TRUE(Platform::FindObjectsOfType<TutorialHandler>(true).empty());
    EXPECT_EQ(ResourceManager::Instance.Get(), wallet) << "the wallet of the first start stays";
    EXPECT_EQ(CustomCharacterSelection::instance.Get(), companion);
    ASSERT_TRUE(MusicManager::Instance);
    EXPECT_FALSE(MusicManager::Instance->IsDestroyed());
    // Two states are accepted: no player named at all, or the very one that is the current
    // instance. A reference left over from the first visit to the menu fails.
    EXPECT_TRUE(!companion->musicManager || companion->musicManager.Get() == MusicManager::Instance.Get())
        << "the companion plays the main scene's music, or the instance when it names none";
    ASSERT_TRUE(Ovak::currentScreen);
    EXPECT_FALSE(Ovak::currentScreen->IsDestroyed());
    // The current screen has to belong to the scene that is active now, which rules out one kept
    // from before the tutorial.
    EXPECT_EQ(Ovak::currentScreen->gameObject().scene(), Platform::SceneManager::GetActiveScene());
    EXPECT_TRUE(backdropAfterAWhile()) << "the menu shown again loads the backdrop that the tutorial's scene took";
}

TEST_F(ShippedScenesTest, TheBackdropsTrainRunsBetweenTheTracksEnds)
{
    Platform::SceneManager::LoadSceneNow("scenes/bar_fight.json");
    Frames(1);
    auto* train = Platform::FindObjectOfType<TrainController>();
    ASSERT_NE(train, nullptr);
    // Asserted rather than expected, because the comparisons below dereference all three points.
    ASSERT_TRUE(train->leftPoint && train->rightPoint && train->stationPoint);
    EXPECT_LT(train->leftPoint->position().x, train->stationPoint->position().x);
    EXPECT_LT(train->stationPoint->position().x, train->rightPoint->position().x);
}

} // namespace
