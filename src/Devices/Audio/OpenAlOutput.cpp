#include "Devices/Audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

namespace Devices {

// The samples of one sound file, decoded on first play, and the device buffer made from them.
struct DecodedSound
{
    std::filesystem::path file;
    std::string path; // as named in the data
    bool decoded = false;
    bool failed = false;
    std::vector<int16_t> pcm;
    int channels = 0;
    int frequency = 0;
    unsigned buffer = 0;
    OpenAlOutput* owner = nullptr;

    ~DecodedSound()
    {
        if (owner)
            owner->ForgetSound(*this);
    }
};

namespace {

bool Decode(DecodedSound& sound)
{
    if (sound.decoded || sound.failed)
        return sound.decoded;
    SF_INFO info{};
    SNDFILE* file = sf_open(sound.file.c_str(), SFM_READ, &info);
    if (!file || info.channels < 1 || info.frames < 0) {
        Log::Error("The sound {} can't be decoded: {}", sound.path, sf_strerror(file));
        if (file)
            sf_close(file);
        sound.failed = true;
        return false;
    }
    std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    samples.resize(static_cast<size_t>(std::max<sf_count_t>(0, read)) * static_cast<size_t>(info.channels));
    if (info.channels > 2) { // more than stereo: mixed down to mono
        std::vector<int16_t> mono(samples.size() / static_cast<size_t>(info.channels));
        for (size_t f = 0; f < mono.size(); ++f) {
            int sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += samples[f * static_cast<size_t>(info.channels) + static_cast<size_t>(c)];
            mono[f] = static_cast<int16_t>(sum / info.channels);
        }
        samples = std::move(mono);
        info.channels = 1;
    }
    sound.pcm = std::move(samples);
    sound.channels = info.channels;
    sound.frequency = info.samplerate;
    sound.decoded = true;
    return true;
}

void QuietLibrary()
{
    // The library writes its own error lines to standard error; ours say what matters.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace

OpenAlOutput::OpenAlOutput(ALCdevice* device_, ALCcontext* context_, bool loopback_)
    : device(device_), context(context_), loopback(loopback_)
{}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(const char* deviceName)
{
    QuietLibrary();
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        Log::Warning("No sound device could be opened{}; the game plays in silence",
                     deviceName ? fmt::format(" ('{}')", deviceName) : std::string());
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The sound device could not be started; the game plays in silence");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, false));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int frequency)
{
    QuietLibrary();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !open) {
        Log::Warning("The sound library has no loopback device");
        return nullptr;
    }
    ALCdevice* device = open(nullptr);
    if (!device) {
        Log::Warning("The loopback sound device could not be opened");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The loopback sound device could not be started");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, true));
}

OpenAlOutput::~OpenAlOutput()
{
    alcMakeContextCurrent(context);
    for (const auto& [voice, source] : sources) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    sources.clear();
    for (const auto& weak : sounds)
        if (auto sound = weak.lock()) {
            if (sound->buffer)
                alDeleteBuffers(1, &sound->buffer);
            sound->buffer = 0;
            sound->owner = nullptr;
        }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool OpenAlOutput::Render(float* out, int frames)
{
    if (!loopback || frames < 0)
        return false;
    static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    if (!render)
        return false;
    render(device, out, frames);
    return true;
}

void OpenAlOutput::ForgetSound(DecodedSound& sound)
{
    if (sound.buffer) {
        alcMakeContextCurrent(context);
        alDeleteBuffers(1, &sound.buffer);
        sound.buffer = 0;
    }
    sound.owner = nullptr;
}

unsigned OpenAlOutput::BufferOf(const Platform::AudioClip& clip)
{
    auto sound = std::static_pointer_cast<DecodedSound>(clip.deviceData);
    if (!sound) {
        static std::set<std::string> reported;
        if (reported.insert(clip.path).second)
            Log::Warning("The sound {} has no samples to play (it was not loaded as a sound)", clip.path);
        return 0;
    }
    if (sound->buffer)
        return sound->buffer;
    if (!Decode(*sound) || sound->pcm.empty())
        return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, sound->pcm.data(), static_cast<ALsizei>(sound->pcm.size() * sizeof(int16_t)),
                 sound->frequency);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("The sound {} could not be given to the sound device", clip.path);
        alDeleteBuffers(1, &buffer);
        sound->failed = true;
        return 0;
    }
    sound->buffer = buffer;
    sound->owner = this;
    sounds.push_back(sound);
    std::erase_if(sounds, [](const std::weak_ptr<DecodedSound>& w) { return w.expired(); });
    return buffer;
}

unsigned OpenAlOutput::SourceOf(Voice voice) const
{
    auto it = sources.find(voice);
    return it == sources.end() ? 0 : it->second;
}

Platform::AudioOutput::Voice OpenAlOutput::Start(const Platform::AudioClip& clip, float offset, bool loop, float gain,
                                                 float pitch)
{
    const ALuint buffer = BufferOf(clip);
    if (!buffer)
        return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0; // every voice of the device is in use: this one stays silent
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, std::max(pitch, 0.001f));
    alSourcef(source, AL_SEC_OFFSET, std::max(0.0f, offset));
    alSourcePlay(source);
    const Voice voice = nextVoice++;
    if (nextVoice == 0)
        nextVoice = 1;
    sources[voice] = source;
    return voice;
}

void OpenAlOutput::SetGain(Voice voice, float gain)
{
    if (ALuint s = SourceOf(voice))
        alSourcef(s, AL_GAIN, gain);
}

void OpenAlOutput::SetPitch(Voice voice, float pitch)
{
    if (ALuint s = SourceOf(voice))
        alSourcef(s, AL_PITCH, std::max(pitch, 0.001f));
}

void OpenAlOutput::SetLoop(Voice voice, bool loop)
{
    if (ALuint s = SourceOf(voice))
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Pause(Voice voice)
{
    if (ALuint s = SourceOf(voice))
        alSourcePause(s);
}

void OpenAlOutput::Resume(Voice voice)
{
    ALuint s = SourceOf(voice);
    ALint state = 0;
    if (s)
        alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED)
        alSourcePlay(s);
}

void OpenAlOutput::Seek(Voice voice, float offset)
{
    if (ALuint s = SourceOf(voice))
        alSourcef(s, AL_SEC_OFFSET, std::max(0.0f, offset));
}

void OpenAlOutput::Stop(Voice voice)
{
    auto it = sources.find(voice);
    if (it == sources.end())
        return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources.erase(it);
}

void OpenAlOutput::SetMasterGain(float gain)
{
    alListenerf(AL_GAIN, gain);
}

void RegisterAudioLoader(Platform::AssetDatabase& database)
{
    database.RegisterLoader(
        Reflect::TypeOf<Platform::AudioClip>(), [](const std::filesystem::path& fullPath, const std::string& path) {
            SF_INFO info{};
            SNDFILE* file = sf_open(fullPath.c_str(), SFM_READ, &info);
            if (!file)
                throw Reflect::LoadError(path, "", fmt::format("can't be read as a sound: {}", sf_strerror(nullptr)));
            sf_close(file);
            auto clip = std::make_shared<Platform::AudioClip>();
            clip->path = path;
            clip->channels = info.channels;
            clip->frequency = info.samplerate;
            clip->samples = info.frames;
            clip->length =
                info.samplerate > 0 ? static_cast<float>(static_cast<double>(info.frames) / info.samplerate) : 0.0f;
            auto sound = std::make_shared<DecodedSound>();
            sound->file = fullPath;
            sound->path = path;
            clip->deviceData = sound;
            return std::static_pointer_cast<void>(clip);
        });
}

} // namespace Devices
