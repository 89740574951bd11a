#pragma once
// Baking hit-box maps: a model's clips posed frame by frame through the platform's animation module, and the
// positions of a fighter's hit boxes written down per frame, relative to the character, with the root displacement
// of each frame. Shipped fighters fight on these maps, so their fight reads no float and poses no skeleton.
// Offline only (the map baker and tests): it poses skeletons and reads float bones.
#include <string>
#include <vector>

#include "Core/Definitions/Character/AnimationData.h"
#include "Platform/Animation/AnimationClip.h"

namespace Platform {
class Skeleton;
}

namespace Ovak3D {

class HitBoxesScript;

// A body part's box and the bone it follows, named as the model's node: the baker's description of a fighter.
struct HitBoxBinding
{
    BodyPart bodyPart = BodyPart::none;
    std::string bone;

    static void Describe(Reflect::Fields<HitBoxBinding>& f);
};

class HitBoxMapBaker
{
public:
    // Frames of `clip` at `fps`: frame f shows clip time f / fps, from 0 to the last whole frame of its length.
    // `hitBoxes` must follow bones of `skeleton`; the skeleton's own source is restored afterwards. Positions are
    // relative to the skeleton's object, less the clip's root motion since its start (the fight moves the fighter
    // by the displacement instead).
    static AnimationMaps BakeClip(HitBoxesScript& hitBoxes, Platform::Skeleton& skeleton,
                                  const Platform::AnimationClip& clip, int32_t fps, const std::string& id);
    // Every clip of the skeleton's model, in file order, named as the clips.
    static AnimationMapData BakeModel(HitBoxesScript& hitBoxes, Platform::Skeleton& skeleton, int32_t fps);
    // Gives each binding a box on its bone (found by HitBoxesScript::FindTransform); returns the bones not found.
    static std::vector<std::string> BindBoxes(HitBoxesScript& hitBoxes, const std::vector<HitBoxBinding>& bindings);
};

} // namespace Ovak3D
