#pragma once
// The sound device behind the audio sources: it only renders. The platform keeps each source's position by its
// own clock, so a run without a device (headless, tests, a machine with no sound card) behaves the same, silently.
#include <cstdint>

#include "Platform/Audio/AudioClip.h"

namespace Platform {

class AudioOutput
{
public:
    using Voice = uint32_t; // 0: none
    virtual ~AudioOutput() = default;

    // Starts `clip` at `offset` seconds; 0 when it can't be played (the output reports why, once per clip).
    virtual Voice Start(const AudioClip& clip, float offset, bool loop, float gain, float pitch) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetPitch(Voice voice, float pitch) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void Seek(Voice voice, float offset) = 0;
    // Ends the voice and frees it.
    virtual void Stop(Voice voice) = 0;
    // The listener's volume, 0..1, over every voice.
    virtual void SetMasterGain(float gain) = 0;
    // Once a frame, after the sources were stepped (a device that streams long sounds refills here).
    virtual void Update() {}
};

} // namespace Platform
