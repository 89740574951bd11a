/*
 * Turns a DrawList2D into the pixels of an RgbaImage. Rasterise walks the commands in order,
 * splits each into triangles, and for a pixel centre inside one works out barycentric weights,
 * mixes vertex colour and uv with them, multiplies in an image or texture sample and hands the
 * result to Blend. The target is not cleared first: its width and height must be set and its
 * pixels sized to match, which Fill does. Colours are packed with red in the lowest byte, and At,
 * Fill and Unpack have to agree on that.
 */
#include "Raster.h"

#include "Platform/Render/PixelTexture.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace UiTest {

uint32_t RgbaImage::At(int x, int y) const
{
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    // The bytes 255, 0, 0, 128 come back as 0x800000FF. Alpha is widened to unsigned before the
    // shift, since a promoted int of 128 or more shifted by 24 would run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Sizes the buffer from width and height, so both must be set before the call; changing them later
// needs another Fill.
void RgbaImage::Fill(uint32_t rgba)
{
    pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (int k = 0; k < 4; ++k)
            pixels[i + k] = static_cast<uint8_t>(rgba >> (8 * k));
}

namespace {

struct Colour
{
    float r, g, b, a;
};

Colour Unpack(uint32_t c)
{
    return {(c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, (c >> 24) / 255.0f};
}

// Coverage or colour of an image at uv, bilinear, clamped at the edges.
Colour Sample(const Platform::CpuImage& image, float u, float v)
{
    // Texel centres lie at half positions, hence the 0.5: in an image 4 wide, u = 0.125 gives x =
    // 0, exactly the first texel.
    const float x = u * image.width - 0.5f, y = v * image.height - 0.5f;
    // Floor rather than a plain cast, which would round towards zero: at u = 0, x is -0.5, x0 is
    // -1 and fx is 0.5, and both neighbours then clamp to texel 0.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, image.width - 1);
        ty = std::clamp(ty, 0, image.height - 1);
        const uint8_t* p = &image.pixels[(static_cast<size_t>(ty) * image.width + tx) * image.channels];
        // A one-channel image is coverage: white with the coverage as alpha, so multiplying by it
        // leaves the vertex colour unchanged.
        if (image.channels == 1)
            return Colour{1, 1, 1, p[0] / 255.0f};
        return Colour{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    const Colour a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1), d = texel(x0 + 1, y0 + 1);
    auto mix = [](const Colour& p, const Colour& q, float t) {
        return Colour{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    };
    return mix(mix(a, b, fx), mix(c, d, fx), fy);
}

// Dilates the coverage: takes the largest weighted alpha within the radius, so overlapping
// neighbours cannot add up past 1. The offsets are whole texels of the image, which makes the
// radius a length in texels and not in target pixels. The work for a pixel grows with the square
// of the radius.
float OutlineCoverage(const Platform::CpuImage& image, float u, float v, float radius)
{
    float best = 0;
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d > radius + 0.5f)
                continue;
            // Softens the rim over one texel: with a radius of 1, the centre weighs 1, a direct
            // neighbour 0.5 and a diagonal one about 0.09.
            const float weight = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            best = std::max(best, weight * Sample(image, u + dx / static_cast<float>(image.width),
                                                  v + dy / static_cast<float>(image.height))
                                               .a);
        }
    return best;
}

// Straight alpha "over". There is no bounds check, so x and y must lie inside the target;
// Rasterise ensures this by clipping its pixel ranges.
void Blend(RgbaImage& target, int x, int y, Colour c)
{
    uint8_t* p = &target.pixels[(static_cast<size_t>(y) * target.width + x) * 4];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float da = p[3] / 255.0f;
    const float outA = a + da * (1 - a);
    auto channel = [&](float s, uint8_t d) {
        if (outA <= 0)
            return uint8_t(0);
        // Dividing by the resulting alpha keeps the stored colour unmultiplied. Half-opaque white
        // over opaque black gives 0.5 / 1, stored as 128; over an empty pixel the source colour is
        // kept whole. The zero test above avoids dividing by zero when both are transparent.
        const float value = (s * a + d / 255.0f * da * (1 - a)) / outA;
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

// Whether an edge owns pixel centres that lie exactly on it (so shared edges are drawn once).
bool OwnsEdge(float dx, float dy)
{
    // Two triangles of the same winding run along their shared edge in opposite directions, so
    // exactly one of them passes: (0, 1) owns the edge and (0, -1) does not. This relies on
    // Rasterise giving all triangles positive area first.
    return dy > 0 || (dy == 0 && dx < 0);
}

} // namespace

void Rasterise(const Platform::DrawList2D& list, RgbaImage& target)
{
    for (const Platform::DrawCommand2D& command : list.commands) {
        int clipX0 = 0, clipY0 = 0, clipX1 = target.width, clipY1 = target.height;
        // A clip width of zero or less means no clip rectangle, and the whole target is open.
        // Otherwise the rectangle is x, y, width, height, widened to whole pixels and cut to the
        // target.
        if (command.clip.z > 0) {
            clipX0 = std::max(0, static_cast<int>(std::floor(command.clip.x)));
            clipY0 = std::max(0, static_cast<int>(std::floor(command.clip.y)));
            clipX1 = std::min(target.width, static_cast<int>(std::ceil(command.clip.x + command.clip.z)));
            clipY1 = std::min(target.height, static_cast<int>(std::ceil(command.clip.y + command.clip.w)));
        }
        const Colour outline = Unpack(command.outlineRgba);
        // Textures with pixels on the processor are sampled like images.
        Platform::CpuImage pixels;
        // A texture whose byte count does not match its size leaves `pixels` empty and is drawn as
        // the checker below. The copy is made once per command, not per triangle.
        if (auto* texture = dynamic_cast<const Platform::PixelTexture*>(command.texture.get());
            texture && texture->width > 0 &&
            texture->rgba.size() == static_cast<size_t>(texture->width) * texture->height * 4) {
            pixels.width = texture->width;
            pixels.height = texture->height;
            pixels.channels = 4;
            pixels.pixels = texture->rgba;
        }
        // Leftover indices that do not make a full triangle are ignored: 7 indices give two
        // triangles.
        for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount + 0; i += 3) {
            Platform::Vertex2D v[3] = {list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                                       list.vertices[list.indices[i + 2]]};
            // Twice the signed area. Zero is skipped because the weights are divided by it.
            float area = (v[1].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y) -
                         (v[1].position.y - v[0].position.y) * (v[2].position.x - v[0].position.x);
            if (area == 0)
                continue;
            if (area < 0) {
                // Whole vertices are swapped, so colour and uv move with the position, and the
                // inside test only has to deal with one winding.
                std::swap(v[1], v[2]);
                area = -area;
            }
            const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
            const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
            const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
            const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
            const int x0 = std::max(clipX0, static_cast<int>(std::floor(minX)));
            const int x1 = std::min(clipX1, static_cast<int>(std::ceil(maxX)));
            const int y0 = std::max(clipY0, static_cast<int>(std::floor(minY)));
            const int y1 = std::min(clipY1, static_cast<int>(std::ceil(maxY)));
            const Colour c[3] = {Unpack(v[0].rgba), Unpack(v[1].rgba), Unpack(v[2].rgba)};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    float w[3];
                    bool inside = true;
                    for (int e = 0; e < 3 && inside; ++e) {
                        // Edge e lies opposite vertex e, so w[e] / area is that vertex's weight
                        // and the three weights sum to 1.
                        const auto& a = v[(e + 1) % 3].position;
                        const auto& b = v[(e + 2) % 3].position;
                        w[e] = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
                        inside = w[e] > 0 || (w[e] == 0 && OwnsEdge(b.x - a.x, b.y - a.y));
                    }
                    // The edge loop stops at the first failure and leaves the later weights unset,
                    // so they must not be read past this point for an outside pixel.
                    if (!inside)
                        continue;
                    const float l0 = w[0] / area, l1 = w[1] / area, l2 = w[2] / area;
                    Colour col{c[0].r * l0 + c[1].r * l1 + c[2].r * l2, c[0].g * l0 + c[1].g * l1 + c[2].g * l2,
                               c[0].b * l0 + c[1].b * l1 + c[2].b * l2, c[0].a * l0 + c[1].a * l1 + c[2].a * l2};
                    const float u = v[0].uv.x * l0 + v[1].uv.x * l1 + v[2].uv.x * l2;
                    const float t = v[0].uv.y * l0 + v[1].uv.y * l1 + v[2].uv.y * l2;
                    if (command.image) {
                        const Colour s = Sample(*command.image, u, t);
                        if (command.outlineWidth > 0 && command.image->channels == 1) {
                            const float o = OutlineCoverage(*command.image, u, t, command.outlineWidth) * outline.a;
                            const float g = s.a;
                            // Coverage g blends from the outline colour to the fill: at g = 0 only
                            // the outline shows, with alpha o, and at g = 1 the fill colour covers
                            // it. Taking the larger alpha avoids a gap where the two meet.
                            col = {outline.r + (col.r - outline.r) * g, outline.g + (col.g - outline.g) * g,
                                   outline.b + (col.b - outline.b) * g, std::max(o, g * col.a)};
                        } else {
                            col = {col.r * s.r, col.g * s.g, col.b * s.b, col.a * s.a};
                        }
                    } else if (pixels.width > 0) {
                        const Colour s = Sample(pixels, u, t);
                        col = {col.r * s.r, col.g * s.g, col.b * s.b, col.a * s.a};
                    } else if (command.texture) {
                        // Device textures have no pixels here: drawn as a checker so they can be seen.
                        const bool odd = (static_cast<int>(u * 8) + static_cast<int>(t * 8)) % 2 != 0;
                        const float k = odd ? 0.55f : 0.8f;
                        col = {col.r * k, col.g * k, col.b * k, col.a};
                    }
                    Blend(target, x, y, col);
                }
        }
    }
}

bool WritePng(const RgbaImage& image, const std::string& path)
{
    // The last argument is the row stride in bytes, as rows are packed without padding. stb
    // returns 0 on failure, which becomes false.
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

} // namespace UiTest
