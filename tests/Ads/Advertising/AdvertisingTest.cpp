// The advertising facade and its holders over the house service: loads that finish on a later frame, the ids of
// the selected platform and mode, rewarded advertisements that pay only when watched to the end, and banners of
// which at most one shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "Ads/AdmobManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/InputDriver.h"
#include "Platform/Log/Log.h"
#include "Platform/Online/HouseAdvertising.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiInput.h"
#include "Scripts/CoinMultiplier.h"
#include "Scripts/GameFixture.h"
#include "Scripts/ResourceManager.h"

namespace {

using GameTest::GameFixture;

class AdvertisingTest : public GameFixture
{
protected:
    // The service starts on the second frame after the facade wakes, and the loads it asks for complete on the next.
    static constexpr int kFramesUntilReady = 3;

    void SetUp() override
    {
        GameFixture::SetUp();
        Platform::SceneObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    }

    static AdmobManager& MakeFacade(bool autoLoadBanner = true)
    {
        // Filled before it wakes, as a scene does.
        Platform::SceneObject& object = Platform::SceneObject::Create("AdmobManager");
        object.SetActive(false);
        AdmobManager& facade = object.AddComponent<AdmobManager>();
        facade.androidIds = Platform::AssetDatabase::Main().Load<IdsInfo>("ads/android-ids.json");
        facade.iosIds = Platform::AssetDatabase::Main().Load<IdsInfo>("ads/ios-ids.json");
        facade.autoLoadBanner = autoLoadBanner;
        object.SetActive(true);
        return facade;
    }

    static bool Logged(const Log::Capture& log, const std::string& text)
    {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& l) { return l.text == text; });
    }

    static Platform::Button* CloseButton()
    {
        Platform::SceneObject* close = Platform::Find("House Advertising/House Advertisement/Card/Close Advertisement");
        return close ? close->GetComponent<Platform::Button>() : nullptr;
    }
};

TEST_F(AdvertisingTest, TheFacadeMakesItsHoldersAndLoadsEveryFormatOnceTheServiceIsReady)
{
    Log::SetInfoEnabled(true);
    Log::Capture log;
    AdmobManager& facade = MakeFacade();
    ASSERT_TRUE(facade.bannerManager && facade.interstitialManager && facade.rewardedManager && facade.appOpenManager);
    EXPECT_EQ(facade.rewardedManager->gameObject().name, "RewardedAdManager");
    EXPECT_EQ(&facade.rewardedManager->transform().parent()->gameObject(), &facade.gameObject());
    EXPECT_EQ(Ads::AdvertisingFacade::Current(), &facade);
    EXPECT_FALSE(facade.IsRewardedReady()); // nothing is ready before the service says so

    Frames(1);
    EXPECT_FALSE(facade.IsRewardedLoading()); // the service starts once the first frame is shown
    Frames(1);                                // the service starts, and the facade asks for every format
    EXPECT_TRUE(Logged(log, "AdMob initialized with App ID: vellmor-house-android-test"));
    EXPECT_TRUE(facade.IsRewardedLoading());
    EXPECT_FALSE(facade.IsRewardedReady());
    Frames(1); // the loads complete
    EXPECT_TRUE(facade.IsRewardedReady());
    EXPECT_TRUE(facade.IsInterstitialReady());
    EXPECT_TRUE(facade.IsAppOpenReady());
    EXPECT_TRUE(facade.IsAnyBannerLoaded());
    EXPECT_EQ(facade.rewardedManager->currentAdUnitId, "house-rewarded-test");
    EXPECT_TRUE(Logged(log, "Rewarded ad loaded successfully"));
    EXPECT_TRUE(Logged(log, "Top banner ad loaded successfully"));
    Log::SetInfoEnabled(false);

    // Live mode loads every enabled format again with the live ids; the banner views are made anew.
    const auto oldTopView = facade.bannerManager->topBannerView;
    facade.SetAdMode(AdmobManager::AdMode::Live);
    Frames(2);
    EXPECT_EQ(facade.rewardedManager->currentAdUnitId, "house-rewarded");
    EXPECT_NE(facade.bannerManager->topBannerView, oldTopView);
    EXPECT_TRUE(facade.IsAnyBannerLoaded());
}

TEST_F(AdvertisingTest, ARewardedAdvertisementHoldsTheGameAndPaysOnlyWhenWatchedToTheEnd)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    ASSERT_TRUE(facade.IsRewardedReady());
    int paid = 0;

    // Closed early: nothing is paid, the game runs on and a new advertisement loads.
    facade.ShowRewardedAd([&](const Ads::Reward&) { ++paid; });
    EXPECT_EQ(Platform::Time::timeScale, 0.0);
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_EQ(Platform::EventSystem::current()->currentSelectedGameObject(), &CloseButton()->gameObject());
    Frames(120); // two seconds of the five
    CloseButton()->Press();
    Frames(400);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Platform::Time::timeScale, 1.0);
    EXPECT_EQ(CloseButton(), nullptr);
    EXPECT_TRUE(facade.IsRewardedReady());

    // Watched to the end: earned when the count runs out, paid once as it closes, with the game running again.
    double timeScaleWhenPaid = -1;
    facade.ShowRewardedAd([&](const Ads::Reward&) {
        ++paid;
        timeScaleWhenPaid = Platform::Time::timeScale;
    });
    const auto countdown = [] {
        return Platform::Find("House Advertising/House Advertisement/Card/Countdown")
            ->GetComponent<Platform::Text>()
            ->text;
    };
    EXPECT_EQ(countdown(), "Reward in 5");
    Frames(299);
    EXPECT_EQ(countdown(), "Reward in 1");
    Frames(2);
    EXPECT_EQ(countdown(), "Reward earned");
    Frames(120);
    EXPECT_EQ(paid, 0);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Press();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(timeScaleWhenPaid, 1.0);
    Frames(2);
    EXPECT_EQ(CloseButton(), nullptr);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdvertisingTest, TheRewardPanelPaysTheMultipliedRewardOnceAndNothingForAnAdvertisementClosedEarly)
{
    Platform::SceneObject::Create("Wallet").AddComponent<ResourceManager>().gameMode = ResourceManager::GameMode::Live;
    MakeFacade();
    Platform::SceneObject& panelObject = FromTemplate("ui/RewardPanel.json");
    Frames(kFramesUntilReady);
    CoinMultiplier& panel = *panelObject.GetComponent<CoinMultiplier>();
    const auto coins = [] { return ResourceManager::Instance->GetCoins(); };

    panel.getCoinsButton->Press();
    Frames(200);
    CloseButton()->Press();
    Frames(400);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(panel.multiplierPanel->activeInHierarchy()); // still offered

    panel.getCoinsButton->Press();
    Frames(310);
    CloseButton()->Press();
    const int32_t paid = panel.multiplier * 100;
    EXPECT_GE(paid, 200);
    EXPECT_EQ(coins(), paid);
    EXPECT_FALSE(panel.multiplierPanel->activeInHierarchy());
    Frames(400);
    EXPECT_EQ(coins(), paid);
}

TEST_F(AdvertisingTest, AnAdvertisementShownWhileTheGameHasItsEventSystemOffCanStillBeClosed)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    Platform::EventSystem* events = Platform::FindObjectOfType<Platform::EventSystem>();
    events->SetEnabled(false); // a screen is fading, and its fade waits for game time
    facade.ShowInterstitialAd();
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(events->currentSelectedGameObject(), &CloseButton()->gameObject());
    CloseButton()->Press();
    EXPECT_FALSE(events->enabled()); // the game turns it on again when its fade is done
    EXPECT_EQ(Platform::Time::timeScale, 1.0);
}

TEST_F(AdvertisingTest, AFullScreenAdvertisementTakesAllInputAndAKeyPressedOverItNeverReachesTheGame)
{
    // The machine's input as the program feeds it: the device first, then the interface's reading of it.
    Platform::InputDriver device;
    Platform::UiInputListener interfaceInput(nullptr);
    Platform::Engine::AddListener(&device);
    Platform::Engine::AddListener(&interfaceInput);
    const auto key = [](Platform::KeyCode code, bool down) {
        Platform::InputEvent e;
        e.kind = down ? Platform::InputEvent::Kind::KeyDown : Platform::InputEvent::Kind::KeyUp;
        e.key = code;
        Platform::Input::Post(e);
    };
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    // The game steers its menus from the players' inputs, not through the event system's navigation.
    Platform::EventSystem* events = Platform::FindObjectOfType<Platform::EventSystem>();
    events->sendNavigationEvents = false;

    key(Platform::KeyCode::J, true); // held as the advertisement opens
    Frames(1);
    facade.ShowInterstitialAd();
    EXPECT_TRUE(Platform::Input::captured());
    key(Platform::KeyCode::D, true);
    Frames(1);
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::J));
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::D));
    EXPECT_FALSE(Platform::Input::anyKey());

    // Return goes to its close button, and the game beneath never sees it, nor what was held over it.
    key(Platform::KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(CloseButton(), nullptr);
    EXPECT_FALSE(Platform::Input::captured());
    EXPECT_FALSE(events->sendNavigationEvents);
    Frames(2);
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::Return));
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::D));
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::J));
    key(Platform::KeyCode::Return, false);
    key(Platform::KeyCode::D, false);
    key(Platform::KeyCode::J, false);
    Frames(1);
    key(Platform::KeyCode::D, true);
    Frames(1);
    EXPECT_TRUE(Platform::Input::GetKey(Platform::KeyCode::D)); // a new press is the game's
    Platform::Engine::RemoveListener(&interfaceInput);
    Platform::Engine::RemoveListener(&device);
}

TEST_F(AdvertisingTest, AShowWhileOneIsOnTheScreenOnlyLoadsTheNextAndOneLoadRunsAtATime)
{
    AdmobManager& facade = MakeFacade();
    RewardedAdComponent& rewarded = *facade.rewardedManager;
    Log::Capture log;
    rewarded.ShowRewardedAd({}); // before the service is ready: only a warning, no unit id known yet
    EXPECT_TRUE(Logged(log, "Rewarded ad not ready to show"));
    EXPECT_FALSE(rewarded.IsLoading());
    Frames(kFramesUntilReady);

    // A second show while the first is on the screen finds nothing ready: it only loads the next one, which
    // neither ends the first nor takes its reward.
    int first = 0, second = 0;
    rewarded.ShowRewardedAd([&](const Ads::Reward&) { ++first; });
    rewarded.ShowRewardedAd([&](const Ads::Reward&) { ++second; });
    EXPECT_TRUE(rewarded.IsLoading());
    Frames(310);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Two loads in a row: the second sees the first running.
    rewarded.LoadRewardedAd("house-rewarded-test");
    EXPECT_TRUE(Logged(log, "Rewarded ad is already loading"));
}

TEST_F(AdvertisingTest, AnUnknownUnitOrOneOfAnotherFormatFailsWithAMessage)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    Log::Capture log;
    facade.rewardedManager->LoadRewardedAd("no-such-unit");
    facade.interstitialManager->LoadInterstitialAd("house-banner-test");
    Frames(1);
    EXPECT_TRUE(Logged(log, "Rewarded ad load failed: No ad unit with id 'no-such-unit'"));
    EXPECT_TRUE(Logged(log, "Interstitial ad load failed: Ad unit 'house-banner-test' is a banner unit, not an "
                            "interstitial one"));
    EXPECT_FALSE(facade.rewardedManager->IsLoading());
}

TEST_F(AdvertisingTest, OnlyOneBannerShowsAndDisabledBannersOnlyWarn)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    BannerAdComponent& banners = *facade.bannerManager;
    EXPECT_FALSE(banners.topBannerView->IsVisible()); // loaded, then hidden by the facade
    facade.ShowTopBanner();
    EXPECT_TRUE(banners.topBannerView->IsVisible());
    EXPECT_EQ(facade.BottomBannerHeight(), 0) << "only the top banner is up";
    facade.ShowBottomBanner(); // the battle start
    EXPECT_FALSE(banners.topBannerView->IsVisible());
    EXPECT_TRUE(banners.bottomBannerView->IsVisible());
    // 64 units of a canvas that scales a 1280x720 design to cover the screen.
    Platform::UiFrameInput::current.screenSize = {1920, 1080};
    EXPECT_FLOAT_EQ(facade.BottomBannerHeight(), 96);
    Platform::UiFrameInput::current.screenSize = {1280, 720};
    facade.HideAllBanners();
    EXPECT_FALSE(banners.bottomBannerView->IsVisible());
    EXPECT_EQ(facade.BottomBannerHeight(), 0);

    // A second facade destroys its own object; the first keeps its holders and what they loaded.
    Platform::SceneObject& second = Platform::SceneObject::Create("Second");
    second.AddComponent<AdmobManager>();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(AdmobManager::Instance.Get(), &facade);
    EXPECT_TRUE(facade.IsAnyBannerLoaded());
}

TEST_F(AdvertisingTest, WithoutBannersEveryBannerShowWarns)
{
    AdmobManager& facade = MakeFacade(/*autoLoadBanner=*/false);
    Frames(kFramesUntilReady);
    Log::Capture log;
    facade.ShowTopBanner();
    facade.ShowBottomBanner();
    EXPECT_TRUE(Logged(log, "Top banner not ready to show"));
    EXPECT_TRUE(Logged(log, "Bottom banner not ready to show"));
    EXPECT_FALSE(facade.IsAnyBannerLoaded());
}

TEST_F(AdvertisingTest, TheAppOpenAdvertisementShowsOnResumeOnlyWhileFresh)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    AppOpenAdComponent& appOpen = *facade.appOpenManager;
    ASSERT_TRUE(appOpen.IsReady());

    // Loaded four hours ago: not shown on resume; a show request loads a new one.
    appOpen.loadTime -= AppOpenAdComponent::kFreshFor;
    EXPECT_TRUE(appOpen.IsExpired());
    Platform::Application::NotifyPause(true);
    Platform::Application::NotifyPause(false);
    EXPECT_EQ(CloseButton(), nullptr);
    appOpen.ShowAppOpenAd();
    EXPECT_TRUE(appOpen.IsLoading());
    Frames(1);
    EXPECT_FALSE(appOpen.IsExpired());

    // Fresh: the window's first focus is no return; the focus coming back shows it; once closed it is gone.
    Platform::Application::NotifyFocus(true);
    EXPECT_EQ(CloseButton(), nullptr);
    Platform::Application::NotifyFocus(false);
    Platform::Application::NotifyFocus(true);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Press();
    Frames(2);
    EXPECT_FALSE(appOpen.appOpenAd());
    EXPECT_FALSE(appOpen.IsLoading());
}

TEST_F(AdvertisingTest, TheAppOpenAdvertisementNeverShowsOverAnotherAndWaitsForTheNextReturn)
{
    AdmobManager& facade = MakeFacade();
    Frames(kFramesUntilReady);
    AppOpenAdComponent& appOpen = *facade.appOpenManager;
    Log::Capture log;
    const std::pair<const char*, void (*)(AdmobManager&)> others[] = {
        {"interstitial", [](AdmobManager& f) { f.ShowInterstitialAd(); }},
        {"rewarded", [](AdmobManager& f) { f.ShowRewardedAd({}); }},
    };
    for (const auto& [format, show] : others) {
        SCOPED_TRACE(format);
        show(facade);
        ASSERT_NE(CloseButton(), nullptr);
        // Back from the background and then the focus back, with it still on the screen.
        Platform::Application::NotifyPause(true);
        Platform::Application::NotifyPause(false);
        Platform::Application::NotifyFocus(false);
        Platform::Application::NotifyFocus(true);
        Frames(2);
        EXPECT_EQ(log.Count(Log::Level::Error), 0u);
        EXPECT_TRUE(appOpen.IsReady()) << "held and fresh for the next return";
        CloseButton()->Press();
        Frames(2);
        EXPECT_EQ(CloseButton(), nullptr);
    }
    EXPECT_FALSE(FullScreenAdHolder::AnyOnScreen());

    Platform::Application::NotifyPause(true);
    Platform::Application::NotifyPause(false);
    EXPECT_TRUE(appOpen.IsOnScreen());
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Press();
    EXPECT_FALSE(FullScreenAdHolder::AnyOnScreen());
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

} // namespace
