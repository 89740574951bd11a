// Flat draw lists: the interface canvas over the screen, or any list into a render texture.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "Devices/Gfx/GlPrograms.h"
#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Gfx/GlResources.h"

namespace Devices {

using namespace Platform;

// A clear still owed to the frame has to come first: done later, in EndFrame for instance, it
// would wipe the canvas.
void GlRenderer::DrawCanvas(const DrawList2D& list)
{
    EnsureFrameCleared();
    Bind(*frameTarget);
    DrawList(list, frameTarget->size, false);
}

// Without a clear colour the list goes over whatever the texture already holds. A null target does
// nothing. The frame's image is bound again at the end, so that drawing which follows does not
// land in the texture.
void GlRenderer::DrawToTexture(const DrawList2D& list, const std::shared_ptr<RenderTexture>& target,
                               std::optional<glm::vec4> clearColor)
{
    if (!target)
        return;
    Target* t = TargetFor(target);
    Bind(*t);
    if (clearColor) {
        // The scissor box limits glClear too; left on, it would clear only part of the texture.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clearColor->r, clearColor->g, clearColor->b, clearColor->a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawList(list, t->size, true);
    Bind(*frameTarget);
}

// The target has to be bound already. Commands are drawn in list order with no depth test, so
// later ones cover earlier ones. Depth testing and face culling stay off afterwards.
void GlRenderer::DrawList(const DrawList2D& list, glm::ivec2 size, bool flipY)
{
    if (list.commands.empty() || list.vertices.empty())
        return;
    const Program& p = programs->flat;
    p.Use();
    // Pixels with the origin at the top left; a render texture keeps its first row at the top of the picture.
    const glm::mat4 projection = flipY ? glm::ortho(0.0f, float(size.x), 0.0f, float(size.y))
                                       : glm::ortho(0.0f, float(size.x), float(size.y), 0.0f);
    // On a target 600 pixels high, y = 0 lands at +1 in clip space on screen and at -1 when
    // flipped, which is the first row in memory.
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // Indices past the vertices would read outside the buffer: they are sent as vertex 0.
    std::vector<uint32_t> indices(list.indices);
    for (uint32_t& i : indices)
        if (i >= list.vertices.size())
            i = 0;
    // The vertex array records this binding, so dynamicVao has to be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex2D, position));
    glDisableVertexAttribArray(AttrNormal);
    glEnableVertexAttribArray(AttrUv);
    glVertexAttribPointer(AttrUv, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex2D, uv));
    glEnableVertexAttribArray(AttrColor);
    glVertexAttribPointer(AttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(Vertex2D, rgba));
    glDisableVertexAttribArray(AttrJoints);
    glDisableVertexAttribArray(AttrWeights);
    glActiveTexture(GL_TEXTURE0 + UnitBase);
    for (const DrawCommand2D& c : list.commands) {
        // Added in 64 bits: in 32 bits 4294967290 + 12 would wrap to 6 and pass the test below,
        // which skips a command outside the index list.
        const uint64_t end = static_cast<uint64_t>(c.firstIndex) + c.indexCount;
        if (c.indexCount == 0 || end > indices.size())
            continue;
        if (c.clip.z > 0.0f) {
            const glm::vec4 clip = glm::max(c.clip, glm::vec4(0.0f));
            const int top = static_cast<int>(clip.y), height = static_cast<int>(clip.w);
            glEnable(GL_SCISSOR_TEST);
            // glScissor counts from the framebuffer's first row. On a screen 600 high, a clip with
            // top 20 and height 100 starts at 600 - 20 - 100 = 480; a flipped target has its top
            // row first, so 20 is used as it is.
            glScissor(static_cast<int>(clip.x), flipY ? top : size.y - top - height, static_cast<int>(clip.z), height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bool coverage = false;
        glm::vec2 texel(1.0f);
        if (c.image) {
            glBindTexture(GL_TEXTURE_2D, ImageName(c.image));
            coverage = c.image->channels == 1;
            texel = 1.0f / glm::max(glm::vec2(c.image->width, c.image->height), glm::vec2(1.0f));
        } else {
            glBindTexture(GL_TEXTURE_2D, TextureName(c.texture, whiteTexture));
        }
        glUniform1f(p.coverage, coverage ? 1.0f : 0.0f);
        glUniform1f(p.outlinePixels, coverage ? std::max(c.outlineWidth, 0.0f) : 0.0f);
        const uint32_t o = c.outlineRgba;
        glUniform4f(p.outlineColor, float(o & 255u) / 255.0f, float((o >> 8) & 255u) / 255.0f,
                    float((o >> 16) & 255u) / 255.0f, float((o >> 24) & 255u) / 255.0f);
        glUniform2f(p.texelSize, texel.x, texel.y);
        // Additive drawing leaves the target's alpha alone. The normal blend accumulates it: 0.5
        // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        if (c.blend == DrawCommand2D::Blend::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // With an index buffer bound the pointer is a byte offset: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += c.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace Devices
