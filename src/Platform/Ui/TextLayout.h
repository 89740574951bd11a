#pragma once
// Laying out a UTF-8 string in a rectangle: lines, wrapping, alignment, best fit and overflow. Pure: it works in
// pixels of the target and knows nothing of scenes, so Text, the input field and the immediate-mode pass share it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Reflect/Reflect.h"

namespace Platform {

class Font;

// Where text sits in its rectangle.
VELLMOR_ENUM(TextAnchor, int32_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)
// Wrap breaks lines at the rectangle's width; Overflow lets them run past it.
VELLMOR_ENUM(HorizontalWrapMode, int32_t, Wrap, Overflow)
// Truncate drops lines that do not fit the rectangle's height; Overflow keeps them.
VELLMOR_ENUM(VerticalWrapMode, int32_t, Truncate, Overflow)

// Decodes UTF-8; a malformed or truncated sequence gives U+FFFD for its first byte and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct TextSettings
{
    Font* font = nullptr;
    float pixelSize = 14;  // font size in target pixels
    float lineSpacing = 1; // multiple of the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    glm::vec2 extent{0, 0}; // the rectangle in pixels
    // Best fit: the largest whole pixel size in [minSize, maxSize] at which the text fits (minSize when none does).
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
};

struct LaidOutGlyph
{
    glm::vec2 min, max; // pixels, relative to the rectangle's top-left corner, y down
    glm::vec4 uv;       // u0, v0, u1, v1
    int page = 0;
    size_t index = 0; // position of the code point in the decoded text
};

struct TextLayoutResult
{
    std::vector<LaidOutGlyph> glyphs; // visible glyphs only (blanks have none)
    int pixelSize = 0;                // the size used, after best fit
    float lineHeight = 0;             // pixels between baselines
    glm::vec2 size{0, 0};             // width of the longest line and height of all lines, before truncation
    size_t lineCount = 0;             // lines shown (after truncation)
    size_t shownCodePoints = 0;       // code points on the lines shown
    // Caret positions: for each code point i, where a caret before it stands (x, top of its line); one more entry
    // for the end of the text. Pixels like the glyphs.
    std::vector<glm::vec2> carets;
};

// Lays out `text`. With no font the result is empty.
TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& settings);
// The width and height the text needs at the settings' size without wrapping (width) and wrapped at the extent's
// width (height) — the layout system's preferred size.
glm::vec2 PreferredTextSize(std::u32string_view text, const TextSettings& settings);

} // namespace Platform
