/*
 * Drives toggles, sliders, text fields, dropdowns and scroll views through whole frames of input,
 * as a player would. The Make helpers build a widget under the fixture's canvas and a Calls
 * component counts the events it raises; a test then runs Frame once so that layout exists, sends
 * clicks, keys or moves, and reads the state back. Points are in a 1280 by 720 screen with y up,
 * so a widget at {0, 0} is centred on {640, 360}.
 */
#include "UiFixture.h"

#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

namespace UiTest {

namespace {

// A listener that only counts. Tests that must tell events apart create further ones beside the
// fixture's `calls`.
struct Calls : Component
{
    VELLMOR_COMPONENT(Calls)
public:
    int count = 0;
    void Call() { ++count; }
    static void Describe(Reflect::Fields<Calls>& f) { f.Base<Component>(); }
};

struct WidgetTest : UiFixture
{
    Calls* calls = nullptr;
    void SetUp() override
    {
        // The base SetUp resets the engine, so the listener can only be created after it.
        UiFixture::SetUp();
        calls = &SceneObject::Create("calls").AddComponent<Calls>();
    }
    // Keys and typed text share one frame. The field applies the keys first and then inserts the
    // text, which the editing test depends on.
    UiFrameInput Keys(std::vector<UiKey> keys, std::string typed = "")
    {
        UiFrameInput in = Screen(1280, 720);
        in.keysDown = std::move(keys);
        in.typed = std::move(typed);
        return in;
    }
    Toggle& MakeToggle(glm::vec2 at, bool on, ToggleGroup* group = nullptr)
    {
        SceneObject& o = MakeRect("toggle", *canvasObject, at, {40, 40});
        o.AddComponent<Image>();
        SceneObject& mark = MakeRect("mark", o, {0, 0}, {20, 20});
        Image& check = mark.AddComponent<Image>();
        // The mark lies over the box, so it is taken out of hit testing and the press reaches the
        // toggle's own image.
        check.raycastTarget = false;
        Toggle& t = o.AddComponent<Toggle>();
        t.graphic = Ref<Graphic>(&check);
        // Set before joining the group, because a toggle that joins while on turns the others off.
        t.isOn = on;
        if (group)
            t.SetGroup(group);
        return t;
    }
    Slider& MakeSlider(Slider::Direction direction, float lo, float hi, bool whole)
    {
        SceneObject& o = MakeRect("slider", *canvasObject, {0, 0}, {200, 20});
        o.AddComponent<Image>();
        // The fill has no size of its own. What is seen comes from the anchors, which the slider
        // moves along the track as its value changes.
        SceneObject& fill = MakeRect("fill", o, {0, 0}, {0, 0});
        SceneObject& handle = MakeRect("handle", o, {0, 0}, {10, 0});
        Slider& s = o.AddComponent<Slider>();
        s.fillRect = Ref<RectTransform>(fill.rectTransform());
        s.handleRect = Ref<RectTransform>(handle.rectTransform());
        s.direction = direction;
        s.minValue = lo;
        s.maxValue = hi;
        s.wholeNumbers = whole;
        s.onValueChanged.AddListener(calls, &Calls::Call);
        return s;
    }
    InputField& MakeField(const std::string& text)
    {
        SceneObject& o = MakeRect("field", *canvasObject, {0, 0}, {300, 40});
        o.AddComponent<Image>();
        // With the anchors stretched over the field, the size is a difference: 300 - 20 = 280
        // wide, leaving 10 on either side.
        SceneObject& area = MakeRect("text", o, {0, 0}, {-20, 0});
        area.rectTransform()->anchorMin = {0, 0};
        area.rectTransform()->anchorMax = {1, 1};
        Text& shown = area.AddComponent<Text>();
        shown.alignment = TextAnchor::MiddleLeft;
        shown.fontSize = 20;
        InputField& f = o.AddComponent<InputField>();
        f.textComponent = Ref<Text>(&shown);
        f.text = text;
        f.onValueChanged.AddListener(calls, &Calls::Call);
        return f;
    }
};

TEST_F(WidgetTest, TogglesFlipAndAGroupKeepsOneOn)
{
    Toggle& single = MakeToggle({-300, 0}, false);
    single.onValueChanged.AddListener(calls, &Calls::Call);
    Frame();
    Click(Centre(single.gameObject()));
    EXPECT_TRUE(single.isOn);
    EXPECT_EQ(calls->count, 1);
    // Changes the value without raising the event, so the count stays where the click left it.
    single.SetIsOnWithoutNotify(false);
    EXPECT_EQ(calls->count, 1);

    ToggleGroup& group = SceneObject::Create("group").AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle({0, 0}, true, &group);
    Toggle& b = MakeToggle({60, 0}, false, &group);
    Toggle& c = MakeToggle({120, 0}, true, &group); // joining on turns the others off
    Frame();
    EXPECT_FALSE(a.isOn);
    EXPECT_TRUE(c.isOn);
    Click(Centre(b.gameObject()));
    EXPECT_TRUE(b.isOn);
    EXPECT_FALSE(c.isOn);
    Click(Centre(b.gameObject())); // the last one on stays on
    EXPECT_TRUE(b.isOn);
    // Until now the group refused to let its last toggle go off; with this set, the same click
    // succeeds and may leave none on.
    group.allowSwitchOff = true;
    Click(Centre(b.gameObject()));
    EXPECT_FALSE(b.isOn);
    EXPECT_FALSE(group.AnyTogglesOn());

    // The mark fades with the value.
    UiFrameInput later = Screen(1280, 720);
    // Half a second in one frame is enough for the fade to finish, so the tints can be compared
    // with exactly 0.
    later.unscaledDeltaTime = 0.5f;
    Frame(later);
    DrawList2D list;
    Ui::DrawCanvases(list);
    EXPECT_EQ(b.graphic->CurrentTint().a, 0.0f);
    EXPECT_EQ(c.graphic->CurrentTint().a, 0.0f);
}

TEST_F(WidgetTest, SlidersClampRoundFollowThePointerAndStepByNavigation)
{
    Slider& s = MakeSlider(Slider::Direction::LeftToRight, 0, 10, true);
    Frame();
    // Whole numbers round 3.6 to 4, and 25 is clamped to the maximum of 10. Each changes the
    // value, so two events are counted.
    s.SetValue(3.6f);
    EXPECT_EQ(s.value, 4);
    s.SetValue(25);
    EXPECT_EQ(s.value, 10);
    EXPECT_EQ(calls->count, 2);
    s.SetValue(10);
    EXPECT_EQ(calls->count, 2) << "no change, no event";

    // A press at a quarter of the track sets a quarter of the range; the fill and the handle follow.
    Click({640 - 100 + 50, 360});
    // The track is 200 wide and starts at 540, so 590 is a quarter of the way: 2.5 of 10, which
    // rounds up to 3.
    EXPECT_NEAR(s.normalizedValue(), 0.3f, 0.051f); // rounded to a whole step of 10
    EXPECT_EQ(s.value, 3);
    EXPECT_NEAR(s.fillRect->anchorMax.x, 0.3f, 1e-5f);
    EXPECT_NEAR(s.handleRect->anchorMin.x, 0.3f, 1e-5f);

    // Navigation along the slider's axis steps the value: whole sliders by 1, others by a tenth of the range.
    s.Select();
    UiFrameInput right = Screen(1280, 720);
    right.move = {1, 0};
    Frame(right);
    EXPECT_EQ(s.value, 4);
    // A frame without input lets the stick return to rest, so the next move counts as a new step
    // and not as a held one.
    Frame();
    s.wholeNumbers = false;
    s.maxValue = 2;
    s.SetValue(1);
    Frame(right);
    // The range is now 2, so one step is 0.2 and 1 becomes 1.2.
    EXPECT_NEAR(s.value, 1.2f, 1e-5f);
    Frame();

    // A right-to-left slider moves against the stick and fills from the right.
    s.direction = Slider::Direction::RightToLeft;
    Frame(right);
    // Moving right lowers the value here: 1.2 - 0.2 = 1.0. That is half the range, so the fill
    // runs from 0.5 to the right edge.
    EXPECT_NEAR(s.value, 1.0f, 1e-5f);
    EXPECT_NEAR(s.fillRect->anchorMin.x, 0.5f, 1e-5f);
    EXPECT_EQ(s.fillRect->anchorMax.x, 1.0f);

    // Dragging starts at once and follows the pointer, even outside the slider.
    s.direction = Slider::Direction::LeftToRight;
    UiFrameInput in = Screen(1280, 720);
    in.pointers = {Mouse({560, 360}, true, false, true)};
    Frame(in);
    // 560 is 20 past the left end of the 200 wide track, a tenth of the range.
    EXPECT_NEAR(s.normalizedValue(), 0.1f, 0.01f);
    // The pointer is far beyond the track and below it, but still held: the slider keeps the drag
    // and clamps to its end.
    in.pointers = {Mouse({2000, 300}, false, false, true)};
    Frame(in);
    EXPECT_EQ(s.normalizedValue(), 1.0f);
}

TEST_F(WidgetTest, TextFieldsTypeEditValidateAndEndEditing)
{
    InputField& f = MakeField("");
    Calls& ended = SceneObject::Create("ended").AddComponent<Calls>();
    Calls& submitted = SceneObject::Create("submitted").AddComponent<Calls>();
    f.onEndEdit.AddListener(&ended, &Calls::Call);
    f.onSubmit.AddListener(&submitted, &Calls::Call);
    Frame();
    Click(Centre(f.gameObject()));
    ASSERT_TRUE(f.isFocused());

    Frame(Keys({}, "Héllo"));
    EXPECT_EQ(f.text, "Héllo");
    // The caret counts characters, not bytes: "Héllo" takes six bytes in UTF-8, but the caret
    // stands at 5.
    EXPECT_EQ(f.caretPosition(), 5u);
    EXPECT_EQ(f.textComponent->text, "Héllo");
    // A selectable neighbour to the left gives navigation somewhere to go, so the selection check
    // below would notice if the arrow key left the field.
    SceneObject& other = MakeRect("other", *canvasObject, {-400, 0}, {100, 40});
    other.AddComponent<Image>();
    Button& left = other.AddComponent<Button>();
    // From caret 5, two steps left reach 3, Backspace removes the first "l" and leaves the caret
    // at 2, and "y" goes in there: "Héylo".
    UiFrameInput arrows = Keys({UiKey::Left, UiKey::Left, UiKey::Backspace}, "y");
    arrows.move = {-1, 0}; // the arrow keys also move the stick: the caret moves, the selection stays
    Frame(arrows);
    EXPECT_EQ(f.text, "Héylo");
    EXPECT_EQ(events->currentSelectedGameObject(), &f.gameObject());
    (void)left;
    Frame(Keys({UiKey::Home, UiKey::Delete}));
    EXPECT_EQ(f.text, "éylo");
    // The screen's own navigation may hand the same frame over again: it is applied once.
    f.ProcessFrameInput(UiFrameInput::current);
    EXPECT_EQ(f.text, "éylo");

    // A selection is replaced by what is typed.
    f.SetSelectionAnchorPosition(0);
    // Anchor 0 and focus 4 select all four characters of "éylo".
    f.SetSelectionFocusPosition(4);
    Frame(Keys({}, "Ken"));
    EXPECT_EQ(f.text, "Ken");

    f.characterLimit = 5;
    Frame(Keys({}, "shiro"));
    // Text past the limit is cut off and not refused as a whole: "Ken" has room for two more
    // characters.
    EXPECT_EQ(f.text, "Kensh");
    Frame(Keys({UiKey::Return}));
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(submitted.count, 1);
    // Return raises both events: submitting also ends the edit.
    EXPECT_EQ(ended.count, 1);
    Frame(Keys({}, "x"));
    EXPECT_EQ(f.text, "Kensh") << "no typing once editing ended";

    // Escape gives back the text of when typing began.
    f.ActivateInputField();
    // Activation takes "Kensh" as the text to return to, so Escape undoes both deletions.
    Frame(Keys({UiKey::Backspace, UiKey::Backspace}));
    EXPECT_EQ(f.text, "Ken");
    Frame(Keys({UiKey::Escape}));
    EXPECT_EQ(f.text, "Kensh");

    struct Case
    {
        InputField::ContentType type;
        std::string typed;
        std::string expected;
    };
    // Characters that do not fit are dropped one by one and the rest is kept. A minus counts only
    // at the front, and a decimal number takes one point: "3.1.4-" becomes "3.14".
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, "3.1.4-", "3.14"},
        {InputField::ContentType::Alphanumeric, "ab_c 9!", "abc9"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Standard, "a\tb", "ab"},
    };
    // A limit of 0 means no limit.
    f.characterLimit = 0;
    for (const Case& c : cases) {
        // Emptied and given its type before activation, so each case starts a new edit with its
        // own rules.
        f.SetText("");
        f.contentType = c.type;
        f.ActivateInputField();
        Frame(Keys({}, c.typed));
        EXPECT_EQ(f.text, c.expected);
        if (c.type == InputField::ContentType::Pin) {
            // Only the shown text is masked, with one bullet per digit; the field's own text keeps
            // the digits, as checked above.
            EXPECT_EQ(f.textComponent->text, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2") << "masked";
        }
        f.DeactivateInputField();
    }
}

TEST_F(WidgetTest, DropdownsOpenOverEverythingAndPickByPointerOrKeys)
{
    SceneObject& o = MakeRect("dropdown", *canvasObject, {0, 100}, {240, 40});
    o.AddComponent<Image>();
    SceneObject& caption = MakeRect("caption", o, {0, 0}, {240, 40});
    Text& captionText = caption.AddComponent<Text>();
    Dropdown& d = o.AddComponent<Dropdown>();
    d.captionText = Ref<Text>(&captionText);
    d.AddOptions({"Easy", "Normal", "Hard"});
    d.onValueChanged.AddListener(calls, &Calls::Call);
    SceneObject& later = MakeRect("drawn later", *canvasObject, {0, -100}, {300, 200}); // under the list
    later.AddComponent<Image>();
    Frame();
    EXPECT_EQ(captionText.text, "Easy");

    Click(Centre(o));
    ASSERT_TRUE(d.IsExpanded());
    SceneObject* hard = nullptr;
    // Items sit under the list's first child and are named by index and option text.
    for (Transform* t : d.List()->transform().GetChild(0)->Children())
        if (t->gameObject().name == "Item 2: Hard")
            hard = &t->gameObject();
    ASSERT_NE(hard, nullptr);
    // The list has just been created and needs a layout before the centre of an item can be read.
    Frame();
    Click(Centre(*hard)); // over the later sibling: the list is on top
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.value, 2);
    EXPECT_EQ(captionText.text, "Hard");
    EXPECT_EQ(calls->count, 1);
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), &o) << "the selection comes back to the dropdown";

    // Keys: submit opens on the current item, down moves, submit picks; cancel closes without a change.
    UiFrameInput submit = Screen(1280, 720);
    submit.submit = true;
    // The dropdown is selected after the pick above, so submit reaches it and opens the list.
    Frame(submit);
    ASSERT_TRUE(d.IsExpanded());
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Item 2: Hard");
    UiFrameInput up = Screen(1280, 720);
    // Up moves one row towards the top, from item 2 to item 1; the idle frame after it ends the
    // move before submit picks.
    up.move = {0, 1};
    Frame(up);
    Frame();
    Frame(submit);
    EXPECT_EQ(d.value, 1);
    // Opens the list again, so that cancel has something to close.
    Frame(submit);
    UiFrameInput cancel = Screen(1280, 720);
    cancel.cancel = true;
    Frame(cancel);
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.value, 1);

    // A press outside the list closes it.
    Click(Centre(o));
    Frame();
    // Near the bottom-left corner of the screen, away from both the dropdown and its list.
    Click({20, 20});
    EXPECT_FALSE(d.IsExpanded());
}

TEST_F(WidgetTest, ScrollViewsDragClampSpringBackAndReportTheirPosition)
{
    SceneObject& view = MakeRect("view", *canvasObject, {0, 0}, {200, 200});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    // Anchored along the top edge of the view and stretched to its width once anchorMax is set. It
    // is 600 high in a view of 200, so it can scroll by 400: offset 0 shows the top (normalised 1)
    // and 400 the bottom (normalised 0).
    SceneObject& content = MakeRect("content", view, {0, 0}, {0, 600}, {0, 1});
    content.rectTransform()->anchorMax = {1, 1};
    content.rectTransform()->pivot = {0.5f, 1};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(content.rectTransform());
    scroll.horizontal = false;
    scroll.onValueChanged.AddListener(calls, &Calls::Call);
    Frame();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f) << "the top shows first";

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 400, 0.01f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 200, 0.01f);
    Frame();
    EXPECT_GE(calls->count, 1);

    // The drag begins past the threshold (at 380) and the content follows the pointer from there, without a jump.
    UiFrameInput in = Screen(1280, 720);
    in.pointers = {Mouse({640, 360}, true, false, true)};
    Frame(in);
    for (float y : {380.0f, 420.0f, 460.0f}) {
        in.pointers = {Mouse({640, y}, false, false, true)};
        Frame(in);
    }
    // The content stood at 200 and the pointer went from 380, where the drag began, to 460: 200 +
    // 80 = 280.
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 280, 0.01f);

    // Pulled past the end it gives less than the pointer moves, and springs back once let go.
    for (float y : {700.0f, 900.0f}) {
        in.pointers = {Mouse({640, y}, false, false, true)};
        Frame(in);
    }
    const float pulled = content.rectTransform()->anchoredPosition.y;
    EXPECT_GT(pulled, 400);
    // 540 is the pointer's whole way from the press at 360 to 900. Resistance past the end must
    // keep the content below that.
    EXPECT_LT(pulled, 200 + 540);
    in.pointers = {Mouse({640, 900}, false, true, false)};
    Frame(in);
    // The spring works over time, so it gets 120 frames to settle before the position is compared.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 400, 0.5f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 0.01f);

    // A clamped view never leaves its bounds; the wheel scrolls it.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    UiFrameInput wheel = Screen(1280, 720);
    UiPointer mouse = Mouse({640, 360});
    mouse.scroll = {0, 3};
    wheel.pointers = {mouse};
    Frame(wheel);
    // A positive wheel value scrolls towards the top and lowers the offset.
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 400 - 3 * scroll.scrollSensitivity, 0.01f);
    // Far more than the distance left to the bottom, so the offset has to stop at 400.
    mouse.scroll = {0, -50};
    wheel.pointers = {mouse};
    Frame(wheel);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 400, 0.01f);

    // What the mask hides is not hit.
    SceneObject& item = MakeRect("item", content, {0, -450}, {100, 40}, {0.5f, 1});
    // The item is centred 450 below the top of the content. With the view scrolled to the top only
    // the first 200 show, so it is fully hidden.
    item.AddComponent<Image>();
    scroll.SetVerticalNormalizedPosition(1);
    // No frame runs after the scroll position is set, so the layout is updated by hand before the
    // item's centre is read and tested.
    Canvas::UpdateAllLayouts();
    const auto hits = events->RaycastAll(Centre(item));
    EXPECT_TRUE(std::none_of(hits.begin(), hits.end(), [&](const RaycastResult& r) { return r.gameObject == &item; }));
}

} // namespace

} // namespace UiTest
