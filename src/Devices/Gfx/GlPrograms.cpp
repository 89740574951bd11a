/*
 * Holds the GLSL sources of the renderer and turns them into linked programs with their uniform
 * places looked up. One source can serve several programs: Link puts the version line and a set of
 * #define lines before both stages, and the #ifdef blocks choose the parts. The fixed programs are
 * linked at construction, while Lit links a lit variant the first time its feature bits are asked
 * for and keeps it. Programs owns the GL names, so a GL context has to be current from its
 * construction to its destruction.
 */
#include "Devices/Gfx/GlPrograms.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Devices {

namespace {

// Meshes: world placement, optional skinning, and what the lighting needs downstream.
const char* meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef SKINNED
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(std140) uniform Skin { mat4 uJoints[128]; };
#endif
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
#ifdef OUTLINE
uniform float uOutlineWidth; // pixels
uniform vec2 uViewportSize;
#endif
#ifdef SHADOWED
uniform mat4 uLightViewProjection;
uniform vec3 uKeyDirection;
uniform float uShadowOffset;
out vec3 vShadowCoord;
#endif
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat4 skin = uJoints[aJoints.x] * aWeights.x + uJoints[aJoints.y] * aWeights.y +
                uJoints[aJoints.z] * aWeights.z + uJoints[aJoints.w] * aWeights.w;
    position = skin * position;
    normal = mat3(skin) * normal;
#endif
    vec4 world = uWorld * position;
    vWorldPosition = world.xyz;
    vNormal = normalize(uNormalMatrix * normal);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
#ifdef SHADOWED
    // Where the surface meets the key light's map, pushed off it along the normal on the light's side, more where
    // the light grazes it, against self-shadowing stripes. The light's view is orthographic, so the place in the
    // map is linear over the triangle and is interpolated rather than projected for every pixel.
    float ndl = dot(vNormal, -uKeyDirection);
    vec3 offset = vNormal * (sign(ndl) * uShadowOffset * (3.0 - 2.0 * min(abs(ndl), 1.0)));
    vShadowCoord = (uLightViewProjection * vec4(world.xyz + offset, 1.0)).xyz * 0.5 + 0.5;
    vShadowCoord.z -= 0.0008;
#endif
#ifdef OUTLINE
    // Pushed out along the normal as seen on screen, by a fixed number of pixels at any distance.
    vec2 screenNormal = (uViewProjection * vec4(vNormal, 0.0)).xy;
    float len = length(screenNormal);
    if (len > 1e-6)
        gl_Position.xy += screenNormal / len * (uOutlineWidth * 2.0 / uViewportSize) * gl_Position.w;
    // A little behind the surface, so that a thin or flat one is not striped by its own hull.
    gl_Position.z += 0.0004 * gl_Position.w;
#endif
}
)";

// Every branch of a fragment shader costs the software renderer on every pixel, taken or not, and so does every
// division: steps are written as a start and the reciprocal of their width, worked out once per draw.
const char* fragmentCommon = R"(
precision highp float;
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform float uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange; // where fog starts, and the reciprocal of the distance over which it thickens

// smoothstep(start, start + 1 / inverseWidth, x)
float Step(float x, vec2 startAndInverseWidth)
{
    float t = clamp((x - startAndInverseWidth.x) * startAndInverseWidth.y, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

vec3 Fog(vec3 color, float cameraDistance)
{
    return mix(color, uFogColor, clamp((cameraDistance - uFogRange.x) * uFogRange.y, 0.0, 1.0) * uFogOn);
}
)";

// The base colour is texture times material times vertex colour, as far as the defines ask for
// them, and its alpha passes through unlit. A single value, lit, runs from 0 to 1: the ramp step
// of the key light's angle times the shadow look-up. It chooses between the shaded and the lit
// tone and also scales the highlight, so a shadowed place gets none. The point light falls off by
// the square of its fade: at half its range 0.5 becomes 0.25. Back faces turn their normal round
// to be lit from the side seen. Fog comes last, over emission too.
const char* litFragment = R"(
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef SHADOWED
in vec3 vShadowCoord;
uniform sampler2DShadow uShadowMap;
#endif
uniform vec4 uColor;
uniform sampler2D uBaseTexture;
uniform vec3 uShade;
uniform vec2 uRampStep;
uniform sampler2D uRampTexture;
uniform vec3 uRimColor;
uniform float uRimStrength;
uniform vec2 uRimStep;
uniform float uSpecularStrength;
uniform vec2 uSpecularStep;
uniform vec3 uEmission;
uniform vec3 uKeyDirection;
uniform vec3 uKeyColor;
uniform vec3 uPointPosition;
uniform vec3 uPointColor;
uniform float uPointRange;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uAlphaCutoff;
out vec4 fragColor;

void main()
{
#ifdef TEXTURED
    vec4 base = texture(uBaseTexture, vUv) * uColor;
#else
    vec4 base = uColor;
#endif
#ifdef VERTEX_COLORED
    base *= vColor;
#endif
#ifdef CUTOUT
    // Only cut-out surfaces may discard: a shader that can discard loses the early depth test, and every hidden
    // pixel of every surface would be shaded in full.
    if (base.a < uAlphaCutoff)
        discard;
#endif
    // The way to the camera and its length, from one square root.
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float inverseDistance = inversesqrt(dot(toCamera, toCamera));
    float cameraDistance = dot(toCamera, toCamera) * inverseDistance;
#ifdef UNLIT
    fragColor = vec4(Fog(base.rgb + uEmission, cameraDistance), base.a);
#else
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    vec3 v = toCamera * inverseDistance;
    vec3 l = -uKeyDirection;
    float ndl = dot(n, l);
    float ndv = dot(n, v);
    float lit = Step(ndl, uRampStep);
#ifdef SHADOWED
    // One filtered compare: the four nearest texels weighed, a soft enough edge for the toon ramp to step. The map
    // keeps a border of empty texels, so that a place beyond it is lit without a test.
    lit *= texture(uShadowMap, vShadowCoord);
#endif
    vec3 hemisphere = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef RAMP
    vec3 tone = texture(uRampTexture, vec2(mix(0.02, 0.98, lit), 0.5)).rgb;
    vec3 light = tone * mix(hemisphere * 1.6, uKeyColor, lit);
#else
    // The shaded side takes the sky's tint; the lit side the key light's colour.
    vec3 shadedSide = uShade * hemisphere * 1.6;
    vec3 litSide = uKeyColor * (0.75 + 0.4 * hemisphere);
    vec3 light = mix(shadedSide, litSide, lit);
#endif
    vec3 color = base.rgb * light;
#ifdef POINT
    // Second light: a stepped point light.
    vec3 toPoint = uPointPosition - vWorldPosition;
    float dist = length(toPoint);
    float fade = clamp(1.0 - dist / uPointRange, 0.0, 1.0);
    float facing = smoothstep(0.0, 0.1, dot(n, toPoint / max(dist, 1e-4)));
    color += base.rgb * uPointColor * fade * fade * facing;
#endif
    // The half-way vector's cosine with the normal, without the vector: |l + v| = sqrt(2 + 2 l.v).
    float ndh = (ndl + ndv) * inversesqrt(max(2.0 + 2.0 * dot(l, v), 1e-6));
    color += uKeyColor * (Step(ndh, uSpecularStep) * uSpecularStrength * lit);
    float rim = Step(1.0 - max(ndv, 0.0), uRimStep);
    // Towards the rim colour rather than added to it, so that bright surfaces do not burn out to white.
    color = mix(color, uRimColor, clamp(rim * uRimStrength * (0.35 + 0.65 * max(lit, max(n.y, 0.0))), 0.0, 1.0));
    fragColor = vec4(Fog(color + uEmission, cameraDistance), base.a);
#endif
}
)";

// Relies on the common part for the camera, the world position and Fog, so it has to go through
// Fogged. The outline is fogged like the surface it surrounds, or it would stand out in the
// distance.
const char* outlineFragment = R"(
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main()
{
    vec3 toCamera = uCameraPosition - vWorldPosition;
    fragColor = vec4(Fog(uOutlineColor.rgb, length(toCamera)), uOutlineColor.a);
}
)";

// The colour is a constant, so depth is all this pass has to tell. It is linked without the common
// part and therefore sets its own float precision, for which a fragment shader in GLSL ES has no
// default.
const char* depthFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Sprites and billboards in the world: positions already placed, colour per vertex.
const char* quadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vWorldPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Nearly clear pixels are dropped, so they write neither colour nor depth. The limit lies below
// one step of an 8-bit alpha, 1 / 255 = 0.0039; such a texel is dropped only once the vertex
// colour fades it too, to 0.00196 at half alpha.
const char* quadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uBaseTexture;
out vec4 fragColor;
void main()
{
    vec4 c = texture(uBaseTexture, vUv) * vColor;
    if (c.a <= 0.002)
        discard;
    fragColor = vec4(Fog(c.rgb, length(uCameraPosition - vWorldPosition)), c.a);
}
)";

// Flat lists: pixel positions, a texture or a coverage image, an optional outline around coverage.
const char* flatVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Colour images leave at the first return and plain coverage at the second, so only outlined
// coverage pays for the 32 extra look-ups: 16 directions 22.5 degrees apart, at the full and at
// half the width. The width counts texels of the image. Vertex alpha scales fill and outline
// alike, so text fades as a whole. The result is divided by its alpha because the blend multiplies
// by alpha again: a fill of alpha 0.5 over a full outline gives alpha 1 and an even mix of both
// colours.
const char* flatFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uBaseTexture;
uniform float uCoverage;     // 1: the texture's red channel is coverage of white
uniform float uOutlinePixels;
uniform vec4 uOutlineColor;
uniform vec2 uTexelSize;
out vec4 fragColor;
void main()
{
    vec4 t = texture(uBaseTexture, vUv);
    if (uCoverage < 0.5) {
        fragColor = t * vColor;
        return;
    }
    float inside = t.r;
    vec4 fill = vec4(vColor.rgb, vColor.a * inside);
    if (uOutlinePixels <= 0.0) {
        fragColor = fill;
        return;
    }
    // Coverage grown by the outline's width, sampled on two rings.
    float grown = inside;
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * 0.39269908;
        vec2 dir = vec2(cos(a), sin(a)) * uTexelSize;
        grown = max(grown, texture(uBaseTexture, vUv + dir * uOutlinePixels).r);
        grown = max(grown, texture(uBaseTexture, vUv + dir * uOutlinePixels * 0.5).r);
    }
    vec4 outline = vec4(uOutlineColor.rgb, uOutlineColor.a * grown * vColor.a);
    // The fill over its outline.
    float alpha = fill.a + outline.a * (1.0 - fill.a);
    vec3 rgb = alpha > 0.0 ? (fill.rgb * fill.a + outline.rgb * outline.a * (1.0 - fill.a)) / alpha : vec3(0.0);
    fragColor = vec4(rgb, alpha);
}
)";

// Edge smoothing of the finished scene: where the brightness changes sharply, blend along the edge's direction.
const char* smoothVertex = R"(
out vec2 vUv;
void main()
{
    // One triangle over the whole target.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compares the brightness of a pixel with its four diagonal neighbours and leaves it alone when
// they differ little: below 0.1 where the brightest is 0.8, below 0.04 where it is 0.2. Otherwise
// it averages along the edge, at most 8 texels each way before the tap factors. The wider average
// b is used unless its brightness leaves the range of the neighbourhood, which means that it
// reached something beyond the edge; then the narrow a stands in. Alpha is always written as 1.
const char* smoothFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uBaseTexture; // filtered
uniform sampler2D uNearest;     // the same picture, unfiltered
uniform vec2 uTexelSize;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main()
{
    // The neighbourhood lies on texel centres: read unfiltered (the same, and cheaper), clamped at the border as
    // the filtered taps are.
    vec4 centre = texture(uNearest, vUv);
    float lm = Luma(centre.rgb);
    float nw = Luma(textureOffset(uNearest, vUv, ivec2(-1, 1)).rgb);
    float ne = Luma(textureOffset(uNearest, vUv, ivec2(1, 1)).rgb);
    float sw = Luma(textureOffset(uNearest, vUv, ivec2(-1, -1)).rgb);
    float se = Luma(textureOffset(uNearest, vUv, ivec2(1, -1)).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.125)) {
        fragColor = vec4(centre.rgb, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexelSize;
    vec3 a = 0.5 * (texture(uBaseTexture, vUv - dir / 6.0).rgb + texture(uBaseTexture, vUv + dir / 6.0).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(uBaseTexture, vUv - dir * 0.5).rgb + texture(uBaseTexture, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

// The caller owns the returned shader. The name serves the error message only, and a log longer
// than the buffer is cut short.
GLuint Compile(GLenum stage, const std::string& source, const char* name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // A null length array tells GL that the text ends at its terminating zero. GL copies the text,
    // so the string may go once the call returns.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // Deleted before the throw, since no one else holds its name.
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("The {} shader of '{}' does not compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log));
    }
    return shader;
}

// A fragment shader that fogs: the common part before its own.
std::string Fogged(const char* fragment)
{
    // The common part has to come first: it sets the float precision and declares what the
    // shader's own part uses. The vertex shader paired with it has to write vWorldPosition.
    return std::string(fragmentCommon) + fragment;
}

// Both stages get the same defines, so that an output such as vShadowCoord exists exactly when the
// fragment side reads it. The result is a plain record of names that deletes nothing itself;
// Programs does that. The new program is left in use.
GlRenderer::Program Link(const char* name, const char* defines, const char* vertex, const std::string& fragment)
{
    // GLSL ES wants the version line before anything else, so the sources carry none and the
    // defines follow it.
    const std::string header = std::string("#version 300 es\n") + defines;
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, name);
    GlRenderer::Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // The attached shaders live on until the program is deleted. Marking them here, before the
    // link is checked, frees them on the failing path too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        glDeleteProgram(p.id);
        throw std::runtime_error(fmt::format("The shader program '{}' does not link: {}", name, log));
    }
    // A uniform that the program lacks, or that the compiler dropped as unused, gives -1. GL
    // ignores a value set at -1, so drawing code can set uniforms without asking which variant it
    // has.
    auto at = [&](const char* uniform) { return glGetUniformLocation(p.id, uniform); };
    p.world = at("uWorld");
    p.normalMatrix = at("uNormalMatrix");
    p.viewProjection = at("uViewProjection");
    p.lightViewProjection = at("uLightViewProjection");
    p.color = at("uColor");
    p.baseTexture = at("uBaseTexture");
    p.shade = at("uShade");
    p.rampStep = at("uRampStep");
    p.rampTexture = at("uRampTexture");
    p.rimColor = at("uRimColor");
    p.rimStrength = at("uRimStrength");
    p.rimStep = at("uRimStep");
    p.specularStrength = at("uSpecularStrength");
    p.specularStep = at("uSpecularStep");
    p.emission = at("uEmission");
    p.keyDirection = at("uKeyDirection");
    p.keyColor = at("uKeyColor");
    p.pointPosition = at("uPointPosition");
    p.pointColor = at("uPointColor");
    p.pointRange = at("uPointRange");
    p.ambientSky = at("uAmbientSky");
    p.ambientGround = at("uAmbientGround");
    p.shadowMap = at("uShadowMap");
    p.shadowOffset = at("uShadowOffset");
    p.cameraPosition = at("uCameraPosition");
    p.fogOn = at("uFogOn");
    p.fogColor = at("uFogColor");
    p.fogRange = at("uFogRange");
    p.alphaCutoff = at("uAlphaCutoff");
    p.outlineWidth = at("uOutlineWidth");
    p.viewportSize = at("uViewportSize");
    p.projection = at("uProjection");
    p.outlineColor = at("uOutlineColor");
    p.outlinePixels = at("uOutlinePixels");
    p.coverage = at("uCoverage");
    p.texelSize = at("uTexelSize");
    p.nearest = at("uNearest");
    // Programs without skinning have no such block. The others are pointed at the binding where
    // the renderer's constructor puts the joint buffer.
    const GLuint block = glGetUniformBlockIndex(p.id, "Skin");
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(p.id, block, skinBinding);
    // Uniforms are set on the program in use, and sampler units stay with it, so once is enough.
    // Left at their default of unit 0, the shadow sampler and the base sampler would share a unit
    // with different types, which GL refuses to draw.
    glUseProgram(p.id);
    if (p.baseTexture >= 0)
        glUniform1i(p.baseTexture, UnitBase);
    if (p.rampTexture >= 0)
        glUniform1i(p.rampTexture, UnitRamp);
    if (p.shadowMap >= 0)
        glUniform1i(p.shadowMap, UnitShadow);
    if (p.nearest >= 0)
        glUniform1i(p.nearest, UnitNearest);
    return p;
}

} // namespace

// Throws at the first program that fails, so a finished object has its fixed programs ready.
GlRenderer::Programs::Programs()
{
    outline = Link("outline", "#define OUTLINE\n", meshVertex, Fogged(outlineFragment));
    outlineSkinned =
        Link("outline, skinned", "#define OUTLINE\n#define SKINNED\n", meshVertex, Fogged(outlineFragment));
    depth = Link("depth", "", meshVertex, depthFragment);
    depthSkinned = Link("depth, skinned", "#define SKINNED\n", meshVertex, depthFragment);
    quad = Link("quad", "", quadVertex, Fogged(quadFragment));
    flat = Link("flat", "", flatVertex, flatFragment);
    smooth = Link("smooth", "", smoothVertex, smoothFragment);
}

GlRenderer::Programs::~Programs()
{
    // A slot whose features were never asked for still has id 0.
    for (const Program& p : lit)
        if (p.id != 0)
            glDeleteProgram(p.id);
    // Needs no test: the constructor has linked each of these or thrown, and then no destructor
    // runs.
    for (const Program* p : {&outline, &outlineSkinned, &depth, &depthSkinned, &quad, &flat, &smooth})
        glDeleteProgram(p->id);
}

// The feature bits are the index into the table. Unlit surfaces drop the lighting bits first:
// unlit, shadowed and textured, 4 + 8 + 64 = 76, becomes 68 and shares the program of an unlit
// textured surface. The reference stays good as long as Programs lives, because the array never
// moves.
const GlRenderer::Program& GlRenderer::Programs::Lit(unsigned features)
{
    // An unlit surface takes no light, so none of the lighting features tell its programs apart.
    if ((features & LitUnlit) != 0)
        features &= LitSkinned | LitCutout | LitUnlit | LitTextured | LitVertexColored;
    // Bits beyond the table, 256 and up, throw std::out_of_range here.
    Program& p = lit.at(features);
    if (p.id != 0)
        return p;
    // Used in error messages alone; it grows to something like "lit, SKINNED, TEXTURED".
    std::string name = "lit";
    std::string defines;
    for (const auto& [feature, define] :
         {std::pair{LitSkinned, "SKINNED"}, std::pair{LitCutout, "CUTOUT"}, std::pair{LitUnlit, "UNLIT"},
          std::pair{LitShadowed, "SHADOWED"}, std::pair{LitRamp, "RAMP"}, std::pair{LitPoint, "POINT"},
          std::pair{LitTextured, "TEXTURED"}, std::pair{LitVertexColored, "VERTEX_COLORED"}})
        if ((features & feature) != 0) {
            name += fmt::format(", {}", define);
            // A directive ends with its line, so each define needs its own newline.
            defines += fmt::format("#define {}\n", define);
        }
    // A failing Link throws before the assignment, so the slot keeps id 0 and the next request
    // tries again. A first request also changes the program in use, so callers have to call Use on
    // the result.
    p = Link(name.c_str(), defines.c_str(), meshVertex, Fogged(litFragment));
    return p;
}

} // namespace Devices
