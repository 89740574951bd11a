#pragma once
// The video decoder of the device layer: libavformat opens the movie, libavcodec decodes its pictures and sound,
// libswscale turns each picture into RGBA and libswresample the sound into 16-bit samples. The whole sound track is
// decoded when the movie is opened (the game's movies are short), the pictures one at a time as they fall due.
#include <memory>

#include "Platform/Video/VideoPlayer.h"

namespace Devices {

// A decoder for one movie.
std::unique_ptr<Platform::VideoDecoder> MakeMovieDecoder();
// Installs MakeMovieDecoder as the platform's video decoder.
void RegisterVideoDecoder();

} // namespace Devices
