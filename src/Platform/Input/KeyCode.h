#pragma once
// Names of keys, mouse buttons and game-pad controls, as the input map and the driver scripts write them.
#include <cstdint>

#include "Platform/Reflect/Reflect.h"

namespace Platform {

VELLMOR_ENUM(KeyCode, int32_t, None, Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
             UpArrow, DownArrow, RightArrow, LeftArrow, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7,
             Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3,
             F4, F5, F6, F7, F8, F9, F10, F11, F12, Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6,
             Keypad7, Keypad8, Keypad9, KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide,
             KeypadPeriod, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Minus, Equals,
             LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, BackQuote, CapsLock, Mouse0,
             Mouse1, Mouse2, Count)

// The buttons of a standard game pad (the layout of the common console pads).
VELLMOR_ENUM(PadButton, int32_t, None, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder,
             RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count)

// The analogue controls of a game pad: sticks in -1..1 (x right, y down as the pad reports it), triggers in 0..1.
VELLMOR_ENUM(PadAxis, int32_t, None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count)

// The state of a finger in the frame's touch list.
VELLMOR_ENUM(TouchPhase, int32_t, Began, Moved, Stationary, Ended, Canceled)

} // namespace Platform
