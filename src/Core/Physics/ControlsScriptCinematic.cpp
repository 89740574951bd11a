// The cinematic camera takes of a move and giving the camera back. The camera works in floats on scene
// transforms: nothing here feeds back into the simulation except the freeze switches and paused clips. Its pose is
// stored with every frame, though, so its trigonometry is our own, the same on every processor.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Core/Physics/ControlsScriptDetail.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/PortableMath.h"

namespace Ovak3D {

using namespace ControlsDetail;

namespace {

glm::vec3 Mirrored(glm::vec3 v, bool mirrorIt)
{
    if (mirrorIt)
        v.x = -v.x;
    return v;
}

glm::vec3 MirroredRotation(glm::vec3 degrees, bool mirrorIt)
{
    if (mirrorIt) {
        degrees.y = -degrees.y;
        degrees.z = -degrees.z;
    }
    return degrees;
}

// Takes are made as the side view shows them: the fighter's root unturned, the shot mirrored for the fighter on
// the right. The arena turns the root with the fighter's heading, so there a shot turns with it, its rotation as
// well as its place: by the heading less the quarter turn of facing +x, or, for a fighter facing the -x half, by
// the heading less the quarter turn of facing -x with the shot mirrored, so that the camera stays on the viewer's
// side of the fight as in the side view.
struct ShotSpace
{
    glm::quat turn{1, 0, 0, 0};
    bool mirrored = false;
    bool turned = false; // placed by `turn` about the root's position, else through the root's local space
};

ShotSpace ShotSpaceOf(const Platform::Transform& root, const CinematicCamera& take, int32_t mirror)
{
    if (Gameplay() != GameplayType::_3DArena)
        return {glm::quat(1, 0, 0, 0), take.invertOnRightSide && mirror == 1, false};
    // The heading is read from where the root looks, so that a root tilted towards a higher opponent keeps it.
    const glm::vec3 forward = root.forward();
    const float heading = glm::degrees(Platform::PortableMath::Atan2(forward.x, forward.z));
    const bool facingBack = forward.x < 0;
    return {Platform::QuaternionFromEuler({0, heading + (facingBack ? 90.0f : -90.0f), 0}),
            facingBack && take.invertOnRightSide, true};
}

glm::vec3 ShotPoint(const Platform::Transform& root, const ShotSpace& space, const glm::vec3& local)
{
    const glm::vec3 mirrored = Mirrored(local, space.mirrored);
    return space.turned ? root.position() + space.turn * mirrored : root.TransformPoint(mirrored);
}

glm::quat ShotRotation(const ShotSpace& space, const glm::vec3& degrees)
{
    return space.turn * Platform::QuaternionFromEuler(MirroredRotation(degrees, space.mirrored));
}

} // namespace

void ControlsScript::CastCameraMovements(MoveInfo& move)
{
    for (CinematicCamera& take : move.cameraMovements) {
        if (take.casted && !take.over) {
            take.time += Ovak::fixedDeltaTime();
            if (take.time >= take._duration) {
                take.over = true;
                ReleaseCam();
                continue;
            }
        }
        const bool firstFrame = !take.casted && move.currentFrame >= take.castingFrame;
        if (firstFrame) {
            take.casted = true;
            StartTake(take);
        }
        if (take.casted && !take.over && take.cinematicType == CinematicType::CameraEditor)
            PlayKeyFrames(take);
    }
}

void ControlsScript::StartTake(CinematicCamera& take)
{
    take.time = 0;
    if (cameraScript) {
        cameraScript->killCamMove = !take.keyFrames.empty();
        cameraScript->currentOwner = &gameObject();
        cameraScript->cinematicFreeze = take.freezePhysics;
    }
    Ovak::freezePhysics = take.freezePhysics;
    PauseFightersForTake(take._myAnimationSpeed / 100, take._opAnimationSpeed / 100, take.freezePhysics);
    switch (take.cinematicType) {
    case CinematicType::AnimationFile:
        StartAnimationFileTake(take);
        break;
    case CinematicType::LegacyCameraEditor:
        StartLegacyEditorTake(take);
        break;
    case CinematicType::Prefab:
        StartPrefabTake(take);
        break;
    case CinematicType::CameraEditor:
        break; // moves every frame
    }
}

void ControlsScript::PauseFightersForTake(Fix64 myAnimationSpeed, Fix64 opAnimationSpeed, bool freezePhysics)
{
    Physics().freeze = freezePhysics;
    PausePlayAnimation(true, myAnimationSpeed);
    for (ControlsScript* other : FightersAroundTake(Config().SelectedMatchType != MatchType::Singles)) {
        other->PausePlayAnimation(true, opAnimationSpeed);
        other->Physics().freeze = freezePhysics;
    }
}

// Every other fighter that a take of this fighter stops (`everyone` outside singles) or releases, each once.
std::vector<ControlsScript*> ControlsScript::FightersAroundTake(bool everyone)
{
    std::vector<ControlsScript*> fighters;
    auto add = [&](ControlsScript* fighter) {
        if (fighter && fighter != this && std::find(fighters.begin(), fighters.end(), fighter) == fighters.end())
            fighters.push_back(fighter);
    };
    if (everyone) {
        for (ControlsScript* fighter : Ovak::GetAllControlsScripts())
            add(fighter);
        return fighters;
    }
    ControlsScript& owner = leader();
    for (const Platform::Ref<ControlsScript>& assist : owner.assists)
        add(assist.Get());
    if (opControlsScript) {
        for (const Platform::Ref<ControlsScript>& assist : opControlsScript->assists)
            add(assist.Get());
        add(opControlsScript.Get());
    }
    if (isAssist)
        add(&owner);
    return fighters;
}

void ControlsScript::StartAnimationFileTake(const CinematicCamera& take)
{
    Platform::Camera* camera = Platform::Camera::main();
    RemoveCameraRig();
    Platform::SceneObject& rig = Platform::SceneObject::Create("Camera Parent", &transform());
    cameraRig = &rig;
    rig.transform().localPosition = take.gameObjectPosition;
    if (take.animationClip) {
        auto& player = rig.AddComponent<Platform::ClipPlayer>();
        if (Platform::ClipState* state = player.AddClip(take.animationClip, take.animationState))
            state->speed = take.camAnimationSpeed;
        player.Play(take.animationState);
    }
    if (camera)
        camera->transform().SetParent(&rig.transform(), true);
    if (cameraScript)
        cameraScript->MoveCameraToLocation(take.position, take.rotation, take.fieldOfView, take.blendSpeed,
                                           &gameObject());
}

void ControlsScript::StartLegacyEditorTake(const CinematicCamera& take)
{
    const ShotSpace space = ShotSpaceOf(transform(), take, mirror);
    const glm::vec3 point = ShotPoint(transform(), space, take.position);
    const glm::vec3 rotation = Platform::EulerFromQuaternion(ShotRotation(space, take.rotation));
    if (cameraScript)
        cameraScript->MoveCameraToLocation(point, rotation, take.fieldOfView, take.camSpeed, &gameObject());
}

void ControlsScript::StartPrefabTake(const CinematicCamera& take)
{
    if (!take.prefab)
        return;
    Platform::SceneObject* spawned =
        Ovak::SpawnGameObject(*take.prefab, Position().ToVector(), glm::quat(1, 0, 0, 0), false, take._duration);
    emulatedCam = spawned;
    if (cameraScript)
        cameraScript->currentOwner = &gameObject();
}

// The rig of a clip take is ours alone; a camera still hanging on it leaves it first, where it stands.
void ControlsScript::RemoveCameraRig()
{
    if (!cameraRig)
        return;
    Platform::Camera* camera = Platform::Camera::main();
    if (camera && camera->transform().parent() == &cameraRig->transform())
        camera->transform().SetParent(nullptr, true);
    Platform::Destroy(cameraRig);
    cameraRig = nullptr;
}

void ControlsScript::PlayKeyFrames(const CinematicCamera& take)
{
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera || take.keyFrames.empty())
        return;
    const float now = take.time.AsFloat();
    size_t start = 0;
    for (size_t i = 0; i < take.keyFrames.size(); ++i)
        if (take.keyFrames[i].time <= now)
            start = i;
    const CameraKeyFrame& from = take.keyFrames[start];
    const bool last = start + 1 >= take.keyFrames.size();
    const CameraKeyFrame& to = last ? from : take.keyFrames[start + 1];
    const float span = last ? take._duration.AsFloat() - from.time : to.time - from.time;
    const float t = span > 0 ? std::clamp((now - from.time) / span, 0.0f, 1.0f) : 1.0f;
    const ShotSpace space = ShotSpaceOf(transform(), take, mirror);
    const glm::vec3 a = ShotPoint(transform(), space, from.position);
    const glm::vec3 b = ShotPoint(transform(), space, to.position);
    Platform::Transform& view = camera->transform();
    view.SetPosition(a + (b - a) * t);
    view.localRotation =
        Platform::PortableMath::Slerp(ShotRotation(space, from.rotation), ShotRotation(space, to.rotation), t);
    camera->fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
}

void ControlsScript::ReleaseCam()
{
    if (!cameraScript || cameraScript->currentOwner.Get() != &gameObject())
        return;
    if (outroPlayed && Config().roundOptions.freezeCamAfterOutro)
        return;
    if (Platform::Camera* camera = Platform::Camera::main())
        camera->transform().SetParent(nullptr, true);
    RemoveCameraRig();
    if (emulatedCam) {
        Ovak::DestroyGameObject(emulatedCam.Get());
        emulatedCam = nullptr;
    }
    Ovak::freezePhysics = false;
    cameraScript->LockCam();
    PausePlayAnimation(false);
    Physics().freeze = false;
    for (ControlsScript* other : FightersAroundTake(false)) {
        other->PausePlayAnimation(false);
        other->Physics().freeze = false;
    }
}

} // namespace Ovak3D
