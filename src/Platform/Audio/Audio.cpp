/*
 * Keeps the playing state of sounds on its own clock and mirrors it to an exchangeable output
 * device. Each AudioPlayback registers itself in a shared list, which Audio::Step walks to advance
 * positions, send changed settings and end finished sounds. Positions advance without a device
 * too, so SetOutput can replace the device and restart sounds where they were. A voice number of 0
 * means that nothing is sounding on the device.
 */
#include "Platform/Audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// The list holds plain pointers; they stay valid because the constructor of a playback adds it and
// the destructor removes it.
struct AudioState
{
    std::unique_ptr<AudioOutput> output;
    std::vector<AudioPlayback*> playbacks;
    // Lies outside the 0 to 1 range of a clamped volume, so it never equals a real gain.
    float appliedMasterGain = -1;
};

AudioState& A()
{
    // Never destroyed: sources in scenes that outlive static destruction still unregister safely.
    static AudioState* state = new AudioState;
    return *state;
}

float Clamp01(float v)
{
    // NaN must be replaced first, because clamp would let it through.
    return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}

} // namespace

float Audio::volume = 1.0f;
bool Audio::pause = false;

AudioPlayback::AudioPlayback()
{
    A().playbacks.push_back(this);
}

AudioPlayback::~AudioPlayback()
{
    Stop();
    std::erase(A().playbacks, this);
}

float AudioPlayback::Gain(float scale) const
{
    // The master volume is left out because the output applies it itself. The scale has no upper
    // limit: volume 0.5 with scale 3 gives 1.5.
    return mute ? 0.0f : Clamp01(volume) * std::max(0.0f, scale);
}

void AudioPlayback::StartVoice()
{
    AudioOutput* out = Audio::output();
    voice = 0;
    // The applied values record what the voice starts with; Step compares against them to send
    // only changes.
    appliedGain = Gain();
    appliedPitch = std::max(0.0f, pitch);
    appliedLoop = loop;
    outputPaused = Audio::pause;
    // Without a device the voice stays 0 but the playback still counts as playing, and Step moves
    // its position.
    if (!out || !playingClip)
        return;
    voice = out->Start(*playingClip, position, loop, appliedGain, appliedPitch);
    // A voice can be started while paused, for example by Restart after a change of device, and
    // must then be silenced at once.
    if (voice && (paused || Audio::pause))
        out->Pause(voice);
}

void AudioPlayback::StopVoice()
{
    if (voice && Audio::output())
        Audio::output()->Stop(voice);
    voice = 0;
}

void AudioPlayback::Play()
{
    if (!clip)
        return;
    StopVoice();
    if (playing || paused)
        position = 0; // a stopped source starts where SetTime put it
    playingClip = clip;
    playing = true;
    paused = false;
    StartVoice();
}

void AudioPlayback::Pause()
{
    if (!playing || paused)
        return;
    paused = true;
    if (voice && Audio::output())
        Audio::output()->Pause(voice);
}

void AudioPlayback::UnPause()
{
    if (!playing || !paused)
        return;
    paused = false;
    // Under the global pause the voice stays silent; since paused is now false, Step resumes it
    // when that pause ends.
    if (voice && Audio::output() && !Audio::pause)
        Audio::output()->Resume(voice);
}

void AudioPlayback::Stop()
{
    StopVoice();
    playing = false;
    paused = false;
    position = 0;
    for (OneShot& o : oneShots)
        if (o.voice && Audio::output())
            Audio::output()->Stop(o.voice);
    oneShots.clear();
}

void AudioPlayback::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale)
{
    if (!oneShot)
        return;
    OneShot o{std::move(oneShot), volumeScale, 0.0f, 0};
    if (AudioOutput* out = Audio::output()) {
        o.voice = out->Start(*o.clip, 0.0f, false, Gain(volumeScale), std::max(0.0f, pitch));
        if (o.voice && Audio::pause)
            out->Pause(o.voice);
    }
    // Kept even when no voice was started, so that it runs out on time and a device set later can
    // join it midway.
    oneShots.push_back(std::move(o));
}

bool AudioPlayback::isPlaying() const
{
    // After another clip is assigned this is false at once, before Step has stopped the old one.
    return playing && !paused && clip == playingClip;
}

float AudioPlayback::time() const
{
    return position;
}

void AudioPlayback::SetTime(float seconds)
{
    // The clip being played sets the limit, even if another was assigned since; with neither, the
    // position becomes 0.
    const float length = playingClip ? playingClip->length : (clip ? clip->length : 0.0f);
    position = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, std::max(0.0f, length));
    if (voice && Audio::output())
        Audio::output()->Seek(voice, position);
}

void AudioPlayback::Step(float seconds)
{
    AudioOutput* out = Audio::output();
    if ((playing || paused) && clip != playingClip) { // another clip was given: the old one stops
        StopVoice();
        playing = paused = false;
        position = 0;
    }
    if (voice && out) {
        if (Gain() != appliedGain)
            out->SetGain(voice, appliedGain = Gain());
        if (std::max(0.0f, pitch) != appliedPitch)
            out->SetPitch(voice, appliedPitch = std::max(0.0f, pitch));
        if (loop != appliedLoop)
            out->SetLoop(voice, appliedLoop = loop);
    }
    // The device hears of the global pause once per change. A main voice paused on its own stays
    // paused when the global pause ends.
    if (Audio::pause != outputPaused) {
        outputPaused = Audio::pause;
        if (out) {
            if (voice && !paused)
                outputPaused ? out->Pause(voice) : out->Resume(voice);
            for (OneShot& o : oneShots)
                if (o.voice)
                    outputPaused ? out->Pause(o.voice) : out->Resume(o.voice);
        }
    }
    // No applied gain is kept for one-shots, so theirs is sent at each step.
    for (OneShot& o : oneShots)
        if (o.voice && out)
            out->SetGain(o.voice, Gain(o.volumeScale));
    // Leaves before the clocks move, so positions stand still during the global pause.
    if (Audio::pause)
        return;
    // Measured in clip time: half a second at pitch 2 advances by one second.
    const float advance = std::max(0.0f, seconds) * std::max(0.0f, pitch);
    if (playing && !paused) {
        position += advance;
        const float length = playingClip->length;
        if (position >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot so that loops don't drift: in a clip of 2 seconds, 2.2
                // becomes 0.2. The remainder also covers a step longer than the whole clip.
                position = std::fmod(position, length);
            } else {
                StopVoice();
                playing = false;
                position = 0;
            }
        }
    }
    // The predicate also moves each one-shot's clock, which works because it is called exactly
    // once per element.
    std::erase_if(oneShots, [&](OneShot& o) {
        o.elapsed += advance;
        if (o.elapsed < o.clip->length)
            return false;
        if (o.voice && out)
            out->Stop(o.voice);
        return true;
    });
}

void AudioPlayback::Restart(AudioOutput* out)
{
    voice = 0;
    // A paused playback still counts as playing, so it gets a voice too, which StartVoice pauses
    // right away.
    if (playing)
        StartVoice();
    for (OneShot& o : oneShots) {
        o.voice = out ? out->Start(*o.clip, o.elapsed, false, Gain(o.volumeScale), std::max(0.0f, pitch)) : 0;
        if (o.voice && Audio::pause)
            out->Pause(o.voice);
    }
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    AudioState& s = A();
    // Voice numbers belong to the old device, so they are cleared before it is replaced and can't
    // reach the new one.
    for (AudioPlayback* p : s.playbacks) {
        p->voice = 0;
        for (auto& o : p->oneShots)
            o.voice = 0;
    }
    s.output = std::move(output);
    s.appliedMasterGain = -1;
    if (s.output) {
        s.appliedMasterGain = Clamp01(volume);
        s.output->SetMasterGain(s.appliedMasterGain);
    }
    for (AudioPlayback* p : s.playbacks)
        p->Restart(s.output.get());
}

AudioOutput* Audio::output()
{
    return A().output.get();
}

void Audio::Step(float unscaledDeltaTime)
{
    AudioState& s = A();
    if (s.output && Clamp01(volume) != s.appliedMasterGain) {
        s.appliedMasterGain = Clamp01(volume);
        s.output->SetMasterGain(s.appliedMasterGain);
    }
    // A step may destroy nothing, but copy anyway: a device callback must not see a vector being walked.
    const std::vector<AudioPlayback*> list = s.playbacks;
    for (AudioPlayback* p : list)
        p->Step(unscaledDeltaTime);
    // Runs after the playbacks have stepped, so the device already has this step's changes.
    if (s.output)
        s.output->Update();
}

void Audio::Reset()
{
    // Stopped while the device is still there, so that it is told to end the voices. The playbacks
    // stay registered and can play again.
    for (AudioPlayback* p : A().playbacks)
        p->Stop();
    SetOutput(nullptr);
    volume = 1.0f;
    pause = false;
}

size_t Audio::playbackCount()
{
    return A().playbacks.size();
}

} // namespace Platform
