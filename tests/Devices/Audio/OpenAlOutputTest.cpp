#include <gtest/gtest.h>

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "Devices/Audio/OpenAlOutput.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Log/Log.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

constexpr int Rate = 44100;

// Writes a sine of `hz` at `amplitude` for `seconds` (every channel the same).
void WriteTone(const fs::path& file, int format, int channels, float hz, float amplitude, float seconds)
{
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    const int frames = static_cast<int>(seconds * Rate);
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(f * channels + c)] =
                amplitude * static_cast<float>(std::sin(2 * M_PI * hz * f / Rate));
    sf_writef_float(out, samples.data(), frames);
    sf_close(out);
}

struct Heard
{
    double rms = 0;
    double hz = 0; // from the rising zero crossings of the left channel
};

Heard Listen(Devices::OpenAlOutput& output, float seconds)
{
    const int frames = static_cast<int>(seconds * Rate);
    std::vector<float> buffer(static_cast<size_t>(frames) * 2);
    EXPECT_TRUE(output.Render(buffer.data(), frames));
    double sum = 0;
    int crossings = 0;
    for (int f = 0; f < frames; ++f) {
        sum += buffer[2 * f] * buffer[2 * f] + buffer[2 * f + 1] * buffer[2 * f + 1];
        if (f > 0 && buffer[2 * (f - 1)] < 0 && buffer[2 * f] >= 0)
            ++crossings;
    }
    return {std::sqrt(sum / (2.0 * frames)), crossings / seconds};
}

class OpenAlOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Audio::Reset();
        folder = fs::temp_directory_path() / ("vellmor-audio-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        WriteTone(folder / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 441.0f, 0.5f, 0.5f);
        WriteTone(folder / "low.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 220.5f, 0.25f, 1.0f);
        WriteTone(folder / "high.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 882.0f, 0.3f, 0.25f);
        std::ofstream(folder / "broken.wav") << "not a sound at all";
        database.SetRoot(folder);
        Devices::RegisterAudioLoader(database);
        auto output = Devices::OpenAlOutput::OpenLoopback(Rate);
        ASSERT_NE(output, nullptr);
        device = output.get();
        Audio::SetOutput(std::move(output));
    }
    void TearDown() override
    {
        Audio::Reset();
        Devices::OpenAlOutput::streamSeconds = 10.0f;
        fs::remove_all(folder);
    }
    fs::path folder;
    AssetDatabase database;
    Devices::OpenAlOutput* device = nullptr;
};

TEST_F(OpenAlOutputTest, LoadsTheFormatAndLengthOfEachKindOfFile)
{
    auto tone = database.Load<AudioClip>("tone.wav");
    EXPECT_NEAR(tone->length, 0.5f, 1e-6f);
    EXPECT_EQ(tone->channels, 1);
    EXPECT_EQ(tone->frequency, Rate);
    EXPECT_EQ(tone->samples, Rate / 2);
    auto low = database.Load<AudioClip>("low.flac");
    EXPECT_NEAR(low->length, 1.0f, 1e-6f);
    EXPECT_EQ(low->channels, 2);
    auto high = database.Load<AudioClip>("high.ogg");
    EXPECT_NEAR(high->length, 0.25f, 1e-3f);
    EXPECT_THROW(database.Load<AudioClip>("broken.wav"), Reflect::LoadError);
}

TEST_F(OpenAlOutputTest, ASourceIsHeardAtItsPitchAndVolume)
{
    AudioPlayback source;
    source.clip = database.Load<AudioClip>("tone.wav");
    source.loop = true;                          // the checks below take longer than the tone
    EXPECT_LT(Listen(*device, 0.05f).rms, 1e-6); // nothing plays yet
    source.Play();
    const Heard full = Listen(*device, 0.2f);
    EXPECT_NEAR(full.hz, 441.0, 10.0);
    EXPECT_GT(full.rms, 0.1);
    // The device glides to a new gain; listen once it has got there.
    source.volume = 0.5f;
    Audio::Step(0.2f);
    Listen(*device, 0.05f);
    const Heard half = Listen(*device, 0.1f);
    EXPECT_NEAR(half.rms / full.rms, 0.5, 0.05);
    Audio::volume = 0.5f; // the listener's volume on top
    Audio::Step(0.1f);
    Listen(*device, 0.05f);
    EXPECT_NEAR(Listen(*device, 0.1f).rms / full.rms, 0.25, 0.03);
    source.mute = true;
    Audio::Step(0.1f);
    Listen(*device, 0.05f);
    EXPECT_LT(Listen(*device, 0.05f).rms, 1e-4);
    source.mute = false;
    Audio::Step(0.1f);
    Listen(*device, 0.05f);
    EXPECT_GT(Listen(*device, 0.05f).rms, 0.01); // it played on while muted
}

TEST_F(OpenAlOutputTest, EachFormatPlaysItsOwnTone)
{
    struct Case
    {
        const char* file;
        double hz;
    } cases[] = {{"low.flac", 220.5}, {"high.ogg", 882.0}};
    for (const Case& c : cases) {
        AudioPlayback source;
        source.clip = database.Load<AudioClip>(c.file);
        source.Play();
        EXPECT_NEAR(Listen(*device, 0.2f).hz, c.hz, 10.0) << c.file;
        source.Stop();
        EXPECT_LT(Listen(*device, 0.05f).rms, 1e-4) << c.file;
    }
}

TEST_F(OpenAlOutputTest, PausedLoopedAndEndedSoundsSoundRight)
{
    AudioPlayback source;
    source.clip = database.Load<AudioClip>("tone.wav");
    source.loop = true;
    source.Play();
    Listen(*device, 0.4f);
    Audio::Step(0.4f);
    EXPECT_GT(Listen(*device, 0.3f).rms, 0.1); // past the end of the 0.5 s tone: looped
    Audio::Step(0.3f);
    source.Pause();
    EXPECT_LT(Listen(*device, 0.1f).rms, 1e-4);
    source.UnPause();
    EXPECT_GT(Listen(*device, 0.1f).rms, 0.1);
    source.loop = false;
    Audio::Step(0.1f);
    Listen(*device, 0.6f); // runs out on the device
    EXPECT_LT(Listen(*device, 0.1f).rms, 1e-4);
    Audio::Step(0.7f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->voiceCount(), 0u);
}

TEST_F(OpenAlOutputTest, OneShotsAddUp)
{
    AudioPlayback fx;
    auto tone = database.Load<AudioClip>("tone.wav");
    fx.PlayOneShot(tone);
    const double one = Listen(*device, 0.1f).rms;
    fx.Stop();
    fx.PlayOneShot(tone);
    fx.PlayOneShot(tone, 0.5f);
    EXPECT_NEAR(Listen(*device, 0.1f).rms / one, 1.5, 0.1); // in phase: amplitudes add
    Audio::Step(0.6f);
    EXPECT_EQ(fx.oneShotCount(), 0);
    EXPECT_EQ(device->voiceCount(), 0u);
}

// Plays and steps in turns of `seconds`, as frames do; the quietest turn tells whether the sound ever broke off.
double QuietestTurn(Devices::OpenAlOutput& device, float seconds, int turns)
{
    double quietest = 1e9;
    for (int i = 0; i < turns; ++i) {
        quietest = std::min(quietest, Listen(device, seconds).rms);
        Audio::Step(seconds);
    }
    return quietest;
}

TEST_F(OpenAlOutputTest, LongSoundsAreStreamedWithoutAGapAndLoopSeekAndPause)
{
    Devices::OpenAlOutput::streamSeconds = 0.3f; // the test tones count as long
    AudioPlayback music;
    music.clip = database.Load<AudioClip>("low.flac");
    music.loop = true;
    music.Play();
    EXPECT_EQ(device->voiceCount(), 1u);
    EXPECT_EQ(device->streamCount(), 1u);
    // 2.5 s of a 1 s stereo file: it loops seamlessly, tone and level as decoded whole.
    EXPECT_GT(QuietestTurn(*device, 0.05f, 50), 0.1);
    EXPECT_NEAR(Listen(*device, 0.2f).hz, 220.5, 10.0);
    Audio::Step(0.2f);
    music.Pause();
    Audio::Step(0.05f);
    EXPECT_LT(Listen(*device, 0.5f).rms, 1e-4);
    music.UnPause();
    EXPECT_GT(QuietestTurn(*device, 0.05f, 10), 0.1);
    music.SetTime(0.9f);
    music.loop = false;
    Audio::Step(0.01f);
    EXPECT_GT(Listen(*device, 0.05f).rms, 0.1); // what is left after the seek
    Listen(*device, 0.1f);
    Audio::Step(0.15f);
    EXPECT_LT(QuietestTurn(*device, 0.05f, 4), 1e-4); // and then its end
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(device->voiceCount(), 0u);

    // A stall longer than the buffers: the sound comes back once frames run again.
    AudioPlayback theme;
    theme.clip = database.Load<AudioClip>("tone.wav");
    theme.loop = true;
    theme.Play();
    Listen(*device, 1.5f); // no frame meanwhile
    Audio::Step(1.5f);
    Audio::Step(0.0f);
    EXPECT_GT(Listen(*device, 0.05f).rms, 0.1);
    EXPECT_NEAR(Listen(*device, 0.2f).hz, 441.0, 10.0);
}

TEST(OpenAlDeviceTest, TheDefaultDeviceOpensOrGivesOneWarning)
{
    // Whether this machine has a sound card decides which; either way nothing else is reported.
    Log::Capture log;
    auto output = Devices::OpenAlOutput::Open();
    EXPECT_EQ(log.lines.size(), output ? 0u : 1u);
}

TEST(OpenAlDeviceTest, NoSoundDeviceMeansSilenceAndOneWarning)
{
    Audio::Reset();
    Log::Capture log;
    auto output = Devices::OpenAlOutput::Open("there is no such sound device");
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // Everything goes on in silence.
    Audio::SetOutput(std::move(output));
    AudioPlayback source;
    auto clip = std::make_shared<AudioClip>();
    clip->length = 1.0f;
    source.clip = clip;
    source.Play();
    Audio::Step(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-6f);
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
