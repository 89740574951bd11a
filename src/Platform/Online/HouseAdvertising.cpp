/*
 * Shows the game's own advertisements from an inventory asset, as banners and full-screen views
 * placed on one shared canvas. Loading goes through Later, so creatives are picked and callbacks
 * run from BeginFrame, which then steps the full-screen advertisement on the screen. NextCreative
 * takes the creatives of a unit in turn. A full-screen advertisement saves and changes shared
 * state as it goes up (time scale, input capture, event system), and TakeDown must put it back on
 * every way out. While it shows, the service shares ownership of it, and no second one can go up.
 */
#include "Platform/Online/HouseAdvertising.h"

#include <algorithm>
#include <cmath>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiInput.h"

namespace Platform::Online {

void HouseCreative::Describe(Reflect::Fields<HouseCreative>& f)
{
    f("name", &HouseCreative::name)("headline", &HouseCreative::headline)("body", &HouseCreative::body)(
        "picture", &HouseCreative::picture)("icon", &HouseCreative::icon)("accent", &HouseCreative::accent);
}

void HouseAdUnit::Describe(Reflect::Fields<HouseAdUnit>& f)
{
    f("unitId", &HouseAdUnit::unitId)("format", &HouseAdUnit::format)("creatives", &HouseAdUnit::creatives);
}

void HouseAdInventory::Describe(Reflect::Fields<HouseAdInventory>& f)
{
    f("rewardedSeconds", &HouseAdInventory::rewardedSeconds)("canvasSortingOrder",
                                                             &HouseAdInventory::canvasSortingOrder)(
        "bannerTemplate", &HouseAdInventory::bannerTemplate)("fullScreenTemplate",
                                                             &HouseAdInventory::fullScreenTemplate)(
        "creatives", &HouseAdInventory::creatives)("units", &HouseAdInventory::units);
}

namespace {

// Indexed by the numeric value of HouseAdFormat, so the words must stay in the order of that enum.
constexpr const char* kFormatWords[] = {"banner", "interstitial", "rewarded", "app-open"};

HouseAdFormat HouseFormat(FullScreenFormat format)
{
    switch (format) {
    case FullScreenFormat::Interstitial:
        return HouseAdFormat::Interstitial;
    case FullScreenFormat::Rewarded:
        return HouseAdFormat::Rewarded;
    case FullScreenFormat::AppOpen:
        break;
    }
    return HouseAdFormat::AppOpen;
}

// The first node named `name` below `root` (depth first), or null.
SceneObject* FindDeep(SceneObject& root, std::string_view name)
{
    // The name of `root` itself is not compared. A child is tested before its own descendants, so
    // of two nodes with the same name on one branch the outer one is found.
    for (Transform* child : root.transform().Children()) {
        if (child->gameObject().name == name)
            return &child->gameObject();
        if (SceneObject* found = FindDeep(child->gameObject(), name))
            return found;
    }
    return nullptr;
}

// Null means that the node is absent or has no such component. Callers test for it, which lets a
// template leave out any of its parts. Only the first node of that name is looked at, even if a
// later one has the component.
template <class T>
T* FindPart(SceneObject& root, std::string_view name)
{
    SceneObject* node = FindDeep(root, name);
    return node ? node->GetComponent<T>() : nullptr;
}

// The part of the picture that fills its box without stretching: a wide stage picture in a tall box loses its
// sides, a tall portrait in a wide one its top and bottom, both evenly.
glm::vec4 CoverCrop(const RawImage& picture)
{
    // Needs a picture whose texture is set, as it is read without a test. The result is x, y,
    // width and height as shares of the texture; the whole texture is used when a size is zero,
    // which also keeps the divisions below valid.
    const RectTransform* rect = picture.gameObject().rectTransform();
    if (!rect || picture.texture->width <= 0 || picture.texture->height <= 0)
        return {0, 0, 1, 1};
    const glm::vec2 box = RectLayout::Size(*rect);
    if (box.x <= 0 || box.y <= 0)
        return {0, 0, 1, 1};
    const float boxAspect = box.x / box.y;
    const float pictureAspect = float(picture.texture->width) / float(picture.texture->height);
    // The picture is wider than the box: a 1600x900 picture in a square box has share 0.5625,
    // which gives {0.21875, 0, 0.5625, 1} and cuts about 22% from either side.
    if (pictureAspect > boxAspect) {
        const float share = boxAspect / pictureAspect;
        return {(1 - share) / 2, 0, share, 1};
    }
    // The picture is taller than the box: a 500x1000 portrait in a square box has share 0.5, which
    // gives {0, 0.25, 1, 0.5} and keeps the middle half.
    const float share = pictureAspect / boxAspect;
    return {0, (1 - share) / 2, 1, share};
}

// Fills the parts that both templates share from a creative.
void ShowCreative(SceneObject& view, const HouseCreative& creative, bool banner)
{
    if (Text* headline = FindPart<Text>(view, "Headline"))
        headline->text = creative.headline;
    if (Text* body = FindPart<Text>(view, "Body"))
        body->text = creative.body;
    if (Image* accent = FindPart<Image>(view, "Accent"))
        accent->color = creative.accent;
    if (RawImage* picture = FindPart<RawImage>(view, "Picture")) {
        // A banner prefers the icon and falls back to the picture; a full-screen view takes the
        // picture even when there is an icon.
        picture->texture = banner && creative.icon ? creative.icon : creative.picture;
        // With no texture the box takes the accent colour, and CoverCrop must not be called. With
        // one, the crop is worked out after the assignment because it reads the new texture's
        // size.
        if (!picture->texture)
            picture->color = creative.accent;
        else
            picture->uvRect = CoverCrop(*picture);
    }
}

// ---- full-screen advertisements --------------------------------------------------------------------------------

class HouseFullScreenAd : public FullScreenAd,
                          public HouseAdvertising::Showing,
                          public std::enable_shared_from_this<HouseFullScreenAd>
{
public:
    HouseFullScreenAd(HouseAdvertising& service_, HouseAdFormat format_, HouseCreative creative_)
        : service(service_), format(format_), creative(std::move(creative_))
    {}
    ~HouseFullScreenAd() override { TakeDown(); }

    bool CanShowAd() const override { return state == State::Loaded; }

    void Show(std::function<void(const AdReward&)> onEarned) override
    {
        // If only another advertisement is in the way, the state stays Loaded and Show can be
        // tried again later.
        if (!CanShowAd() || service.CurrentlyShowing()) {
            const std::string why = state == State::Loaded ? "another advertisement is on the screen"
                                                           : "the advertisement was already shown or destroyed";
            // The failure is raised on a later frame. The action holds a plain `this`, so it first
            // asks through `life` whether the advertisement still exists.
            service.Later([this, alive = std::weak_ptr<bool>(life), why] {
                if (!alive.expired() && OnAdFullScreenContentFailed)
                    OnAdFullScreenContentFailed(AdError{"Cannot show: " + why});
            });
            return;
        }
        const HouseAdInventory* stock = service.inventory();
        if (!stock || !stock->fullScreenTemplate) {
            // Without a template this advertisement is used up: CanShowAd is false from here on,
            // and the failure is raised inside the call.
            state = State::Done;
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed(AdError{"Cannot show: the advertisement has no template"});
            return;
        }
        earned = std::move(onEarned);
        // The state must change before PutUp, which ends with a Step; Step and KeepSelection do
        // their work only in the Showing state.
        state = State::Showing;
        PutUp(*stock);
        if (OnAdFullScreenContentOpened)
            OnAdFullScreenContentOpened();
        if (OnAdImpressionRecorded)
            OnAdImpressionRecorded();
    }

    void Destroy() override
    {
        // TakeDown also drops the stored reward callback, so destroying a rewarded advertisement
        // pays nothing, even when its count has run out.
        TakeDown();
        state = State::Done;
    }

    // Called by the service's destructor, while the service can still release the advertisement
    // and the game's state can be put back.
    void Withdraw() override { Destroy(); }

    // The rewarded count, once a frame while it shows. The reward is earned when the count runs out and paid as
    // the advertisement closes, once the game beneath runs again.
    void Step() override
    {
        // Runs for every format, so it comes before the return that leaves the count to rewarded
        // advertisements.
        KeepSelection();
        if (format != HouseAdFormat::Rewarded || state != State::Showing || rewardEarned)
            return;
        // Real time is used because PutUp sets the time scale to 0. With 5 seconds and a start at
        // 100, the time 101.2 leaves 3.8 and shows "Reward in 4"; at 105 nothing is left and the
        // reward is earned. After that the early return above keeps the text as it is.
        const double left = watchSeconds - (Time::realtimeSinceStartup() - shownAt);
        rewardEarned = left <= 0;
        if (countdown)
            countdown->text =
                rewardEarned ? "Reward earned" : "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    }

    void CloseClicked()
    {
        // A further click after closing finds the state Done and does nothing, so the reward can't
        // be paid twice.
        if (state != State::Showing)
            return;
        const auto self = shared_from_this(); // the holder may let go of it inside these events
        // The callback is moved out first because TakeDown clears `earned`. Closing before the
        // count has run out leaves `pay` empty, and only the closed event follows.
        auto pay = rewardEarned ? std::move(earned) : nullptr;
        // The view is gone and the service released before any handler runs, so a handler may show
        // another advertisement straight away.
        TakeDown();
        state = State::Done;
        if (pay)
            pay(AdReward{1, "reward"});
        if (OnAdFullScreenContentClosed)
            OnAdFullScreenContentClosed();
    }

    void ContentClicked()
    {
        // A click on the content only reports itself; the advertisement stays up until it is
        // closed or destroyed.
        if (state == State::Showing && OnAdClicked)
            OnAdClicked();
    }

private:
    // The state only moves forward: Loaded to Showing to Done, or from Loaded straight to Done
    // when it is destroyed or has no template. An advertisement is shown at most once.
    enum class State
    {
        Loaded,
        Showing,
        Done
    };

    void PutUp(const HouseAdInventory& stock)
    {
        SceneObject& view = Instantiate(*stock.fullScreenTemplate, &service.CanvasRoot().transform());
        view.name = "House Advertisement";
        // The local reference hides the member of the same name, hence `this->`. TakeDown finds
        // the view through this member.
        this->view = Ref<SceneObject>(&view);
        ShowCreative(view, creative, /*banner=*/false);
        if (Text* tag = FindPart<Text>(view, "Tag"))
            tag->text = format == HouseAdFormat::Rewarded ? "Rewarded advertisement" : "Advertisement";
        countdown = Ref<Text>(FindPart<Text>(view, "Countdown"));
        if (countdown) {
            // The template serves all full-screen formats, so the countdown is switched off for
            // those that pay no reward.
            countdown->gameObject().SetActive(format == HouseAdFormat::Rewarded);
            countdown->text.clear();
        }
        Button* close = FindPart<Button>(view, "Close Advertisement");
        closeButton = Ref<Button>(close);
        if (close)
            close->onClick.AddListener(this, &HouseFullScreenAd::CloseClicked);
        if (Button* content = FindPart<Button>(view, "Advertisement Content"))
            content->onClick.AddListener(this, &HouseFullScreenAd::ContentClicked);
        watchSeconds = stock.rewardedSeconds;
        shownAt = Time::realtimeSinceStartup();
        // Hold the game beneath still, take all input from it and keep the keyboard and pad on the close button.
        heldTimeScale = Time::timeScale;
        // Must follow the line that saves the old value; TakeDown writes that value back, so a
        // game that was already slowed or paused returns to the same scale.
        Time::timeScale = 0;
        Input::SetCaptured(true);
        // A game that switches screens turns its event system off until its fade ends, and the fade waits for the
        // game time held here: the advertisement turns it on while it shows, or it could never be closed.
        EventSystem* events = EventSystem::current();
        if (!events) {
            const auto all = FindObjectsOfType<EventSystem>(/*includeInactive=*/true);
            // Only a system whose object is active in the hierarchy is taken, as switching on the
            // component is then enough.
            if (!all.empty() && all.back()->gameObject().activeInHierarchy()) {
                events = all.back();
                events->SetEnabled(true);
                // Remembered only when it was switched on here, so TakeDown doesn't turn off a
                // system that was already running.
                switchedOn = Ref<EventSystem>(events);
            }
        }
        if (events) {
            // The old selection and the navigation flag are read before they are overwritten
            // below, so TakeDown can give both back to the game.
            previousSelection = Ref<SceneObject>(events->currentSelectedGameObject());
            // The game beneath may steer the selection itself; over the advertisement, keys and pads do.
            heldNavigation = events->sendNavigationEvents;
            events->sendNavigationEvents = true;
            navigationOn = Ref<EventSystem>(events);
            events->SetSelectedGameObject(close ? &close->gameObject() : nullptr);
        }
        // Hands the service shared ownership: the advertisement stays alive on the screen even if
        // its holder lets go. TakeDown also recognises by this entry that there is state to
        // restore.
        service.SetShowing(shared_from_this());
        // Stepping at once fills in the countdown, so the first frame already reads "Reward in 5"
        // for a 5-second count and not an empty text.
        Step();
    }

    // Runs on closing, on destroying and from the destructor, so it has to bear repeated calls and
    // an advertisement that was never shown.
    void TakeDown()
    {
        std::shared_ptr<HouseAdvertising::Showing> keep; // this may be the last owner: free it on return
        // Time, input and selection are restored only by the advertisement that holds the screen.
        // Destroying a merely loaded one while another shows must leave them alone.
        if (service.CurrentlyShowing() == this) {
            keep = service.ReleaseShowing();
            Time::timeScale = heldTimeScale;
            Input::SetCaptured(false);
            if (navigationOn)
                navigationOn->sendNavigationEvents = heldNavigation;
            navigationOn = {};
            // The selection goes back before the borrowed event system is switched off, because
            // afterwards it may no longer be the current one.
            if (EventSystem* events = EventSystem::current())
                events->SetSelectedGameObject(previousSelection.Get());
            if (switchedOn)
                switchedOn->SetEnabled(false);
            switchedOn = {};
        }
        if (view)
            Platform::Destroy(view);
        view = {};
        earned = nullptr;
    }

    // A click on the scrim lets go of the selection: the close button takes it back, so Return still closes.
    void KeepSelection()
    {
        EventSystem* events = EventSystem::current();
        if (state != State::Showing || !events || !closeButton)
            return;
        const SceneObject* selected = events->currentSelectedGameObject();
        // Climbs from the selected object through its parents. Reaching the view's root means the
        // selection lies inside the advertisement and is left alone; running out of parents, or
        // having no selection, leaves null and the close button is selected.
        const Transform* t = selected ? &selected->transform() : nullptr;
        while (t && (!view || t != &view->transform()))
            t = t->parent();
        if (!t)
            events->SetSelectedGameObject(&closeButton->gameObject());
    }

    // A plain reference: the service must outlive its advertisements, since even their destructor
    // calls it.
    HouseAdvertising& service;
    HouseAdFormat format;
    HouseCreative creative;
    State state = State::Loaded;
    Ref<SceneObject> view;
    Ref<Button> closeButton;
    Ref<EventSystem> navigationOn; // whose navigation events were switched on while it shows
    bool heldNavigation = false;
    Ref<Text> countdown;
    Ref<SceneObject> previousSelection;
    Ref<EventSystem> switchedOn; // an event system that was off when it showed
    std::function<void(const AdReward&)> earned;
    std::shared_ptr<bool> life = std::make_shared<bool>(true); // deferred events skip a freed advertisement
    // The initial value is replaced by the inventory's rewardedSeconds when the advertisement goes
    // up.
    double watchSeconds = 5;
    double shownAt = 0;
    double heldTimeScale = 1;
    bool rewardEarned = false;
};

// ---- banners ------------------------------------------------------------------------------------------------------

class HouseBannerView : public BannerView, public std::enable_shared_from_this<HouseBannerView>
{
public:
    HouseBannerView(HouseAdvertising& service_, std::string unitId_, AdPosition position_)
        : service(service_), unitId(std::move(unitId_)), position(position_)
    {}
    ~HouseBannerView() override { TakeDown(); }

    void LoadAd() override
    {
        // A weak pointer is queued, so a banner released before the next frame is not kept alive
        // and its load is dropped.
        service.Later([weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->FinishLoad();
        });
    }

    void Show() override
    {
        // Before a load has finished there is no view, and the request is not remembered: Show has
        // to be called again once OnBannerAdLoaded has been raised.
        if (!view || destroyed)
            return;
        view->SetActive(true);
        // Counted once for the life of this object; hiding, showing again or loading another
        // creative doesn't record a second impression.
        if (!impressionRecorded) {
            impressionRecorded = true;
            if (OnAdImpressionRecorded)
                OnAdImpressionRecorded();
        }
    }

    void Hide() override
    {
        // The view is kept, so a later Show brings the same creative back without a load.
        if (view)
            view->SetActive(false);
    }

    bool IsVisible() const override { return view && view->activeSelf(); }

    // From this frame's screen size rather than the last layout: a banner shown this frame has not been laid out.
    float HeightInPixels() const override
    {
        const RectTransform* rect = IsVisible() ? view->rectTransform() : nullptr;
        const CanvasScaler* scaler = service.CanvasRoot().GetComponent<CanvasScaler>();
        if (!rect || !scaler)
            return 0;
        // The height of the rectangle is in canvas units and the scaler turns it into pixels: 100
        // units at a scale of 1.5 cover 150 pixels.
        return RectLayout::Size(*rect).y * scaler->ComputeScale(UiFrameInput::current.screenSize);
    }

    void Destroy() override
    {
        TakeDown();
        // The flag stops a load that is still queued: FinishLoad returns without a view or an
        // event.
        destroyed = true;
    }

    void Clicked()
    {
        if (OnAdClicked)
            OnAdClicked();
    }

private:
    void FinishLoad()
    {
        if (destroyed)
            return;
        std::string error;
        const HouseCreative* creative = service.NextCreative(unitId, HouseAdFormat::Banner, error);
        const HouseAdInventory* stock = service.inventory();
        // A missing template is turned into the same outcome as a missing creative, so one branch
        // below reports both. Past that branch, `stock` and its template are known to be set.
        if (creative && (!stock || !stock->bannerTemplate)) {
            creative = nullptr;
            error = "the banner has no template";
        }
        if (!creative) {
            if (OnBannerAdLoadFailed)
                OnBannerAdLoadFailed(AdError{error});
            return;
        }
        // The old view is removed only now, when its replacement is certain; a failed reload
        // leaves the banner on the screen as it was.
        TakeDown();
        SceneObject& made = Instantiate(*stock->bannerTemplate, &service.CanvasRoot().transform());
        made.name = position == AdPosition::Top ? "Top Banner" : "Bottom Banner";
        if (RectTransform* rect = made.rectTransform()) {
            // Anchor and pivot share the same edge: at the top both are 1, so the banner's upper
            // side lies on the screen's upper side; at the bottom both are 0. Offset 0 then keeps
            // it flush and inside the screen.
            const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
            rect->anchorMin = rect->anchorMax = {0.5f, edge};
            rect->pivot = {0.5f, edge};
            rect->anchoredPosition = {0, 0};
        }
        ShowCreative(made, *creative, /*banner=*/true);
        if (Button* button = made.GetComponent<Button>())
            button->onClick.AddListener(this, &HouseBannerView::Clicked);
        // A new view starts hidden, so a banner that was visible has to be shown again after a
        // reload.
        made.SetActive(false);
        view = Ref<SceneObject>(&made);
        // Raised last, when `view` is set, so that the handler can call Show directly.
        if (OnBannerAdLoaded)
            OnBannerAdLoaded();
    }

    void TakeDown()
    {
        if (view)
            Platform::Destroy(view);
        view = {};
    }

    HouseAdvertising& service;
    std::string unitId;
    AdPosition position;
    Ref<SceneObject> view;
    bool destroyed = false;
    bool impressionRecorded = false;
};

} // namespace

// ---- the service ---------------------------------------------------------------------------------------------------

HouseAdvertising::HouseAdvertising(std::string path) : inventoryPath(std::move(path)) {}

HouseAdvertising::~HouseAdvertising()
{
    // The local pointer keeps the advertisement alive during Withdraw, which makes the service
    // give up its own. This comes before the canvas is destroyed, so the game's time and input are
    // restored first.
    if (const std::shared_ptr<Showing> shown = showing)
        shown->Withdraw();
    Engine::RemoveListener(this);
    if (canvasRoot)
        Platform::Destroy(canvasRoot);
}

void HouseAdvertising::Later(std::function<void()> action)
{
    // Joining again is harmless, and a reset of the engine (tests) drops its listeners.
    Engine::AddListener(this);
    later.push_back(std::move(action));
}

void HouseAdvertising::BeginFrame()
{
    // Moving the queue out means an action queued by a running action waits for the next frame.
    // Initialize relies on this for its second frame.
    auto due = std::move(later);
    later.clear();
    for (auto& action : due)
        action();
    // Stepped after the actions, so an advertisement put up by one of them is included. The copy
    // keeps it alive for the whole Step.
    if (std::shared_ptr<Showing> shown = showing)
        shown->Step();
}

bool HouseAdvertising::LoadInventory(std::string& error)
{
    // A loaded inventory is kept for good, while a failure is not remembered: the next request
    // tries the file again.
    if (stock)
        return true;
    try {
        stock = AssetDatabase::Main().Load<HouseAdInventory>(inventoryPath);
        // One turn counter for each unit, at the same index as the unit.
        turns.assign(stock->units.size(), 0);
        return true;
    } catch (const Reflect::LoadError& failure) {
        error = failure.what();
        return false;
    }
}

void HouseAdvertising::Initialize(std::function<void(const AdInitializationStatus&)> onComplete)
{
    // Two frames on: the service is started at start-up, and its inventory's pictures are read once the first
    // frame is on the screen rather than before it.
    Later([this, onComplete = std::move(onComplete)]() mutable {
        Later([this, onComplete = std::move(onComplete)] {
            std::string error;
            // This only reads the inventory early and reports the result. NextCreative loads it as
            // well, so a Load that runs before this point works too.
            const bool ready = LoadInventory(error);
            if (!ready)
                Log::Error("House advertisements are off: {}", error);
            if (onComplete)
                onComplete(AdInitializationStatus{"house advertisements", ready});
        });
    });
}

// Finds the unit, checks its format and picks its next creative. On failure it returns null and
// fills `error`. The pointer leads into the loaded inventory; a full-screen advertisement copies
// the creative, and a banner reads it at once.
const HouseCreative* HouseAdvertising::NextCreative(const std::string& adUnitId, HouseAdFormat format,
                                                    std::string& error)
{
    if (!LoadInventory(error))
        return nullptr;
    const auto unit = std::find_if(stock->units.begin(), stock->units.end(),
                                   [&](const HouseAdUnit& u) { return u.unitId == adUnitId; });
    if (unit == stock->units.end()) {
        error = "No ad unit with id '" + adUnitId + "'";
        return nullptr;
    }
    if (unit->format != format) {
        error = "Ad unit '" + adUnitId + "' is a " + kFormatWords[static_cast<int>(unit->format)] + " unit, not " +
                (format == HouseAdFormat::Interstitial || format == HouseAdFormat::AppOpen ? "an " : "a ") +
                kFormatWords[static_cast<int>(format)] + " one";
        return nullptr;
    }
    // A reference, so the position carries over to the next request for this unit.
    uint32_t& turn = turns[static_cast<size_t>(unit - stock->units.begin())];
    // Names without a matching creative are skipped, each unit entry being tried once at most. For
    // the entries a, x, b with x unknown, successive calls give a, b, a. With an empty list the
    // loop body, and its division by the size, is not reached.
    for (size_t tried = 0; tried < unit->creatives.size(); ++tried) {
        const std::string& name = unit->creatives[turn++ % unit->creatives.size()];
        for (const HouseCreative& creative : stock->creatives)
            if (creative.name == name)
                return &creative;
    }
    error = "Ad unit '" + adUnitId + "' has no creative to show";
    return nullptr;
}

void HouseAdvertising::Load(FullScreenFormat format, const std::string& adUnitId, FullScreenLoadCallback onLoaded)
{
    // The creative is chosen when the action runs, so turns follow the order of the Load calls and
    // are used up by loading, whether or not the advertisement is shown.
    Later([this, format, adUnitId, onLoaded = std::move(onLoaded)] {
        std::string error;
        const HouseCreative* creative = NextCreative(adUnitId, HouseFormat(format), error);
        if (!creative) {
            // A local object: the error pointer given to the callback is valid only during that
            // call, and a callback that needs the message later must copy it.
            const AdError failure{error};
            if (onLoaded)
                onLoaded(nullptr, &failure);
            return;
        }
        // Shared ownership is required here, because showing and closing call shared_from_this.
        if (onLoaded)
            onLoaded(std::make_shared<HouseFullScreenAd>(*this, HouseFormat(format), *creative), nullptr);
    });
}

std::shared_ptr<BannerView> HouseAdvertising::CreateBannerView(const std::string& adUnitId, AdPosition position)
{
    // The unit id isn't checked yet; an unknown one is reported through OnBannerAdLoadFailed after
    // LoadAd.
    return std::make_shared<HouseBannerView>(*this, adUnitId, position);
}

SceneObject& HouseAdvertising::CanvasRoot()
{
    // Built on first need and shared by banners and full-screen views; if the object has been
    // destroyed meanwhile, a new one is made.
    if (canvasRoot)
        return *canvasRoot;
    SceneObject& root = SceneObject::Create("House Advertising", nullptr, /*rect=*/true);
    root.layer = 5;
    Canvas& canvas = root.AddComponent<Canvas>();
    // Read once, as the canvas is built; 1000 applies when the inventory has not been loaded by
    // then.
    canvas.sortingOrder = stock ? stock->canvasSortingOrder : 1000;
    canvas.overImmediateMode = true; // over the screen fades too
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    DontDestroyOnLoad(&root);
    canvasRoot = Ref<SceneObject>(&root);
    return root;
}

} // namespace Platform::Online
