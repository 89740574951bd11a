#pragma once
// The audio components: AudioSource plays a clip and one-shots from its object (see AudioPlayback for what each
// operation does); AudioListener marks the object that hears (the main camera's), and carries the listener's
// volume. AudioDriver steps the sources once a frame on real time.
#include "Platform/Audio/Audio.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Object.h"

namespace Platform {

class AudioSource : public Component, public AudioPlayback
{
    VELLMOR_COMPONENT(AudioSource)
public:
    // Plays the clip each time the component becomes active and enabled.
    bool playOnAwake = false;

    // The operations interface events can name (those of AudioPlayback).
    void Play() { AudioPlayback::Play(); }
    void Pause() { AudioPlayback::Pause(); }
    void UnPause() { AudioPlayback::UnPause(); }
    void Stop() { AudioPlayback::Stop(); }

    // Becoming active plays when playOnAwake is set; becoming inactive or disabled stops.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<AudioSource>& f);
};

class AudioListener : public Component
{
    VELLMOR_COMPONENT(AudioListener)
public:
    // The volume of everything heard, 0..1 (the same as Audio::volume).
    static float volume() { return Audio::volume; }
    static void SetVolume(float value) { Audio::volume = value; }
    static bool pause() { return Audio::pause; }
    static void SetPause(bool value) { Audio::pause = value; }

    static void Describe(Reflect::Fields<AudioListener>& f) { f.Base<Component>(); }
};

// Steps the audio sources as each frame begins.
class AudioDriver : public FrameListener
{
public:
    void BeginFrame() override;
};

// Makes AudioSource and AudioListener known by name to scene files.
void RegisterAudioComponents();

} // namespace Platform
