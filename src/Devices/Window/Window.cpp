/*
 * Opens an SDL window with an OpenGL ES 3.0 context, shown or headless, and closes both again. The
 * constructor works in a fixed order: choose the driver, start SDL's video, set the context
 * attributes, make the window, make the context and check its version. Its destructor doesn't run
 * when it throws, so each failing step undoes the earlier ones itself before throwing WindowError.
 * The other methods rely on the window and context made there, and the GL text queries need that
 * context to be current.
 */
#include "Devices/Window/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <string>

#include "Platform/Log/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

// Mesa's EGL and software GL keep a few blocks of their one-time set-up for as long as the program runs. The leak
// checker can name (and so pass over) them only while their libraries stay mapped: PinGlLibraries keeps them.
extern "C" const char* __lsan_default_suppressions()
{
    // The same five name parts as in PinGlLibraries; a library missing from either list would be
    // reported again.
    return "leak:libEGL_mesa.so\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi.so\n";
}

namespace {
void PinGlLibraries()
{
    // Walks the libraries loaded now, so it has to run after the GL driver has been loaded.
    // RTLD_NOLOAD opens nothing new, and RTLD_NODELETE keeps a library already present mapped even
    // after SDL closes it. Returning 0 carries the walk on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"libEGL_mesa.so", "_dri.so", "libgallium", "libLLVM", "libglapi.so"})
                if (name.find(part) != std::string::npos)
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
} // namespace
#else
namespace {
void PinGlLibraries() {}
} // namespace
#endif

namespace Devices {

namespace {

// The drivers that draw into memory: windows made with them are never seen.
bool InvisibleDriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Closes SDL's video; when nothing else of SDL is open any more, SDL itself, so that it keeps nothing behind.
void CloseVideo()
{
    // SDL counts the openings of a subsystem, so this ends video only when its last user closes
    // it. SDL_WasInit(0) gives the mask of all subsystems still open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

} // namespace

Window::Window(const Options& options) : headless(options.headless), size(options.width, options.height)
{
    if (options.width <= 0 || options.height <= 0)
        throw WindowError(fmt::format("A window of {} x {} pixels can't be made.", options.width, options.height));
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); // over the environment too
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The text is copied before the clean-up, whose own SDL calls may replace it. The failure
        // paths further down do the same.
        const std::string reason = SDL_GetError();
        CloseVideo();
        throw WindowError(headless ? fmt::format("The offscreen video driver could not start: {}", reason)
                                   : fmt::format("No display is available ({}). Run with --headless to play "
                                                 "without a window.",
                                                 reason));
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL may fall back to a driver that draws into memory. The start then
    // succeeds, but a player who asked for a visible window would see nothing, so it counts as a
    // failure.
    if (!headless && InvisibleDriver(driver)) {
        CloseVideo();
        throw WindowError(fmt::format("No display is available (only the '{}' video driver started). Run with "
                                      "--headless to play without a window.",
                                      driver));
    }
    // SDL reads these attributes when it makes the window and the context; set later, they would
    // have no effect on them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless)
        flags |= SDL_WINDOW_HIDDEN;
    else if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        const std::string reason = SDL_GetError();
        CloseVideo();
        throw WindowError(fmt::format("The window could not be made: {}", reason));
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        CloseVideo();
        throw WindowError(fmt::format("No OpenGL ES 3.0 context could be made: {}", reason));
    }
    // The version query, the swap interval and glGetString below all act on the current context.
    SDL_GL_MakeCurrent(window, context);
    PinGlLibraries();
    // The attributes are only a request, so the context is asked what it really is. `major` stays
    // 0 if the query fails, which is refused as well.
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        CloseVideo();
        throw WindowError(fmt::format("OpenGL ES 3.0 is needed; the device gives {}.", major));
    }
    // A window that nobody sees must not wait for a screen refresh.
    SDL_GL_SetSwapInterval(!headless && options.vsync ? 1 : 0);
    Log::Info("Window {} x {} ({}, {}): {}", options.width, options.height, headless ? "headless" : "shown",
              driver ? driver : "?", GlVersion());
}

Window::~Window()
{
    // The reverse of the order in the constructor: context, window, then SDL's video.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    CloseVideo();
}

glm::ivec2 Window::DrawableSize() const
{
    // A shown window is asked each time, since its user may resize it and on a high-density screen
    // it has more pixels than its nominal size: 1280 x 720 at a scale of 2 gives 2560 x 1440.
    if (headless)
        return size;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

void Window::Resize(int width, int height)
{
    // Sizes that the constructor would refuse with an exception are ignored here, and the window
    // keeps its size.
    if (width <= 0 || height <= 0)
        return;
    size = {width, height};
    SDL_SetWindowSize(window, width, height);
}

void Window::Present()
{
    if (!headless)
        SDL_GL_SwapWindow(window);
}

std::string Window::GlVersion() const
{
    // glGetString gives null when no context is current, and a std::string can't be made from
    // null.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return text ? text : "";
}

std::string Window::GlRenderer() const
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text ? text : "";
}

} // namespace Devices
