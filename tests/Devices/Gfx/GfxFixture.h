/*
 * Opens an offscreen window and a renderer on it before each test, and afterwards fails the test
 * if a GL error was logged. A derived fixture sets width and height before calling SetUp here.
 * Tests read pictures through At, with the origin at the top left.
 */
#pragma once
// A headless window and renderer for tests that draw for real (software GL through the offscreen driver).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Devices/Gfx/GlRenderer.h"
#include "Devices/Window/Window.h"
#include "Platform/Log/Log.h"

class GfxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The final 0 keeps a value already in the environment. It has to be set before the window
        // brings up GL.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        window = std::make_unique<Devices::Window>(Devices::Window::Options{width, height, "test", true});
        renderer = std::make_unique<Devices::GlRenderer>(*window);
    }
    void TearDown() override
    {
        EXPECT_FALSE(log.Contains("GL error", Log::Level::Error)) << "the drawing code made a GL error";
        // The renderer was built on the window, so it goes first.
        renderer.reset();
        window.reset();
    }

    struct Rgba
    {
        int r, g, b, a;
    };
    static Rgba At(const Platform::CpuImage& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            ADD_FAILURE() << "pixel " << x << ", " << y << " is outside the picture";
            return {-1, -1, -1, -1};
        }
        const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static int Luma(Rgba c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

    Log::Capture log;
    int width = 320;
    int height = 180;
    std::unique_ptr<Devices::Window> window;
    std::unique_ptr<Devices::GlRenderer> renderer;
};
