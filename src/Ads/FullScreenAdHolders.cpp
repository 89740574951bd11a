/*
 * Runs the load, show and close cycle that rewarded, interstitial and app-open advertisements
 * share. Load requests one advertisement, LoadFinished stores it and attaches its callbacks, and
 * Show presents it or, when it is not ready, asks for a new one. A constant row per format
 * supplies the log texts and decides what happens after a close or a failed show. Callbacks check
 * a shared life token before touching the holder, because the service can answer after it is gone.
 * The app-open holder also listens to application pause and focus changes to show itself when the
 * player returns.
 */
#include "Ads/FullScreenAdHolders.h"

#include "Ads/HolderSupport.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"

using Ads::ClaimInstance;
using Ads::Raise;
using Platform::Online::AdvertisingService;
using Platform::Online::FullScreenFormat;

// What differs between the formats, as data: the shared holder branches on these fields. After a
// close, for example, the interstitial row leads to a new load, while the app-open row destroys
// the advertisement and loads nothing.
struct FullScreenAdRow
{
    FullScreenFormat format;
    const char* alreadyLoading;
    const char* loaded;
    const char* loadFailed; // + the message
    const char* notReady;
    const char* opened;
    const char* closed;
    const char* clicked;
    const char* impression;
    const char* showFailed;   // + the message
    const char* alreadyFresh; // null: a held advertisement is loaded anew
    bool reloadsAfterClose;   // with the same unit id
    bool dropsAfterClose;     // destroys the advertisement
    bool dropsAfterShowFailure;
};

namespace {

// clang-format off
const FullScreenAdRow kRewarded{FullScreenFormat::Rewarded,
    "Rewarded ad is already loading", "Rewarded ad loaded successfully", "Rewarded ad load failed: ",
    "Rewarded ad not ready to show", "Rewarded ad opened", "Rewarded ad closed", "Rewarded ad clicked",
    "Rewarded ad impression recorded", "Rewarded ad show failed: ", nullptr,
    /*reloadsAfterClose=*/true, /*dropsAfterClose=*/false, /*dropsAfterShowFailure=*/false};
const FullScreenAdRow kInterstitial{FullScreenFormat::Interstitial,
    "Interstitial ad is already loading", "Interstitial ad loaded successfully", "Interstitial ad load failed: ",
    "Interstitial ad not ready to show", "Interstitial ad opened", "Interstitial ad closed",
    "Interstitial ad clicked", "Interstitial ad impression recorded", "Interstitial ad show failed: ", nullptr,
    /*reloadsAfterClose=*/true, /*dropsAfterClose=*/false, /*dropsAfterShowFailure=*/false};
// Nothing is reloaded after a close, but the unit id is kept. The next Show then finds no
// advertisement, logs the not-ready text and starts a load with that id.
const FullScreenAdRow kAppOpen{FullScreenFormat::AppOpen,
    "App Open ad is already loading", "App Open ad loaded successfully", "App Open ad load failed: ",
    "App Open ad not ready to show or expired", "App Open ad opened", "App Open ad closed", "App Open ad clicked",
    "App Open ad impression recorded", "App Open ad show failed: ", "App Open ad is already loaded and fresh",
    /*reloadsAfterClose=*/false, /*dropsAfterClose=*/true, /*dropsAfterShowFailure=*/true};
// clang-format on

} // namespace

// The events arrive as a positional list from the constructors below, so their order must match
// the members of FullScreenAdEvents. Swapping two events of the same type would still compile and
// raise the wrong one.
FullScreenAdHolder::FullScreenAdHolder(const FullScreenAdRow& row_, FullScreenAdEvents events_)
    : row(row_), events(events_)
{}

// Holding an advertisement is not enough; it must also say that it can be shown.
bool FullScreenAdHolder::IsReady() const
{
    return ad && ad->CanShowAd();
}

void FullScreenAdHolder::Load(const std::string& adUnitId)
{
    // One request at a time. A call during a load is dropped together with its id, so
    // currentAdUnitId keeps naming the request in flight.
    if (isLoading) {
        Log::Warning("{}", row.alreadyLoading);
        return;
    }
    // Only the app-open row has this text. For the other two formats a load goes ahead even when a
    // ready advertisement is held, and the new one replaces it on success.
    if (row.alreadyFresh && IsReady() && IsFresh()) {
        Log::Info("{}", row.alreadyFresh);
        return;
    }
    // Remembered before the result is known, so Show can retry with the same id after a failed
    // load.
    currentAdUnitId = adUnitId;
    // Set before the request: if the service answered within the call, LoadFinished would clear
    // the flag first and a later assignment would leave it stuck at true.
    isLoading = true;
    AdvertisingService::Current().Load(
        row.format, adUnitId,
        [this, alive = std::weak_ptr<bool>(life)](std::shared_ptr<Platform::Online::FullScreenAd> loaded,
                                                  const AdError* error) {
            // When the holder is gone, nobody else would take the loaded advertisement, so it is
            // destroyed here.
            if (!alive.expired())
                LoadFinished(std::move(loaded), error);
            else if (loaded)
                loaded->Destroy();
        });
}

void FullScreenAdHolder::LoadFinished(std::shared_ptr<Platform::Online::FullScreenAd> loaded, const AdError* error)
{
    // Cleared before any event is raised, so a subscriber to the failure event can start another
    // load at once.
    isLoading = false;
    // The missing advertisement decides, not the error. Without an error object a substitute
    // message is made, so subscribers still receive one.
    if (!loaded) {
        const AdError failure = error ? *error : AdError{"no advertisement"};
        Log::Error("{}{}", row.loadFailed, failure.message);
        Raise(events.loadFailed, failure);
        return;
    }
    // A previous advertisement is dropped without being destroyed.
    ad = std::move(loaded);
    Loaded();
    Log::Info("{}", row.loaded);
    Raise(events.loaded);
    Subscribe(ad);
}

// The callbacks are stored in the advertisement itself, so they refer to it weakly; a strong
// reference would keep it alive for good. They carry which one they belong to, since the holder
// may have moved on to another by then.
void FullScreenAdHolder::Subscribe(const std::shared_ptr<Platform::Online::FullScreenAd>& held)
{
    const std::weak_ptr<bool> alive = life;
    const std::weak_ptr<Platform::Online::FullScreenAd> which = held;
    held->OnAdFullScreenContentOpened = [this, alive, which] {
        if (alive.expired())
            return;
        onScreen = which;
        Log::Info("{}", row.opened);
        Raise(events.shown);
    };
    held->OnAdFullScreenContentClosed = [this, alive, which] {
        if (alive.expired())
            return;
        LeftScreen(which);
        Closed();
    };
    held->OnAdClicked = [this, alive] {
        if (alive.expired())
            return;
        Log::Info("{}", row.clicked);
        Raise(events.clicked);
    };
    held->OnAdImpressionRecorded = [this, alive] {
        if (alive.expired())
            return;
        Log::Info("{}", row.impression);
        Raise(events.impression);
    };
    held->OnAdFullScreenContentFailed = [this, alive, which](const AdError& error) {
        if (alive.expired())
            return;
        LeftScreen(which);
        ShowFailed(error);
    };
}

// Suppose one advertisement is on the screen and a second one fails to show: the two pointers
// differ and onScreen stays. When the first one closes they match and it is cleared.
void FullScreenAdHolder::LeftScreen(const std::weak_ptr<Platform::Online::FullScreenAd>& which)
{
    // A show of another of its advertisements that failed leaves the one on the screen there.
    if (onScreen.lock() == which.lock())
        onScreen.reset();
}

void FullScreenAdHolder::Show(Ads::RewardCallback onRewarded)
{
    if (IsReady() && IsFresh()) {
        // Only the rewarded format stores the callback; the others ignore it. A new rewarded show
        // replaces a callback left over from an earlier show that earned nothing.
        if (row.format == FullScreenFormat::Rewarded) {
            currentRewardCallback = std::move(onRewarded);
            ad->Show([this, alive = std::weak_ptr<bool>(life)](const Platform::Online::AdReward& reward) {
                if (!alive.expired())
                    Earned(reward);
            });
        } else {
            ad->Show();
        }
        return;
    }
    Log::Warning("{}", row.notReady);
    // The request to show is not queued: the load only prepares a later call. An empty id means
    // there is no earlier load to repeat.
    if (!isLoading && !currentAdUnitId.empty())
        Load(currentAdUnitId);
}

void FullScreenAdHolder::Earned(const Platform::Online::AdReward& reward)
{
    const Ads::Reward paid{reward.amount, reward.type};
    Log::Info("User earned reward: {} {}", paid.Amount, paid.Type);
    Raise(RewardedAdComponent::OnRewardedRewarded, paid);
    // Called at most once, and only for the show that set it.
    auto callback = std::move(currentRewardCallback);
    // The member is emptied before the callback runs, so a callback that starts another rewarded
    // show can store a new one without losing it. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    currentRewardCallback = nullptr;
    if (callback)
        callback(paid);
}

// Subscribers run first, while the advertisement is still held. Dropping comes before reloading,
// so a row that did both could not destroy the newly loaded one.
void FullScreenAdHolder::Closed()
{
    Log::Info("{}", row.closed);
    Raise(events.closed);
    if (row.dropsAfterClose)
        Drop();
    if (row.reloadsAfterClose && !currentAdUnitId.empty())
        Load(currentAdUnitId);
}

void FullScreenAdHolder::ShowFailed(const AdError& error)
{
    Log::Error("{}{}", row.showFailed, error.message);
    Raise(events.showFailed, error);
    // The rewarded and interstitial rows keep the advertisement here. The next Show asks it again
    // and loads a new one if it is no longer ready.
    if (row.dropsAfterShowFailure)
        Drop();
}

// Does nothing when no advertisement is held, so OnDestroy can follow a close that already dropped
// it. The unit id survives for later loads.
void FullScreenAdHolder::Drop()
{
    if (!ad)
        return;
    LeftScreen(ad); // destroying takes it off the screen
    ad->Destroy();
    ad.reset();
}

void FullScreenAdHolder::OnDestroy()
{
    // Must precede Drop: if destroying the advertisement reported a close, a live holder would
    // start a reload during its own teardown.
    life.reset();
    Drop();
}

// Looks across the three formats, not just the caller's own; a holder that does not exist counts
// as showing nothing.
bool FullScreenAdHolder::AnyOnScreen()
{
    const auto shows = [](const auto& holder) { return holder && holder->IsOnScreen(); };
    return shows(RewardedAdComponent::Instance) || shows(InterstitialAdComponent::Instance) ||
           shows(AppOpenAdComponent::Instance);
}

// ---- the three formats ---------------------------------------------------------------------------------------------

RewardedAdComponent::RewardedAdComponent()
    : FullScreenAdHolder(kRewarded, {OnRewardedLoaded, OnRewardedLoadFailed, OnRewardedShown, OnRewardedClosed,
                                     OnRewardedClicked, OnRewardedImpression, OnRewardedShowFailed})
{}

void RewardedAdComponent::Awake()
{
    ClaimInstance(*this, Instance);
}

InterstitialAdComponent::InterstitialAdComponent()
    : FullScreenAdHolder(kInterstitial,
                         {OnInterstitialLoaded, OnInterstitialLoadFailed, OnInterstitialShown, OnInterstitialClosed,
                          OnInterstitialClicked, OnInterstitialImpression, OnInterstitialShowFailed})
{}

void InterstitialAdComponent::Awake()
{
    ClaimInstance(*this, Instance);
}

AppOpenAdComponent::AppOpenAdComponent()
    : FullScreenAdHolder(kAppOpen, {OnAppOpenLoaded, OnAppOpenLoadFailed, OnAppOpenShown, OnAppOpenClosed,
                                    OnAppOpenClicked, OnAppOpenImpression, OnAppOpenShowFailed})
{}

// An advertisement whose age equals kFreshFor is already expired. With none held the answer is
// false, so callers check IsReady as well.
bool AppOpenAdComponent::IsExpired() const
{
    return HoldsAd() && Clock::now() - loadTime >= kFreshFor;
}

void AppOpenAdComponent::Awake()
{
    // A duplicate must not add listeners, or the application events would reach a holder that is
    // being destroyed.
    if (!ClaimInstance(*this, Instance))
        return;
    // The listeners capture a reference they can test instead of a bare this, so a call after the
    // holder is gone does nothing.
    Platform::Ref<AppOpenAdComponent> self(this);
    pauseListener = Platform::Application::pauseChanged().Add([self](bool paused) {
        if (self && !paused)
            self->ShowIfFresh();
    });
    // Regaining the focus, not the window's first focus at start-up.
    focusListener = Platform::Application::focusChanged().Add([self](bool focused) {
        if (!self)
            return;
        // Losing the focus sets lostFocus, and the next gain shows the advertisement and clears
        // it. A second gain without a loss in between does nothing.
        if (focused && self->lostFocus)
            self->ShowIfFresh();
        // Updated last, because the check above needs the value from the previous event.
        self->lostFocus = !focused;
    });
}

// Checking first also avoids the not-ready path of a show, which would log a warning and start a
// load each time the player returns.
void AppOpenAdComponent::ShowIfFresh()
{
    // Never a second full-screen advertisement over the first: the service would refuse it, and this one would
    // be lost.
    if (IsReady() && !IsExpired() && !AnyOnScreen())
        ShowAppOpenAd();
}

// The listeners are removed before the shared teardown, which must still be called: it ends life
// and destroys the held advertisement.
void AppOpenAdComponent::OnDestroy()
{
    Platform::Application::pauseChanged().Remove(pauseListener);
    Platform::Application::focusChanged().Remove(focusListener);
    FullScreenAdHolder::OnDestroy();
}

namespace {
template <class T>
void DescribeHolder(Reflect::Fields<T>& f)
{
    f.template Base<Platform::Component>();
    // The fields belong to the shared base: name them as members of the holder itself.
    f("currentAdUnitId", static_cast<std::string T::*>(&T::currentAdUnitId),
      Reflect::Field::RunTime)("isLoading", static_cast<bool T::*>(&T::isLoading), Reflect::Field::RunTime);
}
} // namespace

void RewardedAdComponent::Describe(Reflect::Fields<RewardedAdComponent>& f)
{
    DescribeHolder(f);
}

void InterstitialAdComponent::Describe(Reflect::Fields<InterstitialAdComponent>& f)
{
    DescribeHolder(f);
}

void AppOpenAdComponent::Describe(Reflect::Fields<AppOpenAdComponent>& f)
{
    DescribeHolder(f);
}
