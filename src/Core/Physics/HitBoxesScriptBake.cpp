/*
 * Poses a skeleton at successive frame times of a clip and records where the hit boxes land at
 * each one. BindBoxes gives the boxes their bones; BakeClip then swaps in a pose source that shows
 * a single clip, advances its time and reads the mapped boxes after each step; BakeModel repeats
 * this for the clips of a model. The skeleton and the hit-box script are changed while a bake
 * runs, so nothing else should pose them meanwhile.
 */
#include "Core/Physics/HitBoxesScriptBake.h"

#include "Core/Physics/HitBoxesScript.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/Pose.h"
#include "Platform/Animation/Skeleton.h"

namespace Ovak3D {

namespace {

// Shows one clip at a chosen time.
class ClipAtTime : public Platform::PoseSource
{
public:
    explicit ClipAtTime(const Platform::AnimationClip& clip) : clip(clip) {}
    float time = 0;
    bool EvaluatePose(const Platform::Rig& rig, Platform::Pose& pose) override
    {
        Platform::SampleClip(rig, clip, time, pose);
        return true;
    }

private:
    // Held by reference: the clip has to outlive the sampler, which BakeClip ensures by keeping
    // the sampler local to one call.
    const Platform::AnimationClip& clip;
};

FPVector RootMotion(const Platform::Rig& rig, const Platform::AnimationClip& clip, float time)
{
    if (rig.rootMotionBone < 0)
        return FPVector::zero;
    return FPVector::ToFPVector(Platform::SampleRootTranslation(rig, clip, time) -
                                Platform::SampleRootTranslation(rig, clip, 0.0f));
}

} // namespace

void HitBoxBinding::Describe(Reflect::Fields<HitBoxBinding>& f)
{
    f("bodyPart", &HitBoxBinding::bodyPart)("bone", &HitBoxBinding::bone);
}

AnimationMaps HitBoxMapBaker::BakeClip(HitBoxesScript& hitBoxes, Platform::Skeleton& skeleton,
                                       const Platform::AnimationClip& clip, int32_t fps, const std::string& id)
{
    AnimationMaps maps;
    maps.id = id;
    Platform::PoseSource* previous = skeleton.source();
    ClipAtTime sampler(clip);
    skeleton.SetSource(&sampler);
    if (hitBoxes.hitBoxes.empty())
        hitBoxes.hitBoxes = hitBoxes.autoHitBoxes;

    // The cast drops a part frame: 0.52 s at 30 fps gives 15.6, so frames 0 to 15 are baked,
    // sixteen maps.
    const int32_t lastFrame = static_cast<int32_t>(clip.length * static_cast<float>(fps));
    const FPVector origin = FPVector::ToFPVector(skeleton.transform().position());
    FPVector previousMotion;
    for (int32_t frame = 0; frame <= lastFrame; ++frame) {
        sampler.time = static_cast<float>(frame) / static_cast<float>(fps);
        skeleton.MarkDirty();
        const FPVector motion = RootMotion(skeleton.rig(), clip, sampler.time);
        AnimationMap map;
        map.frame = frame;
        // The step since the frame before: root offsets of 0.1 and then 0.3 store 0.2, while the
        // box positions below lose the whole 0.3.
        map.deltaDisplacement = motion - previousMotion;
        previousMotion = motion;
        for (HitBoxMap boxMap : hitBoxes.GetAnimationMaps()) {
            boxMap.mappedPosition = boxMap.mappedPosition - origin - motion;
            map.hitBoxMaps.push_back(boxMap);
        }
        maps.animationMaps.push_back(std::move(map));
    }
    // The sampler dies with this call, so the skeleton must let go of it before the return.
    skeleton.SetSource(previous);
    skeleton.MarkDirty();
    return maps;
}

AnimationMapData HitBoxMapBaker::BakeModel(HitBoxesScript& hitBoxes, Platform::Skeleton& skeleton, int32_t fps)
{
    AnimationMapData data;
    if (!skeleton.model)
        return data;
    for (const std::shared_ptr<Platform::AnimationClip>& clip : skeleton.model->clips)
        if (clip)
            data.animationMaps.push_back(BakeClip(hitBoxes, skeleton, *clip, fps, clip->name));
    return data;
}

std::vector<std::string> HitBoxMapBaker::BindBoxes(HitBoxesScript& hitBoxes, const std::vector<HitBoxBinding>& bindings)
{
    std::vector<std::string> missing;
    // Pointers into autoHitBoxes, such as those BindInvincibleBodyParts stores, do not survive
    // this clear, so moves have to be bound after the boxes.
    hitBoxes.autoHitBoxes.clear();
    for (const HitBoxBinding& binding : bindings) {
        Platform::Transform* bone = hitBoxes.FindTransform(binding.bone);
        if (!bone) {
            missing.push_back(binding.bone);
            continue;
        }
        HitBox box;
        box.bodyPart = binding.bodyPart;
        box.position = bone;
        hitBoxes.autoHitBoxes.push_back(box);
    }
    hitBoxes.hitBoxes = hitBoxes.autoHitBoxes;
    return missing;
}

} // namespace Ovak3D
