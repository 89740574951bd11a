#pragma once
// The running program as a driver script sees it: what is shown is read from the loaded scenes and the interface,
// and input is injected into the machine's input device, so a scripted tap goes through the same hit tests as a
// finger.
#include "App/Script.h"

namespace Devices {
class SdlInput;
}
namespace Platform {
class Renderer;
}

namespace App {

class ProgramHost : public ScriptHost
{
public:
    // `renderer` takes the screenshots and `input` takes the injected input; both outlive the host.
    ProgramHost(Platform::Renderer& renderer, Devices::SdlInput& input);

    bool IsShown(const std::string& what) override;
    std::optional<glm::vec2> CentreOf(const std::string& what) override;
    void TouchDown(int id, glm::vec2 position) override;
    void TouchUp(int id) override;
    bool IsKey(const std::string& key) override;
    void KeyDown(const std::string& key) override;
    void KeyUp(const std::string& key) override;
    void TypeText(const std::string& text) override;
    void Screenshot(const std::filesystem::path& file) override;

private:
    Platform::Renderer& renderer;
    Devices::SdlInput& input;
};

// Whether an active object is named `what` or an active, enabled component has that type (or derives from it).
bool IsObjectOrComponentShown(const std::string& what);

// The centre (window pixels, origin top left) of an interface text that reads exactly `text` and is shown; a tap
// there lands on whatever takes touches under it (the button that the label names).
std::optional<glm::vec2> CentreOfShownText(const std::string& text);

} // namespace App
