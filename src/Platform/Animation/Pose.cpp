/*
 * Turns a model's nodes and its animation clips into poses, which are lists of local bone
 * placements that can be sampled, blended and mirrored. Everything is indexed by the rig's bone
 * order, which equals the model's node order, so a node index serves as a bone index. Clip tracks
 * name their bones as text, and the rig resolves those names once per set of tracks and caches the
 * indices. Sampling overwrites the animated bones of a pose the caller has already filled, for
 * example with the rest pose. Mirroring goes through model space and back to local placements,
 * using matrices prepared when the rig is built.
 */
#include "Platform/Animation/Pose.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>

#include "Platform/Animation/Model.h"
#include "Platform/Scene/PortableMath.h"

namespace Platform {

namespace {

const glm::mat4 kMirrorX = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));

// Splits a matrix without shear into translation, rotation and scale.
BonePose Decompose(const glm::mat4& m)
{
    // Inverse of BonePose::Matrix: the columns of the upper 3x3 are the rotated axes, so their
    // lengths are the scale and dividing by it leaves the rotation.
    BonePose out;
    out.translation = glm::vec3(m[3]);
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    out.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths are never negative, so a reflection shows up as a negative triple product. It is put
    // into x: for the matrix that negates x, the axes (-1,0,0), (0,1,0), (0,0,1) give -1, so
    // scale.x becomes -1 and the first column divides back to (1,0,0). quat_cast needs such a
    // proper rotation.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f)
        out.scale.x = -out.scale.x;
    glm::mat3 r;
    // An axis of zero length has no direction, so the unit axis stands in and the division by zero
    // is avoided.
    for (int i = 0; i < 3; ++i)
        r[i] = out.scale[i] != 0.0f ? axes[i] / out.scale[i] : glm::vec3(i == 0, i == 1, i == 2);
    out.rotation = glm::normalize(glm::quat_cast(r));
    return out;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters because tolower is undefined for negative values, which a plain
               // char may hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "Left" -> "Right" keeping the case pattern of the word replaced.
std::string SwapWord(std::string_view word, std::string_view to)
{
    // `word` must not be empty, since its first letter is read below. "LEFT" gives "RIGHT", "Left"
    // gives "Right", and any other pattern such as "lEFT" gives "right".
    const bool allUpper =
        std::all_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
    const bool firstUpper = std::isupper(static_cast<unsigned char>(word[0])) != 0;
    std::string out(to);
    for (size_t i = 0; i < out.size(); ++i) {
        const bool upper = allUpper || (i == 0 && firstUpper);
        out[i] = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(out[i]))
                                         : std::tolower(static_cast<unsigned char>(out[i])));
    }
    return out;
}

bool IsSeparator(char c)
{
    return c == '.' || c == '_' || c == ' ' || c == '-';
}

char OtherSide(char c)
{
    switch (c) {
    case 'L':
        return 'R';
    case 'R':
        return 'L';
    case 'l':
        return 'r';
    case 'r':
        return 'l';
    default:
        // Zero doubles as "no side letter", so callers can test the result as a condition.
        return 0;
    }
}

} // namespace

glm::mat4 BonePose::Matrix() const
{
    // Applied to a point from right to left: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

std::string Rig::MirrorName(std::string_view name)
{
    static constexpr std::string_view words[][2] = {{"left", "right"}, {"right", "left"}};
    // The leftmost match wins and the rest of the name is copied unchanged, so "LeftArm" becomes
    // "RightArm". Whole words are tried before side letters.
    for (size_t i = 0; i < name.size(); ++i)
        for (const auto& pair : words) {
            const std::string_view word = pair[0];
            if (i + word.size() <= name.size() && SameLetters(name.substr(i, word.size()), word))
                return std::string(name.substr(0, i)) + SwapWord(name.substr(i, word.size()), pair[1]) +
                       std::string(name.substr(i + word.size()));
        }
    // Two characters are the least that can hold a letter and its separator, and this also keeps
    // name[1] in range. The end is tested before the start, so "L_Arm_R" becomes "L_Arm_L".
    if (name.size() >= 2) {
        const char last = name.back();
        if (OtherSide(last) && IsSeparator(name[name.size() - 2]))
            return std::string(name.substr(0, name.size() - 1)) + OtherSide(last);
        const char first = name.front();
        if (OtherSide(first) && IsSeparator(name[1]))
            return OtherSide(first) + std::string(name.substr(1));
    }
    return std::string(name);
}

int Rig::ChooseRootMotionBone(const Model& model)
{
    if (!model.skins.empty()) {
        const ModelSkin& skin = model.skins.front();
        if (skin.skeleton >= 0)
            return skin.skeleton;
        // A root node's parent of -1 is not among the joints, so a joint that is a root node
        // qualifies here too.
        for (int joint : skin.joints) {
            const int parent = model.nodes[static_cast<size_t>(joint)].parent;
            if (std::find(skin.joints.begin(), skin.joints.end(), parent) == skin.joints.end())
                return joint;
        }
    }
    return model.roots.empty() ? -1 : model.roots.front();
}

Rig::Rig(const Model& model)
{
    for (const ModelNode& node : model.nodes) {
        names.push_back(node.name);
        parents.push_back(node.parent);
        rest.push_back({node.translation, node.rotation, node.scale});
    }
    // ModelSpace reads names (for the size) and parents, so both must be complete by now.
    // BuildMirror in turn needs restModel and mirrorOf.
    restModel = ModelSpace(*this, rest);
    mirrorOf.resize(names.size());
    for (size_t b = 0; b < names.size(); ++b) {
        // A mirrored name that matches no bone leaves the bone as its own pair, so mirrorOf always
        // holds a valid index.
        const int other = Find(MirrorName(names[b]));
        mirrorOf[b] = other >= 0 ? other : static_cast<int>(b);
    }
    rootMotionBone = ChooseRootMotionBone(model);
    BuildMirror();
}

void Rig::BuildMirror()
{
    // With the rest pose, MirrorPose computes M * restModel[p] * restModel[p]^-1 * M *
    // restModel[b]. The inner pair cancels and M * M is the identity, so the rest pose mirrors to
    // itself even when the two sides have differently oriented bone axes.
    mirrorCorrection.resize(size());
    for (size_t b = 0; b < size(); ++b)
        mirrorCorrection[b] = glm::inverse(restModel[static_cast<size_t>(mirrorOf[b])]) * kMirrorX * restModel[b];
}

int Rig::Find(std::string_view name) const
{
    // With duplicate names the lowest index wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

const std::vector<int>& Rig::Binding(const std::shared_ptr<const ClipTracks>& tracks) const
{
    // Result entry t is the bone of track t, or -1 when the rig has no bone of that name. The
    // cache changes even though the method is const, and the returned reference should be used
    // before the next call, which may erase or move entries.
    static const std::vector<int> none;
    if (!tracks)
        return none;
    // Neither owner ordering before the other means the same shared ownership. This compares
    // without locking, and the weak pointer keeps the control block from being reused, so new
    // tracks at an old address cannot match a stale entry.
    for (CachedBinding& cached : bindings)
        if (!cached.tracks.owner_before(tracks) && !tracks.owner_before(cached.tracks) && !cached.tracks.expired())
            return cached.bones;
    std::erase_if(bindings, [](const CachedBinding& cached) { return cached.tracks.expired(); });
    CachedBinding made{tracks, {}};
    for (const ClipTrack& track : tracks->tracks)
        made.bones.push_back(Find(track.bone));
    bindings.push_back(std::move(made));
    return bindings.back().bones;
}

void SampleClip(const Rig& rig, const AnimationClip& clip, float clipTime, Pose& pose)
{
    if (!clip.tracks)
        return;
    const std::vector<int>& bones = rig.Binding(clip.tracks);
    const std::vector<ClipTrack>& tracks = clip.tracks->tracks;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const int bone = bones[t];
        // Tracks for bones the rig lacks are skipped, as are bones beyond the end of a shorter
        // pose.
        if (bone < 0 || static_cast<size_t>(bone) >= pose.size())
            continue;
        BonePose& target = pose[static_cast<size_t>(bone)];
        switch (tracks[t].property) {
        case ClipTrack::Property::Translation:
            target.translation = tracks[t].SampleVector(clipTime);
            break;
        case ClipTrack::Property::Rotation:
            target.rotation = tracks[t].SampleRotation(clipTime);
            break;
        case ClipTrack::Property::Scale:
            target.scale = tracks[t].SampleVector(clipTime);
            break;
        }
    }
}

glm::vec3 SampleRootTranslation(const Rig& rig, const AnimationClip& clip, float clipTime)
{
    if (rig.rootMotionBone < 0)
        return glm::vec3(0.0f);
    const size_t bone = static_cast<size_t>(rig.rootMotionBone);
    if (clip.tracks) {
        const std::vector<int>& bones = rig.Binding(clip.tracks);
        // An unbound track's -1 turns into the largest size_t and so matches no bone. The first
        // translation track of the bone is the one used.
        for (size_t t = 0; t < bones.size(); ++t)
            if (static_cast<size_t>(bones[t]) == bone &&
                clip.tracks->tracks[t].property == ClipTrack::Property::Translation)
                return clip.tracks->tracks[t].SampleVector(clipTime);
    }
    return rig.rest[bone].translation;
}

void BoneBlend::Add(const BonePose& placement, float w, bool first)
{
    glm::quat q = placement.rotation;
    // q and -q are the same rotation but cancel in a sum: the identity stored as w = 1 and as w =
    // -1, each at weight 0.5, would add up to zero. Flipping the second to the reference's side
    // gives 1.
    if (first)
        reference = q;
    else if (glm::dot(reference, q) < 0.0f)
        q = -q;
    translation += placement.translation * w;
    rotation += glm::vec4(q.x, q.y, q.z, q.w) * w;
    scale += placement.scale * w;
    weight += w;
}

void BoneBlend::Average(BonePose& into, float total) const
{
    into.translation = translation / total;
    into.scale = scale / total;
    // The quaternion constructor takes w first, while the summed vec4 keeps it last.
    const glm::quat q(rotation.w, rotation.x, rotation.y, rotation.z);
    into.rotation = glm::length(rotation) > 0.0f ? glm::normalize(q) : reference;
}

// The rig is held by reference and must outlive the blender. The number of bones is fixed here.
PoseBlender::PoseBlender(const Rig& rig) : rig(rig), bones(rig.size()) {}

void PoseBlender::Add(const Pose& pose, float weight)
{
    // Written as a negation so that a NaN weight is rejected together with zero and negative ones.
    if (!(weight > 0.0f))
        return;
    const bool first = total <= 0.0f;
    for (size_t b = 0; b < rig.size() && b < pose.size(); ++b)
        bones[b].Add(pose[b], weight, first);
    total += weight;
}

void PoseBlender::Finish(Pose& pose) const
{
    // Guards the division by total. Weights 1 and 3 on translations x = 0 and x = 4 sum to 12, and
    // 12 / 4 gives x = 3. The sums are not reset, so more poses can be added afterwards.
    if (total <= 0.0f)
        return;
    pose.resize(rig.size());
    for (size_t b = 0; b < rig.size(); ++b)
        bones[b].Average(pose[b], total);
}

void BlendInto(Pose& into, const Pose& other, float weight)
{
    if (!(weight > 0.0f))
        return;
    // Bones of `into` beyond the end of `other` stay as they are.
    const size_t count = std::min(into.size(), other.size());
    // Weights above 1 act as 1, so there is no extrapolation.
    if (weight >= 1.0f) {
        std::copy(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(count), into.begin());
        return;
    }
    for (size_t b = 0; b < count; ++b) {
        BonePose& a = into[b];
        const BonePose& o = other[b];
        a.translation += (o.translation - a.translation) * weight;
        a.scale += (o.scale - a.scale) * weight;
        glm::quat target = o.rotation;
        if (glm::dot(a.rotation, target) < 0.0f)
            target = -target;
        a.rotation = glm::normalize(PortableMath::Slerp(a.rotation, target, weight));
    }
}

std::vector<glm::mat4> ModelSpace(const Rig& rig, const Pose& pose)
{
    std::vector<glm::mat4> out(rig.size());
    // One pass suffices because parents precede their children, so out[parent] is already final.
    // The pose needs an entry for each bone of the rig.
    for (size_t b = 0; b < rig.size(); ++b) {
        const glm::mat4 local = pose[b].Matrix();
        const int parent = rig.parents[b];
        out[b] = parent >= 0 ? out[static_cast<size_t>(parent)] * local : local;
    }
    return out;
}

void MirrorPose(const Rig& rig, Pose& pose)
{
    // All model-space placements are taken before the pose is written, because each bone reads its
    // pair, which may already have been overwritten.
    const std::vector<glm::mat4> world = ModelSpace(rig, pose);
    std::vector<glm::mat4> mirrored(rig.size());
    // The reflection here and the one inside the correction cancel in handedness. For a bone that
    // is its own pair with an identity rest placement, a shift to x = 0.2 becomes x = -0.2 with
    // its scale still positive.
    for (size_t b = 0; b < rig.size(); ++b)
        mirrored[b] = kMirrorX * world[static_cast<size_t>(rig.mirrorOf[b])] * rig.mirrorCorrection[b];
    // Back to local placements, relative to the mirrored parent and not the original one, so that
    // ModelSpace on the result gives the mirrored placements again.
    for (size_t b = 0; b < rig.size(); ++b) {
        const int parent = rig.parents[b];
        pose[b] =
            Decompose(parent >= 0 ? glm::inverse(mirrored[static_cast<size_t>(parent)]) * mirrored[b] : mirrored[b]);
    }
}

} // namespace Platform
