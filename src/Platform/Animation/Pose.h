#pragma once
// Poses of a skeleton as plain data: the rig of a model (its bones, their rest placement and their left/right
// pairs), clips sampled into a pose, poses blended by weight, mirrored and stripped of root motion. No scene
// objects here; Skeleton (Skeleton.h) writes a pose into a model instance's bone nodes.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/AnimationClip.h"

namespace Platform {

class Model;

// The local placement of one bone relative to its parent.
struct BonePose
{
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
};

// One BonePose per bone of a rig, in the rig's order.
using Pose = std::vector<BonePose>;

// The bones of a model (every node of it), their rest pose and what mirroring and root motion need.
class Rig
{
public:
    Rig() = default;
    explicit Rig(const Model& model);

    std::vector<std::string> names;
    std::vector<int> parents;         // -1 for a root; a parent precedes its children
    Pose rest;                        // the file's placement of every bone
    std::vector<glm::mat4> restModel; // rest placement relative to the model's origin
    std::vector<int> mirrorOf;        // the bone on the other side ("LeftArm" <-> "RightArm"), or the bone itself
    int rootMotionBone = -1;          // whose translation is the root motion (see Rig(const Model&))

    size_t size() const { return names.size(); }
    int Find(std::string_view name) const; // -1 when there is none

    // The bone whose motion is the root motion: the skin's suggested skeleton root, else its first joint whose
    // parent is no joint, else the first root node. Set `rootMotionBone` to choose another.
    static int ChooseRootMotionBone(const Model& model);
    // The name of the bone on the other side: "Left"/"Right" (any case) anywhere in the name, or a side letter
    // set off by '.', '_', ' ' or '-' at the start or end ("Arm.L", "Arm_r", "L_Arm"). The name itself when it has
    // no side.
    static std::string MirrorName(std::string_view name);

    // The binding of a clip's tracks to these bones, made on first use and kept while the tracks live.
    const std::vector<int>& Binding(const std::shared_ptr<const ClipTracks>& tracks) const;

private:
    friend void MirrorPose(const Rig& rig, Pose& pose);
    // For each bone b with pair p: restModel[p]^-1 * M * restModel[b], M reflecting x. The mirrored placement of
    // b is M * (placement of p) * this, which deforms b's side as the reflection of p's deformation.
    std::vector<glm::mat4> mirrorCorrection;
    struct CachedBinding
    {
        std::weak_ptr<const ClipTracks> tracks;
        std::vector<int> bones;
    };
    mutable std::vector<CachedBinding> bindings;
    void BuildMirror();
};

// Samples `clip` at `clipTime` seconds into `pose`: bones that the clip animates get the clip's values, the others
// keep what `pose` held. `pose` must have one entry per bone of the rig.
void SampleClip(const Rig& rig, const AnimationClip& clip, float clipTime, Pose& pose);

// The root-motion bone's translation in the clip at `clipTime`, or its rest translation when no track moves it.
glm::vec3 SampleRootTranslation(const Rig& rig, const AnimationClip& clip, float clipTime);

// Weighted placements of one bone summed for their average: rotations are summed on the half of the sphere of the
// first one added, so that the average follows the shorter arc.
struct BoneBlend
{
    glm::vec3 translation{0.0f};
    glm::vec4 rotation{0.0f};
    glm::vec3 scale{0.0f};
    glm::quat reference{}; // the first rotation added
    float weight = 0.0f;   // the sum of the weights added

    // `first` says that `placement` is the first one added.
    void Add(const BonePose& placement, float w, bool first);
    // The sums divided by `total`, the rotation normalized (the first one added when the sum is zero).
    void Average(BonePose& into, float total) const;
};

// Accumulates weighted poses and gives their blend: translations and scales averaged, rotations averaged along the
// shorter arc and normalized. Weights need not sum to 1; they are normalized.
class PoseBlender
{
public:
    explicit PoseBlender(const Rig& rig);
    void Add(const Pose& pose, float weight);
    bool Empty() const { return total <= 0.0f; }
    // Writes the blend into `pose`; leaves it untouched when nothing was added.
    void Finish(Pose& pose) const;

private:
    const Rig& rig;
    std::vector<BoneBlend> bones;
    float total = 0.0f;
};

// Moves `into` towards `other` by `weight` (0 keeps `into`, 1 gives `other`); rotations along the shorter arc.
void BlendInto(Pose& into, const Pose& other, float weight);

// Reflects a pose in the character's plane (x = 0 of the model): each bone takes the reflected placement of its
// pair, so a left punch becomes a right punch.
void MirrorPose(const Rig& rig, Pose& pose);

// The placement of every bone relative to the model's origin.
std::vector<glm::mat4> ModelSpace(const Rig& rig, const Pose& pose);

} // namespace Platform
