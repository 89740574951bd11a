#include "App/ProgramHost.h"

#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Object.h"

namespace App {

using Platform::Input;
using Platform::InputEvent;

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

ProgramHost::ProgramHost(Platform::Renderer* renderer_, std::function<int()> screenHeight_)
    : renderer(renderer_), screenHeight(std::move(screenHeight_))
{}

glm::vec2 ProgramHost::ToInput(glm::vec2 topLeft) const
{
    return {topLeft.x, float(screenHeight()) - topLeft.y};
}

glm::vec2 ProgramHost::FromInput(glm::vec2 bottomLeft) const
{
    return {bottomLeft.x, float(screenHeight()) - bottomLeft.y};
}

bool ProgramHost::IsShown(const std::string& what)
{
    return IsObjectOrComponentShown(what);
}

std::optional<glm::vec2> ProgramHost::CentreOf(const std::string& /*what*/)
{
    return std::nullopt;
}

void ProgramHost::TouchDown(int id, glm::vec2 position)
{
    InputEvent event;
    event.kind = InputEvent::Kind::TouchDown;
    event.id = id;
    event.position = ToInput(position);
    Input::Post(std::move(event));
}

void ProgramHost::TouchUp(int id)
{
    InputEvent event;
    event.kind = InputEvent::Kind::TouchUp;
    event.id = id;
    Input::Post(std::move(event));
}

bool ProgramHost::IsKey(const std::string& key)
{
    return Input::KeyFromName(key) != Platform::KeyCode::None;
}

void ProgramHost::KeyDown(const std::string& key)
{
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = Input::KeyFromName(key);
    Input::Post(std::move(event));
}

void ProgramHost::KeyUp(const std::string& key)
{
    InputEvent event;
    event.kind = InputEvent::Kind::KeyUp;
    event.key = Input::KeyFromName(key);
    Input::Post(std::move(event));
}

void ProgramHost::TypeText(const std::string& text)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = text;
    Input::Post(std::move(event));
}

void ProgramHost::Screenshot(const std::filesystem::path& file)
{
    if (!renderer) {
        Log::Error("shot: there is no renderer to take '{}'", file.string());
        return;
    }
    renderer->RequestScreenshot(file);
}

} // namespace App
