#pragma once
// The shader programs of the renderer and the places of their uniforms. Inside the device only.
#include <GLES3/gl3.h>

#include <array>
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
    UnitShadow = 2,
    UnitNearest = 3 // the base texture again, read unfiltered
};
// What a lit surface asks of its program. Each is compiled into the programs of the surfaces that need it and no
// others: the software renderer runs every branch of a shader on every pixel, taken or not, so a switch in a
// uniform would cost every surface the shadow look-up, the ramp and the point light.
enum LitFeature : unsigned
{
    LitSkinned = 1,
    LitCutout = 2,
    LitUnlit = 4,           // colour and emission only
    LitShadowed = 8,        // receives the key light's shadow
    LitRamp = 16,           // a ramp texture in place of the two tones
    LitPoint = 32,          // lit by the scene's point light as well
    LitTextured = 64,       // reads a base texture (without one, the colours alone)
    LitVertexColored = 128, // the mesh has colours per vertex (without them, the material's colour alone)
    LitFeatureCount = 256
};
// The uniform block binding of the joint matrices.
constexpr GLuint skinBinding = 0;

struct GlRenderer::Program
{
    GLuint id = 0;
    // Every uniform any program has; -1 where this one lacks it.
    GLint world = -1, normalMatrix = -1, viewProjection = -1, lightViewProjection = -1, color = -1, baseTexture = -1;
    GLint shade = -1, rampStep = -1, rampTexture = -1;
    GLint rimColor = -1, rimStrength = -1, rimStep = -1, specularStrength = -1, specularStep = -1, emission = -1;
    GLint keyDirection = -1, keyColor = -1, pointPosition = -1, pointColor = -1, pointRange = -1;
    GLint ambientSky = -1, ambientGround = -1, shadowMap = -1, shadowOffset = -1;
    GLint cameraPosition = -1, fogOn = -1, fogColor = -1, fogRange = -1, alphaCutoff = -1;
    GLint outlineWidth = -1, viewportSize = -1, projection = -1, outlineColor = -1, outlinePixels = -1, coverage = -1,
          texelSize = -1, nearest = -1;
    void Use() const { glUseProgram(id); }
};

struct GlRenderer::Programs
{
    Program outline, outlineSkinned, depth, depthSkinned, quad, flat, smooth;
    // Compiles and links these; throws std::runtime_error with the compiler's log.
    Programs();
    ~Programs();
    // The lit program with these features (LitFeature bits), linked the first time it is asked for; throws as
    // the constructor does.
    const Program& Lit(unsigned features);

private:
    std::array<Program, LitFeatureCount> lit; // id 0 until linked
};

} // namespace Devices
