#pragma once
// What the application and the frame loop ask of the drawing device, once per rendered frame:
//     BeginFrame(); RenderCameras(); DrawCanvas(list)...; EndFrame();
// RenderCameras draws every listed camera (enabled, on an active object of a loaded scene) in depth order, with
// the listed lights and renderers. Without a display (headless) nothing needs drawing unless a picture was asked
// for: the application draws a frame only when FrameWanted().
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <optional>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Render/RenderTexture.h"

namespace Platform {

// Counts of the last frame drawn, every pass included.
struct RenderStats
{
    int cameras = 0;
    int drawCalls = 0;
    int64_t triangles = 0;        // all of them
    int64_t shadowTriangles = 0;  // of which drawn into shadow maps
    int64_t outlineTriangles = 0; // and as outlines
};

class Renderer
{
public:
    virtual ~Renderer() = default;

    // The renderer that draws the program's frames, set by the program while it runs; null where nothing draws
    // (tests, tools). The game reaches it only for whole-program work such as warming up every shader.
    static inline Renderer* active = nullptr;

    // Pixels of the screen (the window's drawable area, or the headless frame).
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual bool Headless() const = 0;
    // Whether the coming frame should be drawn: always with a display, headless only for an asked screenshot.
    bool FrameWanted() const { return !Headless() || pendingScreenshot.has_value(); }

    // Starts a frame at the current screen size: the screen is cleared to black.
    virtual void BeginFrame() = 0;
    virtual void RenderCameras() = 0;
    // Draws a flat list over the screen (the interface canvas), in its order.
    virtual void DrawCanvas(const DrawList2D& list) = 0;
    // Draws a flat list into a texture, first cleared to `clearColor` when given.
    virtual void DrawToTexture(const DrawList2D& list, const std::shared_ptr<RenderTexture>& target,
                               std::optional<glm::vec4> clearColor) = 0;
    // Ends the frame: writes the asked screenshot, then shows the frame.
    virtual void EndFrame() = 0;

    // Asks for the next frame drawn to be written to a PNG file.
    void RequestScreenshot(std::filesystem::path file) { pendingScreenshot = std::move(file); }
    bool ScreenshotPending() const { return pendingScreenshot.has_value(); }
    // The picture of the frame drawn last (RGBA, rows from the top).
    virtual CpuImage ReadFrame() = 0;
    // Writes the frame drawn last as a PNG; false (logged) when the file can't be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    // Compiles every shader program now, so that the first battle frame does not.
    virtual void WarmUp() = 0;
    virtual RenderStats Stats() const = 0;

protected:
    std::optional<std::filesystem::path> pendingScreenshot;
};

} // namespace Platform
