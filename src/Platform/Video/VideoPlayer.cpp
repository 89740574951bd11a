/*
 * Turns elapsed real time into decoded pictures: Play has Prepare open the decoder, then Update
 * feeds Advance, which decodes until the shown frame catches up with the clock. The pixel buffer
 * is shared with the target image, so a new picture is announced by raising its version. A failed
 * opening and the end of the stream both finish in End, after which Play does nothing until Stop
 * or a direct Prepare clears the ended state.
 */
#include "Platform/Video/VideoPlayer.h"

#include <cmath>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {

namespace {

VideoDecoder::Factory& InstalledFactory()
{
    static VideoDecoder::Factory factory;
    return factory;
}

} // namespace

void VideoDecoder::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Make()
{
    return InstalledFactory() ? InstalledFactory()() : nullptr;
}

std::filesystem::path VideoPlayer::File() const
{
    std::string path = source == VideoSource::Url ? url : (clip ? clip->path : std::string());
    constexpr std::string_view scheme = "file://";
    if (path.starts_with(scheme))
        path.erase(0, scheme.size());
    const std::filesystem::path file(path);
    // An empty path is returned unchanged, because joining it to the root would name the assets
    // folder itself.
    if (path.empty() || file.is_absolute())
        return file;
    return AssetDatabase::Main().Root() / file;
}

void VideoPlayer::Fail(const std::string& error)
{
    Log::Error("The video {} can't be played: {}", File().string(), error);
    decoder.reset();
    playing = false;
    if (errorReceived.HasSubscribers())
        errorReceived.Raise(this, error);
    End();
}

void VideoPlayer::End()
{
    if (ended)
        return;
    ended = true;
    playing = false;
    // The frame count is reached once the movie is over, whatever the file said.
    info.frameCount = std::max<int64_t>(info.frameCount, shownFrame + 1);
    // If the file gave no count and the last picture was 89, the count becomes 90 and frame()
    // reports 90, one past the last index. After a failed opening both are 0.
    shownFrame = info.frameCount;
    if (loopPointReached.HasSubscribers())
        loopPointReached.Raise(this);
}

void VideoPlayer::Prepare()
{
    if (decoder)
        return;
    ended = false;
    clock = 0;
    shownFrame = -1;
    info = {};
    std::unique_ptr<VideoDecoder> made = VideoDecoder::Make();
    if (!made) {
        Fail("no video decoder is installed");
        return;
    }
    std::string error;
    if (!made->Open(File(), error)) {
        Fail(error);
        return;
    }
    // The member is set only once Open has succeeded, so isPrepared stays false for a movie that
    // could not be opened.
    decoder = std::move(made);
    info = decoder->info();
    picture = std::make_shared<CpuImage>();
    picture->width = info.width;
    picture->height = info.height;
    picture->pixels.assign(size_t(info.width) * size_t(info.height) * 4, 0);
    if (targetImage) {
        targetImage->image = picture;
        targetImage->texture = nullptr;
    }
    sound = decoder->Sound();
}

void VideoPlayer::Play()
{
    if (ended)
        return;
    Prepare();
    if (!decoder)
        return;
    if (!playing && sound && audioOutput) {
        audioOutput->clip = sound;
        audioOutput->mute = mute;
        // A clock above 0 means playback was paused part-way, so the sound resumes instead of
        // starting over.
        if (clock > 0)
            audioOutput->UnPause();
        else
            audioOutput->Play();
    }
    playing = true;
}

void VideoPlayer::Pause()
{
    playing = false;
    if (audioOutput && sound)
        audioOutput->Pause();
}

void VideoPlayer::Stop()
{
    playing = false;
    ended = false;
    // Without a decoder the next Prepare opens the file again, and that is where the clock and
    // frame are reset.
    decoder.reset();
    if (audioOutput && sound)
        audioOutput->Stop();
}

void VideoPlayer::Advance(double seconds)
{
    if (!playing || !decoder)
        return;
    clock += seconds;
    const double fps = info.fps > 0 ? info.fps : 30.0;
    // Picture n is due at n / fps seconds. At 30 fps a clock of 0.11 s gives 3, so a player still
    // at -1 decodes pictures 0 to 3 in this one call and raises the version once.
    const int64_t due = int64_t(std::floor(clock * fps));
    bool changed = false;
    while (shownFrame < due) {
        if (!decoder->NextFrame(picture->pixels)) {
            // This path returns before the increment below, so pictures decoded earlier in this
            // call are announced here.
            if (changed)
                ++picture->version;
            decoder.reset();
            End();
            return;
        }
        ++shownFrame;
        changed = true;
    }
    if (changed)
        ++picture->version;
}

void VideoPlayer::Start()
{
    if (playOnAwake)
        Play();
}

void VideoPlayer::Update()
{
    // Unscaled time keeps the movie at its own speed when game time is slowed or stopped.
    Advance(Time::unscaledDeltaTime());
}

void VideoPlayer::OnDestroy()
{
    Stop();
}

void VideoPlayer::Describe(Reflect::Fields<VideoPlayer>& f)
{
    using R = VideoPlayer;
    f.Base<Component>();
    f("source", &R::source)("clip", &R::clip)("url", &R::url)("playOnAwake", &R::playOnAwake);
    f("renderMode", &R::renderMode)("targetImage", &R::targetImage)("audioOutput", &R::audioOutput)("mute", &R::mute);
    f.Op("Play", &R::Play);
    f.Op("Pause", &R::Pause);
    f.Op("Stop", &R::Stop);
}

void RegisterVideoComponents(AssetDatabase& database)
{
    Reflect::Register(Reflect::TypeOf<VideoPlayer>());
    database.RegisterLoader(Reflect::TypeOf<VideoClip>(), [](const std::filesystem::path&, const std::string& path) {
        auto clip = std::make_shared<VideoClip>();
        clip->path = path;
        return std::static_pointer_cast<void>(clip);
    });
}

} // namespace Platform
