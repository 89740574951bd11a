#pragma once
// An advertising facade for tests: it writes down every call, and a rewarded advertisement "plays" only when the
// test says so, with or without one ready.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/AdvertisingFacade.h"

namespace GameTest {

class FakeAdvertising : public Ads::AdvertisingFacade
{
public:
    FakeAdvertising() { SetCurrent(this); }

    std::vector<std::string> calls;
    bool rewardedReady = true;
    Ads::RewardCallback pendingReward;
    float bottomBannerHeight = 0; // what a shown bottom banner covers, in pixels

    // How often a call was made since the calls were last cleared.
    long Count(std::string_view call) const { return std::count(calls.begin(), calls.end(), call); }

    // The user watched the advertisement to its end: the reward callback runs once.
    void EarnReward(double amount = 10)
    {
        auto callback = std::move(pendingReward);
        pendingReward = nullptr;
        if (callback)
            callback(Ads::Reward{amount, "coins"});
    }

    void ShowTopBanner() override { calls.push_back("ShowTopBanner"); }
    void ShowBottomBanner() override { calls.push_back("ShowBottomBanner"); }
    void HideTopBanner() override { calls.push_back("HideTopBanner"); }
    void HideBottomBanner() override { calls.push_back("HideBottomBanner"); }
    void HideAllBanners() override { calls.push_back("HideAllBanners"); }
    bool IsAnyBannerLoaded() override { return true; }
    float BottomBannerHeight() override { return bottomBannerHeight; }
    void ShowInterstitialAd() override { calls.push_back("ShowInterstitialAd"); }
    bool IsInterstitialReady() override { return true; }
    bool IsInterstitialLoading() override { return false; }
    void ShowRewardedAd(Ads::RewardCallback onRewarded) override
    {
        calls.push_back("ShowRewardedAd");
        if (rewardedReady)
            pendingReward = std::move(onRewarded);
    }
    bool IsRewardedReady() override { return rewardedReady; }
    bool IsRewardedLoading() override { return !rewardedReady; }
    void ShowAppOpenAd() override { calls.push_back("ShowAppOpenAd"); }
    bool IsAppOpenReady() override { return false; }
    bool IsAppOpenLoading() override { return false; }
};

} // namespace GameTest
