/*
 * Implements selectable UI elements and the button, toggle, toggle group and slider built on them.
 * Enabled elements sit in one shared list that directional navigation searches, so enabling and
 * disabling must stay paired. Pointer, selection and submit handlers change a few flags,
 * currentState() reduces those to a single state, and UpdateVisuals() turns the state into a
 * colour fade on the target graphic. The selection itself belongs to the event system; elements
 * ask it for a change and mirror the result in their own flag. Derived classes that override a
 * lifecycle method call the base version where it has work to do.
 */
#include "Platform/Ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectLayout.h"

namespace Platform {

namespace {

// Built on first call, so code running during static initialisation can use it. The order is the
// order of enabling, which FindSelectable uses to break ties.
std::vector<Selectable*>& Registry()
{
    static std::vector<Selectable*> all;
    return all;
}

float FrameSeconds()
{
    return UiFrameInput::current.unscaledDeltaTime;
}

// Where a ray from the rectangle's centre in `direction` leaves it (the direction is scaled to touch the edge).
glm::vec2 PointOnRectEdge(const UiRect& rect, glm::vec2 direction)
{
    // Dividing by the larger component puts the direction on the edge of a unit square, which is
    // then stretched to the rectangle. With size 100x40 centred on 0, (0.6, 0.8) becomes (0.75, 1)
    // and then (37.5, 20), on the top edge. A zero direction skips the division and gives the
    // centre.
    const float m = std::max(std::abs(direction.x), std::abs(direction.y));
    if (m > 0)
        direction /= m;
    return rect.center() + rect.size() * direction * 0.5f;
}

} // namespace

void Navigation::Describe(Reflect::Fields<Navigation>& f)
{
    f("mode", &Navigation::mode)("selectOnUp", &Navigation::selectOnUp)("selectOnDown", &Navigation::selectOnDown)(
        "selectOnLeft", &Navigation::selectOnLeft)("selectOnRight", &Navigation::selectOnRight);
}

void ColorBlock::Describe(Reflect::Fields<ColorBlock>& f)
{
    f("normalColor", &ColorBlock::normalColor)("highlightedColor", &ColorBlock::highlightedColor)(
        "pressedColor", &ColorBlock::pressedColor)("selectedColor", &ColorBlock::selectedColor)(
        "disabledColor", &ColorBlock::disabledColor)("colorMultiplier", &ColorBlock::colorMultiplier)(
        "fadeDuration", &ColorBlock::fadeDuration);
}

// ---- selectable ----------------------------------------------------------------------------------------------

const std::vector<Selectable*>& Selectable::allSelectables()
{
    return Registry();
}

void Selectable::Awake()
{
    // A graphic that was set beforehand is kept; the lookup only fills an empty reference.
    if (!targetGraphic)
        targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable()
{
    // There is no duplicate check here: the list relies on OnDisable having removed the element
    // before it is enabled again.
    Registry().push_back(this);
    // OnDisable clears the local flag but leaves the event system's selection alone, so the flag
    // has to be read back here.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
        hasSelection = true;
    UpdateVisuals(true);
}

void Selectable::OnDisable()
{
    std::erase(Registry(), this);
    // Cleared before the visuals are refreshed, so that the element goes to Normal or Disabled at
    // once and does not come back later still looking pressed or hovered.
    pointerInside = pointerDown = hasSelection = false;
    flashLeft = 0;
    UpdateVisuals(true);
}

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::Of(gameObject()).interactable;
}

void Selectable::SetInteractable(bool value)
{
    if (interactable == value)
        return;
    // Stored before the selection is dropped, so that any refresh during the deselection already
    // resolves to Disabled.
    interactable = value;
    if (!value) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateVisuals(false);
}

// The order of the tests is the priority of the states. An element that is hovered, selected and
// held shows Pressed; once released it shows Selected, and Highlighted appears only when it is not
// selected.
Selectable::State Selectable::currentState() const
{
    if (!IsInteractable())
        return State::Disabled;
    if (pointerDown || flashLeft > 0)
        return State::Pressed;
    if (hasSelection)
        return State::Selected;
    if (pointerInside)
        return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::TargetGraphic() const
{
    return targetGraphic.Get();
}

void Selectable::UpdateVisuals(bool instant)
{
    const State state = currentState();
    shown = state;
    Graphic* g = TargetGraphic();
    if (!g || transition != SelectionTransition::ColorTint)
        return;
    Color c = colors.normalColor;
    switch (state) {
    case State::Normal:
        break;
    case State::Highlighted:
        c = colors.highlightedColor;
        break;
    case State::Pressed:
        c = colors.pressedColor;
        break;
    case State::Selected:
        c = colors.selectedColor;
        break;
    case State::Disabled:
        c = colors.disabledColor;
        break;
    }
    c *= colors.colorMultiplier;
    // Colours may change after the element is enabled: compare what is asked, not only the state.
    if (!instant && shownOnce && c == shownColor && g == shownGraphic)
        return;
    // The colour remembered is the target of the fade, not its present value. Update() asks again
    // on each call, and without this record it would restart the fade every time.
    shownOnce = true;
    shownColor = c;
    shownGraphic = g;
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration);
}

void Selectable::Update()
{
    // Counts down in unscaled time, so the flash also ends while game time is paused.
    if (flashLeft > 0)
        flashLeft = std::max(0.0f, flashLeft - FrameSeconds());
    // Repeated here because some inputs change without a call to this class, such as a canvas
    // group's interactable flag or an edited colour block.
    UpdateVisuals(false);
}

void Selectable::FlashPressed()
{
    // At least 0.1 seconds, so the flash is visible even with a fade duration of 0. With a
    // duration of 0.25 it lasts 0.25, long enough for the fade to reach the pressed colour.
    flashLeft = std::max(colors.fadeDuration, 0.1f);
    UpdateVisuals(false);
}

void Selectable::Select()
{
    EventSystem* es = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, not
    // queued, which prevents nested selection changes.
    if (es && !es->alreadySelecting())
        es->SetSelectedGameObject(&gameObject());
}

// The score is dot / distance², which equals the cosine of the angle off the line divided by the
// distance. Along +x, a candidate at (10, 0) scores 10/100 = 0.1 and one at (4, 3) scores 4/25 =
// 0.16, so the second wins.
Selectable* Selectable::FindSelectable(glm::vec3 direction) const
{
    const float length = std::sqrt(glm::dot(direction, direction));
    // A direction of almost no length cannot be normalised and gives no neighbour.
    if (length <= 1e-5f)
        return nullptr;
    direction /= length;
    const RectTransform* rt = gameObject().rectTransform();
    glm::vec3 start = transform().position();
    if (rt) {
        // The rectangle is in local space, so the world direction is rotated back before the edge
        // point is taken, and that point is then transformed out to world space.
        const glm::vec3 local = glm::inverse(transform().rotation()) * direction;
        start = transform().TransformPoint(glm::vec3(PointOnRectEdge(RectLayout::LocalRect(*rt), local), 0));
    }
    Selectable* best = nullptr;
    float bestScore = -1;
    for (Selectable* s : Registry()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* other = s->gameObject().rectTransform();
        const glm::vec3 centre =
            other ? s->transform().TransformPoint(glm::vec3(RectLayout::LocalRect(*other).center(), 0))
                  : s->transform().position();
        const glm::vec3 toward = centre - start;
        const float dot = glm::dot(direction, toward);
        // Drops candidates behind or exactly beside the start. It also drops one lying on the
        // start point itself, which would otherwise divide by zero in the score.
        if (dot <= 0)
            continue;
        // Far candidates straight ahead lose to near ones slightly off the line.
        const float score = dot / glm::dot(toward, toward);
        // Strictly greater, so of two equal scores the element enabled earlier wins.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    // Explicit neighbours are returned as they were set, without the interactable and mode filters
    // of FindSelectable.
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.selectOnLeft.Get();
    // The modes work as bits: Horizontal is 1, Vertical is 2 and Automatic is 3, so Automatic
    // passes both axis tests. The axis is turned by this element's rotation, so left means its own
    // left.
    if ((static_cast<int>(navigation.mode) & static_cast<int>(Navigation::Mode::Horizontal)) != 0)
        return FindSelectable(transform().rotation() * glm::vec3(-1, 0, 0));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const
{
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.selectOnRight.Get();
    if ((static_cast<int>(navigation.mode) & static_cast<int>(Navigation::Mode::Horizontal)) != 0)
        return FindSelectable(transform().rotation() * glm::vec3(1, 0, 0));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const
{
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.selectOnUp.Get();
    if ((static_cast<int>(navigation.mode) & static_cast<int>(Navigation::Mode::Vertical)) != 0)
        return FindSelectable(transform().rotation() * glm::vec3(0, 1, 0));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const
{
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.selectOnDown.Get();
    if ((static_cast<int>(navigation.mode) & static_cast<int>(Navigation::Mode::Vertical)) != 0)
        return FindSelectable(transform().rotation() * glm::vec3(0, -1, 0));
    return nullptr;
}

void Selectable::Navigate(AxisEventData& e, Selectable* to)
{
    // Without an active target the event is left unused and the selection stays where it is.
    if (to && to->isActiveAndEnabled() && to->gameObject().activeInHierarchy()) {
        e.used = true;
        to->Select();
    }
}

void Selectable::OnMove(AxisEventData& e)
{
    switch (e.moveDir) {
    case MoveDirection::Left:
        // The finders are virtual, so a derived class such as Slider can withhold a neighbour and
        // this method follows it.
        Navigate(e, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(e, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(e, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(e, FindSelectableOnDown());
        break;
    case MoveDirection::None:
        break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside = true;
    UpdateVisuals(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside = false;
    UpdateVisuals(false);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    // With mode None a press still shows as pressed but does not take the selection.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None)
        Select();
    // Recorded even when not interactable; currentState() tests for Disabled first, so the press
    // does not show.
    pointerDown = true;
    UpdateVisuals(false);
}

void Selectable::OnPointerUp(PointerEventData&)
{
    pointerDown = false;
    UpdateVisuals(false);
}

void Selectable::OnSelect(BaseEventData&)
{
    hasSelection = true;
    UpdateVisuals(false);
}

void Selectable::OnDeselect(BaseEventData&)
{
    hasSelection = false;
    UpdateVisuals(false);
}

void Selectable::Describe(Reflect::Fields<Selectable>& f)
{
    // Registers the configurable fields only; pointer, selection and fade state is left out.
    f.Base<Component>()("navigation", &Selectable::navigation)("transition", &Selectable::transition)(
        "colors", &Selectable::colors)("targetGraphic", &Selectable::targetGraphic)("interactable",
                                                                                    &Selectable::interactable);
}

// ---- button --------------------------------------------------------------------------------------------------

void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
    // Tested again because an onClick listener may have disabled the button or made it
    // non-interactable.
    if (isActiveAndEnabled() && IsInteractable())
        FlashPressed();
}

void Button::Describe(Reflect::Fields<Button>& f)
{
    f.Base<Selectable>()("onClick", &Button::onClick).Op("Press", &Button::Press);
}

// ---- toggles -------------------------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    // SetGroup and OnEnable can both register the same toggle, so repeats are ignored.
    if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end())
        toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase(toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    // Iterates over a copy because SetIsOn raises listeners, which may register or unregister
    // toggles and invalidate iterators. `toggle` must already have isOn set: otherwise the last
    // other toggle being switched off would find none on and turn itself back on.
    const std::vector<Toggle*> copy = toggles;
    for (Toggle* t : copy)
        if (t != toggle && t->isOn)
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : toggles)
        if (t->isOn)
            out.push_back(t);
    return out;
}

void ToggleGroup::EnsureValidState()
{
    // The list is taken before anything is turned on, so the loop below does nothing when it was
    // empty. With A off and B and C on, B stays and C is switched off, even if switching all off
    // is allowed.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty() && !allowSwitchOff && !toggles.empty())
        toggles.front()->SetIsOn(true);
    for (size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

void ToggleGroup::Describe(Reflect::Fields<ToggleGroup>& f)
{
    f.Base<Component>()("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// The new value is stored first, then the group may overrule it. Switching off the only toggle on,
// in a group that forbids this, finds none on and restores isOn to true; since that equals
// `before`, no event is raised. When a toggle turns on, the others switch off and raise their
// events before its own.
void Toggle::Set(bool value, bool notify)
{
    const bool before = isOn;
    isOn = value;
    ToggleGroup* g = group.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn = true;
            if (notify)
                g->NotifyToggleOn(this);
            else
                for (Toggle* t : g->ActiveToggles())
                    if (t != this)
                        t->SetIsOnWithoutNotify(false);
        }
    }
    ShowMark(false);
    if (notify && before != isOn)
        onValueChanged.Invoke();
}

void Toggle::SetIsOn(bool value)
{
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    // Leaving the old group comes first, so that passing the same group again re-registers the
    // toggle, now at the end of the list.
    if (ToggleGroup* old = group.Get())
        old->UnregisterToggle(this);
    group = Ref<ToggleGroup>(newGroup);
    // A disabled toggle only stores the reference; OnEnable registers it later. One that joins
    // while on wins over the toggles already on in the group.
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn)
            newGroup->NotifyToggleOn(this);
    }
}

void Toggle::ShowMark(bool instant)
{
    if (Graphic* mark = graphic.Get())
        mark->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant || toggleTransition == ToggleTransition::None ? 0.0f : 0.1f);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    // No flash here, unlike OnSubmit: a pointer click already shows Pressed through pointer down
    // and up.
    if (isActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::OnSubmit(BaseEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn);
    FlashPressed();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get())
        g->RegisterToggle(this);
    ShowMark(true);
}

void Toggle::OnDisable()
{
    // Disabled toggles leave the group's list, so they do not count as on there. The reference is
    // kept for OnEnable.
    if (ToggleGroup* g = group.Get())
        g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start()
{
    ShowMark(true);
}

void Toggle::Describe(Reflect::Fields<Toggle>& f)
{
    f.Base<Selectable>()("isOn", &Toggle::isOn)("toggleTransition", &Toggle::toggleTransition)(
        "graphic", &Toggle::graphic)("group", &Toggle::group)("onValueChanged", &Toggle::onValueChanged);
}

// ---- slider --------------------------------------------------------------------------------------------------

void Slider::Set(float v, bool notify)
{
    // The ends may be given in either order. For whole numbers they move inward to integers: 0.5
    // to 3.5 becomes 1 to 3. If no integer lies between them, hi is raised to lo, because
    // std::clamp requires lo <= hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (wholeNumbers) {
        v = std::round(v);
        lo = std::ceil(lo);
        hi = std::max(lo, std::floor(hi));
    }
    v = std::clamp(v, lo, hi);
    const bool changed = v != value;
    value = v;
    // Done before the event, so that listeners find the fill and handle already in place.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke();
}

void Slider::SetValue(float v)
{
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v)
{
    Set(v, false);
}

float Slider::normalizedValue() const
{
    // Equal ends would divide by zero, so they count as 0. Reversed ends work: from 10 to 0, a
    // value of 2 gives (2 - 10) / (0 - 10) = 0.8.
    if (std::abs(maxValue - minValue) < 1e-6f)
        return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v)
{
    // Whole-number rounding still applies afterwards: 0.34 on a range of 0 to 10 becomes 3.4 and
    // is stored as 3.
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

// Separate from the base class's UpdateVisuals(bool), which handles the tint; this one only places
// the fill and handle.
void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->gameObject().GetComponent<Image>();
        // Both axes are reset first, so a changed direction leaves no old anchor behind. At n =
        // 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; a Filled image keeps its full
        // rectangle and is cut by fillAmount instead.
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = n;
        } else if (ReverseValue()) {
            fill->anchorMin[axis] = 1 - n;
        } else {
            fill->anchorMax[axis] = n;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        // Equal anchors pin the handle to one point along the axis, while it still stretches
        // across the other.
        handle->anchorMin[axis] = handle->anchorMax[axis] = ReverseValue() ? 1 - n : n;
    }
}

void Slider::SetFromPointer(const PointerEventData& e)
{
    // The track is the handle's parent (or the fill's, or the slider itself).
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get())
        track = RectLayout::ParentRect(*h);
    if (!track)
        if (RectTransform* f = fillRect.Get())
            track = RectLayout::ParentRect(*f);
    if (!track)
        track = gameObject().rectTransform();
    if (!track)
        return;
    const UiRect r = RectLayout::LocalRect(*track);
    const glm::vec2 local = RectLayout::WorldToLocal(*track, e.position);
    const int axis = Axis();
    // A track with no extent has no position to read and would divide by zero below.
    if (r.size()[axis] <= 0)
        return;
    // With the track starting at -100 and 200 long, a pointer at -50 gives 0.25, which becomes
    // 0.75 when reversed. Positions past the ends clamp to 0 or 1.
    float t = std::clamp((local[axis] - r.min()[axis]) / r.size()[axis], 0.0f, 1.0f);
    if (ReverseValue())
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    // The base call takes the selection and shows the press; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable())
        SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e)
{
    if (isActiveAndEnabled() && IsInteractable())
        SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e)
{
    // Switches off the drag threshold for this gesture, so that small movements are not held back.
    e.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& e)
{
    if (!isActiveAndEnabled() || !IsInteractable()) {
        // A slider that cannot be changed still lets the selection move on.
        Selectable::OnMove(e);
        return;
    }
    // One unit for whole numbers, otherwise a tenth of the range: 0.1 for 0 to 1. On a RightToLeft
    // slider the sign flips, so Left raises the value and the handle still moves left.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    const bool horizontal = Axis() == 0;
    const float sign = ReverseValue() ? -1.0f : 1.0f;
    switch (e.moveDir) {
    case MoveDirection::Left:
        // The value changes only when there is no neighbour that way; otherwise the base class
        // moves the selection.
        if (horizontal && !FindSelectableOnLeft())
            return SetValue(value - sign * step);
        break;
    case MoveDirection::Right:
        if (horizontal && !FindSelectableOnRight())
            return SetValue(value + sign * step);
        break;
    case MoveDirection::Down:
        if (!horizontal && !FindSelectableOnDown())
            return SetValue(value - sign * step);
        break;
    case MoveDirection::Up:
        if (!horizontal && !FindSelectableOnUp())
            return SetValue(value + sign * step);
        break;
    case MoveDirection::None:
        break;
    }
    Selectable::OnMove(e);
}

Selectable* Slider::FindSelectableOnLeft() const
{
    // Reporting no neighbour along its own axis is what makes OnMove change the value in Automatic
    // mode. Other modes, and the other axis, use the normal lookup.
    if (navigation.mode == Navigation::Mode::Automatic && Axis() == 0)
        return nullptr;
    return Selectable::FindSelectableOnLeft();
}

Selectable* Slider::FindSelectableOnRight() const
{
    if (navigation.mode == Navigation::Mode::Automatic && Axis() == 0)
        return nullptr;
    return Selectable::FindSelectableOnRight();
}

Selectable* Slider::FindSelectableOnUp() const
{
    if (navigation.mode == Navigation::Mode::Automatic && Axis() == 1)
        return nullptr;
    return Selectable::FindSelectableOnUp();
}

Selectable* Slider::FindSelectableOnDown() const
{
    if (navigation.mode == Navigation::Mode::Automatic && Axis() == 1)
        return nullptr;
    return Selectable::FindSelectableOnDown();
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings a value that was written directly to the field into range, without raising the event.
    Set(value, false);
}

void Slider::Update()
{
    Selectable::Update();
    // The fields are public and can change without Set(), so the rectangles are placed again on
    // each update.
    UpdateVisuals();
}

void Slider::Describe(Reflect::Fields<Slider>& f)
{
    f.Base<Selectable>()("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect)(
        "direction", &Slider::direction)("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)(
        "wholeNumbers", &Slider::wholeNumbers)("value", &Slider::value)("onValueChanged", &Slider::onValueChanged);
}

} // namespace Platform
