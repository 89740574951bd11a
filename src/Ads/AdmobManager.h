#pragma once
// The game's one entry point to the advertising service. Placed in the start-up scene, it makes sure the four
// format holders exist (as child objects when none were set), starts the service and, once the service reports
// ready, loads every enabled format with the unit ids of the selected platform and mode. Screens show and hide
// advertisements through it (Ads::AdvertisingFacade). A persistent singleton: the first stays and survives scene
// changes, a later one destroys its own object. It never retries a failed load. Main thread only.
#include <memory>
#include <string>

#include "Ads/AdvertisingFacade.h"
#include "Ads/BannerAdComponent.h"
#include "Ads/FullScreenAdHolders.h"
#include "Platform/Online/Advertising.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
}

// The unit ids of one platform and mode.
struct Ids
{
    std::string AppId; // only logged
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string NativeAdUnitId; // not read
    std::string AdOpenId;       // the app-open format

    static void Describe(Reflect::Fields<Ids>& f);
};

// An editor-made asset: the live and the test ids of one platform.
struct IdsInfo
{
    Ids LiveIds;
    Ids TestIds;

    static void Describe(Reflect::Fields<IdsInfo>& f);
};

class AdmobManager : public Platform::Component, public Ads::AdvertisingFacade
{
    VELLMOR_COMPONENT(AdmobManager)
public:
    VELLMOR_NESTED_ENUM(Platform, int32_t, Android = 0, iOS = 1)
    VELLMOR_NESTED_ENUM(AdMode, int32_t, Test = 0, Live = 1)

    static inline ::Platform::Ref<AdmobManager> Instance;

    std::shared_ptr<IdsInfo> androidIds;
    std::shared_ptr<IdsInfo> iosIds;
    Platform selectedPlatform = Platform::Android;
    AdMode adMode = AdMode::Test;
    bool autoLoadBanner = true;
    bool autoLoadInterstitial = true;
    bool autoLoadRewarded = true;
    bool autoLoadAppOpen = true;
    ::Platform::Ref<BannerAdComponent> bannerManager;
    ::Platform::Ref<InterstitialAdComponent> interstitialManager;
    ::Platform::Ref<RewardedAdComponent> rewardedManager;
    ::Platform::Ref<AppOpenAdComponent> appOpenManager;

    static inline ::Platform::Event<> OnAdMobInitialized;
    static inline ::Platform::Event<::Platform::Online::AdInitializationStatus> OnAdMobInitializationComplete;

    // Loads every enabled format, in the order banner (both, then hidden), interstitial, rewarded, app-open.
    void LoadAllAds();
    void ReloadAllAds() { LoadAllAds(); }
    void SetPlatform(Platform platform);
    void SetAdMode(AdMode mode);
    // A copy of the ids of the selected platform and mode (empty ids when the platform's asset is missing).
    Ids GetCurrentIds() const;
    void LoadBannerAds();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    void ShowTopBanner() override;
    void ShowBottomBanner() override;
    void HideTopBanner() override;
    void HideBottomBanner() override;
    void HideAllBanners() override;
    bool IsAnyBannerLoaded() override;
    float BottomBannerHeight() override;
    void ShowInterstitialAd() override;
    bool IsInterstitialReady() override;
    bool IsInterstitialLoading() override;
    void ShowRewardedAd(Ads::RewardCallback onRewarded) override;
    bool IsRewardedReady() override;
    bool IsRewardedLoading() override;
    void ShowAppOpenAd() override;
    bool IsAppOpenReady() override;
    bool IsAppOpenLoading() override;

    void Awake() override;
    void OnDestroy() override;

    // Forgets the live facade and holders and starts from a new advertising service (a fresh start: tests).
    static void ResetStatics();
    static void Describe(Reflect::Fields<AdmobManager>& f);

private:
    void InitializationFinished(const ::Platform::Online::AdInitializationStatus& status);
    template <class T>
    void EnsureHolder(::Platform::Ref<T>& holder, const char* objectName);

    std::string appIdForLog; // the AppId current when the service was started
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

// A small test panel: its interstitial button shows the interstitial; the other two do nothing.
class ShowAdsScript : public Platform::Component
{
    VELLMOR_COMPONENT(ShowAdsScript)
public:
    Platform::Ref<Platform::Button> showBannerButton;
    Platform::Ref<Platform::Button> showInterstitialButton;
    Platform::Ref<Platform::Button> showRewardedButton;

    void Start() override;
    static void Describe(Reflect::Fields<ShowAdsScript>& f);

private:
    void ShowBanner() {}
    void ShowInterstitial();
    void ShowRewarded() {}
};
