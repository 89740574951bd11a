#pragma once
// A sound file (WAV, OGG, FLAC) as named by the data. The sound module's loader reads its length and format when it
// loads and decodes the samples when it is first played; without that loader (a run without devices) the clip
// carries only its path and a length of 0, and a source playing it ends at once.
#include <memory>

#include "Platform/Assets/Resource.h"

namespace Platform {

class AudioClip : public Resource
{
public:
    float length = 0;    // seconds
    int channels = 0;    // 1 mono, 2 stereo
    int frequency = 0;   // samples per second
    int64_t samples = 0; // sample frames
    // The sound device's own data (decoded samples, its buffer); null without a loader.
    std::shared_ptr<void> deviceData;

    static void Describe(Reflect::Fields<AudioClip>& f) { f.Base<Resource>(); }
};

} // namespace Platform
