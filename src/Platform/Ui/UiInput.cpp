/*
 * Gathers one frame of platform input into a UiFrameInput and makes it the current one. BeginFrame
 * runs the whole path: it finds the screen size, has FromPlatformInput poll the mouse, touches,
 * keys and axes, and hands the result to NextFrame. The platform's Input has to be up to date by
 * then, as everything is read from it at that moment.
 */
#include "Platform/Ui/UiInput.h"

#include <glm/common.hpp>

#include <algorithm>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Time.h"

namespace Platform {

UiFrameInput UiFrameInput::FromPlatformInput(glm::vec2 screenSize, float unscaledDeltaTime, bool includeMouse)
{
    // The interface reads through a capture: an overlay that takes all input lies on its own canvas, over the
    // rest, and its scrim keeps the pointers from what is beneath.
    const Input::ReadThrough through;
    // `through` above has to live until the return, since it covers the Input calls that follow.
    UiFrameInput in;
    in.screenSize = screenSize;
    in.unscaledDeltaTime = unscaledDeltaTime;

    UiPointer mouse;
    mouse.id = UiPointer::mouseId;
    mouse.position = Input::mousePosition();
    mouse.pressed = Input::GetMouseButtonDown(0);
    mouse.released = Input::GetMouseButtonUp(0);
    // A button released this frame is not held, so a quick click shows as pressed and released
    // with `held` off.
    mouse.held = Input::GetMouseButton(0) && !mouse.released;
    if (includeMouse)
        in.pointers.push_back(mouse);
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == Input::MouseFingerId)
            continue; // the mouse is already a pointer of its own
        UiPointer finger;
        finger.id = t.fingerId;
        finger.position = t.position;
        finger.pressed = t.phase == TouchPhase::Began;
        finger.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Resting and moving fingers are held as well, not just one that has landed.
        finger.held = !finger.released;
        in.pointers.push_back(finger);
    }

    // Only keys listed here reach `keysDown`; a new UiKey needs a row of its own.
    static constexpr std::pair<KeyCode, UiKey> keys[] = {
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
    for (const auto& [code, key] : keys)
        if (Input::GetKeyDown(code))
            in.keysDown.push_back(key);
    in.typed = Input::inputString();

    glm::vec2 move(0, 0);
    // The input map may lack these axes, so each is asked for first and stays 0 when absent.
    if (Input::HasAxis("Horizontal"))
        move.x = Input::GetAxisRaw("Horizontal");
    if (Input::HasAxis("Vertical"))
        move.y = Input::GetAxisRaw("Vertical");
    // Opposite arrows cancel out. An axis that is itself bound to the arrows counts them twice,
    // giving 2, which the clamp brings back to 1.
    move.x += (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    move.y += (Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
    in.move = glm::clamp(move, glm::vec2(-1), glm::vec2(1));
    in.submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
                Input::GetKeyDown(KeyCode::Space) || (Input::HasAxis("Submit") && Input::GetButtonDown("Submit"));
    in.cancel = Input::GetKeyDown(KeyCode::Escape) || (Input::HasAxis("Cancel") && Input::GetButtonDown("Cancel"));
    return in;
}

void UiInputListener::BeginFrame()
{
    // Without a size callback the last frame's size is carried over, as the new input replaces all
    // of `current`.
    const glm::vec2 size = screenSize ? screenSize() : UiFrameInput::current.screenSize;
    UiFrameInput::NextFrame(
        UiFrameInput::FromPlatformInput(size, static_cast<float>(Time::unscaledDeltaTime()), includeMouse));
}

} // namespace Platform
