/*
 * Ties the playback state to the component system: enabling can start it and disabling stops it,
 * the field table exposes its settings and operations by name, and the driver feeds Audio::Step
 * the frame's unscaled time, so scaled game time leaves sounds alone.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Scene/Time.h"

namespace Platform {

namespace {

// The settings live in AudioPlayback; the field table names them as fields of the component.
template <class M>
M AudioSource::*Own(M AudioPlayback::*member)
{
    // A pointer to a base member converts to the derived class; the cast makes the field table see
    // AudioSource as the owner.
    return static_cast<M AudioSource::*>(member);
}

} // namespace

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Describe(Reflect::Fields<AudioSource>& f)
{
    f.Base<Component>()("clip", Own(&AudioPlayback::clip))("playOnAwake", &AudioSource::playOnAwake)(
        "loop", Own(&AudioPlayback::loop))("volume", Own(&AudioPlayback::volume))("pitch", Own(&AudioPlayback::pitch))(
        "mute", Own(&AudioPlayback::mute));
    f.Op("Play", &AudioSource::Play)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Op("Stop", &AudioSource::Stop);
}

void AudioDriver::BeginFrame()
{
    Audio::Step(static_cast<float>(Time::unscaledDeltaTime()));
}

void RegisterAudioComponents()
{
    Reflect::Register(Reflect::TypeOf<AudioSource>());
    Reflect::Register(Reflect::TypeOf<AudioListener>());
}

} // namespace Platform
