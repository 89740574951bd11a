/*
 * Computes camera viewports, matrices and conversions between world and screen, chooses the mesh
 * and material a renderer draws with, and describes the component fields to reflection. The
 * camera's results build on each other: PixelRect gives the viewport, Aspect its shape, and
 * ProjectionMatrix with worldToCameraMatrix the mapping that WorldToScreenPoint applies and
 * ScreenPointToRay inverts. The main camera and the current settings come from the lists of
 * enabled components, so the order of enabling decides between candidates.
 * RegisterRenderComponents makes the types known to reflection.
 */
#include "Platform/Render/Components.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/MathFields.h"

namespace Platform {

void Material::Describe(Reflect::Fields<Material>& f)
{
    // Reflection knows a field by the quoted name, not the member's, so renaming a member is
    // harmless while changing the string changes what stored data must say.
    f("color", &Material::color)("texture", &Material::texture)("shading", &Material::shading)(
        "renderMode", &Material::renderMode)("alphaCutoff", &Material::alphaCutoff)(
        "doubleSided", &Material::doubleSided)("receiveShadows", &Material::receiveShadows)("fog", &Material::fog)(
        "shadeColor", &Material::shadeColor)("rampThreshold", &Material::rampThreshold)(
        "rampSmoothness", &Material::rampSmoothness)("ramp", &Material::ramp)("rimColor", &Material::rimColor)(
        "rimStrength", &Material::rimStrength)("rimWidth", &Material::rimWidth)(
        "specularStrength", &Material::specularStrength)("specularSize", &Material::specularSize)(
        "emission", &Material::emission)("outlineWidth", &Material::outlineWidth)("outlineColor",
                                                                                  &Material::outlineColor);
}

// ---- Camera -------------------------------------------------------------------------------------------------

Camera* Camera::main()
{
    for (Camera* camera : allCameras())
        if (camera->gameObject().tag == "MainCamera")
            return camera;
    // The front is the camera that has been enabled longest; disabling and enabling it again moves
    // it to the back.
    return allCameras().empty() ? nullptr : allCameras().front();
}

// Returns x, y, width and height in pixels, with y counted up from the bottom edge. The corners
// are clamped rather than the size, so a rect that hangs over the edge is cut: (0.5, 0, 1, 1) on
// 800 x 600 gives (400, 0, 400, 600).
glm::vec4 Camera::PixelRect(glm::ivec2 screen) const
{
    const glm::vec2 size = targetTexture ? glm::vec2(targetTexture->width, targetTexture->height) : glm::vec2(screen);
    const glm::vec2 from = glm::clamp(glm::vec2(rect.x, rect.y), glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 to = glm::clamp(glm::vec2(rect.x + rect.z, rect.y + rect.w), glm::vec2(0.0f), glm::vec2(1.0f));
    return {from * size, (to - from) * size};
}

float Camera::Aspect(glm::ivec2 screen) const
{
    const glm::vec4 r = PixelRect(screen);
    // An empty viewport gives 1 instead of a division by zero.
    return r.w > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const
{
    const Transform& t = transform();
    // Built from position and rotation alone, because the object's scale would stretch the picture
    // and falsify distances in view space.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const
{
    // The near plane must stay above zero for the perspective divide, and the far plane beyond it,
    // or the depth range would be empty. With both set to 0 they become 0.0001 and 0.0001001.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    if (orthographic) {
        const float h = orthographicSize;
        // `h` is half the height: size 5 at aspect 2 shows 20 by 10 units.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    // The angle is kept off 0 and 180 degrees, where the projection degenerates.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const
{
    const glm::vec4 r = PixelRect(screen);
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(Aspect(screen)) * view;
    // In perspective, w is the distance along the view, so a point in the camera's own plane would
    // divide by zero; it is reported at the viewport's centre. Points behind the camera come out
    // mirrored, so callers should check that the returned z is positive.
    const glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    const float x = r.x + (ndc.x * 0.5f + 0.5f) * r.z;
    const float yUp = r.y + (ndc.y * 0.5f + 0.5f) * r.w;
    // The flip to y down uses the height of the whole target, not the viewport's. With a viewport
    // over the lower half of 600 pixels, its top edge has yUp 300 and ends at y 300.
    const float height = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(screen.y);
    return {x, height - yUp, view.z};
}

// The ray starts on the near plane, not at the camera, which also makes it right for orthographic
// views, where rays are parallel.
Ray Camera::ScreenPointToRay(const glm::vec2& pixel, glm::ivec2 screen) const
{
    const glm::vec4 r = PixelRect(screen);
    const float height = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(screen.y);
    // Undoes the viewport mapping, so the viewport must have some width and height. On a full 800
    // x 600 screen, pixel (600, 150) becomes (0.5, 0.5).
    const glm::vec2 ndc{(pixel.x - r.x) / r.z * 2.0f - 1.0f, (height - pixel.y - r.y) / r.w * 2.0f - 1.0f};
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(Aspect(screen)) * worldToCameraMatrix());
    // -1 and 1 are the near and far planes in the depth range that ProjectionMatrix uses. The
    // inverse leaves a w other than 1 in perspective, so both points are divided by it before they
    // are subtracted.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

void Camera::Describe(Reflect::Fields<Camera>& f)
{
    f.Base<Component>()("fieldOfView", &Camera::fieldOfView)("nearClipPlane", &Camera::nearClipPlane)(
        "farClipPlane", &Camera::farClipPlane)("orthographic", &Camera::orthographic)("orthographicSize",
                                                                                      &Camera::orthographicSize)(
        "clearFlags", &Camera::clearFlags)("backgroundColor", &Camera::backgroundColor)("depth", &Camera::depth)(
        "cullingMask", &Camera::cullingMask)("rect", &Camera::rect)("targetTexture", &Camera::targetTexture);
}

// ---- lights and settings ------------------------------------------------------------------------------------

void Light::Describe(Reflect::Fields<Light>& f)
{
    f.Base<Component>()("type", &Light::type)("color", &Light::color)("intensity", &Light::intensity)(
        "range", &Light::range)("shadows", &Light::shadows);
}

RenderSettings* RenderSettings::current()
{
    const auto& all = ActiveList<RenderSettings>::All();
    // When the front settings are disabled, the next in the list take over.
    return all.empty() ? nullptr : all.front();
}

void RenderSettings::Describe(Reflect::Fields<RenderSettings>& f)
{
    f.Base<Component>()("ambientSky", &RenderSettings::ambientSky)("ambientGround", &RenderSettings::ambientGround)(
        "shadowColor", &RenderSettings::shadowColor)("shadowDistance", &RenderSettings::shadowDistance)(
        "fog", &RenderSettings::fog)("fogColor", &RenderSettings::fogColor)("fogStart", &RenderSettings::fogStart)(
        "fogEnd", &RenderSettings::fogEnd);
}

// ---- renderers ----------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> MeshRenderer::sharedMesh() const
{
    if (mesh)
        return mesh;
    // All five are built on the first call that gets past `mesh`, then shared by every renderer,
    // so changing a returned mesh changes it for all of them.
    static const std::shared_ptr<Mesh> box = Mesh::Box(glm::vec3(1.0f));
    static const std::shared_ptr<Mesh> sphere = Mesh::Sphere(0.5f);
    static const std::shared_ptr<Mesh> capsule = Mesh::Capsule(0.5f, 2.0f);
    static const std::shared_ptr<Mesh> plane = Mesh::Plane(glm::vec2(10.0f), 4);
    static const std::shared_ptr<Mesh> quad = Mesh::Quad();
    switch (primitive) {
    case Primitive::None:
        return nullptr;
    case Primitive::Box:
        return box;
    case Primitive::Sphere:
        return sphere;
    case Primitive::Capsule:
        return capsule;
    case Primitive::Plane:
        return plane;
    case Primitive::Quad:
        return quad;
    }
    // Reached when `primitive` holds a number outside the enum.
    return nullptr;
}

const Material& MeshRenderer::DefaultMaterial()
{
    static const Material material = [] {
        Material m;
        m.color = {0.8f, 0.8f, 0.8f, 1.0f};
        return m;
    }();
    return material;
}

const Material& MeshRenderer::MaterialFor(size_t subMesh) const
{
    // Must come first: with no materials, `size() - 1` would wrap around to a huge index.
    if (materials.empty())
        return DefaultMaterial();
    // With two materials, sub-mesh 5 uses index 1. An empty slot falls back to the default
    // material.
    const auto& chosen = materials[std::min(subMesh, materials.size() - 1)];
    return chosen ? *chosen : DefaultMaterial();
}

void MeshRenderer::Describe(Reflect::Fields<MeshRenderer>& f)
{
    f.Base<Component>()("mesh", &MeshRenderer::mesh)("primitive", &MeshRenderer::primitive)("materials",
                                                                                            &MeshRenderer::materials)(
        "castShadows", &MeshRenderer::castShadows)("receiveShadows", &MeshRenderer::receiveShadows);
}

glm::mat4 SkinnedMeshRenderer::SkinSpaceMatrix() const
{
    // Has to be the space that `skinMatrices` were computed for, or the mesh is drawn displaced
    // from its skeleton.
    if (const Transform* space = skinSpace.Get())
        return space->localToWorldMatrix();
    return transform().localToWorldMatrix();
}

void SpriteRenderer::Describe(Reflect::Fields<SpriteRenderer>& f)
{
    f.Base<Component>()("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::color)(
        "flipX", &SpriteRenderer::flipX)("flipY", &SpriteRenderer::flipY)(
        "sortingOrder", &SpriteRenderer::sortingOrder)("additive", &SpriteRenderer::additive);
}

void BillboardRenderer::Describe(Reflect::Fields<BillboardRenderer>& f)
{
    // `billboards` is left out, since it is filled while running and is not a setting.
    f.Base<Component>()("texture", &BillboardRenderer::texture)("additive", &BillboardRenderer::additive)(
        "sortingOrder", &BillboardRenderer::sortingOrder);
}

void RegisterRenderComponents()
{
    // TypeOf fills a table on its first call, so the Describe functions above run here at the
    // latest. A new component type needs its own line; registering a base does not pass its
    // derived types along.
    Reflect::Register(Reflect::TypeOf<Camera>());
    Reflect::Register(Reflect::TypeOf<Light>());
    Reflect::Register(Reflect::TypeOf<RenderSettings>());
    Reflect::Register(Reflect::TypeOf<MeshRenderer>());
    Reflect::Register(Reflect::TypeOf<SkinnedMeshRenderer>());
    Reflect::Register(Reflect::TypeOf<SpriteRenderer>());
    Reflect::Register(Reflect::TypeOf<BillboardRenderer>());
}

} // namespace Platform
