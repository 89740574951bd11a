#pragma once
// The program's window and its OpenGL ES 3.0 context, through SDL. Headless, the window is SDL's offscreen one:
// it needs no display, draws with software GL and never waits for the screen's refresh.
#include <glm/vec2.hpp>

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Devices {

// No window could be made: no display (and headless was not asked for), or no ES 3.0 context. The message says
// what to do.
class WindowError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Window
{
public:
    struct Options
    {
        int width = 1280;
        int height = 720;
        std::string title = "Vellmor";
        bool headless = false;
        bool vsync = true; // ignored headless (always off)
        bool resizable = true;
    };

    // Opens SDL's video, the window and the context, and makes the context current. Throws WindowError.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Headless() const { return headless; }
    // Pixels of the drawing area; headless, the size asked for.
    glm::ivec2 DrawableSize() const;
    void Resize(int width, int height);
    // Shows the frame drawn (nothing headless: the offscreen surface is never shown).
    void Present();
    SDL_Window* Handle() const { return window; }
    // The context's version text ("OpenGL ES 3.2 Mesa ...") and renderer text.
    std::string GlVersion() const;
    std::string GlRenderer() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool headless = false;
    glm::ivec2 size{0};
};

} // namespace Devices
