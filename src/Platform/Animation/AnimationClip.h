#pragma once
// An animation clip: keyed bone tracks read from a model file ("model.glb#ClipName" names one clip of a file).
// Copying a clip is cheap: the copies share their tracks and may differ in name and wrap mode.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/Resource.h"

namespace Platform {

// How a clip behaves past its end. `Default` defers to the player's own mode; `Once` (= `Clamp`) plays to the end
// and stops (the legacy player rewinds the state; the state machine holds the last pose); `Loop` starts over;
// `PingPong` plays back and forth; `ClampForever` holds the last pose and keeps playing.
VELLMOR_ENUM(WrapMode, int32_t, Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8)

// The clip time shown at `time` seconds of play of a clip of `length` seconds: wrapped (Loop), reflected
// (PingPong) or clamped to [0, length] (every other mode). A length of 0 gives 0.
float WrapClipTime(float time, float length, WrapMode mode);

// The keyed values of one property of one bone.
struct ClipTrack
{
    VELLMOR_NESTED_ENUM(Property, uint8_t, Translation, Rotation, Scale)
    VELLMOR_NESTED_ENUM(Interpolation, uint8_t, Step, Linear, CubicSpline)

    std::string bone; // the node's name in its model (bones are bound by name, so a clip serves like skeletons)
    Property property = Property::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;      // ascending seconds
    std::vector<glm::vec4> values; // xyz (w unused) or a rotation as x, y, z, w; CubicSpline keeps three values
                                   // per key: in-tangent, value, out-tangent

    // The value at `time` seconds, held at the first and last keys outside them. Rotations come out normalized
    // (linear keys are slerped along the shorter arc).
    glm::vec4 Sample(float time) const;
    glm::vec3 SampleVector(float time) const { return glm::vec3(Sample(time)); }
    glm::quat SampleRotation(float time) const;
};

struct ClipTracks
{
    std::vector<ClipTrack> tracks;
};

class AnimationClip : public Resource
{
public:
    std::string name;     // the clip's own name
    float length = 0;     // seconds at speed 1 (the last key of its tracks)
    float frameRate = 60; // keys per second it was made at
    WrapMode wrapMode = WrapMode::Default;
    std::shared_ptr<const ClipTracks> tracks; // shared by every copy of the clip; null for a clip without data

    // The track of that bone and property, or null.
    const ClipTrack* FindTrack(std::string_view bone, ClipTrack::Property property) const;

    static void Describe(Reflect::Fields<AnimationClip>& f) { f.Base<Resource>(); }
};

} // namespace Platform
