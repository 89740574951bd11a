#pragma once
// The clips of moves and basic moves, and the baked per-frame hit-box positions of a stance's clips.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Character/HitBox.h"

namespace Ovak3D {

// One clip of a move or basic move.
struct SerializedAnimationData
{
    std::string id; // the clip name the animation player registers
    std::shared_ptr<Platform::AnimationClip> clip;
    std::shared_ptr<CustomHitBoxesInfo> customHitBoxDefinition;
    Fix64 length; // clip length in seconds
    bool bakeSpeed = false;
    // AutoMap follows bones or baked maps; Custom uses customHitBoxDefinition.
    HitBoxDefinitionType hitBoxDefinitionType = HitBoxDefinitionType::AutoMap;

    static void Describe(Reflect::Fields<SerializedAnimationData>& f);
};

// A body part's position in one frame, relative to the character.
struct HitBoxMap
{
    BodyPart bodyPart = BodyPart::none;
    FPVector mappedPosition;

    static void Describe(Reflect::Fields<HitBoxMap>& f);
};

struct AnimationMap
{
    int32_t frame = 0;
    std::vector<HitBoxMap> hitBoxMaps;
    FPVector deltaDisplacement; // root displacement of that frame

    static void Describe(Reflect::Fields<AnimationMap>& f);
};

// The frames of one clip.
struct AnimationMaps
{
    std::string id;                          // clip name
    std::vector<AnimationMap> animationMaps; // one per frame

    static void Describe(Reflect::Fields<AnimationMaps>& f);
};

// Baked per-frame hit-box positions for a stance's clips (an editor data asset).
struct AnimationMapData : DataAsset
{
    std::vector<AnimationMaps> animationMaps;

    static void Describe(Reflect::Fields<AnimationMapData>& f);
};

} // namespace Ovak3D
