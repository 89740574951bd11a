#pragma once
// Drawn interface elements. A Graphic fills a mesh in the local space of its RectTransform; the canvas it lies in
// transforms the mesh to screen pixels, applies mesh effects (Shadow, Outline, Gradient) and clipping, and appends
// it to the frame's DrawList2D. Colours are straight-alpha RGBA in 0..1.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/TextLayout.h"

namespace Platform {

class Canvas;
class Font;

using Color = glm::vec4;

// A rectangle: position of its lower-left corner and size, in the units of its space.
struct UiRect
{
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 size() const { return {width, height}; }
    // Half-open on the upper edges: a point on the right or top edge is outside.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    static UiRect MinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// What a run of triangles is drawn with: nothing (flat colour), a texture, or a processor-made image.
struct UiTextureRef
{
    std::shared_ptr<Texture> texture;
    std::shared_ptr<CpuImage> image;
    float outlineWidth = 0; // pixels; text outlines drawn by the renderer from a coverage image
    uint32_t outlineRgba = 0;
    bool operator==(const UiTextureRef& o) const
    {
        return texture == o.texture && image == o.image && outlineWidth == o.outlineWidth &&
               outlineRgba == o.outlineRgba;
    }
};

struct UiVertex
{
    glm::vec2 position; // local units of the graphic's rectangle (y up)
    glm::vec2 uv;
    Color color;
};

// The mesh a graphic fills: triangles in runs, each run drawn with one texture.
class VertexHelper
{
public:
    struct Run
    {
        UiTextureRef texture;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
    // Starts a run drawn with `texture` (a run with no triangles is dropped).
    void SetTexture(const UiTextureRef& texture);
    // Adds a quad: corners lower-left, upper-left, upper-right, lower-right with their uvs (v grows downward in the
    // image: uvMin is the top-left texel of the picture).
    void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, Color color);
};

// Changes a graphic's mesh after it is filled; several on one object apply in component order.
class BaseMeshEffect : public Component
{
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
    static void Describe(Reflect::Fields<BaseMeshEffect>& f) { f.Base<Component>(); }
};

// A copy of the mesh behind it, moved by `effectDistance` (local units, y up) in `effectColor`.
class Shadow : public BaseMeshEffect
{
    VELLMOR_COMPONENT(Shadow)
public:
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true; // multiply the copy's alpha by the original vertex alpha

    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(Reflect::Fields<Shadow>& f);

protected:
    void AppendCopies(VertexHelper& mesh, const std::vector<glm::vec2>& offsets) const;
};

// Eight copies around the mesh (corners and sides), drawn behind it: an outline of `effectDistance` width.
class Outline : public Shadow
{
    VELLMOR_COMPONENT(Outline)
public:
    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(Reflect::Fields<Outline>& f) { f.Base<Shadow>(); }
};

// Multiplies vertex colours from `top` at the upper edge of the mesh to `bottom` at its lower edge.
class Gradient : public BaseMeshEffect
{
    VELLMOR_COMPONENT(Gradient)
public:
    Color top{1, 1, 1, 1};
    Color bottom{0.8f, 0.8f, 0.8f, 1};

    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(Reflect::Fields<Gradient>& f);
};

// The base of everything drawn. `color` is the element's own colour; the state tint of a Selectable multiplies it
// and fades between states.
class Graphic : public Component
{
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true; // hit by pointers
    bool maskable = true;      // clipped by masks above it

    RectTransform* rectTransform() const;
    // The rectangle in local units (lower-left corner relative to the pivot).
    UiRect GetPixelAdjustedRect() const;
    // The canvas whose tree holds this graphic (nearest above), or null.
    Canvas* canvas() const;

    // Fills `mesh` in local units. The base fills the rectangle with `color`.
    virtual void PopulateMesh(VertexHelper& mesh);
    // The preferred size for layout groups and content fitters (local units; 0 when it has none).
    virtual glm::vec2 PreferredSize() { return {0, 0}; }

    // Fades the state tint to `target` over `duration` seconds of real time (0: at once).
    void CrossFadeColor(Color target, float duration);
    // Fades the tint's alpha alone (toggle marks).
    void CrossFadeAlpha(float alpha, float duration);
    Color CurrentTint() const { return tint; }
    // Advances tint fades by the frame's real time; the canvas calls it before drawing.
    void AdvanceFade(float seconds);

    static void Describe(Reflect::Fields<Graphic>& f);

private:
    Color tint{1, 1, 1, 1};
    Color fadeFrom{1, 1, 1, 1};
    Color fadeTo{1, 1, 1, 1};
    float fadeDuration = 0;
    float fadeElapsed = 0;
};

// How an Image fills its rectangle.
VELLMOR_ENUM(ImageType, int32_t, Simple, Sliced, Filled)
VELLMOR_ENUM(FillMethod, int32_t, Horizontal, Vertical, Radial360)

// A sprite (or a flat colour) in the rectangle; sliced by the sprite's border, or filled part-way. With no sprite
// and a `cornerRadius`, a rounded rectangle with smooth edges.
class Image : public Graphic
{
    VELLMOR_COMPONENT(Image)
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true; // sliced: draw the middle part
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1; // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1; // scales a sliced sprite's border
    // Local units, for images with no sprite; a filled image with any radius is drawn as the ellipse inside its
    // rectangle (round gauges).
    float cornerRadius = 0;

    void PopulateMesh(VertexHelper& mesh) override;
    glm::vec2 PreferredSize() override;

    static void Describe(Reflect::Fields<Image>& f);

private:
    void AddSimple(VertexHelper& mesh, UiRect r, glm::vec4 uv, Color c);
    void AddFilled(VertexHelper& mesh, UiRect r, glm::vec4 uv, Color c);
};

// The coverage image behind rounded images: a disc whose quarters are the corners, sliced at its middle.
std::shared_ptr<CpuImage> RoundedCornerImage();

namespace UiMeshes {
// Nine quads of a picture sliced by `border` (left, bottom, right, top in local units; `uvBorder` the same in uv
// units); a rectangle smaller than its borders shrinks them in proportion.
void AddSliced(VertexHelper& mesh, UiRect r, glm::vec4 uv, glm::vec4 border, glm::vec4 uvBorder, Color c,
               bool fillCenter = true);
// A rectangle with rounded corners of `radius` local units (clamped to half the shorter side), smooth-edged.
void AddRoundedRect(VertexHelper& mesh, UiRect r, float radius, Color c);
} // namespace UiMeshes

// Any texture in the rectangle (a camera's target for previews, a video frame), with a uv rectangle.
class RawImage : public Graphic
{
    VELLMOR_COMPONENT(RawImage)
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<CpuImage> image; // a processor-made picture instead of a texture
    glm::vec4 uvRect{0, 0, 1, 1};    // x, y, width, height in 0..1 of the texture

    void PopulateMesh(VertexHelper& mesh) override;
    glm::vec2 PreferredSize() override;
    static void Describe(Reflect::Fields<RawImage>& f);
};

// A caret and a selection that an input field asks its text to draw.
struct TextCaret
{
    bool visible = false; // draw the caret
    size_t caret = 0;     // code point index the caret stands before
    size_t anchor = 0;    // other end of the selection (== caret: none)
    Color caretColor{0.1f, 0.1f, 0.12f, 1};
    Color selectionColor{0.65f, 0.8f, 1.0f, 0.75f};
    float caretWidth = 2; // pixels
};

// A UTF-8 string, laid out in the rectangle by FreeType at the pixel size it is shown at.
class Text : public Graphic
{
    VELLMOR_COMPONENT(Text)
public:
    std::shared_ptr<Font> font; // the text face when unset
    std::string text;
    int32_t fontSize = 14; // local units (pixels at a canvas scale of 1)
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    float outlineWidth = 0; // pixels at a canvas scale of 1; drawn by the renderer around the glyphs
    Color outlineColor{0, 0, 0, 1};

    TextCaret caretDisplay; // set by an input field

    void PopulateMesh(VertexHelper& mesh) override;
    glm::vec2 PreferredSize() override;
    // Pixels on screen per local unit, from the transform's world scale.
    float PixelsPerUnit() const;
    // The layout of the current text at the current scale (pixels from the rectangle's top-left corner).
    TextLayoutResult Layout();
    // Code point index nearest to a local point (for clicks into a text field).
    size_t IndexAtLocalPoint(glm::vec2 local);
    Font* ResolvedFont();

    static void Describe(Reflect::Fields<Text>& f);
};

} // namespace Platform
