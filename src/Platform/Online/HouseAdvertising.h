#pragma once
// The game's own advertising service: house advertisements for the game's fighters, stages and shop, read from an
// inventory asset and drawn on a canvas of their own above every other. Each unit id of the inventory names one
// format and the creatives it rotates through; a load completes on the next frame, and an unknown unit id (or one
// of another format) fails with a message. A shown full-screen advertisement covers the screen, takes all input
// (its close button holds the selection, its scrim every touch) and holds the game beneath still (the time scale
// is 0 until it closes); a rewarded one counts down and, closed after the count has reached its end, pays as it
// closes (before its closed event), when the game beneath runs again; closed earlier it pays nothing. Banners are
// a strip of the standard size at the top or bottom edge. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Online/Advertising.h"
#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {
class SceneObject;
class Texture;
class Template;
} // namespace Platform

namespace Platform::Online {

VELLMOR_ENUM(HouseAdFormat, int32_t, Banner, Interstitial, Rewarded, AppOpen)

// One advertisement: what it shows.
struct HouseCreative
{
    std::string name;
    std::string headline;
    std::string body;
    std::shared_ptr<Texture> picture; // the full-screen picture; may be empty: the accent colour fills its place
    std::shared_ptr<Texture> icon;    // the banner's square picture; empty: the picture
    Color accent{0.976f, 0.498f, 0.157f, 1};

    static void Describe(Reflect::Fields<HouseCreative>& f);
};

struct HouseAdUnit
{
    std::string unitId;
    HouseAdFormat format = HouseAdFormat::Banner;
    std::vector<std::string> creatives; // names of creatives, shown in turn

    static void Describe(Reflect::Fields<HouseAdUnit>& f);
};

// The inventory asset.
struct HouseAdInventory
{
    float rewardedSeconds = 5; // how long a rewarded advertisement must be watched
    int32_t canvasSortingOrder = 1000;
    std::shared_ptr<Template> bannerTemplate;
    std::shared_ptr<Template> fullScreenTemplate;
    std::vector<HouseCreative> creatives;
    std::vector<HouseAdUnit> units;

    static void Describe(Reflect::Fields<HouseAdInventory>& f);
};

class HouseAdvertising : public AdvertisingService, public FrameListener
{
public:
    // Reads the inventory at `inventoryPath` of the main asset database when the service starts, which is two
    // frames after Initialize: the first frame is not held up by the inventory's pictures.
    explicit HouseAdvertising(std::string inventoryPath = "ads/house.json");
    ~HouseAdvertising() override;

    void SetRaiseEventsOnMainThread(bool onMainThread) override { mainThreadEvents = onMainThread; }
    void Initialize(std::function<void(const AdInitializationStatus&)> onComplete) override;
    void Load(FullScreenFormat format, const std::string& adUnitId, FullScreenLoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;

    void BeginFrame() override;

    // Runs `action` during the next frame (the service's completions and events).
    void Later(std::function<void()> action);

    // The creative a load of `adUnitId` gives next, or null with `error` set.
    const HouseCreative* NextCreative(const std::string& adUnitId, HouseAdFormat format, std::string& error);
    // The root of the advertisements' canvas, made when first needed.
    SceneObject& CanvasRoot();
    const HouseAdInventory* inventory() const { return stock.get(); }

    // The full-screen advertisement now shown registers here, so the frame step counts it down; the service keeps
    // it alive while it is on the screen, even when its holder lets go of it.
    class Showing
    {
    public:
        virtual ~Showing() = default;
        virtual void Step() = 0;
        // Takes it off the screen without a closed event, giving the game its time and input back.
        virtual void Withdraw() = 0;
    };
    void SetShowing(std::shared_ptr<Showing> ad) { showing = std::move(ad); }
    // Gives up the one shown (the caller keeps it alive until it is done with it).
    std::shared_ptr<Showing> ReleaseShowing() { return std::move(showing); }
    const Showing* CurrentlyShowing() const { return showing.get(); }

private:
    bool LoadInventory(std::string& error);

    std::string inventoryPath;
    std::shared_ptr<HouseAdInventory> stock;
    std::vector<uint32_t> turns; // per unit: how many loads it has served
    std::vector<std::function<void()>> later;
    Ref<SceneObject> canvasRoot;
    std::shared_ptr<Showing> showing;
    bool mainThreadEvents = false;
};

} // namespace Platform::Online
