#pragma once
// The running program as the wanderer sees it: the screen is read from the hub (the current screen, the battle
// overlay and its pause screen, a full-screen advertisement holding the input), the balance from the stored
// settings, and input goes into the machine's input device as a script's does; the pad is a virtual one plugged in
// at the start. The buttons of the main menu and the versus screen that start a story or a versus fight, and those
// that go on from fighter and stage selection, are the preferred targets.
#include "App/Wander.h"

namespace Devices {
class SdlInput;
}

namespace App {

class ProgramWanderHost : public WanderHost
{
public:
    // `input` takes the injected input and outlives the host.
    explicit ProgramWanderHost(Devices::SdlInput& input);

    Screen CurrentScreen() override;
    std::optional<int64_t> Balance() override;
    std::vector<Target> Targets() override;
    glm::vec2 WindowSize() override;
    Fight CurrentFight() override;
    void TouchDown(int id, glm::vec2 position) override;
    void TouchUp(int id) override;
    void KeyDown(const std::string& key) override;
    void KeyUp(const std::string& key) override;
    void PadButton(int button, bool down) override;
    void PadStick(glm::vec2 value) override;
    void SendToBackground(bool background) override;

private:
    Devices::SdlInput& input;
};

} // namespace App
