/*
 * Creates, shows and destroys a pair of banner views and reports what happens to them through
 * static events. LoadBanners replaces both views, and the callbacks set by MakeView then update
 * the loaded flag of their own side. Show and Hide work on the stored views, and showing needs the
 * loaded flag as well. View and LoadedFlag return references, so the same code serves both sides
 * and can also assign through them.
 */
#include "Ads/BannerAdComponent.h"

#include "Ads/HolderSupport.h"
#include "Platform/Log/Log.h"

using Ads::ClaimInstance;
using Ads::Raise;
using Platform::Online::AdError;
using Platform::Online::AdPosition;
using Platform::Online::BannerView;

namespace {

// The word that begins each log line of a view.
const char* SideWord(bool top)
{
    return top ? "Top" : "Bottom";
}

} // namespace

void BannerAdComponent::Awake()
{
    ClaimInstance(*this, Instance);
}

std::shared_ptr<BannerView>& BannerAdComponent::View(Side side)
{
    return side == Side::Top ? topBannerView : bottomBannerView;
}

bool& BannerAdComponent::LoadedFlag(Side side)
{
    return side == Side::Top ? topLoaded : bottomLoaded;
}

// Clears the flags together with the views, so Show refuses a side until its new view reports a
// load. Safe to repeat: a side without a view is just reset.
void BannerAdComponent::DestroyViews()
{
    for (Side side : {Side::Top, Side::Bottom}) {
        if (View(side))
            View(side)->Destroy();
        View(side).reset();
        LoadedFlag(side) = false;
    }
}

void BannerAdComponent::LoadBanners(const std::string& adUnitId)
{
    DestroyViews();
    for (Side side : {Side::Top, Side::Bottom}) {
        View(side) = MakeView(adUnitId, side);
        // The view is stored before it loads, because its callbacks compare themselves with the
        // stored one. An event raised during LoadAd would otherwise be ignored.
        View(side)->LoadAd();
    }
}

std::shared_ptr<BannerView> BannerAdComponent::MakeView(const std::string& adUnitId, Side side)
{
    const bool top = side == Side::Top;
    auto view = Platform::Online::AdvertisingService::Current().CreateBannerView(adUnitId, top ? AdPosition::Top
                                                                                               : AdPosition::Bottom);
    const std::weak_ptr<bool> alive = life;
    // The view's own events: a view replaced by a later load says nothing more.
    const BannerView* self = view.get();
    // life is checked first, since View reads this. self is only compared, never dereferenced;
    // capturing the shared pointer instead would make the view keep itself alive through its own
    // callbacks.
    auto current = [this, alive, side, self] { return !alive.expired() && View(side).get() == self; };
    view->OnBannerAdLoaded = [this, current, side, top] {
        if (!current())
            return;
        Log::Info("{} banner ad loaded successfully", SideWord(top));
        LoadedFlag(side) = true;
        Raise(OnBannerLoaded);
    };
    view->OnBannerAdLoadFailed = [this, current, side, top](const AdError& error) {
        if (!current())
            return;
        Log::Error("{} banner load failed: {}", SideWord(top), error.message);
        // The view itself is kept after a failure, so hiding it still works, while Show refuses it
        // because of the flag.
        LoadedFlag(side) = false;
        Raise(OnBannerLoadFailed, error);
    };
    view->OnAdClicked = [current, top] {
        if (!current())
            return;
        Log::Info("{} banner clicked", SideWord(top));
        Raise(OnBannerClicked);
    };
    view->OnAdImpressionRecorded = [current, top] {
        if (!current())
            return;
        Log::Info("{} banner impression recorded", SideWord(top));
        Raise(OnBannerImpression);
    };
    return view;
}

void BannerAdComponent::Show(Side side)
{
    const bool top = side == Side::Top;
    // A refused show changes nothing: the other banner stays as it is, no load starts and no event
    // is raised.
    if (!View(side) || !LoadedFlag(side)) {
        Log::Warning("{} banner not ready to show", SideWord(top));
        return;
    }
    const Side other = top ? Side::Bottom : Side::Top;
    // The other side is hidden directly, not through Hide, so a switch raises only the shown
    // event.
    if (View(other))
        View(other)->Hide();
    View(side)->Show();
    Log::Info("{} banner ad shown", SideWord(top));
    Raise(OnBannerShown);
}

void BannerAdComponent::Hide(Side side)
{
    // Needs a view but not a finished load, so a banner can be hidden while it is still loading.
    if (!View(side))
        return;
    View(side)->Hide();
    Log::Info("{} banner hidden", SideWord(side == Side::Top));
    Raise(OnBannerHidden);
}

void BannerAdComponent::ShowTopBanner()
{
    Show(Side::Top);
}

void BannerAdComponent::ShowBottomBanner()
{
    Show(Side::Bottom);
}

void BannerAdComponent::HideTopBanner()
{
    Hide(Side::Top);
}

void BannerAdComponent::HideBottomBanner()
{
    Hide(Side::Bottom);
}

// Raises the hidden event once for both sides, even when neither has a view.
void BannerAdComponent::HideAllBanners()
{
    for (Side side : {Side::Top, Side::Bottom})
        if (View(side))
            View(side)->Hide();
    Log::Info("All banners hidden");
    Raise(OnBannerHidden);
}

bool BannerAdComponent::IsAnyLoaded() const
{
    return (topLoaded && topBannerView) || (bottomLoaded && bottomBannerView);
}

float BannerAdComponent::BottomHeight() const
{
    return bottomLoaded && bottomBannerView ? bottomBannerView->HeightInPixels() : 0;
}

void BannerAdComponent::OnDestroy()
{
    // Ends life before the views are destroyed, so an event raised by their destruction reaches no
    // subscriber.
    life.reset();
    DestroyViews();
}

void BannerAdComponent::Describe(Reflect::Fields<BannerAdComponent>& f)
{
    f.Base<Platform::Component>();
    f("topLoaded", &BannerAdComponent::topLoaded,
      Reflect::Field::RunTime)("bottomLoaded", &BannerAdComponent::bottomLoaded, Reflect::Field::RunTime);
}
