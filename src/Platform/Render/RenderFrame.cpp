/*
 * Gathers one frame's draw lists from the active components. CollectScene reads the lighting,
 * prepares the renderers, then takes the cameras by depth and fills a pass for each: meshes first,
 * then sprites and billboards, which share one list of quads sorted at the end. Draws hold their
 * mesh by shared pointer but point straight at materials, skin matrices and the camera, so the
 * frame must be used before those components change or go away.
 */
#include "Platform/Render/RenderFrame.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace Platform {

// Works in clip space, where a point is inside when x, y and z all lie between -w and w. An empty
// box is never visible, so a mesh whose bounds were left unset is not drawn.
bool InFrustum(const glm::mat4& viewProjection, const Bounds& b)
{
    if (b.Empty())
        return false;
    // The box is outside when all eight corners lie beyond one clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p = viewProjection * glm::vec4(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                                       corner & 4 ? b.max.z : b.min.z, 1.0f);
        // The comparisons are strict, so a corner exactly on a plane counts as inside.
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    // All eight corners must fail the same plane. A room around the camera may have every corner
    // outside, some left and some right, and must still be drawn. The price is that a box just
    // past a frustum edge is sometimes kept, which costs time but loses nothing.
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

namespace {

// How far along the view the farthest corner of world bounds lies.
float FarthestDepth(const glm::mat4& view, const Bounds& b)
{
    // Starting at minus infinity rather than 0 keeps the result right for a box wholly behind the
    // camera, where every depth is negative.
    float farthest = -std::numeric_limits<float>::infinity();
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                          corner & 4 ? b.max.z : b.min.z);
        farthest = std::max(farthest, (view * glm::vec4(p, 1.0f)).z);
    }
    return farthest;
}

// The range check comes first because shifting a 32-bit value by a negative amount or by 32 and
// more is undefined. A mask of 5 (binary 101) accepts layers 0 and 2.
bool OnLayer(uint32_t mask, const Component& c)
{
    const int layer = c.gameObject().layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// Takes the first directional and the first point light in listing order and ignores the rest. A
// first directional light without shadows therefore means no shadows, even if a later one has
// them.
LightingSetup CollectLighting()
{
    LightingSetup out;
    static const RenderSettings defaults{};
    const RenderSettings* settings = RenderSettings::current();
    const RenderSettings& s = settings ? *settings : defaults;
    out.ambientSky = s.ambientSky;
    out.ambientGround = s.ambientGround;
    out.shadowColor = s.shadowColor;
    out.shadowDistance = s.shadowDistance;
    // Fog counts as on only when its range has a positive width, so a reader that divides by end
    // minus start never meets zero.
    out.fog = s.fog && s.fogEnd > s.fogStart;
    out.fogColor = s.fogColor;
    out.fogStart = s.fogStart;
    out.fogEnd = s.fogEnd;
    for (const Light* light : ActiveList<Light>::All()) {
        if (light->type == Light::LightType::Directional && !out.hasKey) {
            out.hasKey = true;
            out.keyDirection = glm::normalize(light->transform().forward());
            out.keyColor = light->color * light->intensity;
            out.keyShadows = light->shadows;
        } else if (light->type == Light::LightType::Point && !out.hasPoint) {
            out.hasPoint = true;
            out.pointPosition = light->transform().position();
            out.pointColor = light->color * light->intensity;
            // The floor keeps a range of zero or less from reaching anything that divides by it.
            out.pointRange = std::max(light->range, 1e-3f);
        }
    }
    return out;
}

CameraPass StartPass(const Camera& camera, glm::ivec2 screen)
{
    CameraPass pass;
    pass.camera = &camera;
    pass.clearFlags = camera.clearFlags;
    pass.backgroundColor = camera.backgroundColor;
    pass.cullingMask = camera.cullingMask;
    pass.target = camera.targetTexture;
    // A camera with a target texture takes that texture's size; the others take the screen's.
    pass.targetSize =
        camera.targetTexture ? glm::ivec2(camera.targetTexture->width, camera.targetTexture->height) : screen;
    pass.pixelRect = camera.PixelRect(screen);
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix(camera.Aspect(screen));
    pass.position = camera.transform().position();
    return pass;
}

// Fills the opaque, blended and shadow lists with one draw per mesh range, then sorts the first
// two. It relies on PrepareDraw having run, since it reads the skin matrices as they stand.
void AddMeshes(CameraPass& pass, const LightingSetup& lighting)
{
    const glm::mat4 viewProjection = pass.projection * pass.view;
    const uint32_t mask = pass.cullingMask;
    for (MeshRenderer* renderer : ActiveList<MeshRenderer>::All()) {
        if (!OnLayer(mask, *renderer))
            continue;
        std::shared_ptr<Mesh> mesh = renderer->sharedMesh();
        if (!mesh || mesh->indices.empty())
            continue;
        MeshDraw draw;
        draw.mesh = mesh;
        draw.castShadows = renderer->castShadows;
        draw.receiveShadows = renderer->receiveShadows;
        Bounds worldBounds;
        if (renderer->IsSkinned()) {
            auto& skinned = static_cast<SkinnedMeshRenderer&>(*renderer);
            // Without matrices, or with a mesh that has no joints, the renderer is drawn in its
            // rest shape at its own transform. Only a posed mesh uses the skin space matrix.
            const bool posed = !skinned.skinMatrices.empty() && mesh->Skinned();
            draw.world = posed ? skinned.SkinSpaceMatrix() : skinned.transform().localToWorldMatrix();
            draw.skin = posed ? &skinned.skinMatrices : nullptr;
            // Growing each side by the half-size plus 1 turns a half-size of 1 into 3. The centre
            // stays put, so `viewDepth` and the shadow distance do not change, while `viewFar`
            // uses the larger box.
            worldBounds = mesh->bounds.Transformed(draw.world);
            // A pose may reach well beyond the rest bounds: keep skinned meshes unless plainly far off.
            const glm::vec3 grow = worldBounds.Extents() + glm::vec3(1.0f);
            worldBounds.min -= grow;
            worldBounds.max += grow;
        } else {
            draw.world = renderer->transform().localToWorldMatrix();
            worldBounds = mesh->bounds.Transformed(draw.world);
        }
        const bool visible = InFrustum(viewProjection, worldBounds);
        draw.viewDepth = (pass.view * glm::vec4(worldBounds.Center(), 1.0f)).z;
        draw.viewFar = FarthestDepth(pass.view, worldBounds);
        // Shadow casting does not depend on `visible`: something outside the picture can still
        // throw its shadow into it. Only the distance of the box's centre from the camera limits
        // it.
        const bool castsHere = lighting.hasKey && lighting.keyShadows && draw.castShadows &&
                               glm::length(worldBounds.Center() - pass.position) < lighting.shadowDistance;
        const auto ranges = mesh->Ranges();
        for (size_t i = 0; i < ranges.size(); ++i) {
            draw.range = ranges[i];
            // The address is kept, not a copy, so the material must outlive the frame.
            draw.material = &renderer->MaterialFor(i);
            // `draw` is reused for each range and copied into the lists; blended ranges cast no
            // shadow.
            if (castsHere && !draw.material->Blended())
                pass.shadowCasters.push_back(draw);
            if (visible)
                (draw.material->Blended() ? pass.blended : pass.opaque).push_back(draw);
        }
    }
    // Opaque surfaces go by the far side of their bounds: a floor, a room or a sky dome around the camera has its
    // middle near the camera but lies behind everything standing in it, and drawn first it would be shaded in full
    // only to be drawn over.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.viewFar < b.viewFar; });
    // Blended surfaces must go far to near, because each mixes with what is already behind it.
    // Ranges of one mesh have equal depth, and the stable sort keeps them in sub-mesh order.
    std::stable_sort(pass.blended.begin(), pass.blended.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });
}

void AddSprites(CameraPass& pass)
{
    for (SpriteRenderer* renderer : ActiveList<SpriteRenderer>::All()) {
        const Sprite* sprite = renderer->sprite.get();
        if (!sprite || !OnLayer(pass.cullingMask, *renderer))
            continue;
        QuadDraw quad;
        const Texture* texture = sprite->texture.get();
        // Without a usable texture the size is 1 by 1, which avoids dividing by zero when the uv
        // is worked out.
        const glm::vec2 texSize =
            texture && texture->width > 0 ? glm::vec2(texture->width, texture->height) : glm::vec2(1.0f);
        // With a texture, the rectangle is in its pixels: 64 wide at 32 pixels per unit is 2
        // units. Without one, it is scaled by 100 first, so a width of 1 at 100 pixels per unit is
        // 1 unit.
        const glm::vec2 pixels(sprite->rect.z * (texture && texture->width > 0 ? 1.0f : 100.0f),
                               sprite->rect.w * (texture && texture->width > 0 ? 1.0f : 100.0f));
        const glm::vec2 size = pixels / std::max(sprite->pixelsPerUnit, 1e-3f);
        // The pivot is a fraction of the size from the bottom left, and lands on the transform's
        // origin. Width 2 with pivot 0.5 runs from -1 to 1.
        const glm::vec2 lo = -sprite->pivot * size, hi = lo + size;
        const glm::mat4 world = renderer->transform().localToWorldMatrix();
        const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = glm::vec3(world * glm::vec4(local[i], 0.0f, 1.0f));
        quad.uv = {sprite->rect.x / texSize.x, sprite->rect.y / texSize.y, sprite->rect.z / texSize.x,
                   sprite->rect.w / texSize.y};
        // Mirrors by reading the same texels backwards: x 0.25 with width 0.5 becomes x 0.75 with
        // width -0.5. The corners stay, so an off-centre sprite does not jump across its pivot.
        if (renderer->flipX) {
            quad.uv.x += quad.uv.z;
            quad.uv.z = -quad.uv.z;
        }
        if (renderer->flipY) {
            quad.uv.y += quad.uv.w;
            quad.uv.w = -quad.uv.w;
        }
        quad.color = renderer->color;
        quad.texture = sprite->texture;
        quad.additive = renderer->additive;
        quad.sortingOrder = renderer->sortingOrder;
        // Depth is taken at the pivot, not the middle of the quad, so a sprite with its pivot at
        // the feet sorts by its feet.
        quad.viewDepth = (pass.view * glm::vec4(glm::vec3(world[3]), 1.0f)).z;
        pass.quads.push_back(std::move(quad));
    }
}

void AddBillboards(CameraPass& pass)
{
    // The first two columns of the inverse view are the camera's right and up axes in the world.
    // Quads built on them face the camera; normalizing removes any scale so that sizes stay in
    // world units.
    const glm::mat4 cameraToWorld = glm::inverse(pass.view);
    const glm::vec3 right = glm::normalize(glm::vec3(cameraToWorld[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(cameraToWorld[1]));
    for (BillboardRenderer* renderer : ActiveList<BillboardRenderer>::All()) {
        if (!OnLayer(pass.cullingMask, *renderer))
            continue;
        for (const Billboard& b : renderer->billboards) {
            QuadDraw quad;
            const float angle = glm::radians(b.rotation);
            // Turns both axes by the billboard's angle, counter-clockwise as seen. At 90 degrees
            // `r` points up and `u` points left. Each is half the size, as the corners go both
            // ways from the centre.
            const glm::vec3 r = (right * std::cos(angle) + up * std::sin(angle)) * (b.size.x * 0.5f);
            const glm::vec3 u = (up * std::cos(angle) - right * std::sin(angle)) * (b.size.y * 0.5f);
            quad.corners[0] = b.position - r - u;
            quad.corners[1] = b.position - r + u;
            quad.corners[2] = b.position + r + u;
            quad.corners[3] = b.position + r - u;
            quad.uv = b.uv;
            quad.color = b.color;
            quad.texture = renderer->texture;
            quad.dot = !renderer->texture;
            quad.additive = renderer->additive;
            quad.sortingOrder = renderer->sortingOrder;
            quad.viewDepth = (pass.view * glm::vec4(b.position, 1.0f)).z;
            pass.quads.push_back(std::move(quad));
        }
    }
}

} // namespace

SceneFrame CollectScene(glm::ivec2 screen)
{
    SceneFrame frame;
    frame.lighting = CollectLighting();
    // Everything is posed before any placement is read: a renderer under a bone sees the bone where it is drawn.
    for (MeshRenderer* renderer : std::vector<MeshRenderer*>(ActiveList<MeshRenderer>::All()))
        renderer->PrepareDraw();
    // Like the loop above, this walks a copy of the list, so a renderer that is listed or unlisted
    // during the calls cannot break the iteration.
    for (BillboardRenderer* renderer : std::vector<BillboardRenderer*>(ActiveList<BillboardRenderer>::All()))
        renderer->UpdateBillboards();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Later cameras draw over earlier ones, so lower depths come first; the stable sort keeps
    // listing order among equals.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        CameraPass pass = StartPass(*camera, screen);
        // A camera whose rectangle is less than a pixel wide or high gets no pass, so
        // `frame.cameras` can be shorter than the list of cameras.
        if (pass.pixelRect.z < 1.0f || pass.pixelRect.w < 1.0f)
            continue;
        AddMeshes(pass, frame.lighting);
        AddSprites(pass);
        AddBillboards(pass);
        // Sorted only after both kinds are in, so sprites and billboards interleave. Order 0 comes
        // before order 1 at any depth; within one order, depth 10 is drawn before depth 4.
        std::stable_sort(pass.quads.begin(), pass.quads.end(), [](const QuadDraw& a, const QuadDraw& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.viewDepth > b.viewDepth;
        });
        frame.cameras.push_back(std::move(pass));
    }
    return frame;
}

} // namespace Platform
