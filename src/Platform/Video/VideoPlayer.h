#pragma once
// Playing a video onto the interface: a VideoPlayer decodes a movie file frame by frame in step with real time,
// shows each picture on a RawImage and plays the movie's sound through an AudioSource. The decoding itself is the
// device layer's (VideoDecoder); without a decoder, or with a file that can't be read, the player reports an error
// and ends at once. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/Resource.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/DrawList2D.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {

class AssetDatabase;
class AudioSource;
class RawImage;

// A movie file named by the data (its path is all it holds; the player opens it).
class VideoClip : public Resource
{
public:
    static void Describe(Reflect::Fields<VideoClip>& f) { f.Base<Resource>(); }
};

// Reads one movie: its pictures in order as RGBA, and its whole sound track.
class VideoDecoder
{
public:
    struct Info
    {
        int width = 0;
        int height = 0;
        double fps = 0;
        int64_t frameCount = 0; // 0 when the file does not say
    };

    virtual ~VideoDecoder() = default;
    // False, with `error` saying why, when the file can't be read as a movie.
    virtual bool Open(const std::filesystem::path& file, std::string& error) = 0;
    virtual Info info() const = 0;
    // The next picture, `width` × `height` × 4 bytes, rows from the top; false at the end of the movie.
    virtual bool NextFrame(std::vector<uint8_t>& rgba) = 0;
    // The sound track as one clip, or null when the movie has none.
    virtual std::shared_ptr<AudioClip> Sound() = 0;

    using Factory = std::function<std::unique_ptr<VideoDecoder>()>;
    // The device layer installs its decoder; null removes it.
    static void SetFactory(Factory factory);
    // A new decoder, or null when none is installed.
    static std::unique_ptr<VideoDecoder> Make();
};

VELLMOR_ENUM(VideoSource, int32_t, VideoClip, Url)
VELLMOR_ENUM(VideoRenderMode, int32_t, CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly)

class VideoPlayer : public Component
{
    VELLMOR_COMPONENT(VideoPlayer)
public:
    VideoSource source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip;
    // A file path or a "file://" address; a relative path is found under the assets folder.
    std::string url;
    bool playOnAwake = true; // prepares and plays before the component's first step
    VideoRenderMode renderMode = VideoRenderMode::MaterialOverride;
    Ref<RawImage> targetImage;    // shows the pictures
    Ref<AudioSource> audioOutput; // plays the sound track
    bool mute = false;

    // Raised once when the last picture has been shown, and when the movie can't be played (after the error).
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

    // Opens the movie; on failure logs an error, raises errorReceived and then loopPointReached.
    void Prepare();
    // Prepares when needed, then plays from where it stands; nothing once the movie has ended.
    void Play();
    void Pause();
    // Stops and closes the movie; the picture stays, and Play starts it again from the beginning.
    void Stop();

    bool isPrepared() const { return decoder != nullptr; }
    bool isPlaying() const { return playing; }
    // The picture now shown (0 is the first; -1 before any).
    int64_t frame() const { return shownFrame; }
    // The movie's pictures; 0 until prepared.
    uint64_t frameCount() const { return uint64_t(info.frameCount); }
    const std::shared_ptr<CpuImage>& texture() const { return picture; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Decodes the pictures due after `seconds` more of playing (the frame loop passes real time).
    void Advance(double seconds);

    static void Describe(Reflect::Fields<VideoPlayer>& f);

private:
    std::filesystem::path File() const;
    void Fail(const std::string& error);
    void End();

    std::unique_ptr<VideoDecoder> decoder;
    VideoDecoder::Info info;
    std::shared_ptr<CpuImage> picture;
    std::shared_ptr<AudioClip> sound;
    bool playing = false;
    bool ended = false;
    double clock = 0; // seconds played
    int64_t shownFrame = -1;
};

// Makes the video player known to scene files, and VideoClip loadable from `database` (by path; the player
// opens the file).
void RegisterVideoComponents(AssetDatabase& database);

} // namespace Platform
