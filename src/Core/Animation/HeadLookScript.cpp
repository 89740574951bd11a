/*
 * Bends chains of bones towards a world point, a little further in each fixed step. Start stores
 * each chain's reference directions and rest rotations, which BendSegment later measures and bends
 * against. A step puts back the remembered animated rotations, notes where the non-affected joints
 * point, bends the chains in list order, then turns those joints back. The touched list links one
 * step to the next: a bone must be remembered before it is written, and what was written is
 * recorded after the last change. Directions and angles are worked out in the frame of the chain's
 * parent bone, the turns applied in world space.
 */
#include "Core/Animation/HeadLookScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "Core/Manager/Ovak.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Scene/PortableMath.h"
#include "Platform/Scene/Time.h"

namespace Ovak3D {

namespace {

// The bones turned here carry whatever a move sticks to them, and stored frames hold those: the trigonometry is
// the same on every processor.
namespace PM = Platform::PortableMath;

constexpr float degrees = 57.29577951308232f;

float Clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

glm::vec3 Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

// A near-zero n gives zero, so subtracting the projection then leaves v unchanged instead of
// dividing by nothing.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& n)
{
    const float nn = glm::dot(n, n);
    return nn < std::numeric_limits<float>::epsilon() ? glm::vec3(0.0f) : n * (glm::dot(v, n) / nn);
}

float Angle(const glm::vec3& a, const glm::vec3& b)
{
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine of two parallel vectors just past 1, which is outside the
    // domain of the arc cosine; hence the clamp.
    return PM::Acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * degrees;
}

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis)
{
    const glm::vec3 unit = Normalized(axis);
    if (unit == glm::vec3(0.0f))
        return glm::quat(1, 0, 0, 0);
    return PM::AngleAxis(angleDegrees / degrees, unit);
}

// The rotation that turns +z onto `forward` and +y as near `up` as it can.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    const glm::vec3 z = Normalized(forward);
    if (z == glm::vec3(0.0f))
        return glm::quat(1, 0, 0, 0);
    glm::vec3 x = Normalized(glm::cross(up, z));
    // Forward and up are parallel here, so any sideways axis will do; the 0.9 test picks a world
    // axis that is not nearly parallel to z.
    if (x == glm::vec3(0.0f))
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z));
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f))
        return glm::quat(1, 0, 0, 0);
    const float d = glm::dot(a, b);
    // Near-equal directions give the exact identity, which Step compares against to leave a joint
    // alone.
    if (d >= 1.0f - 1e-7f)
        return glm::quat(1, 0, 0, 0);
    // For opposite directions the cross product vanishes and the formula below would normalize a
    // zero quaternion, so this makes a half turn about some axis perpendicular to a.
    if (d <= -1.0f + 1e-7f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(glm::vec3(0, 1, 0), a);
        return PM::AngleAxis(3.14159265f, glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    // Normalizing (1 + cos, cross) yields the half-angle quaternion without trigonometry: at 90
    // degrees w is 1 and the vector part has length 1, so w becomes 0.707, the cosine of 45
    // degrees.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// Spherical interpolation of directions (angle and length), the factor clamped to [0, 1].
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    t = Clamp01(t);
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f)
        return a + (b - a) * t;
    const glm::vec3 na = a / la;
    const glm::vec3 nb = b / lb;
    const float d = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float theta = PM::Acos(d) * t;
    // The part of nb perpendicular to na spans the arc. It vanishes for parallel directions, which
    // are blended linearly, and for opposite ones, which need an arbitrary perpendicular.
    glm::vec3 across = nb - na * d;
    if (glm::dot(across, across) < 1e-12f) {
        if (d > 0)
            return (na + (nb - na) * t) * (la + (lb - la) * t);
        across = glm::cross(na, std::abs(na.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    }
    across = glm::normalize(across);
    return (na * PM::Cos(theta) + across * PM::Sin(theta)) * (la + (lb - la) * t);
}

// The normal keeps its direction and the tangent gives way; a tangent parallel to the normal ends
// up as zero.
void OrthoNormalize(glm::vec3& normal, glm::vec3& tangent)
{
    normal = Normalized(normal);
    tangent = Normalized(tangent - normal * glm::dot(normal, tangent));
}

glm::quat ParentRotation(const Platform::Transform& bone)
{
    return bone.parent() ? bone.parent()->rotation() : glm::quat(1, 0, 0, 0);
}

// The bend asked for by a look angle, before easing.
float Bend(float angle, const BendingSegment& s)
{
    const float sign = (s.bendingMultiplier >= 0 ? 1.0f : -1.0f) * (angle >= 0 ? 1.0f : -1.0f);
    const float magnitude = std::abs(angle);
    // The larger of two demands wins. With the default settings an angle of 60 gives max(42, 30) =
    // 42, while 110 gives max(77, 80) = 80, because the look may lag by no more than 30. An angle
    // of -60 gives -42. maxBendingAngle must not be negative, or the bounds of the clamp below
    // cross.
    const float bent = std::max(std::abs(s.bendingMultiplier) * std::max(0.0f, magnitude - s.thresholdAngleDifference),
                                magnitude - s.maxAngleDifference);
    return std::clamp(sign * bent, -s.maxBendingAngle, s.maxBendingAngle);
}

// A joint without children yields zero, for which FromToRotation returns the identity, so Step
// does not turn it.
glm::vec3 Pointing(const Platform::Transform& joint)
{
    if (joint.childCount() == 0)
        return glm::vec3(0.0f);
    return joint.GetChild(0)->position() - joint.position();
}

} // namespace

void HeadLookScript::Describe(Reflect::Fields<HeadLookScript>& f)
{
    using R = HeadLookScript;
    f.Base<Platform::Component>();
    f("rootNode", &R::rootNode)("segments", &R::segments)("nonAffectedJoints", &R::nonAffectedJoints);
    f("headLookVector", &R::headLookVector)("headUpVector", &R::headUpVector)("target", &R::target);
    f("effect", &R::effect)("overrideAnimation", &R::overrideAnimation);
}

float HeadLookScript::AngleAroundAxis(const glm::vec3& dirA, const glm::vec3& dirB, const glm::vec3& axis)
{
    const glm::vec3 a = dirA - Project(dirA, axis);
    const glm::vec3 b = dirB - Project(dirB, axis);
    const float angle = Angle(a, b);
    // The cross product follows the axis for a right-handed turn: about +y, going from +z to +x
    // gives +90 and the reverse -90.
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

void HeadLookScript::Start()
{
    // Must be settled before the loop, since StartSegment dereferences rootNode.
    if (!rootNode)
        rootNode = &transform();
    for (BendingSegment& segment : segments)
        StartSegment(segment);
}

void HeadLookScript::StartSegment(BendingSegment& segment)
{
    Platform::Transform* first = segment.firstTransform.Get();
    Platform::Transform* last = segment.lastTransform.Get();
    // A chain length of 0 makes BendSegment skip a chain that lacks an end.
    if (!first || !last) {
        segment.chainLength = 0;
        segment.origRotations.clear();
        return;
    }
    Platform::Skeleton::PoseBonesOf(last);
    // Takes world directions into the frame of the first bone's parent, so the references turn
    // along with the body.
    const glm::quat p = glm::inverse(ParentRotation(*first));
    const glm::quat rootRotation = rootNode->rotation();
    segment.referenceLookDir = p * rootRotation * Normalized(headLookVector);
    segment.referenceUpDir = p * rootRotation * Normalized(headUpVector);
    segment.dirUp = segment.referenceUpDir;
    segment.angleH = 0;
    segment.angleV = 0;

    // Gathered from the last bone upwards and reversed below: for spine, neck, head the walk
    // yields head, neck, spine, the length is 3 and index 0 holds the spine. If first is not an
    // ancestor of last, the walk ends at the topmost bone.
    std::vector<glm::quat> upwards{last->localRotation};
    for (const Platform::Transform* bone = last; bone != first && bone->parent(); bone = bone->parent())
        upwards.push_back(bone->parent()->localRotation);
    segment.chainLength = static_cast<int32_t>(upwards.size());
    segment.origRotations.assign(upwards.rbegin(), upwards.rend());
}

void HeadLookScript::FixedUpdate()
{
    const float stepTime = static_cast<float>(Platform::Time::deltaTime());
    // Returning here also leaves the touched list alone, so the bones keep the last look until the
    // next real step undoes it.
    if (stepTime == 0.0f || Ovak::IsPaused())
        return;
    Step(stepTime);
}

void HeadLookScript::Step(float stepTime)
{
    // Posing comes before the restore, which compares the rotations the bones hold at that moment.
    for (const BendingSegment& segment : segments)
        Platform::Skeleton::PoseBonesOf(segment.lastTransform.Get());
    for (const NonAffectedJoints& joint : nonAffectedJoints)
        Platform::Skeleton::PoseBonesOf(joint.joint.Get());
    RestoreAnimatedPose();

    std::vector<glm::vec3> before;
    // Measured between restore and bend, so it sees the animated pose. Missing joints add a zero
    // entry to keep the indices aligned.
    for (const NonAffectedJoints& joint : nonAffectedJoints)
        before.push_back(joint.joint ? Pointing(*joint.joint) : glm::vec3(0.0f));

    for (BendingSegment& segment : segments)
        BendSegment(segment, stepTime);

    for (size_t j = 0; j < nonAffectedJoints.size(); ++j) {
        Platform::Transform* joint = nonAffectedJoints[j].joint.Get();
        if (!joint)
            continue;
        const glm::vec3 after = Pointing(*joint);
        // The joint's effect is the share of the look it keeps: 0 turns it fully back to the
        // animated direction, 1 leaves it where the bend put it.
        const glm::quat turn = FromToRotation(after, Slerp(before[j], after, nonAffectedJoints[j].effect));
        if (turn == glm::quat(1, 0, 0, 0))
            continue;
        Remember(*joint);
        joint->SetRotation(turn * joint->rotation());
    }
    RecordWritten();
}

void HeadLookScript::BendSegment(BendingSegment& segment, float stepTime)
{
    Platform::Transform* first = segment.firstTransform.Get();
    Platform::Transform* last = segment.lastTransform.Get();
    if (!first || !last || segment.chainLength <= 0)
        return;
    if (overrideAnimation) {
        Platform::Transform* bone = last;
        // The index runs down while the walk goes up, because origRotations is ordered from the
        // first bone to the last.
        for (int32_t i = segment.chainLength - 1; i >= 0 && bone; --i, bone = bone->parent()) {
            Remember(*bone);
            bone->localRotation = segment.origRotations[static_cast<size_t>(i)];
        }
    }

    const glm::quat r = ParentRotation(*first);
    const glm::vec3 g = glm::inverse(r) * Normalized(target - last->position());
    const glm::vec3 up = segment.referenceUpDir;
    const float h = AngleAroundAxis(segment.referenceLookDir, g, up);
    // The elevation of g over its own projection. With up +y and look +z, a target 45 degrees
    // above gives -45, and turning by a negative angle about right raises the look again.
    const float v = AngleAroundAxis(g - Project(g, up), g, glm::cross(up, g));
    const glm::vec3 right = glm::cross(up, segment.referenceLookDir);

    // The fraction of the remaining gap closed in this step: responsiveness 4 and a step of 0.02
    // close 8%, so a goal of 42 moves the angle from 0 to 3.36. The clamp prevents overshoot on
    // long steps.
    const float ease = Clamp01(stepTime * segment.responsiveness);
    segment.angleH += (Bend(h, segment) - segment.angleH) * ease;
    segment.angleV += (Bend(v, segment) - segment.angleV) * ease;

    glm::vec3 look = AngleAxis(segment.angleH, up) * AngleAxis(segment.angleV, right) * segment.referenceLookDir;
    glm::vec3 lookUp = up;
    OrthoNormalize(look, lookUp);
    segment.dirUp = Slerp(segment.dirUp, lookUp, stepTime * 5);
    // The eased up direction is no longer exactly perpendicular to the look, so it is squared up
    // again.
    OrthoNormalize(look, segment.dirUp);

    // A world-space turn from the reference orientation to the wanted one, not an absolute
    // orientation, so the animation's own motion stays underneath.
    const glm::quat lookRot = (r * LookRotation(look, segment.dirUp)) *
                              glm::inverse(r * LookRotation(segment.referenceLookDir, segment.referenceUpDir));
    // Children inherit their parents' turns, so equal shares add up: with effect 1 and three
    // bones, a 30 degree look turns each by 10 and the last ends up turned by 30. At effect 0 the
    // eased angles above have still been updated.
    const float share = effect / static_cast<float>(segment.chainLength);
    if (share <= 0.0f)
        return;
    const glm::quat turn = PM::Slerp(glm::quat(1, 0, 0, 0), glm::normalize(lookRot), std::min(share, 1.0f));
    Platform::Transform* bone = last;
    for (int32_t i = 0; i < segment.chainLength && bone; ++i, bone = bone->parent()) {
        Remember(*bone);
        bone->SetRotation(turn * bone->rotation());
    }
}

// ---- starting each step from the animated pose ---------------------------------------------------------------------

void HeadLookScript::RestoreAnimatedPose()
{
    // Exact equality is intended: a rotation that differs from the written one came from elsewhere
    // and is newer, so it stays.
    for (const Touched& entry : touched)
        if (Platform::Transform* bone = entry.bone.Get(); bone && bone->localRotation == entry.written)
            bone->localRotation = entry.animated;
    touched.clear();
}

void HeadLookScript::Remember(Platform::Transform& bone)
{
    // The first call in a step wins; a later one would store a rotation the look had already
    // changed.
    for (const Touched& entry : touched)
        if (entry.bone.Get() == &bone)
            return;
    touched.push_back({&bone, bone.localRotation, bone.localRotation});
}

// Reads the local rotations back because SetRotation was given world ones, and the next restore
// compares local values.
void HeadLookScript::RecordWritten()
{
    for (Touched& entry : touched)
        if (Platform::Transform* bone = entry.bone.Get())
            entry.written = bone->localRotation;
}

} // namespace Ovak3D
