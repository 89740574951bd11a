/*
 * Turns a play time into a clip time and a clip time into the value of a bone track. WrapClipTime
 * loops, reflects or clamps the time; ClipTrack::Sample finds the two keys around it and blends
 * them as the track's interpolation says. Rotations are stored as x, y, z, w in a vec4 and go
 * through ToQuat and FromQuat wherever quaternion arithmetic is needed. Nothing here keeps state
 * between calls.
 */
#include "Platform/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/PortableMath.h"

namespace Platform {

float WrapClipTime(float time, float length, WrapMode mode)
{
    // Written as a negation so that a length that isn't a number ends here too.
    if (!(length > 0.0f))
        return 0.0f;
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time, so negative results are moved up by one length. With a
        // length of 2, 5 gives 1 and -0.5 gives 1.5; exactly 2 gives 0, the start and not the last
        // key.
        const float wrapped = std::fmod(time, length);
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    case WrapMode::PingPong: {
        // One cycle is there and back, twice the length. With a length of 2, a time of 3 lies on
        // the way back and gives 4 - 3 = 1.
        float cycle = std::fmod(time, 2.0f * length);
        if (cycle < 0.0f)
            cycle += 2.0f * length;
        return cycle <= length ? cycle : 2.0f * length - cycle;
    }
    default:
        return std::clamp(time, 0.0f, length);
    }
}

namespace {

glm::quat ToQuat(const glm::vec4& v)
{
    // glm's constructor takes w first, while the tracks store it last.
    return glm::quat(v.w, v.x, v.y, v.z);
}

glm::vec4 FromQuat(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

// The shorter-arc spherical interpolation, normalized; the same bits on every processor, as a camera or an effect
// carried by an animated node is part of a stored frame.
glm::vec4 SlerpValues(const glm::vec4& a, const glm::vec4& b, float t)
{
    glm::quat qa = glm::normalize(ToQuat(a));
    glm::quat qb = glm::normalize(ToQuat(b));
    // q and -q are the same rotation; turning one of them over makes the blend take the shorter
    // way round.
    if (glm::dot(qa, qb) < 0.0f)
        qb = -qb;
    return FromQuat(glm::normalize(PortableMath::Slerp(qa, qb, t)));
}

} // namespace

glm::vec4 ClipTrack::Sample(float time) const
{
    const size_t keys = times.size();
    // A cubic key takes three values with its own value in the middle: key 1 is at 1 * 3 + 1 = 4.
    const size_t stride = interpolation == Interpolation::CubicSpline ? 3 : 1;
    const size_t valueOffset = interpolation == Interpolation::CubicSpline ? 1 : 0;
    // A track without keys, or with fewer values than its keys need, gives the neutral value of
    // its property: scale 1, no rotation, no translation.
    if (keys == 0 || values.size() < keys * stride)
        return property == Property::Scale      ? glm::vec4(1.0f)
               : property == Property::Rotation ? glm::vec4(0, 0, 0, 1)
                                                : glm::vec4(0.0f);
    auto valueAt = [&](size_t key) { return values[key * stride + valueOffset]; };
    auto finish = [&](const glm::vec4& v) {
        return property == Property::Rotation ? FromQuat(glm::normalize(ToQuat(v))) : v;
    };
    // The two early returns hold the end values, and they also make sure that a key k + 1 exists
    // below.
    if (keys == 1 || time <= times.front())
        return finish(valueAt(0));
    if (time >= times.back())
        return finish(valueAt(keys - 1));
    // The key at or before `time`: times[k] <= time < times[k + 1].
    const size_t k = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
    const float t0 = times[k];
    const float t1 = times[k + 1];
    const float span = t1 - t0;
    const float u = span > 0.0f ? (time - t0) / span : 0.0f;
    switch (interpolation) {
    case Interpolation::Step:
        return finish(valueAt(k));
    case Interpolation::Linear:
        if (property == Property::Rotation)
            return SlerpValues(valueAt(k), valueAt(k + 1), u);
        return valueAt(k) + (valueAt(k + 1) - valueAt(k)) * u;
    case Interpolation::CubicSpline: {
        // Hermite spline with tangents scaled by the key interval.
        const glm::vec4 p0 = values[k * 3 + 1];
        const glm::vec4 m0 = values[k * 3 + 2] * span;
        const glm::vec4 p1 = values[(k + 1) * 3 + 1];
        const glm::vec4 m1 = values[(k + 1) * 3] * span;
        const float u2 = u * u;
        const float u3 = u2 * u;
        const glm::vec4 v =
            (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * m1;
        return finish(v);
    }
    }
    return finish(valueAt(k));
}

glm::quat ClipTrack::SampleRotation(float time) const
{
    return ToQuat(Sample(time));
}

const ClipTrack* AnimationClip::FindTrack(std::string_view bone, ClipTrack::Property property) const
{
    if (!tracks)
        return nullptr;
    // The first match wins. The pointer is valid only while the shared tracks live.
    for (const ClipTrack& track : tracks->tracks)
        if (track.property == property && track.bone == bone)
            return &track;
    return nullptr;
}

} // namespace Platform
