#pragma once
// An animation clip: keyed bone tracks read from a model file ("model.glb#ClipName" names one clip of a file).
#include <memory>
#include <string>

#include "Platform/Assets/Resource.h"

namespace Platform {

class AnimationClip : public Resource {
public:
    std::string name;     // the clip's own name
    float length = 0;     // seconds at speed 1
    float frameRate = 60; // keys per second it was made at
    int wrapMode = 0;     // Default 0, Once 1, Loop 2, PingPong 4, ClampForever 8
    // The sampled tracks, filled by the animation module's loader; shared by every copy of the clip.
    std::shared_ptr<const void> tracks;

    static void Describe(Reflect::Fields<AnimationClip>& f) { f.Base<Resource>(); }
};

} // namespace Platform
