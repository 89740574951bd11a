#pragma once
// A character's collision body: the hit boxes bound to bones of its model, and the hand-made hit-box tracks that
// may replace them for one clip.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/OvakDataFile.h"
#include "Core/FPLibrary/FPRect.h"
#include "Core/FPLibrary/FPVector.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Template.h"

namespace Platform {
class Transform;
} // namespace Platform

namespace Ovak3D {

using FPLibrary::Fix64;
using FPLibrary::FPRect;
using FPLibrary::FPVector;

// A bone of the character's model: a transform of the model's tree, named in a template by its path there. Data
// assets hold none (a bone exists only once the model is in a scene).
using BoneReference = Platform::Ref<Platform::Transform>;

// One collision box of a character.
struct HitBox
{
    BoneReference position;        // the bone the box follows
    bool hitState = false;         // run-time: the box is currently struck
    bool hide = false;             // run-time: the box is switched off (body-part visibility, invincibility)
    bool defaultVisibility = true; // visibility restored when a move ends
    BodyPart bodyPart = BodyPart::none;
    FPVector mappedPosition; // run-time: box centre this frame in world space
    FPVector localPosition;  // run-time: box centre relative to the character
    HitBoxShape shape = HitBoxShape::circle;
    CollisionType collisionType = CollisionType::bodyCollider;
    HitBoxType type = HitBoxType::high; // height class for blocking
    FPRect _rect{0, 0, 2, 2};           // rectangle of a rectangle box, relative to its centre
    Fix64 _radius = 0.5;                // radius of a circle box
    FPVector _offSet;                   // offset from the bone
    bool invertOnRightSide = true;      // mirror the offset and rectangle when the character faces left

    HitBox Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<HitBox>& f);
};

// One frame of a hand-made hit box.
struct FrameDefinition
{
    bool active = false; // the box exists in this frame
    FPVector position;
    Fix64 cubeWidth = 0.5;
    Fix64 cubeHeight = 0.5;
    Fix64 radius = 0.5;
    int32_t range = 0;

    FrameDefinition Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<FrameDefinition>& f);
};

struct CustomHitBox
{
    std::string name = "New Hitbox";
    std::vector<FrameDefinition> activeFrames; // one per frame
    HitBoxShape shape = HitBoxShape::circle;
    CollisionType collisionType = CollisionType::bodyCollider;
    HitBoxType hitBoxType = HitBoxType::high;

    CustomHitBox Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CustomHitBox>& f);
};

// Hand-made hit boxes for one clip (an editor data asset, shared by every record that names it).
struct CustomHitBoxesInfo : DataAsset
{
    std::shared_ptr<Platform::AnimationClip> clip;
    Fix64 speed = 1;
    PrefabStorageType previewStorage = PrefabStorageType::PrefabReference;
    std::shared_ptr<Platform::Template> characterPreview;
    std::string previewResourcePath;
    int32_t totalFrames = 1;
    std::vector<CustomHitBox> customHitBoxes;

    static void Describe(Reflect::Fields<CustomHitBoxesInfo>& f);
};

} // namespace Ovak3D
