#pragma once
// The background music of the menus and the fights: a shuffled succession of clips from one list, never the same
// clip twice in a row, with a fade between tracks. The hub's music switch and volume govern it at once: with music
// off nothing plays and nothing advances, and a volume change reaches the source in the same frame. A fade that
// starts while another runs replaces it, so only one piece of music is ever heard. The first player created is
// Instance; a later duplicate removes its own object. It lives as long as its scene. Main thread only.
#include <memory>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {
class AudioClip;
class AudioSource;
class FeedbackPlayer;
} // namespace Platform

class MusicManager : public Platform::Component
{
    VELLMOR_COMPONENT(MusicManager)
public:
    static inline Platform::Ref<MusicManager> Instance;

    // The source that plays the music: this field, else the source on this object, else one added to it.
    Platform::Ref<Platform::AudioSource> audioSource;
    std::vector<std::shared_ptr<Platform::AudioClip>> musicClips;
    float musicVolume = 1; // target volume, 0..1
    float fadeTime = 1;    // seconds of a fade out and of a fade in; 0 or less switches at once
    std::shared_ptr<Platform::AudioClip> lastPlayedClip;
    std::shared_ptr<Platform::AudioClip> currentlyPlaying;

    // Picks the next track at random among the clips other than the last one (the only clip repeats itself).
    void PlayRandomMusic();
    void PlayMainMenuMusic() { PlayRandomMusic(); }
    void PlayGameplayMusic() { PlayRandomMusic(); }
    // Plays one clip, cross-fading when a track is playing.
    void PlayMusic(const std::shared_ptr<Platform::AudioClip>& clip);
    // Volume clamped to 0..1, applied at once; it holds until the hub's music volume changes again.
    void SetVolume(float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    // Whether a cross-fade is running now.
    bool IsFading() const { return static_cast<bool>(fade); }

    void Awake() override;
    void Start() override;
    // The hub's switch and volume, and the next track when one ended.
    void Update() override;
    void OnDisable() override;

    static void ResetStatics();
    static void Describe(Reflect::Fields<MusicManager>& f);

private:
    Platform::Routine CrossFade(std::shared_ptr<Platform::AudioClip> clip);
    // The hub's music switch (on without a configuration).
    static bool MusicAllowed();
    Platform::RoutineId fade;
    float hubVolumeSeen = 1; // the hub's music volume when last looked at
    bool wasAllowed = true;
    bool isInstance = false;
};

// The menu buttons' press sound with a short vibration, and a swipe sound, through the hub's sound player.
class UISounds : public Platform::Component
{
    VELLMOR_COMPONENT(UISounds)
public:
    std::shared_ptr<Platform::AudioClip> buttonPressSound;
    std::shared_ptr<Platform::AudioClip> swipeSound;
    Platform::Ref<Platform::FeedbackPlayer> ButtonVibration;

    // Nothing (and no vibration) without a press sound.
    void ButtonPressSound();
    void SwipeSound();

    static void Describe(Reflect::Fields<UISounds>& f);
};
