#pragma once
// The shader programs of the renderer and the places of their uniforms. Inside the device only.
#include <GLES3/gl3.h>

#include <string>

#include "Devices/Gfx/GlRenderer.h"

namespace Devices {

// Vertex attribute slots shared by every mesh program.
enum AttributeSlot : GLuint
{
    AttrPosition = 0,
    AttrNormal = 1,
    AttrUv = 2,
    AttrColor = 3,
    AttrJoints = 4,
    AttrWeights = 5
};
// Texture units.
enum TextureUnit : GLint
{
    UnitBase = 0,
    UnitRamp = 1,
    UnitShadow = 2
};
// The uniform block binding of the joint matrices.
constexpr GLuint skinBinding = 0;

struct GlRenderer::Program
{
    GLuint id = 0;
    // Every uniform any program has; -1 where this one lacks it.
    GLint world = -1, normalMatrix = -1, viewProjection = -1, lightViewProjection = -1, color = -1, baseTexture = -1;
    GLint shade = -1, rampThreshold = -1, rampSmoothness = -1, rampTexture = -1, hasRamp = -1;
    GLint rimColor = -1, rimStrength = -1, rimWidth = -1, specularStrength = -1, specularSize = -1, emission = -1;
    GLint keyDirection = -1, keyColor = -1, pointPosition = -1, pointColor = -1, pointRange = -1;
    GLint ambientSky = -1, ambientGround = -1, shadowMap = -1, shadowOn = -1, shadowOffset = -1;
    GLint cameraPosition = -1, fogOn = -1, fogColor = -1, fogRange = -1, alphaCutoff = -1, unlit = -1;
    GLint outlineWidth = -1, viewportSize = -1, projection = -1, outlineColor = -1, outlinePixels = -1, coverage = -1,
          texelSize = -1;
    void Use() const { glUseProgram(id); }
};

struct GlRenderer::Programs
{
    Program lit, litSkinned, litCutout, litSkinnedCutout, outline, outlineSkinned, depth, depthSkinned, quad, flat,
        smooth;
    // Compiles and links everything; throws std::runtime_error with the compiler's log.
    Programs();
    ~Programs();
};

} // namespace Devices
