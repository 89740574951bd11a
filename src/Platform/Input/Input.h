#pragma once
// What the player does, as the game reads it: named axes and buttons of the input map, keys by code, the mouse,
// the fingers on the screen, game pads, motion sensors and typed text.
//
// The device layer (and the script driver, and tests) post events at any time; BeginFrame applies them in order,
// once per rendered frame, so that everything read during one frame agrees. Positions are pixels with the origin
// at the bottom left of the screen, y up.
//
// A press is never lost: a key or button that went down and up between two frames still reads as held (GetButton,
// GetKey, GetAxisRaw) for the rest of that frame and every frame after it until the end of the first fixed step of
// a later frame. So a tap shorter than a fixed step reaches the fixed step that follows it, whether the game reads
// it in FixedUpdate or once per frame and merges it at the next fixed step. The frame loop calls EndFixedStep after
// every fixed step for that.
//
// A finger that touched and lifted within one frame is in the touch list for that frame as Began and for the next
// one as Ended. With simulateTouchWithMouse (the default) the left mouse button is a finger too (MouseFingerId).
// Main thread only.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/InputMap.h"
#include "Platform/Input/KeyCode.h"

namespace Platform {

struct Touch
{
    int fingerId = 0;
    glm::vec2 position{0, 0};      // pixels, origin bottom left
    glm::vec2 deltaPosition{0, 0}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// One thing the player did, as a device reports it.
struct InputEvent
{
    enum class Kind
    {
        KeyDown,       // key
        KeyUp,         // key
        MouseMove,     // position
        MouseDown,     // key: Mouse0..Mouse2
        MouseUp,       // key
        TouchDown,     // id, position: a new finger, or one already down moving there
        TouchMove,     // id, position
        TouchUp,       // id
        TouchCancel,   // id
        PadAdded,      // pad (1-based slot), text: the pad's name
        PadRemoved,    // pad
        PadButtonDown, // pad, padButton
        PadButtonUp,   // pad, padButton
        PadAxisMove,   // pad, padAxis, value
        Text,          // text
        Acceleration,  // vector, in units of the earth's gravity
        Gravity,       // vector: the gravity part of the acceleration (a device with a gyroscope)
        ReleaseAll,    // the window lost the keyboard: every key, button and finger goes up
    };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int id = 0;
    int pad = 0;
    PadButton padButton = PadButton::None;
    PadAxis padAxis = PadAxis::None;
    float value = 0;
    glm::vec2 position{0, 0};
    glm::vec3 vector{0, 0, 0};
    std::string text;
};

class Input
{
public:
    static constexpr int MouseFingerId = 1000;
    static constexpr int MaxPads = 8;

    // ---- set-up and the frame loop ----
    // Replaces the input map (the application loads assets/input.json). Smoothed values restart at 0.
    static void SetMap(const InputMap& map);
    static const InputMap& map();
    // Queues an event; it takes effect at the next BeginFrame.
    static void Post(InputEvent event);
    // Applies the queued events and advances the smoothed axes by `unscaledDeltaTime` seconds.
    static void BeginFrame(float unscaledDeltaTime);
    // Called by the frame loop after every fixed step: releases the presses latched before this frame.
    static void EndFixedStep();
    // Forgets everything: map, pads, keys, fingers, events, handlers. Every test starts here.
    static void Reset();

    // ---- an overlay that takes all input ----
    // While captured (a full-screen advertisement shows), everything below reads as untouched: no key, button,
    // pad, finger or typed text. A key or finger already down when the capture begins, or pressed during it,
    // stays unseen until it is released, so nothing pressed over the overlay reaches the game afterwards.
    static void SetCaptured(bool captured);
    static bool captured();
    // Reads through the capture while it lives: the overlay's own interface sees the input as it is.
    class ReadThrough
    {
    public:
        ReadThrough();
        ~ReadThrough();
        ReadThrough(const ReadThrough&) = delete;
        ReadThrough& operator=(const ReadThrough&) = delete;

    private:
        bool previous;
    };

    // ---- named axes and buttons of the map ----
    // Smoothed value in -1..1 (digital axes move by sensitivity and gravity; pad axes as they stand).
    static float GetAxis(std::string_view name);
    // Unsmoothed: -1, 0 or 1 for keys, the dead-zoned value for pad axes.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    // Went down / up during this frame's events.
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Whether the map has an entry of that name (reading an unknown name logs one error and reads 0).
    static bool HasAxis(std::string_view name);

    // ---- keys and mouse ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed during this frame's events.
    static const std::string& inputString();
    // The key of a name ("Space", "LeftArrow", "A"); None when there is no such key.
    static KeyCode KeyFromName(std::string_view name);

    // ---- fingers ----
    static bool simulateTouchWithMouse;
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // ---- game pads ----
    // Connected pads by 1-based slot; a pad keeps its slot while connected, a new one takes the lowest free slot.
    static std::vector<int> connectedPads();
    static std::string PadName(int pad);
    static bool GetPadButton(int pad, PadButton button);
    static float GetPadAxis(int pad, PadAxis axis); // as reported, before any dead zone
    // Asks pad `pad` (0: every pad) to rumble with the two motor strengths (0..1) for `seconds`. Returns whether
    // a device took the request; without a rumble output it is only remembered (lastRumble).
    static bool Rumble(int pad, float lowFrequency, float highFrequency, float seconds);
    struct RumbleRequest
    {
        int pad = 0;
        float lowFrequency = 0, highFrequency = 0, seconds = 0;
        int count = 0; // requests made since Reset
    };
    static const RumbleRequest& lastRumble();
    using RumbleOutput = std::function<bool(int pad, float low, float high, float seconds)>;
    static void SetRumbleOutput(RumbleOutput output);

    // ---- motion ----
    // The device's acceleration in units of the earth's gravity (x right, y up the screen, z out of it);
    // (0, 0, 0) on a machine without an accelerometer.
    static glm::vec3 acceleration();
    static bool gyroscopePresent();
    // The gravity part of the acceleration, when a gyroscope is present; else (0, 0, 0).
    static glm::vec3 gyroscopeGravity();
};

} // namespace Platform
