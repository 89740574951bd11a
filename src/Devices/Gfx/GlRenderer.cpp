/*
 * Keeps the GL objects behind the renderer and carries a frame from clearing to the window.
 * Meshes, textures and render targets are cached by the address of their source object, with a
 * weak reference to tell a reused address, and a version or size to tell a change. BeginFrame
 * prepares the targets, cameras and canvas draw, and EndFrame saves a wanted screenshot, copies
 * the frame to the window and drops entries whose owners are gone. With antialias on, cameras draw
 * into a separate scene image that ResolveScene smooths into the frame. The frame's own clear is
 * put off through frameClearPending, which every user of that image has to respect.
 */
#include "Devices/Gfx/GlRenderer.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "Devices/Gfx/GlPrograms.h"
#include "Devices/Gfx/GlResources.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/PixelTexture.h"

namespace Devices {

using namespace Platform;

// Runs when a cache entry is replaced or swept, so the GL context has to be current then; the same
// holds for the two destructors below.
GlRenderer::MeshBuffers::~MeshBuffers()
{
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
}

GlRenderer::TextureEntry::~TextureEntry()
{
    glDeleteTextures(1, &name);
}

GlRenderer::Target::~Target()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

namespace {

// Leaves the new texture bound to the active unit, so callers bind what they want afterwards.
GLuint MakeTexture(int width, int height, GLenum format, const void* pixels, bool smooth, bool repeat, bool mipmaps)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows come tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete,
    // so the filter is always set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return name;
}

} // namespace

GlRenderer::GlRenderer(Window& window_) : window(window_)
{
    programs = std::make_unique<Programs>();
    const uint8_t white[4] = {255, 255, 255, 255};
    // Stands in where a texture is missing: multiplying by white leaves the other colours as they
    // are.
    whiteTexture = MakeTexture(1, 1, GL_RGBA, white, false, true, false);
    // A soft round dot for billboards without a texture.
    constexpr int dot = 64;
    std::vector<uint8_t> pixels(dot * dot * 4);
    for (int y = 0; y < dot; ++y)
        for (int x = 0; x < dot; ++x) {
            // Pixel centres are mapped to -1..1: column 0 of 64 gives -0.984, column 31 gives
            // -0.016.
            const float dx = (static_cast<float>(x) + 0.5f) / dot * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / dot * 2.0f - 1.0f;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &pixels[static_cast<size_t>(y * dot + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Squared for a softer edge: halfway out the falloff of 0.5 becomes 0.25, stored as
            // 63. The corners lie beyond distance 1 and were clamped to 0.
            p[3] = static_cast<uint8_t>(falloff * falloff * 255.0f);
        }
    dotTexture = MakeTexture(dot, dot, GL_RGBA, pixels.data(), true, false, true);

    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering of a depth texture is allowed only together with the compare mode set
    // below; it then blends the results of the comparisons, not the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The look-up gives 1, lit, where the surface is no farther from the light than the stored
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The shadow framebuffer has depth alone, so drawing and reading of colour are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);

    // Lets one unit read a texture unfiltered while the texture keeps its linear filter for
    // others.
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenBuffers(1, &skinBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, skinBuffer);
    // The mesh shader declares 128 matrices in this block. maxJoints has to agree with it, since a
    // buffer smaller than the block must not be drawn with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(glm::mat4) * SkinnedMeshRenderer::maxJoints, nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, skinBinding, skinBuffer);

    glGenVertexArrays(1, &dynamicVao);
    glGenBuffers(1, &dynamicVbo);
    glGenBuffers(1, &dynamicEbo);
    // Makes the frame's image exist before the first BeginFrame, as WarmUp binds it.
    EnsureFrameTarget();
}

// Everything is released by hand while the GL context still exists, so the renderer has to be
// destroyed before its window.
GlRenderer::~GlRenderer()
{
    meshes.clear();
    textures.clear();
    targets.clear();
    frameTarget.reset();
    sceneTarget.reset();
    programs.reset();
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &dotTexture);
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteSamplers(1, &nearestSampler);
    glDeleteBuffers(1, &skinBuffer);
    glDeleteVertexArrays(1, &dynamicVao);
    glDeleteBuffers(1, &dynamicVbo);
    glDeleteBuffers(1, &dynamicEbo);
}

glm::ivec2 GlRenderer::ScreenSize() const
{
    return window.DrawableSize();
}

// Links 3 shadings x 4 forms x 2 texture choices = 24 lit programs and draws once with each, and
// with the fixed ones. Variants with vertex colours are left to link on first use as well.
void GlRenderer::WarmUp()
{
    // The fixed programs are linked when the renderer starts, the lit ones a fight uses here; a draw with each
    // makes the driver finish whatever it defers, into a small target that nobody sees.
    auto probe = std::make_shared<RenderTexture>(4, 4);
    Target* target = TargetFor(probe);
    Bind(*target);
    glBindVertexArray(dynamicVao);
    std::vector<const Program*> all = {&programs->outline,      &programs->outlineSkinned, &programs->depth,
                                       &programs->depthSkinned, &programs->quad,           &programs->flat,
                                       &programs->smooth};
    // Lit, in shadow or unlit, skinned or not, cut out or not, textured or not; the rarer ones (ramps, a point
    // light) link when first drawn.
    for (const unsigned shading : {0u, unsigned(LitShadowed), unsigned(LitUnlit)})
        for (const unsigned form : {0u, unsigned(LitSkinned), unsigned(LitCutout), unsigned(LitSkinned | LitCutout)})
            for (const unsigned texture : {0u, unsigned(LitTextured)})
                all.push_back(&programs->Lit(shading | form | texture));
    for (const Program* p : all) {
        p->Use();
        // Zero vertices put nothing on the target but still make the driver prepare the program
        // for a draw.
        glDrawArrays(GL_TRIANGLES, 0, 0);
    }
    // Waits for that work to end, so that its cost falls here and not in the first frame.
    glFinish();
    Bind(*frameTarget);
}

// ---- surfaces -----------------------------------------------------------------------------------------------

namespace {

// Replaces the storage of a target and loses its picture; the new pixels are undefined until
// cleared or drawn. The new framebuffer is left bound, and the colour texture has a new name.
void MakeTargetStorage(GlRenderer::Target& t, glm::ivec2 size)
{
    // GL ignores the name 0, so a target without storage can pass through here too.
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t.size = size;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // An incomplete target is logged and kept; the program goes on.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A drawing surface of {} x {} pixels could not be made", size.x, size.y);
}

} // namespace

void GlRenderer::EnsureFrameTarget()
{
    // A window without any area still gets an image of 1 x 1, as GL cannot complete a framebuffer
    // of size 0.
    const glm::ivec2 size = glm::max(ScreenSize(), glm::ivec2(1));
    if (!frameTarget)
        frameTarget = std::make_unique<Target>();
    if (frameTarget->size != size)
        MakeTargetStorage(*frameTarget, size);
    if (!sceneTarget)
        sceneTarget = std::make_unique<Target>();
    // The scene target exists either way, but gets its storage only while smoothing is on. A
    // change of antialias therefore takes hold at the next BeginFrame.
    if (antialias && sceneTarget->size != size)
        MakeTargetStorage(*sceneTarget, size);
}

// With smoothing, the cameras draw into the scene's image and the smoothing pass writes every pixel of the frame's,
// so the frame's image is cleared only when something draws into it or reads it before that pass.
void GlRenderer::EnsureFrameCleared()
{
    // Cheap to call before each use of the frame's image: only the first call after BeginFrame
    // clears.
    if (!frameClearPending)
        return;
    frameClearPending = false;
    // The frame's image stays bound when a clear happened, so callers bind their own target after
    // this call.
    Bind(*frameTarget);
    // glClear obeys the scissor box and the depth and colour masks; any of them left over from
    // earlier drawing would leave old pixels behind.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::ResolveScene()
{
    Bind(*frameTarget);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    const Program& p = programs->smooth;
    p.Use();
    glUniform2f(p.texelSize, 1.0f / float(sceneTarget->size.x), 1.0f / float(sceneTarget->size.y));
    // The neighbourhood is read unfiltered through a second unit, the taps along the edge filtered.
    glActiveTexture(GL_TEXTURE0 + UnitNearest);
    glBindTexture(GL_TEXTURE_2D, sceneTarget->color);
    // A sampler object overrides the texture's own filter on its unit alone, so the same image can
    // be read both ways at once.
    glBindSampler(UnitNearest, nearestSampler);
    glActiveTexture(GL_TEXTURE0 + UnitBase);
    glBindTexture(GL_TEXTURE_2D, sceneTarget->color);
    glBindVertexArray(dynamicVao);
    // The vertex shader makes its corners from gl_VertexID: 0, 1 and 2 give (-1, -1), (3, -1) and
    // (-1, 3), a triangle that covers the whole target without a seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE0 + UnitNearest);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Left bound, the sampler would override the filter of whatever texture is put on this unit
    // later.
    glBindSampler(UnitNearest, 0);
    glBindVertexArray(0);
    ++stats.drawCalls;
    ++stats.triangles;
    // The triangle has written every pixel; a clear still pending would wipe the picture in
    // EndFrame.
    frameClearPending = false;
}

// A null texture means the screen: the scene image with smoothing, otherwise the frame. The
// renderer owns the target returned. The call may leave another framebuffer bound, so Bind has to
// follow before drawing.
GlRenderer::Target* GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture) {
        if (antialias)
            return sceneTarget.get();
        EnsureFrameCleared();
        return frameTarget.get();
    }
    const glm::ivec2 size = glm::max(glm::ivec2(texture->width, texture->height), glm::ivec2(1));
    auto& slot = targets[texture.get()];
    // A new texture can be given the address of one just freed. The weak owner tells them apart,
    // and the stale target is replaced.
    if (!slot || slot->owner.lock() != texture) {
        slot = std::make_unique<Target>();
        slot->owner = texture;
    }
    if (slot->size != size) {
        MakeTargetStorage(*slot, size);
        // New storage means a new colour texture, so the handle is handed out again.
        texture->deviceHandle = slot->color;
    }
    return slot.get();
}

void GlRenderer::Bind(const Target& target)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    // Render textures keep their first row at the top of the picture; the two screen-sized images,
    // told by their addresses, do not.
    flipped = &target != frameTarget.get() && &target != sceneTarget.get();
}

// ---- resources ----------------------------------------------------------------------------------------------

const GlRenderer::MeshBuffers& GlRenderer::Buffers(const std::shared_ptr<Mesh>& mesh)
{
    auto& slot = meshes[mesh.get()];
    // An edit to a mesh reaches the GPU only if its version changes with it.
    if (slot && slot->owner.lock() == mesh && slot->version == mesh->version)
        return *slot;
    // A changed version alone keeps the vertex array and buffers and only refills them; new ones
    // are made for a new owner.
    if (!slot || slot->owner.lock() != mesh) {
        slot = std::make_unique<MeshBuffers>();
        slot->owner = mesh;
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
    }
    slot->version = mesh->version;
    const size_t n = mesh->positions.size();
    std::vector<GlVertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        GlVertex& v = vertices[i];
        v.position = mesh->positions[i];
        // Arrays shorter than the positions are filled up, here with a normal pointing up, further
        // down with zero texture coordinates, white and joint 0 at full weight.
        v.normal = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        v.uv = i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0.0f);
        // Clamped before the conversion to bytes: 1.2 would become 306 and wrap to 50.
        const glm::vec4 c = i < mesh->colors.size() ? glm::clamp(mesh->colors[i], 0.0f, 1.0f) : glm::vec4(1.0f);
        for (int k = 0; k < 4; ++k)
            v.color[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
        // Joint numbers are held below maxJoints, as the shader uses them to index its matrix
        // array.
        const glm::uvec4 j = i < mesh->joints.size() ? mesh->joints[i] : glm::uvec4(0);
        for (int k = 0; k < 4; ++k)
            v.joints[k] = static_cast<uint16_t>(std::min<uint32_t>(j[k], SkinnedMeshRenderer::maxJoints - 1));
        v.weights = i < mesh->weights.size() ? mesh->weights[i] : glm::vec4(1, 0, 0, 0);
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh->indices.size());
    for (uint32_t index : mesh->indices)
        indices.push_back(index < n ? index : 0); // a bad index must not read past the buffer
    // The vertex array records the index buffer and the attribute layout that follow, so it is
    // bound first, and released at the end so that later bindings do not alter it.
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, position));
    glEnableVertexAttribArray(AttrNormal);
    glVertexAttribPointer(AttrNormal, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, normal));
    glEnableVertexAttribArray(AttrUv);
    glVertexAttribPointer(AttrUv, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, uv));
    glEnableVertexAttribArray(AttrColor);
    glVertexAttribPointer(AttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(GlVertex, color));
    glEnableVertexAttribArray(AttrJoints);
    glVertexAttribIPointer(AttrJoints, 4, GL_UNSIGNED_SHORT, stride, (void*)offsetof(GlVertex, joints));
    glEnableVertexAttribArray(AttrWeights);
    glVertexAttribPointer(AttrWeights, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GlVertex, weights));
    glBindVertexArray(0);
    return *slot;
}

// Render textures give their target's colour image, pixel textures are uploaded when new or
// changed, and other kinds offer their own handle. Whatever cannot be used gives the fallback.
GLuint GlRenderer::TextureName(const std::shared_ptr<Texture>& texture, GLuint fallback)
{
    if (!texture)
        return fallback;
    if (auto render = std::dynamic_pointer_cast<RenderTexture>(texture))
        return TargetFor(render)->color;
    auto pixels = std::dynamic_pointer_cast<PixelTexture>(texture);
    if (!pixels)
        return texture->deviceHandle ? texture->deviceHandle : fallback;
    // Worked out in size_t, since 32768 x 32768 x 4 is past the range of int.
    const size_t needed = static_cast<size_t>(std::max(pixels->width, 0)) * std::max(pixels->height, 0) * 4;
    // GL reads as many bytes as the size implies, so a buffer that is too short must not reach the
    // upload.
    if (pixels->width <= 0 || pixels->height <= 0 || pixels->rgba.size() < needed)
        return fallback;
    auto& slot = textures[texture.get()];
    if (slot && slot->owner.lock() == std::static_pointer_cast<void>(texture) && slot->version == pixels->version)
        return slot->name;
    // Replacing the entry deletes the old GL texture, so a name from an earlier call is good only
    // until the version changes.
    slot = std::make_unique<TextureEntry>();
    slot->owner = std::static_pointer_cast<void>(texture);
    slot->version = pixels->version;
    slot->name = MakeTexture(pixels->width, pixels->height, GL_RGBA, pixels->rgba.data(), !pixels->nearestFilter,
                             pixels->repeat, pixels->mipmaps);
    texture->deviceHandle = slot->name;
    return slot->name;
}

// The image must not be null. Its entries share the map with the textures, keyed by address as
// well.
GLuint GlRenderer::ImageName(const std::shared_ptr<CpuImage>& image)
{
    const size_t needed = static_cast<size_t>(std::max(image->width, 0)) * std::max(image->height, 0) *
                          static_cast<size_t>(image->channels);
    // One channel is coverage, four are colour; other counts, like missing pixels, give the white
    // texture.
    if (image->width <= 0 || image->height <= 0 || (image->channels != 1 && image->channels != 4) ||
        image->pixels.size() < needed)
        return whiteTexture;
    auto& slot = textures[image.get()];
    if (slot && slot->owner.lock() == std::static_pointer_cast<void>(image) && slot->version == image->version)
        return slot->name;
    slot = std::make_unique<TextureEntry>();
    slot->owner = std::static_pointer_cast<void>(image);
    slot->version = image->version;
    slot->name = MakeTexture(image->width, image->height, image->channels == 1 ? GL_RED : GL_RGBA, image->pixels.data(),
                             true, false, false);
    return slot->name;
}

// The cache holds weak references, so it never keeps a mesh, texture or image alive; GL objects
// outlast their owner until the next sweep at most.
void GlRenderer::SweepResources()
{
    std::erase_if(meshes, [](const auto& entry) { return entry.second->owner.expired(); });
    std::erase_if(textures, [](const auto& entry) { return entry.second->owner.expired(); });
    std::erase_if(targets, [](const auto& entry) { return entry.second->owner.expired(); });
}

// ---- the frame ----------------------------------------------------------------------------------------------

void GlRenderer::BeginFrame()
{
    stats = {};
    EnsureFrameTarget();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    if (antialias) {
        Bind(*sceneTarget);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Set before the call below, which does nothing unless a clear is pending.
    frameClearPending = true;
    if (!antialias)
        EnsureFrameCleared();
    Bind(*frameTarget);
}

void GlRenderer::RenderCameras()
{
    DrawScene(CollectScene(ScreenSize()));
}

void GlRenderer::EndFrame()
{
    // If nothing was drawn, the frame is still owed its clear, or the last picture would be saved
    // and shown again.
    EnsureFrameCleared();
    if (pendingScreenshot) {
        // The request is copied and dropped before saving, so that a save that throws is not tried
        // again every frame.
        const std::filesystem::path file = *pendingScreenshot;
        pendingScreenshot.reset();
        SaveScreenshot(file);
    }
    if (!window.Headless()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frameTarget->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const glm::ivec2 size = frameTarget->size;
        // Source and destination have the same size, so pixels are copied one to one.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        window.Present();
    }
    SweepResources();
    // Copied once the frame is complete, because BeginFrame resets the running counts.
    lastStats = stats;
    // A fault of the drawing code shows here once a frame, not as a silently wrong picture.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        Log::Error("Drawing the frame failed with GL error 0x{:04x}", error);
}

namespace {

// The pixels of the bound framebuffer, rows from the top. Rows from the bottom are read into `scratch`, kept from
// one read to the next, and copied over in turn: the picture is neither cleared first nor turned in place.
CpuImage ReadBound(glm::ivec2 size, bool bottomUp, std::vector<uint8_t>& scratch)
{
    CpuImage image;
    image.width = size.x;
    image.height = size.y;
    image.channels = 4;
    const size_t row = static_cast<size_t>(size.x) * 4;
    const size_t bytes = row * static_cast<size_t>(size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!bottomUp) {
        image.pixels.resize(bytes);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }
    scratch.resize(bytes);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
    image.pixels.reserve(bytes);
    // Counts down without going below zero, which size_t cannot hold: with 3 rows it copies 2, 1,
    // 0.
    for (size_t y = static_cast<size_t>(size.y); y-- > 0;)
        image.pixels.insert(image.pixels.end(), scratch.begin() + static_cast<ptrdiff_t>(y * row),
                            scratch.begin() + static_cast<ptrdiff_t>((y + 1) * row));
    return image;
}

} // namespace

// Settles a pending clear first, so the picture never shows the last frame's pixels. It binds the
// framebuffer without the viewport, so drawing afterwards needs Bind.
CpuImage GlRenderer::ReadFrame()
{
    EnsureFrameCleared();
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget->framebuffer);
    return ReadBound(frameTarget->size, true, readBack);
}

CpuImage GlRenderer::ReadTexture(const std::shared_ptr<RenderTexture>& target)
{
    const Target* t = TargetFor(target);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    // Render textures are drawn with rows from the top already.
    return ReadBound(t->size, false, readBack);
}

} // namespace Devices
