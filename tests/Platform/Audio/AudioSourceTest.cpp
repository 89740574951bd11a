/*
 * Takes an audio source component through loading its settings from JSON, playing on activation,
 * running with the engine's ticks, disabling and destruction. The fixture registers an AudioDriver
 * as an engine listener, and the playback positions are then checked after Engine::Tick.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Time.h"

using namespace Platform;

namespace {

class AudioSourceTest : public ::testing::Test
{
protected:
    // Engine and Audio hold global state, so both are reset before and after the test; the driver
    // is registered once that is done.
    void SetUp() override
    {
        Engine::Reset();
        Audio::Reset();
        Engine::AddListener(&driver);
    }
    void TearDown() override
    {
        Engine::Reset();
        Audio::Reset();
    }
    AudioDriver driver;
};

TEST_F(AudioSourceTest, TheFieldTableLoadsTheSettingsAndActivationPlaysAndStops)
{
    SceneObject& camera = SceneObject::Create("Main Camera");
    // Inactive while it is set up, so that playOnAwake and the clip are in place by the time the
    // source wakes.
    camera.SetActive(false);
    auto& source = camera.AddComponent<AudioSource>();
    camera.AddComponent<AudioListener>();
    Reflect::ReadJsonText(Reflect::TypeOf<AudioSource>(), &source,
                          R"({"playOnAwake": true, "loop": true, "volume": 0.25, "pitch": 2, "mute": true})",
                          {"camera.json"});
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_EQ(source.pitch, 2.0f);
    EXPECT_TRUE(source.mute);
    auto clip = std::make_shared<AudioClip>();
    clip->length = 1.0f;
    source.clip = clip;
    camera.SetActive(true); // becomes active: plays on awake
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 15; ++i)
        Engine::Tick(); // 0.25 s at pitch 2
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    // Disabling stops rather than pauses: the position goes back to 0.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    // An interface event can name the operations.
    const Reflect::Operation* play = Reflect::TypeOf<AudioSource>().FindOperation("Play");
    ASSERT_NE(play, nullptr);
    source.SetEnabled(true);
    play->invoke(&source, nullptr);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Audio::playbackCount(), 1u);
    Destroy(&camera);
    // The count is read after a tick, which gives the destruction time to take effect.
    Engine::Tick();
    EXPECT_EQ(Audio::playbackCount(), 0u);

    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(Audio::volume, 0.5f);
}

} // namespace
