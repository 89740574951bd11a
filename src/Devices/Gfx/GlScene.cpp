// The camera passes: shadow map, opaque toon surfaces, outlines, blended surfaces, sprites and billboards.
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "Devices/Gfx/GlPrograms.h"
#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Gfx/GlResources.h"

namespace Devices {

using namespace Platform;

namespace {

// Flips rows for render textures, whose first row is the picture's top.
glm::mat4 FlipRows(bool flipped)
{
    // Multiplied in from the left of the projection, this negates clip-space y. That also turns
    // each triangle's winding, which is why the passes compare `flipped` when they choose the
    // front face.
    return flipped ? glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f)) : glm::mat4(1.0f);
}

void SetFog(const GlRenderer::Program& p, const LightingSetup& lighting, const glm::vec3& camera, bool enabled)
{
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera));
    glUniform1f(p.fogOn, enabled && lighting.fog ? 1.0f : 0.0f);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(lighting.fogColor));
    // The range goes up as start and reciprocal width: fog from 10 to 50 gives (10, 0.025). The
    // floor of 1e-3 keeps an end at or before the start from dividing by zero or turning the slope
    // negative.
    glUniform2f(p.fogRange, lighting.fogStart, 1.0f / std::max(lighting.fogEnd - lighting.fogStart, 1e-3f));
}

// A smooth step from `start` over `width`, as the shaders take it: the start and the reciprocal of the width.
void SetStep(GLint location, float start, float width)
{
    // The width must not be zero. The ramp's caller floors its smoothness for this, and the other
    // callers pass constants.
    glUniform2f(location, start, 1.0f / width);
}

// What the surface's program must compute: only what this draw uses.
unsigned LitFeatures(const MeshDraw& draw, const LightingSetup& lighting, bool shadows)
{
    const Material& m = *draw.material;
    unsigned features = 0;
    if (draw.skin)
        features |= LitSkinned;
    if (m.renderMode == Material::RenderMode::Cutout)
        features |= LitCutout;
    if (m.shading == Material::Shading::Unlit)
        features |= LitUnlit;
    // The pass, the draw and the material must all agree. When DrawShadowMap made no map,
    // `shadows` is false, so no surface is drawn with the stale map or the identity light matrix.
    if (shadows && draw.receiveShadows && m.receiveShadows)
        features |= LitShadowed;
    if (m.ramp)
        features |= LitRamp;
    // A black point light adds nothing, so it is treated as absent and the cheaper program is
    // chosen.
    if (lighting.hasPoint && lighting.pointColor != glm::vec3(0.0f))
        features |= LitPoint;
    if (m.texture)
        features |= LitTextured;
    if (!draw.mesh->colors.empty())
        features |= LitVertexColored;
    return features;
}

// Sends the world matrix and the normal matrix that goes with it. Both belong to the program in
// use, so p.Use() must come first.
void SetPlacement(const GlRenderer::Program& p, const glm::mat4& world)
{
    glUniformMatrix4fv(p.world, 1, GL_FALSE, glm::value_ptr(world));
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5, not 2. Lengths change, so the result is not a unit vector.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(world));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
}

// A placement that mirrors (a negative scale, as a fighter facing the other way has) turns the winding of its
// triangles round, so their front is then the clockwise side.
bool Mirrors(const MeshDraw& draw)
{
    // The determinant is negative when an odd number of axes are mirrored. A skin can mirror too,
    // and its first joint stands for the whole skeleton; a mirrored placement with a mirrored skin
    // multiplies to a positive sign and keeps the usual winding.
    float sign = glm::determinant(glm::mat3(draw.world));
    if (draw.skin && !draw.skin->empty())
        sign *= glm::determinant(glm::mat3(draw.skin->front()));
    return sign < 0.0f;
}

} // namespace

// Draws the cameras in list order, so a later one on the same target draws over an earlier one. A
// pass without a target goes to the screen.
void GlRenderer::DrawScene(const SceneFrame& frame)
{
    bool onScreen = false;
    for (const CameraPass& pass : frame.cameras) {
        DrawCamera(pass, frame.lighting);
        onScreen = onScreen || !pass.target;
    }
    // The resolve runs once, after the last camera, and only if one of them drew to the screen. A
    // frame of render-texture passes alone skips it.
    if (antialias && onScreen)
        ResolveScene();
    // The last camera may have left a render texture bound; what is drawn after the scene belongs
    // in the frame.
    Bind(*frameTarget);
}

// One buffer serves every skinned draw, so each upload replaces the last and must come right
// before the draw that uses it. The buffer needs its storage beforehand, since glBufferSubData
// does not allocate.
void GlRenderer::UploadSkin(const std::vector<glm::mat4>& skin)
{
    // Matrices past the joint limit are dropped rather than written beyond the buffer's end.
    const size_t count = std::min(skin.size(), SkinnedMeshRenderer::maxJoints);
    glBindBuffer(GL_UNIFORM_BUFFER, skinBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(glm::mat4)), skin.data());
}

void GlRenderer::DrawRange(const MeshBuffers& buffers, const Mesh::SubMesh& range)
{
    glBindVertexArray(buffers.vao);
    // With an element buffer bound, the last argument is a byte offset, not an index: firstIndex
    // 300 becomes 1200, at four bytes an index.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    // Shadow and outline draws pass through here as well, so `triangles` already includes them.
    // The separate shadow and outline counters are shares of this total, not additions to it.
    stats.triangles += range.indexCount / 3;
}

// The order matters. The shadow map comes first because it binds its own framebuffer and viewport;
// opaque surfaces and outlines then fill the depth buffer, which hides the blended surfaces and
// quads behind them.
void GlRenderer::DrawCamera(const CameraPass& pass, const LightingSetup& lighting)
{
    ++stats.cameras;
    glm::mat4 lightViewProjection(1.0f);
    const bool shadows = DrawShadowMap(pass, lighting, lightViewProjection);

    Target* target = TargetFor(pass.target);
    Bind(*target);
    const glm::ivec4 rect(glm::round(pass.pixelRect));
    glViewport(rect.x, rect.y, rect.z, rect.w);
    // The viewport does not limit glClear, but the scissor does. Without it, a camera that covers
    // part of the target would clear the rest too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    // glClear obeys the write masks: with depth writes off, the depth clear below would do
    // nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Any other flag clears nothing, so the camera draws over the colour and depth already in the
    // target.
    const Camera::ClearFlags clear = pass.clearFlags;
    if (clear == Camera::ClearFlags::SolidColor) {
        const glm::vec4 c = pass.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == Camera::ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(flipped ? GL_CW : GL_CCW);

    glDisable(GL_BLEND);
    DrawMeshes(pass.opaque, pass, lighting, lightViewProjection, shadows, false);
    DrawOutlines(pass.opaque, pass, lighting);
    glEnable(GL_BLEND);
    // Blended surfaces still test depth but do not write it, so they cannot cut holes in one
    // another. Their look therefore depends on the order of the list.
    glDepthMask(GL_FALSE);
    DrawMeshes(pass.blended, pass, lighting, lightViewProjection, shadows, true);
    DrawQuads(pass.quads, pass, lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Fits an orthographic light view to the casters and the visible region, then draws the casters'
// depth. Returns false if there is nothing to draw, leaving `lightViewProjection` as the caller
// set it; the caller must then draw without shadows.
bool GlRenderer::DrawShadowMap(const CameraPass& pass, const LightingSetup& lighting, glm::mat4& lightViewProjection)
{
    if (!lighting.hasKey || !lighting.keyShadows || pass.shadowCasters.empty())
        return false;
    // An orthographic view along the light over what the camera sees up to the shadow distance, narrowed to the
    // casters: the map's texels go where shadows can be seen.
    const glm::vec3 direction = lighting.keyDirection;
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // light uses z instead of y.
    const glm::vec3 up = std::abs(direction.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    std::vector<Bounds> casterBounds;
    Bounds casters;
    for (const MeshDraw& draw : pass.shadowCasters) {
        Bounds b = draw.mesh->bounds.Transformed(draw.world);
        if (draw.skin) {
            // A pose can carry vertices outside the mesh's stored bounds, so skinned casters get
            // room on every side: Extents() of (1, 2, 1) moves each face out by (1, 1.5, 1).
            const glm::vec3 grow = b.Extents() * 0.5f + glm::vec3(0.5f);
            b.min -= grow;
            b.max += grow;
        }
        casters.Add(b);
        casterBounds.push_back(b);
    }
    const glm::vec3 centre = casters.Center();
    // The 100 units only place the origin of light space: the casters' centre lands at z = 100.
    // The near and far planes come from the bounds below, so casters further away than that are
    // not cut off.
    const glm::mat4 lightView = glm::lookAtLH(centre - direction * 100.0f, centre, up);
    const Bounds castersInLight = casters.Transformed(lightView);
    const glm::vec4 farPoint = pass.projection * glm::vec4(0, 0, lighting.shadowDistance, 1);
    // The shadow distance as a depth in the camera's -1 to 1 clip range. The clamp keeps it within
    // the camera's own far plane when the shadow distance reaches beyond it.
    const float farNdc = std::clamp(farPoint.z / farPoint.w, -1.0f, 1.0f);
    const glm::mat4 viewToLight = lightView * glm::inverse(pass.projection * pass.view);
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides of the view volume: corner 5 (binary 101) is
        // right, bottom, far. The inverse projection leaves a w other than 1, hence the division
        // below.
        const glm::vec4 p =
            viewToLight * glm::vec4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? farNdc : -1, 1);
        seen.Add(glm::vec3(p) / p.w);
    }
    const float margin = 0.5f;
    // The map covers the overlap of casters and view, plus the margin: casters from x = -2 to 6
    // and a view from -10 to 3 give -2.5 to 3.5.
    const glm::vec2 lo = glm::max(glm::vec2(castersInLight.min), glm::vec2(seen.min)) - margin;
    const glm::vec2 hi = glm::min(glm::vec2(castersInLight.max), glm::vec2(seen.max)) + margin;
    // Since the margin widens both sides, a gap of less than one unit between casters and view
    // still gets a map.
    if (lo.x >= hi.x || lo.y >= hi.y)
        return false; // no caster stands over what the camera sees
    // Deep enough for casters out of view between the light and the view, and for every receiver in view.
    const float nearZ = castersInLight.min.z - margin;
    const float farZ = std::max(castersInLight.max.z, seen.max.z) + margin;
    lightViewProjection = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, nearZ, farZ) * lightView;
    // One texel of the map in world units: how far receivers are pushed off their surface when they look it up.
    shadowTexel = std::max(hi.x - lo.x, hi.y - lo.y) / float(shadowSize);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    // The clear must reach the whole map, including the outermost texels that the later scissor
    // keeps casters off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both sides of a caster write depth, so open meshes cast from either side and mirrored
    // placements need no change of front face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    // Casters stay off the outermost texels: clamped to the edge, a look-up beyond the map then finds nothing.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, shadowSize - 2, shadowSize - 2);
    for (size_t i = 0; i < pass.shadowCasters.size(); ++i) {
        const MeshDraw& draw = pass.shadowCasters[i];
        const Bounds b = casterBounds[i].Transformed(lightView);
        // Tested sideways only: a caster outside the view but between it and the light must still
        // be drawn.
        if (b.max.x < lo.x || b.min.x > hi.x || b.max.y < lo.y || b.min.y > hi.y)
            continue; // its shadow falls outside the map
        const Program& p = draw.skin ? programs->depthSkinned : programs->depth;
        p.Use();
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        SetPlacement(p, draw.world);
        if (draw.skin)
            UploadSkin(*draw.skin);
        DrawRange(Buffers(draw.mesh), draw.range);
        stats.shadowTriangles += draw.range.indexCount / 3;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

// Draws in list order, choosing a program for each draw by its features. The caller sets blending
// on or off and the depth mask; `blended` only makes this method choose the blend function.
void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const CameraPass& pass, const LightingSetup& lighting,
                            const glm::mat4& lightViewProjection, bool shadows, bool blended)
{
    const glm::mat4 viewProjection = FlipRows(flipped) * pass.projection * pass.view;
    const Program* current = nullptr;
    for (const MeshDraw& draw : draws) {
        const Material& m = *draw.material;
        const Program& p = programs->Lit(LitFeatures(draw, lighting, shadows));
        // Uniforms stay with their program, so values shared by the whole pass are sent only when
        // the program changes. The values below this block differ by material or placement and are
        // sent for each draw.
        if (&p != current) {
            current = &p;
            p.Use();
            glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
            glUniform3fv(p.keyDirection, 1, glm::value_ptr(lighting.keyDirection));
            glUniform3fv(p.keyColor, 1, glm::value_ptr(lighting.hasKey ? lighting.keyColor : glm::vec3(0.0f)));
            glUniform3fv(p.pointPosition, 1, glm::value_ptr(lighting.pointPosition));
            glUniform3fv(p.pointColor, 1, glm::value_ptr(lighting.hasPoint ? lighting.pointColor : glm::vec3(0.0f)));
            glUniform1f(p.pointRange, lighting.pointRange);
            glUniform3fv(p.ambientSky, 1, glm::value_ptr(lighting.ambientSky));
            glUniform3fv(p.ambientGround, 1, glm::value_ptr(lighting.ambientGround));
            glActiveTexture(GL_TEXTURE0 + UnitShadow);
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
        }
        SetPlacement(p, draw.world);
        if (draw.skin)
            UploadSkin(*draw.skin);
        glUniform4fv(p.color, 1, glm::value_ptr(m.color));
        glUniform3fv(p.shade, 1, glm::value_ptr(m.shadeColor));
        // The step is centred on the threshold: threshold 0.5 with smoothness 0.1 starts at 0.4
        // and is 0.2 wide, sent as (0.4, 5). The floor keeps a smoothness of zero from dividing by
        // zero and gives a nearly hard edge.
        const float rampSmoothness = std::max(m.rampSmoothness, 1e-4f);
        SetStep(p.rampStep, m.rampThreshold - rampSmoothness, 2.0f * rampSmoothness);
        glUniform3fv(p.rimColor, 1, glm::value_ptr(m.rimColor));
        glUniform1f(p.rimStrength, m.rimStrength);
        // A wider rim starts earlier: width 0.3 starts the step at 0.7, and width 0 starts it at
        // 1.
        SetStep(p.rimStep, 1.0f - std::clamp(m.rimWidth, 0.0f, 1.0f), 0.08f);
        glUniform1f(p.specularStrength, m.specularStrength);
        // Size covers only the top quarter of the range: 0 starts the step at 1, 0.4 at 0.9 and 1
        // at 0.75.
        SetStep(p.specularStep, 1.0f - std::clamp(m.specularSize, 0.0f, 1.0f) * 0.25f, 0.006f);
        glUniform3fv(p.emission, 1, glm::value_ptr(m.emission));
        // No alpha lies below -1, so the cutoff has no effect on materials that are not cutouts.
        glUniform1f(p.alphaCutoff, m.renderMode == Material::RenderMode::Cutout ? m.alphaCutoff : -1.0f);
        // One and a half shadow texels, but at least 0.01 world units: a texel of 0.02 gives 0.03.
        glUniform1f(p.shadowOffset, std::max(1.5f * shadowTexel, 0.01f));
        SetFog(p, lighting, pass.position, m.fog);
        glActiveTexture(GL_TEXTURE0 + UnitBase);
        glBindTexture(GL_TEXTURE_2D, TextureName(m.texture, whiteTexture));
        glActiveTexture(GL_TEXTURE0 + UnitRamp);
        glBindTexture(GL_TEXTURE_2D, TextureName(m.ramp, whiteTexture));
        // A flipped target and a mirroring placement each turn the winding, and together they
        // cancel out. Set for every draw, because the previous one may have left the other value.
        glFrontFace(flipped != Mirrors(draw) ? GL_CW : GL_CCW);
        if (m.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        if (blended) {
            // Additive draws leave the target's alpha as it was. The others accumulate coverage:
            // alpha 0.5 over 0.5 gives 0.75.
            if (m.renderMode == Material::RenderMode::Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        DrawRange(Buffers(draw.mesh), draw.range);
    }
}

void GlRenderer::DrawOutlines(const std::vector<MeshDraw>& draws, const CameraPass& pass, const LightingSetup& lighting)
{
    const glm::mat4 viewProjection = FlipRows(flipped) * pass.projection * pass.view;
    // Widths are pixels at 720 lines: the outline keeps its look at any size.
    const float scale = pass.pixelRect.w / 720.0f;
    glEnable(GL_CULL_FACE);
    // With front faces culled, only the triangles facing away are drawn, and the depth already
    // written by the surfaces hides them except where they reach past the silhouette.
    glCullFace(GL_FRONT);
    const Program* current = nullptr;
    for (const MeshDraw& draw : draws) {
        const Material& m = *draw.material;
        if (m.outlineWidth <= 0.0f)
            continue;
        const Program& p = draw.skin ? programs->outlineSkinned : programs->outline;
        if (&p != current) {
            current = &p;
            p.Use();
            glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform2f(p.viewportSize, pass.pixelRect.z, pass.pixelRect.w);
        }
        SetPlacement(p, draw.world);
        if (draw.skin)
            UploadSkin(*draw.skin);
        glFrontFace(flipped != Mirrors(draw) ? GL_CW : GL_CCW);
        // At 1080 lines the scale is 1.5, so a width of 2 becomes 3 pixels.
        glUniform1f(p.outlineWidth, m.outlineWidth * scale);
        glUniform4fv(p.outlineColor, 1, glm::value_ptr(m.outlineColor));
        // Fogged like the surface, so that far outlines fade with it.
        SetFog(p, lighting, pass.position, m.fog);
        DrawRange(Buffers(draw.mesh), draw.range);
        stats.outlineTriangles += draw.range.indexCount / 3;
    }
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
}

// Builds the quads' vertices on the CPU and draws them in list order. It relies on DrawCamera
// having blending on and depth writes off.
void GlRenderer::DrawQuads(const std::vector<QuadDraw>& quads, const CameraPass& pass, const LightingSetup& lighting)
{
    if (quads.empty())
        return;
    struct QuadVertex
    {
        glm::vec3 position;
        glm::vec2 uv;
        uint8_t color[4];
    };
    const Program& p = programs->quad;
    p.Use();
    const glm::mat4 viewProjection = FlipRows(flipped) * pass.projection * pass.view;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    SetFog(p, lighting, pass.position, true);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
    // The element buffer binding is stored in the bound vertex array, so the array must be bound
    // before this line.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, position));
    glDisableVertexAttribArray(AttrNormal);
    glEnableVertexAttribArray(AttrUv);
    glVertexAttribPointer(AttrUv, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, uv));
    glEnableVertexAttribArray(AttrColor);
    glVertexAttribPointer(AttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(QuadVertex, color));
    glDisableVertexAttribArray(AttrJoints);
    glDisableVertexAttribArray(AttrWeights);
    // Runs of quads with one texture and blend are one draw.
    size_t begin = 0;
    while (begin < quads.size()) {
        const GLuint texture = quads[begin].dot ? dotTexture : TextureName(quads[begin].texture, whiteTexture);
        // Only neighbours are joined, because blending depends on order: textures A, A, B, A make
        // three draws. Starting one past `begin` means each pass consumes at least one quad.
        size_t end = begin + 1;
        while (end < quads.size() && quads[end].additive == quads[begin].additive &&
               (quads[end].dot ? dotTexture : TextureName(quads[end].texture, whiteTexture)) == texture)
            ++end;
        std::vector<QuadVertex> vertices;
        std::vector<uint32_t> indices;
        for (size_t i = begin; i < end; ++i) {
            const QuadDraw& q = quads[i];
            // `uv` holds x, y, width and height. The full rectangle (0, 0, 1, 1) gives (0, 1), (0,
            // 0), (1, 0), (1, 1), so `corners` must run in that same order.
            const glm::vec2 uvs[4] = {{q.uv.x, q.uv.y + q.uv.w},
                                      {q.uv.x, q.uv.y},
                                      {q.uv.x + q.uv.z, q.uv.y},
                                      {q.uv.x + q.uv.z, q.uv.y + q.uv.w}};
            const auto base = static_cast<uint32_t>(vertices.size());
            for (int k = 0; k < 4; ++k) {
                QuadVertex v{q.corners[k], uvs[k], {}};
                // Clamped because a byte cannot hold more than 255: brighter colours would wrap
                // round. A channel of 0.5 becomes 128.
                const glm::vec4 c = glm::clamp(q.color, 0.0f, 1.0f);
                for (int j = 0; j < 4; ++j)
                    v.color[j] = static_cast<uint8_t>(std::lround(c[j] * 255.0f));
                vertices.push_back(v);
            }
            // Two triangles share the diagonal from corner 0 to corner 2. `base` counts from the
            // start of the run, so the second quad uses 4, 5, 6 and 4, 6, 7.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // Each run gets fresh storage, so the driver need not wait for an earlier draw that still
        // reads the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
        if (quads[begin].additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0 + UnitBase);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(indices.size() / 3);
        begin = end;
    }
    // Unbound so that a later element buffer binding does not change this vertex array.
    glBindVertexArray(0);
}

} // namespace Devices
