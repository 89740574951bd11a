/*
 * Checks the music player's choice of tracks, its switch, volume and cross-fade by reading the
 * state of its audio source, without any sound device. Each test makes a player from clips that
 * have only a name and a length, steps the virtual clock and looks at what the source holds. The
 * config object is shared with the hub, so a test changes a setting by writing to it and running a
 * frame. The last test loads the shipped menu templates and counts the one-shot sounds they start.
 */
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Random.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/GameFixture.h"
#include "Scripts/MusicManager.h"

using Platform::AudioClip;
using Platform::SceneObject;

namespace {

class MusicTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        config = std::make_shared<Ovak3D::GlobalInfo>();
        config->music = true;
        config->musicVolume = 0.8f;
        Ovak::config = config;
    }
    // No sound data is loaded: the path serves as the clip's name in the checks, and the length
    // alone decides when the track ends.
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds)
    {
        auto clip = std::make_shared<AudioClip>();
        clip->path = name;
        clip->length = seconds;
        return clip;
    }
    MusicManager& MakePlayer(std::vector<std::shared_ptr<AudioClip>> clips, float fadeTime = 1)
    {
        // Clips and fade time must be in place before the component wakes, hence the unawake
        // attach followed by AwakenComponents.
        auto& object = SceneObject::Create("Music");
        auto& music = static_cast<MusicManager&>(object.AttachUnawake(std::make_unique<MusicManager>()));
        music.musicClips = std::move(clips);
        music.fadeTime = fadeTime;
        object.AwakenComponents();
        return music;
    }
    // The clip of every track that started, in order, over `frames` frames.
    static std::vector<std::string> Tracks(MusicManager& music, int frames)
    {
        std::vector<std::string> out;
        std::shared_ptr<AudioClip> last;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Clips are compared by pointer, and frames in which nothing is playing yet are passed
            // over.
            if (music.currentlyPlaying != last && music.currentlyPlaying) {
                last = music.currentlyPlaying;
                out.push_back(last->path);
            }
        }
        return out;
    }

    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

TEST_F(MusicTest, TracksNeverRepeatBackToBackAndASingleClipRepeatsItself)
{
    // A fixed seed makes the random choice of tracks the same in each run.
    Platform::Random::InitState(7);
    MusicManager& two = MakePlayer({Clip("A", 0.5f), Clip("B", 0.5f)}, 0);
    // 200 frames are about 3.3 s, room for six tracks of half a second; asking for five leaves
    // some slack for the frames spent on changing tracks.
    const auto order = Tracks(two, 200);
    ASSERT_GE(order.size(), 5u);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_NE(order[i], order[i - 1]) << i;

    TearDown();
    SetUp();
    MusicManager& one = MakePlayer({Clip("Only", 0.5f)}, 0);
    Frames(1);
    // 41 frames in all are about 0.68 s, longer than the 0.5 s clip, so a source that is still
    // playing must have been started a second time.
    Frames(40);
    EXPECT_EQ(one.currentlyPlaying->path, "Only");
    EXPECT_TRUE(one.audioSource->isPlaying()) << "it was chosen again when it ended";
}

TEST_F(MusicTest, StoppingStartsANewTrackButPausingDoesNot)
{
    // The clips last a minute, so no track ends by itself during the test and a change can only
    // come from the stop.
    MusicManager& music = MakePlayer({Clip("A", 60), Clip("B", 60)});
    Frames(2);
    const auto first = music.currentlyPlaying;
    music.PauseMusic();
    Frames(3);
    EXPECT_EQ(music.currentlyPlaying, first);
    EXPECT_FALSE(music.audioSource->isPlaying());
    music.ResumeMusic();
    EXPECT_TRUE(music.audioSource->isPlaying());
    music.StopMusic();
    Frames(1);
    // With two clips and no repeat back to back, the new track has to be the other one.
    EXPECT_NE(music.currentlyPlaying, first);
    EXPECT_TRUE(music.audioSource->isPlaying());
}

TEST_F(MusicTest, AnEmptyListWarnsAndPlaysNothing)
{
    // The capture has to exist before the player is made, or a warning given while it wakes would
    // be missed.
    Log::Capture capture;
    MusicManager& music = MakePlayer({});
    Frames(2);
    EXPECT_FALSE(music.audioSource->isPlaying());
    EXPECT_TRUE(capture.Contains("No music clips available", Log::Level::Warning));
}

TEST_F(MusicTest, TheMusicSwitchSilencesAtOnceAndHoldsAtTheNextStart)
{
    MusicManager& music = MakePlayer({Clip("A", 60), Clip("B", 60)});
    Frames(2);
    ASSERT_TRUE(music.audioSource->isPlaying());
    EXPECT_EQ(music.audioSource->volume, 0.8f);

    config->music = false;
    Frames(1);
    EXPECT_FALSE(music.audioSource->isPlaying());
    // An explicit request must not get past the switch either; the half second that follows would
    // show a track that starts late.
    music.PlayRandomMusic();
    Frames(30);
    EXPECT_FALSE(music.audioSource->isPlaying()) << "no track starts while music is off";

    config->music = true;
    config->musicVolume = 0.3f;
    Frames(1);
    EXPECT_TRUE(music.audioSource->isPlaying());
    EXPECT_EQ(music.audioSource->volume, 0.3f) << "a volume change reaches the source at once";

    // The next start of the program, with music switched off.
    TearDown();
    SetUp();
    config->music = false;
    MusicManager& later = MakePlayer({Clip("A", 60)});
    Frames(3);
    EXPECT_FALSE(later.audioSource->isPlaying());
}

TEST_F(MusicTest, ItsOwnVolumeHoldsUntilTheHubVolumeChanges)
{
    MusicManager& music = MakePlayer({Clip("A", 60)});
    Frames(2);
    // 1.7 is cut to 1.0, the upper end of the range.
    music.SetVolume(1.7f);
    EXPECT_EQ(music.audioSource->volume, 1.0f) << "clamped to 0..1";
    music.SetVolume(0.4f);
    // The hub still says 0.8 during these frames. The player's 0.4 survives only if the hub's
    // volume is taken over when it changes, not copied every frame.
    Frames(5);
    EXPECT_EQ(music.musicVolume, 0.4f);
    EXPECT_EQ(music.audioSource->volume, 0.4f);

    config->musicVolume = 0.6f;
    Frames(1);
    EXPECT_EQ(music.musicVolume, 0.6f) << "a change of the hub's volume is followed at once";
    EXPECT_EQ(music.audioSource->volume, 0.6f);
}

TEST_F(MusicTest, ACrossFadeStartedDuringAnotherReplacesIt)
{
    MusicManager& music = MakePlayer({Clip("A", 60)}, 1);
    Frames(2);
    const auto b = Clip("B", 60);
    const auto c = Clip("C", 60);
    music.PlayMusic(b);
    // 20 frames are a third of a second, so with a fade time of 1 s the fade to B is still on its
    // way down and A is still the clip.
    Frames(20);
    const float midFade = music.audioSource->volume;
    EXPECT_LT(midFade, 0.8f);
    music.PlayMusic(c);
    EXPECT_TRUE(music.IsFading());
    // One fade: it runs down from where the volume stood, then up to the target, and ends.
    float previous = midFade;
    bool rising = false;
    // The limit of 240 frames, or 4 s, turns a fade that never ends into a failed check below
    // instead of an endless loop. Once the volume has risen, any later fall fails, which would
    // betray a second fade working on the same source.
    for (int i = 0; i < 240 && music.IsFading(); ++i) {
        Frames(1);
        const float now = music.audioSource->volume;
        EXPECT_NE(music.audioSource->clip, b) << "the replaced fade never puts its clip on";
        if (rising) {
            EXPECT_GE(now, previous) << i;
        }
        rising = rising || now > previous;
        previous = now;
    }
    EXPECT_FALSE(music.IsFading());
    EXPECT_EQ(music.audioSource->clip, c);
    EXPECT_EQ(music.audioSource->volume, 0.8f);
    EXPECT_TRUE(music.audioSource->isPlaying());
}

TEST_F(MusicTest, WithoutAFadeATrackStartsAtOnceAtTheCurrentVolume)
{
    // At volume 0 the track must still start: playing and being audible are separate things.
    config->musicVolume = 0;
    MusicManager& music = MakePlayer({Clip("A", 60)}, 0);
    Frames(2);
    music.PlayMusic(Clip("B", 60));
    EXPECT_EQ(music.audioSource->clip->path, "B");
    EXPECT_TRUE(music.audioSource->isPlaying());
    EXPECT_EQ(music.audioSource->volume, 0.0f);
}

TEST_F(MusicTest, ALaterPlayerRemovesItself)
{
    MusicManager& first = MakePlayer({Clip("A", 60)});
    auto& other = SceneObject::Create("Music 2");
    // The reference turns false when its object is destroyed. The player removes itself while it
    // is being added, so `other` must not be used after the next statement.
    Platform::Ref<SceneObject> otherRef(&other);
    other.AddComponent<MusicManager>();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(MusicManager::Instance.Get(), &first);
}

// The shipped menus: every main-menu button sounds its press and buzzes the pads; the stage cards slide by with the
// swipe sound.
TEST_F(MusicTest, TheShippedMenusSoundTheirPressesAndTheStageCardsTheirSwipe)
{
    auto& speaker = SceneObject::Create("Sounds").AddComponent<Platform::AudioSource>();
    // The hub plays interface sounds through this source, so it must be set before any button is
    // pressed.
    Ovak::soundsAudioSource = &speaker;

    SceneObject& menu = FromTemplate("ui/MainMenu.json");
    auto* sounds = menu.GetComponent<UISounds>();
    ASSERT_NE(sounds, nullptr);
    sounds->ButtonPressSound();
    EXPECT_EQ(speaker.oneShotCount(), 1);
    ASSERT_TRUE(sounds->ButtonVibration);
    EXPECT_FALSE(sounds->ButtonVibration->rumbles.empty());

    SceneObject& stages = FromTemplate("ui/StageSelection.json");
    Frames(1);
    // The count is taken after the page has run a frame, so that only the press itself is
    // measured, whatever sounded before.
    const int before = speaker.oneShotCount();
    stages.transform().Find("Stage Picker/Next")->gameObject().GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(speaker.oneShotCount(), before + 1);
}

} // namespace
