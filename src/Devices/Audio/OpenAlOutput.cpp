/*
 * Plays clips through OpenAL by one of two paths, chosen when a voice starts. A sound that is
 * short or already decoded becomes one device buffer shared by its voices; a long one is read from
 * its file chunk by chunk into a small ring of buffers. Both kinds have an entry in `sources`, so
 * gain and pitch need a single lookup, while a streamed voice has a second entry in `streams` that
 * seeking, looping and resuming check first. Update has to run regularly, or the streams run out
 * of queued sound.
 */
#include "Devices/Audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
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
    // Remembers a failed decode, so that later plays return at once instead of reading the file
    // and logging the error again.
    bool failed = false;
    std::vector<int16_t> pcm;
    int channels = 0;
    int frequency = 0;
    unsigned buffer = 0;
    // The output that made `buffer`, not owned. It is set together with the buffer and cleared
    // when the buffer is freed.
    OpenAlOutput* owner = nullptr;

    ~DecodedSound()
    {
        if (owner)
            owner->ForgetSound(*this);
    }
};

// A long sound played from its file: a ring of small buffers that Update refills as the device plays them.
struct OpenAlOutput::Stream
{
    SNDFILE* file = nullptr;
    SF_INFO info{};
    std::string path;
    ALuint source = 0;
    // Their number sets how long a stall a stream survives: four chunks of 8192 frames are 32768
    // frames, about 0.74 s at 44.1 kHz and normal pitch.
    std::array<ALuint, 4> buffers{};
    bool loop = false;
    // Kept beside the device's own state because Update would otherwise take a paused source for
    // one that ran dry and start it again.
    bool paused = false;
    bool exhausted = false; // the file ran out and does not loop
    std::vector<int16_t> scratch;
    std::vector<int16_t> mono;

    ~Stream()
    {
        if (file)
            sf_close(file);
    }
};

float OpenAlOutput::streamSeconds = 10.0f;

namespace {

constexpr sf_count_t ChunkFrames = 8192; // a fifth of a second at 44.1 kHz; four of them are queued

// Fills the sound's samples once; later calls return the stored outcome. A file with no frames
// still counts as decoded, and BufferOf turns its empty samples away.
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
    // The header's frame count may exceed what can be read. Keeping just the frames really read
    // stops the zero-filled rest from playing as silence.
    samples.resize(static_cast<size_t>(std::max<sf_count_t>(0, read)) * static_cast<size_t>(info.channels));
    if (info.channels > 2) { // more than stereo: mixed down to mono
        std::vector<int16_t> mono(samples.size() / static_cast<size_t>(info.channels));
        for (size_t f = 0; f < mono.size(); ++f) {
            // The sum is an int because added 16-bit samples can overflow 16 bits; their mean fits
            // again. Six channels holding 600, 0, 0, 0, 0, 0 give 600 / 6 = 100.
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

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietLibrary()
{
    // The sound libraries write their own error lines to standard error (a machine without a sound card gets a
    // dozen); the one warning of Open says what matters. The library's level can still be raised by hand.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Looked up at run time, so no link to ALSA is needed; where the library or the function is
    // absent, nothing happens. The handle is not closed, which keeps the library and the handler
    // set in it loaded.
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY))
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(&IgnoreAlsaError);
}

} // namespace

OpenAlOutput::OpenAlOutput(ALCdevice* device_, ALCcontext* context_, bool loopback_)
    : device(device_), context(context_), loopback(loopback_)
{}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(const char* deviceName)
{
    // Has to come before the first OpenAL call, since the library reads its log level when it
    // initializes.
    QuietLibrary();
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        Log::Warning("No sound device could be opened{}; the game plays in silence",
                     deviceName ? fmt::format(" ('{}')", deviceName) : std::string());
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The al* calls of this class act on the current context, so creating one is not enough.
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
    // A loopback context must be told its output format. Stereo floats match the buffer that
    // Render fills, HRTF is off so that no headphone filter alters the samples, and the 0 ends the
    // list.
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

// Frees things in the order OpenAL demands: voices first, since a buffer still attached to a
// source can't be deleted, then the buffers, then the context and the device.
OpenAlOutput::~OpenAlOutput()
{
    alcMakeContextCurrent(context);
    // Stop takes the voice by value, so the number stays valid while Stop erases the entry it came
    // from.
    while (!streams.empty())
        Stop(streams.begin()->first);
    for (const auto& [voice, source] : sources) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    sources.clear();
    // A clip may outlive the output. Clearing `owner` keeps the sound's destructor from calling
    // back into a destroyed object.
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
    // Looked up on the first call that gets here and kept for the later ones.
    static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    if (!render)
        return false;
    render(device, out, frames);
    return true;
}

// Called by the sound's destructor. The sound's entry in `sounds` is left to expire and is swept
// out when BufferOf next makes a buffer.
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
    // The cast is unchecked: `deviceData` must be empty or hold a DecodedSound, as
    // RegisterAudioLoader and MakeAudioClip store it.
    auto sound = std::static_pointer_cast<DecodedSound>(clip.deviceData);
    if (!sound) {
        // Gives one warning for each path, however often the clip is played.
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
    // Clears any older error, so that the check below reports on these calls alone.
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
    // Held weakly, so the output does not keep a sound alive. Sweeping expired entries here keeps
    // the list from growing as sounds come and go.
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
    auto sound = std::static_pointer_cast<DecodedSound>(clip.deviceData);
    // Samples already in memory are played from there, whatever the length. The comparison is
    // strict, so with the default limit a clip of exactly 10 s is decoded whole.
    if (sound && !sound->decoded && clip.length > streamSeconds) {
        auto stream = std::make_unique<Stream>();
        stream->path = clip.path;
        stream->file = sf_open(sound->file.c_str(), SFM_READ, &stream->info);
        if (!stream->file || stream->info.channels < 1) {
            Log::Error("The sound {} can't be streamed: {}", clip.path, sf_strerror(stream->file));
            return 0;
        }
        alGetError();
        alGenSources(1, &stream->source);
        // No buffers exist yet, so dropping the Stream, whose destructor closes the file, is all
        // the cleanup needed.
        if (alGetError() != AL_NO_ERROR)
            return 0;
        alGenBuffers(static_cast<ALsizei>(stream->buffers.size()), stream->buffers.data());
        // Placed at the listener itself, so a mono sound is neither panned nor weakened by
        // distance.
        alSourcei(stream->source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(stream->source, AL_POSITION, 0, 0, 0);
        alSourcei(stream->source, AL_LOOPING, AL_FALSE); // the stream loops by reading its file again
        alSourcef(stream->source, AL_GAIN, gain);
        alSourcef(stream->source, AL_PITCH, std::max(pitch, 0.001f));
        // Must precede StartStream, because Refill decides by this flag whether to go on from the
        // start at the end of the file.
        stream->loop = loop;
        StartStream(*stream, offset);
        const Voice voice = nextVoice++;
        // Once the counter wraps, 0 is skipped, because Start returns it for "no voice".
        if (nextVoice == 0)
            nextVoice = 1;
        sources[voice] = stream->source;
        streams[voice] = std::move(stream);
        return voice;
    }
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
    // A pitch of zero or below is raised to a tiny positive one before it reaches the device.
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

// A stream's flag takes effect at the next Refill, so chunks already queued play as they were
// read. A whole sound is looped by the device itself.
void OpenAlOutput::SetLoop(Voice voice, bool loop)
{
    if (auto it = streams.find(voice); it != streams.end()) {
        it->second->loop = loop;
        if (loop && it->second->exhausted) { // it had read its end: read on from the start
            it->second->exhausted = false;
            sf_seek(it->second->file, 0, SEEK_SET);
        }
        return;
    }
    if (ALuint s = SourceOf(voice))
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Pause(Voice voice)
{
    if (auto it = streams.find(voice); it != streams.end())
        it->second->paused = true;
    if (ALuint s = SourceOf(voice))
        alSourcePause(s);
}

void OpenAlOutput::Resume(Voice voice)
{
    ALuint s = SourceOf(voice);
    if (!s)
        return;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (auto it = streams.find(voice); it != streams.end()) {
        it->second->paused = false;
        ALint queued = 0;
        alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
        // A stream rewound while paused is no longer in the paused state but has new buffers
        // queued, so any state except playing is started here. With an empty queue there is
        // nothing to play.
        if (state != AL_PLAYING && queued > 0)
            alSourcePlay(s);
        return;
    }
    // A whole sound that has ended stays ended: playing a stopped source would start it again from
    // the beginning.
    if (state == AL_PAUSED)
        alSourcePlay(s);
}

void OpenAlOutput::Seek(Voice voice, float offset)
{
    if (auto it = streams.find(voice); it != streams.end()) {
        Rewind(*it->second, offset);
        return;
    }
    if (ALuint s = SourceOf(voice))
        alSourcef(s, AL_SEC_OFFSET, std::max(0.0f, offset));
}

void OpenAlOutput::Stop(Voice voice)
{
    auto it = sources.find(voice);
    if (it == sources.end())
        return;
    alSourceStop(it->second);
    if (auto stream = streams.find(voice); stream != streams.end()) {
        // Buffers still queued on a source can't be deleted, so the queue is released first. A
        // whole sound's buffer is left alone, because other voices may share it.
        alSourcei(it->second, AL_BUFFER, 0);
        alDeleteBuffers(static_cast<ALsizei>(stream->second->buffers.size()), stream->second->buffers.data());
        streams.erase(stream);
    }
    alDeleteSources(1, &it->second);
    sources.erase(it);
}

void OpenAlOutput::SetMasterGain(float gain)
{
    // The listener's gain scales all sources of the context, on top of each voice's own gain.
    alListenerf(AL_GAIN, gain);
}

// Loads the file's next chunk into `buffer`, or returns false when there is nothing to read. The
// buffer must not be queued, since OpenAL refuses new data for one in use. A short last chunk
// still succeeds; without looping, the call after it reads nothing and sets `exhausted`.
bool OpenAlOutput::Refill(Stream& stream, unsigned buffer)
{
    const int channels = stream.info.channels;
    stream.scratch.resize(static_cast<size_t>(ChunkFrames) * static_cast<size_t>(channels));
    sf_count_t got = 0;
    // The second pass fills the rest of a looping chunk, so the loop has no gap: with 3000 frames
    // left, the first read gets 3000, the seek returns to the start and the second read gets 5192.
    for (int pass = 0; pass < 2 && got < ChunkFrames; ++pass) {
        const sf_count_t read = sf_readf_short(stream.file, stream.scratch.data() + got * channels, ChunkFrames - got);
        got += std::max<sf_count_t>(0, read);
        if (got < ChunkFrames && stream.loop)
            sf_seek(stream.file, 0, SEEK_SET); // the end of the file: go on from its start
        else
            break;
    }
    if (got == 0) {
        stream.exhausted = !stream.loop;
        return false;
    }
    const int16_t* data = stream.scratch.data();
    int outChannels = channels;
    if (channels > 2) {
        stream.mono.resize(static_cast<size_t>(got));
        for (sf_count_t f = 0; f < got; ++f) {
            int sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += stream.scratch[static_cast<size_t>(f * channels + c)];
            stream.mono[static_cast<size_t>(f)] = static_cast<int16_t>(sum / channels);
        }
        data = stream.mono.data();
        outChannels = 1;
    }
    // The size is in bytes: a full stereo chunk is 8192 * 2 * 2 = 32768.
    alBufferData(buffer, outChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data,
                 static_cast<ALsizei>(got * outChannels * static_cast<sf_count_t>(sizeof(int16_t))),
                 stream.info.samplerate);
    return true;
}

// Expects a source with no buffers queued. Starting 20000 frames before the end without looping
// queues chunks of 8192, 8192 and 3616 frames; the fourth read finds nothing and marks the stream
// exhausted.
bool OpenAlOutput::StartStream(Stream& stream, float offset)
{
    // At 44.1 kHz an offset of 2.5 s is frame 110250. A negative offset starts at 0, and one past
    // the end is cut to the end, where a looping stream goes on from its start.
    const auto frame = static_cast<sf_count_t>(std::max(0.0f, offset) * static_cast<float>(stream.info.samplerate));
    sf_seek(stream.file, std::min(frame, stream.info.frames), SEEK_SET);
    stream.exhausted = false;
    int queued = 0;
    for (ALuint buffer : stream.buffers) {
        if (!Refill(stream, buffer))
            break;
        alSourceQueueBuffers(stream.source, 1, &buffer);
        ++queued;
    }
    if (queued > 0 && !stream.paused)
        alSourcePlay(stream.source);
    return queued > 0;
}

void OpenAlOutput::Rewind(Stream& stream, float offset)
{
    alSourceStop(stream.source);
    alSourcei(stream.source, AL_BUFFER, 0); // a stopped source gives back every queued buffer
    StartStream(stream, offset);
}

void OpenAlOutput::Update()
{
    for (auto& [voice, stream] : streams) {
        if (stream->paused)
            continue;
        ALint processed = 0;
        alGetSourcei(stream->source, AL_BUFFERS_PROCESSED, &processed);
        // Played buffers come off the front and go back on the end, which keeps the file's order.
        // Once the stream is exhausted they are just taken off, so the queue empties and the test
        // below leaves the ended stream stopped.
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(stream->source, 1, &buffer);
            if (!stream->exhausted && Refill(*stream, buffer))
                alSourceQueueBuffers(stream->source, 1, &buffer);
        }
        ALint state = 0, queued = 0;
        alGetSourcei(stream->source, AL_SOURCE_STATE, &state);
        alGetSourcei(stream->source, AL_BUFFERS_QUEUED, &queued);
        if (state != AL_PLAYING && queued > 0) // it ran dry while the frame stalled
            alSourcePlay(stream->source);
    }
}

void RegisterAudioLoader(Platform::AssetDatabase& database)
{
    database.RegisterLoader(
        Reflect::TypeOf<Platform::AudioClip>(), [](const std::filesystem::path& fullPath, const std::string& path) {
            SF_INFO info{};
            SNDFILE* file = sf_open(fullPath.c_str(), SFM_READ, &info);
            if (!file)
                throw Reflect::LoadError(path, "", fmt::format("can't be read as a sound: {}", sf_strerror(nullptr)));
            // The header was all that loading needs; the file is opened again when the clip is
            // played.
            sf_close(file);
            auto clip = std::make_shared<Platform::AudioClip>();
            clip->path = path;
            clip->channels = info.channels;
            clip->frequency = info.samplerate;
            // Counts frames, not single values: 441000 frames at 44100 Hz last 10 s, in mono and
            // stereo alike.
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

std::shared_ptr<Platform::AudioClip> MakeAudioClip(std::vector<int16_t> pcm, int channels, int frequency,
                                                   const std::string& name)
{
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->path = name;
    clip->channels = channels;
    clip->frequency = frequency;
    // 88200 values in 2 channels are 44100 frames, which last 1.0 s at 44100 Hz. A channel count
    // or frequency of zero gives 0 here instead of a division by zero.
    clip->samples = channels > 0 ? int64_t(pcm.size()) / channels : 0;
    clip->length = frequency > 0 ? float(double(clip->samples) / frequency) : 0.0f;
    auto sound = std::make_shared<DecodedSound>();
    sound->path = name;
    sound->pcm = std::move(pcm);
    sound->channels = channels;
    sound->frequency = frequency;
    // With this set, Decode returns before it would open `file`, which stays empty here, and Start
    // passes over streaming.
    sound->decoded = true;
    clip->deviceData = sound;
    return clip;
}

} // namespace Devices
