/*
 * Drains SDL's event queue once a frame and turns the events into platform input events,
 * application notifications and pad slot changes. Control runs from BeginFrame through HandleEvent
 * to Post, and InputDriver::BeginFrame then applies what was posted; the Inject methods join the
 * same path at Post. Positions depend on `size` and `pointScale`, which RefreshSize must bring up
 * to date before events are read. SDL's own ids for fingers, pads and sensors are looked up in
 * `fingers`, `pads` and `sensors`, so that the game sees small, stable numbers. Rumble flows the
 * other way, from Input back through a callback that lives as long as the object.
 */
#include "Devices/Input/SdlInput.h"

#include <cmath>

#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"

namespace Devices {

using Platform::Input;
using Platform::InputEvent;
using Platform::KeyCode;
using Platform::PadAxis;
using Platform::PadButton;
using Kind = Platform::InputEvent::Kind;

namespace {

constexpr float EarthGravity = 9.80665f;

// Letters, digits, F1 to F12 and keypad 1 to 9 are mapped by their offset from the first key of
// the run: SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. This relies on KeyCode listing each
// run in the same unbroken order. A key found nowhere gives None, which HandleEvent reports as not
// handled.
KeyCode KeyOf(SDL_Keycode sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    // Keypad 0 isn't in this run because SDL numbers it after keypad 9; the table below holds it.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    // Static, so the map is built on the first key that reaches it and reused afterwards.
    static const std::map<SDL_Keycode, KeyCode> others = {
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
        {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
        {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_EQUALS, KeyCode::Equals},
        {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
        {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
        {SDLK_BACKSLASH, KeyCode::Backslash},
        {SDLK_SEMICOLON, KeyCode::Semicolon},
        {SDLK_QUOTE, KeyCode::Quote},
        {SDLK_COMMA, KeyCode::Comma},
        {SDLK_PERIOD, KeyCode::Period},
        {SDLK_SLASH, KeyCode::Slash},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_CAPSLOCK, KeyCode::CapsLock},
        {SDLK_AC_BACK, KeyCode::Escape}, // a phone's back button
    };
    auto it = others.find(sym);
    return it == others.end() ? KeyCode::None : it->second;
}

// Buttons without a counterpart give None, and HandleEvent then drops the event.
PadButton PadButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DPadRight;
    default:
        return PadButton::None;
    }
}

PadAxis PadAxisOf(Uint8 axis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return PadAxis::RightTrigger;
    default:
        return PadAxis::None;
    }
}

// SDL counts left, middle, right, whereas the platform's order is left, right, middle; hence a
// table and not arithmetic. Extra buttons, such as the side ones, give None.
KeyCode MouseButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT:
        return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE:
        return KeyCode::Mouse2;
    default:
        return KeyCode::None;
    }
}

// Builds an event of the given kind, lets `fill` set the fields that kind needs, and passes it on.
// `fill` runs before Post returns, so callers may capture their locals by reference.
void Post(Kind kind, auto fill)
{
    InputEvent e;
    e.kind = kind;
    fill(e);
    Input::Post(std::move(e));
}

} // namespace

SdlInput::SdlInput(SDL_Window* window_) : window(window_)
{
    // SDL announces pads that are already plugged in as added events, so they are opened through
    // AddPad when the queue is first read, not here.
    padsOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
    if (!padsOpen)
        Log::Info("Game pads are not available: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        OpenSensors();
    RefreshSize();
    // The callback captures `this`; the destructor has to take it back before the object goes.
    Input::SetRumbleOutput(
        [this](int pad, float low, float high, float seconds) { return RumblePads(pad, low, high, seconds); });
}

SdlInput::~SdlInput()
{
    // Cleared first, so that no rumble request can reach pads that are about to be closed.
    // Controllers and sensors are then closed before their subsystems are shut down.
    Input::SetRumbleOutput(nullptr);
    for (PadSlot& slot : pads)
        if (slot.controller)
            SDL_GameControllerClose(slot.controller);
    for (auto& [id, sensor] : sensors)
        SDL_SensorClose(sensor);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (padsOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void SdlInput::OpenSensors()
{
    // `i` is a device index, good just for asking about and opening a device. Updates carry the
    // instance id instead, so that is the key stored in the map.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO)
            continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            sensors[SDL_SensorGetInstanceID(sensor)] = sensor;
            // Turns true once a gyroscope has really been opened, and stays true if a later sensor
            // is something else. The flag decides whether HandleEvent posts gravity.
            gyroscope = gyroscope || type == SDL_SENSOR_GYRO;
        }
    }
}

// Reads the window's size in points and its drawable size in pixels. A window of 800 x 600 points
// with a drawable of 1600 x 1200 gives size {1600, 1200} and pointScale {2, 2}. Without a window
// it leaves the values from SetScreenSize alone.
void SdlInput::RefreshSize()
{
    if (!window)
        return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // With no drawable size reported, points are taken as pixels, which makes the scale 1.
    if (pw <= 0 || ph <= 0) {
        pw = w;
        ph = h;
    }
    // An empty area keeps the last good size, so `size` stays positive for the code that scales by
    // it.
    if (pw > 0 && ph > 0)
        size = {pw, ph};
    pointScale = {w > 0 ? static_cast<float>(pw) / w : 1.0f, h > 0 ? static_cast<float>(ph) / h : 1.0f};
}

void SdlInput::SetScreenSize(int width, int height)
{
    // At least one pixel a side. With a window, the next RefreshSize replaces these values.
    size = {std::max(1, width), std::max(1, height)};
    pointScale = {1, 1};
}

glm::ivec2 SdlInput::ScreenSize() const
{
    return size;
}

// Flips the vertical axis: with a height of 720, y = 700 from the top becomes 20 from the bottom.
// The input must already be in pixels, so callers with window points multiply by pointScale first.
glm::vec2 SdlInput::ToScreen(float x, float y) const
{
    return {x, static_cast<float>(size.y) - y};
}

void SdlInput::BeginFrame()
{
    // Before the loop, because mouse and finger positions are converted with the size as each
    // event is handled.
    RefreshSize();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    // Last, so that what was posted above counts in this frame and not the next.
    InputDriver::BeginFrame();
}

bool SdlInput::HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        Platform::Application::Quit();
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        Platform::Application::NotifyPause(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        Platform::Application::NotifyPause(false);
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The key and button releases may go to another window once focus is lost; without
            // this, keys held at that moment would stay down.
            Post(Kind::ReleaseAll, [](InputEvent&) {});
            Platform::Application::NotifyFocus(false);
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Platform::Application::NotifyFocus(true);
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Refreshed before the callback, so that onResize gets the new size in pixels and not
            // the event's size in points.
            RefreshSize();
            if (onResize)
                onResize(size.x, size.y);
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            Platform::Application::Quit();
            return true;
        default:
            return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is swallowed but counts as handled: holding a key gives one KeyDown.
        // Repeated characters still arrive as text events.
        if (e.key.repeat)
            return true;
        const KeyCode key = KeyOf(e.key.keysym.sym);
        if (key == KeyCode::None)
            return false;
        Post(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, [key](InputEvent& ev) { ev.key = key; });
        return true;
    }
    case SDL_TEXTINPUT: {
        std::string text = e.text.text;
        Post(Kind::Text, [&](InputEvent& ev) { ev.text = std::move(text); });
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) // made from a finger, which counts already
            return true;
        Post(Kind::MouseMove,
             [&](InputEvent& ev) { ev.position = ToScreen(e.motion.x * pointScale.x, e.motion.y * pointScale.y); });
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return true;
        const KeyCode key = MouseButtonOf(e.button.button);
        if (key == KeyCode::None)
            return false;
        const glm::vec2 at = ToScreen(e.button.x * pointScale.x, e.button.y * pointScale.y);
        // The move goes first so that the press or release happens at the place of the click, even
        // if no motion event came before it.
        Post(Kind::MouseMove, [&](InputEvent& ev) { ev.position = at; });
        Post(e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, [key](InputEvent& ev) { ev.key = key; });
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A finger-down event alone may create an id. Motion or release of a finger that isn't in
        // the map gives -1 and is dropped.
        const int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            return true;
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // pixel size and pointScale plays no part. With 1280 x 720, (0.5, 0.25) is (640, 180) from
        // the top left and ends as (640, 540).
        const glm::vec2 at =
            ToScreen(e.tfinger.x * static_cast<float>(size.x), e.tfinger.y * static_cast<float>(size.y));
        const Kind kind = e.type == SDL_FINGERDOWN ? Kind::TouchDown
                          : e.type == SDL_FINGERUP ? Kind::TouchUp
                                                   : Kind::TouchMove;
        Post(kind, [&](InputEvent& ev) {
            ev.id = id;
            ev.position = at;
        });
        // Erased after the event is posted, which frees the number for the next finger.
        if (e.type == SDL_FINGERUP)
            fingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad `which` is a device index; for a removed one it is the instance id. The
        // two aren't interchangeable, hence the different parameter types of AddPad and RemovePad.
        AddPad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        RemovePad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int slot = SlotOf(e.cbutton.which);
        const PadButton button = PadButtonOf(e.cbutton.button);
        if (slot == 0 || button == PadButton::None)
            return true;
        Post(e.type == SDL_CONTROLLERBUTTONDOWN ? Kind::PadButtonDown : Kind::PadButtonUp, [&](InputEvent& ev) {
            ev.pad = slot;
            ev.padButton = button;
        });
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const int slot = SlotOf(e.caxis.which);
        const PadAxis axis = PadAxisOf(e.caxis.axis);
        if (slot == 0 || axis == PadAxis::None)
            return true;
        Post(Kind::PadAxisMove, [&](InputEvent& ev) {
            ev.pad = slot;
            ev.padAxis = axis;
            // SDL's axis runs from -32768 to 32767, so the lowest value divides to slightly below
            // -1 and the clamp brings it back to -1.
            ev.value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        });
        return true;
    }
    case SDL_SENSORUPDATE: {
        auto it = sensors.find(e.sensor.which);
        // Gyroscope readings end here: that sensor's presence matters, its data isn't used.
        if (it == sensors.end() || SDL_SensorGetType(it->second) != SDL_SENSOR_ACCEL)
            return true;
        // The sensor measures what holds the device up: at rest, face up, +9.8 out of the screen. The game
        // reads acceleration in units of gravity pointing the way things fall.
        const glm::vec3 a = -glm::vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) / EarthGravity;
        Post(Kind::Acceleration, [&](InputEvent& ev) { ev.vector = a; });
        if (gyroscope) {
            // A low-pass filter that moves a tenth of the way to each new reading. Starting from 0
            // with a steady -1, it gives -0.1, then -0.19, then -0.271, so shakes fade while the
            // lasting pull remains.
            gravity += (a - gravity) * 0.1f; // the slow part of the acceleration
            Post(Kind::Gravity, [&](InputEvent& ev) { ev.vector = gravity; });
        }
        return true;
    }
    default:
        return false;
    }
}

// Returns the number the game knows a finger by. Touch device and finger id together form the key,
// since two devices may use the same finger id. An unknown finger gets a number if `create` is
// set, otherwise -1.
int SdlInput::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create)
{
    auto it = fingers.find({touch, finger});
    if (it != fingers.end())
        return it->second;
    if (!create)
        return -1;
    // Finds the lowest number not in use: with 0 and 2 taken, 0 is rejected and 1 is free. The
    // break leaves the loop before ++id runs, so `id` is still the free number.
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [key, used] : fingers)
            taken = taken || used == id;
        if (!taken)
            break;
    }
    fingers[{touch, finger}] = id;
    return id;
}

// Opens the pad and gives it the lowest empty slot, counting from 1. A controller that finds no
// place is closed again, so each one kept open is owned by exactly one slot.
void SdlInput::AddPad(int deviceIndex)
{
    if (!padsOpen || !SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("A game pad could not be opened: {}", SDL_GetError());
        return;
    }
    // The instance id is available from the opened controller and, unlike the device index, stays
    // the same while the pad is connected.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (SlotOf(instance) != 0) { // already known (added at start and announced again)
        // SDL counts the opens of a controller, so this undoes the second open and leaves the one
        // in the slot usable.
        SDL_GameControllerClose(controller);
        return;
    }
    for (int slot = 1; slot < static_cast<int>(pads.size()); ++slot)
        if (!pads[slot].controller) {
            pads[slot] = {controller, instance};
            const char* name = SDL_GameControllerName(controller);
            Post(Kind::PadAdded, [&](InputEvent& ev) {
                ev.pad = slot;
                ev.text = name ? name : "Game pad";
            });
            Log::Info("Game pad {} connected: {}", slot, name ? name : "?");
            return;
        }
    // Slot 0 is never filled, so 9 entries hold 8 pads.
    Log::Warning("A game pad was ignored: {} are connected already", pads.size() - 1);
    SDL_GameControllerClose(controller);
}

void SdlInput::RemovePad(SDL_JoystickID instance)
{
    const int slot = SlotOf(instance);
    if (slot == 0)
        return;
    SDL_GameControllerClose(pads[slot].controller);
    // Emptied without moving the others up: when pad 1 goes, pad 2 remains pad 2, and the next pad
    // added takes slot 1.
    pads[slot] = {};
    Post(Kind::PadRemoved, [slot](InputEvent& ev) { ev.pad = slot; });
    Log::Info("Game pad {} disconnected", slot);
}

// Gives 0 for an instance that has no slot. Callers can use that as "unknown" because the search
// and AddPad both start at 1.
int SdlInput::SlotOf(SDL_JoystickID instance) const
{
    for (int slot = 1; slot < static_cast<int>(pads.size()); ++slot)
        if (pads[slot].controller && pads[slot].instance == instance)
            return slot;
    return 0;
}

// Pad 0 addresses every connected pad, another number just that slot. The result is true if at
// least one pad accepted the request, and false when none matched.
bool SdlInput::RumblePads(int pad, float low, float high, float seconds)
{
    bool any = false;
    for (int slot = 1; slot < static_cast<int>(pads.size()); ++slot) {
        if (!pads[slot].controller || (pad != 0 && pad != slot))
            continue;
        const auto strength = [](float v) {
            // Maps 0 to 1 onto SDL's 16-bit range, so 0.5 gives 32768; the clamp keeps values
            // above 1 from wrapping round in the cast.
            return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535));
        };
        const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, seconds) * 1000));
        // The rumble call stands left of `|| any` on purpose: the other way round, the first
        // success would short-circuit and the remaining pads would stay still.
        any = SDL_GameControllerRumble(pads[slot].controller, strength(low), strength(high), ms) == 0 || any;
    }
    return any;
}

// `pixel` is already in pixels, so pointScale isn't applied. The id is used as given and doesn't
// enter `fingers`; it shares its number space with real fingers, which are numbered from 0.
void SdlInput::InjectTouchDown(int id, glm::vec2 pixel)
{
    const glm::vec2 at = ToScreen(pixel.x, pixel.y);
    Post(Kind::TouchDown, [&](InputEvent& ev) {
        ev.id = id;
        ev.position = at;
    });
}

void SdlInput::InjectTouchUp(int id)
{
    Post(Kind::TouchUp, [id](InputEvent& ev) { ev.id = id; });
}

void SdlInput::InjectTap(glm::vec2 pixel, int id)
{
    InjectTouchDown(id, pixel);
    InjectTouchUp(id);
}

bool SdlInput::InjectKey(const std::string& name, bool down)
{
    const KeyCode key = Input::KeyFromName(name);
    if (key == KeyCode::None)
        return false;
    // Mouse buttons are KeyCodes too, but they need the mouse kinds of event. No MouseMove is
    // posted here, unlike for a real click.
    const bool mouse = key == KeyCode::Mouse0 || key == KeyCode::Mouse1 || key == KeyCode::Mouse2;
    Post(mouse ? (down ? Kind::MouseDown : Kind::MouseUp) : (down ? Kind::KeyDown : Kind::KeyUp),
         [key](InputEvent& ev) { ev.key = key; });
    return true;
}

void SdlInput::InjectText(const std::string& text)
{
    Post(Kind::Text, [&](InputEvent& ev) { ev.text = text; });
}

} // namespace Devices
