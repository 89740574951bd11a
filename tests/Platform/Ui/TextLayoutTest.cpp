/*
 * Checks UTF-8 decoding, text layout and glyph rendering against real font faces. The layout tests
 * build a TextSettings through the fixture, call LayoutText and judge the result by its glyphs,
 * carets and size; a glyph's index leads to its caret, which gives its row and its place in the
 * source string. The glyph tests read the atlas pages of the font directly.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>

#include "Platform/Ui/Font.h"
#include "Platform/Ui/TextLayout.h"

using namespace Platform;

namespace {

std::shared_ptr<Font> LoadFont(const char* name)
{
    return Font::FromFile(std::string(VELLMOR_SOURCE_DIR) + "/assets/fonts/" + name, name);
}

struct TextLayoutTest : ::testing::Test
{
    std::shared_ptr<Font> font = LoadFont("Lato-Regular.ttf");
    // The settings hold a bare pointer to the fixture's font, so they must not outlive the
    // fixture.
    TextSettings Settings(float width, float height, float size = 20)
    {
        TextSettings s;
        s.font = font.get();
        s.pixelSize = size;
        s.extent = {width, height};
        return s;
    }
    // Lines as the distinct caret rows of the shown glyphs.
    static size_t LinesOf(const TextLayoutResult& r)
    {
        // Comparing floats exactly works because glyphs of one line share the same caret y. A line
        // without glyphs is not counted, so this can be lower than lineCount.
        std::vector<float> tops;
        for (const LaidOutGlyph& g : r.glyphs)
            if (std::find(tops.begin(), tops.end(), r.carets[g.index].y) == tops.end())
                tops.push_back(r.carets[g.index].y);
        return tops.size();
    }
};

TEST(Utf8Test, DecodesValidTextAndReplacesEachBadByte)
{
    struct Case
    {
        std::string bytes;
        std::u32string expected;
    };
    // C3 A9 decodes as 3 * 64 + 0x29 = 0xE9. In bad input each byte gives its own U+FFFD, so a
    // three-byte surrogate becomes three of them and decoding picks up again at the next byte.
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x88\x9E", U"\u221E"},
        {"\xF0\x9F\x8E\xAE", U"\U0001F3AE"},
        {"a\xFFz", U"a\uFFFDz"},                 // a byte that starts nothing
        {"\xE2\x88", U"\uFFFD\uFFFD"},           // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
        // Only valid text can make the round trip: U+FFFD encodes as its own three bytes, not as
        // the bad byte it replaced.
        if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(EncodeUtf8(c.expected), c.bytes);
        }
    }
}

TEST_F(TextLayoutTest, WrapsAtWordsAndBreaksWordsLongerThanTheLine)
{
    const TextLayoutResult narrow = LayoutText(U"one two three four", Settings(90, 500));
    EXPECT_GE(LinesOf(narrow), 2u);
    // The glyph rectangle includes the empty padding, which is taken off to compare the letter
    // itself with the width of 90; the extra half pixel allows for rounding.
    for (const LaidOutGlyph& g : narrow.glyphs)
        EXPECT_LE(g.max.x - Font::glyphPadding, 90.5f) << "glyph " << g.index << " crosses the right edge";
    // No word is split: every line starts at a letter that follows a blank.
    for (const LaidOutGlyph& g : narrow.glyphs) {
        // A caret at x = 0 marks a line start, since the text is left-aligned. The first glyph is
        // left out because no character comes before it.
        if (narrow.carets[g.index].x == 0 && g.index > 0) {
            EXPECT_EQ(U"one two three four"[g.index - 1], U' ');
        }
    }

    const TextLayoutResult word = LayoutText(U"Supercalifragilistic", Settings(60, 500));
    EXPECT_GE(LinesOf(word), 3u);
    EXPECT_EQ(word.glyphs.size(), 20u) << "breaking a word loses no letter";

    // Overflow turns off wrapping only; a newline in the text still starts a line.
    TextSettings overflow = Settings(60, 500);
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LinesOf(LayoutText(U"one two three four", overflow)), 1u);
    EXPECT_EQ(LinesOf(LayoutText(U"one\ntwo", overflow)), 2u);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheRectangle)
{
    auto firstGlyphLeft = [&](TextAnchor anchor) {
        TextSettings s = Settings(300, 100);
        s.alignment = anchor;
        const TextLayoutResult r = LayoutText(U"Fight", s);
        // The caret before the first letter stands for the place of the whole block.
        return r.carets[0];
    };
    const glm::vec2 left = firstGlyphLeft(TextAnchor::UpperLeft);
    const glm::vec2 centre = firstGlyphLeft(TextAnchor::MiddleCenter);
    const glm::vec2 right = firstGlyphLeft(TextAnchor::LowerRight);
    const float width = LayoutText(U"Fight", Settings(300, 100)).size.x;
    EXPECT_EQ(left, glm::vec2(0, 0));
    // Whole-pixel placement can move the line by a fraction, hence the tolerance of 1.
    EXPECT_NEAR(centre.x, (300 - width) / 2, 1.0f);
    EXPECT_NEAR(right.x, 300 - width, 1.0f);
    EXPECT_GT(centre.y, 0);
    EXPECT_GT(right.y, centre.y);
    // Every position is a whole pixel, so glyphs are drawn sharp.
    for (const glm::vec2& p : {left, centre, right})
        EXPECT_EQ(p, glm::round(p));
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsAndTruncationDropsLines)
{
    TextSettings s = Settings(200, 40);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    // Read before the layout, as the check compares the page's version before and after. "Victory"
    // has seven different letters; when there is no page yet, creating it accounts for one more,
    // hence 8.
    const auto glyphsBefore = font->Pages().empty() ? 0 : font->Pages()[0]->version;
    const TextLayoutResult fit = LayoutText(U"Victory", s);
    // Measuring the tried sizes renders nothing: only the chosen size's seven glyphs reach the atlas.
    EXPECT_EQ(font->Pages()[0]->version - glyphsBefore, glyphsBefore == 0 ? 8u : 7u);
    EXPECT_LE(fit.size.x, 200.5f);
    EXPECT_LE(fit.size.y, 40.5f);
    // Equal limits leave best fit a single size to choose, one above the size it found, and at
    // that size the text must exceed the rectangle in at least one direction.
    s.minSize = s.maxSize = static_cast<float>(fit.pixelSize + 1);
    const TextLayoutResult bigger = LayoutText(U"Victory", s);
    EXPECT_TRUE(bigger.size.x > 200 || bigger.size.y > 40) << "size " << fit.pixelSize << " was not the largest";

    TextSettings tiny = Settings(200, 40);
    tiny.bestFit = true;
    tiny.minSize = 30;
    tiny.maxSize = 50;
    // minSize is a floor: when even that does not fit, it is used anyway.
    EXPECT_EQ(LayoutText(U"a long sentence that can never fit in here", tiny).pixelSize, 30);

    // At size 20, a height of 50 has room for two of the four lines, and the others are dropped
    // whole.
    const TextLayoutResult cut = LayoutText(U"one\ntwo\nthree\nfour", Settings(200, 50));
    EXPECT_EQ(cut.lineCount, 2u);
    EXPECT_EQ(LinesOf(cut), 2u);
    TextSettings over = Settings(200, 50);
    over.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText(U"one\ntwo\nthree\nfour", over).lineCount, 4u);
    // A rectangle lower than one line still shows its line.
    EXPECT_EQ(LayoutText(U"tall", Settings(200, 5)).lineCount, 1u);
}

TEST_F(TextLayoutTest, GlyphsAreRenderedAtTheSizeTheyAreShownAt)
{
    const Font::Glyph& small = font->GetGlyph(U'H', 20);
    const Font::Glyph& large = font->GetGlyph(U'H', 30);
    // With the padding on both sides removed, the heights should relate as 30 / 20 = 1.5; the
    // tolerance covers bitmaps made of whole pixels.
    EXPECT_NEAR((large.size.y - 2 * Font::glyphPadding) / (small.size.y - 2 * Font::glyphPadding), 1.5f, 0.1f);
    // Comparing addresses also shows that adding the size 30 glyph did not move the earlier entry,
    // so the reference `small` may still be used below.
    EXPECT_EQ(&font->GetGlyph(U'H', 20), &small) << "glyphs are cached";
    // The atlas holds the bitmap inside its padding.
    const CpuImage& page = *font->Pages().at(small.page);
    int covered = 0;
    // uv is a fraction of the atlas, so multiplying by its size gives the glyph's top-left pixel
    // on the page.
    const int x0 = static_cast<int>(small.uv.x * Font::atlasSize), y0 = static_cast<int>(small.uv.y * Font::atlasSize);
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x) {
            const bool edge = x < Font::glyphPadding || y < Font::glyphPadding ||
                              x >= small.size.x - Font::glyphPadding || y >= small.size.y - Font::glyphPadding;
            const uint8_t v = page.pixels[(y0 + y) * page.width + x0 + x];
            if (edge) {
                EXPECT_EQ(v, 0);
            }
            // Counts the pixels that are more than half covered; the comparison adds 0 or 1.
            covered += v > 128;
        }
    EXPECT_GT(covered, 20);
    // A code point the face lacks still lays out, as the face's missing glyph.
    const TextLayoutResult r = LayoutText(U"\U0001F3AE", Settings(100, 100));
    // One code point gives two carets: one before it and one after the end.
    EXPECT_EQ(r.carets.size(), 2u);
}

TEST(FontTest, ABadFileIsALoadErrorAndTheShippedFacesLoad)
{
    // The file is plain text, so loading has to fail on its content and report that by throwing.
    EXPECT_THROW(Font::FromFile(std::string(VELLMOR_SOURCE_DIR) + "/assets/fonts/Lato-LICENSE.txt", "x"),
                 std::exception);
    for (const char* name : {"Lato-Regular.ttf", "Lato-Bold.ttf", "BebasNeue-Bold.otf"}) {
        auto f = LoadFont(name);
        EXPECT_GT(f->LineHeight(24), 20) << name;
        EXPECT_GT(f->GetGlyph(U'A', 24).advance, 5) << name;
    }
}

} // namespace
