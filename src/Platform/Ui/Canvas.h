#pragma once
// Canvases: the roots of interface trees, drawn over the screen in sorting order. Each frame a canvas sizes itself
// to the screen (scaled by its CanvasScaler), lays out its tree (anchors, layout groups, content fitters) and
// draws its graphics in tree order into a DrawList2D, clipped by masks and faded by canvas groups.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {

// Only screen-space overlays: the canvas covers the screen and draws after every camera.
VELLMOR_ENUM(RenderMode, int32_t, ScreenSpaceOverlay)

class Canvas : public Component
{
    VELLMOR_COMPONENT(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder = 0; // higher draws later, on top, and is hit first
    float referencePixelsPerUnit = 100;
    // Drawn after the immediate-mode pass too, so that it covers what OnGUI draws (screen fades): for an
    // overlay that must stay on top of everything, like a full-screen advertisement.
    bool overImmediateMode = false;

    // Screen pixels per canvas unit, set from the CanvasScaler (1 without one).
    float scaleFactor() const { return scale; }
    // Whether another canvas lies above this one in the tree (a nested canvas draws as part of its root).
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    void OnEnable() override;
    void OnDisable() override;

    // Sizes the root rectangle to the screen and lays out the whole tree.
    void UpdateLayout(glm::vec2 screenSize);
    // Appends this canvas's graphics to `list` (whose size is the screen), after UpdateLayout.
    void Draw(DrawList2D& list);

    // Root canvases that are active and enabled, in drawing order (sorting order, then the order they were enabled).
    static std::vector<Canvas*> ActiveCanvases();
    // Lays out every active canvas for the current frame's screen size.
    static void UpdateAllLayouts();

    static void Describe(Reflect::Fields<Canvas>& f);

private:
    float scale = 1;
    uint64_t enableOrder = 0;
};

VELLMOR_ENUM(ScaleMode, int32_t, ConstantPixelSize, ScaleWithScreenSize)
VELLMOR_ENUM(ScreenMatchMode, int32_t, MatchWidthOrHeight, Expand, Shrink)

// How big canvas units are on screen: constant, or scaled so the reference resolution fills the screen.
class CanvasScaler : public Component
{
    VELLMOR_COMPONENT(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1; // ConstantPixelSize
    glm::vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit for a screen of this size.
    float ComputeScale(glm::vec2 screenSize) const;

    static void Describe(Reflect::Fields<CanvasScaler>& f);
};

// Fades a subtree and switches its interaction off as a whole. Groups multiply down the tree unless one ignores its
// parents.
class CanvasGroup : public Component
{
    VELLMOR_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect
    {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on an object and above it.
    static Effect Of(const SceneObject& object);

    static void Describe(Reflect::Fields<CanvasGroup>& f);
};

// Clips everything below it to its rectangle.
class RectMask2D : public Component
{
    VELLMOR_COMPONENT(RectMask2D)
public:
    static void Describe(Reflect::Fields<RectMask2D>& f) { f.Base<Component>(); }
};

// Clips everything below it to its graphic's rectangle (a rectangular mask; the graphic's own shape is not used).
class Mask : public Component
{
    VELLMOR_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    static void Describe(Reflect::Fields<Mask>& f);
};

// What the drawing walk knows about a graphic: for raycasts and the script driver's queries.
struct GraphicPlacement
{
    Graphic* graphic = nullptr;
    UiRect clip;     // screen pixels, y up; width < 0: no clipping
    float alpha = 1; // canvas groups' alpha
    bool blocksRaycasts = true;
    bool interactable = true;
    bool drawn = true; // false for a mask graphic that is hidden
};

// Walks a canvas's active graphics in drawing order.
void ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicPlacement&)>& visit);

namespace Ui {

// Lays out and draws every active canvas into `list` for the current frame (UiFrameInput::current), advancing the
// state-tint fades by the frame's real time once per frame. `list` (and `over`) is cleared and sized to the screen
// first. Canvases drawn over the immediate-mode pass go to `over` when it is given, else to `list` with the rest.
void DrawCanvases(DrawList2D& list, DrawList2D* over = nullptr);

// The whole interface of the frame: the canvases, the last immediate-mode pass over them, then the canvases drawn
// over that pass. The application sets UiFrameInput::current before the frame's Update (the event system reads it
// there), adds a GuiFrameListener to the engine for the OnGUI pass, and hands this list to the renderer's
// DrawCanvas after that pass.
void DrawFrame(DrawList2D& list);

// Appends every command of `from` to `to` (indices moved along).
void Append(DrawList2D& to, const DrawList2D& from);

// Appends a mesh in a node's local space to a draw list, transformed to screen pixels.
void AppendMesh(DrawList2D& list, const VertexHelper& mesh, const glm::mat4& localToScreen, const UiRect& clip,
                float alpha, Color tint);

// Registers every interface component type by name, for scene and template files.
void RegisterComponents();

} // namespace Ui

} // namespace Platform
