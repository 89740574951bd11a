#pragma once
// A typeface read from a font file (TrueType or OpenType) with FreeType, and its glyph atlases. Glyphs are rendered
// on demand at the exact pixel size they are drawn at, so text stays sharp at every canvas scale. Fields name fonts
// by path ("fonts/Lato-Regular.ttf"); the interface's fonts live in the data folder, never in system folders.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/Resource.h"
#include "Platform/Render/DrawList2D.h"

namespace Platform {

class AssetDatabase;

class Font : public Resource
{
public:
    // One rendered glyph. Pixel units, y down from the pen on the baseline.
    struct Glyph
    {
        glm::vec2 offset{0, 0};   // top-left corner of the bitmap (padding included) relative to the pen
        glm::vec2 size{0, 0};     // bitmap size in pixels, padding included; 0 for blank glyphs
        float advance = 0;        // pen advance in pixels
        glm::vec4 uv{0, 0, 0, 0}; // u0, v0, u1, v1 in the atlas page
        int page = 0;
    };
    // Empty pixels kept around each glyph bitmap, so an outline drawn from coverage has room.
    static constexpr int glyphPadding = 4;
    static constexpr int atlasSize = 1024;
    static constexpr int maxPixelSize = 256;

    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a font file; throws Reflect::LoadError when FreeType cannot open it.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& fullPath, std::string path);
    // Registers the loader for Font with an asset database, so font fields load from the data folder.
    static void RegisterLoader(AssetDatabase& database);

    // The glyph of a code point at a pixel size (clamped to 1..maxPixelSize); missing code points give the font's
    // "missing" glyph. Renders and caches it on first use.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    // The pen advance of a code point in pixels, without rendering it (measuring for wrapping and best fit).
    float Advance(char32_t codePoint, int pixelSize);
    // Extra advance between two code points at a pixel size (negative pulls them together).
    float Kerning(char32_t left, char32_t right, int pixelSize);
    float Ascender(int pixelSize);   // pixels above the baseline
    float Descender(int pixelSize);  // pixels below the baseline (positive)
    float LineHeight(int pixelSize); // baseline to baseline

    // Coverage images (one channel) holding the rendered glyphs; a page is added when one is full.
    const std::vector<std::shared_ptr<CpuImage>>& Pages() const { return pages; }
    const std::string& FamilyName() const { return family; }

    static void Describe(Reflect::Fields<Font>& f) { f.Base<Resource>(); }

private:
    struct Metrics
    {
        float ascender = 0, descender = 0, lineHeight = 0;
    };
    void SetSize(int pixelSize);
    const Metrics& MetricsAt(int pixelSize);
    Glyph Render(char32_t codePoint, int pixelSize);
    bool Place(int width, int height, int& x, int& y, int& page);

    void* face = nullptr; // FT_Face
    std::string family;
    int currentSize = 0;
    std::map<uint64_t, Glyph> glyphs; // (pixel size << 32) | code point
    std::map<uint64_t, float> advances;
    std::map<int, Metrics> metrics;
    std::vector<std::shared_ptr<CpuImage>> pages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

// The two faces the interface uses unless a Text names its own: a text face and a display face for titles.
namespace Fonts {
std::shared_ptr<Font> Text();    // fonts/Lato-Regular.ttf
std::shared_ptr<Font> Bold();    // fonts/Lato-Bold.ttf
std::shared_ptr<Font> Display(); // fonts/BebasNeue-Bold.otf
// Loads one of the data folder's fonts through the main asset database (null, with an error line, on failure).
std::shared_ptr<Font> Load(const std::string& path);
} // namespace Fonts

} // namespace Platform
