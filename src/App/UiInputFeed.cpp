/*
 * Turns the polled state of Input into one snapshot per frame for the interface. BeginFrame
 * publishes what Collect builds. Collect changes nothing in the feed and fills a fresh
 * UiFrameInput each time, so pointers and keys never pile up from one frame to the next. Named
 * axes and buttons of the input map are consulted only where the map has them; fixed keys work
 * regardless.
 */
#include "App/UiInputFeed.h"

#include <utility>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Time.h"

namespace App {

namespace {

using Platform::Input;
using Platform::KeyCode;
using Platform::UiKey;

// The keys the interface acts on, in the order they are reported when several go down in one frame.
constexpr std::pair<KeyCode, UiKey> kUiKeys[] = {
    {KeyCode::UpArrow, UiKey::Up},
    {KeyCode::DownArrow, UiKey::Down},
    {KeyCode::LeftArrow, UiKey::Left},
    {KeyCode::RightArrow, UiKey::Right},
    {KeyCode::Tab, UiKey::Tab},
    {KeyCode::Return, UiKey::Return},
    {KeyCode::KeypadEnter, UiKey::KeypadEnter},
    {KeyCode::Escape, UiKey::Escape},
    {KeyCode::Backspace, UiKey::Backspace},
    {KeyCode::Delete, UiKey::Delete},
    {KeyCode::Home, UiKey::Home},
    {KeyCode::End, UiKey::End},
};

// Opposite keys held together cancel out to 0.
float KeyAxis(KeyCode positive, KeyCode negative)
{
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

// A named axis of the input map when it has one, else the arrow keys.
float NavigationAxis(const char* name, KeyCode positive, KeyCode negative)
{
    const float keys = KeyAxis(positive, negative);
    // Held keys win over the named axis. A pair that cancels out also gives 0 and so falls through
    // to the axis, if the map has one.
    if (keys != 0.0f || !Input::HasAxis(name))
        return keys;
    return Input::GetAxisRaw(name);
}

// A name the map lacks counts as not pressed, and GetButtonDown is not asked about it.
bool MapButtonDown(const char* name)
{
    return Input::HasAxis(name) && Input::GetButtonDown(name);
}

} // namespace

UiInputFeed::UiInputFeed(std::function<glm::ivec2()> screenSize_, bool withMouse_)
    : screenSize(std::move(screenSize_)), withMouse(withMouse_)
{}

void UiInputFeed::BeginFrame()
{
    Platform::UiFrameInput::NextFrame(Collect());
}

Platform::UiFrameInput UiInputFeed::Collect() const
{
    Platform::UiFrameInput input;
    // Asked anew on each call, so a change of window size is picked up by the next frame.
    input.screenSize = glm::vec2(screenSize());
    input.unscaledDeltaTime = float(Platform::Time::unscaledDeltaTime());

    if (withMouse) {
        Platform::UiPointer mouse;
        mouse.position = Input::mousePosition();
        mouse.pressed = Input::GetMouseButtonDown(0);
        mouse.released = Input::GetMouseButtonUp(0);
        mouse.held = Input::GetMouseButton(0);
        input.pointers.push_back(mouse);
    }
    for (const Platform::Touch& touch : Input::touches()) {
        // Skipped even when withMouse is false, so the mouse then gives no pointer at all.
        if (touch.fingerId == Input::MouseFingerId)
            continue; // the mouse is listed as itself
        Platform::UiPointer pointer;
        pointer.id = touch.fingerId;
        pointer.position = touch.position;
        // A cancelled touch is released like an ended one, so no pointer stays held. In its Began
        // frame a touch is both pressed and held; in its last it is released and not held.
        const bool ended = touch.phase == Platform::TouchPhase::Ended || touch.phase == Platform::TouchPhase::Canceled;
        pointer.pressed = touch.phase == Platform::TouchPhase::Began;
        pointer.released = ended;
        pointer.held = !ended;
        input.pointers.push_back(pointer);
    }

    input.move = {NavigationAxis("Horizontal", KeyCode::RightArrow, KeyCode::LeftArrow),
                  NavigationAxis("Vertical", KeyCode::UpArrow, KeyCode::DownArrow)};
    input.submit =
        Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || MapButtonDown("Submit");
    input.cancel = Input::GetKeyDown(KeyCode::Escape) || MapButtonDown("Cancel");
    // Independent of submit and cancel: Return going down sets submit and is listed here too.
    for (const auto& [key, uiKey] : kUiKeys)
        if (Input::GetKeyDown(key))
            input.keysDown.push_back(uiKey);
    input.typed = Input::inputString();
    return input;
}

} // namespace App
