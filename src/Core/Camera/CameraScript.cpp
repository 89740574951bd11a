/*
 * Moves the main camera once per simulated frame, in one of two modes chosen by the hub's
 * freeCamera flag. With the flag set, DoFixedUpdate eases the view toward the targets stored by
 * MoveCameraToLocation; without it, the view follows the fighters through Follow2D or
 * Update3DPosition, and LookAtFighters may then turn it. MoveCameraToLocation and UnlockCam set
 * the flag, LockCam clears it. Start has to run first with a configuration: it copies the speeds
 * and boundaries and makes the dolly, without which Update3DPosition does nothing.
 */
#include "Core/Camera/CameraScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/PortableMath.h"

namespace Ovak3D {

namespace {

float Clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// The clamped weight keeps the result between a and b, so a long step or a high speed lands on b
// and does not pass it.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

// The camera's pose is part of every stored frame: its turns are the same on every processor.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t)
{
    // The weight is clamped here, so callers may pass a plain time-times-speed product.
    return glm::normalize(Platform::PortableMath::Slerp(a, b, Clamp01(t)));
}

float StepTime()
{
    return Ovak::fixedDeltaTime().AsFloat();
}

const CameraOptions& Options()
{
    return Ovak::config->cameraOptions;
}

Platform::Camera* MainCamera()
{
    return Platform::Camera::main();
}

// A fighter without a physics script counts as grounded and so does not hold the 3D camera back.
bool Grounded(const ControlsScript& fighter)
{
    const PhysicsScript* physics = fighter.myPhysicsScript.Get();
    return !physics || physics->IsGrounded();
}

bool MoveAllowsSideSwitch(const ControlsScript& fighter)
{
    return fighter.currentMove && fighter.currentMove->allowSideSwitch;
}

} // namespace

void CameraScript::Describe(Reflect::Fields<CameraScript>& f)
{
    using R = CameraScript;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.Base<Platform::Component>();
    f("cinematicFreeze", &R::cinematicFreeze, runTime)("currentLookAtPosition", &R::currentLookAtPosition, runTime);
    f("defaultCameraPosition", &R::defaultCameraPosition, runTime)("defaultDistance", &R::defaultDistance, runTime);
    f("freeCameraSpeed", &R::freeCameraSpeed, runTime)("currentOwner", &R::currentOwner, runTime);
    f("killCamMove", &R::killCamMove, runTime)("movementSpeed", &R::movementSpeed, runTime);
    f("rotationSpeed", &R::rotationSpeed, runTime)("standardGroundHeight", &R::standardGroundHeight, runTime);
    f("targetPosition", &R::targetPosition, runTime)("targetRotation", &R::targetRotation, runTime);
    f("targetFieldOfView", &R::targetFieldOfView, runTime)("playerLight", &R::playerLight);
    f("player1", &R::player1, runTime)("player2", &R::player2, runTime)("dollyTransform", &R::dollyTransform);
    f("leftBoundary", &R::leftBoundary)("rightBoundary", &R::rightBoundary);
}

// Fills a missing fighter from the hub on each call, so the camera also starts working when the
// fighters appear after Start. A reference already set is kept.
bool CameraScript::FightersReady()
{
    if (!player1)
        player1 = Ovak::p1ControlsScript;
    if (!player2)
        player2 = Ovak::p2ControlsScript;
    return player1 && player2;
}

// ---- start-up and rest pose ----------------------------------------------------------------------------------------

void CameraScript::Start()
{
    if (!Ovak::config)
        return;
    playerLight = Platform::Find("Player Light");
    // Comes before defaultCameraPosition is read below, so that the value stored there is the rest
    // position.
    ResetCam();
    // This distance is the neutral point of the zoom: the follow code measures later distances
    // against it, so it has to be taken while the fighters stand at their starting places.
    if (FightersReady())
        defaultDistance = glm::distance(player1->transform().position(), player2->transform().position());
    if (Platform::Camera* camera = MainCamera())
        defaultCameraPosition = camera->transform().position();
    // The flag belongs to the hub, not to this object, so a value left from before would start the
    // battle in the cinematic mode.
    Ovak::freeCamera = false;
    movementSpeed = Options().movementSpeed;
    rotationSpeed = Options().rotationSpeed;
    leftBoundary = Options().leftBoundary;
    rightBoundary = Options().rightBoundary;
    if (Ovak::config->gameplayType != GameplayType::_2DFighter) {
        Platform::Transform* root = Ovak::GameEngine ? &Ovak::GameEngine->transform() : nullptr;
        dollyTransform = &Platform::SceneObject::Create("Camera Dolly", root).transform();
    }
}

void CameraScript::ResetCam()
{
    Platform::Camera* camera = MainCamera();
    if (!camera || !Ovak::config)
        return;
    Platform::Transform& view = camera->transform();
    view.localPosition = Options().initialDistance;
    view.SetPosition(Options().initialDistance);
    view.localRotation = Platform::QuaternionFromEuler(Options().initialRotation);
    camera->fieldOfView = Options().initialFieldOfView;
}

// ---- the step ------------------------------------------------------------------------------------------------------

void CameraScript::DoFixedUpdate()
{
    Platform::Camera* camera = MainCamera();
    // Tested before freeCamera, so killCamMove halts a cinematic approach as well as the follow.
    if (killCamMove || !Ovak::config || !camera || !FightersReady())
        return;
    Platform::Transform& view = camera->transform();
    const GameplayType type = Ovak::config->gameplayType;
    const float dt = StepTime();

    if (Ovak::freeCamera) {
        if (type != GameplayType::_2DFighter)
            Update3DPosition();
        // The share of the remaining gap covered in this step. At 60 frames per second and speed 2
        // it is 2 / 60 * 1.8 = 0.06, so the motion starts fast and slows as it nears the target.
        const float t = Clamp01(dt * freeCameraSpeed * 1.8f);
        camera->fieldOfView = Lerp(camera->fieldOfView, targetFieldOfView, t);
        view.localPosition = Lerp(view.localPosition, targetPosition, t);
        view.localRotation = Slerp(view.localRotation, targetRotation, dt * freeCameraSpeed * 1.8f);
        return;
    }

    // Also a share of the remaining gap: speed 6 at 60 frames per second closes a tenth of it per
    // step.
    const float follow = Clamp01(dt * movementSpeed);
    const glm::vec3 p1 = player1->transform().position();
    const glm::vec3 p2 = player2->transform().position();
    if (type != GameplayType::_2DFighter) {
        // The dolly turns with the line between the fighters, so it is held while they may be
        // changing sides: when one is in the air, unless the option allows it, or when a current
        // move allows a side switch. The field of view and the look-at go on meanwhile.
        const bool mayMove = Ovak::config->characterRotationOptions.allowAirBorneSideSwitch ||
                             (Grounded(*player1) && Grounded(*player2));
        if (mayMove && !MoveAllowsSideSwitch(*player1) && !MoveAllowsSideSwitch(*player2))
            Update3DPosition();
        camera->fieldOfView = Lerp(camera->fieldOfView, Options().initialFieldOfView, follow);
    } else {
        camera->fieldOfView = Lerp(camera->fieldOfView, Options().initialFieldOfView, follow);
        Follow2D(view, p1, p2, follow);
    }
    // Runs after the follow because it aims from the new position and replaces the rotation set
    // there.
    if (Options().enableLookAt)
        LookAtFighters(view, p1, p2, follow);
    // Puts out the light that MoveCameraToLocation lit. The cinematic branch returns earlier, so
    // the light stays on during a shot.
    SwitchPlayerLight(false);
}

void CameraScript::Follow2D(Platform::Transform& view, const glm::vec3& p1, const glm::vec3& p2, float follow)
{
    const CameraOptions& options = Options();
    const glm::vec3 d = options.initialDistance;
    glm::vec3 goal;
    // The camera stays inside the stage even when the fighters' midpoint leaves it: x of 30 and 40
    // with no offset give 35, held at a right boundary of 33. std::clamp needs leftBoundary to be
    // no greater than rightBoundary.
    goal.x = std::clamp((p1.x + p2.x) / 2 + d.x, leftBoundary, rightBoundary);

    const float highest = std::max(p1.y, p2.y);
    // Low jumps leave the height alone. Above the threshold, heights 0 and 4 with an offset of 2
    // give a base of 4; AverageDistance adds half the difference and gives 6, HighestCharacter
    // adds the highest and gives 8.
    if (options.verticalPriority == VerticalPriority::Disabled || highest < options.verticalThreshold) {
        goal.y = d.y;
    } else {
        goal.y = (p1.y + p2.y) / 2 + d.y;
        if (options.verticalPriority == VerticalPriority::AverageDistance)
            goal.y += std::abs(p1.y - p2.y) / 2;
        else if (options.verticalPriority == VerticalPriority::HighestCharacter)
            goal.y += highest;
    }

    // The camera stands on the negative z side, hence the negated and swapped limits. With an
    // offset of -10 and a starting distance of 4, fighters 7 apart give -10 - 7 + 4 = -13 before
    // clamping. The distance includes height, so a jump zooms out too.
    if (options.enableZoom)
        goal.z = std::clamp(d.z - glm::distance(p1, p2) + defaultDistance, -options.maxZoom, -options.minZoom);
    else
        goal.z = (p1.z + p2.z) / 2 + d.z;

    view.SetPosition(Lerp(view.position(), goal, follow));
    const glm::quat rest = Platform::QuaternionFromEuler(options.initialRotation);
    // Uses the configured speed, not the member, so OverrideSpeed changes the pace of the position
    // but not of this turn.
    view.localRotation = Slerp(view.localRotation, rest, StepTime() * options.movementSpeed);
    // The dot product is the cosine of half the angle between the two rotations, so this limit
    // means within about 0.16 degrees of rest. MoveCameraToLocation clears the flag.
    if (glm::dot(view.localRotation, rest) > 0.999999f)
        Ovak::normalizedCam = true;
}

void CameraScript::LookAtFighters(Platform::Transform& view, const glm::vec3& p1, const glm::vec3& p2, float follow)
{
    const CameraOptions& options = Options();
    glm::vec3 target = (p1 + p2) / 2.0f + options.rotationOffSet;
    if (options.motionSensor != MotionSensor::None) {
        glm::vec3 a = Platform::Input::acceleration();
        // Without a gyroscope the accelerometer reading taken above stays in use.
        if (options.motionSensor == MotionSensor::Gyroscope && Platform::Input::gyroscopePresent())
            a = Platform::Input::gyroscopeGravity();
        const float s = options.motionSensibility;
        glm::vec3 position = view.position();
        // The view shifts with the reading while the target below shifts against it, so tilting
        // the device also tilts the view.
        position.y = Lerp(position.y, position.y + a.y * s, follow);
        view.SetPosition(position);
        target -= a * s;
    }
    // The eased point is kept between steps; aiming straight at the target would make the view
    // jerk with each sudden move of a fighter.
    currentLookAtPosition = Lerp(currentLookAtPosition, target, Clamp01(StepTime() * rotationSpeed));
    view.LookAt(currentLookAtPosition, {0, 1, 0});
}

void CameraScript::Update3DPosition()
{
    Platform::Camera* camera = MainCamera();
    if (!dollyTransform || !camera || !FightersReady())
        return;
    const CameraOptions& options = Options();
    Platform::Transform& view = camera->transform();
    Platform::Transform& dolly = *dollyTransform;
    glm::vec3 a = player1->transform().position();
    glm::vec3 b = player2->transform().position();
    // Makes a the fighter further left in the view. Without the swap the dolly would turn by half
    // a circle when the fighters change places, and the _3DFighter camera would swing round with
    // it.
    if (options.stabilizeDolly && GetRelativePosition(view, a).x > GetRelativePosition(view, b).x)
        std::swap(a, b);
    dolly.SetPosition((a + b) / 2.0f + glm::vec3(0, options.height3d, 0));
    dolly.LookAt(b);

    const float follow = Clamp01(StepTime() * movementSpeed);
    Platform::SceneObject* owner = currentOwner.Get();
    if (Ovak::config->gameplayType == GameplayType::_3DFighter) {
        float r = 0;
        if (options.enableZoom) {
            // At the starting distance the radius equals distance3d. With distance3d 10 and a
            // starting distance of 4, fighters 6 apart give 6 + 10 - 4 = 12. An owned shot leaves
            // the fighters' distance out, so their movement does not zoom it.
            r = owner ? options.distance3d - defaultDistance
                      : glm::distance(a, b) + options.distance3d - defaultDistance;
            r = std::clamp(r, options.minZoom, options.maxZoom);
        }
        glm::vec3 p = dolly.position();
        if (owner)
            p.x = owner->transform().position().x;
        // fmod keeps the sign, so -30 stays -30 and becomes 330 below.
        float yaw = std::fmod(dolly.eulerAngles().y, 360.0f);
        if (yaw < 0)
            yaw += 360.0f;
        // Yaw alone is used because the dolly sits above the fighters and pitches down toward b;
        // its full rotation would tilt the offset. With a dollyAngle of 0 the offset is at right
        // angles to the line between the fighters.
        p += Platform::QuaternionFromEuler({0, yaw - options.dollyAngle, 0}) * glm::vec3(r, 0, 0);
        view.SetPosition(Lerp(view.position(), p, follow));
        view.LookAt(owner ? owner->transform().position() + glm::vec3(0, options.height3d, 0) : dolly.position());
        return;
    }

    // The arena's follow knows no owner of a take: left to run, it would pull the camera back to the wide shot
    // every step and hold a take's close shot small and low in the frame. The dolly follows; the take frames.
    if (Ovak::freeCamera)
        return;
    glm::vec3 origin = options.initialDistance;
    if (options.followCharacters)
        origin += dolly.position();
    glm::vec3 p = origin;
    if (options.enableZoom) {
        // How far to move away from the dolly, negative to move closer. An origin 10 away, with
        // fighters 7 apart and a starting distance of 4, gives 3 and puts the camera 13 away.
        const float r = std::clamp(glm::distance(a, b) - defaultDistance, options.minZoom, options.maxZoom);
        const glm::vec3 away = origin - dolly.position();
        const float length = glm::length(away);
        // A zero length has no direction to divide by, and a negative r as long as the offset
        // would carry the camera through to the far side; both cases stop at the dolly.
        if (length == 0.0f || (r <= 0 && length <= std::abs(r)))
            p = dolly.position();
        else
            p = origin + away / length * r;
    }
    view.SetPosition(Lerp(view.position(), p, follow));
    view.localRotation = Slerp(view.localRotation, Platform::QuaternionFromEuler(options.initialRotation),
                               StepTime() * options.movementSpeed);
}

// ---- cinematic shots -----------------------------------------------------------------------------------------------

void CameraScript::MoveCameraToLocation(const glm::vec3& targetPos, const glm::vec3& targetRot, float targetFOV,
                                        float speed, Platform::SceneObject* owner)
{
    Platform::Camera* camera = MainCamera();
    // The dolly may have left the camera at any angle around the fighters, so the shot starts from
    // a fixed height and depth, keeping x.
    if (camera && Ovak::config && Ovak::config->gameplayType == GameplayType::_3DFighter) {
        Platform::Transform& view = camera->transform();
        view.SetPosition({view.position().x, Options().height3d, -Options().distance3d});
    }
    targetFieldOfView = targetFOV;
    targetPosition = targetPos;
    targetRotation = Platform::QuaternionFromEuler(targetRot);
    freeCameraSpeed = speed;
    currentOwner = owner;
    Ovak::freeCamera = true;
    // Stays false until Follow2D has turned the view back to its rest rotation.
    Ovak::normalizedCam = false;
    SwitchPlayerLight(true);
}

// Ends a shot without moving the view: the next steps ease it back from where the shot left it.
// Speeds set by OverrideSpeed stay in force until RestoreSpeed.
void CameraScript::LockCam()
{
    // The main camera may be the disabled one: then the first camera of the scenes is enabled again.
    Platform::Camera* camera = MainCamera();
    if (!camera)
        camera = Platform::FindObjectOfType<Platform::Camera>(true);
    if (camera)
        camera->SetEnabled(true);
    cinematicFreeze = false;
    currentOwner = nullptr;
    Ovak::freeCamera = false;
    killCamMove = false;
}

// Sets no targets, so the step eases toward those of the last MoveCameraToLocation. Before any
// such call freeCameraSpeed is 0 and that easing moves nothing.
void CameraScript::UnlockCam()
{
    cinematicFreeze = true;
    Ovak::freeCamera = true;
}

void CameraScript::DisableCam()
{
    if (Platform::Camera* camera = MainCamera())
        camera->SetEnabled(false);
}

// Acts on the follow and the look-at; a cinematic approach has its own freeCameraSpeed.
void CameraScript::OverrideSpeed(float newMovement, float newRotation)
{
    movementSpeed = newMovement;
    rotationSpeed = newRotation;
}

void CameraScript::RestoreSpeed()
{
    if (!Ovak::config)
        return;
    movementSpeed = Options().movementSpeed;
    rotationSpeed = Options().rotationSpeed;
}

void CameraScript::SwitchPlayerLight(bool on)
{
    // The light is optional: a scene without the object, or an object without a light component,
    // is left as it is.
    if (!playerLight)
        return;
    if (Platform::Light* light = playerLight->GetComponent<Platform::Light>())
        light->SetEnabled(on);
}

// ---- helpers -------------------------------------------------------------------------------------------------------

void CameraScript::LerpToPosition(const glm::vec3& targetPos, float normalizeTime)
{
    // normalizeTime is a share of the gap that remains, not of the whole path: two calls with 0.5
    // cover three quarters of it. SlerpToRotation and LerpFieldOfView work the same way.
    if (Platform::Camera* camera = MainCamera())
        camera->transform().SetPosition(Lerp(camera->transform().position(), targetPos, normalizeTime));
}

void CameraScript::SlerpToRotation(const glm::vec3& targetRot, float normalizeTime)
{
    if (Platform::Camera* camera = MainCamera())
        camera->transform().localRotation =
            Slerp(camera->transform().localRotation, Platform::QuaternionFromEuler(targetRot), normalizeTime);
}

void CameraScript::LerpFieldOfView(float targetFOV, float normalizeTime)
{
    if (Platform::Camera* camera = MainCamera())
        camera->fieldOfView = Lerp(camera->fieldOfView, targetFOV, normalizeTime);
}

glm::vec3 CameraScript::GetRelativePosition(const Platform::Transform& origin, const glm::vec3& position)
{
    const glm::vec3 d = position - origin.position();
    return {glm::dot(d, origin.right()), glm::dot(d, origin.up()), glm::dot(d, origin.forward())};
}

glm::vec3 CameraScript::LerpByDistance(const glm::vec3& a, const glm::vec3& b, float speed)
{
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    // Guards the division below, as points that coincide have no direction.
    if (length <= 0.00001f)
        return a;
    // The step has a fixed size, whatever the distance: speed 6 at 60 frames per second moves 0.1
    // units per call.
    return a + (StepTime() * speed) * (d / length);
}

} // namespace Ovak3D
