/*
 * Opens font files through FreeType and serves metrics, kerning and rendered glyphs by pixel size.
 * A face has one current size, so code that reads size-dependent data calls SetSize first.
 * Metrics, advances and glyphs are cached per size; a glyph is rendered on first request, given
 * room on an atlas page by Place and copied there. The Fonts functions load through the main
 * AssetDatabase and turn a failure into a null result.
 */
#include "Platform/Ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

namespace Platform {

namespace {

// One library serves all faces and is created on first use. If the initialiser throws, the static
// stays unset and the next call tries again.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType could not start");
        return made;
    }();
    return library;
}

FT_Face Face(void* face)
{
    return static_cast<FT_Face>(face);
}

} // namespace

Font::Font() = default;

Font::~Font()
{
    // FromFile creates the Font before opening the file, so a failed load destroys one that has no
    // face.
    if (face)
        FT_Done_Face(Face(face));
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& fullPath, std::string path)
{
    auto font = std::make_shared<Font>();
    FT_Face made = nullptr;
    if (FT_New_Face(Library(), fullPath.string().c_str(), 0, &made) != 0 || !made)
        throw Reflect::LoadError(path, "", "expected a TrueType or OpenType font");
    // From here the Font owns the face and its destructor closes it.
    font->face = made;
    font->path = std::move(path);
    // FreeType may leave the family name null, which a std::string cannot be built from.
    font->family = made->family_name ? made->family_name : "";
    return font;
}

void Font::RegisterLoader(AssetDatabase& database)
{
    database.RegisterLoader(Reflect::TypeOf<Font>(), [](const std::filesystem::path& full, const std::string& path) {
        // The cast to void keeps the shared count and the original deleter, so the Font is still
        // destroyed properly.
        return std::static_pointer_cast<void>(FromFile(full, path));
    });
}

void Font::SetSize(int pixelSize)
{
    if (pixelSize != currentSize) {
        // A width of 0 tells FreeType to use the same value as the height.
        FT_Set_Pixel_Sizes(Face(face), 0, static_cast<FT_UInt>(pixelSize));
        currentSize = pixelSize;
    }
}

const Font::Metrics& Font::MetricsAt(int pixelSize)
{
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    auto it = metrics.find(pixelSize);
    if (it != metrics.end())
        return it->second;
    SetSize(pixelSize);
    const FT_Size_Metrics& m = Face(face)->size->metrics;
    Metrics made;
    // FreeType gives these in 1/64 pixel: 950 is 14.84 and rounds to 15. The descender is negative
    // below the baseline and is negated, so -250 becomes 4.
    made.ascender = std::round(m.ascender / 64.0f);
    made.descender = std::round(-m.descender / 64.0f);
    made.lineHeight = std::round(m.height / 64.0f);
    return metrics.emplace(pixelSize, made).first->second;
}

float Font::Ascender(int pixelSize)
{
    return MetricsAt(pixelSize).ascender;
}
float Font::Descender(int pixelSize)
{
    return MetricsAt(pixelSize).descender;
}
float Font::LineHeight(int pixelSize)
{
    return MetricsAt(pixelSize).lineHeight;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize)
{
    if (!FT_HAS_KERNING(Face(face)))
        return 0;
    SetSize(std::clamp(pixelSize, 1, maxPixelSize));
    FT_Vector delta{};
    // Kerning is looked up by glyph index, not by character, and is scaled to the face's current
    // size, hence the SetSize above.
    FT_Get_Kerning(Face(face), FT_Get_Char_Index(Face(face), left), FT_Get_Char_Index(Face(face), right),
                   FT_KERNING_DEFAULT, &delta);
    return std::round(delta.x / 64.0f);
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    // The size goes in the upper 32 bits and the character in the lower: 'A' (0x41) at size 16
    // gives 0x1000000041. The cast must come before the shift, which would overflow an int.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
    auto it = glyphs.find(key);
    if (it != glyphs.end())
        return it->second;
    // A glyph that could not be loaded or placed is cached as well, so it is not tried again.
    return glyphs.emplace(key, Render(codePoint, pixelSize)).first->second;
}

// Measures without rendering, so laying out text takes no atlas room. It loads with the same light
// hinting as Render, so both arrive at the same advance. A failed load is cached as 0.
float Font::Advance(char32_t codePoint, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
    if (auto it = glyphs.find(key); it != glyphs.end())
        return it->second.advance;
    if (auto it = advances.find(key); it != advances.end())
        return it->second;
    SetSize(pixelSize);
    float advance = 0;
    if (FT_Load_Char(Face(face), codePoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
        advance = std::round(Face(face)->glyph->advance.x / 64.0f);
    advances.emplace(key, advance);
    return advance;
}

Font::Glyph Font::Render(char32_t codePoint, int pixelSize)
{
    SetSize(pixelSize);
    Glyph glyph;
    FT_Face f = Face(face);
    if (FT_Load_Char(f, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return glyph;
    const FT_GlyphSlot slot = f->glyph;
    // Set before the early returns below: a space has an empty bitmap and takes no atlas room, but
    // must still move the pen.
    glyph.advance = std::round(slot->advance.x / 64.0f);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0)
        return glyph;
    // The empty border on each side keeps filtered sampling at a glyph's edge from picking up its
    // neighbour.
    const int w = static_cast<int>(bitmap.width) + 2 * glyphPadding;
    const int h = static_cast<int>(bitmap.rows) + 2 * glyphPadding;
    int x = 0, y = 0, page = 0;
    if (!Place(w, h, x, y, page))
        return glyph;
    CpuImage& image = *pages[page];
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are pitch bytes apart, which can be more than the width or negative. The signed
        // cast keeps a negative pitch from turning into a huge unsigned offset.
        const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* dst = image.pixels.data() + (y + glyphPadding + row) * image.width + x + glyphPadding;
        std::memcpy(dst, src, bitmap.width);
    }
    // Raised after the pixels are written, marking the page as changed.
    ++image.version;
    // bitmap_top counts upwards from the baseline, so it is negated for a y that grows downwards.
    // With a padding of 1, left 2 and top 12 give (1, -13).
    glyph.offset = {static_cast<float>(slot->bitmap_left - glyphPadding),
                    static_cast<float>(-slot->bitmap_top - glyphPadding)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    const float s = 1.0f / atlasSize;
    glyph.uv = {x * s, y * s, (x + w) * s, (y + h) * s};
    glyph.page = page;
    return glyph;
}

// Shelf packing: glyphs go left to right in rows as tall as the tallest glyph of the row.
bool Font::Place(int width, int height, int& x, int& y, int& page)
{
    // Such a box would not fit even on an empty page, and copying it would run past the pixels.
    if (width > atlasSize || height > atlasSize)
        return false;
    auto newPage = [this] {
        auto image = std::make_shared<CpuImage>();
        image->width = image->height = atlasSize;
        image->channels = 1;
        image->pixels.assign(static_cast<size_t>(atlasSize) * atlasSize, 0);
        // Pages are only ever appended, so page numbers held by cached glyphs stay valid. Room
        // left on the previous page is not used again.
        pages.push_back(image);
        shelfX = shelfY = shelfHeight = 0;
    };
    if (pages.empty())
        newPage();
    // If the page were 512 wide, a glyph of 20 at shelfX 500 would start a new row just below the
    // tallest glyph of this one. The height check must follow, as it needs the new shelfY.
    if (shelfX + width > atlasSize) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + height > atlasSize)
        newPage();
    x = shelfX;
    y = shelfY;
    page = static_cast<int>(pages.size()) - 1;
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

namespace Fonts {

std::shared_ptr<Font> Load(const std::string& path)
{
    AssetDatabase& db = AssetDatabase::Main();
    static AssetDatabase* registered = nullptr;
    // The loader has to be registered before the first Load, and again if Main() returns a
    // different database.
    if (registered != &db) {
        Font::RegisterLoader(db);
        registered = &db;
    }
    try {
        return db.Load<Font>(path);
    } catch (const std::exception& error) {
        Log::Error("Font {} could not be loaded: {}", path, error.what());
        // Callers get null instead of an exception and must check for it.
        return nullptr;
    }
}

std::shared_ptr<Font> Text()
{
    return Load("fonts/Lato-Regular.ttf");
}
std::shared_ptr<Font> Bold()
{
    return Load("fonts/Lato-Bold.ttf");
}
std::shared_ptr<Font> Display()
{
    return Load("fonts/BebasNeue-Bold.otf");
}

} // namespace Fonts

} // namespace Platform
