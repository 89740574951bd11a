#pragma once
// The sound device: OpenAL Soft renders the platform's audio sources, and libsndfile reads the sound files
// (WAV, OGG, FLAC) for the AudioClip loader. Short sounds are decoded whole when first played; long ones (music)
// are streamed from their file in small buffers refilled once a frame, so starting a track neither stalls the
// frame nor holds the whole track in memory. Main thread only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioOutput.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Devices {

struct DecodedSound;

class OpenAlOutput : public Platform::AudioOutput
{
public:
    // Opens the named device (null: the system's default). Null when there is none, after one warning: the game
    // then plays in silence.
    static std::unique_ptr<OpenAlOutput> Open(const char* deviceName = nullptr);
    // A device that renders into memory instead of a sound card, stereo floats at `frequency` (tests listen
    // through it). Null, with a warning, when the library can't.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int frequency = 44100);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // Loopback devices only: renders the next `frames` stereo frames (left, right, left, ...) into `out`.
    bool Render(float* out, int frames);
    // Voices now allocated on the device.
    size_t voiceCount() const { return sources.size(); }
    // Of them, those streamed from their file.
    size_t streamCount() const { return streams.size(); }

    Voice Start(const Platform::AudioClip& clip, float offset, bool loop, float gain, float pitch) override;
    void SetGain(Voice voice, float gain) override;
    void SetPitch(Voice voice, float pitch) override;
    void SetLoop(Voice voice, bool loop) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Seek(Voice voice, float offset) override;
    void Stop(Voice voice) override;
    void SetMasterGain(float gain) override;
    // Refills the buffers of streamed voices, and restarts one that ran dry during a stall.
    void Update() override;

    // Sounds longer than this many seconds are streamed.
    static float streamSeconds;

    // The buffer of a decoded sound is made on first use and freed with the sound or with this output.
    void ForgetSound(DecodedSound& sound);

private:
    OpenAlOutput(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback);
    unsigned BufferOf(const Platform::AudioClip& clip);
    unsigned SourceOf(Voice voice) const;
    struct Stream;
    bool StartStream(Stream& stream, float offset);
    bool Refill(Stream& stream, unsigned buffer);
    void Rewind(Stream& stream, float offset);
    std::unordered_map<Voice, std::unique_ptr<Stream>> streams;

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    bool loopback = false;
    Voice nextVoice = 1;
    std::unordered_map<Voice, unsigned> sources;
    std::vector<std::weak_ptr<DecodedSound>> sounds; // sounds with a buffer made here
};

// Registers the AudioClip loader of `database`: the file's format and length are read as it loads (a file that is
// not a sound is a LoadError), its samples when it is first played.
void RegisterAudioLoader(Platform::AssetDatabase& database);

// A clip of samples made in memory (a video's sound track): 16-bit, interleaved by channel, played whole like a
// short sound, never streamed.
std::shared_ptr<Platform::AudioClip> MakeAudioClip(std::vector<int16_t> pcm, int channels, int frequency,
                                                   const std::string& name);

} // namespace Devices
