/*
 * Chooses, starts, fades and supervises music tracks on one audio source, and plays the interface
 * sounds through the hub. PlayRandomMusic picks a clip and hands it to PlayMusic, which starts it
 * directly or through the CrossFade routine. Update follows the hub's switch and volume and draws
 * the next track when one has run out. Two fields tie this together: currentlyPlaying keeps the
 * chosen track even while music is off, and the fade handle tells Update that a routine is
 * steering the volume.
 */
#include "Scripts/MusicManager.h"

#include <algorithm>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Random.h"

using Platform::AudioClip;

bool MusicManager::MusicAllowed()
{
    // Without a configuration music counts as allowed.
    return !Ovak::config || Ovak::config->music;
}

void MusicManager::PlayRandomMusic()
{
    // Works on a copy, so removing the last clip leaves musicClips whole. With A, B and C and B
    // played last, the draw is between A and C; with A alone the copy becomes empty and is
    // refilled, so A repeats.
    std::vector<std::shared_ptr<AudioClip>> candidates = musicClips;
    if (lastPlayedClip)
        if (auto last = std::find(candidates.begin(), candidates.end(), lastPlayedClip); last != candidates.end())
            candidates.erase(last);
    if (candidates.empty())
        candidates = musicClips;
    if (candidates.empty()) {
        Log::Warning("No music clips available");
        return;
    }
    // A reference into the local list, which must therefore stay unchanged until lastPlayedClip is
    // set.
    const auto& chosen = candidates[Platform::Random::Range(0, static_cast<int32_t>(candidates.size()))];
    PlayMusic(chosen);
    lastPlayedClip = chosen;
}

void MusicManager::PlayMusic(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip || !audioSource)
        return;
    // Set before the switch is tested, so that Update knows which track to start when music is
    // allowed again.
    currentlyPlaying = clip;
    if (!MusicAllowed()) {
        // Chosen, but not heard: the track starts when music is switched on.
        audioSource->Stop();
        audioSource->clip = clip;
        return;
    }
    // A fade needs something audible to fade from. A fadeTime of 0 takes the direct start below,
    // which also keeps CrossFade from dividing by zero.
    if (fadeTime > 0 && audioSource->isPlaying()) {
        // A second fade replaces the first: two would pull the one source against each other.
        StopRoutine(fade);
        fade = StartRoutine(CrossFade(clip));
        return;
    }
    StopRoutine(fade);
    fade = {};
    audioSource->clip = clip;
    audioSource->Play();
}

Platform::Routine MusicManager::CrossFade(std::shared_ptr<AudioClip> clip)
{
    // The step is scaled by the starting volume, so fading out takes fadeTime from any level: from
    // 0.8 with a fadeTime of 2 s and frames of 0.1 s, each frame takes off 0.04 and silence comes
    // after 20 frames.
    const float startVolume = audioSource->volume;
    while (audioSource->volume > 0) {
        audioSource->volume = std::max(
            0.0f, audioSource->volume - startVolume * static_cast<float>(Platform::Time::deltaTime()) / fadeTime);
        co_await Platform::NextFrame();
    }
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
    // musicVolume is read again in each pass, so a volume changed during the fade becomes its new
    // target. If it drops below the current level the loop ends, and the assignment after it sets
    // the exact value.
    while (audioSource->volume < musicVolume) {
        audioSource->volume =
            std::min(musicVolume,
                     audioSource->volume + musicVolume * static_cast<float>(Platform::Time::deltaTime()) / fadeTime);
        co_await Platform::NextFrame();
    }
    audioSource->volume = musicVolume;
    // The handle must be emptied here, or Update would take the fade as still running and never
    // draw the next track.
    fade = {};
}

void MusicManager::SetVolume(float volume)
{
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (audioSource)
        audioSource->volume = musicVolume;
}

void MusicManager::StopMusic()
{
    if (audioSource && audioSource->isPlaying())
        audioSource->Stop();
}

void MusicManager::PauseMusic()
{
    if (audioSource && audioSource->isPlaying())
        audioSource->Pause();
}

void MusicManager::ResumeMusic()
{
    if (!audioSource || audioSource->isPlaying() || !audioSource->clip)
        return;
    // A paused track goes on from where it was; a stopped one starts again.
    if (audioSource->isPaused())
        audioSource->UnPause();
    else
        audioSource->Play();
}

void MusicManager::Awake()
{
    // A second player removes its whole object. Nothing here keeps the first one across scene
    // changes, so it goes with its scene.
    if (Instance && Instance.Get() != this) {
        Platform::Destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstance = true;
    // Uses the assigned source, then one on the same object, and adds a new one as the last
    // resort.
    if (!audioSource)
        audioSource = GetComponent<Platform::AudioSource>();
    if (!audioSource)
        audioSource = &gameObject().AddComponent<Platform::AudioSource>();
    // A looping track would never end, and its end is what makes Update draw the next one.
    audioSource->loop = false;
    musicVolume = Ovak::GetMusicVolume();
    hubVolumeSeen = musicVolume;
    audioSource->volume = musicVolume;
    wasAllowed = MusicAllowed();
}

void MusicManager::Start()
{
    PlayRandomMusic();
}

void MusicManager::Update()
{
    if (!audioSource)
        return;
    // The hub's switch holds at once, and so does every change of its volume, whoever made it; between two
    // changes the player's own SetVolume holds.
    const float hubVolume = std::clamp(Ovak::GetMusicVolume(), 0.0f, 1.0f);
    // Compared with the hub's last seen value, not with musicVolume: after SetVolume(0.3) with the
    // hub at 0.8, the 0.3 stays until the hub itself changes, say to 0.5.
    if (hubVolume != hubVolumeSeen) {
        hubVolumeSeen = hubVolume;
        musicVolume = hubVolume;
        // During a fade the routine heads for musicVolume by itself, and setting the level here
        // would make it jump.
        if (!fade)
            audioSource->volume = musicVolume;
    }
    const bool allowed = MusicAllowed();
    if (!allowed) {
        // A fade cut short may still have the old clip in the source, so the track it was leading
        // to is put in place.
        if (fade) {
            StopRoutine(fade);
            fade = {};
            audioSource->clip = currentlyPlaying;
        }
        if (audioSource->isPlaying())
            audioSource->Stop();
        audioSource->volume = musicVolume;
        wasAllowed = false;
        return;
    }
    if (!wasAllowed) {
        wasAllowed = true;
        audioSource->volume = musicVolume;
        // Starts the track chosen while music was off, or the one that the switch cut short. A
        // paused source is left paused.
        if (currentlyPlaying && !audioSource->isPlaying() && !audioSource->isPaused()) {
            audioSource->clip = currentlyPlaying;
            audioSource->Play();
        }
        return;
    }
    // A track counts as finished when the source is neither playing nor paused and its time is
    // back at 0. Requiring currentlyPlaying keeps an empty clip list from logging its warning on
    // every frame.
    if (currentlyPlaying && !fade && !audioSource->isPlaying() && !audioSource->isPaused() &&
        audioSource->time() == 0.0f)
        PlayRandomMusic();
}

void MusicManager::OnDisable()
{
    // A fade ends with the component; the source keeps the volume it should have.
    if (fade && audioSource)
        audioSource->volume = musicVolume;
    // Emptied so that later checks do not mistake the ended routine for a running fade.
    fade = {};
}

void MusicManager::ResetStatics()
{
    Instance.Reset();
}

void MusicManager::Describe(Reflect::Fields<MusicManager>& f)
{
    f.Base<Platform::Component>();
    f("audioSource", &MusicManager::audioSource)("musicClips", &MusicManager::musicClips)("musicVolume",
                                                                                          &MusicManager::musicVolume)(
        "fadeTime", &MusicManager::fadeTime)("lastPlayedClip", &MusicManager::lastPlayedClip, Reflect::Field::RunTime)(
        "currentlyPlaying", &MusicManager::currentlyPlaying, Reflect::Field::RunTime);
    f.Op("PlayRandomMusic", &MusicManager::PlayRandomMusic)
        .Op("PlayMainMenuMusic", &MusicManager::PlayMainMenuMusic)
        .Op("PlayGameplayMusic", &MusicManager::PlayGameplayMusic)
        .Op("SetVolume", &MusicManager::SetVolume)
        .Op("StopMusic", &MusicManager::StopMusic)
        .Op("PauseMusic", &MusicManager::PauseMusic)
        .Op("ResumeMusic", &MusicManager::ResumeMusic);
}

void UISounds::ButtonPressSound()
{
    // Without a press sound the vibration is skipped as well.
    if (!buttonPressSound)
        return;
    // Played through the hub and not through the music source, so a running track is not replaced.
    Ovak::PlaySound(buttonPressSound);
    if (ButtonVibration)
        ButtonVibration->PlayFeedbacks();
}

void UISounds::SwipeSound()
{
    if (swipeSound)
        Ovak::PlaySound(swipeSound);
}

void UISounds::Describe(Reflect::Fields<UISounds>& f)
{
    f.Base<Platform::Component>();
    f("buttonPressSound", &UISounds::buttonPressSound)("swipeSound", &UISounds::swipeSound)("ButtonVibration",
                                                                                            &UISounds::ButtonVibration);
    f.Op("ButtonPressSound", &UISounds::ButtonPressSound).Op("SwipeSound", &UISounds::SwipeSound);
}
