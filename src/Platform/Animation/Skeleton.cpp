/*
 * Creates scene nodes for a model, writes an evaluated pose into them when somebody reads them,
 * and turns them into skin matrices for drawing. Awake builds the rig and, if needed, the nodes,
 * then hooks the renderers so that a draw calls back into ApplyPose or BoneMatrices. The node list
 * of the model, the rig and the bones share one index, and the steps here rely on that. The dirty
 * flag decides whether a read evaluates the source again; a change of source sets it too.
 */
#include "Platform/Animation/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "Platform/Render/Components.h"
#include "Platform/Render/ModelDrawing.h"
#include "Platform/Scene/MathFields.h"

namespace Platform {

void Skeleton::Describe(Reflect::Fields<Skeleton>& f)
{
    f.Base<Component>()("model", &Skeleton::model)("bones", &Skeleton::bones)("castShadows", &Skeleton::castShadows)(
        "shadowlessNodes", &Skeleton::shadowlessNodes);
}

void Skeleton::Awake()
{
    // The rig is not among the fields Describe lists, so it is rebuilt from the model here, also
    // when the bones came with a copy.
    modelRig = model ? Rig(*model) : Rig();
    if (model && bones.empty())
        BuildNodes();
    // Comes after BuildNodes because it looks up the renderers made there; with kept bones it sets
    // the same hooks anew.
    ConnectRenderers();
    dirty = true;
}

void Skeleton::ConnectRenderers()
{
    if (!model)
        return;
    // Renderers ask this skeleton for their pose when they draw (also in copies, whose hooks the field tables
    // can't carry): skinned ones for their matrices, rigid ones to have their node placed first.
    const Ref<Skeleton> self(this);
    for (size_t b = 0; b < bones.size() && b < model->nodes.size(); ++b) {
        Transform* bone = bones[b].Get();
        if (!bone || model->nodes[b].mesh < 0)
            continue;
        auto* renderer = bone->gameObject().GetComponent<SkinnedMeshRenderer>();
        if (!renderer)
            continue;
        const int skin = model->nodes[b].skin;
        if (skin < 0) {
            // The hook keeps a Ref and tests it at each draw, so it does nothing once the skeleton
            // can't be reached.
            renderer->pose = [self](SkinnedMeshRenderer&) {
                if (Skeleton* skeleton = self.Get())
                    skeleton->ApplyPose();
            };
            continue;
        }
        // BoneMatrices gives placements relative to this object, so the renderer must use this
        // transform as its space.
        renderer->skinSpace = Ref<Transform>(&transform());
        renderer->pose = [self, skin](SkinnedMeshRenderer& r) {
            if (Skeleton* skeleton = self.Get())
                r.skinMatrices = skeleton->BoneMatrices(skin);
        };
    }
}

void Skeleton::BuildNodes()
{
    bones.clear();
    std::vector<Transform*> made;
    for (const ModelNode& node : model->nodes) {
        // Parents must come before their children in the model: node 3 with parent 1 reads
        // made[1], which exists by then. A negative parent hangs the node under this object.
        Transform* parent = node.parent >= 0 ? made[static_cast<size_t>(node.parent)] : &transform();
        SceneObject& object = SceneObject::Create(node.name, parent);
        Transform& t = object.transform();
        t.localPosition = node.translation;
        t.localRotation = node.rotation;
        t.localScale = node.scale;
        made.push_back(&t);
        bones.emplace_back(&t);
    }
    AddRenderers();
}

void Skeleton::AddRenderers()
{
    const std::shared_ptr<const ModelDrawData> drawing = DrawDataOf(model);
    for (size_t b = 0; b < model->nodes.size(); ++b) {
        const ModelNode& node = model->nodes[b];
        if (node.mesh < 0 || static_cast<size_t>(node.mesh) >= drawing->meshes.size())
            continue;
        // Skinned renderers for rigid meshes too: their draw hook poses the skeleton before their node is read.
        SkinnedMeshRenderer& renderer = bones[b]->gameObject().AddComponent<SkinnedMeshRenderer>();
        renderer.mesh = drawing->meshes[static_cast<size_t>(node.mesh)];
        renderer.materials = drawing->meshMaterials[static_cast<size_t>(node.mesh)];
        renderer.castShadows = castShadows;
        renderer.receiveShadows =
            std::find(shadowlessNodes.begin(), shadowlessNodes.end(), node.name) == shadowlessNodes.end();
    }
}

void Skeleton::SetSource(PoseSource* source)
{
    poseSource = source;
    dirty = true;
}

Skeleton* Skeleton::BindTo(Component& owner, Ref<Skeleton>& kept, PoseSource& source)
{
    if (!kept)
        kept = Ref<Skeleton>(owner.GetComponent<Skeleton>());
    Skeleton* found = kept.Get();
    // Compared first because SetSource marks the skeleton dirty; binding the same source again
    // would otherwise force a new evaluation.
    if (found && found->source() != &source)
        found->SetSource(&source);
    return found;
}

void Skeleton::ApplyPose()
{
    if (!dirty || !poseSource || modelRig.size() == 0)
        return;
    // Cleared before the source runs, so a source that reads a bone while evaluating does not
    // start a second evaluation. When the source then returns false, it is not asked again until
    // something marks the skeleton dirty.
    dirty = false;
    // Starting from the rest pose lets a source write only the joints it moves.
    scratch = modelRig.rest;
    if (!poseSource->EvaluatePose(modelRig, scratch))
        return;
    ++poseCount;
    for (size_t b = 0; b < bones.size() && b < scratch.size(); ++b)
        if (Transform* bone = bones[b].Get()) {
            bone->localPosition = scratch[b].translation;
            bone->localRotation = scratch[b].rotation;
            bone->localScale = scratch[b].scale;
        }
}

void Skeleton::PoseBonesOf(const Transform* node)
{
    for (const Transform* t = node; t; t = t->parent())
        if (Skeleton* skeleton = t->gameObject().GetComponent<Skeleton>()) {
            skeleton->ApplyPose();
            return;
        }
}

Transform* Skeleton::Bone(std::string_view name)
{
    return Bone(modelRig.Find(name));
}

Transform* Skeleton::Bone(int node)
{
    if (node < 0 || static_cast<size_t>(node) >= bones.size())
        return nullptr;
    // Posing follows the range check, so an index that names no bone costs no evaluation.
    ApplyPose();
    return bones[static_cast<size_t>(node)].Get();
}

const std::vector<glm::mat4>& Skeleton::BoneMatrices(int skin)
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<glm::mat4> none;
    if (!model || skin < 0 || static_cast<size_t>(skin) >= model->skins.size())
        return none;
    ApplyPose();
    // Placement of every node relative to this object, from the nodes' own local values.
    nodeMatrices.resize(bones.size());
    // One forward pass is enough because parents precede children. With unrotated, unscaled nodes,
    // a parent at (0, 1, 0) and a child with local position (0, 0, 2) place the child at (0, 1,
    // 2).
    for (size_t b = 0; b < bones.size(); ++b) {
        const Transform* bone = bones[b].Get();
        // Scale acts first, then rotation, then translation. A node whose object is gone falls
        // back to its rest placement, so its children still get a usable parent matrix.
        const glm::mat4 local = bone ? glm::translate(glm::mat4(1.0f), bone->localPosition) *
                                           glm::mat4_cast(bone->localRotation) *
                                           glm::scale(glm::mat4(1.0f), bone->localScale)
                                     : modelRig.rest[b].Matrix();
        const int parent = b < modelRig.parents.size() ? modelRig.parents[b] : -1;
        nodeMatrices[b] = parent >= 0 ? nodeMatrices[static_cast<size_t>(parent)] * local : local;
    }
    // Each skin has its own slot, so a reference returned for one skin keeps its contents when
    // another is computed; the next call for the same skin overwrites them.
    skinMatrices.resize(model->skins.size());
    const ModelSkin& s = model->skins[static_cast<size_t>(skin)];
    std::vector<glm::mat4>& out = skinMatrices[static_cast<size_t>(skin)];
    out.resize(s.joints.size());
    for (size_t j = 0; j < s.joints.size(); ++j) {
        const size_t node = static_cast<size_t>(s.joints[j]);
        out[j] = (node < nodeMatrices.size() ? nodeMatrices[node] : glm::mat4(1.0f)) * s.inverseBindMatrices[j];
    }
    return out;
}

} // namespace Platform
