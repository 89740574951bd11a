#include "App/ProgramHost.h"

#include "Devices/Input/SdlInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/UiQuery.h"

namespace App {

bool IsObjectOrComponentShown(const std::string& what)
{
    if (Platform::Find(what))
        return true;
    const Reflect::TypeInfo* type = Reflect::FindType(what);
    for (Platform::Component* component : Platform::AllComponents()) {
        const Reflect::TypeInfo& own = component->Type();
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

std::optional<glm::vec2> ProgramHost::CentreOf(const std::string& what)
{
    return Platform::UiQuery::FindElementCenterTopDown(what);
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
