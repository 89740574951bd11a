#pragma once
// What the game asks of advertisements: banners at the top and the bottom of the screen, an interstitial between
// battles, a rewarded advertisement that pays through a callback, and the app-open advertisement. The game's one
// facade implements it and makes itself current when it is created; a caller that finds none current skips its
// advertising step. Calls and callbacks happen on the main thread.
#include <functional>
#include <string>

namespace Ads {

// What the advertising service reports as earned.
struct Reward
{
    double Amount = 0;
    std::string Type;
};

using RewardCallback = std::function<void(const Reward&)>;

class AdvertisingFacade
{
public:
    virtual ~AdvertisingFacade();

    virtual void ShowTopBanner() = 0;
    virtual void ShowBottomBanner() = 0;
    virtual void HideTopBanner() = 0;
    virtual void HideBottomBanner() = 0;
    virtual void HideAllBanners() = 0;
    virtual bool IsAnyBannerLoaded() = 0;
    // The height in screen pixels that the bottom banner covers while it is shown; 0 while none is. Controls drawn
    // at pixel positions keep above it.
    virtual float BottomBannerHeight() = 0;

    virtual void ShowInterstitialAd() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsInterstitialLoading() = 0;

    // Shows a rewarded advertisement. `onRewarded` runs once, when the user earns the reward; when none is ready
    // only a load starts and the callback never runs.
    virtual void ShowRewardedAd(RewardCallback onRewarded) = 0;
    virtual bool IsRewardedReady() = 0;
    virtual bool IsRewardedLoading() = 0;

    virtual void ShowAppOpenAd() = 0;
    virtual bool IsAppOpenReady() = 0;
    virtual bool IsAppOpenLoading() = 0;

    // The facade in use, or null when none exists.
    static AdvertisingFacade* Current();
    // Makes `facade` current (null: none). A facade stops being current when it is destroyed.
    static void SetCurrent(AdvertisingFacade* facade);
};

} // namespace Ads
