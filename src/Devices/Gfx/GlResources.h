#pragma once
// What the renderer keeps on the device for the platform's meshes, textures and render textures. Each entry
// remembers its owner weakly: when the owner is gone the entry is freed at the end of the frame.
#include <GLES3/gl3.h>

#include <memory>

#include "Devices/Gfx/GlRenderer.h"

namespace Devices {

struct GlRenderer::MeshBuffers
{
    std::weak_ptr<Platform::Mesh> owner;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    ~MeshBuffers();
};

struct GlRenderer::TextureEntry
{
    std::weak_ptr<void> owner;
    uint64_t version = 0;
    GLuint name = 0;
    ~TextureEntry();
};

struct GlRenderer::Target
{
    std::weak_ptr<Platform::RenderTexture> owner; // empty for the frame itself
    glm::ivec2 size{0};
    GLuint framebuffer = 0, color = 0, depth = 0;
    ~Target();
};

// One vertex as the mesh programs read it.
struct GlVertex
{
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint8_t color[4];
    uint16_t joints[4];
    glm::vec4 weights;
};

} // namespace Devices
