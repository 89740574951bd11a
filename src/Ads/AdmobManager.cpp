/*
 * Starts the advertising service and routes the game's advertising calls to four format holders.
 * Awake claims the singleton, registers it as the current facade, ensures the holders and then
 * starts the service; the service's completion callback announces readiness and requests the first
 * loads. Each load reads its unit id from GetCurrentIds at the moment of the call, so a change of
 * platform or mode reaches later loads without further bookkeeping. The forwarders hold no
 * advertising state of their own and treat a missing holder as nothing loaded. A small test panel
 * at the end calls the interstitial holder directly.
 */
#include "Ads/AdmobManager.h"

#include "Platform/Log/Log.h"
#include "Platform/Ui/Selectable.h"

void Ids::Describe(Reflect::Fields<Ids>& f)
{
    f("AppId", &Ids::AppId)("BannerAdUnitId", &Ids::BannerAdUnitId)("InterstitialAdUnitId", &Ids::InterstitialAdUnitId)(
        "RewardedAdUnitId", &Ids::RewardedAdUnitId)("NativeAdUnitId", &Ids::NativeAdUnitId)("AdOpenId", &Ids::AdOpenId);
}

void IdsInfo::Describe(Reflect::Fields<IdsInfo>& f)
{
    f("LiveIds", &IdsInfo::LiveIds)("TestIds", &IdsInfo::TestIds);
}

// ---- creation -------------------------------------------------------------------------------------------------

template <class T>
void AdmobManager::EnsureHolder(::Platform::Ref<T>& holder, const char* objectName)
{
    // An existing reference wins, so a holder configured in the scene is neither replaced nor
    // doubled by a generated one.
    if (holder)
        return; // set in the scene: it stays in use
    ::Platform::SceneObject& object = ::Platform::SceneObject::Create(objectName, &transform());
    holder = ::Platform::Ref<T>(&object.AddComponent<T>());
    // A holder that found another live one destroyed its own object: use the live one.
    if (!holder)
        holder = T::Instance;
}

void AdmobManager::Awake()
{
    // A second manager leaves before it touches Instance, the current facade or the service, so
    // the first one keeps working undisturbed. Comparing with this lets the registered manager
    // itself pass.
    if (Instance && Instance.Get() != this) {
        ::Platform::Destroy(&gameObject());
        return;
    }
    Instance = ::Platform::Ref<AdmobManager>(this);
    SetCurrent(this);
    ::Platform::DontDestroyOnLoad(&gameObject());
    // The holders must exist before Initialize, because the completion callback goes straight to
    // LoadAllAds, which skips a format whose holder is null.
    EnsureHolder(bannerManager, "BannerAdManager");
    EnsureHolder(interstitialManager, "InterstitialAdManager");
    EnsureHolder(rewardedManager, "RewardedAdManager");
    EnsureHolder(appOpenManager, "AppOpenAdManager");

    ::Platform::Online::AdvertisingService& service = ::Platform::Online::AdvertisingService::Current();
    // Set before Initialize so that it already applies to the completion callback; the managers
    // and holders keep their state without locks and rely on one thread.
    service.SetRaiseEventsOnMainThread(true);
    // Taken now because SetPlatform or SetAdMode may run before the service answers. The loads
    // would then use the new ids while the log still names the AppId from the start.
    appIdForLog = GetCurrentIds().AppId;
    // The manager may be destroyed before the service answers. The callback holds only a weak
    // reference to life, and OnDestroy releases the one strong reference, so this is not touched
    // afterwards.
    service.Initialize([this, alive = std::weak_ptr<bool>(life)](const auto& status) {
        if (!alive.expired())
            InitializationFinished(status);
    });
}

// Subscribers hear the plain event first, then the one with the status, and only then do the loads
// start. A subscriber that calls SetAdMode therefore triggers its own load round before the one
// below. The status is passed on but does not decide whether loading goes ahead.
void AdmobManager::InitializationFinished(const ::Platform::Online::AdInitializationStatus& status)
{
    Log::Info("AdMob initialized with App ID: {}", appIdForLog);
    if (OnAdMobInitialized.HasSubscribers())
        OnAdMobInitialized.Raise();
    if (OnAdMobInitializationComplete.HasSubscribers())
        OnAdMobInitializationComplete.Raise(status);
    LoadAllAds();
}

void AdmobManager::OnDestroy()
{
    // Releasing life first turns a late initialization callback into a no-op. A duplicate
    // destroyed from Awake also gets here, but it never became current, so the comparison below
    // leaves the live manager registered.
    life.reset();
    if (Current() == this)
        SetCurrent(nullptr);
}

void AdmobManager::ResetStatics()
{
    Instance = {};
    BannerAdComponent::Instance = {};
    InterstitialAdComponent::Instance = {};
    RewardedAdComponent::Instance = {};
    AppOpenAdComponent::Instance = {};
    // A fresh service: nothing loaded, nothing pending. (A destroyed facade stopped being current by itself.)
    ::Platform::Online::AdvertisingService::Install(nullptr);
}

// ---- ids and loads ---------------------------------------------------------------------------------------------

Ids AdmobManager::GetCurrentIds() const
{
    // Any value other than iOS selects the Android asset, and any mode other than Live selects the
    // test ids. With the defaults, Android and Test, the result is androidIds->TestIds.
    const std::shared_ptr<IdsInfo>& info = selectedPlatform == Platform::iOS ? iosIds : androidIds;
    // A missing asset yields empty strings rather than an error, so the load methods pass an empty
    // unit id to the holders.
    if (!info)
        return {};
    return adMode == AdMode::Live ? info->LiveIds : info->TestIds;
}

void AdmobManager::LoadAllAds()
{
    // The hide must follow the load, because LoadBanners creates the views and HideAllBanners acts
    // only on views that exist. It does not wait for them to finish loading, so the banners stay
    // hidden until a show call. Each round also raises the banner-hidden event once.
    if (autoLoadBanner) {
        LoadBannerAds();
        HideAllBanners();
    }
    if (autoLoadInterstitial)
        LoadInterstitialAd();
    if (autoLoadRewarded)
        LoadRewardedAd();
    if (autoLoadAppOpen)
        LoadAppOpenAd();
}

// The new platform counts for the loads requested here and later. Only formats with their
// auto-load flag on are requested again; a format that is off keeps what it holds until its own
// load method is called.
void AdmobManager::SetPlatform(Platform platform)
{
    selectedPlatform = platform;
    LoadAllAds();
}

// Works like SetPlatform: the mode is stored first because the loads read it through
// GetCurrentIds.
void AdmobManager::SetAdMode(AdMode mode)
{
    adMode = mode;
    LoadAllAds();
}

void AdmobManager::LoadBannerAds()
{
    if (bannerManager)
        bannerManager->LoadBanners(GetCurrentIds().BannerAdUnitId);
}

void AdmobManager::LoadInterstitialAd()
{
    if (interstitialManager)
        interstitialManager->LoadInterstitialAd(GetCurrentIds().InterstitialAdUnitId);
}

void AdmobManager::LoadRewardedAd()
{
    if (rewardedManager)
        rewardedManager->LoadRewardedAd(GetCurrentIds().RewardedAdUnitId);
}

void AdmobManager::LoadAppOpenAd()
{
    if (appOpenManager)
        appOpenManager->LoadAppOpenAd(GetCurrentIds().AdOpenId);
}

// ---- forwarders ---------------------------------------------------------------------------------------------------

void AdmobManager::ShowTopBanner()
{
    if (bannerManager)
        bannerManager->ShowTopBanner();
}

void AdmobManager::ShowBottomBanner()
{
    if (bannerManager)
        bannerManager->ShowBottomBanner();
}

void AdmobManager::HideTopBanner()
{
    if (bannerManager)
        bannerManager->HideTopBanner();
}

void AdmobManager::HideBottomBanner()
{
    if (bannerManager)
        bannerManager->HideBottomBanner();
}

void AdmobManager::HideAllBanners()
{
    if (bannerManager)
        bannerManager->HideAllBanners();
}

bool AdmobManager::IsAnyBannerLoaded()
{
    return bannerManager && bannerManager->IsAnyLoaded();
}

// Without a holder the answer is 0, so a layout that adds this height to its margin needs no
// special case.
float AdmobManager::BottomBannerHeight()
{
    return bannerManager ? bannerManager->BottomHeight() : 0;
}

void AdmobManager::ShowInterstitialAd()
{
    if (interstitialManager)
        interstitialManager->ShowInterstitialAd();
}

bool AdmobManager::IsInterstitialReady()
{
    return interstitialManager && interstitialManager->IsReady();
}

bool AdmobManager::IsInterstitialLoading()
{
    return interstitialManager && interstitialManager->IsLoading();
}

// Ownership of the callback moves to the holder. Without a holder it is discarded and never runs,
// so a caller must not wait for it.
void AdmobManager::ShowRewardedAd(Ads::RewardCallback onRewarded)
{
    if (rewardedManager)
        rewardedManager->ShowRewardedAd(std::move(onRewarded));
}

bool AdmobManager::IsRewardedReady()
{
    return rewardedManager && rewardedManager->IsReady();
}

bool AdmobManager::IsRewardedLoading()
{
    return rewardedManager && rewardedManager->IsLoading();
}

void AdmobManager::ShowAppOpenAd()
{
    if (appOpenManager)
        appOpenManager->ShowAppOpenAd();
}

bool AdmobManager::IsAppOpenReady()
{
    return appOpenManager && appOpenManager->IsReady();
}

bool AdmobManager::IsAppOpenLoading()
{
    return appOpenManager && appOpenManager->IsLoading();
}

void AdmobManager::Describe(Reflect::Fields<AdmobManager>& f)
{
    f.Base<::Platform::Component>();
    f("androidIds", &AdmobManager::androidIds)("iosIds", &AdmobManager::iosIds)(
        "selectedPlatform", &AdmobManager::selectedPlatform)("adMode", &AdmobManager::adMode)(
        "autoLoadBanner", &AdmobManager::autoLoadBanner)("autoLoadInterstitial", &AdmobManager::autoLoadInterstitial)(
        "autoLoadRewarded", &AdmobManager::autoLoadRewarded)("autoLoadAppOpen", &AdmobManager::autoLoadAppOpen)(
        "bannerManager", &AdmobManager::bannerManager)("interstitialManager", &AdmobManager::interstitialManager)(
        "rewardedManager", &AdmobManager::rewardedManager)("appOpenManager", &AdmobManager::appOpenManager);
    // These operations take no arguments. ShowRewardedAd needs a callback and is not among them.
    f.Op("LoadAllAds", &AdmobManager::LoadAllAds)
        .Op("ReloadAllAds", &AdmobManager::ReloadAllAds)
        .Op("ShowTopBanner", &AdmobManager::ShowTopBanner)
        .Op("ShowBottomBanner", &AdmobManager::ShowBottomBanner)
        .Op("HideAllBanners", &AdmobManager::HideAllBanners)
        .Op("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd)
        .Op("ShowAppOpenAd", &AdmobManager::ShowAppOpenAd);
}

// ---- test panel ---------------------------------------------------------------------------------------------------

void ShowAdsScript::Start()
{
    // Each button is optional; an unset one is skipped and the others still work.
    if (showBannerButton)
        showBannerButton->onClick.AddListener(this, &ShowAdsScript::ShowBanner);
    if (showInterstitialButton)
        showInterstitialButton->onClick.AddListener(this, &ShowAdsScript::ShowInterstitial);
    if (showRewardedButton)
        showRewardedButton->onClick.AddListener(this, &ShowAdsScript::ShowRewarded);
}

void ShowAdsScript::ShowInterstitial()
{
    // The panel may run in a scene without a manager, so both the manager and its holder are
    // checked before use.
    if (AdmobManager::Instance && AdmobManager::Instance->interstitialManager)
        AdmobManager::Instance->interstitialManager->ShowInterstitialAd();
}

void ShowAdsScript::Describe(Reflect::Fields<ShowAdsScript>& f)
{
    f.Base<Platform::Component>();
    f("showBannerButton", &ShowAdsScript::showBannerButton)(
        "showInterstitialButton", &ShowAdsScript::showInterstitialButton)("showRewardedButton",
                                                                          &ShowAdsScript::showRewardedButton);
}
