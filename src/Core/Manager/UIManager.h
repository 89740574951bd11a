#pragma once
// The interface step: a component on the hub's "Canvas" object that the game step calls once per simulated frame.
// It steps the screen fade, the battle overlay, the touch-button kit and the current screen, handing them both
// players' inputs and the menu options that either player chose over the network.
#include <cstdint>
#include <optional>

#include "Platform/Scene/Object.h"

namespace Platform {
class Text;
}

namespace Ovak3D {

class InputDictionary;

class UIManager : public Platform::Component
{
    VELLMOR_COMPONENT(UIManager)
public:
    // The network debug text, made when the component first becomes active (null without a template).
    Platform::Ref<Platform::Text> debugger;

    void Start() override;

    // One interface step. Absent maps are passed on as absent; a selected option is the index of a menu option
    // that the player chose over the network, given to the screens before their step.
    void UpdateUIState(const InputDictionary* player1PreviousInputs, const InputDictionary* player1CurrentInputs,
                       std::optional<int32_t> player1SelectedOptions, const InputDictionary* player2PreviousInputs,
                       const InputDictionary* player2CurrentInputs, std::optional<int32_t> player2SelectedOptions);
    // The same with no maps and no selected options.
    void UpdateUIState();

    static void Describe(Reflect::Fields<UIManager>& f);
};

} // namespace Ovak3D
