/*
 * Opens a dropdown's list on demand, building it anew each time and destroying it on closing. A
 * click or submit runs Show, which puts a blocker and then the list under the root canvas, with
 * one row per option. A pressed row goes through DropdownItem::Choose to Pick, which sets the
 * value and hides the list; the blocker and cancel hide it with the value unchanged. The setters
 * clamp the value to the options and update the captions through RefreshShownValue.
 */
#include <algorithm>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Widgets.h"

namespace Platform {

void Dropdown::OptionData::Describe(Reflect::Fields<OptionData>& f)
{
    f("text", &OptionData::text)("image", &OptionData::image);
}

void Dropdown::SetValueWithoutNotify(int32_t v)
{
    // With three options, 7 becomes 2 and -1 becomes 0. No options are handled apart, because the
    // upper bound would then be -1, below the lower one, which std::clamp does not allow.
    value = options.empty() ? 0 : std::clamp(v, 0, static_cast<int32_t>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int32_t v)
{
    const int32_t before = value;
    SetValueWithoutNotify(v);
    // Compares the clamped result: at value 2 of three options, SetValue(9) stays at 2 and
    // notifies nobody.
    if (value != before)
        onValueChanged.Invoke();
}

void Dropdown::RefreshShownValue()
{
    // The value can be out of range here, for example after the options were changed directly; the
    // captions are then blanked.
    const OptionData* shown = value >= 0 && value < static_cast<int32_t>(options.size()) ? &options[value] : nullptr;
    if (Text* caption = captionText.Get())
        caption->text = shown ? shown->text : "";
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

namespace {

constexpr float listInset = 6, listGap = 4, screenMargin = 8;

RectTransform& Stretch(SceneObject& o)
{
    RectTransform& r = *o.rectTransform();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return r;
}

} // namespace

void Dropdown::Show()
{
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded() || options.empty())
        return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    RectTransform* own = gameObject().rectTransform();
    // The list goes under the root canvas and not the dropdown, so masks between the two do not
    // cut it off.
    RectTransform* root = canvas ? canvas->rootCanvas()->gameObject().rectTransform() : nullptr;
    if (!root || !own)
        return;
    // Made first so that the list, a later child of the same root, lies over it and gets its own
    // presses.
    blocker = Ref<SceneObject>(&MakeBlocker(*root));
    RectTransform& content = MakeList(*root, *own);
    Selectable* current = MakeItems(content);
    if (EventSystem* es = EventSystem::current(); es && current)
        es->SetSelectedGameObject(&current->gameObject());
}

// A clear blocker over the whole canvas closes the list when pressed outside it.
SceneObject& Dropdown::MakeBlocker(RectTransform& root)
{
    SceneObject& block = SceneObject::Create("Blocker", &root, true);
    Stretch(block);
    // Fully transparent, so Canvas::Draw skips it, yet ForEachGraphic still reports it and it can
    // catch presses.
    block.AddComponent<Image>().color = {0, 0, 0, 0};
    Button& close = block.AddComponent<Button>();
    close.transition = SelectionTransition::None;
    close.navigation.mode = Navigation::Mode::None;
    close.onClick.AddListener(this, &Dropdown::Hide);
    return block;
}

// The list hangs under the dropdown (over it when there is more room there), as wide as it is, on top of the root
// canvas; it scrolls when its items do not fit. Returns the rectangle that holds the items.
RectTransform& Dropdown::MakeList(RectTransform& root, RectTransform& own)
{
    const auto corners = RectLayout::WorldCorners(own);
    const glm::vec2 bottomLeft = RectLayout::WorldToLocal(root, glm::vec2(corners[0]));
    const glm::vec2 bottomRight = RectLayout::WorldToLocal(root, glm::vec2(corners[3]));
    const glm::vec2 topLeft = RectLayout::WorldToLocal(root, glm::vec2(corners[1]));
    // With 5 options, itemHeight 30 and maxVisibleItems 3, wanted is 3 * 30 + 12 = 102 and
    // contentHeight is 162. With 60 units free below and 200 above, the list opens upwards at a
    // height of 102 and scrolls.
    const int shownItems = std::min<int>(static_cast<int>(options.size()), std::max(1, maxVisibleItems));
    const float wanted = shownItems * itemHeight + 2 * listInset;
    const float contentHeight = options.size() * itemHeight + 2 * listInset;
    const UiRect area = RectLayout::LocalRect(root);
    const float below = bottomLeft.y - listGap - (area.y + screenMargin);
    const float above = area.y + area.height - screenMargin - (topLeft.y + listGap);
    const bool up = wanted > below && above > below;
    // At least one row is shown, even if that reaches past the margin.
    const float height = std::max(itemHeight + 2 * listInset, std::min(wanted, up ? above : below));

    SceneObject& made = SceneObject::Create("Dropdown List", &root, true);
    RectTransform& listRect = *made.rectTransform();
    listRect.pivot = {0, up ? 0.0f : 1.0f};
    listRect.sizeDelta = {bottomRight.x - bottomLeft.x, height};
    // Root coordinates are measured from its pivot, which Canvas::UpdateLayout puts in the centre,
    // so the default anchors of the new rectangle have to lie there too.
    listRect.anchoredPosition =
        up ? glm::vec2(topLeft.x, topLeft.y + listGap) : glm::vec2(bottomLeft.x, bottomLeft.y - listGap);
    Image& background = made.AddComponent<Image>();
    background.color = listColor;
    background.cornerRadius = 10;
    made.AddComponent<Shadow>().effectDistance = {0, -4};
    made.AddComponent<RectMask2D>();
    list = Ref<SceneObject>(&made);

    SceneObject& content = SceneObject::Create("Content", &listRect, true);
    RectTransform& contentRect = *content.rectTransform();
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    const auto inset = static_cast<int32_t>(listInset);
    column.padding = {inset, inset, inset, inset};
    column.childForceExpandHeight = false;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Half a unit of slack keeps rounding from making a fitting list scroll.
    if (contentHeight > height + 0.5f) {
        ScrollRect& scroll = made.AddComponent<ScrollRect>();
        scroll.content = Ref<RectTransform>(&contentRect);
        scroll.horizontal = false;
        scroll.movementType = ScrollRect::MovementType::Clamped;
    }
    return contentRect;
}

// One row per option: a button that picks it, its text, and a mark on the current one, which is returned. Up and
// down walk the rows; nothing leads out of the list.
Selectable* Dropdown::MakeItems(RectTransform& content)
{
    Selectable* current = nullptr;
    Selectable* previous = nullptr;
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = SceneObject::Create("Item " + std::to_string(i) + ": " + options[i].text, &content, true);
        item.AddComponent<LayoutElement>().preferredHeight = itemHeight;
        Image& back = item.AddComponent<Image>();
        back.color = itemColor;
        back.cornerRadius = 6;
        Button& button = item.AddComponent<Button>();
        // The tint multiplies itemColor: with alpha 0 a resting row shows only the list behind it,
        // and itemColor appears once the row is highlighted or selected.
        button.colors.normalColor = {1, 1, 1, 0};
        button.colors.highlightedColor = {1, 1, 1, 1};
        button.colors.selectedColor = {1, 1, 1, 1};
        button.colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
        button.navigation.mode = Navigation::Mode::Explicit;
        // Links each row with the one before it. The first has no upper and the last no lower
        // neighbour, so navigation ends there instead of wrapping.
        if (previous) {
            button.navigation.selectOnUp = Ref<Selectable>(previous);
            previous->navigation.selectOnDown = Ref<Selectable>(&button);
        }
        previous = &button;
        // The click handler gets no argument, so the row's index and its dropdown are stored in a
        // component on the row itself.
        DropdownItem& pick = item.AddComponent<DropdownItem>();
        pick.dropdown = Ref<Dropdown>(this);
        pick.index = static_cast<int32_t>(i);
        button.onClick.AddListener(&pick, &DropdownItem::Choose);
        if (static_cast<int32_t>(i) == value) {
            MakeMark(item);
            current = &button;
        }
        MakeItemLabel(item, options[i].text);
    }
    return current;
}

void Dropdown::MakeMark(SceneObject& item)
{
    SceneObject& mark = SceneObject::Create("Mark", item.rectTransform(), true);
    RectTransform& markRect = *mark.rectTransform();
    // The mark spans 20 to 80 percent of the row's height, so 18 units in a row of 30, and covers
    // 6 to 10 units from the left edge.
    markRect.anchorMin = {0, 0.2f};
    markRect.anchorMax = {0, 0.8f};
    markRect.pivot = {0, 0.5f};
    markRect.sizeDelta = {4, 0};
    markRect.anchoredPosition = {6, 0};
    Image& bar = mark.AddComponent<Image>();
    bar.color = itemHighlightColor;
    bar.cornerRadius = 2;
    bar.raycastTarget = false;
}

void Dropdown::MakeItemLabel(SceneObject& item, const std::string& text)
{
    SceneObject& label = SceneObject::Create("Item Label", item.rectTransform(), true);
    RectTransform& labelRect = Stretch(label);
    // Makes the label 36 units narrower than the row, which leaves room for the mark.
    labelRect.sizeDelta = {-36, 0};
    labelRect.anchoredPosition = {4, 0};
    Text& t = label.AddComponent<Text>();
    t.text = text;
    t.fontSize = itemFontSize;
    t.color = itemTextColor;
    t.alignment = TextAnchor::MiddleLeft;
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.raycastTarget = false;
}

void Dropdown::Hide()
{
    // Read before the references are reset. Only a list that was open gives the selection back to
    // the dropdown; hiding a closed one leaves the selection where it is.
    const bool wasOpen = IsExpanded();
    Destroy(list);
    Destroy(blocker);
    list.Reset();
    blocker.Reset();
    if (wasOpen && isActiveAndEnabled())
        Select();
}

void Dropdown::Pick(int index)
{
    // Listeners of onValueChanged run before the list is closed. Picking the current option
    // notifies nobody and just closes it.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    Show();
}
void Dropdown::OnSubmit(BaseEventData&)
{
    Show();
}
void Dropdown::OnCancel(BaseEventData&)
{
    Hide();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    // The list hangs under the root canvas and would otherwise stay on screen without its
    // dropdown.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Describe(Reflect::Fields<Dropdown>& f)
{
    f.Base<Selectable>()("options", &Dropdown::options)("value", &Dropdown::value)(
         "captionText", &Dropdown::captionText)("captionImage", &Dropdown::captionImage)(
         "itemHeight", &Dropdown::itemHeight)("maxVisibleItems", &Dropdown::maxVisibleItems)(
         "itemFontSize", &Dropdown::itemFontSize)("listColor", &Dropdown::listColor)("itemColor", &Dropdown::itemColor)(
         "itemHighlightColor", &Dropdown::itemHighlightColor)("itemTextColor", &Dropdown::itemTextColor)(
         "onValueChanged", &Dropdown::onValueChanged)
        .Op("Show", &Dropdown::Show)
        .Op("Hide", &Dropdown::Hide);
}

void DropdownItem::Choose()
{
    if (Dropdown* d = dropdown.Get())
        d->Pick(index);
}

void DropdownItem::OnCancel(BaseEventData&)
{
    // Show moves the selection to a row, so a cancel can arrive here instead of at the dropdown
    // and is passed on.
    if (Dropdown* d = dropdown.Get())
        d->Hide();
}

void DropdownItem::Describe(Reflect::Fields<DropdownItem>& f)
{
    f.Base<Component>()("dropdown", &DropdownItem::dropdown)("index", &DropdownItem::index);
}

} // namespace Platform
