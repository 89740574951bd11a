#pragma once
// One player's input in one frame as the rollback layer stores and sends it (FrameInput), both players' inputs of
// one frame as the game step consumes them (FluxFrameInput), and the conversions from and to the input layer's
// per-frame input maps (FluxExtensions).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputEvents.h"
#include "Core/Network/Messages/NetworkButtonPress.h"

namespace Ovak3D {

struct FrameInput
{
    // Marks a frame in which no menu option was chosen.
    static constexpr int8_t NullSelectedOption = -128;

    FPLibrary::Fix64 horizontalAxisRaw; // positive = forward
    FPLibrary::Fix64 verticalAxisRaw;   // positive = up
    // Buttons held; the four direction flags always agree with the signs of the axes.
    NetworkButtonPress buttons = NetworkButtonPress::None;
    int8_t selectedOption = NullSelectedOption;

    FrameInput() = default;
    // The direction flags of `buttons` are rewritten from the signs of the axes; the other flags stay.
    FrameInput(FPLibrary::Fix64 horizontal, FPLibrary::Fix64 vertical, NetworkButtonPress buttons,
               int8_t selectedOption);
    // The axes are derived from the direction flags (-1, 0 or 1; Forward and Back together cancel out).
    FrameInput(NetworkButtonPress buttons, int8_t selectedOption);
    explicit FrameInput(int8_t selectedOption) : FrameInput(NetworkButtonPress::None, selectedOption) {}

    bool operator==(const FrameInput&) const = default;
    // selectedOption × 1553 + buttons, in 32-bit arithmetic.
    int32_t HashCode() const;
    std::string ToString() const;

    static void Describe(Reflect::Fields<FrameInput>& f);
};

// Both players' previous and current inputs of one frame.
struct FluxFrameInput
{
    FrameInput Player1PreviousInput;
    FrameInput Player1CurrentInput;
    FrameInput Player2PreviousInput;
    FrameInput Player2CurrentInput;

    FluxFrameInput() = default;
    FluxFrameInput(const FrameInput& p1Previous, const FrameInput& p1Current, const FrameInput& p2Previous,
                   const FrameInput& p2Current)
        : Player1PreviousInput(p1Previous), Player1CurrentInput(p1Current), Player2PreviousInput(p2Previous),
          Player2CurrentInput(p2Current)
    {}
    bool operator==(const FluxFrameInput&) const = default;

    static void Describe(Reflect::Fields<FluxFrameInput>& f);
};

struct FluxExtensions
{
    // One player's input map as a frame input: the last horizontal and vertical axis entries give the axes (their
    // signs only with `forceDigitalInput`), pressed buttons give their flags.
    static FrameInput ToFrameInput(const InputDictionary& inputs, std::optional<int8_t> selectedOption,
                                   bool forceDigitalInput);
    // A new input map with one entry per reference, read from `frameInput`, and its selected option (none for
    // NullSelectedOption).
    static std::pair<InputDictionary, std::optional<int8_t>>
    GetInputEvents(const std::vector<std::shared_ptr<InputReferences>>& references, const FrameInput& frameInput);
};

} // namespace Ovak3D
