/*
 * Lays out and draws the interface for a frame. Enabled canvases register themselves in a
 * process-wide list, from which the active root ones are taken in drawing order. Ui::DrawCanvases
 * first lays out all of these, then walks each tree from the root down, carrying clip and group
 * effects along, and appends the meshes of visible graphics to a DrawList2D. Layout has to come
 * first, because clips, culling and vertex positions are read from the placed rectangles. Canvas
 * space has y up and the draw list y down; AppendMesh converts between them.
 */
#include "Platform/Ui/Canvas.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/UiInput.h"

namespace Platform {

UiFrameInput UiFrameInput::current;
uint64_t UiFrameInput::frameNumber = 0;

namespace {

// Holds plain pointers without ownership: OnEnable adds a canvas and OnDisable has to take it out
// again, or the list would dangle.
std::vector<Canvas*>& Registered()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Only grows, so a canvas switched off and on again is drawn last among those of equal
// sortingOrder.
uint64_t nextEnableOrder = 1;

} // namespace

// ---- canvas --------------------------------------------------------------------------------------------------

bool Canvas::isRootCanvas() const
{
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas()
{
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled())
            root = c;
    return root;
}

void Canvas::OnEnable()
{
    if (!gameObject().rectTransform())
        Log::Error("The canvas {} has no RectTransform: nothing under it is laid out or drawn", gameObject().name);
    enableOrder = nextEnableOrder++;
    Registered().push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Registered(), this);
}

std::vector<Canvas*> Canvas::ActiveCanvases()
{
    std::vector<Canvas*> out;
    for (Canvas* c : Registered())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enableOrder < b->enableOrder;
    });
    return out;
}

void Canvas::UpdateLayout(glm::vec2 screenSize)
{
    RectTransform* rt = gameObject().rectTransform();
    if (!rt)
        return;
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    scale = scaler && scaler->enabled() ? scaler->ComputeScale(screenSize) : 1.0f;
    // The screen size is divided by this next, so a zero or negative factor from the scaler is
    // replaced by 1.
    if (scale <= 0)
        scale = 1;
    // The root rectangle is overwritten on each layout, whatever was stored in it. On a 1600 x
    // 1200 screen with a scale of 2 it becomes 800 x 600 units, centred at pixel (800, 600) and
    // enlarged twice, which covers the screen exactly. World positions below it are therefore
    // screen pixels.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = screenSize / scale;
    rt->anchoredPosition = {0, 0};
    rt->localScale = {scale, scale, 1};
    rt->localRotation = {1, 0, 0, 0};
    rt->localPosition = {screenSize.x / 2, screenSize.y / 2, 0};
    LayoutSystem::Rebuild(*rt);
    for (Transform* child : rt->Children())
        if (auto* r = dynamic_cast<RectTransform*>(child))
            RectLayout::PlaceTree(*r);
}

void Canvas::UpdateAllLayouts()
{
    RectLayout::Prune();
    for (Canvas* c : ActiveCanvases())
        c->UpdateLayout(UiFrameInput::current.screenSize);
}

void Canvas::Describe(Reflect::Fields<Canvas>& f)
{
    f.Base<Component>()("renderMode", &Canvas::renderMode)("sortingOrder", &Canvas::sortingOrder)(
        "referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)("overImmediateMode", &Canvas::overImmediateMode);
}

float CanvasScaler::ComputeScale(glm::vec2 screen) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    // Keeps zero and negative sizes out of the division and the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const glm::vec2 ratio = screen / referenceResolution;
    // With a reference of 800 x 600 and a screen of 1600 x 900 the ratios are 2 and 1.5. Expand
    // takes 1.5, for a canvas of about 1067 x 600 that is no smaller than the reference; Shrink
    // takes 2, for one of 800 x 450 that is no larger.
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space makes a match of 0.5 treat doubling the width like halving the height.
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 4 and 1 with a match of 0.5 have logarithms 2 and 0, which average to 1 and give a
    // scale of 2; a plain average would give 2.5.
    return std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
}

void CanvasScaler::Describe(Reflect::Fields<CanvasScaler>& f)
{
    f.Base<Component>()("uiScaleMode", &CanvasScaler::uiScaleMode)("scaleFactor", &CanvasScaler::scaleFactor)(
        "referenceResolution", &CanvasScaler::referenceResolution)("screenMatchMode", &CanvasScaler::screenMatchMode)(
        "matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

CanvasGroup::Effect CanvasGroup::Of(const SceneObject& object)
{
    Effect e;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after all groups of the object are counted, so a group that ignores its parents
        // still applies itself. Two nested groups of alpha 0.5 give 0.25, or 0.5 when the inner
        // one ignores its parents.
        if (stop)
            break;
    }
    return e;
}

void CanvasGroup::Describe(Reflect::Fields<CanvasGroup>& f)
{
    f.Base<Component>()("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable)(
        "blocksRaycasts", &CanvasGroup::blocksRaycasts)("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void Mask::Describe(Reflect::Fields<Mask>& f)
{
    f.Base<Component>()("showMaskGraphic", &Mask::showMaskGraphic);
}

// ---- walking and drawing -------------------------------------------------------------------------------------

namespace {

UiRect Intersect(const UiRect& a, const UiRect& b)
{
    // A negative width stands for no clipping, so the other rectangle is the result; two unclipped
    // ones stay unclipped.
    if (a.width < 0)
        return b;
    if (b.width < 0)
        return a;
    const glm::vec2 lo = glm::max(a.min(), b.min());
    // Raising hi to at least lo gives disjoint rectangles a size of zero. Spans 0 to 10 and 20 to
    // 30 yield 20 to 20; otherwise the width would be -10 and read as no clipping.
    const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return UiRect::MinMax(lo, hi);
}

// What a node inherits from above. It is passed by value, so a node's changes reach its
// descendants but not its siblings.
struct WalkState
{
    UiRect clip{0, 0, -1, -1};
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

void Walk(SceneObject& node, WalkState state, const std::function<void(const GraphicPlacement&)>& visit)
{
    if (!node.activeSelf())
        return;
    bool ignoreParents = false;
    float groupAlpha = 1;
    bool groupBlocks = true, groupInteractable = true;
    for (CanvasGroup* g : node.GetComponents<CanvasGroup>()) {
        if (!g->enabled())
            continue;
        groupAlpha *= g->alpha;
        groupBlocks = groupBlocks && g->blocksRaycasts;
        groupInteractable = groupInteractable && g->interactable;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    // Reset before this node's own groups are applied, so those still count. The clip is left
    // alone: ignoring parent groups does not lift a mask.
    if (ignoreParents)
        state.alpha = 1, state.blocksRaycasts = true, state.interactable = true;
    state.alpha *= groupAlpha;
    state.blocksRaycasts = state.blocksRaycasts && groupBlocks;
    state.interactable = state.interactable && groupInteractable;

    bool hideOwnGraphic = false;
    // A mask limits its descendants and not its own graphic, so the narrowed clip is kept apart
    // until this node's graphics have been visited.
    UiRect childClip = state.clip;
    if (RectTransform* rt = node.rectTransform()) {
        if (auto* m = node.GetComponent<RectMask2D>(); m && m->enabled())
            childClip = Intersect(childClip, RectLayout::WorldRect(*rt));
        if (auto* m = node.GetComponent<Mask>(); m && m->enabled()) {
            childClip = Intersect(childClip, RectLayout::WorldRect(*rt));
            hideOwnGraphic = !m->showMaskGraphic;
        }
    }
    for (Graphic* g : node.GetComponents<Graphic>()) {
        if (!g->enabled())
            continue;
        GraphicPlacement p;
        p.graphic = g;
        p.clip = g->maskable ? state.clip : UiRect{0, 0, -1, -1};
        p.alpha = state.alpha;
        p.blocksRaycasts = state.blocksRaycasts;
        p.interactable = state.interactable;
        // Hidden mask graphics still reach the visitor, which has to check this flag itself when
        // it draws.
        p.drawn = !hideOwnGraphic;
        visit(p);
    }
    state.clip = childClip;
    for (Transform* child : node.transform().Children())
        Walk(child->gameObject(), state, visit);
}

uint32_t Pack(Color c)
{
    return PackRgba(c.r, c.g, c.b, c.a);
}

} // namespace

void ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicPlacement&)>& visit)
{
    if (canvas.isActiveAndEnabled())
        Walk(canvas.gameObject(), WalkState{}, visit);
}

namespace Ui {

void AppendMesh(DrawList2D& list, const VertexHelper& mesh, const glm::mat4& toScreen, const UiRect& clip, float alpha,
                Color tint)
{
    const float height = list.size.y;
    // Flips the clip to y down, measured from its top edge: with a screen height of 600, a clip at
    // y 100 that is 50 high starts at 450. All zeros mean no clipping.
    const glm::vec4 clipTopDown =
        clip.width < 0 ? glm::vec4(0) : glm::vec4(clip.x, height - clip.y - clip.height, clip.width, clip.height);
    // An empty clip at x 0 and y equal to the screen height would turn into all zeros and read as
    // unclipped, so empty ones must end here.
    if (clip.width == 0 || clip.height == 0)
        return; // clipped away entirely
    const auto base = static_cast<uint32_t>(list.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        const glm::vec4 world = toScreen * glm::vec4(v.position, 0, 1);
        Color c = v.color * tint;
        c.a *= alpha;
        list.vertices.push_back({{world.x, height - world.y}, v.uv, Pack(c)});
    }
    for (const VertexHelper::Run& run : mesh.runs) {
        if (run.indexCount == 0)
            continue;
        DrawCommand2D* last = list.commands.empty() ? nullptr : &list.commands.back();
        // Only the last command is a candidate for merging, which keeps the drawing order. Its
        // indices must also end where the new ones begin, because a command covers one contiguous
        // range.
        const bool same = last && last->texture == run.texture.texture && last->image == run.texture.image &&
                          last->clip == clipTopDown && last->outlineWidth == run.texture.outlineWidth &&
                          last->outlineRgba == run.texture.outlineRgba && last->blend == DrawCommand2D::Blend::Alpha &&
                          last->firstIndex + last->indexCount == list.indices.size();
        if (!same) {
            DrawCommand2D command;
            command.texture = run.texture.texture;
            command.image = run.texture.image;
            command.clip = clipTopDown;
            command.outlineWidth = run.texture.outlineWidth;
            command.outlineRgba = run.texture.outlineRgba;
            command.firstIndex = static_cast<uint32_t>(list.indices.size());
            list.commands.push_back(command);
            last = &list.commands.back();
        }
        for (size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
            list.indices.push_back(base + mesh.indices[i]);
        last->indexCount += static_cast<uint32_t>(run.indexCount);
    }
}

} // namespace Ui

void Canvas::Draw(DrawList2D& list)
{
    VertexHelper mesh;
    const UiRect screen{0, 0, list.size.x, list.size.y};
    ForEachGraphic(*this, [&](const GraphicPlacement& p) {
        if (!p.drawn || p.alpha <= 0)
            return;
        Graphic& g = *p.graphic;
        RectTransform* rt = g.rectTransform();
        if (!rt)
            return;
        const Color tint = g.CurrentTint();
        const auto* text = dynamic_cast<const Text*>(&g);
        if (g.color.a * tint.a <= 0 && !(text && text->outlineWidth > 0 && text->outlineColor.a > 0))
            return; // nothing to see (a text's outline may still show)
        // Whatever lies wholly outside its clip or the screen is skipped (effects may reach a little further).
        const UiRect bounds = RectLayout::WorldRect(*rt);
        const UiRect visible = Intersect(Intersect(screen, p.clip), bounds);
        // A rectangle without area intersects to nothing wherever it lies, so the test tells
        // nothing about it and its graphic is built anyway.
        if ((visible.width <= 0 || visible.height <= 0) && bounds.width > 0 && bounds.height > 0)
            return;
        mesh.Clear();
        g.PopulateMesh(mesh);
        for (BaseMeshEffect* effect : g.gameObject().GetComponents<BaseMeshEffect>())
            if (effect->enabled())
                effect->ModifyMesh(mesh);
        Ui::AppendMesh(list, mesh, rt->localToWorldMatrix(), p.clip, p.alpha, tint);
    });
}

namespace Ui {

void DrawCanvases(DrawList2D& list, DrawList2D* over)
{
    // Remembers the frame whose fades were advanced, so a second call in the same frame draws
    // again without speeding them up. The start value differs from the initial frame number, 0.
    static uint64_t fadedFrame = ~0ull;
    list.Clear();
    list.size = UiFrameInput::current.screenSize;
    if (over) {
        over->Clear();
        over->size = list.size;
    }
    Canvas::UpdateAllLayouts();
    const bool advance = fadedFrame != UiFrameInput::frameNumber;
    fadedFrame = UiFrameInput::frameNumber;
    for (Canvas* c : Canvas::ActiveCanvases()) {
        if (advance)
            ForEachGraphic(
                *c, [](const GraphicPlacement& p) { p.graphic->AdvanceFade(UiFrameInput::current.unscaledDeltaTime); });
        c->Draw(over && c->overImmediateMode ? *over : list);
    }
}

void Append(DrawList2D& to, const DrawList2D& from)
{
    // Both offsets are read before anything is added. If `to` holds 4 vertices and 6 indices,
    // index 0 of `from` becomes 4 and a command starting at 0 starts at 6.
    const auto base = static_cast<uint32_t>(to.vertices.size());
    const auto indexBase = static_cast<uint32_t>(to.indices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (uint32_t i : from.indices)
        to.indices.push_back(base + i);
    for (DrawCommand2D c : from.commands) {
        c.firstIndex += indexBase;
        to.commands.push_back(std::move(c));
    }
}

void DrawFrame(DrawList2D& list)
{
    // Kept apart because these canvases have to follow the immediate-mode commands in the final
    // list.
    DrawList2D over;
    DrawCanvases(list, &over);
    Append(list, Gui::DrawList());
    Append(list, over);
}

} // namespace Ui

} // namespace Platform
