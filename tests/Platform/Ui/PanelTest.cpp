// Draws a panel with every widget into PNG files at 1280x720 and 1920x1080, to look at, and checks that text
// lands on whole pixels at both sizes.
#include <glm/common.hpp>

#include <filesystem>

#include "Raster.h"
#include "UiFixture.h"

#include "Platform/Ui/Font.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

namespace UiTest {

namespace {

// Palette shared by the widgets below. The test also relies on accent: its red of 0.98 comes out
// near 250, while the card's red of 0.11 comes out near 28.
const Color ink{0.95f, 0.96f, 0.98f, 1};
const Color muted{0.62f, 0.66f, 0.76f, 1};
const Color accent{0.98f, 0.62f, 0.16f, 1};
const Color card{0.11f, 0.12f, 0.17f, 0.92f};

// Draws the immediate-mode part of the panel: a touch-pad style box at the bottom right.
struct GuiDemo : Component
{
    VELLMOR_COMPONENT(GuiDemo)
public:
    // Immediate-mode widgets take the current value and return the new one, so the component keeps
    // both values from one pass to the next.
    float volume = 0.35f;
    std::string name = "Ryu";
    void OnGUI() override
    {
        const float w = UiFrameInput::current.screenSize.x, h = UiFrameInput::current.screenSize.y;
        Gui::depth = 1;
        // Measured from the top left, unlike the canvas rectangles, whose y points up. The bar
        // keeps 40 pixels free on the right and 116 - 92 = 24 below: on a 1280x720 screen it
        // starts at (480, 604).
        const GuiRect bar{w - 40 - 760, h - 116, 760, 92};
        Gui::Box(bar);
        // Positions up to EndGroup are relative to the corner of the bar, so the row moves with
        // it. Each BeginGroup needs its EndGroup.
        Gui::BeginGroup(bar);
        Gui::Label({20, 16, 90, 24}, "Volume");
        volume = Gui::HorizontalSlider({20, 48, 170, 24}, volume, 0, 1);
        Gui::Label({214, 16, 90, 24}, "Name");
        name = Gui::TextField({214, 42, 200, 36}, name);
        // The click results are dropped, because these two buttons are here only to be drawn.
        Gui::Button({440, 26, 140, 46}, "Reset");
        Gui::Button({596, 26, 140, 46}, "Apply");
        Gui::EndGroup();
    }
    // Lists only the fields of the base class; volume and name are not described to reflection.
    static void Describe(Reflect::Fields<GuiDemo>& f) { f.Base<Component>(); }
};

// Fixture that builds the whole panel once and renders it at a chosen screen size. The static
// helpers each build one widget under a parent and return its component or object, Build arranges
// them on the canvas, and Render runs frames and rasterises the outcome.
struct PanelTest : UiFixture
{
    // These three point at components owned by the scene. Build sets them and they are null before
    // that, so Build has to run before Render or any use in the test.
    Button* hovered = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* focusField = nullptr;

    // Puts the text in a child stretched over the parent with no size offset, so the text area is
    // exactly the parent's rectangle and the anchor argument alone decides where the words sit in
    // it. To move or inset a label, callers change the parent. The font stays null when a caller
    // passes none.
    static Text& Label(SceneObject& parent, const std::string& text, int size, Color c, TextAnchor anchor,
                       std::shared_ptr<Font> font = nullptr)
    {
        SceneObject& o = MakeRect("Label", parent, {0, 0}, {0, 0});
        o.rectTransform()->anchorMin = {0, 0};
        o.rectTransform()->anchorMax = {1, 1};
        Text& t = o.AddComponent<Text>();
        t.text = text;
        t.fontSize = size;
        t.color = c;
        t.alignment = anchor;
        t.font = font;
        // The text covers the widget it labels, so it must not catch the pointer. Render aims at
        // the centre of a button, right where its caption lies.
        t.raycastTarget = false;
        return t;
    }
    // Position is the offset of the card's top-left corner from the parent's top-left corner, so y
    // is negative going down: {40, -160} is 40 to the right and 160 down. Contents are added to
    // the returned object and start 80 below its top, clear of the title and the rule.
    static SceneObject& Card(SceneObject& parent, glm::vec2 position, glm::vec2 size, const std::string& title)
    {
        SceneObject& o = MakeRect("Card", parent, position, size, {0, 1});
        o.rectTransform()->pivot = {0, 1};
        Image& back = o.AddComponent<Image>();
        back.color = card;
        back.cornerRadius = 16;
        auto& shadow = o.AddComponent<Shadow>();
        shadow.effectDistance = {0, -6};
        shadow.effectColor = {0, 0, 0, 0.35f};
        // Taking 48 off the width leaves a margin of 24 on both sides. The title covers 18 to 52
        // below the card's top.
        SceneObject& head = MakeRect("Title", o, {24, -18}, {size.x - 48, 34}, {0, 1});
        head.rectTransform()->pivot = {0, 1};
        Label(head, title, 30, ink, TextAnchor::MiddleLeft, Fonts::Display());
        // The rule covers 58 to 61 below the card's top and 24 to 80 from its left. The test
        // samples a pixel inside this strip on the first card, so moving or recolouring it means
        // changing that check too.
        SceneObject& rule = MakeRect("Rule", o, {24, -58}, {56, 3}, {0, 1});
        rule.rectTransform()->pivot = {0, 1};
        Image& bar = rule.AddComponent<Image>();
        bar.color = accent;
        bar.cornerRadius = 1.5f;
        return o;
    }
    // The width of 100 is only a start value, since the menu's layout group sets the width of its
    // buttons. The height survives through the LayoutElement, because the group works from
    // preferred heights.
    static Button& MenuButton(SceneObject& parent, const std::string& text)
    {
        SceneObject& o = MakeRect(text, parent, {0, 0}, {100, 56});
        Image& back = o.AddComponent<Image>();
        back.color = {0.20f, 0.22f, 0.30f, 1};
        back.cornerRadius = 12;
        auto& g = o.AddComponent<Gradient>();
        g.top = {1.15f, 1.15f, 1.2f, 1};
        g.bottom = {0.85f, 0.85f, 0.9f, 1};
        Button& b = o.AddComponent<Button>();
        // Two of these states reach the pictures: Render holds the mouse over STORY, and Build
        // disables ONLINE.
        b.colors.highlightedColor = {1.3f, 1.3f, 1.45f, 1};
        b.colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
        b.colors.disabledColor = {0.6f, 0.6f, 0.6f, 0.45f};
        b.colors.selectedColor = {1.2f, 1.2f, 1.25f, 1};
        Text& t = Label(o, text, 28, ink, TextAnchor::MiddleCenter, Fonts::Display());
        o.AddComponent<LayoutElement>().preferredHeight = 56;
        // The shadow goes on the caption's own object, so it follows the letters and not the
        // button's box.
        auto& s = t.gameObject().AddComponent<Shadow>();
        s.effectDistance = {0, -2};
        return b;
    }
    // Builds a row with its caption on the left and a pill-shaped track on the right. Track colour
    // and knob position are picked from the same flag that is stored in isOn, so the drawing and
    // the toggle's state start out in agreement.
    static Toggle& Switch(SceneObject& parent, const std::string& text, bool on)
    {
        SceneObject& row = MakeRect(text, parent, {0, 0}, {100, 40});
        row.AddComponent<LayoutElement>().preferredHeight = 40;
        // The caption ends 70 short of the right edge, which leaves room for the track of 56 and a
        // gap of 14. With the pivot on the left edge, the whole reduction comes off the right
        // side.
        SceneObject& labelArea = MakeRect("Text", row, {0, 0}, {-70, 0});
        labelArea.rectTransform()->anchorMin = {0, 0};
        labelArea.rectTransform()->anchorMax = {1, 1};
        labelArea.rectTransform()->pivot = {0, 0.5f};
        labelArea.rectTransform()->anchoredPosition = {0, 0};
        Label(labelArea, text, 20, ink, TextAnchor::MiddleLeft);
        SceneObject& track = MakeRect("Track", row, {0, 0}, {56, 30}, {1, 0.5f});
        track.rectTransform()->pivot = {1, 0.5f};
        Image& trackImage = track.AddComponent<Image>();
        trackImage.color = on ? accent : Color{0.28f, 0.30f, 0.38f, 1};
        trackImage.cornerRadius = 15;
        // The track is 56 by 30 and the knob 24 wide. An offset of 13 puts the knob's outer edge
        // at 13 + 12 = 25 from the centre, 3 short of the track's end at 28, matching the 3 left
        // above and below.
        SceneObject& knob = MakeRect("Knob", track, {on ? 13.0f : -13.0f, 0}, {24, 24});
        Image& knobImage = knob.AddComponent<Image>();
        knobImage.cornerRadius = 12;
        knobImage.raycastTarget = false;
        knob.AddComponent<Shadow>().effectDistance = {0, -1.5f};
        Toggle& t = row.AddComponent<Toggle>();
        t.targetGraphic = Ref<Graphic>(&trackImage);
        t.isOn = on;
        return t;
    }
    // Nests a fill and a handle in a thin track and hands both to the Slider, which places them
    // from its value. The references are set before the value, and the final sizes are written
    // last.
    static Slider& VolumeSlider(SceneObject& parent, float value)
    {
        SceneObject& o = MakeRect("Volume", parent, {0, 0}, {100, 36});
        o.AddComponent<LayoutElement>().preferredHeight = 36;
        // The track is 12 shorter than the row at either end, so that the knob, which reaches 13
        // past its centre, has room at the lowest and highest values.
        SceneObject& track = MakeRect("Track", o, {0, 0}, {-24, 8});
        track.rectTransform()->anchorMin = {0, 0.5f};
        track.rectTransform()->anchorMax = {1, 0.5f};
        Image& back = track.AddComponent<Image>();
        back.color = {0.26f, 0.28f, 0.36f, 1};
        back.cornerRadius = 4;
        SceneObject& fill = MakeRect("Fill", track, {0, 0}, {0, 0});
        Image& fillImage = fill.AddComponent<Image>();
        fillImage.color = accent;
        fillImage.cornerRadius = 4;
        SceneObject& handleArea = MakeRect("Handle Area", track, {0, 0}, {0, 0});
        handleArea.rectTransform()->anchorMin = {0, 0};
        handleArea.rectTransform()->anchorMax = {1, 1};
        SceneObject& handle = MakeRect("Handle", handleArea, {0, 0}, {26, 26});
        Image& knob = handle.AddComponent<Image>();
        knob.cornerRadius = 13;
        handle.AddComponent<Shadow>().effectDistance = {0, -2};
        Slider& s = o.AddComponent<Slider>();
        s.fillRect = Ref<RectTransform>(fill.rectTransform());
        s.handleRect = Ref<RectTransform>(handle.rectTransform());
        s.targetGraphic = Ref<Graphic>(&knob);
        s.value = value;
        // With no size offset the fill covers exactly the span its anchors give it.
        fill.rectTransform()->sizeDelta = {0, 0};
        // The handle's height is added to that of the track, 8 + 18 = 26, which equals its width.
        // The corner radius of 13 then makes it a circle.
        handle.rectTransform()->sizeDelta = {26, 18}; // the track is 8 high: a round knob
        return s;
    }
    // The typed text and the hint are two labels on the same area, 14 in from the sides and 4 from
    // top and bottom. The InputField gets both, and the string is given to the label as well as to
    // the field so that they start equal.
    static InputField& Field(SceneObject& parent, const std::string& text, const std::string& hint)
    {
        SceneObject& o = MakeRect("Name", parent, {0, 0}, {100, 46});
        o.AddComponent<LayoutElement>().preferredHeight = 46;
        Image& back = o.AddComponent<Image>();
        back.color = {0.95f, 0.95f, 0.97f, 1};
        back.cornerRadius = 10;
        SceneObject& area = MakeRect("Text Area", o, {0, 0}, {-28, -8});
        area.rectTransform()->anchorMin = {0, 0};
        area.rectTransform()->anchorMax = {1, 1};
        Text& shown = Label(area, text, 20, {0.1f, 0.1f, 0.13f, 1}, TextAnchor::MiddleLeft);
        Text& placeholder = Label(area, hint, 20, {0.45f, 0.46f, 0.52f, 1}, TextAnchor::MiddleLeft);
        InputField& f = o.AddComponent<InputField>();
        f.textComponent = Ref<Text>(&shown);
        f.placeholder = Ref<Graphic>(&placeholder);
        f.text = text;
        // With a blink rate of zero the caret has no on and off phase, so the picture does not
        // depend on how much time Render lets pass.
        f.caretBlinkRate = 0;
        return f;
    }

    // Lays out the panel in units of a 1280x720 screen and lets the scaler adapt it to the real
    // one. It adds components to the fixture's canvas each time it runs, so call it once per test.
    // Siblings are created from back to front.
    void Build()
    {
        auto& scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        // Both test sizes have the reference's proportions, so width and height give the same
        // ratio, 1 or 1.5, and the blend does not affect the result.
        scaler.matchWidthOrHeight = 0.5f;

        // Created first so that it lies behind everything else. The test compares its top and
        // bottom pixels to see that the gradient was applied.
        SceneObject& backdrop = MakeRect("Backdrop", *canvasObject, {0, 0}, {0, 0});
        backdrop.rectTransform()->anchorMin = {0, 0};
        backdrop.rectTransform()->anchorMax = {1, 1};
        backdrop.AddComponent<Image>().color = {0.09f, 0.10f, 0.18f, 1};
        auto& sky = backdrop.AddComponent<Gradient>();
        sky.top = {1.6f, 1.2f, 1.6f, 1};
        sky.bottom = {0.45f, 0.5f, 0.6f, 1};

        SceneObject& title = MakeRect("Title", *canvasObject, {40, -24}, {700, 80}, {0, 1});
        title.rectTransform()->pivot = {0, 1};
        Text& big = Label(title, "VELLMOR", 84, ink, TextAnchor::MiddleLeft, Fonts::Display());
        auto& glow = big.gameObject().AddComponent<Shadow>();
        glow.effectDistance = {0, -4};
        glow.effectColor = {0.0f, 0.0f, 0.0f, 0.5f};
        SceneObject& subtitle = MakeRect("Subtitle", *canvasObject, {44, -104}, {700, 30}, {0, 1});
        subtitle.rectTransform()->pivot = {0, 1};
        Label(subtitle, "Choose a mode, tune your settings and pick a stage.", 20, muted, TextAnchor::MiddleLeft);

        // Coins badge, top right.
        SceneObject& coins = MakeRect("Coins", *canvasObject, {-40, -40}, {170, 48}, {1, 1});
        coins.rectTransform()->pivot = {1, 1};
        Image& badge = coins.AddComponent<Image>();
        badge.color = {0.15f, 0.13f, 0.10f, 0.95f};
        // Half of the height of 48, which rounds the badge's ends completely. The coin's radius of
        // 15 against a size of 30 makes a circle in the same way.
        badge.cornerRadius = 24;
        auto& ring = coins.AddComponent<Outline>();
        ring.effectColor = {0.98f, 0.72f, 0.25f, 0.8f};
        ring.effectDistance = {1.5f, 1.5f};
        SceneObject& coin = MakeRect("Coin", coins, {26, 0}, {30, 30}, {0, 0.5f});
        Image& coinImage = coin.AddComponent<Image>();
        coinImage.color = {1.0f, 0.78f, 0.25f, 1};
        coinImage.cornerRadius = 15;
        SceneObject& amount = MakeRect("Amount", coins, {-18, 0}, {100, 40}, {1, 0.5f});
        amount.rectTransform()->pivot = {1, 0.5f};
        Label(amount, "12,450", 26, {1, 0.86f, 0.5f, 1}, TextAnchor::MiddleRight, Fonts::Bold());

        // Modes.
        SceneObject& modes = Card(*canvasObject, {40, -160}, {340, 400}, "GAME MODES");
        SceneObject& list = MakeRect("Buttons", modes, {24, -80}, {292, 320}, {0, 1});
        list.rectTransform()->pivot = {0, 1};
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        // Four buttons take 4 * 56 + 3 * 14 = 266 of the 320 units. With forced expansion off, the
        // other 54 stay empty instead of being spread over the buttons.
        column.spacing = 14;
        column.childForceExpandHeight = false;
        MenuButton(list, "VERSUS");
        hovered = &MenuButton(list, "STORY");
        Button& selected = MenuButton(list, "TRAINING");
        MenuButton(list, "ONLINE").SetInteractable(false);
        (void)selected;

        // Settings.
        SceneObject& settings = Card(*canvasObject, {404, -160}, {420, 400}, "SETTINGS");
        SceneObject& rows = MakeRect("Rows", settings, {24, -80}, {372, 320}, {0, 1});
        rows.rectTransform()->pivot = {0, 1};
        auto& stack = rows.AddComponent<VerticalLayoutGroup>();
        // The six rows need 40 + 40 + 22 + 36 + 46 + 46 = 230 plus 5 * 12 = 60 of spacing, 290 in
        // all. Only 30 units are left, so another row would not fit.
        stack.spacing = 12;
        stack.childForceExpandHeight = false;
        Switch(rows, "Music", true);
        Switch(rows, "Sound effects", false);
        SceneObject& volumeLabel = MakeRect("Volume Label", rows, {0, 0}, {100, 22});
        volumeLabel.AddComponent<LayoutElement>().preferredHeight = 22;
        Label(volumeLabel, "Music volume", 16, muted, TextAnchor::MiddleLeft);
        VolumeSlider(rows, 0.7f);
        focusField = &Field(rows, "Kazuya", "Player name");

        SceneObject& dropdownObject = MakeRect("Difficulty", rows, {0, 0}, {100, 46});
        dropdownObject.AddComponent<LayoutElement>().preferredHeight = 46;
        Image& ddBack = dropdownObject.AddComponent<Image>();
        ddBack.color = {0.22f, 0.24f, 0.32f, 1};
        ddBack.cornerRadius = 10;
        // The caption begins 16 from the left and ends 44 before the right edge, clear of the
        // arrow, which occupies 32 to 16 before that edge.
        SceneObject& caption = MakeRect("Caption", dropdownObject, {16, 0}, {-60, 0});
        caption.rectTransform()->anchorMin = {0, 0};
        caption.rectTransform()->anchorMax = {1, 1};
        caption.rectTransform()->pivot = {0, 0.5f};
        // Left empty because the Dropdown writes the chosen option into it.
        Text& captionText = Label(caption, "", 20, ink, TextAnchor::MiddleLeft);
        SceneObject& arrow = MakeRect("Arrow", dropdownObject, {-24, -2}, {16, 10}, {1, 0.5f});
        // Two bars turned by 45 degrees in opposite directions form a V. Each spans about 7.1
        // units across once turned, so centres 3.6 either side of the middle make the inner ends
        // meet.
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& stroke = MakeRect("Stroke", arrow, {side * 3.6f, 0}, {10, 3});
            stroke.rectTransform()->localRotation = QuaternionFromEuler({0, 0, side * 45});
            Image& bar = stroke.AddComponent<Image>();
            bar.color = accent;
            bar.cornerRadius = 1.5f;
            bar.raycastTarget = false;
        }
        dropdown = &dropdownObject.AddComponent<Dropdown>();
        dropdown->captionText = Ref<Text>(&captionText);
        dropdown->AddOptions({"Easy", "Normal", "Hard", "Very hard", "Legend"});
        // The options are added first so that the index has an entry to refer to. Counting from
        // zero, 1 is "Normal".
        dropdown->SetValueWithoutNotify(1);

        // Stages: a masked scroll list of cards, a life bar and a cool-down dial.
        SceneObject& stages = Card(*canvasObject, {848, -160}, {392, 400}, "STAGES");
        SceneObject& view = MakeRect("Viewport", stages, {24, -80}, {344, 210}, {0, 1});
        view.rectTransform()->pivot = {0, 1};
        // Clips the rows to the viewport, since the list inside it is taller than the space shown.
        view.AddComponent<RectMask2D>();
        view.AddComponent<Image>().color = {0, 0, 0, 0.25f};
        view.GetComponent<Image>()->cornerRadius = 10;
        SceneObject& content = MakeRect("Content", view, {0, 0}, {0, 0}, {0, 1});
        // Together with the minimum of {0, 1} from MakeRect this stretches the content along the
        // viewport's top edge. The pivot on that edge makes it grow downwards.
        content.rectTransform()->anchorMax = {1, 1};
        content.rectTransform()->pivot = {0.5f, 1};
        auto& contentColumn = content.AddComponent<VerticalLayoutGroup>();
        contentColumn.padding = {10, 10, 10, 10};
        contentColumn.spacing = 8;
        contentColumn.childForceExpandHeight = false;
        // The fitted height is 5 * 52 + 4 * 8 + 20 = 312 against a viewport of 210, so 102 units
        // are left to scroll.
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        const char* names[] = {"Bar Fight", "Dojo Roof", "Night Market", "Harbour", "Temple Steps"};
        const Color tints[] = {{0.85f, 0.35f, 0.3f, 1},
                               {0.3f, 0.55f, 0.85f, 1},
                               {0.6f, 0.35f, 0.8f, 1},
                               {0.25f, 0.65f, 0.6f, 1},
                               {0.8f, 0.6f, 0.3f, 1}};
        // The count has to match both the names and the tints above; a new stage needs an entry in
        // each.
        for (int i = 0; i < 5; ++i) {
            SceneObject& row = MakeRect(names[i], content, {0, 0}, {100, 52});
            row.AddComponent<LayoutElement>().preferredHeight = 52;
            Image& rowBack = row.AddComponent<Image>();
            rowBack.color = {0.18f, 0.19f, 0.25f, 1};
            rowBack.cornerRadius = 8;
            row.AddComponent<Button>();
            SceneObject& swatch = MakeRect("Swatch", row, {8, 0}, {36, 36}, {0, 0.5f});
            swatch.rectTransform()->pivot = {0, 0.5f};
            Image& sw = swatch.AddComponent<Image>();
            sw.color = tints[i];
            sw.cornerRadius = 6;
            sw.raycastTarget = false;
            SceneObject& name = MakeRect("Name", row, {56, 0}, {-64, 0});
            name.rectTransform()->anchorMin = {0, 0};
            name.rectTransform()->anchorMax = {1, 1};
            name.rectTransform()->pivot = {0, 0.5f};
            Label(name, names[i], 20, ink, TextAnchor::MiddleLeft);
            SceneObject& price = MakeRect("Price", row, {-12, 0}, {80, 30}, {1, 0.5f});
            price.rectTransform()->pivot = {1, 0.5f};
            // The first two stages are marked as owned. The others are priced by index, giving
            // 1000, 1500 and 2000.
            Label(price, i < 2 ? "OWNED" : std::to_string(500 * i), 16, i < 2 ? muted : accent, TextAnchor::MiddleRight,
                  Fonts::Bold());
        }
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.content = Ref<RectTransform>(content.rectTransform());
        scroll.horizontal = false;

        SceneObject& lifeLabel = MakeRect("Life Label", stages, {24, -306}, {200, 20}, {0, 1});
        lifeLabel.rectTransform()->pivot = {0, 1};
        Label(lifeLabel, "PLAYER 1", 18, muted, TextAnchor::MiddleLeft, Fonts::Display());
        SceneObject& lifeBack = MakeRect("Life", stages, {24, -332}, {250, 18}, {0, 1});
        lifeBack.rectTransform()->pivot = {0, 1};
        Image& lifeBackImage = lifeBack.AddComponent<Image>();
        lifeBackImage.color = {0.05f, 0.05f, 0.07f, 1};
        lifeBackImage.cornerRadius = 4;
        // Two units smaller on every side than the dark bar behind it, which is left showing as a
        // border.
        SceneObject& life = MakeRect("Fill", lifeBack, {0, 0}, {-4, -4});
        life.rectTransform()->anchorMin = {0, 0};
        life.rectTransform()->anchorMax = {1, 1};
        Image& lifeImage = life.AddComponent<Image>();
        lifeImage.color = {0.35f, 0.9f, 0.45f, 1};
        lifeImage.type = ImageType::Filled;
        lifeImage.fillAmount = 0.68f;
        auto& lifeShine = life.AddComponent<Gradient>();
        lifeShine.top = {1.2f, 1.2f, 1.2f, 1};
        lifeShine.bottom = {0.7f, 0.7f, 0.7f, 1};

        SceneObject& dialBack = MakeRect("Dial", stages, {-40, -306}, {64, 64}, {1, 1});
        dialBack.rectTransform()->pivot = {1, 1};
        Image& dialBackImage = dialBack.AddComponent<Image>();
        dialBackImage.color = {0.05f, 0.05f, 0.07f, 1};
        dialBackImage.cornerRadius = 32;
        // The dial is three stacked circles of 64, 52 and 36, each with a radius of half its size.
        // What stays visible of the middle one is a ring 8 wide inside a dark border of 6.
        SceneObject& dial = MakeRect("Charge", dialBack, {0, 0}, {52, 52});
        Image& dialImage = dial.AddComponent<Image>();
        dialImage.color = accent;
        dialImage.type = ImageType::Filled;
        dialImage.fillMethod = FillMethod::Radial360;
        dialImage.fillOrigin = 2;
        dialImage.fillAmount = 0.72f;
        dialImage.cornerRadius = 26;
        // Has to come after the charge circle in order to cover its middle. The colour is the
        // card's but fully opaque, since the card's own alpha would let the accent colour show
        // through.
        SceneObject& dialHole = MakeRect("Hole", dialBack, {0, 0}, {36, 36});
        Image& hole = dialHole.AddComponent<Image>();
        hole.color = {0.11f, 0.12f, 0.17f, 1};
        hole.cornerRadius = 18;
        Label(dialHole, "72", 16, ink, TextAnchor::MiddleCenter, Fonts::Bold());

        // A scene object of its own, outside the canvas: this part is drawn from OnGUI and takes
        // no part in the canvas layout.
        SceneObject& demo = SceneObject::Create("Gui Demo");
        demo.AddComponent<GuiDemo>();
        (void)selected;
    }

    // Runs frames with the mouse over the STORY button and the dropdown open, then draws.
    DrawList2D Render(glm::vec2 screen, RgbaImage& image)
    {
        UiFrameInput in = Screen(screen.x, screen.y);
        // The first frame brings in the new screen size without a pointer. The layout must be up
        // to date before the button's centre is read, because the same button lies at different
        // pixels on each screen.
        Frame(in);
        Canvas::UpdateAllLayouts();
        in.pointers = {Mouse(Centre(hovered->gameObject()))};
        in.unscaledDeltaTime = 0.2f; // past every fade
        // Three frames of 0.2 seconds let the hover be noticed and then its colour change run to
        // the end, so the picture shows a settled state.
        for (int i = 0; i < 3; ++i)
            Frame(in);
        DrawList2D list;
        Ui::DrawFrame(list);
        image.width = static_cast<int>(screen.x);
        image.height = static_cast<int>(screen.y);
        // Starts from opaque black, so pixels that nothing is drawn on have a defined value.
        image.Fill(0xFF000000);
        Rasterise(list, image);
        return list;
    }
};

TEST_F(PanelTest, EveryWidgetDrawsAndTextIsSharpAtBothSizes)
{
    // Registered before the first Render so that its frames include the immediate-mode pass that
    // GuiDemo draws in.
    GuiFrameListener guiPass;
    Engine::AddListener(&guiPass);
    Build();
    const std::filesystem::path out = std::filesystem::path(VELLMOR_SOURCE_DIR) / "build";
    std::filesystem::create_directories(out);
    for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        // The small screen shows the name field focused and the large one the open dropdown. The
        // large one comes last, which lets the check after the loop confirm that the list stayed
        // open through the rendered frames.
        if (screen.x == 1920)
            dropdown->Show();
        else
            focusField->Select();
        RgbaImage image;
        const DrawList2D list = Render(screen, image);
        const std::string name = "ui-panel-" + std::to_string(static_cast<int>(screen.x)) + ".png";
        ASSERT_TRUE(WritePng(image, (out / name).string()));

        // Every glyph quad of every text lies on whole pixels: coverage images one channel wide, drawn unscaled.
        size_t glyphQuads = 0;
        for (const DrawCommand2D& c : list.commands) {
            // Keeps only commands that draw from a font atlas, recognised by its single channel
            // and its width. Plain shapes and other images may lie between pixels.
            if (!c.image || c.image->channels != 1 || c.image->width != Font::atlasSize)
                continue;
            for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
                // At a scale of 1.5 an odd offset of 85 units becomes 127.5 pixels, so whole
                // positions there require the text code to round them. The small tolerance only
                // absorbs float error.
                const glm::vec2 p = list.vertices[list.indices[i]].position;
                ASSERT_NEAR(p.x, std::round(p.x), 0.02f) << name;
                ASSERT_NEAR(p.y, std::round(p.y), 0.02f) << name;
            }
            // A glyph is a quad of two triangles, hence six indices.
            glyphQuads += c.indexCount / 6;
        }
        // Guards the loop above, which would also pass if the filter had matched no command at
        // all.
        EXPECT_GT(glyphQuads, 200u) << name;
        EXPECT_LT(list.commands.size(), 400u) << "batching keeps the command count small";
        // Converts canvas units to pixels, 1 or 1.5. The sample lies 20 into the first card's rule
        // and 1 below its top edge: (84, 219) on the small screen and (126, 328) on the large one.
        const float s = screen.x / 1280;
        // The accent rule under a card title and the background gradient came out.
        const uint32_t rule = image.At(static_cast<int>((40 + 24 + 20) * s), static_cast<int>((160 + 59) * s));
        // The low byte is red. Accent gives about 250 there, whereas the bare card would stay far
        // below 200.
        EXPECT_GT(rule & 0xFF, 200u) << name;
        // Five pixels from the left is outside the cards, which start at 40, so both samples hit
        // the bare backdrop.
        EXPECT_NE(image.At(5, 5), image.At(5, static_cast<int>(screen.y) - 5)) << "gradient";
    }
    EXPECT_TRUE(dropdown->IsExpanded());
    Engine::RemoveListener(&guiPass);
}

} // namespace

} // namespace UiTest
