// The music switch and volume as heard: the player's source is mixed by the sound device's loopback and the
// mixed output measured.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Devices/Audio/OpenAlOutput.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioSource.h"
#include "Scripts/GameFixture.h"
#include "Scripts/MusicManager.h"

using Platform::SceneObject;

namespace {

constexpr int Rate = 44100;

class MusicHeardTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Platform::Audio::Reset();
        Devices::RegisterAudioLoader(Platform::AssetDatabase::Main());
        auto output = Devices::OpenAlOutput::OpenLoopback(Rate);
        ASSERT_NE(output, nullptr);
        // Kept as a plain pointer before the move: from the next line on the device belongs to
        // Platform::Audio, and the tests still need it to render.
        device = output.get();
        Platform::Audio::SetOutput(std::move(output));
        config = std::make_shared<Ovak3D::GlobalInfo>();
        config->music = true;
        config->musicVolume = 0.8f;
        Ovak::config = config;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        Platform::Audio::Reset();
    }
    MusicManager& MakePlayer()
    {
        // The component is attached without waking, so that its clip list is filled before
        // AwakenComponents runs it.
        auto& object = SceneObject::Create("Music");
        auto& music = static_cast<MusicManager&>(object.AttachUnawake(std::make_unique<MusicManager>()));
        music.musicClips = {Platform::AssetDatabase::Main().Load<Platform::AudioClip>("sound/music/lantern_walk.ogg")};
        object.AwakenComponents();
        return music;
    }
    // The loudness of the next tenth of a second of the mixed output.
    double Rms()
    {
        // A tenth of a second is 4410 frames. The output is stereo, so the buffer holds 8820
        // floats and the mean is taken over both channels.
        constexpr int frames = Rate / 10;
        std::vector<float> buffer(static_cast<size_t>(frames) * 2);
        EXPECT_TRUE(device->Render(buffer.data(), frames));
        double sum = 0;
        for (float s : buffer)
            sum += double(s) * s;
        return std::sqrt(sum / double(buffer.size()));
    }
    // A frame of the game, then what it sounds like.
    double FrameThenListen()
    {
        // The frame has to come first: the player acts on a changed config when it is stepped, and
        // rendering before that would measure the old state.
        Frames(1);
        return Rms();
    }

    Devices::OpenAlOutput* device = nullptr;
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

TEST_F(MusicHeardTest, MusicOffIsSilentAtOnceAndAtTheNextStart)
{
    MusicManager& music = MakePlayer();
    Frames(2);
    const double loud = Rms();
    ASSERT_GT(loud, 0.02) << "the menu music is heard";

    config->music = false;
    EXPECT_LT(FrameThenListen(), 1e-4) << "switched off: silent in the next frame";
    music.PlayRandomMusic();
    EXPECT_LT(FrameThenListen(), 1e-4) << "a new track does not break the silence";

    config->music = true;
    EXPECT_GT(FrameThenListen(), 0.02);

    // A restart inside one test. SetUp makes a new config with music on, so the switch must be
    // turned off again before the player is made.
    TearDown();
    SetUp();
    config->music = false;
    MakePlayer();
    Frames(2);
    EXPECT_LT(Rms(), 1e-4) << "the next start keeps the switch";
}

TEST_F(MusicHeardTest, AVolumeChangeIsHeardInTheSameFrame)
{
    MakePlayer();
    Frames(2);
    // Five windows are averaged because a track's own loudness varies from one tenth of a second
    // to the next. The volume goes from 0.8 to 0.2, so the expected ratio is 0.2 / 0.8 = 0.25, and
    // 0.15 to 0.35 passes.
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += FrameThenListen();
    const double atFull = sum / 5;
    config->musicVolume = 0.2f;
    sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += FrameThenListen();
    const double atQuarter = sum / 5;
    EXPECT_NEAR(atQuarter / atFull, 0.25, 0.1);
}

} // namespace
