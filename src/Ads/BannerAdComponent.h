#pragma once
// The holder of the two banner views, top and bottom, of the advertising service. A banner load destroys both
// views and makes them anew; each loads on its own and may fail on its own, and a failed one stays off until the
// next banner load. At most one banner is visible: showing one hides the other. A persistent singleton like the
// full-screen holders (FullScreenAdHolders.h). Main thread only.
#include <memory>
#include <string>

#include "Platform/Online/Advertising.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

class BannerAdComponent : public Platform::Component
{
    VELLMOR_COMPONENT(BannerAdComponent)
public:
    static inline Platform::Ref<BannerAdComponent> Instance;

    std::shared_ptr<Platform::Online::BannerView> topBannerView;
    std::shared_ptr<Platform::Online::BannerView> bottomBannerView;
    bool topLoaded = false;
    bool bottomLoaded = false;

    static inline Platform::Event<> OnBannerLoaded;
    static inline Platform::Event<Platform::Online::AdError> OnBannerLoadFailed;
    static inline Platform::Event<> OnBannerShown;
    static inline Platform::Event<> OnBannerHidden;
    static inline Platform::Event<> OnBannerClicked;
    static inline Platform::Event<> OnBannerImpression;

    void LoadBanners(const std::string& adUnitId);
    void ShowTopBanner();
    void ShowBottomBanner();
    void HideTopBanner();
    void HideBottomBanner();
    void HideAllBanners();
    bool IsAnyLoaded() const;
    // Screen pixels that the bottom banner covers while it is visible, else 0.
    float BottomHeight() const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Reflect::Fields<BannerAdComponent>& f);

private:
    enum class Side
    {
        Top,
        Bottom
    };
    std::shared_ptr<Platform::Online::BannerView> MakeView(const std::string& adUnitId, Side side);
    std::shared_ptr<Platform::Online::BannerView>& View(Side side);
    bool& LoadedFlag(Side side);
    void Show(Side side);
    void Hide(Side side);
    void DestroyViews();
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};
