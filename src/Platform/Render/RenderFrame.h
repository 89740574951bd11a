#pragma once
// What one frame draws, gathered from the listed components into plain values: the cameras in drawing order,
// the lighting, and for each camera the surfaces it sees. The drawing device walks it; building it touches no
// device, so culling and ordering are tested without one.
#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

#include "Platform/Render/Components.h"

namespace Platform {

struct LightingSetup
{
    bool hasKey = false;                       // the directional light
    glm::vec3 keyDirection{0.0f, -1.0f, 0.0f}; // where its light travels (unit)
    glm::vec3 keyColor{0.0f};                  // colour times intensity
    bool keyShadows = false;
    bool hasPoint = false;
    glm::vec3 pointPosition{0.0f};
    glm::vec3 pointColor{0.0f};
    float pointRange = 10.0f;
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};
    glm::vec3 shadowColor{0.5f};
    float shadowDistance = 40.0f;
    bool fog = false;
    glm::vec3 fogColor{0.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
};

// One range of a mesh with its material and placement.
struct MeshDraw
{
    std::shared_ptr<Mesh> mesh;
    const Material* material = nullptr;
    Mesh::SubMesh range;
    glm::mat4 world{1.0f};                        // for skinned draws: the skin space's world matrix
    const std::vector<glm::mat4>* skin = nullptr; // joint matrices, or null
    bool castShadows = true;
    bool receiveShadows = true;
    float viewDepth = 0.0f; // of the bounds' centre, along the camera's view
    float viewFar = 0.0f;   // of the bounds' farthest corner
};

// A textured quad in the world (sprites, billboards), drawn blended.
struct QuadDraw
{
    glm::vec3 corners[4];                 // bottom left, top left, top right, bottom right as seen
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height, 0..1 from the top left
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture; // none: a soft round dot for billboards, white for sprites
    bool dot = false;
    bool additive = false;
    int sortingOrder = 0;
    float viewDepth = 0.0f;
};

struct CameraPass
{
    const Camera* camera = nullptr; // where it came from; the values below are all that drawing reads
    Camera::ClearFlags clearFlags = Camera::ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::ivec2 targetSize{0};  // pixels of the screen or of the target texture
    glm::vec4 pixelRect{0.0f}; // x, y, width, height in pixels, origin bottom left
    std::shared_ptr<RenderTexture> target;
    std::vector<MeshDraw> opaque;  // near to far, by the far side of their bounds
    std::vector<MeshDraw> blended; // far to near
    std::vector<MeshDraw> shadowCasters;
    std::vector<QuadDraw> quads; // by sorting order, then far to near
};

struct SceneFrame
{
    LightingSetup lighting;
    std::vector<CameraPass> cameras; // by depth, lower first; equal depths in listing order
};

// Gathers the frame from the listed components for a screen of that size. Every renderer is prepared first (skinned
// ones pose their skeleton, once a frame), then every camera gathers what it sees.
SceneFrame CollectScene(glm::ivec2 screen);
// Whether world bounds are at least partly inside a view-projection frustum.
bool InFrustum(const glm::mat4& viewProjection, const Bounds& worldBounds);

} // namespace Platform
