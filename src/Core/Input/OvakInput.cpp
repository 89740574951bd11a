/*
 * Turns each player's previous and current input dictionaries into flat records that can be
 * queried by player and button number. UpdateInputValues rebuilds the button flags by comparing
 * the two dictionaries, and the getters only look up the result. The records are static and shared
 * by all callers, so answers stay the same until the next update or Reset.
 */
#include "Core/Input/OvakInput.h"

#include <stdexcept>
#include <string>

namespace Ovak3D {

namespace {
// The snapshot slot of a button role, or -1 for the directions and diagonals, which have none.
int32_t SlotOf(ButtonPress role)
{
    // Relies on Button1 to Button12 having consecutive values: Button3 gives 3 - 1 = slot 2. Start
    // takes the last slot, 13 - 1 = 12.
    const auto value = static_cast<int32_t>(role);
    if (value >= static_cast<int32_t>(ButtonPress::Button1) && value <= static_cast<int32_t>(ButtonPress::Button12))
        return value - static_cast<int32_t>(ButtonPress::Button1);
    if (role == ButtonPress::Start)
        return OvakInput::ButtonSlots - 1;
    return -1;
}
} // namespace

std::array<OvakInput::PlayerInput, 2> OvakInput::playerInput{};

void OvakInput::PlayerInput::Clear()
{
    buttonUp.fill(false);
    buttonDown.fill(false);
    buttonDownOnce.fill(false);
}

OvakInput::PlayerInput& OvakInput::Player(int32_t player)
{
    // Checked before the subtraction, so player 0 throws instead of becoming a huge unsigned
    // index.
    if (player < 1 || player > 2)
        throw std::out_of_range("OvakInput: player " + std::to_string(player) + " is not 1 or 2");
    return playerInput[static_cast<size_t>(player - 1)];
}

size_t OvakInput::Slot(int32_t buttonNumber)
{
    if (buttonNumber < 1 || buttonNumber > ButtonSlots)
        throw std::out_of_range("OvakInput: button " + std::to_string(buttonNumber) + " is not in 1-13");
    return static_cast<size_t>(buttonNumber - 1);
}

Fix64 OvakInput::GetHorizontalAxis(int32_t player)
{
    return Player(player).horizontalAxis;
}

Fix64 OvakInput::GetVerticalAxis(int32_t player)
{
    return Player(player).verticalAxis;
}

bool OvakInput::GetButton(int32_t player, int32_t buttonNumber)
{
    return Player(player).buttonDownOnce[Slot(buttonNumber)];
}

bool OvakInput::GetButtonDown(int32_t player, int32_t buttonNumber)
{
    return Player(player).buttonDown[Slot(buttonNumber)];
}

bool OvakInput::GetButtonUp(int32_t player, int32_t buttonNumber)
{
    return Player(player).buttonUp[Slot(buttonNumber)];
}

bool OvakInput::GetStartButton(int32_t player)
{
    // ButtonSlots serves here as a button number, not an index: 13 is Start, which Slot turns into
    // index 12.
    return GetButton(player, ButtonSlots);
}

bool OvakInput::GetStartButtonDown(int32_t player)
{
    return GetButtonDown(player, ButtonSlots);
}

bool OvakInput::GetStartButtonUp(int32_t player)
{
    return GetButtonUp(player, ButtonSlots);
}

void OvakInput::UpdateInputValues(const InputDictionary* player1PreviousInputs,
                                  const InputDictionary* player1CurrentInputs,
                                  const InputDictionary* player2PreviousInputs,
                                  const InputDictionary* player2CurrentInputs)
{
    AssignInputValues(0, player1PreviousInputs, player1CurrentInputs);
    AssignInputValues(1, player2PreviousInputs, player2CurrentInputs);
}

void OvakInput::AssignInputValues(int32_t playerIndex, const InputDictionary* previousInputs,
                                  const InputDictionary* currentInputs)
{
    // The index counts from 0 and Player counts from 1, so 0 and 1 are accepted and any other
    // index throws.
    PlayerInput& record = Player(playerIndex + 1);
    // Clearing comes before the null check so that a player without dictionaries keeps no flags
    // from the last frame. It also covers references that are absent from the current dictionary,
    // which the loop never visits.
    record.Clear();
    if (!previousInputs || !currentInputs)
        return;
    for (const InputDictionary::Entry& entry : *currentInputs) {
        const InputReferences* reference = entry.first;
        if (!reference)
            continue;
        const InputEvents& current = entry.second;
        // A reference with no previous entry is compared with the default input.
        const InputEvents& previous = previousInputs->GetOrDefault(reference);
        // Axes are copied as they are, without comparing frames. If several references share an
        // axis type, the last one visited wins.
        if (reference->inputType == InputType::HorizontalAxis) {
            record.horizontalAxis = current.axisRaw;
        } else if (reference->inputType == InputType::VerticalAxis) {
            record.verticalAxis = current.axisRaw;
        } else if (const int32_t slot = SlotOf(reference->engineRelatedButton); slot >= 0) {
            const auto at = static_cast<size_t>(slot);
            // At most one of the three flags is true. A button that is up, down, down, up over
            // four frames gives none, buttonDownOnce, buttonDown, buttonUp.
            record.buttonDownOnce[at] = current.button && !previous.button;
            record.buttonDown[at] = current.button && previous.button;
            record.buttonUp[at] = !current.button && previous.button;
        }
    }
}

void OvakInput::Reset()
{
    playerInput = {};
}

} // namespace Ovak3D
