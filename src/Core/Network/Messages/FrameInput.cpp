/*
 * Converts between the input layer's maps and the compact per-frame input that is stored and sent.
 * The non-default constructors end in WithDirections, which keeps the direction flags in step with
 * the axes whichever of the two the caller supplied. ToFrameInput folds a map into one such value,
 * and GetInputEvents spreads it over a list of references again.
 */
#include "Core/Network/Messages/FrameInput.h"

#include <fmt/format.h>

namespace Ovak3D {

using FPLibrary::Fix64;

namespace {

NetworkButtonPress WithDirections(NetworkButtonPress buttons, Fix64 horizontal, Fix64 vertical)
{
    using B = NetworkButtonPress;
    // Old direction flags are cleared first, so an axis at zero leaves neither of its flags set.
    // With horizontal -1 and buttons 17 (Forward and Button1), clearing gives 16 and adding Back
    // gives 18.
    buttons = buttons & ~(B::Forward | B::Back | B::Up | B::Down);
    if (horizontal > 0)
        buttons = buttons | B::Forward;
    else if (horizontal < 0)
        buttons = buttons | B::Back;
    if (vertical > 0)
        buttons = buttons | B::Up;
    else if (vertical < 0)
        buttons = buttons | B::Down;
    return buttons;
}

int32_t Flag(NetworkButtonPress buttons, NetworkButtonPress flag)
{
    return HasFlag(buttons, flag) ? 1 : 0;
}

std::string FlagsText(NetworkButtonPress buttons)
{
    if (buttons == NetworkButtonPress::None)
        return "None";
    std::string text;
    // The zero member must be skipped: masking with 0 gives 0, so None would match every value.
    // Bits without a named member add no text.
    for (const Reflect::EnumMember& m : Reflect::TypeOf<NetworkButtonPress>().members)
        if (m.value != 0 && (uint32_t(buttons) & uint32_t(m.value)) == uint32_t(m.value))
            text += (text.empty() ? "" : ", ") + m.name;
    return text;
}

} // namespace

FrameInput::FrameInput(Fix64 horizontal, Fix64 vertical, NetworkButtonPress buttons, int8_t selectedOption)
    : horizontalAxisRaw(horizontal), verticalAxisRaw(vertical), buttons(WithDirections(buttons, horizontal, vertical)),
      selectedOption(selectedOption)
{}

// Delegating to the constructor above also cleans up opposing directions: Forward and Back
// together (3) give 1 - 1 = 0, and the zero axis then clears both flags.
FrameInput::FrameInput(NetworkButtonPress buttons, int8_t selectedOption)
    : FrameInput(Fix64(Flag(buttons, NetworkButtonPress::Forward) - Flag(buttons, NetworkButtonPress::Back)),
                 Fix64(Flag(buttons, NetworkButtonPress::Up) - Flag(buttons, NetworkButtonPress::Down)), buttons,
                 selectedOption)
{}

int32_t FrameInput::HashCode() const
{
    // The option is sign-extended and then multiplied as unsigned, so wrapping is well defined.
    // Option -128 with buttons 17 gives -198784 + 17 = -198767.
    return int32_t(uint32_t(int32_t(selectedOption)) * 1553u + uint32_t(buttons));
}

std::string FrameInput::ToString() const
{
    return fmt::format("[FrameInput | horizontalAxisRaw = {0} | verticalAxisRaw = {1} | buttons = {2} | selected "
                       "option = {3}]",
                       horizontalAxisRaw.ToString(), verticalAxisRaw.ToString(), FlagsText(buttons),
                       int32_t(selectedOption));
}

void FrameInput::Describe(Reflect::Fields<FrameInput>& f)
{
    f("horizontalAxisRaw", &FrameInput::horizontalAxisRaw)("verticalAxisRaw", &FrameInput::verticalAxisRaw);
    f("buttons", &FrameInput::buttons)("selectedOption", &FrameInput::selectedOption);
}

void FluxFrameInput::Describe(Reflect::Fields<FluxFrameInput>& f)
{
    using R = FluxFrameInput;
    f("Player1PreviousInput", &R::Player1PreviousInput)("Player1CurrentInput", &R::Player1CurrentInput);
    f("Player2PreviousInput", &R::Player2PreviousInput)("Player2CurrentInput", &R::Player2CurrentInput);
}

FrameInput FluxExtensions::ToFrameInput(const InputDictionary& inputs, std::optional<int8_t> selectedOption,
                                        bool forceDigitalInput)
{
    Fix64 horizontal, vertical;
    NetworkButtonPress buttons = NetworkButtonPress::None;
    // Later axis entries overwrite earlier ones, while pressed buttons accumulate. A direction
    // button sets its flag here, but the FrameInput constructor replaces it with the sign of the
    // axis, so a direction counts only through an axis entry.
    for (const auto& [reference, event] : inputs) {
        switch (reference->inputType) {
        case InputType::HorizontalAxis:
            horizontal = event.axisRaw;
            break;
        case InputType::VerticalAxis:
            vertical = event.axisRaw;
            break;
        case InputType::Button:
            if (event.button)
                buttons = buttons | NetworkButtonPressExtensions::ToNetworkButtonPress(reference->engineRelatedButton);
            break;
        }
    }
    // Reducing to the sign has to precede construction so that axes and flags match what a digital
    // message can carry: 0.4 becomes 1, which the peer can rebuild from Forward alone.
    if (forceDigitalInput) {
        horizontal = Fix64(Fix64::Sign(horizontal));
        vertical = Fix64(Fix64::Sign(vertical));
    }
    return FrameInput(horizontal, vertical, buttons, selectedOption.value_or(FrameInput::NullSelectedOption));
}

std::pair<InputDictionary, std::optional<int8_t>>
FluxExtensions::GetInputEvents(const std::vector<std::shared_ptr<InputReferences>>& references,
                               const FrameInput& frameInput)
{
    InputDictionary events;
    for (const auto& reference : references) {
        switch (reference->inputType) {
        case InputType::HorizontalAxis:
            events.Set(reference.get(), InputEvents(frameInput.horizontalAxisRaw));
            break;
        case InputType::VerticalAxis:
            events.Set(reference.get(), InputEvents(frameInput.verticalAxisRaw));
            break;
        case InputType::Button:
            // A role without a network flag maps to None, for which HasFlag is false, so its entry
            // is written as not pressed rather than left out.
            events.Set(reference.get(),
                       InputEvents(HasFlag(frameInput.buttons, NetworkButtonPressExtensions::ToNetworkButtonPress(
                                                                   reference->engineRelatedButton))));
            break;
        }
    }
    std::optional<int8_t> option;
    if (frameInput.selectedOption != FrameInput::NullSelectedOption)
        option = frameInput.selectedOption;
    return {std::move(events), option};
}

} // namespace Ovak3D
