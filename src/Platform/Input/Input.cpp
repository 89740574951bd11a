/*
 * Turns queued device events into one picture of keys, mouse, fingers, pads, sensors and text per
 * frame, and answers the game's reads from it. Post only queues; BeginFrame opens a new frame
 * number, ages the fingers, applies the events in order, rebuilds the touch lists and last moves
 * the smoothed axes. The state, apart from simulateTouchWithMouse, lives in one InputState reached
 * through S(). Presses and releases are stamped with the frame number, so down and up edges need
 * no clearing between frames. Under a capture events are still applied, while Seen, the unseen
 * marks and the separate touch lists decide what a reader gets.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>

#include "Platform/Log/Log.h"

namespace Platform {

namespace {

// One key or button. `latched` keeps a press visible after its release until a later frame's fixed step ran.
struct ButtonState
{
    bool held = false;
    bool latched = false;
    // Frame of the press that set the latch; EndFixedStep keeps the latch while this is still the
    // current frame.
    uint64_t latchFrame = 0;
    // The frames of the last press and release. 0 means none yet, as BeginFrame counts from 1
    // before it applies events.
    uint64_t downFrame = 0;
    uint64_t upFrame = 0;
    bool unseen = false; // pressed before or during a capture: hidden from the game until it is released

    // A tap released within its own frame has held false and latched true, so it still counts as
    // held here.
    bool Held() const { return held || latched; }
};

// One pad slot. Adding or removing a pad replaces the whole slot, so no held button or axis value
// passes from one pad to the next.
struct Pad
{
    bool connected = false;
    std::string name;
    std::array<ButtonState, static_cast<size_t>(PadButton::Count)> buttons{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
};

// A finger with the bookkeeping the public Touch lacks. It stays in the list for the frame in
// which it shows Ended or Canceled, and AdvanceFingers drops it at the start of the next.
struct Finger
{
    Touch touch;
    // Position at the start of the frame; the frame's delta is measured from here, however many
    // moves arrive.
    glm::vec2 previous{0, 0};
    bool endNextFrame = false; // lifted in the frame it began: shown Began now, Ended next frame
    TouchPhase endPhase = TouchPhase::Ended;
    bool unseen = false; // down before or during a capture: hidden from the game until it ends
};

// One binding of the map with its running value. Several entries may share a name, and each is
// smoothed on its own.
struct AxisEntry
{
    InputAxis axis;
    float smoothed = 0;
};

struct InputState
{
    InputMap map;
    std::vector<AxisEntry> entries;
    // Names already logged as missing, so that a read repeated every frame logs once; SetMap
    // empties it.
    std::set<std::string, std::less<>> reportedUnknown;
    std::vector<InputEvent> queue;
    uint64_t frame = 0;
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<Pad, Input::MaxPads + 1> pads{}; // by slot; [0] unused
    glm::vec2 mouse{0, 0};
    std::vector<Finger> fingers;
    std::vector<Touch> touches;    // what the game sees
    std::vector<Touch> allTouches; // every finger, as read through a capture
    std::string text;
    bool captured = false;
    bool readThrough = false;
    glm::vec3 acceleration{0, 0, 0};
    glm::vec3 gravity{0, 0, 0};
    bool gyroscope = false;
    Input::RumbleRequest lastRumble;
    Input::RumbleOutput rumbleOutput;
};

// The state is built on the first call, so it is ready even for a caller that runs during static
// initialisation.
InputState& S()
{
    static InputState state;
    return state;
}

// Whether the reader sees this key or button: nothing is seen under a capture, except when read through it.
bool Seen(const ButtonState& b)
{
    return S().readThrough || (!S().captured && !b.unseen);
}

// Null for None and for values outside the key array, which lets callers pass an unbound key
// without checking it first. Mouse buttons are stored here too, as key codes.
ButtonState* KeyState(KeyCode key)
{
    const auto index = static_cast<size_t>(key);
    if (key == KeyCode::None || index >= S().keys.size())
        return nullptr;
    return &S().keys[index];
}

// Null unless the slot is in 1..MaxPads, a pad is connected there and the button is a real one.
// Pad 0 gives null as well: callers that take it as "any pad" loop over the slots themselves.
const ButtonState* PadButtonState(int pad, PadButton button)
{
    const auto index = static_cast<size_t>(button);
    if (pad < 1 || pad > Input::MaxPads || button == PadButton::None || index >= S().pads[pad].buttons.size() ||
        !S().pads[pad].connected)
        return nullptr;
    return &S().pads[pad].buttons[index];
}

void Press(ButtonState& b)
{
    // A repeated down event for a held key must not renew downFrame, or GetKeyDown would report
    // the key again while it stays down.
    if (b.held)
        return;
    b.held = true;
    // Set anew on every press: a press during a capture is hidden, and the first press after it
    // clears the mark left by an earlier one.
    b.unseen = S().captured;
    b.latched = true;
    b.latchFrame = S().frame;
    b.downFrame = S().frame;
}

// Leaves the latch, so a tap stays readable, and leaves the unseen mark, so the release of a
// hidden press is hidden too.
void Release(ButtonState& b)
{
    if (!b.held)
        return;
    b.held = false;
    b.upFrame = S().frame;
}

bool KeyHeld(KeyCode key)
{
    const ButtonState* b = KeyState(key);
    return b && b->Held() && Seen(*b);
}

bool WentDown(const ButtonState& b)
{
    // Before the first BeginFrame the frame number is 0 and equals the initial downFrame of every
    // button; without the first test all of them would read as just pressed.
    return S().frame > 0 && b.downFrame == S().frame && Seen(b);
}

// A press and release applied in the same frame make both this and WentDown true for that frame.
bool WentUp(const ButtonState& b)
{
    return S().frame > 0 && b.upFrame == S().frame && Seen(b);
}

// Whether a pad button is held on the entry's pad (0: any pad).
bool PadHeld(int pad, PadButton button)
{
    if (button == PadButton::None)
        return false;
    if (pad != 0) {
        const ButtonState* b = PadButtonState(pad, button);
        return b && b->Held() && Seen(*b);
    }
    for (int p = 1; p <= Input::MaxPads; ++p)
        if (const ButtonState* b = PadButtonState(p, button); b && b->Held() && Seen(*b))
            return true;
    return false;
}

// Runs the test on one slot or on all: pad 3 loops from 3 to 3, pad 0 from 1 to MaxPads. Slots
// without a pad are passed over through the null from PadButtonState.
template <class Test>
bool AnyPadButton(int pad, PadButton button, Test test)
{
    for (int p = (pad ? pad : 1); p <= (pad ? pad : Input::MaxPads); ++p)
        if (const ButtonState* b = PadButtonState(p, button); b && test(*b))
            return true;
    return false;
}

// Rescales what lies outside the dead zone to start at 0, so the value doesn't jump at the edge.
// With a dead zone of 0.2, 0.1 gives 0, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
float DeadZoned(float value, float deadZone)
{
    const float magnitude = std::fabs(value);
    if (magnitude < deadZone || magnitude == 0.0f)
        return 0.0f;
    // A dead zone of 1 or more would divide by zero or a negative number; a value that still
    // reaches it counts as full deflection.
    const float scaled = deadZone < 1.0f ? (magnitude - deadZone) / (1.0f - deadZone) : 1.0f;
    return std::copysign(std::min(scaled, 1.0f), value);
}

// Takes the strongest deflection among the pads the entry listens to; on a tie the lowest slot
// wins.
float PadAxisValue(const InputAxis& a)
{
    if (a.axis == PadAxis::None || (S().captured && !S().readThrough))
        return 0.0f;
    const auto index = static_cast<size_t>(a.axis);
    float best = 0.0f;
    // An entry for a slot above MaxPads gets an empty range, since the upper bound is cut to
    // MaxPads, and so reads 0.
    for (int p = (a.pad ? a.pad : 1); p <= (a.pad ? std::min(a.pad, Input::MaxPads) : Input::MaxPads); ++p) {
        if (p < 1 || !S().pads[p].connected)
            continue;
        const float v = DeadZoned(S().pads[p].axes[index], a.deadZone);
        if (std::fabs(v) > std::fabs(best))
            best = v;
    }
    return a.invert ? -best : best;
}

bool PositiveHeld(const InputAxis& a)
{
    return KeyHeld(a.positiveButton) || KeyHeld(a.altPositiveButton) || PadHeld(a.pad, a.positivePadButton);
}

// Opposite directions held together cancel to 0. Inversion comes last, so it swaps the sign of the
// result and not the bindings.
float DigitalValue(const InputAxis& a)
{
    const bool negative =
        KeyHeld(a.negativeButton) || KeyHeld(a.altNegativeButton) || PadHeld(a.pad, a.negativePadButton);
    const float v = (PositiveHeld(a) ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    return a.invert ? -v : v;
}

float RawValue(const AxisEntry& e)
{
    return e.axis.type == InputAxisType::PadAxis ? PadAxisValue(e.axis) : DigitalValue(e.axis);
}

// Moves the value towards the keys' target, by sensitivity per second while a direction is held
// and by gravity per second back to 0. With sensitivity 3 and dt 0.1, a held positive key gives
// 0.3, 0.6, 0.9 and then 1, as the step is clamped at the target.
void Smooth(AxisEntry& e, float dt)
{
    if (e.axis.type != InputAxisType::KeyOrButton)
        return;
    const float target = DigitalValue(e.axis);
    float& v = e.smoothed;
    // Snap drops the old direction at once on a reversal. From -0.8 towards 1 with a step of 0.3,
    // the value becomes 0.3 with snap and -0.5 without.
    if (e.axis.snap && target != 0.0f && v != 0.0f && (target > 0) != (v > 0))
        v = 0.0f;
    if (target != 0.0f) {
        const float step = e.axis.sensitivity * dt;
        v = target > v ? std::min(target, v + step) : std::max(target, v - step);
    } else {
        const float step = e.axis.gravity * dt;
        v = v > 0 ? std::max(0.0f, v - step) : std::min(0.0f, v + step);
    }
}

// Entries of a name; an unknown name is reported once.
template <class Visit>
bool ForEntries(std::string_view name, Visit visit)
{
    bool found = false;
    // No early exit: every entry of the name is visited, so one name can combine bindings for keys
    // and for pads.
    for (AxisEntry& e : S().entries)
        if (e.axis.name == name) {
            found = true;
            visit(e);
        }
    if (!found && !S().reportedUnknown.contains(name)) {
        S().reportedUnknown.emplace(name);
        Log::Error("Input axis '{}' is not set up in the input map", name);
    }
    return found;
}

// The entry with the largest magnitude wins, whatever its sign; on a tie the earlier one in the
// map does. Pad axes have no smoothed value, so they are read raw in both modes.
float Strongest(std::string_view name, bool smoothed)
{
    float best = 0.0f;
    ForEntries(name, [&](AxisEntry& e) {
        const float v = smoothed && e.axis.type == InputAxisType::KeyOrButton ? e.smoothed : RawValue(e);
        if (std::fabs(v) > std::fabs(best))
            best = v;
    });
    return best;
}

// Whether any positive key or pad button of the name passes `test`.
template <class Test>
bool AnyButton(std::string_view name, Test test)
{
    bool result = false;
    ForEntries(name, [&](AxisEntry& e) {
        // Only the positive bindings make a name a button; the negative ones count for axis values
        // alone.
        for (KeyCode k : {e.axis.positiveButton, e.axis.altPositiveButton})
            if (const ButtonState* b = KeyState(k); b && test(*b))
                result = true;
        if (e.axis.positivePadButton != PadButton::None && AnyPadButton(e.axis.pad, e.axis.positivePadButton, test))
            result = true;
    });
    return result;
}

// The pointer goes into the fingers vector, so it must not be kept across an insertion or an
// erase.
Finger* FindFinger(int id)
{
    for (Finger& f : S().fingers)
        if (f.touch.fingerId == id)
            return &f;
    return nullptr;
}

void FingerDown(int id, glm::vec2 position)
{
    Finger* f = FindFinger(id);
    // A finger already down only moves. Keeping its phase means a repeated down event doesn't show
    // a second Began.
    if (f && f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled) {
        f->touch.position = position;
        return;
    }
    if (f) // lifted last frame and down again: the new touch replaces its end
        *f = Finger{};
    else
        f = &S().fingers.emplace_back();
    f->touch.fingerId = id;
    f->touch.position = position;
    f->touch.phase = TouchPhase::Began;
    f->previous = position;
    f->unseen = S().captured;
}

void FingerMove(int id, glm::vec2 position)
{
    Finger* f = FindFinger(id);
    if (f && f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled)
        f->touch.position = position;
}

void FingerUp(int id, TouchPhase phase)
{
    Finger* f = FindFinger(id);
    if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled)
        return;
    // The list shows one phase per finger and frame, so ending a finger at once would hide its
    // Began. Down and up in frame 5 read as Began in frame 5 and Ended in frame 6, and the finger
    // is gone in frame 7.
    if (f->touch.phase == TouchPhase::Began) {
        f->endNextFrame = true;
        f->endPhase = phase;
    } else {
        f->touch.phase = phase;
    }
}

// Changes the state by one event. Order matters: a mouse press puts its finger where the last
// applied move left the pointer. Pad events for a slot out of range or without a pad are dropped.
void Apply(const InputEvent& e)
{
    InputState& s = S();
    switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::MouseDown:
        if (ButtonState* b = KeyState(e.key))
            Press(*b);
        if (e.kind == InputEvent::Kind::MouseDown && e.key == KeyCode::Mouse0 && Input::simulateTouchWithMouse)
            FingerDown(Input::MouseFingerId, s.mouse);
        break;
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::MouseUp:
        if (ButtonState* b = KeyState(e.key))
            Release(*b);
        // Doesn't ask for simulateTouchWithMouse, so a mouse finger still lifts if the setting was
        // turned off while the button was down. Without such a finger the call does nothing.
        if (e.kind == InputEvent::Kind::MouseUp && e.key == KeyCode::Mouse0)
            FingerUp(Input::MouseFingerId, TouchPhase::Ended);
        break;
    case InputEvent::Kind::MouseMove:
        s.mouse = e.position;
        FingerMove(Input::MouseFingerId, e.position);
        break;
    case InputEvent::Kind::TouchDown:
        FingerDown(e.id, e.position);
        break;
    case InputEvent::Kind::TouchMove:
        FingerMove(e.id, e.position);
        break;
    case InputEvent::Kind::TouchUp:
        FingerUp(e.id, TouchPhase::Ended);
        break;
    case InputEvent::Kind::TouchCancel:
        FingerUp(e.id, TouchPhase::Canceled);
        break;
    case InputEvent::Kind::PadAdded:
        if (e.pad >= 1 && e.pad <= Input::MaxPads) {
            s.pads[e.pad] = Pad{};
            s.pads[e.pad].connected = true;
            s.pads[e.pad].name = e.text;
        }
        break;
    case InputEvent::Kind::PadRemoved:
        if (e.pad >= 1 && e.pad <= Input::MaxPads)
            s.pads[e.pad] = Pad{};
        break;
    case InputEvent::Kind::PadButtonDown:
    case InputEvent::Kind::PadButtonUp:
        if (e.pad >= 1 && e.pad <= Input::MaxPads && s.pads[e.pad].connected && e.padButton != PadButton::None &&
            e.padButton < PadButton::Count) {
            ButtonState& b = s.pads[e.pad].buttons[static_cast<size_t>(e.padButton)];
            e.kind == InputEvent::Kind::PadButtonDown ? Press(b) : Release(b);
        }
        break;
    case InputEvent::Kind::PadAxisMove:
        if (e.pad >= 1 && e.pad <= Input::MaxPads && s.pads[e.pad].connected && e.padAxis != PadAxis::None &&
            e.padAxis < PadAxis::Count)
            s.pads[e.pad].axes[static_cast<size_t>(e.padAxis)] = std::clamp(e.value, -1.0f, 1.0f);
        break;
    case InputEvent::Kind::Text:
        s.text += e.text;
        break;
    case InputEvent::Kind::Acceleration:
        s.acceleration = e.vector;
        break;
    case InputEvent::Kind::Gravity:
        s.gravity = e.vector;
        s.gyroscope = true;
        break;
    // Goes through Release and FingerUp, so the frame shows ordinary up edges and canceled
    // touches, and latched taps survive. Pad axes keep their last reported values.
    case InputEvent::Kind::ReleaseAll:
        for (ButtonState& b : s.keys)
            Release(b);
        for (Pad& p : s.pads)
            for (ButtonState& b : p.buttons)
                Release(b);
        for (Finger& f : s.fingers)
            FingerUp(f.touch.fingerId, TouchPhase::Canceled);
        break;
    }
}

void AdvanceFingers()
{
    InputState& s = S();
    // Erasing comes before the deferred ends are applied below; the other way round, a finger
    // lifted in its first frame would be dropped before anyone saw it end.
    std::erase_if(s.fingers, [](const Finger& f) {
        return (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled) && !f.endNextFrame;
    });
    for (Finger& f : s.fingers) {
        f.previous = f.touch.position;
        if (f.endNextFrame) {
            f.endNextFrame = false;
            f.touch.phase = f.endPhase;
        } else {
            // Only a starting assumption: ClassifyFingers turns it into Moved if this frame's
            // events changed the position.
            f.touch.phase = TouchPhase::Stationary;
        }
    }
}

// Settles phases and deltas and rebuilds both touch lists. It can run again within a frame, as
// SetCaptured makes it do, because a second run finds the same phases and deltas.
void ClassifyFingers()
{
    InputState& s = S();
    s.touches.clear();
    s.allTouches.clear();
    for (Finger& f : s.fingers) {
        if (f.touch.phase == TouchPhase::Stationary && f.touch.position != f.previous)
            f.touch.phase = TouchPhase::Moved;
        f.touch.deltaPosition = f.touch.phase == TouchPhase::Began ? glm::vec2(0) : f.touch.position - f.previous;
        s.allTouches.push_back(f.touch);
        if (!f.unseen && !s.captured)
            s.touches.push_back(f.touch);
    }
}

// Every key and every pad button.
template <class Visit>
void ForEachButton(Visit visit)
{
    for (ButtonState& b : S().keys)
        visit(b);
    for (Pad& p : S().pads)
        for (ButtonState& b : p.buttons)
            visit(b);
}

} // namespace

bool Input::simulateTouchWithMouse = true;

// Held keys and pads are not part of the map, so a key that is down stays down and acts through
// the new bindings at once.
void Input::SetMap(const InputMap& map)
{
    S().map = map;
    S().entries.clear();
    for (const InputAxis& a : map.axes)
        S().entries.push_back({a, 0.0f});
    S().reportedUnknown.clear();
}

const InputMap& Input::map()
{
    return S().map;
}

void Input::Post(InputEvent event)
{
    S().queue.push_back(std::move(event));
}

void Input::BeginFrame(float unscaledDeltaTime)
{
    InputState& s = S();
    // Must come before the events are applied, since Press and Release stamp this number and the
    // edge tests compare with it.
    ++s.frame;
    s.text.clear();
    AdvanceFingers();
    std::vector<InputEvent> events;
    // Takes the whole batch and leaves the queue empty, so whatever is posted from here on waits
    // for the next frame.
    events.swap(s.queue);
    for (const InputEvent& e : events)
        Apply(e);
    ClassifyFingers();
    // A negative time would push the smoothed values away from their targets.
    const float dt = std::max(0.0f, unscaledDeltaTime);
    // Runs after the events, so a key pressed in this frame already moves its axis in this frame.
    for (AxisEntry& e : s.entries)
        Smooth(e, dt);
}

// A press from frame 10 outlasts all fixed steps run in frame 10 and loses its latch at the end of
// the first one in frame 11 or later. A key still down goes on reading as held through its held
// flag.
void Input::EndFixedStep()
{
    const uint64_t frame = S().frame;
    ForEachButton([frame](ButtonState& b) {
        if (b.latched && b.latchFrame < frame)
            b.latched = false;
    });
}

void Input::SetCaptured(bool captured)
{
    InputState& s = S();
    // Marks are set only when a capture begins; calling again with true changes no button or
    // finger. Ending it clears no marks, so what was down stays hidden.
    if (captured && !s.captured) {
        // What is down now was meant for the game or the overlay's opening: it stays with neither.
        ForEachButton([](ButtonState& b) {
            b.unseen = b.unseen || b.held || b.latched;
            b.latched = false;
        });
        for (Finger& f : s.fingers)
            f.unseen = true;
    }
    s.captured = captured;
    ClassifyFingers();
}

bool Input::captured()
{
    return S().captured;
}

// Saves the former setting and the destructor puts it back, so these objects can be nested: the
// inner one's end doesn't cut off the outer one's view.
Input::ReadThrough::ReadThrough() : previous(S().readThrough)
{
    S().readThrough = true;
}

Input::ReadThrough::~ReadThrough()
{
    S().readThrough = previous;
}

void Input::Reset()
{
    S() = InputState{};
    // This setting is a static member outside InputState, so replacing the state doesn't restore
    // it.
    simulateTouchWithMouse = true;
}

float Input::GetAxis(std::string_view name)
{
    return Strongest(name, true);
}

float Input::GetAxisRaw(std::string_view name)
{
    return Strongest(name, false);
}

bool Input::GetButton(std::string_view name)
{
    return AnyButton(name, [](const ButtonState& b) { return b.Held() && Seen(b); });
}

bool Input::GetButtonDown(std::string_view name)
{
    return AnyButton(name, WentDown);
}

bool Input::GetButtonUp(std::string_view name)
{
    return AnyButton(name, WentUp);
}

// Searches the entries directly and not through ForEntries, so asking about a missing name logs
// nothing.
bool Input::HasAxis(std::string_view name)
{
    return std::any_of(S().entries.begin(), S().entries.end(), [&](const AxisEntry& e) { return e.axis.name == name; });
}

bool Input::GetKey(KeyCode key)
{
    return KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    const ButtonState* b = KeyState(key);
    return b && WentDown(*b);
}

bool Input::GetKeyUp(KeyCode key)
{
    const ButtonState* b = KeyState(key);
    return b && WentUp(*b);
}

// Counts on the codes of the three mouse buttons following each other from Mouse0. Other numbers
// become None, which reads as not pressed.
static KeyCode MouseKey(int button)
{
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                      : KeyCode::None;
}

bool Input::GetMouseButton(int button)
{
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button)
{
    return GetKeyUp(MouseKey(button));
}

glm::vec2 Input::mousePosition()
{
    return S().mouse;
}

// Mouse buttons count too, as they sit in the key array. Slots without a pad need no test, because
// their buttons are in the initial, released state.
bool Input::anyKey()
{
    for (const ButtonState& b : S().keys)
        if (b.Held() && Seen(b))
            return true;
    for (int p = 1; p <= MaxPads; ++p)
        for (const ButtonState& b : S().pads[p].buttons)
            if (b.Held() && Seen(b))
                return true;
    return false;
}

bool Input::anyKeyDown()
{
    for (const ButtonState& b : S().keys)
        if (WentDown(b))
            return true;
    for (int p = 1; p <= MaxPads; ++p)
        for (const ButtonState& b : S().pads[p].buttons)
            if (WentDown(b))
                return true;
    return false;
}

const std::string& Input::inputString()
{
    // The function returns a reference, so the hidden case needs an empty string that outlives the
    // call.
    static const std::string none;
    return S().captured && !S().readThrough ? none : S().text;
}

// Compares names without regard to case, so "space" finds Space. The enum's closing Count entry is
// passed over, as it is no key.
KeyCode Input::KeyFromName(std::string_view name)
{
    const Reflect::TypeInfo& type = Reflect::TypeOf<KeyCode>();
    for (const Reflect::EnumMember& m : type.members) {
        if (m.name.size() != name.size() || m.name == "Count")
            continue;
        bool same = true;
        // The casts are needed because std::tolower is undefined for negative values, which a
        // plain char can hold.
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(m.name[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same)
            return static_cast<KeyCode>(m.value);
    }
    return KeyCode::None;
}

int Input::touchCount()
{
    return static_cast<int>(touches().size());
}

// An index outside the list, a negative one included, makes at() throw std::out_of_range.
const Touch& Input::GetTouch(int index)
{
    return touches().at(static_cast<size_t>(index));
}

// Both lists are rebuilt by BeginFrame and SetCaptured, so a reference to a single touch must not
// be kept past either call.
const std::vector<Touch>& Input::touches()
{
    return S().readThrough ? S().allTouches : S().touches;
}

std::vector<int> Input::connectedPads()
{
    std::vector<int> out;
    for (int p = 1; p <= MaxPads; ++p)
        if (S().pads[p].connected)
            out.push_back(p);
    return out;
}

std::string Input::PadName(int pad)
{
    // A valid slot without a pad gives an empty name too, since removal resets the slot.
    return pad >= 1 && pad <= MaxPads ? S().pads[pad].name : std::string();
}

// Pad 0 doesn't mean any pad here, unlike in the map's entries; it reads false.
bool Input::GetPadButton(int pad, PadButton button)
{
    const ButtonState* b = PadButtonState(pad, button);
    return b && b->Held() && Seen(*b);
}

float Input::GetPadAxis(int pad, PadAxis axis)
{
    if (pad < 1 || pad > MaxPads || !S().pads[pad].connected || axis == PadAxis::None || axis >= PadAxis::Count ||
        (S().captured && !S().readThrough))
        return 0.0f;
    return S().pads[pad].axes[static_cast<size_t>(axis)];
}

// The request is recorded with its limits applied before the output is called, so lastRumble and
// its count also cover requests that no device took.
bool Input::Rumble(int pad, float lowFrequency, float highFrequency, float seconds)
{
    RumbleRequest& r = S().lastRumble;
    r.pad = pad;
    r.lowFrequency = std::clamp(lowFrequency, 0.0f, 1.0f);
    r.highFrequency = std::clamp(highFrequency, 0.0f, 1.0f);
    r.seconds = std::max(0.0f, seconds);
    ++r.count;
    return S().rumbleOutput && S().rumbleOutput(pad, r.lowFrequency, r.highFrequency, r.seconds);
}

const Input::RumbleRequest& Input::lastRumble()
{
    return S().lastRumble;
}

void Input::SetRumbleOutput(RumbleOutput output)
{
    S().rumbleOutput = std::move(output);
}

glm::vec3 Input::acceleration()
{
    return S().acceleration;
}

// Turns true with the first gravity event and stays so until Reset.
bool Input::gyroscopePresent()
{
    return S().gyroscope;
}

glm::vec3 Input::gyroscopeGravity()
{
    return S().gyroscope ? S().gravity : glm::vec3(0);
}

} // namespace Platform
