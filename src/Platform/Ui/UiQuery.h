#pragma once
// Questions a script driver asks of the interface: where an element is (to press it) and whether a text is shown.
// Both look at the canvases as they are laid out now and at the last immediate-mode pass.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UiQuery {

// The screen centre (pixels, origin at the bottom left, y up, as UiPointer positions) of the first active object
// named `name` (or at a '/'-separated path ending in it) under an active canvas, searched in drawing order from
// the top-most canvas; nothing when there is none or it has no rectangle.
std::optional<glm::vec2> FindElementCenter(std::string_view name);
// The same centre with the origin at the top left and y down (window coordinates).
std::optional<glm::vec2> FindElementCenterTopDown(std::string_view name);

// Texts that can be seen now: texts of active canvas elements with some opacity (their colour, state tint and
// canvas groups), inside the screen and their masks, with at least one glyph shown; then the labels of the last
// immediate-mode pass.
std::vector<std::string> ShownTexts();
// Whether a shown text contains `text`.
bool IsTextShown(std::string_view text);

} // namespace Platform::UiQuery
