#pragma once
// Shared by the overlay tests: a clean world for an overlay, and the input of one immediate-mode pass on a screen
// of a given size with an optional mouse click.
#include <glm/vec2.hpp>

#include <optional>
#include <string>

#include "Core/Manager/Ovak.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Gui.h"

namespace OverlayPass {

// No scene, no game statics, no interface state; the shipped assets.
inline void ResetWorld()
{
    Platform::Engine::Reset();
    Ovak::ResetStatics();
    Platform::Gui::Reset();
    Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/assets");
}

// The frame's input on a screen of `size`, with a click (pressed and released) at `click`, given in pixels from the
// top-left corner, when there is one. It is also made the current frame's input.
inline Platform::UiFrameInput Input(glm::vec2 size, std::optional<glm::vec2> click)
{
    Platform::UiFrameInput input;
    input.screenSize = size;
    if (click) {
        Platform::UiPointer pointer;
        pointer.position = {click->x, size.y - click->y};
        pointer.pressed = pointer.released = true;
        input.pointers.push_back(pointer);
    }
    Platform::UiFrameInput::current = input;
    return input;
}

} // namespace OverlayPass
