/*
 * Decodes a movie file with FFmpeg, the pictures one by one and the sound in one go. Open finds
 * the picture stream, sets up its codec and the RGBA converter, then decodes the sound track
 * through a second opening of the file. After that each NextFrame asks the codec for a picture,
 * feeds it packets until one comes, and converts it into the caller's buffer. Codec, frame, packet
 * and converter are made once and reused for each picture, so NextFrame may be called only after
 * an Open that returned true. RegisterVideoDecoder hands the factory function to the platform
 * layer.
 */
#include "Devices/Video/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

#include "Devices/Audio/OpenAlOutput.h"

namespace Devices {

namespace {

std::string ErrorText(int code)
{
    // av_strerror writes a generic text even for a code it doesn't know, so its return value isn't
    // needed.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// The deleters here let unique_ptr own FFmpeg's C objects. Except for sws_freeContext, FFmpeg's
// closing functions take the address of a pointer and null it; they get the address of the
// by-value parameter, which is why it isn't const.
struct FormatCloser
{
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser
{
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFree
{
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Finds, fills and opens the decoder for one stream, of pictures or of sound. On failure it
// returns null with the reason in `error`, and the unique_ptr frees a half-made context. The
// stream's parameters have to be in the context before avcodec_open2, as the decoder is set up
// from them.
std::unique_ptr<AVCodecContext, CodecCloser> OpenCodec(AVStream* stream, std::string& error)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for its codec";
        return nullptr;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        error = "its codec parameters can't be read";
        return nullptr;
    }
    if (const int code = avcodec_open2(context.get(), codec, nullptr); code < 0) {
        error = ErrorText(code);
        return nullptr;
    }
    return context;
}

class MovieDecoder : public Platform::VideoDecoder
{
public:
    // Returns false with the reason in `error` at the first step that fails for the pictures.
    // Sound is optional: when DecodeSound gives null, the movie still opens and Sound() returns
    // null.
    bool Open(const std::filesystem::path& file, std::string& error) override
    {
        AVFormatContext* opened = nullptr;
        if (const int code = avformat_open_input(&opened, file.c_str(), nullptr, nullptr); code < 0) {
            error = ErrorText(code);
            return false;
        }
        // Ownership starts only after a successful opening; on failure avformat_open_input has
        // already freed what it made.
        format.reset(opened);
        if (const int code = avformat_find_stream_info(format.get(), nullptr); code < 0) {
            error = ErrorText(code);
            return false;
        }
        videoStream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream < 0) {
            error = "it holds no pictures";
            return false;
        }
        AVStream* stream = format->streams[videoStream];
        video = OpenCodec(stream, error);
        if (!video)
            return false;
        movie.width = video->width;
        movie.height = video->height;
        const AVRational rate = av_guess_frame_rate(format.get(), stream, nullptr);
        movie.fps = rate.den > 0 ? av_q2d(rate) : 30.0;
        // Not every container states its number of frames; 0 means unknown. The count is then
        // estimated from the duration, which is in units of AV_TIME_BASE (microseconds): 12500000
        // at 24 pictures a second gives 12.5 * 24 = 300.
        movie.frameCount = stream->nb_frames;
        if (movie.frameCount <= 0 && format->duration > 0)
            movie.frameCount = int64_t(double(format->duration) / AV_TIME_BASE * movie.fps);
        // Source and target have the same size, so only the pixel format changes.
        scale.reset(sws_getContext(movie.width, movie.height, video->pix_fmt, movie.width, movie.height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        frame.reset(av_frame_alloc());
        packet.reset(av_packet_alloc());
        if (!scale || !frame || !packet) {
            error = "its pictures can't be converted";
            return false;
        }
        // Comes last, so that a file whose pictures can't be shown doesn't cost the decoding of
        // its sound.
        soundTrack = DecodeSound(file);
        return true;
    }

    Info info() const override { return movie; }

    bool NextFrame(std::vector<uint8_t>& rgba) override
    {
        // The codec is asked first and fed only when it answers EAGAIN: a packet may give no
        // picture yet, because the codec holds pictures back to reorder them, or it may give more
        // than one.
        while (true) {
            const int received = avcodec_receive_frame(video.get(), frame.get());
            if (received == 0) {
                Convert(rgba);
                return true;
            }
            // The end of the movie and a decoding error look the same to the caller: no more
            // pictures.
            if (received == AVERROR_EOF)
                return false;
            if (received != AVERROR(EAGAIN))
                return false;
            // After the flush there is no input left to give, so a codec that still wants some
            // ends the movie instead of keeping the loop turning.
            if (flushed)
                return false;
            if (!FeedVideo())
                return false;
        }
    }

    std::shared_ptr<Platform::AudioClip> Sound() override { return soundTrack; }

private:
    // Sends the next packet of the picture stream to its decoder; at the end of the file, the flush.
    bool FeedVideo()
    {
        // Packets of other streams, the sound among them, are read and dropped. The codec keeps
        // its own reference to the data it was sent, so the packet is released before the method
        // returns or reads the next one into it.
        while (av_read_frame(format.get(), packet.get()) >= 0) {
            const bool ours = packet->stream_index == videoStream;
            const int sent = ours ? avcodec_send_packet(video.get(), packet.get()) : 0;
            av_packet_unref(packet.get());
            if (ours)
                return sent >= 0 || sent == AVERROR(EAGAIN);
        }
        flushed = true;
        // A null packet tells the codec that the input is over: it then hands out the pictures it
        // held back and after them AVERROR_EOF.
        return avcodec_send_packet(video.get(), nullptr) >= 0;
    }

    void Convert(std::vector<uint8_t>& rgba)
    {
        // Four bytes a pixel in rows without padding: 640 x 360 gives a stride of 2560 and 921600
        // bytes. A caller that passes the same buffer again pays for no new allocation.
        rgba.resize(size_t(movie.width) * size_t(movie.height) * 4);
        uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {movie.width * 4, 0, 0, 0};
        sws_scale(scale.get(), frame->data, frame->linesize, 0, movie.height, planes, strides);
        av_frame_unref(frame.get());
    }

    // The whole sound track as 16-bit stereo at its own rate, read through a second opening of the file.
    static std::shared_ptr<Platform::AudioClip> DecodeSound(const std::filesystem::path& file)
    {
        // The second opening has its own read position; reading through the sound with `format`
        // would use up the packets that FeedVideo still needs.
        AVFormatContext* opened = nullptr;
        if (avformat_open_input(&opened, file.c_str(), nullptr, nullptr) < 0)
            return nullptr;
        std::unique_ptr<AVFormatContext, FormatCloser> input(opened);
        if (avformat_find_stream_info(input.get(), nullptr) < 0)
            return nullptr;
        const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0)
            return nullptr;
        std::string error;
        auto audio = OpenCodec(input->streams[index], error);
        if (!audio)
            return nullptr;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        // Only the channel layout and the sample format are converted. Input and output rate are
        // the same, so the clip is made with the codec's rate below.
        if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, audio->sample_rate, &audio->ch_layout,
                                audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            swr_free(&resampler);
            return nullptr;
        }
        std::vector<int16_t> pcm;
        std::unique_ptr<AVFrame, FrameFree> decoded(av_frame_alloc());
        std::unique_ptr<AVPacket, PacketFree> data(av_packet_alloc());
        // Appends all the sound the codec has ready to `pcm`. swr_get_out_samples gives an upper
        // bound, so the vector grows to that first and is then cut to what was made. Counts are
        // per channel, hence the doubling for stereo: with room for 1056 and 1024 made, it grows
        // by 2112 values and keeps 2048. A failed conversion (negative) keeps none.
        auto drain = [&] {
            while (avcodec_receive_frame(audio.get(), decoded.get()) == 0) {
                const int room = swr_get_out_samples(resampler, decoded->nb_samples);
                const size_t at = pcm.size();
                pcm.resize(at + size_t(room) * 2);
                uint8_t* out = reinterpret_cast<uint8_t*>(pcm.data() + at);
                const int made = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(decoded->extended_data),
                                             decoded->nb_samples);
                pcm.resize(at + size_t(std::max(made, 0)) * 2);
                av_frame_unref(decoded.get());
            }
        };
        while (av_read_frame(input.get(), data.get()) >= 0) {
            if (data->stream_index == index && avcodec_send_packet(audio.get(), data.get()) >= 0)
                drain();
            av_packet_unref(data.get());
        }
        // The flush again: without it the last samples held in the codec would be missing from the
        // clip.
        avcodec_send_packet(audio.get(), nullptr);
        drain();
        const int rate = audio->sample_rate;
        swr_free(&resampler);
        if (pcm.empty())
            return nullptr;
        return MakeAudioClip(std::move(pcm), 2, rate, file.filename().string() + " (sound)");
    }

    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> video;
    std::unique_ptr<SwsContext, ScaleFree> scale;
    std::unique_ptr<AVFrame, FrameFree> frame;
    std::unique_ptr<AVPacket, PacketFree> packet;
    int videoStream = -1;
    bool flushed = false;
    Info movie;
    std::shared_ptr<Platform::AudioClip> soundTrack;
};

} // namespace

std::unique_ptr<Platform::VideoDecoder> MakeMovieDecoder()
{
    return std::make_unique<MovieDecoder>();
}

void RegisterVideoDecoder()
{
    // FFmpeg's log level is one setting for the whole process, so this quiets its other uses too.
    av_log_set_level(AV_LOG_ERROR);
    Platform::VideoDecoder::SetFactory(&MakeMovieDecoder);
}

} // namespace Devices
