/*
 * Places a fighter's hit boxes for a clip frame, mirrors them when it changes side, and answers
 * queries about them. UpdateMap picks the source: hand-made boxes are generated afresh, while the
 * fighter's own boxes are moved to live bones or to baked positions. Baked and hand-made positions
 * start local, are mirrored if needed, and then go through ToWorld, which uses the controller's
 * simulated position and, in 3D, its heading. The inverted and customBoxesInUse flags carry over
 * between frames, so a change of side has to go through InvertHitBoxes before UpdateMap for that
 * frame's positions to show it.
 */
#include "Core/Physics/HitBoxesScript.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Render/Mesh.h"

namespace Ovak3D {

using FPLibrary::FPMath;
using FPLibrary::FPQuaternion;

namespace {

// The bone's scene position; the skeleton is posed first, since players only mark it stale.
FPVector BonePosition(const Platform::Transform& bone)
{
    Platform::Skeleton::PoseBonesOf(&bone);
    return FPVector::ToFPVector(bone.position());
}

bool AutoMirror()
{
    return Ovak::config && Ovak::config->characterRotationOptions.autoMirror;
}

// Yaw in degrees of a scene rotation, from its forward vector in fixed point (no C library trigonometry).
Fix64 HeadingOf(const glm::quat& rotation)
{
    const FPVector forward = FPVector::ToFPVector(rotation * glm::vec3(0, 0, 1));
    const Fix64 x = forward.x, z = forward.z;
    // Atan2 loses its accuracy when its second argument is nearly 0: the larger component is always divided by.
    Fix64 radians;
    // A forward vector of (1, 0, 0) takes the second branch: 90 degrees minus Atan2(0, 1) gives
    // 90. For (-1, 0, 0) the last branch gives -90, which the wrap below turns into 270.
    if (FPMath::Abs(z) >= FPMath::Abs(x))
        radians = FPMath::Atan2(x, z);
    else if (x > 0)
        radians = Fix64::PiOver2 - FPMath::Atan2(z, x);
    else
        radians = -Fix64::PiOver2 - FPMath::Atan2(-z, -x);
    Fix64 degrees = radians * FPMath::Rad2Deg;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

const std::pair<BodyPart, BodyPart> mirroredPairs[] = {
    {BodyPart::leftUpperArm, BodyPart::rightUpperArm}, {BodyPart::leftForearm, BodyPart::rightForearm},
    {BodyPart::leftHand, BodyPart::rightHand},         {BodyPart::leftThigh, BodyPart::rightThigh},
    {BodyPart::leftCalf, BodyPart::rightCalf},         {BodyPart::leftFoot, BodyPart::rightFoot},
};

// Only the bone references change hands; shape, radius and offset stay with each body part. A
// second run restores the first state when each part has one box, and a part without its
// counterpart keeps its bone.
void SwapSides(std::vector<HitBox>& boxes)
{
    for (const auto& [left, right] : mirroredPairs)
        for (HitBox& leftBox : boxes) {
            if (leftBox.bodyPart != left)
                continue;
            for (HitBox& rightBox : boxes)
                if (rightBox.bodyPart == right)
                    std::swap(leftBox.position, rightBox.position);
        }
}

} // namespace

FPVector HitBoxesScript::worldPosition() const
{
    if (controlsScript)
        return controlsScript->worldTransform._position;
    return FPVector::ToFPVector(transform().position());
}

void HitBoxesScript::SetWorldPosition(const FPVector& value)
{
    // Without a controller the value is dropped; the scene object is not moved.
    if (controlsScript)
        controlsScript->worldTransform._position = value;
}

bool HitBoxesScript::InThreeD() const
{
    // With no configuration loaded the game counts as 2D.
    return Ovak::config && Ovak::config->gameplayType != GameplayType::_2DFighter;
}

bool HitBoxesScript::UsesAnimationMaps() const
{
    // Without a controller there is no character info to ask, so the baked maps are assumed.
    if (!controlsScript)
        return true;
    return controlsScript->myInfo && controlsScript->myInfo->useAnimationMaps;
}

void HitBoxesScript::UpdateMap(int32_t frame)
{
    if (customHitBoxes) {
        // The boxes are rebuilt on every call, so a hitState or hide flag set on them earlier does
        // not survive into the next frame.
        hitBoxes = GenerateHitBoxes(frame, *customHitBoxes);
        customBoxesInUse = true;
        return;
    }
    // The own boxes are copied back only after hand-made ones or when none are in use. Copying
    // them every frame would wipe the hide and hitState flags set on hitBoxes.
    if (!autoHitBoxes.empty() && (customBoxesInUse || hitBoxes.empty()))
        hitBoxes = autoHitBoxes;
    customBoxesInUse = false;
    if (!UsesAnimationMaps())
        PlaceOnBones();
    else if (!animationMaps)
        for (HitBox& box : hitBoxes)
            box.mappedPosition = FPVector::zero;
    else
        PlaceFromMaps(frame);
}

void HitBoxesScript::PlaceOnBones()
{
    // Mirror -1 leaves the offset as set up and 1 negates it: an x offset of 0.2 becomes -0.2.
    // Without a controller -1 is used, so the offset is not flipped.
    const int32_t mirror = controlsScript ? controlsScript->mirror : -1;
    for (HitBox& box : hitBoxes) {
        FPVector offset = box._offSet;
        if (box.invertOnRightSide)
            offset.x *= Fix64(-mirror);
        box.mappedPosition = (box.position ? BonePosition(*box.position) : FPVector::zero) + offset;
    }
}

// Both pointers lead into the vector behind animationMaps, so they hold only while that vector
// stays unchanged.
const AnimationMap* HitBoxesScript::MapOfFrame(int32_t frame, const AnimationMap*& exact) const
{
    const std::vector<AnimationMap>& maps = *animationMaps;
    exact = nullptr;
    for (const AnimationMap& map : maps)
        if (map.frame == frame) {
            exact = &map;
            break;
        }
    const AnimationMap* chosen = exact;
    if (!chosen) {
        if (maps.empty()) {
            Log::Error("The hit-box map of the current clip has no frames.");
            return nullptr;
        }
        // Past the last baked frame the entry at the last frame's index holds (the last entry of a 0, 1, 2 ... map).
        const int32_t lastFrame = maps.back().frame;
        // The last frame's number is used as an index. Maps numbered 0 to 4 answer frame 9 with
        // entry 4; maps numbered 10 to 14 would need index 14 of 5 and are refused.
        if (lastFrame < 0 || static_cast<size_t>(lastFrame) >= maps.size()) {
            Log::Error("The hit-box map of the current clip is numbered past its {} frames (last frame {}).",
                       maps.size(), lastFrame);
            return nullptr;
        }
        chosen = &maps[static_cast<size_t>(lastFrame)];
    }
    // An entry without boxes gives way to the entry at the index of the frame.
    if (chosen->hitBoxMaps.empty()) {
        if (frame < 0 || static_cast<size_t>(frame) >= maps.size()) {
            Log::Error("The hit-box map of the current clip has no boxes at frame {}.", frame);
            return nullptr;
        }
        chosen = &maps[static_cast<size_t>(frame)];
    }
    return chosen;
}

void HitBoxesScript::PlaceFromMaps(int32_t frame)
{
    // The root displacement is the exact frame's, even when its boxes come from another entry.
    const AnimationMap* exact = nullptr;
    const AnimationMap* map = MapOfFrame(frame, exact);
    // Set before the early return, so a frame with no entry of its own moves the root by zero
    // instead of repeating the last displacement.
    deltaPosition = exact ? exact->deltaDisplacement : FPVector::zero;
    if (!map)
        return;
    const bool threeD = InThreeD();
    for (const HitBoxMap& hitBoxMap : map->hitBoxMaps)
        for (HitBox& box : hitBoxes) {
            // Every box of the body part takes the position; boxes whose part is not in the entry
            // keep the one they had.
            if (box.bodyPart != hitBoxMap.bodyPart)
                continue;
            FPVector local = hitBoxMap.mappedPosition;
            if (box.invertOnRightSide)
                local += box._offSet;
            // Stored before mirroring but after the offset, so localPosition is the unmirrored
            // value, while in mappedPosition the offset flips along with the position.
            box.localPosition = local;
            if (inverted) {
                if (threeD && AutoMirror())
                    local.z = -local.z;
                else
                    local.x = -local.x;
            }
            box.mappedPosition = local;
            // A box set without a controller stays local in 3D; in 2D it is placed at the object's position.
            if (controlsScript || !threeD)
                box.mappedPosition = ToWorld(local);
        }
}

FPVector HitBoxesScript::ToWorld(const FPVector& local) const
{
    if (!InThreeD() || !controlsScript)
        return local + worldPosition();
    // Local x is the fighter's forward axis, hence the 90 degrees taken off: at yaw 90, facing
    // world +x, the rotation is the identity. At yaw 0 local x turns to world +z.
    const Fix64 yaw = HeadingOf(controlsScript->transform().rotation());
    return FPQuaternion::Euler(0, yaw - 90, 0) * local + worldPosition();
}

std::vector<HitBox> HitBoxesScript::GenerateHitBoxes(int32_t castingFrame, const CustomHitBoxesInfo& animatorInfo) const
{
    std::vector<HitBox> result;
    const bool threeD = InThreeD();
    int32_t frame = castingFrame;
    for (const CustomHitBox& custom : animatorInfo.customHitBoxes) {
        if (custom.activeFrames.empty())
            continue; // a box with no frames exists in none
        if (frame < 0)
            frame = 0;
        // With castingFrame 9, a first box of 5 frames lowers the frame to 4, and a second box of
        // 10 frames is then read at 4 too, so the order of the list matters.
        if (static_cast<size_t>(frame) >= custom.activeFrames.size())
            frame = static_cast<int32_t>(custom.activeFrames.size()) - 1; // carries on to the following boxes
        const FrameDefinition& definition = custom.activeFrames[static_cast<size_t>(frame)];
        if (!definition.active)
            continue;
        HitBox box;
        // A generated box follows no bone: it refers to the root transform, and its body part
        // stays at the default.
        box.position = controlsScript ? &controlsScript->transform() : &transform();
        box.shape = custom.shape;
        box.collisionType = custom.collisionType;
        box.type = custom.hitBoxType;
        box._radius = definition.radius;
        // Inverted, the rectangle extends to the other side of its position: a width of 2 covers
        // -2 to 0 instead of 0 to 2.
        box._rect = FPRect(inverted ? -definition.cubeWidth : Fix64(0), 0, definition.cubeWidth, definition.cubeHeight);
        box.mappedPosition = definition.position;
        box.localPosition = definition.position;
        if (inverted && AutoMirror()) {
            if (threeD)
                box.mappedPosition.z = -box.mappedPosition.z;
            else
                box.mappedPosition.x = -box.mappedPosition.x;
        }
        if (threeD && controlsScript)
            box.localPosition = box.mappedPosition;
        box.mappedPosition = ToWorld(box.mappedPosition);
        result.push_back(box);
    }
    return result;
}

FPVector HitBoxesScript::GetPosition(BodyPart bodyPart, bool local) const
{
    for (const HitBox& box : hitBoxes) {
        if (box.bodyPart != bodyPart)
            continue;
        // Whether maps are set decides this, and without them `local` has no effect: the bone's
        // scene position is returned either way.
        if (!animationMaps)
            return box.position ? BonePosition(*box.position) : FPVector::zero;
        return local ? box.localPosition : box.mappedPosition;
    }
    return FPVector::zero;
}

glm::vec3 HitBoxesScript::GetTransformPosition(BodyPart bodyPart) const
{
    Platform::Transform* bone = GetTransform(bodyPart);
    if (!bone)
        return glm::vec3(0);
    Platform::Skeleton::PoseBonesOf(bone);
    return bone->position();
}

std::vector<HitBoxMap> HitBoxesScript::GetAnimationMaps() const
{
    std::vector<HitBoxMap> maps;
    maps.reserve(hitBoxes.size());
    for (const HitBox& box : hitBoxes)
        maps.push_back({box.bodyPart, box.position ? BonePosition(*box.position) : FPVector::zero});
    return maps;
}

Platform::Transform* HitBoxesScript::GetTransform(BodyPart bodyPart) const
{
    // The first box of the part settles the answer, so one without a bone gives null even if a
    // later box has one.
    for (const HitBox& box : hitBoxes)
        if (box.bodyPart == bodyPart)
            return box.position ? box.position.Get() : nullptr;
    return nullptr;
}

void HitBoxesScript::SetTransform(BodyPart bodyPart, Platform::Transform* bone)
{
    for (HitBox& box : hitBoxes)
        if (box.bodyPart == bodyPart) {
            // Only the box in use changes; autoHitBoxes keeps the old bone, which returns when
            // UpdateMap copies those boxes back.
            box.position = bone;
            return;
        }
}

std::vector<HitBox> HitBoxesScript::GetHitBoxes(const std::vector<BodyPart>& bodyParts) const
{
    std::vector<HitBox> found;
    for (const HitBox& box : hitBoxes)
        if (std::find(bodyParts.begin(), bodyParts.end(), box.bodyPart) != bodyParts.end())
            found.push_back(box);
    return found;
}

void HitBoxesScript::ResetHit()
{
    for (HitBox& box : hitBoxes)
        box.hitState = false;
    isHit = false;
}

const HitBox* HitBoxesScript::GetStrokeHitBox() const
{
    if (!isHit)
        return nullptr;
    // isHit can be true with no box marked, for instance after UpdateMap has rebuilt the boxes, so
    // callers must expect null even then.
    for (const HitBox& box : hitBoxes)
        if (box.hitState)
            return &box;
    return nullptr;
}

void HitBoxesScript::HideHitBoxes(bool hide)
{
    for (HitBox& box : hitBoxes)
        box.hide = hide;
}

void HitBoxesScript::HideHitBoxes(const std::vector<HitBox>& invincibleHitBoxes, bool hide)
{
    for (const HitBox& given : invincibleHitBoxes)
        for (HitBox& box : hitBoxes)
            if (box.bodyPart == given.bodyPart) {
                box.hide = hide;
                break;
            }
}

void HitBoxesScript::InvertHitBoxes(bool mirror)
{
    // Swapping is its own inverse, so a repeated call for the same side would put the bones back
    // on the wrong sides.
    if (inverted == mirror)
        return;
    inverted = mirror;
    SwapSides(hitBoxes);
    // The fighter's own boxes are the boxes in use unless hand-made ones replaced them: they swap with them.
    if (!customBoxesInUse)
        SwapSides(autoHitBoxes);
}

Platform::Transform* HitBoxesScript::FindTransform(const std::string& searchString) const
{
    const std::string modelName = gameObject().name;
    const std::string names[] = {"mixamorig:" + searchString, modelName + ":" + searchString, searchString};
    // The model and its descendants in depth-first order, each node before its children.
    std::vector<Platform::Transform*> pending{&transform()};
    while (!pending.empty()) {
        Platform::Transform* node = pending.back();
        pending.pop_back();
        // Names are compared with the children of a node, so the model itself is never returned.
        // Among one node's children the prefixed names win over the plain one, whatever the order
        // of the children.
        for (const std::string& name : names)
            for (Platform::Transform* child : node->Children())
                if (child->gameObject().name == name)
                    return child;
        // Pushed in reverse so that the first child is popped first, which keeps the depth-first
        // order.
        pending.insert(pending.end(), node->Children().rbegin(), node->Children().rend());
    }
    return nullptr;
}

glm::vec4 HitBoxesScript::GetBounds() const
{
    if (!characterRenderer)
        return glm::vec4(0);
    const std::shared_ptr<Platform::Mesh> mesh = characterRenderer->sharedMesh();
    if (!mesh)
        return glm::vec4(0);
    // The mesh bounds are taken from model space to the scene by the renderer's matrix; z is
    // dropped. No renderer or no mesh gives four zeros.
    const Platform::Bounds world = mesh->bounds.Transformed(characterRenderer->transform().localToWorldMatrix());
    return {world.min.x, world.min.y, world.max.x, world.max.y};
}

void HitBoxesScript::UpdateBounds(std::vector<HurtBox>& hurtBoxes) const
{
    for (HurtBox& hurtBox : hurtBoxes)
        if (hurtBox.useRenderBounds)
            hurtBox.rendererBounds = GetBounds();
}

void HitBoxesScript::CamShake()
{
    if (!controlsScript || !Ovak::config)
        return;
    // The strength comes from the ground-bounce options, and it is set before the flag that turns
    // the shake on.
    controlsScript->shakeCameraDensity = Ovak::config->groundBounceOptions._shakeDensity;
    controlsScript->shakeCamera = true;
}

void HitBoxesScript::Describe(Reflect::Fields<HitBoxesScript>& f)
{
    using R = HitBoxesScript;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.Base<Platform::Component>();
    f("isHit", &R::isHit, runTime)("hitBoxes", &R::hitBoxes, runTime);
    f("activeHurtBoxes", &R::activeHurtBoxes, runTime)("hitConfirmType", &R::hitConfirmType, runTime);
    f("collisionBoxSize", &R::collisionBoxSize, runTime)("inverted", &R::inverted, runTime);
    f("bakeSpeed", &R::bakeSpeed, runTime)("deltaPosition", &R::deltaPosition, runTime);
    f("controlsScript", &R::controlsScript, runTime)("previewInvertRotation", &R::previewInvertRotation);
    f("previewMirror", &R::previewMirror)("autoHitBoxes", &R::autoHitBoxes);
    f("rectangleHitBoxLocationTest", &R::rectangleHitBoxLocationTest)("previewAllBoxes", &R::previewAllBoxes);
}

} // namespace Ovak3D
