#pragma once
// The advertising service as the game sees it: a start with a completion callback, full-screen advertisements
// (interstitial, rewarded, app-open) loaded by unit id, and banner views at the top or the bottom of the screen.
// Every load completes during a later frame, never inside the call. A publisher may put a commercial service
// behind this interface; the game ships the house service (HouseAdvertising.h), which shows its own fighters,
// stages and shop. Events are raised on the main thread, from the frame loop. Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace Platform::Online {

struct AdError
{
    std::string message;
};

// What a watched rewarded advertisement pays, as the service reports it.
struct AdReward
{
    double amount = 0;
    std::string type;
};

struct AdInitializationStatus
{
    std::string service; // the name of the service that started
    bool ready = false;
};

enum class FullScreenFormat
{
    Interstitial,
    Rewarded,
    AppOpen
};

enum class AdPosition
{
    Top,
    Bottom
};

// One loaded full-screen advertisement. The handlers are set by whoever holds it and raised on the main thread.
class FullScreenAd
{
public:
    virtual ~FullScreenAd() = default;

    // Whether it is loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Shows it over everything: it takes all input and holds the game still until it is closed. A rewarded
    // advertisement calls `onEarned` once when it has been watched to its end (the house service does so as it
    // closes, before the closed event); other formats ignore it. Showing
    // one that can't be shown raises OnAdFullScreenContentFailed.
    virtual void Show(std::function<void(const AdReward&)> onEarned = {}) = 0;
    // Takes it off the screen (without a closed event) and frees it; it can't be shown afterwards.
    virtual void Destroy() = 0;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

// A banner of the standard size at one edge of the screen; hidden until shown.
class BannerView
{
public:
    virtual ~BannerView() = default;

    // Loads the banner; OnBannerAdLoaded or OnBannerAdLoadFailed follows during a later frame.
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // The height in screen pixels that the banner covers at its edge while it is visible; 0 while it is hidden.
    virtual float HeightInPixels() const = 0;
    // Takes it off the screen for good.
    virtual void Destroy() = 0;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdImpressionRecorded;
};

// The loaded advertisement, or null and the error.
using FullScreenLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;

class AdvertisingService
{
public:
    virtual ~AdvertisingService() = default;

    // Asks that every event be raised on the main thread; set before Initialize.
    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    // Starts the service; `onComplete` runs during a later frame.
    virtual void Initialize(std::function<void(const AdInitializationStatus&)> onComplete) = 0;
    // Loads one full-screen advertisement for `adUnitId`; `onLoaded` runs during a later frame. An unknown unit
    // id, or one of another format, fails with a message.
    virtual void Load(FullScreenFormat format, const std::string& adUnitId, FullScreenLoadCallback onLoaded) = 0;
    // A banner view for `adUnitId` at `position`; it loads when LoadAd is called.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) = 0;

    // The service in use: the house service until another is installed.
    static AdvertisingService& Current();
    // Null puts a new house service back.
    static void Install(std::unique_ptr<AdvertisingService> service);
};

} // namespace Platform::Online
