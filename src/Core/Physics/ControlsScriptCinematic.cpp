// The cinematic camera takes of a move and giving the camera back. The camera works in floats on scene
// transforms: nothing here feeds back into the simulation except the freeze switches and paused clips.
#include <glm/gtc/quaternion.hpp>

#include "Core/Physics/ControlsScriptDetail.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Render/Components.h"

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

// Takes are made as the side view shows them: the fighter facing +x with its root unturned. In the arena the root
// turns with the fighter's heading, so there a shot turns with it as baked hit boxes do, by the heading less the
// quarter turn of facing +x, its rotation as well as its place; elsewhere the fighter's local space holds as it is.
glm::quat ShotTurn(const Platform::Transform& root)
{
    if (Gameplay() != GameplayType::_3DArena)
        return glm::quat(1, 0, 0, 0);
    return Platform::QuaternionFromEuler({0, root.eulerAngles().y - 90, 0});
}

glm::vec3 ShotPoint(const Platform::Transform& root, const glm::vec3& local)
{
    if (Gameplay() != GameplayType::_3DArena)
        return root.TransformPoint(local);
    return root.position() + ShotTurn(root) * local;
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
    const bool mirrorIt = take.invertOnRightSide && mirror == 1;
    const glm::vec3 point = ShotPoint(transform(), Mirrored(take.position, mirrorIt));
    const glm::quat turn =
        ShotTurn(transform()) * Platform::QuaternionFromEuler(MirroredRotation(take.rotation, mirrorIt));
    if (cameraScript)
        cameraScript->MoveCameraToLocation(point, Platform::EulerFromQuaternion(turn), take.fieldOfView, take.camSpeed,
                                           &gameObject());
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
    const bool mirrorIt = take.invertOnRightSide && mirror == 1;
    const glm::vec3 a = ShotPoint(transform(), Mirrored(from.position, mirrorIt));
    const glm::vec3 b = ShotPoint(transform(), Mirrored(to.position, mirrorIt));
    Platform::Transform& view = camera->transform();
    view.SetPosition(a + (b - a) * t);
    view.localRotation =
        ShotTurn(transform()) * glm::slerp(Platform::QuaternionFromEuler(MirroredRotation(from.rotation, mirrorIt)),
                                           Platform::QuaternionFromEuler(MirroredRotation(to.rotation, mirrorIt)), t);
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
