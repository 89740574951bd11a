#pragma once
// A static, per-player snapshot of the current simulated frame's inputs, for interface code that wants
// edge-triggered button queries (pressed this frame, held, released) without a history of its own. The game step
// refreshes it once per frame, before the match step. It is not part of the stored game state.
//
// Players are 1 and 2; buttons are 1 to 12 (Button1 to Button12) and 13 (Start). Other numbers are caller errors
// and throw std::out_of_range. Two names keep their historic meaning: GetButton is "pressed this frame" and
// GetButtonDown is "held since the previous frame".
#include <array>
#include <cstdint>

#include "Core/Input/InputEvents.h"

namespace Ovak3D {

class OvakInput
{
public:
    static constexpr int32_t ButtonSlots = 13; // Button1 to Button12, then Start

    struct PlayerInput
    {
        Fix64 horizontalAxis;
        Fix64 verticalAxis;
        std::array<bool, ButtonSlots> buttonUp{};       // released this frame
        std::array<bool, ButtonSlots> buttonDown{};     // held: pressed now and in the previous frame
        std::array<bool, ButtonSlots> buttonDownOnce{}; // pressed this frame

        // Every button flag false; the axes keep their values.
        void Clear();
    };

    static std::array<PlayerInput, 2> playerInput; // index 0 player 1, 1 player 2

    static Fix64 GetHorizontalAxis(int32_t player);
    static Fix64 GetVerticalAxis(int32_t player);
    static bool GetButton(int32_t player, int32_t buttonNumber);     // pressed this frame
    static bool GetButtonDown(int32_t player, int32_t buttonNumber); // held since the previous frame
    static bool GetButtonUp(int32_t player, int32_t buttonNumber);   // released this frame
    static bool GetStartButton(int32_t player);
    static bool GetStartButtonDown(int32_t player);
    static bool GetStartButtonUp(int32_t player);

    // Refreshes both players from their previous and current dictionaries; a missing (null) pair leaves that
    // player's button flags false and its axes as they were.
    static void UpdateInputValues(const InputDictionary* player1PreviousInputs,
                                  const InputDictionary* player1CurrentInputs,
                                  const InputDictionary* player2PreviousInputs,
                                  const InputDictionary* player2CurrentInputs);
    static void AssignInputValues(int32_t playerIndex, const InputDictionary* previousInputs,
                                  const InputDictionary* currentInputs);

    // Both records back to a fresh start (axes 0, flags false).
    static void Reset();

private:
    static PlayerInput& Player(int32_t player);
    static size_t Slot(int32_t buttonNumber);
};

} // namespace Ovak3D
