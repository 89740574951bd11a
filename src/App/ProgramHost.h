#pragma once
// The running program as a driver script sees it: what is shown is read from the loaded scenes and the interface,
// and input is posted to the platform's input queue exactly as the devices post it, so a scripted tap goes through
// the same hit tests as a finger.
#include <functional>

#include "App/Script.h"

namespace Platform {
class Renderer;
}

namespace App {

class ProgramHost : public ScriptHost
{
public:
    // `renderer` takes the screenshots (null: a screenshot is logged as an error); `screenHeight` gives the
    // screen's height in pixels, for turning the script's top-left positions into the input's bottom-left ones.
    ProgramHost(Platform::Renderer* renderer, std::function<int()> screenHeight);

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
    glm::vec2 ToInput(glm::vec2 topLeft) const;
    glm::vec2 FromInput(glm::vec2 bottomLeft) const;

    Platform::Renderer* renderer;
    std::function<int()> screenHeight;
};

// Whether an active object is named `what` or an active, enabled component has that type (or derives from it).
bool IsObjectOrComponentShown(const std::string& what);

} // namespace App
