#pragma once
// The holders of the three full-screen advertisement formats (rewarded, interstitial, app-open). Each owns at most
// one loaded advertisement of the advertising service, logs every step and raises a static event for it. They
// share one implementation, FullScreenAdHolder, and differ only by their row of a table: the format, the log
// messages, whether a held advertisement is kept while fresh, and what follows a close or a failed show.
//
// Each holder is a persistent singleton: the first one becomes Instance and its object survives scene changes, a
// later one destroys its own object. Main thread only (the service raises its events there).
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Ads/AdvertisingFacade.h"
#include "Platform/Online/Advertising.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

using AdError = Platform::Online::AdError;

// One full-screen format's differences from the others.
struct FullScreenAdRow;

// The events of one format, raised only when they have subscribers.
struct FullScreenAdEvents
{
    Platform::Event<>& loaded;
    Platform::Event<AdError>& loadFailed;
    Platform::Event<>& shown;
    Platform::Event<>& closed;
    Platform::Event<>& clicked;
    Platform::Event<>& impression;
    Platform::Event<AdError>& showFailed;
};

class FullScreenAdHolder : public Platform::Component
{
public:
    std::string currentAdUnitId; // the unit id of the last load request
    bool isLoading = false;

    // Loads an advertisement for `adUnitId` (not while a load runs; the app-open format keeps a fresh one).
    void Load(const std::string& adUnitId);
    // Shows the held advertisement when it is ready; else warns and, when none is loading and a unit id is
    // known, loads one. `onRewarded` runs once when a rewarded advertisement has been watched to its end.
    void Show(Ads::RewardCallback onRewarded = {});
    // An advertisement is held and the service says it can be shown.
    bool IsReady() const;
    bool IsLoading() const { return isLoading; }
    bool HoldsAd() const { return static_cast<bool>(ad); }
    // One of its advertisements is on the screen: it opened and has not yet closed, failed or been destroyed.
    bool IsOnScreen() const { return !onScreen.expired(); }
    // The advertisement of one of the live holders is on the screen.
    static bool AnyOnScreen();

    void OnDestroy() override;

protected:
    FullScreenAdHolder(const FullScreenAdRow& row, FullScreenAdEvents events);
    // The app-open holder's freshness; the others are always fresh.
    virtual bool IsFresh() const { return true; }
    virtual void Loaded() {}

    std::shared_ptr<Platform::Online::FullScreenAd> ad;

private:
    void LoadFinished(std::shared_ptr<Platform::Online::FullScreenAd> loaded, const AdError* error);
    void Subscribe(const std::shared_ptr<Platform::Online::FullScreenAd>& held);
    void LeftScreen(const std::weak_ptr<Platform::Online::FullScreenAd>& which);
    void Earned(const Platform::Online::AdReward& reward);
    void Closed();
    void ShowFailed(const AdError& error);
    void Drop();

    const FullScreenAdRow& row;
    FullScreenAdEvents events;
    Ads::RewardCallback currentRewardCallback; // set by the last show of a rewarded advertisement
    // The one on the screen. Not always the one held: a load while it shows replaces the held one.
    std::weak_ptr<Platform::Online::FullScreenAd> onScreen;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

class RewardedAdComponent : public FullScreenAdHolder
{
    VELLMOR_COMPONENT(RewardedAdComponent)
public:
    RewardedAdComponent();
    static inline Platform::Ref<RewardedAdComponent> Instance;
    // The loaded advertisement, empty until a load succeeds.
    const std::shared_ptr<Platform::Online::FullScreenAd>& rewardedAd() const { return ad; }

    static inline Platform::Event<> OnRewardedLoaded;
    static inline Platform::Event<AdError> OnRewardedLoadFailed;
    static inline Platform::Event<> OnRewardedShown;
    static inline Platform::Event<> OnRewardedClosed;
    static inline Platform::Event<Ads::Reward> OnRewardedRewarded;
    static inline Platform::Event<> OnRewardedClicked;
    static inline Platform::Event<> OnRewardedImpression;
    static inline Platform::Event<AdError> OnRewardedShowFailed;

    void LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId); }
    void ShowRewardedAd(Ads::RewardCallback onRewarded) { Show(std::move(onRewarded)); }

    void Awake() override;
    static void Describe(Reflect::Fields<RewardedAdComponent>& f);
};

class InterstitialAdComponent : public FullScreenAdHolder
{
    VELLMOR_COMPONENT(InterstitialAdComponent)
public:
    InterstitialAdComponent();
    static inline Platform::Ref<InterstitialAdComponent> Instance;
    const std::shared_ptr<Platform::Online::FullScreenAd>& interstitialAd() const { return ad; }

    static inline Platform::Event<> OnInterstitialLoaded;
    static inline Platform::Event<AdError> OnInterstitialLoadFailed;
    static inline Platform::Event<> OnInterstitialShown;
    static inline Platform::Event<> OnInterstitialClosed;
    static inline Platform::Event<> OnInterstitialClicked;
    static inline Platform::Event<> OnInterstitialImpression;
    static inline Platform::Event<AdError> OnInterstitialShowFailed;

    void LoadInterstitialAd(const std::string& adUnitId) { Load(adUnitId); }
    void ShowInterstitialAd() { Show(); }

    void Awake() override;
    static void Describe(Reflect::Fields<InterstitialAdComponent>& f);
};

// Shown by itself when the application resumes or regains the focus (the first focus at start-up is not a return),
// provided one is ready and not expired and no other full-screen advertisement is on the screen: over one, it stays
// held for the next return.
class AppOpenAdComponent : public FullScreenAdHolder
{
    VELLMOR_COMPONENT(AppOpenAdComponent)
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::hours kFreshFor{4};

    AppOpenAdComponent();
    static inline Platform::Ref<AppOpenAdComponent> Instance;
    const std::shared_ptr<Platform::Online::FullScreenAd>& appOpenAd() const { return ad; }

    static inline Platform::Event<> OnAppOpenLoaded;
    static inline Platform::Event<AdError> OnAppOpenLoadFailed;
    static inline Platform::Event<> OnAppOpenShown;
    static inline Platform::Event<> OnAppOpenClosed;
    static inline Platform::Event<> OnAppOpenClicked;
    static inline Platform::Event<> OnAppOpenImpression;
    static inline Platform::Event<AdError> OnAppOpenShowFailed;

    Clock::time_point loadTime; // of the last successful load

    void LoadAppOpenAd(const std::string& adUnitId) { Load(adUnitId); }
    void ShowAppOpenAd() { Show(); }
    // An advertisement is held and was loaded 4 hours ago or earlier; with none held, false.
    bool IsExpired() const;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Reflect::Fields<AppOpenAdComponent>& f);

protected:
    bool IsFresh() const override { return !IsExpired(); }
    void Loaded() override { loadTime = Clock::now(); }

private:
    void ShowIfFresh();
    int pauseListener = 0;
    int focusListener = 0;
    bool lostFocus = false; // the application had the focus and lost it
};
