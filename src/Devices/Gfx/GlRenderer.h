#pragma once
// The drawing device: Platform::Renderer over OpenGL ES 3.0. Each camera draws a shadow map of the key light, the
// opaque surfaces with toon lighting, their outlines, then the blended surfaces, sprites and billboards; flat lists
// follow. The frame is drawn into an image of the screen's size, which is shown (or read back) at the end.
// Main thread only, with the window's context current.
#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "Devices/Window/Window.h"
#include "Platform/Render/RenderFrame.h"
#include "Platform/Render/Renderer.h"

namespace Devices {

class GlRenderer : public Platform::Renderer
{
public:
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    glm::ivec2 ScreenSize() const override;
    bool Headless() const override { return window.Headless(); }
    void BeginFrame() override;
    void RenderCameras() override;
    void DrawCanvas(const Platform::DrawList2D& list) override;
    void DrawToTexture(const Platform::DrawList2D& list, const std::shared_ptr<Platform::RenderTexture>& target,
                       std::optional<glm::vec4> clearColor) override;
    void EndFrame() override;
    Platform::CpuImage ReadFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void WarmUp() override;
    Platform::RenderStats Stats() const override { return lastStats; }

    // Smooths the edges of what the cameras draw on the screen (one full-screen pass before the interface, which
    // stays sharp). Render textures are drawn as they are.
    bool antialias = true;

    // Draws a gathered frame (RenderCameras gathers it from the scene's components).
    void DrawScene(const Platform::SceneFrame& frame);
    // The pixels of a render texture (RGBA, rows from the top), for tests and previews.
    Platform::CpuImage ReadTexture(const std::shared_ptr<Platform::RenderTexture>& target);

    struct Program;
    struct Programs;
    struct MeshBuffers;
    struct TextureEntry;
    struct Target;

private:
    // Surfaces
    void EnsureFrameTarget();
    void EnsureFrameCleared();
    void ResolveScene();
    Target* TargetFor(const std::shared_ptr<Platform::RenderTexture>& texture);
    void Bind(const Target& target);
    // Resources
    const MeshBuffers& Buffers(const std::shared_ptr<Platform::Mesh>& mesh);
    GLuint TextureName(const std::shared_ptr<Platform::Texture>& texture, GLuint fallback);
    GLuint ImageName(const std::shared_ptr<Platform::CpuImage>& image);
    void SweepResources();
    // Passes
    void DrawCamera(const Platform::CameraPass& pass, const Platform::LightingSetup& lighting);
    bool DrawShadowMap(const Platform::CameraPass& pass, const Platform::LightingSetup& lighting,
                       glm::mat4& lightViewProjection);
    void DrawMeshes(const std::vector<Platform::MeshDraw>& draws, const Platform::CameraPass& pass,
                    const Platform::LightingSetup& lighting, const glm::mat4& lightViewProjection, bool shadows,
                    bool blended);
    void DrawOutlines(const std::vector<Platform::MeshDraw>& draws, const Platform::CameraPass& pass,
                      const Platform::LightingSetup& lighting);
    void DrawQuads(const std::vector<Platform::QuadDraw>& quads, const Platform::CameraPass& pass,
                   const Platform::LightingSetup& lighting);
    void DrawList(const Platform::DrawList2D& list, glm::ivec2 size, bool flipY);
    void UploadSkin(const std::vector<glm::mat4>& skin);
    void DrawRange(const MeshBuffers& buffers, const Platform::Mesh::SubMesh& range);

    Window& window;
    std::unique_ptr<Programs> programs;
    std::unique_ptr<Target> frameTarget;
    std::unique_ptr<Target> sceneTarget; // what the screen's cameras draw into when antialiasing
    std::unordered_map<const void*, std::unique_ptr<MeshBuffers>> meshes;
    std::unordered_map<const void*, std::unique_ptr<TextureEntry>> textures;
    std::unordered_map<const void*, std::unique_ptr<Target>> targets;
    GLuint whiteTexture = 0;
    GLuint dotTexture = 0;
    GLuint shadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    int shadowSize = 1024;     // fitted to the casters in view, enough for crisp shadows under the fighters
    float shadowTexel = 0.02f; // world units of one shadow-map texel this camera
    GLuint nearestSampler = 0; // unfiltered reads of the scene for the smoothing pass
    GLuint skinBuffer = 0;
    GLuint dynamicVao = 0, dynamicVbo = 0, dynamicEbo = 0;
    bool flipped = false;           // drawing into a render texture: rows from the top, so the winding turns
    bool frameClearPending = false; // the frame's image still holds the last frame: cleared before anything uses it
    std::vector<uint8_t> readBack;  // the frame as read, rows from the bottom
    Platform::RenderStats stats;
    Platform::RenderStats lastStats;
};

} // namespace Devices
