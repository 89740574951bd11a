#pragma once
// The machine's input through SDL: keys, mouse, fingers, game pads (plugged and unplugged while the game runs),
// motion sensors and typed text become the platform's input events; closing the window asks the application to
// quit, and focus and background changes are passed on. As a frame listener it reads SDL's events as each frame
// begins. The script driver and tests inject fingers, keys and text through the same state. Main thread only.
#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "Platform/Input/InputDriver.h"

namespace Devices {

class SdlInput : public Platform::InputDriver
{
public:
    // Opens SDL's pad and sensor support (a failure leaves keys, mouse and fingers working) and becomes the pads'
    // rumble output. `window` gives the size of the drawing area; without one, SetScreenSize does.
    explicit SdlInput(SDL_Window* window = nullptr);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Reads every waiting SDL event, then applies them (Platform::Input::BeginFrame).
    void BeginFrame() override;
    // Turns one SDL event into input; returns whether it was one this class handles.
    bool HandleEvent(const SDL_Event& event);

    // The drawing area in pixels, when there is no window to ask.
    void SetScreenSize(int width, int height);
    glm::ivec2 ScreenSize() const;

    // ---- injected input (the script driver, tests). Positions: pixels of the window, origin top left ----
    // Finger `id` goes down at `pixel`, or moves there when it is down.
    void InjectTouchDown(int id, glm::vec2 pixel);
    void InjectTouchUp(int id);
    // A finger down and up within one frame at `pixel`: it is seen as Began, then Ended the next frame.
    void InjectTap(glm::vec2 pixel, int id = 100);
    // A key by name ("Space", "LeftArrow", "A"); false when no key has that name.
    bool InjectKey(const std::string& name, bool down);
    void InjectText(const std::string& text);

    // Called when the window's size changes (pixels).
    std::function<void(int width, int height)> onResize;

private:
    struct PadSlot
    {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID instance = -1;
    };
    glm::vec2 ToScreen(float x, float y) const; // window pixels (top left) to platform pixels (bottom left)
    void RefreshSize();
    void AddPad(int deviceIndex);
    void RemovePad(SDL_JoystickID instance);
    int SlotOf(SDL_JoystickID instance) const;
    int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void OpenSensors();
    bool RumblePads(int pad, float low, float high, float seconds);

    SDL_Window* window = nullptr;
    glm::ivec2 size{1280, 720};
    glm::vec2 pointScale{1, 1}; // window points to pixels
    bool padsOpen = false;
    std::array<PadSlot, 9> pads{}; // by slot; [0] unused
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    std::map<SDL_SensorID, SDL_Sensor*> sensors;
    bool gyroscope = false;
    glm::vec3 gravity{0.0f};
};

} // namespace Devices
