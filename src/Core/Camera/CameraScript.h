#pragma once
// CameraScript: the fight camera. During a battle it moves the scene's main camera: it follows both fighters,
// zooms with their distance, keeps the view inside the stage, looks at a point between them, and hands the camera
// over to a move's cinematic shot and back. Presentation only: floats on scene positions, reading the fighters'
// scene positions (never the Fix64 simulation), stepped once per simulated frame by the match step so that its
// motion follows game time. Nothing here feeds back into the simulation.
//
// Settings come from the configuration's cameraOptions; without a configuration, a main camera or both fighters
// the step does nothing. The 2D camera follows on x and y and zooms on z; the 3D types place a "Camera Dolly"
// between the fighters and put the camera beside it (_3DFighter) or at a fixed offset (_3DArena).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Platform/Scene/Object.h"

namespace Platform {
class Camera;
}

namespace Ovak3D {

class ControlsScript;

class CameraScript : public Platform::Component
{
    VELLMOR_COMPONENT(CameraScript)
public:
    bool cinematicFreeze = false; // set while the camera is released to a cinematic shot
    glm::vec3 currentLookAtPosition{0.0f};
    glm::vec3 defaultCameraPosition{0.0f};
    float defaultDistance = 0;                         // the fighters' distance at battle start
    float freeCameraSpeed = 0;                         // speed of the current cinematic move
    Platform::Ref<Platform::SceneObject> currentOwner; // the fighter that owns the cinematic shot
    bool killCamMove = false;                          // stops all camera motion
    float movementSpeed = 0;                           // current follow speed
    float rotationSpeed = 0;                           // current look-at speed
    float standardGroundHeight = 0;
    glm::vec3 targetPosition{0.0f}; // cinematic target, local
    glm::quat targetRotation{1, 0, 0, 0};
    float targetFieldOfView = 0;
    Platform::Ref<Platform::SceneObject> playerLight; // the object "Player Light", lit during cinematic shots
    Platform::Ref<ControlsScript> player1;
    Platform::Ref<ControlsScript> player2;
    Platform::Ref<Platform::Transform> dollyTransform; // the "Camera Dolly" of the 3D types
    float leftBoundary = -33;                          // horizontal limits of the 2D camera
    float rightBoundary = 33;

    // Takes the fighters from the hub when unset, rests the camera and measures the fighters' distance; the 3D
    // types make the dolly under the battle root.
    void Start() override;

    // The camera's rest pose: initialDistance, initialRotation, initialFieldOfView.
    void ResetCam();
    // One simulated frame: the cinematic approach, or the follow step and the look-at.
    void DoFixedUpdate();
    // Hands the camera to a cinematic shot: it eases to `targetPos` (local), the Euler angles `targetRot`
    // (degrees) and `targetFOV` at `speed`, owned by `owner`.
    void MoveCameraToLocation(const glm::vec3& targetPos, const glm::vec3& targetRot, float targetFOV, float speed,
                              Platform::SceneObject* owner);
    void LockCam();   // the shot ended: the camera follows the fighters again
    void UnlockCam(); // released to a cinematic shot
    void DisableCam();
    void OverrideSpeed(float newMovement, float newRotation);
    void RestoreSpeed();
    void SetCameraOwner(Platform::SceneObject* owner) { currentOwner = owner; }
    Platform::SceneObject* GetCameraOwner() const { return currentOwner.Get(); }
    void LerpToPosition(const glm::vec3& targetPos, float normalizeTime);
    void SlerpToRotation(const glm::vec3& targetRot, float normalizeTime);
    void LerpFieldOfView(float targetFOV, float normalizeTime);
    // `position` in the unit axes of `origin`: (d . right, d . up, d . forward) with d = position - origin.
    static glm::vec3 GetRelativePosition(const Platform::Transform& origin, const glm::vec3& position);
    // A + (dt x speed) along the unit vector from A to B (A when they nearly coincide); no stop at B.
    static glm::vec3 LerpByDistance(const glm::vec3& a, const glm::vec3& b, float speed);

    static void Describe(Reflect::Fields<CameraScript>& f);

private:
    void Update3DPosition();
    void Follow2D(Platform::Transform& view, const glm::vec3& p1, const glm::vec3& p2, float follow);
    void LookAtFighters(Platform::Transform& view, const glm::vec3& p1, const glm::vec3& p2, float follow);
    void SwitchPlayerLight(bool on);
    bool FightersReady();
};

} // namespace Ovak3D
