// Every shipped interface template, laid out on the game's canvas at the screen sizes we support: nothing is
// drawn outside the window, no text is cut off, siblings do not overlap unless they are meant to, no control or
// text sits where a banner advertisement is shown, and no text of the battle overlay under the touch controls. Hidden
// panels, dialogs and sub-screens are checked one at a time, as they are shown in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "App/Cast/Shipped.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/TextLayout.h"
#include "UI_Templates/SceneHelpers.h"

namespace {

namespace fs = std::filesystem;
using Platform::UiRect;

struct ScreenSize
{
    int width, height;
};
const ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};

// A banner advertisement: the house banner's size, at the middle of the top or bottom edge, in canvas units.
glm::vec2 BannerSize()
{
    static const glm::vec2 size = [] {
        std::ifstream file(fs::path(VELLMOR_SOURCE_DIR) / "assets" / "ui" / "ads" / "Banner.json");
        const auto delta = nlohmann::json::parse(file).at("rectTransform").at("sizeDelta");
        return glm::vec2(delta.at(0).get<float>(), delta.at(1).get<float>());
    }();
    return size;
}

// Screens shown while the bottom banner is up (from the battle on, until the menu hides it); every other screen is
// shown under the top banner.
const std::set<std::string> kBottomBannerScreens = {
    "ui/BattleOverlay.json",   "ui/Pause.json",       "ui/VersusResult.json",
    "ui/Continue.json",        "ui/GameOver.json",    "ui/Congratulations.json",
    "ui/ChallengeResult.json", "ui/RewardPanel.json", "ui/LoadingBattle.json",
    "ui/Credits.json", // after the story's last fight
};

// The story's pages between fights are shown under either banner: the first under the menu's top banner, the
// others under the bottom banner that a fight leaves up. The opening always follows the menu.
bool UnderEitherBanner(const std::string& path)
{
    return path.rfind("ui/story/", 0) == 0 && path != "ui/story/Opening.json";
}

// Siblings of which the screen shows one at a time (by name): what an owned and a locked stage or move offer.
const std::set<std::pair<std::string, std::string>> kAlternatives = {
    {"Select", "Buy"}, {"Select", "Try With Ad"}, {"Price", "Owned"}};

// Components that place or draw their children as one piece: the carousel moves its cards over each other, a
// cursor's bars meet at its corners.
const std::set<std::string> kArrangers = {"SwipeChildren", "HudCursor"};

// Texts that are empty in the template and filled while playing, with the longest value they are given.
struct Sample
{
    std::string path;
    std::string text;
};

class Layout : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        config = Shipped::Load();
        Ovak::config = config;
    }
    static void TearDownTestSuite()
    {
        Ovak::config.reset();
        config.reset();
        Shipped::Release();
    }

protected:
    static std::vector<std::string> Templates()
    {
        std::vector<std::string> out;
        for (const char* folder : {"ui", "ui/story"})
            for (const auto& entry : fs::directory_iterator(fs::path(VELLMOR_SOURCE_DIR) / "assets" / folder))
                if (entry.path().extension() == ".json")
                    out.push_back(std::string(folder) + "/" + entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    static std::string Longest(const std::vector<std::string>& values)
    {
        std::string best;
        for (const auto& v : values)
            if (v.size() > best.size())
                best = v;
        return best;
    }

    static std::vector<Sample> Samples()
    {
        std::vector<std::string> fighters, stages, moveLists;
        for (const auto& c : config->characters) {
            fighters.push_back(c->characterName);
            moveLists.push_back(MoveListText::ListOf(c.get(), 1));
        }
        for (const auto& s : config->stages)
            stages.push_back(s->stageName);
        const std::string fighter = Longest(fighters);
        const std::string stage = Longest(stages);
        std::vector<std::string> shopMoves;
        for (const auto& entry : fs::directory_iterator(fs::path(VELLMOR_SOURCE_DIR) / "assets" / "shop")) {
            std::ifstream file(entry.path());
            shopMoves.push_back(nlohmann::json::parse(file).value("moveName", ""));
        }
        return {
            {"Battle GUI/Player 1/Name", fighter},
            {"Battle GUI/Player 2/Name", fighter},
            {"Battle GUI/Alerts/Player Alerts/Player 1 Alert", "12 hit combo!"},
            {"Battle GUI/Alerts/Player Alerts/Player 2 Alert", "Counter!"},
            {"Battle GUI/Alerts/Main Alert", fighter + " wins!"},
            {"Loading Battle/Player 1", fighter},
            {"Loading Battle/Player 2", fighter},
            {"Loading Battle/Stage", stage},
            {"Character Selection/Player 1/Name", fighter},
            {"Character Selection/Player 2/Name", fighter},
            {"Stage Selection/Stage Name", stage},
            {"Move Entry/Name", Longest(shopMoves)},
            {"Main Menu/Coins/Amount", "9999999"},
            {"Options/Card/Difficulty", "Impossible"},
            {"Continue/Count", "10"},
            {"Pause/Moves Screen/Card/List/Player 1 Name", fighter},
            {"Pause/Moves Screen/Card/List/Player 2 Name", fighter},
            {"Pause/Moves Screen/Card/List/Player 1", Longest(moveLists)},
            {"Pause/Moves Screen/Card/List/Player 2", Longest(moveLists)},
        };
    }

    // A fresh canvas as the hub makes it, with the template's copy under it, laid out for the screen.
    Platform::SceneObject& Show(const std::string& path, ScreenSize size)
    {
        Platform::Engine::Reset();
        floating.clear();
        shownPath = path;
        auto& canvasObject = Platform::SceneObject::Create("Canvas", nullptr, true);
        auto& scaler = canvasObject.AddComponent<Platform::CanvasScaler>();
        scaler.uiScaleMode = Platform::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = config->gameGUI.canvasScaler.referenceResolution;
        scaler.screenMatchMode = Platform::ScreenMatchMode::Expand;
        canvas = &canvasObject.AddComponent<Platform::Canvas>();
        screen = size;
        auto shown = Platform::AssetDatabase::Main().Load<Platform::Template>(path);
        Platform::SceneObject& copy = Platform::Instantiate(*shown, &canvasObject.transform());
        root = &copy;
        ApplySamples();
        return copy;
    }

    // Fills the texts of the samples (again after a part is shown, since some fill themselves then) and lays out.
    void ApplySamples()
    {
        for (const Sample& sample : Samples())
            if (Platform::Transform* t = Find(sample.path))
                if (auto* text = t->gameObject().GetComponent<Platform::Text>())
                    text->text = sample.text;
        Relayout();
    }

    void Relayout() { canvas->UpdateLayout({float(screen.width), float(screen.height)}); }

    Platform::Transform* Find(const std::string& path)
    {
        const std::string prefix = root->name + "/";
        if (path.rfind(prefix, 0) != 0)
            return nullptr;
        Platform::Transform* at = &root->transform();
        size_t from = prefix.size();
        while (at && from <= path.size()) {
            const size_t to = std::min(path.find('/', from), path.size());
            const std::string part = path.substr(from, to - from);
            Platform::Transform* next = nullptr;
            for (size_t i = 0; i < at->childCount() && !next; ++i)
                if (at->GetChild(i)->gameObject().name == part)
                    next = at->GetChild(i);
            at = next;
            from = to + 1;
        }
        return at;
    }

    static std::string PathOf(Platform::Transform& t)
    {
        std::string path = t.gameObject().name;
        for (Platform::Transform* p = t.parent(); p && p->parent(); p = p->parent())
            path = p->gameObject().name + "/" + path;
        return path;
    }

    static Platform::RectTransform* RectOf(Platform::Transform& t)
    {
        return dynamic_cast<Platform::RectTransform*>(&t);
    }

    static bool Stretches(Platform::Transform& t)
    {
        const Platform::RectTransform* rt = RectOf(t);
        return rt && rt->anchorMin == glm::vec2(0, 0) && rt->anchorMax == glm::vec2(1, 1);
    }

    // Drawn: a graphic that shows something (a text with no characters shows nothing).
    static bool Draws(Platform::SceneObject& o)
    {
        for (auto* g : o.GetComponents<Platform::Graphic>()) {
            if (!g->enabled() || g->color.a <= 0.01f)
                continue;
            if (auto* text = dynamic_cast<Platform::Text*>(g); text && text->text.empty())
                continue;
            return true;
        }
        return false;
    }

    static bool ShowsText(Platform::SceneObject& o)
    {
        auto* text = o.GetComponent<Platform::Text>();
        return text && text->enabled() && !text->text.empty() && text->color.a > 0.01f;
    }

    // Where the touch kit's stick and buttons take touches at the size shown; they lie over the battle overlay.
    std::vector<UiRect> TouchControlsAt(ScreenSize size)
    {
        Platform::SceneObject& kit = Show("ui/TouchKit.json", size);
        std::vector<UiRect> out;
        std::vector<Platform::Transform*> todo{&kit.transform()};
        while (!todo.empty()) {
            Platform::Transform& t = *todo.back();
            todo.pop_back();
            for (size_t i = 0; i < t.childCount(); ++i)
                todo.push_back(t.GetChild(i));
            if (!t.gameObject().activeInHierarchy() || !RectOf(t))
                continue;
            for (Platform::Component* c : t.gameObject().GetComponents<Platform::Component>())
                if (c->Type().name == std::string_view("TouchKitButton") ||
                    c->Type().name == std::string_view("TouchStick")) {
                    out.push_back(Platform::RectLayout::WorldRect(*RectOf(t)));
                    break;
                }
        }
        return out;
    }

    static bool IsControl(Platform::SceneObject& o)
    {
        auto* s = o.GetComponent<Platform::Selectable>();
        return s && s->enabled() && s->interactable;
    }

    static bool Clipped(Platform::Transform& t)
    {
        for (Platform::Transform* p = t.parent(); p; p = p->parent())
            if (p->gameObject().GetComponent<Platform::RectMask2D>() || p->gameObject().GetComponent<Platform::Mask>())
                return true;
        return false;
    }

    // Where a node shows on screen: its own rectangle when it draws or takes touches, else what its children show.
    static bool Footprint(Platform::Transform& t, UiRect& out)
    {
        if (!t.gameObject().activeInHierarchy())
            return false;
        if (Platform::RectTransform* rt = RectOf(t); rt && (Draws(t.gameObject()) || IsControl(t.gameObject()))) {
            out = Platform::RectLayout::WorldRect(*rt);
            return true;
        }
        bool any = false;
        for (size_t i = 0; i < t.childCount(); ++i) {
            UiRect child;
            if (!Footprint(*t.GetChild(i), child))
                continue;
            out = any ? UiRect::MinMax(glm::min(out.min(), child.min()), glm::max(out.max(), child.max())) : child;
            any = true;
        }
        return any;
    }

    static bool Overlap(const UiRect& a, const UiRect& b, float tolerance)
    {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::min(a.max(), b.max());
        return hi.x - lo.x > tolerance && hi.y - lo.y > tolerance;
    }

    static std::string Describe(const UiRect& r)
    {
        return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
    }

    // Faults of the nodes shown now, below `top`.
    void Check(Platform::Transform& top, const std::string& where, std::vector<std::string>& faults)
    {
        if (!top.gameObject().activeInHierarchy())
            return;
        const float scale = canvas->scaleFactor();
        const UiRect window{0, 0, float(screen.width), float(screen.height)};
        const glm::vec2 banner = BannerSize() * scale;
        const UiRect banners[] = {{(window.width - banner.x) / 2, window.height - banner.y, banner.x, banner.y},
                                  {(window.width - banner.x) / 2, 0, banner.x, banner.y}};
        Platform::SceneObject& o = top.gameObject();
        Platform::RectTransform* rt = RectOf(top);
        if (rt) {
            const UiRect r = Platform::RectLayout::WorldRect(*rt);
            const std::string name = PathOf(top);
            if ((Draws(o) || IsControl(o)) && !Clipped(top)) {
                const float slack = 1;
                if (r.x < -slack || r.y < -slack || r.x + r.width > window.width + slack ||
                    r.y + r.height > window.height + slack)
                    faults.push_back(fmt::format("{}: {} lies outside the window {}", where, name, Describe(r)));
            }
            const bool bottom = kBottomBannerScreens.count(shownPath) > 0;
            for (int i = 0; i < 2; ++i) {
                if ((i == 1) != bottom && !UnderEitherBanner(shownPath))
                    continue;
                if ((IsControl(o) || ShowsText(o)) && !Clipped(top) && Overlap(r, banners[i], 0.5f))
                    faults.push_back(fmt::format("{}: {} {} {} lies under a banner", where,
                                                 IsControl(o) ? "control" : "text", name, Describe(r)));
            }
            if (shownPath == "ui/BattleOverlay.json" && ShowsText(o))
                for (const UiRect& control : touchControls)
                    if (Overlap(r, control, 0.5f))
                        faults.push_back(fmt::format("{}: text {} {} lies under the touch control at {}", where, name,
                                                     Describe(r), Describe(control)));
            if (shownPath == "ui/BattleOverlay.json" && Draws(o) && !Stretches(top))
                for (const UiRect& box : ChallengeOverlayRects(scale))
                    if (Overlap(r, box, 0.5f))
                        faults.push_back(fmt::format("{}: {} {} lies under the challenge overlay's {}", where, name,
                                                     Describe(r), Describe(box)));
            if (auto* text = o.GetComponent<Platform::Text>(); text && text->enabled() && !text->text.empty())
                CheckText(*text, r, where + ": " + name, IsSample(name), faults);
        }
        CheckSiblings(top, where, faults);
        for (size_t i = 0; i < top.childCount(); ++i)
            Check(*top.GetChild(i), where, faults);
    }

    // The challenge overlay's step box and skip button, which the immediate-mode pass draws over the battle
    // overlay (pixels from the top left in design units, grown with the canvas), as rectangles of the canvas.
    std::vector<UiRect> ChallengeOverlayRects(float scale) const
    {
        const float w = float(screen.width), h = float(screen.height);
        auto fromTop = [&](float x, float y, float width, float height) {
            return UiRect{x, h - y - height, width, height};
        };
        return {fromTop(20 * scale, 100 * scale, 250 * scale, 400 * scale),
                fromTop(w - 120 * scale, 50 * scale, 70 * scale, 30 * scale)};
    }

    static bool IsSample(const std::string& path)
    {
        static const std::set<std::string> paths = [] {
            std::set<std::string> out;
            for (const Sample& sample : Samples())
                out.insert(sample.path);
            return out;
        }();
        return paths.count(path) > 0;
    }

    // `filled`: the text is filled while playing, so best fit may shrink a long value.
    void CheckText(Platform::Text& text, const UiRect& r, const std::string& what, bool filled,
                   std::vector<std::string>& faults)
    {
        const Platform::TextLayoutResult laid = text.Layout();
        size_t total = 0;
        for (char32_t c : Platform::DecodeUtf8(text.text))
            total += c != U'\n';
        size_t shown = 0;
        for (char32_t c : Platform::DecodeUtf8(text.text).substr(0, laid.shownCodePoints))
            shown += c != U'\n';
        if (shown < total) {
            faults.push_back(
                fmt::format("{}: text \"{}\" shows {} of its {} characters", what, text.text, shown, total));
            return;
        }
        // A text written in the template is meant to be read at its own size: best fit may shrink it a step where
        // the screen's scale rounds it, but a text that has to shrink further has too small a box and crowds it.
        const float scale = canvas->scaleFactor();
        if (!filled && text.resizeTextForBestFit &&
            float(laid.pixelSize) < float(text.resizeTextMaxSize) * scale - 1.5f)
            faults.push_back(fmt::format("{}: text \"{}\" shrinks to {} pixels of its {:.0f}", what, text.text,
                                         laid.pixelSize, float(text.resizeTextMaxSize) * scale));
        // Glyphs may reach a little past the box (side bearings, outlines); more than that is cut or spills. A glyph's
        // padding is whole pixels whatever the scale, so the slack never falls below 6 pixels.
        const float slack = std::max(6 * scale, 6.0f);
        glm::vec2 lo{0, 0}, hi{0, 0};
        for (const Platform::LaidOutGlyph& g : laid.glyphs) {
            lo = glm::min(lo, g.min);
            hi = glm::max(hi, g.max);
        }
        if (lo.x < -slack || lo.y < -slack || hi.x > r.width + slack || hi.y > r.height + slack)
            faults.push_back(fmt::format("{}: text \"{}\" runs out of its box {}: glyphs from ({:.0f}, {:.0f}) to "
                                         "({:.0f}, {:.0f})",
                                         what, text.text, Describe(r), lo.x, lo.y, hi.x, hi.y));
    }

    static bool Arranged(Platform::Transform& parent)
    {
        for (Platform::Transform* t = &parent; t && t != parent.parent()->parent(); t = t->parent())
            for (Platform::Component* c : t->gameObject().GetComponents<Platform::Component>())
                if (kArrangers.count(std::string(c->Type().name)))
                    return true;
        return false;
    }

    static bool Contains(const UiRect& outer, const UiRect& inner)
    {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }

    // Siblings overlap on purpose when one stretches over the parent (a layer), when the screen shows one of the
    // two at a time, or when the later one lies on an earlier plate that takes no touch (a label on its backing).
    static bool MeantToOverlap(Platform::Transform& a, const UiRect& ra, Platform::Transform& b, const UiRect& rb)
    {
        const std::string& na = a.gameObject().name;
        const std::string& nb = b.gameObject().name;
        if (kAlternatives.count({na, nb}) || kAlternatives.count({nb, na}))
            return true;
        return Contains(ra, rb) && Draws(a.gameObject()) && !IsControl(a.gameObject()) && a.childCount() == 0;
    }

    void CheckSiblings(Platform::Transform& parent, const std::string& where, std::vector<std::string>& faults)
    {
        if (parent.parent() && Arranged(parent))
            return;
        std::vector<std::pair<Platform::Transform*, UiRect>> shown;
        for (size_t i = 0; i < parent.childCount(); ++i) {
            Platform::Transform& child = *parent.GetChild(i);
            UiRect r;
            if (Stretches(child) || floating.count(&child) || !Footprint(child, r))
                continue;
            shown.emplace_back(&child, r);
        }
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                if (Overlap(shown[a].second, shown[b].second, 1.0f) &&
                    !MeantToOverlap(*shown[a].first, shown[a].second, *shown[b].first, shown[b].second))
                    faults.push_back(fmt::format("{}: {} {} overlaps {} {}", where, PathOf(*shown[a].first),
                                                 Describe(shown[a].second), PathOf(*shown[b].first),
                                                 Describe(shown[b].second)));
    }

    // Nodes hidden in the template whose parents are shown: the panels, dialogs and sub-screens of the screen.
    static void Hidden(Platform::Transform& t, std::vector<Platform::Transform*>& out)
    {
        for (size_t i = 0; i < t.childCount(); ++i) {
            Platform::Transform& child = *t.GetChild(i);
            if (!child.gameObject().activeSelf())
                out.push_back(&child);
            Hidden(child, out);
        }
    }

    static std::shared_ptr<Ovak3D::GlobalInfo> config;
    // Parts hidden in the template (popups, toasts, dialogs): shown over the screen, so siblings don't count.
    std::set<Platform::Transform*> floating;
    std::string shownPath;
    std::vector<UiRect> touchControls; // of the touch kit at the size shown
    Platform::Canvas* canvas = nullptr;
    Platform::SceneObject* root = nullptr;
    ScreenSize screen{1280, 720};
};

std::shared_ptr<Ovak3D::GlobalInfo> Layout::config;

TEST_F(Layout, EveryTemplateFitsEverySupportedScreen)
{
    std::vector<std::string> faults;
    const auto templates = Templates();
    ASSERT_GE(templates.size(), 15u);
    for (const std::string& path : templates) {
        for (const ScreenSize size : kSizes) {
            const std::string where = fmt::format("{} at {}x{}", path, size.width, size.height);
            touchControls = path == "ui/BattleOverlay.json" ? TouchControlsAt(size) : std::vector<UiRect>{};
            Platform::SceneObject& shown = Show(path, size);
            Check(shown.transform(), where, faults);
            // Each hidden part as it is shown in the game: alone among its hidden siblings.
            std::vector<Platform::Transform*> hidden;
            Hidden(shown.transform(), hidden);
            for (Platform::Transform* part : hidden) {
                std::vector<Platform::SceneObject*> opened;
                for (Platform::Transform* t = part; t && t != &shown.transform(); t = t->parent())
                    if (!t->gameObject().activeSelf()) {
                        t->gameObject().SetActive(true);
                        opened.push_back(&t->gameObject());
                    }
                ApplySamples();
                floating.insert(part);
                Check(*part, where + " with " + PathOf(*part) + " shown", faults);
                floating.erase(part);
                for (Platform::SceneObject* o : opened)
                    o->SetActive(false);
            }
        }
    }
    // One line per fault, each once (a parent's siblings are seen again with each hidden part).
    std::vector<std::string> unique;
    for (const auto& f : faults)
        if (std::find(unique.begin(), unique.end(), f) == unique.end())
            unique.push_back(f);
    std::string report;
    for (const auto& f : unique)
        report += f + "\n";
    EXPECT_TRUE(unique.empty()) << unique.size() << " layout faults:\n" << report;
}

// The fighter selection's 3D previews stand on the backdrop's floor, seen through the backdrop's camera: at every
// size their feet stay above the fighter grid and its cursors, so that no card stands in front of them.
TEST_F(Layout, TheFighterGridLeavesThePreviewsFeetInSight)
{
    const auto read = [](const char* path) {
        std::ifstream file(fs::path(VELLMOR_SOURCE_DIR) / "assets" / path);
        return nlohmann::json::parse(file);
    };
    const auto vec3 = [](const nlohmann::json& v) {
        return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
    };
    nlohmann::json camera;
    const nlohmann::json backdrop = read("scenes/bar_fight.json");
    for (const auto& object : backdrop.at("objects"))
        if (object.value("name", "") == "Backdrop Camera")
            camera = object;
    ASSERT_FALSE(camera.is_null());
    const nlohmann::json screenFields = read("ui/CharacterSelection.json").at("components").at(0);
    const glm::vec3 feet[] = {vec3(screenFields.at("positionPlayer1")), vec3(screenFields.at("positionPlayer2"))};

    for (const ScreenSize size : kSizes) {
        Show("ui/CharacterSelection.json", size);
        Platform::SceneObject& eye = Platform::SceneObject::Create("Backdrop Camera");
        eye.transform().SetPosition(vec3(camera.at("transform").at("localPosition")));
        eye.transform().SetEulerAngles(vec3(camera.at("transform").at("localEulerAngles")));
        auto& lens = eye.AddComponent<Platform::Camera>();
        lens.fieldOfView = camera.at("components").at(0).at("fieldOfView").get<float>();
        // The grid's highest drawn part, the cursors' tabs included (canvas pixels, y up).
        float gridTop = 0;
        const std::function<void(Platform::Transform&)> walk = [&](Platform::Transform& t) {
            if (Platform::RectTransform* r = RectOf(t); r && Draws(t.gameObject())) {
                const UiRect world = Platform::RectLayout::WorldRect(*r);
                gridTop = std::max(gridTop, world.y + world.height);
            }
            for (size_t i = 0; i < t.childCount(); ++i)
                walk(*t.GetChild(i));
        };
        Platform::Transform* grid = Find("Character Selection/Grid");
        ASSERT_TRUE(grid);
        walk(*grid);
        for (const glm::vec3& foot : feet) {
            const glm::vec3 seen = lens.WorldToScreenPoint(foot, {size.width, size.height});
            EXPECT_GT(float(size.height) - seen.y, gridTop)
                << size.width << "x" << size.height << " foot at " << foot.x;
        }
    }
}

// The checks themselves catch what they claim to: a fixture with one fault of each kind.
TEST_F(Layout, TheChecksFindTextCutOffElementsOutsideAndOverlappingSiblings)
{
    Show("ui/Credits.json", {1280, 720});
    Platform::Transform& top = root->transform();
    auto* heading = Find("Credits/Heading");
    ASSERT_TRUE(heading);
    heading->gameObject().GetComponent<Platform::Text>()->text =
        "A heading far too long to fit in its narrow box at all";
    auto* who = RectOf(*Find("Credits/Who 0"));
    who->anchoredPosition = RectOf(*Find("Credits/Role 0"))->anchoredPosition;
    auto* back = RectOf(*Find("Credits/Back"));
    back->anchoredPosition = {0, -40};
    Relayout();
    std::vector<std::string> faults;
    Check(top, "fixture", faults);
    std::string all;
    for (const auto& f : faults)
        all += f + "\n";
    EXPECT_NE(all.find("Credits/Heading: text"), std::string::npos) << all;
    EXPECT_NE(all.find("overlaps"), std::string::npos) << all;
    EXPECT_NE(all.find("Credits/Back"), std::string::npos) << all;
    EXPECT_NE(all.find("outside the window"), std::string::npos) << all;
}

} // namespace
