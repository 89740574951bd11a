// Movies: the shipped intro decodes whole with its sound, a player shows its pictures in step with time and ends
// once, and a file that can't be read is an error that still ends the player.
#include <gtest/gtest.h>

#include "Devices/Video/MovieDecoder.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Video/VideoPlayer.h"

namespace {

// Decoding and playback share this fixture because both lean on global state, the engine and the
// decoder factory, which is set up before a test and put back after it.
class Movie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::Engine::Reset();
        Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/assets");
        Devices::RegisterVideoDecoder();
    }
    void TearDown() override
    {
        // The factory is static and would outlive the test, so it is set to null here.
        Platform::VideoDecoder::SetFactory(nullptr);
        Platform::Engine::Reset();
    }

    // Counts end events. It is a member of the fixture because the delegate keeps its address,
    // which must stay valid until TearDown has run.
    struct Ends
    {
        int count = 0;
        void Ended(Platform::VideoPlayer*) { ++count; }
    } ends;
};

TEST_F(Movie, TheIntroDecodesEveryPictureAndItsSound)
{
    auto decoder = Devices::MakeMovieDecoder();
    std::string error;
    ASSERT_TRUE(decoder->Open(std::string(VELLMOR_SOURCE_DIR) + "/assets/video/intro.ogv", error)) << error;
    const auto info = decoder->info();
    EXPECT_EQ(info.width, 480);
    EXPECT_EQ(info.height, 270);
    EXPECT_DOUBLE_EQ(info.fps, 24);
    std::vector<uint8_t> rgba;
    int frames = 0;
    bool lit = false;
    while (decoder->NextFrame(rgba)) {
        ++frames;
        ASSERT_EQ(rgba.size(), size_t(480 * 270 * 4));
        // The byte offset of a pixel's red value: row int(270 * 0.62) = 167, column 240, so (167 *
        // 480 + 240) * 4 = 321600.
        const size_t centre = (size_t(270 * 0.62) * 480 + 240) * 4;
        lit = lit || rgba[centre] > 200; // the lantern line reaches the middle
    }
    // 96 pictures at 24 a second make 4 s, the length the sound must have too.
    EXPECT_EQ(frames, 96);
    EXPECT_TRUE(lit);
    ASSERT_TRUE(decoder->Sound());
    EXPECT_NEAR(decoder->Sound()->length, 4.0, 0.1);
    EXPECT_EQ(decoder->Sound()->channels, 2);
}

TEST_F(Movie, APlayerShowsPicturesInStepWithTimeAndEndsOnce)
{
    Platform::SceneObject& screen = Platform::SceneObject::Create("Screen", nullptr, true);
    auto& image = screen.AddComponent<Platform::RawImage>();
    auto& player = screen.AddComponent<Platform::VideoPlayer>();
    player.playOnAwake = false;
    player.source = Platform::VideoSource::Url;
    player.url = "file://video/intro.ogv";
    player.targetImage = &image;
    player.loopPointReached.Subscribe(Platform::Delegate<Platform::VideoPlayer*>(&ends, &Ends::Ended));
    player.Play();
    ASSERT_TRUE(player.isPrepared());
    EXPECT_EQ(image.image, player.texture());
    player.Advance(1.0);
    EXPECT_EQ(player.frame(), 24);
    EXPECT_TRUE(player.isPlaying());
    // 1 s + 5 s goes well past the 4 s movie in one step, and the overshoot must still raise a
    // single end event.
    player.Advance(5.0);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_GE(uint64_t(player.frame()), player.frameCount()) << "an ended movie has reached its frame count";
    player.Play();
    player.Advance(1.0);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(Movie, AFileThatCantBeReadIsAnErrorAndEndsThePlayer)
{
    Log::Capture capture;
    Platform::SceneObject& screen = Platform::SceneObject::Create("Screen");
    auto& player = screen.AddComponent<Platform::VideoPlayer>();
    player.playOnAwake = false;
    player.source = Platform::VideoSource::Url;
    player.url = "video/missing.ogv";
    player.loopPointReached.Subscribe(Platform::Delegate<Platform::VideoPlayer*>(&ends, &Ends::Ended));
    // No Advance follows, so Play itself must log the error and raise the end event. That is why
    // the capture and the subscription come first.
    player.Play();
    EXPECT_FALSE(player.isPrepared());
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(capture.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(capture.Contains("missing.ogv", Log::Level::Error));
}

} // namespace
