/*
 * Fills the triangle meshes of interface elements in local units and rewrites them with mesh
 * effects. A PopulateMesh method chooses a texture with SetTexture and then appends shapes, which
 * join the last run, so the texture has to be set before the shapes that use it. Effects work on
 * the finished vertex list, and a later effect sees what an earlier one added. Text is laid out in
 * screen pixels with y down and mapped back to local units with y up. Tint fades are separate
 * state that moves on with AdvanceFade and leaves the mesh alone.
 */
#include "Platform/Ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/RectLayout.h"

namespace Platform {

// ---- mesh ------------------------------------------------------------------------------------------------------

void VertexHelper::SetTexture(const UiTextureRef& texture)
{
    // The empty run goes before the comparison, so the run beneath it can be continued. With runs
    // A (6 indices) and B (0 indices), setting A drops B and carries on with A instead of opening
    // a third run.
    if (!runs.empty() && runs.back().indexCount == 0)
        runs.pop_back();
    if (!runs.empty() && runs.back().texture == texture)
        return;
    // A run begins where the index list ends now. Indices are appended at the end, so a run stays
    // one unbroken range as long as shapes are added through AddTriangle.
    runs.push_back({texture, indices.size(), 0});
}

// The returned index counts from the start of the whole mesh, not of the current run, so it stays
// usable after a change of texture.
uint32_t VertexHelper::AddVertex(glm::vec2 position, glm::vec2 uv, Color color)
{
    vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void VertexHelper::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    // Triangles added before any SetTexture go into a run with an empty texture reference, drawn
    // in flat colour. Without it runs.back() would be read from an empty list.
    if (runs.empty())
        runs.push_back({{}, indices.size(), 0});
    indices.insert(indices.end(), {a, b, c});
    runs.back().indexCount += 3;
}

void VertexHelper::AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color)
{
    // The v coordinates are crossed because positions grow upward and v grows downward: with uvs
    // (0, 0) to (1, 1) the lower-left corner gets (0, 1) and the upper-left one (0, 0).
    const uint32_t a = AddVertex({lo.x, lo.y}, {uvLo.x, uvHi.y}, color);
    const uint32_t b = AddVertex({lo.x, hi.y}, {uvLo.x, uvLo.y}, color);
    const uint32_t c = AddVertex({hi.x, hi.y}, {uvHi.x, uvLo.y}, color);
    const uint32_t d = AddVertex({hi.x, lo.y}, {uvHi.x, uvHi.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

// ---- mesh effects --------------------------------------------------------------------------------------------

void Shadow::AppendCopies(VertexHelper& mesh, const std::vector<glm::vec2>& offsets) const
{
    // The copies go first in each run so the original draws over them.
    const std::vector<UiVertex> original = mesh.vertices;
    // All three lists are copied, since Clear empties the mesh while the rebuild still reads the
    // old vertices, indices and runs.
    const std::vector<uint32_t> originalIndices = mesh.indices;
    const std::vector<VertexHelper::Run> originalRuns = mesh.runs;
    mesh.Clear();
    const auto count = static_cast<uint32_t>(original.size());
    // One pass more than there are offsets: the last pass adds the original vertices unchanged.
    // Copy k starts at vertex k * count, so 4 vertices with 8 offsets become 36, with the original
    // at 32.
    for (size_t copy = 0; copy <= offsets.size(); ++copy) {
        for (const UiVertex& v : original) {
            if (copy == offsets.size()) {
                mesh.vertices.push_back(v);
                continue;
            }
            // A copy takes the effect's colour and not the vertex's; at most the alpha carries
            // over. An effect alpha of 0.5 on a vertex alpha of 0.5 gives 0.25, so a shadow fades
            // along with its graphic.
            Color c = effectColor;
            if (useGraphicAlpha)
                c.a *= v.color.a;
            mesh.vertices.push_back({v.position + offsets[copy], v.uv, c});
        }
    }
    // Runs are rebuilt one at a time so the copies keep the texture of their triangles, which
    // glyphs and sprites need for their shape. Copies lie under the original within their run; a
    // later run still draws over an earlier one.
    for (const VertexHelper::Run& run : originalRuns) {
        mesh.SetTexture(run.texture);
        for (size_t copy = 0; copy <= offsets.size(); ++copy)
            for (size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3)
                mesh.AddTriangle(originalIndices[i] + copy * count, originalIndices[i + 1] + copy * count,
                                 originalIndices[i + 2] + copy * count);
    }
}

void Shadow::ModifyMesh(VertexHelper& mesh)
{
    if (isActiveAndEnabled())
        AppendCopies(mesh, {effectDistance});
}

void Shadow::Describe(Reflect::Fields<Shadow>& f)
{
    f.Base<BaseMeshEffect>()("effectColor", &Shadow::effectColor)("effectDistance", &Shadow::effectDistance)(
        "useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Outline::ModifyMesh(VertexHelper& mesh)
{
    if (!isActiveAndEnabled())
        return;
    const glm::vec2 d = effectDistance;
    // Four diagonal and four straight offsets, so the sign of effectDistance makes no difference.
    // The mesh grows ninefold, and a following effect works on the larger one: a quad's 4 vertices
    // become 36, and a Shadow after that makes 72.
    AppendCopies(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}, {d.x, 0}, {-d.x, 0}, {0, d.y}, {0, -d.y}});
}

void Gradient::ModifyMesh(VertexHelper& mesh)
{
    if (!isActiveAndEnabled() || mesh.vertices.empty())
        return;
    // The height range is that of the whole mesh, not of the rectangle or of one glyph. Copies
    // added by an earlier Shadow or Outline widen it and are coloured too.
    float lo = mesh.vertices[0].position.y, hi = lo;
    for (const UiVertex& v : mesh.vertices) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    const float span = hi - lo;
    for (UiVertex& v : mesh.vertices) {
        // A mesh with no height would divide by zero, so it takes the `top` colour. Otherwise t
        // runs from 0 at the lowest vertex to 1 at the highest; halfway between 0.8 and 1 the
        // factor is 0.9.
        const float t = span > 0 ? (v.position.y - lo) / span : 1.0f;
        v.color *= bottom + (top - bottom) * t;
    }
}

void Gradient::Describe(Reflect::Fields<Gradient>& f)
{
    f.Base<BaseMeshEffect>()("top", &Gradient::top)("bottom", &Gradient::bottom);
}

// ---- graphic -------------------------------------------------------------------------------------------------

RectTransform* Graphic::rectTransform() const
{
    return gameObject().rectTransform();
}

UiRect Graphic::GetPixelAdjustedRect() const
{
    const RectTransform* rt = rectTransform();
    // Without a RectTransform the result is an empty rectangle at the origin, so callers need no
    // null check.
    return rt ? RectLayout::LocalRect(*rt) : UiRect{};
}

Canvas* Graphic::canvas() const
{
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::PopulateMesh(VertexHelper& mesh)
{
    const UiRect r = GetPixelAdjustedRect();
    mesh.SetTexture({});
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, color);
}

void Graphic::CrossFadeColor(Color target, float duration)
{
    // An immediate change sets both ends of the fade as well as the tint and clears the duration,
    // so a fade still running cannot overwrite the new tint on the next AdvanceFade.
    if (duration <= 0) {
        tint = fadeFrom = fadeTo = target;
        fadeDuration = 0;
        return;
    }
    // Asking again for the target of a running fade must not restart it, or a caller that repeats
    // the request each frame would hold the tint near its start.
    if (target == fadeTo && fadeDuration > 0)
        return; // already fading there
    // The new fade starts from the tint shown now, not from the old target, so turning back midway
    // causes no jump: a fade from 1 to 0 reversed at 0.5 goes from 0.5 to 1.
    fadeFrom = tint;
    fadeTo = target;
    fadeDuration = duration;
    fadeElapsed = 0;
}

void Graphic::CrossFadeAlpha(float alpha, float duration)
{
    // During a running fade the colour comes from its target, so a colour change under way still
    // arrives. Taking the current tint would freeze red, green and blue at a value in between.
    Color target = fadeDuration > 0 ? fadeTo : tint;
    target.a = alpha;
    CrossFadeColor(target, duration);
}

void Graphic::AdvanceFade(float seconds)
{
    // A duration of 0 means that no fade is running; leaving here also keeps the division below
    // from dividing by zero.
    if (fadeDuration <= 0)
        return;
    fadeElapsed += seconds;
    // The cap stops a long frame from overshooting: 0.12 seconds into a 0.1 second fade gives 1,
    // not 1.2.
    const float t = std::min(1.0f, fadeElapsed / fadeDuration);
    tint = fadeFrom + (fadeTo - fadeFrom) * t;
    if (t >= 1)
        fadeDuration = 0;
}

void Graphic::Describe(Reflect::Fields<Graphic>& f)
{
    f.Base<Component>()("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget)("maskable",
                                                                                            &Graphic::maskable);
}

// ---- image ---------------------------------------------------------------------------------------------------

namespace {

struct SpriteUv
{
    glm::vec4 uv{0, 0, 1, 1};       // u0, v0 (top), u1, v1 (bottom)
    glm::vec2 pixelSize{0, 0};      // 0 when the texture's size is not known
    glm::vec4 uvBorder{0, 0, 0, 0}; // left, bottom, right, top in uv units
};

SpriteUv UvOf(const Sprite& sprite)
{
    SpriteUv out;
    const glm::vec4 r = sprite.rect;
    // With a known texture size the rectangle is in pixels: (64, 32, 64, 32) in a 256 x 128
    // texture gives uvs 0.25, 0.25, 0.5, 0.5. Otherwise it is taken as uv units already, and
    // pixelSize stays 0, which turns off preserveAspect and makes the preferred size 0.
    if (sprite.texture && sprite.texture->width > 0 && sprite.texture->height > 0) {
        const glm::vec2 t(sprite.texture->width, sprite.texture->height);
        out.uv = {r.x / t.x, r.y / t.y, (r.x + r.z) / t.x, (r.y + r.w) / t.y};
        out.pixelSize = {r.z, r.w};
        out.uvBorder = {sprite.border.x / t.x, sprite.border.y / t.y, sprite.border.z / t.x, sprite.border.w / t.y};
    } else {
        out.uv = {r.x, r.y, r.x + r.z, r.y + r.w};
    }
    return out;
}

// The uv of a local point, mapping the rectangle onto the uv rectangle (v grows downward).
glm::vec2 UvAt(const UiRect& r, const glm::vec4& uv, glm::vec2 p)
{
    // An empty side maps to its start instead of dividing by zero. The fraction may lie outside
    // 0..1 for a point outside the rectangle; it is not clamped.
    const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + (uv.z - uv.x) * tx, uv.w + (uv.y - uv.w) * ty};
}

} // namespace

std::shared_ptr<CpuImage> RoundedCornerImage()
{
    // Built on the first call and shared from then on. Texture references compare images by
    // pointer, so a shared image lets neighbouring rounded shapes join one run.
    static std::shared_ptr<CpuImage> image = [] {
        constexpr int size = 64;
        constexpr float radius = size / 2.0f;
        auto made = std::make_shared<CpuImage>();
        made->width = made->height = size;
        made->channels = 1;
        made->pixels.resize(size * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
                // Coverage falls from 1 to 0 over one pixel across the rim, which smooths the
                // edge: a pixel centre 31.5 from the middle gives 1, 32 gives 0.5 and 32.5 gives
                // 0.
                const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                made->pixels[y * size + x] = static_cast<uint8_t>(std::lround(coverage * 255));
            }
        return made;
    }();
    return image;
}

void Image::AddSimple(VertexHelper& mesh, UiRect r, glm::vec4 uv, Color c)
{
    mesh.AddQuad(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, c);
}

void UiMeshes::AddSliced(VertexHelper& mesh, UiRect r, glm::vec4 uv, glm::vec4 border, glm::vec4 uvBorder, Color c,
                         bool fillCenter)
{
    // A rectangle smaller than its borders shrinks them in proportion.
    const float sx = border.x + border.z > r.width && border.x + border.z > 0 ? r.width / (border.x + border.z) : 1;
    // Each axis shrinks on its own. Borders of 10 and 10 in a height of 10 give a factor of 0.5:
    // both become 5 and the middle row has no height left.
    const float sy = border.y + border.w > r.height && border.y + border.w > 0 ? r.height / (border.y + border.w) : 1;
    const float xs[4] = {r.x, r.x + border.x * sx, r.x + r.width - border.z * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y * sy, r.y + r.height - border.w * sy, r.y + r.height};
    // The uv borders are not shrunk along with the local ones, so a squeezed corner still shows
    // its whole part of the picture, only smaller.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.w, uv.w - uvBorder.y, uv.y + uvBorder.w, uv.y}; // bottom to top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter)
                continue;
            // Cells without area are left out, such as those of a zero border or of a middle that
            // shrinking has used up.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c);
        }
}

void UiMeshes::AddRoundedRect(VertexHelper& mesh, UiRect r, float radius, Color c)
{
    // The limit of half the shorter side keeps opposite corners from overlapping: 100 x 20 with a
    // radius of 50 uses 10, which makes the short ends half circles. A negative radius or size
    // ends up as 0, a plain quad.
    radius = std::max(0.0f, std::min({radius, r.width / 2, r.height / 2}));
    if (radius <= 0) {
        mesh.SetTexture({});
        mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, c);
        return;
    }
    mesh.SetTexture({nullptr, RoundedCornerImage()});
    // With uv borders of one half each corner shows a quarter of the disc. The cells between them
    // have no uv extent along their stretched direction, so they repeat the texels at the disc's
    // middle lines and stay straight.
    AddSliced(mesh, r, {0, 0, 1, 1}, glm::vec4(radius), glm::vec4(0.5f), c);
}

void Image::AddFilled(VertexHelper& mesh, UiRect r, glm::vec4 uv, Color c)
{
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0)
        return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = r.min(), hi = r.max();
        // The origin decides which edge moves: for 1 the lower bound, for other values the upper
        // one. A width of 200 at 0.25 from the right keeps the last 50 units.
        const float length = (hi[axis] - lo[axis]) * amount;
        if (fillOrigin == 1)
            lo[axis] = hi[axis] - length;
        else
            hi[axis] = lo[axis] + length;
        // The uvs are taken at the cut corners, so the picture is uncovered rather than squeezed;
        // in that example u runs from 0.75 to 1.
        const glm::vec2 a = UvAt(r, uv, lo), b = UvAt(r, uv, hi);
        mesh.AddQuad(lo, hi, {a.x, b.y}, {b.x, a.y}, c);
        return;
    }
    if (amount >= 1) {
        AddSimple(mesh, r, uv, c);
        return;
    }
    // Radial: a fan from the centre to the points where the sweep meets the edge, corners included.
    const glm::vec2 centre = r.center();
    const glm::vec2 half = r.size() / 2.0f;
    static constexpr float startAngles[] = {-90, 0, 90, 180}; // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise sweep is negative. From the top (90
    // degrees) a clockwise quarter ends at 0, on the right.
    const float sweep = amount * 360.0f * (fillClockwise ? -1.0f : 1.0f);
    auto edgePoint = [&](float degrees) {
        const float a = degrees * 3.14159265358979f / 180.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Distance along the ray to the side edges; the next line does the same for top and
        // bottom, and the nearer one is hit. With half sizes 50 and 25, 45 degrees gives 70.7 and
        // 35.4, so the ray leaves through the top. A ray parallel to an edge gets a huge distance
        // instead of a division by zero.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    std::vector<float> angles{start};
    const float cornerAngle = std::atan2(half.y, half.x) * 180.0f / 3.14159265358979f;
    const float corners[] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    std::vector<float> between;
    for (float k = -1; k <= 1; ++k)
        for (float corner : corners) {
            const float a = corner + 360.0f * k;
            // The corner's place along the sweep, as a fraction. Dividing by the signed sweep
            // makes it work in both directions: from 90 degrees with a sweep of -90, a corner at
            // 45 gives 0.5. Without a point there, a triangle would cut the corner off.
            const float t = (a - start) / sweep;
            if (t > 0 && t < 1)
                between.push_back(t);
        }
    // The fan joins neighbouring points, so corners found in table order have to be put in sweep
    // order first.
    std::sort(between.begin(), between.end());
    for (float t : between)
        angles.push_back(start + sweep * t);
    angles.push_back(start + sweep);
    const uint32_t hub = mesh.AddVertex(centre, UvAt(r, uv, centre), c);
    uint32_t previous = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        const glm::vec2 p = edgePoint(angles[i]);
        const uint32_t v = mesh.AddVertex(p, UvAt(r, uv, p), c);
        if (i > 0)
            mesh.AddTriangle(hub, previous, v);
        previous = v;
    }
}

void Image::PopulateMesh(VertexHelper& mesh)
{
    UiRect r = GetPixelAdjustedRect();
    if (!sprite) {
        if (cornerRadius > 0 && type != ImageType::Filled) {
            UiMeshes::AddRoundedRect(mesh, r, cornerRadius, color);
            return;
        }
        // A filled image with a corner radius fills the disc picture stretched over it: rings and round gauges.
        mesh.SetTexture(cornerRadius > 0 ? UiTextureRef{nullptr, RoundedCornerImage()} : UiTextureRef{});
        if (type == ImageType::Filled)
            AddFilled(mesh, r, {0, 0, 1, 1}, color);
        else
            AddSimple(mesh, r, {0, 0, 1, 1}, color);
        return;
    }
    const SpriteUv s = UvOf(*sprite);
    mesh.SetTexture({sprite->texture, nullptr});
    // Sliced images are exempt, since their borders already keep the corners from stretching with
    // the rectangle.
    if (preserveAspect && s.pixelSize.x > 0 && s.pixelSize.y > 0 && type != ImageType::Sliced) {
        const float aspect = s.pixelSize.x / s.pixelSize.y;
        // The longer direction is cut and the sprite's pivot shares out the spare room: a square
        // sprite in 200 x 100 becomes 100 wide, and a pivot of 0.5 moves it right by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * sprite->pivot.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * sprite->pivot.y;
            r.height = h;
        }
    }
    switch (type) {
    case ImageType::Simple:
        AddSimple(mesh, r, s.uv, color);
        break;
    case ImageType::Sliced: {
        // Borders go from sprite pixels to local units: 20 pixels at 200 pixels per unit with a
        // multiplier of 2 give 20 * 0.5 * 0.5 = 5. A multiplier of 0 or less counts as 1.
        const float scale = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
        UiMeshes::AddSliced(mesh, r, s.uv, sprite->border * scale * (100.0f / sprite->pixelsPerUnit), s.uvBorder, color,
                            fillCenter);
        break;
    }
    case ImageType::Filled:
        AddFilled(mesh, r, s.uv, color);
        break;
    }
}

glm::vec2 Image::PreferredSize()
{
    if (!sprite)
        return {0, 0};
    // At 100 pixels per unit one sprite pixel is one local unit; at 200 the size halves.
    // pixelsPerUnitMultiplier has no part in it, as it scales borders alone.
    return UvOf(*sprite).pixelSize * (100.0f / sprite->pixelsPerUnit);
}

void Image::Describe(Reflect::Fields<Image>& f)
{
    // In data the kind is "imageType": a component's "type" names the component.
    f.Base<Graphic>()("sprite", &Image::sprite)("imageType", &Image::type)("preserveAspect", &Image::preserveAspect)(
        "fillCenter", &Image::fillCenter)("fillMethod", &Image::fillMethod)("fillAmount", &Image::fillAmount)(
        "fillOrigin", &Image::fillOrigin)("fillClockwise", &Image::fillClockwise)(
        "pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)("cornerRadius", &Image::cornerRadius);
}

// ---- raw image -----------------------------------------------------------------------------------------------

void RawImage::PopulateMesh(VertexHelper& mesh)
{
    const UiRect r = GetPixelAdjustedRect();
    // The image wins when both are set, and the texture is then left out of the reference.
    mesh.SetTexture({image ? nullptr : texture, image});
    mesh.AddQuad(r.min(), r.max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, color);
}

glm::vec2 RawImage::PreferredSize()
{
    // The size of the part shown, one pixel per local unit: 640 pixels with a uv width of 0.5 give
    // 320.
    if (image)
        return {image->width * uvRect.z, image->height * uvRect.w};
    if (texture)
        return {texture->width * uvRect.z, texture->height * uvRect.w};
    return {0, 0};
}

void RawImage::Describe(Reflect::Fields<RawImage>& f)
{
    f.Base<Graphic>()("texture", &RawImage::texture)("uvRect", &RawImage::uvRect);
}

// ---- text ----------------------------------------------------------------------------------------------------

Font* Text::ResolvedFont()
{
    // The default face is stored in the field, so later calls reuse it. If loading gave null, the
    // next call tries again, and callers have to allow for null.
    if (!font)
        font = Fonts::Text();
    return font.get();
}

float Text::PixelsPerUnit() const
{
    const float s = transform().lossyScale().x;
    // The horizontal scale stands for both axes. Zero, tiny and negative scales count as 1,
    // because callers divide by the result.
    return s > 1e-4f ? s : 1.0f;
}

TextLayoutResult Text::Layout()
{
    const UiRect r = GetPixelAdjustedRect();
    const float scale = PixelsPerUnit();
    TextSettings s;
    s.font = ResolvedFont();
    // Lengths go to the layout in screen pixels: at a scale of 1.5 a font size of 14 becomes 21
    // and a width of 200 becomes 300. lineSpacing is passed on unscaled.
    s.pixelSize = fontSize * scale;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.extent = r.size() * scale;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize * scale;
    s.maxSize = resizeTextMaxSize * scale;
    return LayoutText(DecodeUtf8(text), s);
}

void Text::PopulateMesh(VertexHelper& mesh)
{
    Font* f = ResolvedFont();
    if (!f)
        return;
    const UiRect r = GetPixelAdjustedRect();
    const float scale = PixelsPerUnit();
    const TextLayoutResult laid = Layout();
    // Glyph corners fall on whole screen pixels: move the text by the fraction its top-left corner lies off them.
    const glm::vec3 corner = transform().TransformPoint({r.x, r.y + r.height, 0});
    // A corner at 10.3 moves by -0.3 pixels, which at a scale of 2 is -0.15 local units. `local`
    // adds this to glyphs, selection and caret alike, so they stay aligned.
    const glm::vec2 snap = (glm::round(glm::vec2(corner)) - glm::vec2(corner)) / scale;
    auto local = [&](glm::vec2 pixel) {
        return glm::vec2(r.x + pixel.x / scale, r.y + r.height - pixel.y / scale) + snap;
    };

    if (caretDisplay.visible && caretDisplay.caret != caretDisplay.anchor && !laid.carets.empty()) {
        mesh.SetTexture({});
        // The selection is added before the glyphs so that it lies behind them. Its ends may come
        // in either order or lie past the text: caret 2 and anchor 9 with 6 carets give 2 to 5.
        const size_t lo = std::min({caretDisplay.caret, caretDisplay.anchor, laid.carets.size() - 1});
        const size_t hi = std::min(std::max(caretDisplay.caret, caretDisplay.anchor), laid.carets.size() - 1);
        for (size_t i = lo; i < hi; ++i) {
            const glm::vec2 a = laid.carets[i], b = laid.carets[i + 1];
            // Where the next caret is on another line there is no width to mark; a quad there
            // would stretch across both lines.
            if (b.y != a.y || b.x <= a.x)
                continue;
            mesh.AddQuad(local({a.x, a.y + laid.lineHeight}), local({b.x, a.y}), {0, 0}, {1, 1},
                         caretDisplay.selectionColor);
        }
    }

    // Each atlas page is a texture of its own, so grouping gives one run per page instead of a new
    // run whenever neighbouring glyphs differ in page. The pointers stay valid because `laid` is
    // not changed afterwards.
    std::map<int, std::vector<const LaidOutGlyph*>> byPage;
    for (const LaidOutGlyph& g : laid.glyphs)
        byPage[g.page].push_back(&g);
    const uint32_t outline = PackRgba(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a);
    for (const auto& [page, glyphs] : byPage) {
        // Without an outline the colour is passed as 0, so references to the same page compare
        // equal whatever outlineColor holds.
        mesh.SetTexture({nullptr, f->Pages().at(page), outlineWidth * scale, outlineWidth > 0 ? outline : 0u});
        for (const LaidOutGlyph* g : glyphs)
            mesh.AddQuad(local({g->min.x, g->max.y}), local({g->max.x, g->min.y}), {g->uv.x, g->uv.y},
                         {g->uv.z, g->uv.w}, color);
    }

    if (caretDisplay.visible && !laid.carets.empty()) {
        const glm::vec2 at = laid.carets[std::min(caretDisplay.caret, laid.carets.size() - 1)];
        // A layout that reports no line height still gets a caret, as tall as the font size. The
        // caret's width is in pixels already and is not scaled.
        const float height = laid.lineHeight > 0 ? laid.lineHeight : fontSize * scale;
        mesh.SetTexture({});
        mesh.AddQuad(local({at.x, at.y + height}), local({at.x + caretDisplay.caretWidth, at.y}), {0, 0}, {1, 1},
                     caretDisplay.caretColor);
    }
}

glm::vec2 Text::PreferredSize()
{
    TextSettings s;
    s.font = ResolvedFont();
    // Measured at a scale of 1, so the result is in local units and does not change with the
    // canvas scale. Best fit is not passed on: the size asked for is that of fontSize.
    s.pixelSize = static_cast<float>(fontSize);
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.extent = GetPixelAdjustedRect().size();
    return PreferredTextSize(DecodeUtf8(text), s);
}

size_t Text::IndexAtLocalPoint(glm::vec2 p)
{
    const TextLayoutResult laid = Layout();
    if (laid.carets.empty())
        return 0;
    const UiRect r = GetPixelAdjustedRect();
    const float scale = PixelsPerUnit();
    // The reverse of the mapping in PopulateMesh, without its snap, which is at most half a pixel.
    const glm::vec2 pixel((p.x - r.x) * scale, (r.y + r.height - p.y) * scale);
    // The line under the point (the nearest one above or below the text), then the nearest caret on it.
    float lineTop = laid.carets.front().y;
    // Picks the lowest line that starts at or above the point. With tops 0, 20 and 40, y = 25
    // gives 20 and y = 90 gives 40; y = -5 matches none and keeps the first line.
    for (const glm::vec2& c : laid.carets)
        if (c.y <= pixel.y)
            lineTop = std::max(lineTop, c.y);
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < laid.carets.size(); ++i) {
        // Exact comparison works here because lineTop was copied from one of these carets. Of two
        // equally near carets the earlier one is kept.
        if (laid.carets[i].y != lineTop)
            continue;
        const float d = std::abs(laid.carets[i].x - pixel.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void Text::Describe(Reflect::Fields<Text>& f)
{
    f.Base<Graphic>()("font", &Text::font)("text", &Text::text)("fontSize", &Text::fontSize)(
        "lineSpacing", &Text::lineSpacing)("alignment", &Text::alignment)(
        "horizontalOverflow", &Text::horizontalOverflow)("verticalOverflow", &Text::verticalOverflow)(
        "resizeTextForBestFit", &Text::resizeTextForBestFit)("resizeTextMinSize", &Text::resizeTextMinSize)(
        "resizeTextMaxSize", &Text::resizeTextMaxSize)("outlineWidth", &Text::outlineWidth)("outlineColor",
                                                                                            &Text::outlineColor);
}

} // namespace Platform
