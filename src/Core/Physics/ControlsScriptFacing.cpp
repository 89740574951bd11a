// Which way a fighter faces: mirror, the standard yaw, side switching and looking at a target.
#include "Core/Physics/ControlsScriptDetail.h"
#include "Platform/Render/Components.h"

namespace Ovak3D {

using namespace ControlsDetail;

// Zero means "turn to the other side"; another value is taken as the new mirror as it stands. The
// yaw takes the opposite sign of the mirror: with 90 degrees, mirror 1 gives -90 and mirror -1
// gives 90. Taking the absolute value first makes a repeated call with the same mirror harmless.
void ControlsScript::InvertRotation(int32_t newMirror)
{
    mirror = newMirror == 0 ? -mirror : newMirror;
    standardYRotation = Fix64::Abs(standardYRotation) * Fix64(-mirror);
}

void ControlsScript::FixCharacterRotation()
{
    // A fighter on the floor keeps the rotation it fell with.
    if (currentState == PossibleStates::Down)
        return;
    localTransform._rotation = FPQuaternion::AngleAxis(standardYRotation, FPVector::up);
}

// Flips the visible character by the means its animation type offers: negative scale, sprite flip
// or the animator's own mirror.
void ControlsScript::ForceMirror(bool toggle)
{
    if (!myInfo)
        return;
    if (myInfo->animationType == AnimationType::Legacy || myInfo->useScaleFlip) {
        ScaleFlip(toggle);
    } else if (myInfo->animationType == AnimationType::Mecanim2D) {
        if (mySpriteRenderer)
            mySpriteRenderer->flipX = toggle;
    } else {
        MoveSet().SetMecanimMirror(toggle);
        // Without animation maps the hit boxes have to be mirrored here along with the animation.
        if (!myInfo->useAnimationMaps)
            HitBoxes().InvertHitBoxes(toggle);
    }
}

void ControlsScript::ScaleFlip(bool flip)
{
    if (!character)
        return;
    glm::vec3& scale = character->transform().localScale;
    // Built from the absolute value, so asking for the same side twice does not flip back.
    scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
}

bool ControlsScript::IsSideSwitchEnabled() const
{
    // One fighter on the ground is enough; with both in the air the answer is false.
    return Config().characterRotationOptions.allowAirBorneSideSwitch &&
           (IsGrounded() || (opControlsScript && opControlsScript->IsGrounded()));
}

void ControlsScript::ValidateRotation(bool byPass)
{
    // This snap comes before the permission test, so a turn still in progress is completed at once
    // for an airborne, frozen or attacking fighter.
    if (!IsGrounded() || IsFrozen() || currentMove)
        FixCharacterRotation();
    // byPass skips only the permission test, not the snap above.
    if (!byPass && !MayTurn())
        return;
    if (Gameplay() != GameplayType::_2DFighter)
        LookAtTarget();
    TestCharacterRotation(Config().characterRotationOptions._rotationSpeed, false);
}

bool ControlsScript::MayTurn() const
{
    const CharacterRotationOptions& rotation = Config().characterRotationOptions;
    if (isDead || dizzyTime > 0 || IsFrozen() || currentState == PossibleStates::Down || currentMove)
        return false;
    if (Physics().IsJumping() && !rotation.rotateWhileJumping)
        return false;
    if (currentSubState == SubStates::Stunned && !rotation.fixRotationWhenStunned)
        return false;
    if (isBlocking && !rotation.fixRotationWhenBlocking)
        return false;
    // With rotateOnMoveOnly set, the idle animation blocks turning.
    return !(rotation.rotateOnMoveOnly && MoveSet().IsBasicMovePlaying(BasicMoveReference::Idle, -1));
}

void ControlsScript::TestCharacterRotation(Fix64 rotationSpeed, bool forceMirror)
{
    const CharacterRotationOptions& rotation = Config().characterRotationOptions;
    const Fix64 moveDirection = Physics().moveDirection;
    // Walking decides the side here: a positive moveDirection gives mirror -1, a negative one
    // mirror 1. The opponent's position is then not looked at.
    if (!rotation.alwaysFaceOpponent && !forceMirror && moveDirection != 0) {
        const int32_t walkingMirror = -FPMath::Sign(moveDirection);
        if (mirror != walkingMirror)
            SwitchSide(walkingMirror, rotation.autoMirror);
    } else if (std::optional<std::pair<Fix64, Fix64>> sides = SidesToCompare()) {
        const auto [own, opponent] = *sides;
        // The fighter with the larger x gets mirror 1: at x 3 against 1, mirror -1 becomes 1.
        // Equal values change nothing, and forceMirror repeats the switch even when the mirror
        // already fits.
        if ((mirror == -1 || forceMirror) && own > opponent)
            SwitchSide(1, rotation.autoMirror);
        else if ((mirror == 1 || forceMirror) && own < opponent)
            SwitchSide(-1, rotation.autoMirror);
    }
    // Runs whether or not the side changed, so a smooth turn goes on over the following frames.
    TurnTowardsStandardRotation(rotationSpeed);
}

void ControlsScript::SwitchSide(int32_t newMirror, bool autoMirror)
{
    potentialBlock = false;
    // The mirror must change first: the flip, the hit boxes and the event below all read the new
    // value.
    InvertRotation(newMirror);
    if (autoMirror)
        ForceMirror(mirror > 0);
    HitBoxes().inverted = mirror > 0;
    Ovak::FireSideSwitch(mirror, this);
}

// The x of both fighters as the side test compares them, or nothing when this gameplay type skips the test.
std::optional<std::pair<Fix64, Fix64>> ControlsScript::SidesToCompare() const
{
    if (!opControlsScript)
        return std::nullopt;
    switch (Gameplay()) {
    case GameplayType::_2DFighter:
        return std::pair{Position().x, opControlsScript->Position().x};
    case GameplayType::_3DFighter: {
        Platform::Camera* camera = Platform::Camera::main();
        if (!IsSideSwitchEnabled() || !camera)
            return std::nullopt;
        const Platform::Transform& view = camera->transform();
        // Compared in the camera's space, so left and right are meant as seen on screen, not along
        // the world's x axis.
        const glm::vec3 own = view.InverseTransformPoint(Position().ToVector());
        const glm::vec3 other = view.InverseTransformPoint(opControlsScript->Position().ToVector());
        return std::pair{Fix64(own.x), Fix64(other.x)};
    }
    case GameplayType::_3DArena:
        break;
    }
    return std::nullopt;
}

void ControlsScript::TurnTowardsStandardRotation(Fix64 rotationSpeed)
{
    const bool network = Ovak::IsConnected() || Config().debugOptions.emulateNetwork;
    // These cases turn in one go instead of blending over several frames.
    if (rotationSpeed == 0 || !Config().characterRotationOptions.smoothRotation ||
        (network && Config().networkOptions.disableRotationBlend)) {
        FixCharacterRotation();
        return;
    }
    const FPQuaternion goal = FPQuaternion::AngleAxis(standardYRotation, FPVector::up);
    // The factor is the share of the remaining turn made this frame: speed 6 with a step of 1/60
    // covers a tenth of it.
    const FPQuaternion turned = FPQuaternion::Slerp(localTransform._rotation, goal, rotationSpeed * Step());
    // Once both rotations are nearly equal the interpolation yields the zero quaternion: keep the present one then.
    if (!ShowsAsZeroQuaternion(turned))
        localTransform._rotation = turned;
}

void ControlsScript::LookAtTarget()
{
    if (target)
        worldTransform.LookAt(target->Position());
}

void ControlsScript::LookAtTarget(const Platform::Ref<ControlsScript>& newTarget, bool save)
{
    target = newTarget;
    LookAtTarget();
    // Without save the look happens once, and a target set earlier is forgotten too.
    if (!save)
        target = nullptr;
}

} // namespace Ovak3D
