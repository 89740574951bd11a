#pragma once
// Flat pictures drawn over (or into) a camera's image: the interface canvas, the immediate-mode pass, sprites in
// screen space. The interface fills a list; the renderer draws its commands in order with alpha blending.
// Coordinates are pixels of the target, origin at the top left, y down.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Render/Texture.h"

namespace Platform {

struct Vertex2D
{
    glm::vec2 position; // pixels
    glm::vec2 uv;       // 0..1 of the texture
    uint32_t rgba;      // straight alpha, 0xAABBGGRR (bytes r, g, b, a in memory)
};

// Pixels made on the processor (glyph atlases, generated pictures), uploaded by the renderer when `version` changes.
struct CpuImage
{
    int width = 0;
    int height = 0;
    int channels = 4;            // 1 (coverage, drawn as white with that alpha) or 4 (RGBA)
    std::vector<uint8_t> pixels; // rows from the top
    uint64_t version = 1;        // bump after changing pixels
};

struct DrawCommand2D
{
    enum class Blend : uint8_t
    {
        Alpha,
        Additive
    };
    // At most one of these; neither means a plain white texture (flat colour from the vertices).
    std::shared_ptr<Texture> texture;
    std::shared_ptr<CpuImage> image;
    glm::vec4 clip{0, 0, 0, 0}; // x, y, width, height in pixels; width 0 means no clipping
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Blend blend = Blend::Alpha;
    float outlineWidth = 0;   // text: pixels of outline drawn from a coverage image
    uint32_t outlineRgba = 0; // its colour
};

struct DrawList2D
{
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;
    glm::vec2 size{0, 0}; // pixels of the target

    void Clear()
    {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

constexpr uint32_t PackRgba(float r, float g, float b, float a)
{
    auto byte = [](float v) { return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

} // namespace Platform
