/*
 * Turns UTF-8 into code points and back, and places code points as glyph rectangles inside a box.
 * LayoutText picks a pixel size, has Measure break the text into lines, then walks those lines to
 * emit glyphs and caret positions. BestFitSize and PreferredTextSize go through the same Measure,
 * so a size found by fitting or asked for by layout agrees with what is drawn. Positions are
 * pixels from the box's top-left corner with y down, and lines refer to the text by code point
 * index.
 */
#include "Platform/Ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Ui/Font.h"

namespace Platform {

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow in the loop.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence. E2 82 AC has two: the lead leaves 0x2, then 0x82, then 0x20AC
        // as six bits are shifted in each time.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // C0 AF would decode to 0x2F, below the least value of 0x80 for two bytes, and is refused
        // here.
        if (ok && (cp < least[extra > 0 ? extra : 0] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        // Only one byte is skipped, so a valid character right after a broken lead is still read.
        // Text cut off after E2 82 gives two U+FFFD, since 82 cannot start a sequence either.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Picks the shortest form by value: U+20AC becomes E2 82 AC. The ranges are not checked, so the
// caller must pass real code points; a surrogate would come out as three bytes that DecodeUtf8
// refuses.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

struct Line
{
    size_t begin = 0, end = 0; // code points shown on the line; a break character after `end` is not part of it
    float width = 0;           // without trailing blanks
};

// Blanks are where a line may break and what its width leaves out at the end. A no-break space is
// not among them, so it keeps words together.
bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Includes the kerning towards the next code point of the whole text, even one on the next line.
// Callers therefore use the font's plain advance for the last code point of a line.
float Advance(Font& font, std::u32string_view text, size_t i, int px)
{
    float a = font.Advance(text[i], px);
    if (i + 1 < text.size())
        a += font.Kerning(text[i], text[i + 1], px);
    return a;
}

// Leading blanks count, trailing ones do not, so right-aligned or centred text lines up by its
// visible end. An empty or all-blank range is 0 wide.
float MeasureRange(Font& font, std::u32string_view text, size_t begin, size_t end, int px)
{
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += i + 1 < end ? Advance(font, text, i, px) : font.Advance(text[i], px);
    return width;
}

// Greedy breaking: a line ends at a newline, or before the word that would cross `maxWidth` (inside a word when the
// word alone is wider than the line).
std::vector<Line> BreakLines(Font& font, std::u32string_view text, int px, float maxWidth)
{
    std::vector<Line> lines;
    size_t start = 0;
    size_t lastBlank = std::u32string_view::npos;
    // Running width of the current line, blanks included, unlike Line::width.
    float width = 0;
    auto finish = [&](size_t end, size_t next) {
        lines.push_back({start, end, MeasureRange(font, text, start, end, px)});
        start = next;
        lastBlank = std::u32string_view::npos;
        width = MeasureRange(font, text, start, std::max(start, next), px);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            finish(i, i + 1);
            continue;
        }
        const float advance = font.Advance(c, px);
        // A blank never starts a new line, it hangs past the edge. Requiring i > start leaves at
        // least one code point on each wrapped line, however narrow the box. With 10 px
        // characters, no kerning and a width of 40, "ab cd" reaches 50 at 'd' and breaks at the
        // blank: lines [0, 2) and [3, 5).
        if (!IsBlank(c) && i > start && width + advance > maxWidth + 0.01f) {
            if (lastBlank != std::u32string_view::npos) {
                finish(lastBlank, lastBlank + 1);
                // The part of the word already scanned moves to the new line, so its width has to
                // be counted again from there.
                width = MeasureRange(font, text, start, i, px);
                if (i > start)
                    width += font.Kerning(text[i - 1], c, px);
            } else {
                // No blank to break at: the word is split before this code point and nothing is
                // dropped.
                finish(i, i);
            }
        }
        if (IsBlank(c))
            lastBlank = i;
        if (i > start)
            width += font.Kerning(text[i - 1], c, px);
        width += advance;
    }
    // The last line is added even when empty, so empty text has one line and text ending in a
    // newline gets an empty one after it.
    lines.push_back({start, text.size(), MeasureRange(font, text, start, text.size(), px)});
    return lines;
}

struct Block
{
    std::vector<Line> lines;
    float ascender = 0, descender = 0, lineHeight = 0;
    // Line steps lie between baselines only, so the line spacing adds nothing to a single line.
    // Three lines with a step of 20, ascender 12 and descender 4 take 2 * 20 + 16 = 56. The
    // descender counts as a positive distance.
    float Height(size_t count) const { return count == 0 ? 0 : (count - 1) * lineHeight + ascender + descender; }
    float Width() const
    {
        float w = 0;
        for (const Line& l : lines)
            w = std::max(w, l.width);
        return w;
    }
};

Block Measure(Font& font, std::u32string_view text, int px, const TextSettings& s, bool wrap)
{
    Block b;
    // An infinite width leaves newlines as the only breaks.
    const float maxWidth = wrap ? s.extent.x : std::numeric_limits<float>::infinity();
    b.lines = BreakLines(font, text, px, maxWidth);
    b.ascender = font.Ascender(px);
    b.descender = font.Descender(px);
    // A whole-pixel step, together with the rounded top in LayoutText, keeps each line's top on a
    // whole pixel.
    b.lineHeight = std::round(font.LineHeight(px) * s.lineSpacing);
    return b;
}

int ClampSize(float size)
{
    return std::clamp(static_cast<int>(std::lround(size)), 1, Font::maxPixelSize);
}

// Binary search over whole sizes, which relies on text that fits at one size also fitting at the
// smaller ones. Each probe breaks the lines anew, since wrapping changes with the size.
int BestFitSize(Font& font, std::u32string_view text, const TextSettings& s)
{
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    auto fits = [&](int px) {
        Block b = Measure(font, text, px, s, wrap);
        return b.Width() <= s.extent.x + 0.01f && b.Height(b.lines.size()) <= s.extent.y + 0.01f;
    };
    // A maximum below the minimum is raised to it, so the range is never empty.
    int lo = ClampSize(s.minSize), hi = std::max(lo, ClampSize(s.maxSize));
    if (!fits(lo))
        return lo;
    // `lo` fits throughout. The middle rounds up because of `lo = mid`: with 14 and 15 left it
    // tries 15, while rounding down would try 14 again without end.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace

TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& s)
{
    TextLayoutResult result;
    if (!s.font)
        return result;
    Font& font = *s.font;
    const int px = s.bestFit ? BestFitSize(font, text, s) : ClampSize(s.pixelSize);
    const Block block = Measure(font, text, px, s, s.horizontalOverflow == HorizontalWrapMode::Wrap);
    result.pixelSize = px;
    result.lineHeight = block.lineHeight;
    result.size = {block.Width(), block.Height(block.lines.size())};

    // Truncation drops whole lines from the bottom; the first line always shows, so a slightly short rectangle never
    // hides its text.
    size_t shown = block.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate)
        while (shown > 1 && block.Height(shown) > s.extent.y + 0.01f)
            --shown;
    result.lineCount = shown;

    // Relies on TextAnchor being numbered from 0 row by row, three to a row: LowerCenter is 7, so
    // column 1 and row 2.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    const float blockHeight = block.Height(shown);
    // Negative when the block is taller than the box: a block of 140 centred in 100 starts at -20
    // and sticks out equally on both sides.
    const float top = std::round(row == 0 ? 0 : row == 1 ? (s.extent.y - blockHeight) / 2 : s.extent.y - blockHeight);

    result.carets.assign(text.size() + 1, glm::vec2(0, top));
    // Lines dropped by truncation are walked too, because each code point needs a caret; only
    // their glyphs are left out.
    for (size_t li = 0; li < block.lines.size(); ++li) {
        const Line& line = block.lines[li];
        const float lineTop = top + li * block.lineHeight;
        const float baseline = lineTop + block.ascender;
        float x = std::round(column == 0 ? 0 : column == 1 ? (s.extent.x - line.width) / 2 : s.extent.x - line.width);
        // Running up to the next line's start takes in the break character between the two, which
        // gets a caret at the end of this line.
        const size_t next = li + 1 < block.lines.size() ? block.lines[li + 1].begin : text.size();
        for (size_t i = line.begin; i < next; ++i) {
            result.carets[i] = {x, lineTop};
            if (i >= line.end)
                continue; // the break character itself
            // Only glyphs that are shown are rendered into the atlas.
            if (const Font::Glyph* g = li < shown ? &font.GetGlyph(text[i], px) : nullptr; g && g->size.x > 0) {
                LaidOutGlyph out;
                out.min = {x + g->offset.x, baseline + g->offset.y};
                out.max = out.min + g->size;
                out.uv = g->uv;
                out.page = g->page;
                out.index = i;
                result.glyphs.push_back(out);
            }
            x += i + 1 < line.end ? Advance(font, text, i, px) : font.Advance(text[i], px);
        }
        // `x` now stands after the last code point, which is where the extra caret for the end of
        // the text belongs.
        if (li + 1 == block.lines.size())
            result.carets[text.size()] = {x, lineTop};
        if (li < shown)
            result.shownCodePoints = line.end;
    }
    return result;
}

// Measures at pixelSize and ignores best fit. Rounding up keeps a box of this size from being a
// fraction of a pixel too small for its text.
glm::vec2 PreferredTextSize(std::u32string_view text, const TextSettings& s)
{
    if (!s.font)
        return {0, 0};
    const int px = ClampSize(s.pixelSize);
    const Block unwrapped = Measure(*s.font, text, px, s, false);
    const Block wrapped = Measure(*s.font, text, px, s, s.horizontalOverflow == HorizontalWrapMode::Wrap);
    return {std::ceil(unwrapped.Width()), std::ceil(wrapped.Height(wrapped.lines.size()))};
}

} // namespace Platform
