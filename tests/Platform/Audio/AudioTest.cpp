/*
 * Steps audio playbacks by hand and checks their positions, their state and what they ask of the
 * output device. Playbacks keep their own clock, so the first tests run with no device at all. The
 * others attach a fake output that writes each request into a map owned by the fixture, keyed by
 * voice number. Audio is global, so each test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <map>

#include "Platform/Audio/Audio.h"

using namespace Platform;

namespace {

// Records what the sources ask of the device.
class FakeOutput : public AudioOutput
{
public:
    struct VoiceState
    {
        std::string clip;
        float offset, gain, pitch;
        bool loop, paused = false, stopped = false;
    };
    // Both point into the fixture, because the output itself is handed over to Audio and the tests
    // look at the records from outside.
    std::map<Voice, VoiceState>* voices;
    float* master;
    Voice next = 1;
    Voice Start(const AudioClip& clip, float offset, bool loop, float gain, float pitch) override
    {
        (*voices)[next] = {clip.path, offset, gain, pitch, loop};
        // Voices are numbered from 1 in the order they start, which is how the tests know that
        // voices[3] is the third sound.
        return next++;
    }
    // Here and below, at() throws for a voice that was not started, where operator[] would quietly
    // make one up.
    void SetGain(Voice v, float gain) override { voices->at(v).gain = gain; }
    void SetPitch(Voice v, float pitch) override { voices->at(v).pitch = pitch; }
    void SetLoop(Voice v, bool loop) override { voices->at(v).loop = loop; }
    void Pause(Voice v) override { voices->at(v).paused = true; }
    void Resume(Voice v) override { voices->at(v).paused = false; }
    void Seek(Voice v, float offset) override { voices->at(v).offset = offset; }
    // Only marks the record and keeps it, so a test can still look at a voice after it has ended.
    void Stop(Voice v) override { voices->at(v).stopped = true; }
    void SetMasterGain(float gain) override { *master = gain; }
};

std::shared_ptr<AudioClip> Clip(const char* path, float length)
{
    auto c = std::make_shared<AudioClip>();
    c->path = path;
    c->length = length;
    return c;
}

class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    void Attach()
    {
        auto out = std::make_unique<FakeOutput>();
        out->voices = &voices;
        out->master = &master;
        // The pointers have to be set before this call: SetOutput sets the master gain and starts
        // voices for sounds already playing, without waiting for a step.
        Audio::SetOutput(std::move(out));
    }
    static void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            Audio::Step(dt);
    }
    std::map<AudioOutput::Voice, FakeOutput::VoiceState> voices;
    // Not a gain a device would be given, so a value of 1 after attaching shows that it was really
    // set.
    float master = -1;
};

TEST_F(AudioTest, WithoutADevicePositionsAdvanceClipsEndAndLoopsWrap)
{
    AudioPlayback once, looped;
    once.clip = Clip("hit.wav", 1.0f);
    looped.clip = Clip("music.ogg", 2.0f);
    looped.loop = true;
    once.Play();
    looped.Play();
    Run(5, 0.1f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.5f, 1e-5f);
    // Eleven steps make 1.1 s, just past the end of the one-second clip.
    Run(6, 0.1f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.0f); // an ended clip is back at 0
    Run(14, 0.1f);                // 2.5 s in all
    EXPECT_TRUE(looped.isPlaying());
    // 2.5 s into a loop of 2 s leaves 0.5.
    EXPECT_NEAR(looped.time(), 0.5f, 1e-4f);
    // Pitch plays faster; pause holds; stop goes back to 0.
    looped.pitch = 2.0f;
    Run(1, 0.1f);
    // One step of 0.1 s at pitch 2 adds 0.2 to the 0.5 reached before.
    EXPECT_NEAR(looped.time(), 0.7f, 1e-4f);
    looped.Pause();
    Run(3, 0.1f);
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.7f, 1e-4f);
    looped.UnPause();
    EXPECT_TRUE(looped.isPlaying());
    looped.Stop();
    EXPECT_EQ(looped.time(), 0.0f);
    EXPECT_FALSE(looped.isPlaying());
    // The listener's pause holds every source.
    once.Play();
    Audio::pause = true;
    Run(3, 0.1f);
    EXPECT_EQ(once.time(), 0.0f);
    // Unlike the source's own Pause, the global one leaves the source counted as playing; only its
    // clock stands.
    EXPECT_TRUE(once.isPlaying());
    Audio::pause = false;
    Run(3, 0.1f);
    EXPECT_NEAR(once.time(), 0.3f, 1e-5f);
}

TEST_F(AudioTest, PlayRestartsSetTimeSeeksAndAnotherClipStopsTheOldOne)
{
    AudioPlayback source;
    EXPECT_FALSE(source.isPlaying());
    source.Play(); // no clip: nothing
    EXPECT_FALSE(source.isPlaying());
    source.clip = Clip("a.wav", 3.0f);
    source.SetTime(1.0f);
    source.Play(); // a stopped source starts where it was set
    Run(5, 0.1f);
    EXPECT_NEAR(source.time(), 1.5f, 1e-5f);
    source.Play(); // playing: from the start again
    EXPECT_EQ(source.time(), 0.0f);
    source.SetTime(10.0f);
    EXPECT_EQ(source.time(), 3.0f); // clamped to the clip
    source.clip = Clip("b.wav", 3.0f);
    // The clip is a plain field, so the source has to notice the exchange when asked, before any
    // step has run.
    EXPECT_FALSE(source.isPlaying()); // at once
    Run(1, 0.1f);
    EXPECT_EQ(source.time(), 0.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapHaveTheirOwnVolumeAndStopWithTheSource)
{
    Attach();
    AudioPlayback fx;
    fx.volume = 0.5f;
    auto shot = Clip("punch.wav", 0.3f);
    fx.PlayOneShot(shot, 0.8f);
    // The scale is not cut to 1 before it meets the source's volume: 0.5 * 2.0 gives a gain of
    // 1.0, next to 0.5 * 0.8 = 0.4 for the first shot.
    fx.PlayOneShot(shot, 2.0f);
    fx.PlayOneShot(nullptr);
    EXPECT_EQ(fx.oneShotCount(), 2);
    EXPECT_FALSE(fx.isPlaying()); // one-shots are not the source's clip
    EXPECT_FLOAT_EQ(voices[1].gain, 0.4f);
    EXPECT_FLOAT_EQ(voices[2].gain, 1.0f);
    fx.volume = 0.25f;
    // Changes to the fields reach running voices with the next step: the first shot is now at 0.25
    // * 0.8 = 0.2.
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.2f);
    fx.mute = true;
    Run(1, 0.1f);
    EXPECT_EQ(voices[1].gain, 0.0f);
    EXPECT_FALSE(voices[1].stopped); // muted sounds play on
    Run(1, 0.1f);
    EXPECT_EQ(fx.oneShotCount(), 0); // 0.3 s later both are done
    EXPECT_TRUE(voices[1].stopped && voices[2].stopped);
    // The two earlier shots had voices 1 and 2, so this one is voice 3. Stop must end one-shots as
    // well as the clip.
    fx.PlayOneShot(shot);
    fx.Stop();
    EXPECT_EQ(fx.oneShotCount(), 0);
    EXPECT_TRUE(voices[3].stopped);
}

TEST_F(AudioTest, TheDeviceFollowsTheSourcesSettings)
{
    AudioPlayback music;
    music.clip = Clip("theme.ogg", 10.0f);
    music.loop = true;
    music.Play();
    Run(10, 0.1f);
    // A device that appears later takes over at the current position.
    Attach();
    EXPECT_EQ(master, 1.0f);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[1].clip, "theme.ogg");
    EXPECT_NEAR(voices[1].offset, 1.0f, 1e-5f);
    EXPECT_TRUE(voices[1].loop);
    music.volume = 0.3f;
    music.loop = false;
    music.pitch = 1.5f;
    Audio::volume = 0.5f;
    Run(1, 0.1f);
    // The global volume goes to the master gain alone; multiplied into the voice as well it would
    // count twice and read 0.15.
    EXPECT_FLOAT_EQ(voices[1].gain, 0.3f);
    EXPECT_FALSE(voices[1].loop);
    EXPECT_EQ(voices[1].pitch, 1.5f);
    EXPECT_EQ(master, 0.5f);
    music.Pause();
    // The source's own Pause and UnPause reach the device at once, while the global pause below is
    // picked up by the next step.
    EXPECT_TRUE(voices[1].paused);
    music.UnPause();
    EXPECT_FALSE(voices[1].paused);
    Audio::pause = true;
    Run(1, 0.1f);
    EXPECT_TRUE(voices[1].paused);
    Audio::pause = false;
    Run(1, 0.1f);
    EXPECT_FALSE(voices[1].paused);
    music.SetTime(4.0f);
    EXPECT_EQ(voices[1].offset, 4.0f);
    // The end of the clip by the platform's clock ends the voice.
    Run(39, 0.1f); // 5.85 s of the 6 left at pitch 1.5
    EXPECT_TRUE(music.isPlaying());
    // Two more steps make 41 * 0.15 = 6.15 s, past the 6 s that were left.
    Run(2, 0.1f);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(voices[1].stopped);
}

TEST_F(AudioTest, ADestroyedSourceStopsItsVoices)
{
    Attach();
    {
        AudioPlayback temporary;
        temporary.clip = Clip("a.wav", 5.0f);
        temporary.Play();
        temporary.PlayOneShot(temporary.clip);
        // Counts sources, not voices: the clip and the one-shot have a voice each, but belong to
        // one playback.
        EXPECT_EQ(Audio::playbackCount(), 1u);
    }
    EXPECT_EQ(Audio::playbackCount(), 0u);
    EXPECT_TRUE(voices[1].stopped && voices[2].stopped);
}

} // namespace
