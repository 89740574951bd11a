/*
 * Lists the fields of the hit-box and animation-map records for a reflection visitor, with one
 * static Describe per type. Each call on the visitor passes a name and a member pointer, and its
 * result is called again, so the pairs reach the visitor in written order. No record is read or
 * changed here, because a member pointer names a field without needing an object. A member missing
 * from its Describe stays unknown to the visitor, so a new struct field needs a pair here too.
 */
#include "Core/Definitions/Character/HitBox.h"

#include "Core/Definitions/Character/AnimationData.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

void HitBox::Describe(Reflect::Fields<HitBox>& f)
{
    using R = HitBox;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    // hitState and hide carry the RunTime flag because play sets them; defaultVisibility on the
    // next line is authored data and goes without it.
    f("position", &R::position)("hitState", &R::hitState, runTime)("hide", &R::hide, runTime);
    f("defaultVisibility", &R::defaultVisibility)("bodyPart", &R::bodyPart);
    f("mappedPosition", &R::mappedPosition, runTime)("localPosition", &R::localPosition, runTime);
    f("shape", &R::shape)("collisionType", &R::collisionType)("type", &R::type)("_rect", &R::_rect);
    f("_radius", &R::_radius)("_offSet", &R::_offSet)("invertOnRightSide", &R::invertOnRightSide);
}

void FrameDefinition::Describe(Reflect::Fields<FrameDefinition>& f)
{
    using R = FrameDefinition;
    // Both cube sizes and the radius go in for every frame, since the shape is held once by the
    // owning CustomHitBox.
    f("active", &R::active)("position", &R::position)("cubeWidth", &R::cubeWidth)("cubeHeight", &R::cubeHeight);
    f("radius", &R::radius)("range", &R::range);
}

void CustomHitBox::Describe(Reflect::Fields<CustomHitBox>& f)
{
    using R = CustomHitBox;
    // A frame without the box keeps its entry with active false, so that an index into
    // activeFrames remains the frame number.
    f("name", &R::name)("activeFrames", &R::activeFrames)("shape", &R::shape)("collisionType", &R::collisionType);
    f("hitBoxType", &R::hitBoxType);
}

void CustomHitBoxesInfo::Describe(Reflect::Fields<CustomHitBoxesInfo>& f)
{
    using R = CustomHitBoxesInfo;
    f.Base<DataAsset>()("clip", &R::clip)("speed", &R::speed)("previewStorage", &R::previewStorage);
    f("characterPreview", &R::characterPreview)("previewResourcePath", &R::previewResourcePath);
    f("totalFrames", &R::totalFrames)("customHitBoxes", &R::customHitBoxes);
}

void SerializedAnimationData::Describe(Reflect::Fields<SerializedAnimationData>& f)
{
    using R = SerializedAnimationData;
    f("id", &R::id)("clip", &R::clip)("customHitBoxDefinition", &R::customHitBoxDefinition)("length", &R::length);
    f("bakeSpeed", &R::bakeSpeed)("hitBoxDefinitionType", &R::hitBoxDefinitionType);
}

void HitBoxMap::Describe(Reflect::Fields<HitBoxMap>& f)
{
    f("bodyPart", &HitBoxMap::bodyPart)("mappedPosition", &HitBoxMap::mappedPosition);
}

void AnimationMap::Describe(Reflect::Fields<AnimationMap>& f)
{
    f("frame", &AnimationMap::frame)("hitBoxMaps", &AnimationMap::hitBoxMaps)("deltaDisplacement",
                                                                              &AnimationMap::deltaDisplacement);
}

void AnimationMaps::Describe(Reflect::Fields<AnimationMaps>& f)
{
    f("id", &AnimationMaps::id)("animationMaps", &AnimationMaps::animationMaps);
}

void AnimationMapData::Describe(Reflect::Fields<AnimationMapData>& f)
{
    f.Base<DataAsset>()("animationMaps", &AnimationMapData::animationMaps);
}

} // namespace Ovak3D
