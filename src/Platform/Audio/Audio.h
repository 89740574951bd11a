#pragma once
// Playing sounds: AudioPlayback is the state of one audio source (its clip, loop, volume, position and one-shots),
// stepped once a frame by Audio::Step on real time; Audio holds the sound device and the listener's volume.
// Without a device everything works the same in silence: positions advance, clips end, loops wrap.
// Main thread only.
#include <memory>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioOutput.h"

namespace Platform {

class AudioPlayback
{
public:
    AudioPlayback();
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // Settings; a change reaches the device at the next Audio::Step. Giving another clip stops the playing one.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // speed of playing, >= 0
    bool mute = false;   // plays on, silently

    // Plays the clip from the start (or from the position set with SetTime while stopped). Without a clip:
    // nothing.
    void Play();
    // Holds the position; UnPause goes on from it (Play starts again from the start).
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Plays `clip` once over whatever plays, at volume × `volumeScale`, without touching the source's own clip.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // Whether the source's clip plays (not paused, not ended); one-shots don't count.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // Seconds into the clip; 0 once stopped or ended.
    float time() const;
    void SetTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots.size()); }

    // Advances by `seconds` of real time (Audio::Step calls it).
    void Step(float seconds);

private:
    friend class Audio;
    struct OneShot
    {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float elapsed;
        AudioOutput::Voice voice;
    };
    float Gain(float scale = 1.0f) const;
    void StartVoice();
    void StopVoice();
    void Restart(AudioOutput* output); // the device changed: play on, on the new one

    std::shared_ptr<AudioClip> playingClip; // the clip the position belongs to
    bool playing = false;
    bool paused = false;
    float position = 0;
    AudioOutput::Voice voice = 0;
    float appliedGain = -1, appliedPitch = -1;
    bool appliedLoop = false;
    bool outputPaused = false;
    std::vector<OneShot> oneShots;
};

class Audio
{
public:
    // The device; null (the default) plays in silence. Sources playing now go on on the new one.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    static AudioOutput* output();

    // Advances every source by `unscaledDeltaTime` real seconds; once per rendered frame.
    static void Step(float unscaledDeltaTime);

    // The listener's volume over every source, 0..1.
    static float volume;
    // Holds every source where it is (positions stand still) while true.
    static bool pause;

    // Drops the device and the listener settings (tests).
    static void Reset();
    // Sources alive now.
    static size_t playbackCount();
};

} // namespace Platform
