#pragma once
// The bones of a model instance in a scene: one scene object per node of the model, found by name, read and moved
// like any other transform. The animation players on the same object (Animator, ClipPlayer) do not touch the bones
// when they step: they mark the skeleton stale, and the pose is written into the bones only when something draws
// or asks for a bone (ApplyPose, Bone, BoneMatrices). Re-simulating ten frames therefore poses nothing.
//
// Code that reads bone transforms directly (hit boxes, head look) calls ApplyPose (or PoseBonesOf) first;
// changes it then makes to the bones (head look) stay until the players change the pose again.
#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/Model.h"
#include "Platform/Animation/Pose.h"
#include "Platform/Scene/Object.h"

namespace Platform {

// What a skeleton shows: the animation players implement it.
class PoseSource
{
public:
    virtual ~PoseSource() = default;
    // Writes the pose of this moment into `pose` (which holds the rig's rest pose); false when there is nothing to
    // show, and the bones are then left as they are.
    virtual bool EvaluatePose(const Rig& rig, Pose& pose) = 0;
};

class Skeleton : public Component
{
    VELLMOR_COMPONENT(Skeleton)
public:
    explicit Skeleton(std::shared_ptr<Model> model = nullptr) : model(std::move(model)) {}

    // The model whose nodes these are; named by path in scene files ("fighters/ovak.glb").
    std::shared_ptr<Model> model;
    // One node per node of the model, in the model's order; filled by Awake when empty (the nodes are then made
    // under this object, with a SkinnedMeshRenderer on each node with a mesh), kept when the object is a copy.
    // Skinned meshes are drawn in this object's space with BoneMatrices; rigid ones at their node, which their
    // renderer has the skeleton pose before it draws.
    std::vector<Ref<Transform>> bones;
    // Whether the renderers made for the model's meshes cast shadows (scenery usually doesn't: a roof would darken
    // everything under it). Read when the nodes are made.
    bool castShadows = true;
    // Names of the model's nodes whose renderers receive no shadows: the sky and the far scenery of a stage, where
    // no shadow falls, then skip the shadow look-up for every pixel they cover. Read when the nodes are made.
    std::vector<std::string> shadowlessNodes;

    void Awake() override;

    // The rig of `model` (empty without one).
    const Rig& rig() const { return modelRig; }

    // The player whose pose the bones show; null for none (the bones are then left alone).
    void SetSource(PoseSource* source);
    PoseSource* source() const { return poseSource; }
    // The skeleton on the object of `owner` (an animation player), found once and kept in `kept`, showing the pose
    // of `source`; null when the object has none.
    static Skeleton* BindTo(Component& owner, Ref<Skeleton>& kept, PoseSource& source);
    // The pose changed: the next read of a bone poses the skeleton again.
    void MarkDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }

    // Writes the source's pose into the bones when it changed since the last time.
    void ApplyPose();
    // The bone node of that name (after ApplyPose), or null.
    Transform* Bone(std::string_view name);
    // The bone node of a model node index (after ApplyPose), or null.
    Transform* Bone(int node);
    // The skin matrices of a skin of the model, posed first: matrix j takes a vertex bound to joint j from the
    // mesh's bind space into this object's space (the joint's placement relative to this object times its
    // inverse bind matrix). Read from the bones' local values, so changes made to them after posing count.
    const std::vector<glm::mat4>& BoneMatrices(int skin);

    // Poses the skeleton that `node` belongs to (the nearest Skeleton among it and its parents), if any: call it
    // before reading a bone found some other way (by name among the children, kept from earlier).
    static void PoseBonesOf(const Transform* node);

    // How many times the bones were posed; for tests and statistics.
    uint64_t poseCount = 0;

    static void Describe(Reflect::Fields<Skeleton>& f);

private:
    void BuildNodes();
    void AddRenderers();
    void ConnectRenderers();
    Rig modelRig;
    PoseSource* poseSource = nullptr;
    bool dirty = true;
    Pose scratch;
    std::vector<glm::mat4> nodeMatrices;
    std::vector<std::vector<glm::mat4>> skinMatrices;
};

} // namespace Platform
