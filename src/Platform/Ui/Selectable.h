#pragma once
// Elements that can hold the selection: navigation between them (none, horizontal, vertical, automatic, or explicit
// neighbours), colour tints for their states with a short fade, and the buttons, toggles and sliders built on them.
#include <glm/vec3.hpp>

#include <vector>

#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {

class Selectable;

struct Navigation
{
    VELLMOR_NESTED_ENUM(Mode, int32_t, None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4)
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight; // Explicit only
    static void Describe(Reflect::Fields<Navigation>& f);
};

struct ColorBlock
{
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // seconds of real time
    static void Describe(Reflect::Fields<ColorBlock>& f);
};

VELLMOR_ENUM(SelectionTransition, int32_t, None, ColorTint)

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler
{
    VELLMOR_COMPONENT(Selectable)
public:
    VELLMOR_NESTED_ENUM(State, int32_t, Normal, Highlighted, Pressed, Selected, Disabled)

    Navigation navigation;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic; // tinted by state; the Graphic on this object when unset
    bool interactable = true;

    // Every selectable that is active and enabled, in the order they became so. Their world positions are those of
    // the last layout: after building a tree, Canvas::UpdateAllLayouts() brings them up to date.
    static const std::vector<Selectable*>& allSelectables();

    // Interactable itself and under canvas groups that allow interaction.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    State currentState() const;
    bool IsHighlighted() const { return pointerInside; }
    bool IsPressed() const { return pointerDown; }
    // Makes this the event system's selection.
    void Select();

    // The kit's directional search: among interactable selectables whose navigation is not None, the one whose
    // centre lies most in `direction` (world space) from this element's edge, weighted by nearness. Null when none.
    Selectable* FindSelectable(glm::vec3 direction) const;
    // The neighbour in a direction by this element's navigation mode (explicit neighbours, or the search above
    // when the mode allows that axis); null when there is none.
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(Reflect::Fields<Selectable>& f);

protected:
    // Shows the current state on the target graphic (instantly or with the fade).
    void UpdateVisuals(bool instant);
    Graphic* TargetGraphic() const;
    void Navigate(AxisEventData& e, Selectable* to);
    // A short pressed flash after a submit from the keyboard or pad.
    void FlashPressed();

private:
    bool pointerInside = false;
    bool pointerDown = false;
    bool hasSelection = false;
    float flashLeft = 0;
    State shown = State::Normal;
    bool shownOnce = false;
    Color shownColor{1, 1, 1, 1};
    Graphic* shownGraphic = nullptr;
};

// A pressable element: a click or a submit raises `onClick`.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    VELLMOR_COMPONENT(Button)
public:
    InterfaceEvent onClick;

    // What a click does: raise onClick when active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void Describe(Reflect::Fields<Button>& f);
};

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component
{
    VELLMOR_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off after `toggle` turned on.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Without switching off, one toggle is on: the first one on stays, or the first one is turned on.
    void EnsureValidState();
    void Start() override { EnsureValidState(); }

    static void Describe(Reflect::Fields<ToggleGroup>& f);

private:
    std::vector<Toggle*> toggles;
};

// An on/off element; `graphic` (the check mark) fades in and out with it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    VELLMOR_COMPONENT(Toggle)
public:
    VELLMOR_NESTED_ENUM(ToggleTransition, int32_t, None, Fade)
    bool isOn = true;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    InterfaceEvent onValueChanged; // after isOn changed; read isOn

    // Sets the value; raises onValueChanged when it changed. In a group that does not allow switching off, the
    // last toggle on stays on.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(Reflect::Fields<Toggle>& f);

private:
    void Set(bool value, bool notify);
    void ShowMark(bool instant);
};

// A value between two ends, shown by a fill rectangle and a handle, set by dragging, clicking or navigation.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
    // Navigation along the slider's own axis changes the value instead of moving the selection (unless an
    // explicit neighbour is set).
    VELLMOR_COMPONENT(Slider)
public:
    VELLMOR_NESTED_ENUM(Direction, int32_t, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    InterfaceEvent onValueChanged; // after value changed; read value

    // Sets the value clamped to the range (rounded when whole); raises onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool ReverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // Moves fill and handle to show the value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;
    void OnEnable() override;
    void Update() override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

    static void Describe(Reflect::Fields<Slider>& f);

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
};

} // namespace Platform
