#pragma once
// The scene components that drawing reads: cameras, lights, mesh and sprite renderers and the scene's lighting
// settings. Each enabled component of an active object is listed (in the order it became enabled) for the renderer,
// which draws every listed camera with the listed lights and renderers; nothing here touches the device.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Object.h"

namespace Platform {

// Components of one kind that are enabled on active objects, in the order they became so.
template <class T>
class ActiveList
{
public:
    static const std::vector<T*>& All() { return items(); }
    static void Add(T* item)
    {
        Remove(item);
        items().push_back(item);
    }
    static void Remove(T* item) { std::erase(items(), item); }

private:
    static std::vector<T*>& items()
    {
        static std::vector<T*> list;
        return list;
    }
};

// A ray in world space; `direction` is a unit vector.
struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A view of the scene: perspective (or orthographic), looking along its object's +z. Cameras draw in order of
// `depth` (lower first) onto the screen or into `targetTexture`.
class Camera : public Component
{
    VELLMOR_COMPONENT(Camera)
public:
    // SolidColor clears colour and depth; Depth keeps the picture below and clears depth; Nothing clears nothing.
    VELLMOR_NESTED_ENUM(ClearFlags, uint8_t, SolidColor, Depth, Nothing)

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in units
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f}; // alpha 0 into a texture leaves it transparent
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;           // bit n draws objects on layer n
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};       // x, y, width, height as 0..1 of the target, origin bottom left
    std::shared_ptr<RenderTexture> targetTexture; // none: the screen

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return ActiveList<Camera>::All(); }

    // Pixel size of what this camera draws into, given the screen's size: its viewport.
    glm::vec4 PixelRect(glm::ivec2 screen) const;
    float Aspect(glm::ivec2 screen) const;
    // World to view space (x right, y up, z forward), without the object's scale.
    glm::mat4 worldToCameraMatrix() const;
    // View to clip space of the device (z from -1 at the near plane to 1 at the far plane).
    glm::mat4 ProjectionMatrix(float aspect) const;
    // A world point as pixels of the screen (origin top left, y down) with z the distance along the view.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;
    // The ray through a pixel of the screen (origin top left, y down).
    Ray ScreenPointToRay(const glm::vec2& pixel, glm::ivec2 screen) const;

    void OnEnable() override { ActiveList<Camera>::Add(this); }
    void OnDisable() override { ActiveList<Camera>::Remove(this); }
    ~Camera() override { ActiveList<Camera>::Remove(this); }

    static void Describe(Reflect::Fields<Camera>& f);
};

// A light along its object's +z (directional) or from its position (point). The renderer lights with the first
// enabled directional light and the first enabled point light.
class Light : public Component
{
    VELLMOR_COMPONENT(Light)
public:
    VELLMOR_NESTED_ENUM(LightType, uint8_t, Directional, Point)

    LightType type = LightType::Directional;
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    float range = 10.0f; // point light: units to where it fades out
    bool shadows = true; // directional light: casters' shadows on receivers

    void OnEnable() override { ActiveList<Light>::Add(this); }
    void OnDisable() override { ActiveList<Light>::Remove(this); }
    ~Light() override { ActiveList<Light>::Remove(this); }

    static void Describe(Reflect::Fields<Light>& f);
};

// Scene-wide lighting: ambient light from the sky and the ground, the shadow tint and distance fog. The first
// enabled one is used; without one, the defaults below.
class RenderSettings : public Component
{
    VELLMOR_COMPONENT(RenderSettings)
public:
    glm::vec3 ambientSky{0.52f, 0.56f, 0.68f};
    glm::vec3 ambientGround{0.36f, 0.32f, 0.3f};
    glm::vec3 shadowColor{0.45f, 0.45f, 0.6f}; // multiplies the light that a shadow takes away
    float shadowDistance = 30.0f;              // shadows are drawn up to this distance from the camera
    bool fog = true;
    glm::vec3 fogColor{0.62f, 0.68f, 0.78f};
    float fogStart = 15.0f; // distance from the camera, units
    float fogEnd = 80.0f;

    void OnEnable() override { ActiveList<RenderSettings>::Add(this); }
    void OnDisable() override { ActiveList<RenderSettings>::Remove(this); }
    ~RenderSettings() override { ActiveList<RenderSettings>::Remove(this); }

    // The first enabled settings, or null.
    static RenderSettings* current();

    static void Describe(Reflect::Fields<RenderSettings>& f);
};

// Draws a mesh at its object's placement, one material per sub-mesh (the last one repeats). Scene files may name
// a procedural `primitive` instead of a mesh.
class MeshRenderer : public Component
{
    VELLMOR_COMPONENT(MeshRenderer)
public:
    VELLMOR_NESTED_ENUM(Primitive, uint8_t, None, Box, Sphere, Capsule, Plane, Quad)

    std::shared_ptr<Mesh> mesh;
    Primitive primitive = Primitive::None; // used when `mesh` is empty: unit box, sphere of radius 0.5, capsule
                                           // 1 x 2, plane 10 x 10, unit quad
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    // `mesh`, or the shared procedural mesh of `primitive`, or null.
    std::shared_ptr<Mesh> sharedMesh() const;
    // The material of a sub-mesh: the last one repeats; none gives the default material.
    const Material& MaterialFor(size_t subMesh) const;
    static const Material& DefaultMaterial();

    // Skinned renderers override these.
    virtual bool IsSkinned() const { return false; }
    // Prepares the drawing of this frame (skinned renderers pose their skeleton).
    virtual void PrepareDraw() {}

    void OnEnable() override { ActiveList<MeshRenderer>::Add(this); }
    void OnDisable() override { ActiveList<MeshRenderer>::Remove(this); }
    ~MeshRenderer() override { ActiveList<MeshRenderer>::Remove(this); }

    static void Describe(Reflect::Fields<MeshRenderer>& f);
};

// Draws a skinned mesh with matrices that the animation module computes: `skinMatrices[j]` takes a vertex bound to
// joint j from the mesh's bind space to the space of `skinSpace` (the joint's matrix in that space times its
// inverse bind matrix); the drawing then applies `skinSpace`'s world matrix (this object's when it is empty).
// Until matrices are given the mesh is drawn unskinned at the object's placement. At most `maxJoints` joints.
class SkinnedMeshRenderer : public MeshRenderer
{
    VELLMOR_COMPONENT(SkinnedMeshRenderer)
public:
    static constexpr size_t maxJoints = 128;

    std::vector<glm::mat4> skinMatrices;
    Ref<Transform> skinSpace;
    // Called before each draw that needs the pose, so that skeletons are posed only when something draws.
    std::function<void(SkinnedMeshRenderer&)> pose;

    // The world matrix that follows the skin matrices.
    glm::mat4 SkinSpaceMatrix() const;
    bool IsSkinned() const override { return true; }
    void PrepareDraw() override
    {
        if (pose)
            pose(*this);
    }

    static void Describe(Reflect::Fields<SkinnedMeshRenderer>& f)
    {
        f.Base<MeshRenderer>()("skinSpace", &SkinnedMeshRenderer::skinSpace);
    }
};

// A sprite standing in the world at its object's placement, sized by the sprite's pixels per unit. Drawn with the
// blended surfaces, after the opaque ones, by `sortingOrder` (lower first) and then far to near.
class SpriteRenderer : public Component
{
    VELLMOR_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    bool additive = false;

    void OnEnable() override { ActiveList<SpriteRenderer>::Add(this); }
    void OnDisable() override { ActiveList<SpriteRenderer>::Remove(this); }
    ~SpriteRenderer() override { ActiveList<SpriteRenderer>::Remove(this); }

    static void Describe(Reflect::Fields<SpriteRenderer>& f);
};

// A camera-facing quad of a particle system or an effect, in world units.
struct Billboard
{
    glm::vec3 position{0.0f};
    glm::vec2 size{1.0f};
    float rotation = 0.0f;                // degrees about the view direction
    glm::vec4 color{1.0f};                // multiplies the texture
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height of the texture, 0..1 from the top left
};

// Draws camera-facing quads with one texture, with the blended surfaces. Particle systems keep `billboards` filled
// (or fill it in UpdateBillboards, which runs before each frame is drawn).
class BillboardRenderer : public Component
{
    VELLMOR_COMPONENT(BillboardRenderer)
public:
    std::shared_ptr<Texture> texture; // none: a soft round dot
    bool additive = true;
    int sortingOrder = 0;
    std::vector<Billboard> billboards;

    virtual void UpdateBillboards() {}

    void OnEnable() override { ActiveList<BillboardRenderer>::Add(this); }
    void OnDisable() override { ActiveList<BillboardRenderer>::Remove(this); }
    ~BillboardRenderer() override { ActiveList<BillboardRenderer>::Remove(this); }

    static void Describe(Reflect::Fields<BillboardRenderer>& f);
};

// Registers the component types above by name, for scene files.
void RegisterRenderComponents();

} // namespace Platform
