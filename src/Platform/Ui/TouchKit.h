#pragma once
// The on-screen touch-button kit: a stick and buttons drawn on a canvas, read by every finger at once, that answer
// named axes and buttons like the input map does. A TouchKit sits on the kit's root; its TouchStick and
// TouchKitButton children each name the axes or the button they drive. A control whose object is hidden reads
// nothing, so showing or hiding a button's object (the finisher button of a fight) is all it takes.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Ui/UiInput.h"

namespace Platform {

class TouchKitButton : public Component
{
    VELLMOR_COMPONENT(TouchKitButton)
public:
    std::string buttonName;    // the input-map button it presses
    bool shownInBattle = true; // whether ResetControls shows it
    bool pressed = false;      // a finger is on it now

    // Reads the frame's pointers (positions on the screen, origin bottom left).
    void Read(const std::vector<UiPointer>& pointers);
    void Update() override;
    void OnDisable() override { pressed = false; }

    static void Describe(Reflect::Fields<TouchKitButton>& f);
};

class TouchStick : public Component
{
    VELLMOR_COMPONENT(TouchStick)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float deadZone = 0.35f;  // of the stick's radius: below it the raw axis reads 0
    Ref<RectTransform> knob; // moved under the finger
    glm::vec2 value{0, 0};   // -1..1 each, right and up positive
    int finger = -2;         // the pointer holding the stick; -2: none

    void Read(const std::vector<UiPointer>& pointers);
    void Update() override;
    void OnDisable() override;
    // -1, 0 or 1 by the dead zone.
    float Raw(float axis) const { return axis > deadZone ? 1.0f : axis < -deadZone ? -1.0f : 0.0f; }

    static void Describe(Reflect::Fields<TouchStick>& f);
};

class TouchKit : public Component
{
    VELLMOR_COMPONENT(TouchKit)
public:
    // Whether the kit drives `name` (some control of it names it), shown or not.
    bool Drives(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    // Shows or hides the whole kit.
    void SetVisible(bool visible);
    // Every button back to how a battle starts: shown unless it waits for its moment (shownInBattle off).
    void ResetControls();

    static void Describe(Reflect::Fields<TouchKit>& f);

private:
    std::vector<TouchKitButton*> Buttons() const;
    std::vector<TouchStick*> Sticks() const;
};

} // namespace Platform
