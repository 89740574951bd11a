// The window and its context: headless, resized, and refused without a display.
#include "GfxFixture.h"

using Devices::Window;
using Devices::WindowError;

TEST(WindowTest, WithoutADisplayAShownWindowFailsWithAHint)
{
    // What a machine without a display gives: SDL finds only its invisible drivers.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        Window window(Window::Options{640, 360, "test", false});
        ADD_FAILURE() << "a shown window opened without a display";
    } catch (const WindowError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("No display is available"), std::string::npos) << message;
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    }
    // Headless needs no display, whatever driver the environment names.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Window headless(Window::Options{64, 32, "test", true});
    EXPECT_TRUE(headless.Headless());
    EXPECT_EQ(headless.DrawableSize(), glm::ivec2(64, 32));
}

TEST(WindowTest, RefusesAnEmptySize)
{
    EXPECT_THROW(Window(Window::Options{0, 100, "test", true}), WindowError);
}

TEST_F(GfxTest, HeadlessContextIsEs3AndFollowsResizes)
{
    EXPECT_NE(window->GlVersion().find("OpenGL ES 3"), std::string::npos) << window->GlVersion();
    EXPECT_EQ(renderer->ScreenSize(), glm::ivec2(width, height));
    window->Resize(200, 100);
    EXPECT_EQ(renderer->ScreenSize(), glm::ivec2(200, 100));
    renderer->WarmUp(); // every program runs once; a GL error would show at the frame's end
    renderer->BeginFrame();
    renderer->EndFrame();
    const Platform::CpuImage image = renderer->ReadFrame();
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 100);
    EXPECT_TRUE(renderer->Headless());
    EXPECT_FALSE(renderer->FrameWanted()) << "headless frames are drawn only for screenshots";
}
