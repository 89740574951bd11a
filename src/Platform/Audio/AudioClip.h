#pragma once
// A sound file (WAV, OGG, FLAC) as named by the data; the audio module decodes it when it is first played.
#include <memory>

#include "Platform/Assets/Resource.h"

namespace Platform {

class AudioClip : public Resource {
public:
    float length = 0;      // seconds, once decoded
    int channels = 0;
    int sampleRate = 0;
    std::shared_ptr<void> deviceData; // decoded samples held by the sound device

    static void Describe(Reflect::Fields<AudioClip>& f) { f.Base<Resource>(); }
};

} // namespace Platform
