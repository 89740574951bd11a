/*
 * Answers where a named element is and which texts can be seen, from the state of the active
 * canvases. FindElementCenter searches the object trees for a name or path, and ShownTexts filters
 * the drawn text graphics and adds the immediate-mode ones. Both bring all layouts up to date
 * first, so the rectangles they read match the present state. The screen size comes from
 * UiFrameInput::current, which has to be set beforehand.
 */
#include "Platform/Ui/UiQuery.h"

#include <algorithm>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/UiInput.h"

namespace Platform::UiQuery {

namespace {

bool NameMatches(const SceneObject& object, std::string_view name)
{
    if (name.find('/') == std::string_view::npos)
        return object.name == name;
    // A path: the object and its ancestors spell it from the end.
    const Transform* t = &object.transform();
    // Compared from the last part upwards: for "Panel/Ok" the object must be "Ok" and its direct
    // parent "Panel". Ancestors above that are free.
    std::string_view rest = name;
    while (t && !rest.empty()) {
        const size_t slash = rest.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        if (t->gameObject().name != last)
            return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
        t = t->parent();
    }
    // Parts left over mean the ancestors ran out before the path did.
    return rest.empty();
}

// Depth first, a parent before its children. An inactive object hides its whole subtree; one that
// matches but has no rectangle is passed over and its children are still searched.
SceneObject* FindUnder(SceneObject& node, std::string_view name)
{
    if (!node.activeSelf())
        return nullptr;
    if (NameMatches(node, name) && node.rectTransform())
        return &node;
    for (Transform* child : node.transform().Children())
        if (SceneObject* found = FindUnder(child->gameObject(), name))
            return found;
    return nullptr;
}

} // namespace

std::optional<glm::vec2> FindElementCenter(std::string_view name)
{
    Canvas::UpdateAllLayouts();
    auto canvases = Canvas::ActiveCanvases();
    // Goes from the last canvas back, so of two canvases holding a match the later in the list
    // wins.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (SceneObject* found = FindUnder((*it)->gameObject(), name))
            return RectLayout::WorldRect(*found->rectTransform()).center();
    return std::nullopt;
}

std::optional<glm::vec2> FindElementCenterTopDown(std::string_view name)
{
    auto centre = FindElementCenter(name);
    // Flips from y up to y down: on a screen 720 high, 100 becomes 620.
    if (centre)
        centre->y = UiFrameInput::current.screenSize.y - centre->y;
    return centre;
}

std::vector<std::string> ShownTexts()
{
    Canvas::UpdateAllLayouts();
    const glm::vec2 screen = UiFrameInput::current.screenSize;
    std::vector<std::string> out;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        ForEachGraphic(*canvas, [&](const GraphicPlacement& p) {
            auto* text = dynamic_cast<Text*>(p.graphic);
            if (!text || !p.drawn || text->text.empty() || !text->rectTransform())
                return;
            // The alphas multiply: 0.1 * 0.5 * 0.3 = 0.015 counts as invisible though no factor
            // alone does.
            if (p.alpha * text->color.a * text->CurrentTint().a < 0.02f)
                return;
            UiRect bounds = RectLayout::WorldRect(*text->rectTransform());
            auto overlaps = [](const UiRect& a, const UiRect& b) {
                return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            };
            if (!overlaps(bounds, {0, 0, screen.x, screen.y}))
                return;
            // A negative clip width means there is no clip. Touching edges do not count as
            // overlap.
            if (p.clip.width >= 0 && !overlaps(bounds, p.clip))
                return;
            if (text->Layout().glyphs.empty())
                return;
            // The full string is reported even when only part of it is on screen or left after
            // truncation.
            out.push_back(text->text);
        });
    }
    // Immediate-mode texts are added as they are, without the tests above.
    for (const std::string& t : Gui::DrawnTexts())
        out.push_back(t);
    return out;
}

// Looks for `text`, case included, inside each shown string by itself; words split over two
// elements are not found.
bool IsTextShown(std::string_view text)
{
    const auto shown = ShownTexts();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

} // namespace Platform::UiQuery
