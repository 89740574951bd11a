#pragma once
// How a surface looks: a data asset (JSON, or inline in a renderer's field) read by the toon shader. Colours are
// RGBA 0..1 in the picture's own (gamma) space; textures are named by path.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include "Platform/Reflect/Reflect.h"
#include "Platform/Render/Texture.h"

namespace Platform {

class Material
{
public:
    VELLMOR_NESTED_ENUM(Shading, uint8_t, Toon, Unlit)
    // Opaque writes depth; Cutout discards below `alphaCutoff`; Transparent and Additive blend after the opaque
    // pass, far to near, without writing depth.
    VELLMOR_NESTED_ENUM(RenderMode, uint8_t, Opaque, Cutout, Transparent, Additive)

    glm::vec4 color{1.0f};            // multiplies the texture
    std::shared_ptr<Texture> texture; // none: plain colour
    Shading shading = Shading::Toon;
    RenderMode renderMode = RenderMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool receiveShadows = true;
    bool fog = true;

    // Toon ramp: surfaces turned from the key light by more than the threshold take the shade colour (a multiplier
    // of the lit colour); `rampSmoothness` widens the edge. A ramp texture, when given, replaces the two-tone step:
    // it is read left (turned away) to right (facing the light) on its middle row.
    glm::vec3 shadeColor{0.62f, 0.56f, 0.74f};
    float rampThreshold = 0.1f;   // N.L where the shade begins (-1..1)
    float rampSmoothness = 0.06f; // width of the edge in N.L
    std::shared_ptr<Texture> ramp;

    // Rim light: a band at the silhouette, strongest where the surface faces the key light or the camera's side.
    glm::vec3 rimColor{1.0f, 0.95f, 0.9f};
    float rimStrength = 0.45f; // 0 switches it off
    float rimWidth = 0.35f;    // 0..1 of the silhouette band
    // A small hard highlight.
    float specularStrength = 0.15f;
    float specularSize = 0.08f; // 0..1
    glm::vec3 emission{0.0f};   // added after lighting

    // An inverted-hull outline drawn behind the surface; width in pixels at 720 lines (scaled with the target).
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.08f, 0.06f, 0.1f, 1.0f};

    bool Blended() const { return renderMode == RenderMode::Transparent || renderMode == RenderMode::Additive; }

    static void Describe(Reflect::Fields<Material>& f);
};

} // namespace Platform
