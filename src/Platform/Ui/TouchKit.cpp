/*
 * Turns the frame's pointers into named buttons and axes. On Update each control reads
 * UiFrameInput::current and keeps the outcome in its own state: `pressed` for a button, `value`
 * and `finger` for a stick. TouchKit holds no state; its queries search the controls below it by
 * name and read what they stored. An answer is thus as fresh as the last Update of the control
 * behind it.
 */
#include "Platform/Ui/TouchKit.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/RectLayout.h"

namespace Platform {

namespace {

// A tap that starts and ends within one frame has `held` off but `pressed` on, and must still
// count.
bool Down(const UiPointer& pointer)
{
    return pointer.held || pointer.pressed;
}

} // namespace

// ---- a button ---------------------------------------------------------------------------------------------------

void TouchKitButton::Read(const std::vector<UiPointer>& pointers)
{
    // Cleared before the early return, so a button that is hidden or has no rectangle reads as up.
    pressed = false;
    RectTransform* rect = gameObject().rectTransform();
    if (!rect || !gameObject().activeInHierarchy())
        return;
    // Every finger is tested anew each frame: one that slides onto the button presses it, and one
    // that slides off lets it go, unlike on the stick.
    for (const UiPointer& pointer : pointers)
        if (Down(pointer) && RectLayout::Contains(*rect, pointer.position))
            pressed = true;
}

void TouchKitButton::Update()
{
    Read(UiFrameInput::current.pointers);
}

void TouchKitButton::Describe(Reflect::Fields<TouchKitButton>& f)
{
    f.Base<Component>();
    f("buttonName", &TouchKitButton::buttonName)("shownInBattle", &TouchKitButton::shownInBattle);
    f("pressed", &TouchKitButton::pressed, Reflect::Field::RunTime);
}

// ---- the stick --------------------------------------------------------------------------------------------------

void TouchStick::Read(const std::vector<UiPointer>& pointers)
{
    RectTransform* rect = gameObject().rectTransform();
    // Leaves `value` and `finger` as they were; OnDisable is what clears them.
    if (!rect || !gameObject().activeInHierarchy())
        return;
    const UiRect area = RectLayout::WorldRect(*rect);
    const glm::vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    // At least 1, so an empty rectangle does not lead to a division by zero below.
    const float radius = std::max(1.0f, std::min(area.width, area.height) / 2);
    // The pointer that already owns the stick is looked for first, so a second finger cannot take
    // it over. This relies on no pointer having the id -2, which stands for none.
    const UiPointer* holding = nullptr;
    for (const UiPointer& pointer : pointers)
        if (Down(pointer) && pointer.id == finger)
            holding = &pointer;
    // A finger that goes down on the stick takes it; it keeps it when it slides off, until it lifts.
    if (!holding)
        for (const UiPointer& pointer : pointers)
            if (pointer.pressed && RectLayout::Contains(*rect, pointer.position)) {
                holding = &pointer;
                break;
            }
    // The owner has lifted or is no longer listed: the stick springs back to the centre.
    if (!holding) {
        finger = -2;
        value = {0, 0};
    } else {
        finger = holding->id;
        // Offset from the centre in radii, cut to length 1 with its direction kept. With radius
        // 50, an offset of (60, 80) gives (1.2, 1.6), of length 2, and ends as (0.6, 0.8).
        value = (holding->position - centre) / radius;
        if (const float length = std::hypot(value.x, value.y); length > 1)
            value /= length;
    }
    if (knob) {
        // The knob's travel comes from the rectangle's own size, not from the radius above, which
        // was taken from the world rectangle.
        const glm::vec2 size = RectLayout::Size(*rect);
        knob->anchoredPosition = value * (std::min(size.x, size.y) / 2);
    }
}

void TouchStick::Update()
{
    Read(UiFrameInput::current.pointers);
}

// Read does nothing while the object is hidden, so without this the stick would still be held and
// pushed when it comes back.
void TouchStick::OnDisable()
{
    finger = -2;
    value = {0, 0};
}

void TouchStick::Describe(Reflect::Fields<TouchStick>& f)
{
    f.Base<Component>();
    f("horizontalAxis", &TouchStick::horizontalAxis)("verticalAxis", &TouchStick::verticalAxis);
    f("deadZone", &TouchStick::deadZone)("knob", &TouchStick::knob);
    f("value", &TouchStick::value, Reflect::Field::RunTime)("finger", &TouchStick::finger, Reflect::Field::RunTime);
}

// ---- the kit ----------------------------------------------------------------------------------------------------

std::vector<TouchKitButton*> TouchKit::Buttons() const
{
    // Asks for inactive children too: Drives answers for hidden controls, and ResetControls has to
    // reach a hidden button to show it again.
    return gameObject().GetComponentsInChildren<TouchKitButton>(true);
}

std::vector<TouchStick*> TouchKit::Sticks() const
{
    return gameObject().GetComponentsInChildren<TouchStick>(true);
}

bool TouchKit::Drives(std::string_view name) const
{
    for (const TouchStick* stick : Sticks())
        if (stick->horizontalAxis == name || stick->verticalAxis == name)
            return true;
    for (const TouchKitButton* button : Buttons())
        if (button->buttonName == name)
            return true;
    return false;
}

// The stick pushed furthest wins; on a tie the first one found stays. The dead zone is not applied
// here.
float TouchKit::GetAxis(std::string_view name) const
{
    float axis = 0;
    for (const TouchStick* stick : Sticks()) {
        if (!stick->gameObject().activeInHierarchy())
            continue;
        if (stick->horizontalAxis == name && std::abs(stick->value.x) > std::abs(axis))
            axis = stick->value.x;
        if (stick->verticalAxis == name && std::abs(stick->value.y) > std::abs(axis))
            axis = stick->value.y;
    }
    return axis;
}

float TouchKit::GetAxisRaw(std::string_view name) const
{
    float axis = 0;
    for (const TouchStick* stick : Sticks()) {
        if (!stick->gameObject().activeInHierarchy())
            continue;
        if (stick->horizontalAxis == name && stick->Raw(stick->value.x) != 0)
            axis = stick->Raw(stick->value.x);
        if (stick->verticalAxis == name && stick->Raw(stick->value.y) != 0)
            axis = stick->Raw(stick->value.y);
    }
    return axis;
}

// True for as long as the button is down, not just in the frame it went down. Several buttons may
// share a name, and one pressed is enough.
bool TouchKit::GetButton(std::string_view name) const
{
    for (const TouchKitButton* button : Buttons())
        if (button->buttonName == name && button->pressed && button->gameObject().activeInHierarchy())
            return true;
    return false;
}

void TouchKit::SetVisible(bool visible)
{
    if (gameObject().activeSelf() != visible)
        gameObject().SetActive(visible);
}

void TouchKit::ResetControls()
{
    // Sets each button's own object and so overrides whatever was shown or hidden since; the kit's
    // root is left alone.
    for (TouchKitButton* button : Buttons())
        button->gameObject().SetActive(button->shownInBattle);
}

void TouchKit::Describe(Reflect::Fields<TouchKit>& f)
{
    f.Base<Component>();
}

} // namespace Platform
