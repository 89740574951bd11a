/*
 * Answers a driver script's questions about what is on screen and passes its actions on. Queries
 * look through scene objects, components and interface texts; touches, keys and typed text go to
 * the input device, and screenshots are asked of the renderer. The host keeps no state of its own
 * beyond the two references.
 */
#include "App/ProgramHost.h"

#include "Devices/Input/SdlInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/UiInput.h"
#include "Platform/Ui/UiQuery.h"

namespace App {

bool IsObjectOrComponentShown(const std::string& what)
{
    if (Platform::Find(what))
        return true;
    const Reflect::TypeInfo* type = Reflect::FindType(what);
    for (Platform::Component* component : Platform::AllComponents()) {
        const Reflect::TypeInfo& own = component->Type();
        // A `what` that the type registry knows also matches components of derived types; an
        // unknown one matches by exact type name only.
        if (type ? own.IsA(*type) : own.name == what)
            return true;
    }
    return false;
}

ProgramHost::ProgramHost(Platform::Renderer& renderer_, Devices::SdlInput& input_) : renderer(renderer_), input(input_)
{}

bool ProgramHost::IsShown(const std::string& what)
{
    return IsObjectOrComponentShown(what) || Platform::UiQuery::IsTextShown(what);
}

// Looks for an interface element first and for a text second. IsShown can be true while this finds
// nothing, since IsObjectOrComponentShown is not asked here; a `tap` then fails.
std::optional<glm::vec2> ProgramHost::CentreOf(const std::string& what)
{
    if (auto centre = Platform::UiQuery::FindElementCenterTopDown(what))
        return centre;
    return CentreOfShownText(what);
}

std::optional<glm::vec2> CentreOfShownText(const std::string& text)
{
    if (!Platform::UiQuery::IsTextShown(text))
        return std::nullopt;
    // Layout runs before any rectangle is read, so the centre fits the current layout.
    Platform::Canvas::UpdateAllLayouts();
    for (Platform::Text* shown : Platform::FindObjectsOfType<Platform::Text>())
        if (shown->text == text && shown->rectTransform() && shown->canvas()) {
            // World y grows upwards and script positions grow downwards, so y is flipped: on a
            // screen 720 high, 100 becomes 620.
            glm::vec2 centre = Platform::RectLayout::WorldRect(*shown->rectTransform()).center();
            centre.y = Platform::UiFrameInput::current.screenSize.y - centre.y;
            return centre;
        }
    return std::nullopt;
}

void ProgramHost::TouchDown(int id, glm::vec2 position)
{
    input.InjectTouchDown(id, position);
}

void ProgramHost::TouchUp(int id)
{
    input.InjectTouchUp(id);
}

bool ProgramHost::IsKey(const std::string& key)
{
    return Platform::Input::KeyFromName(key) != Platform::KeyCode::None;
}

void ProgramHost::KeyDown(const std::string& key)
{
    input.InjectKey(key, true);
}

void ProgramHost::KeyUp(const std::string& key)
{
    input.InjectKey(key, false);
}

void ProgramHost::TypeText(const std::string& text)
{
    input.InjectText(text);
}

void ProgramHost::Screenshot(const std::filesystem::path& file)
{
    renderer.RequestScreenshot(file);
}

} // namespace App
