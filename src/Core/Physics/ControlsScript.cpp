/*
 * Sets up a fighter, resets it between rounds and switches its presentation: facing, outro,
 * animation speed, head look and highlight. Init runs first and leaves behind what later calls
 * rely on, namely the stored material looks, the head look component and the target. Animation,
 * physics and hit boxes are reached through three accessors that need their components to be wired
 * already. Placement is kept twice, in worldTransform and in the scene transform, and the position
 * methods write both. The highlight depends on materials being gathered in the same order each
 * time.
 */
#include "Core/Physics/ControlsScript.h"

#include "Core/Animation/HeadLookScript.h"
#include "Core/Physics/ControlsScriptDetail.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Scene.h"

namespace Ovak3D {

using namespace ControlsDetail;

PhysicsScript& ControlsScript::Physics() const
{
    // The pointer is followed without a check, so the component has to be assigned before a method
    // such as ResetData runs. The same holds for the two accessors below.
    return *myPhysicsScript;
}

MoveSetScript& ControlsScript::MoveSet() const
{
    return *myMoveSetScript;
}

HitBoxesScript& ControlsScript::HitBoxes() const
{
    return *myHitBoxesScript;
}

ControlsScript& ControlsScript::leader()
{
    // An assist without an owner counts as its own leader. Only one step is taken: the owner is
    // returned as it is, even if it is an assist itself.
    if (isAssist && _owner)
        return *_owner;
    return *this;
}

// ---- set-up ---------------------------------------------------------------------------------------------------

namespace {

// Every material of every renderer under `root`, in renderer order. Each renderer gets private copies first, so
// that tinting one fighter never touches a material its model shares with another.
std::vector<Platform::Material*> MaterialsUnder(const Platform::Ref<Platform::SceneObject>& root)
{
    std::vector<Platform::Material*> found;
    if (!root)
        return found;
    for (Platform::MeshRenderer* renderer : root->GetComponentsInChildren<Platform::MeshRenderer>(true))
        for (std::shared_ptr<Platform::Material>& material : renderer->materials) {
            if (!material)
                continue;
            // The copy replaces the renderer's own entry, so the next call finds a use count of 1
            // and copies nothing. With one material in two slots and no other holder, the first
            // slot gets a copy and the second, now the last holder, keeps the original.
            if (material.use_count() > 1)
                material = std::make_shared<Platform::Material>(*material);
            // The raw pointers are owned by the renderers' lists and last only as long as those
            // entries do. Empty slots were skipped, so an index counts materials, not slots.
            found.push_back(material.get());
        }
    return found;
}

} // namespace

void ControlsScript::Init()
{
    FindHitVibration();
    inputHeldDown.Fill();
    if (!isAssist)
        StoreNormalMaterials();
    SetUpHeadLook();
    // This has to come before PlaceByGameplayType, which clears the target again for the arena
    // type.
    target = opControlsScript;
    PlaceByGameplayType();
    MoveSet().PlayBasicMove(BasicMoveReference::Idle, 0, false);
}

void ControlsScript::FindHitVibration()
{
    // Cleared first, so a scene without an object of that name leaves the pointer null and not at
    // a player found earlier.
    hitVibration = nullptr;
    if (Platform::SceneObject* vibration = Platform::Find("MovesVibration"))
        hitVibration = vibration->GetComponent<Platform::FeedbackPlayer>();
}

void ControlsScript::StoreNormalMaterials()
{
    // The costume mask is applied before the looks are recorded. The masked colour thereby becomes
    // the normal one, and ending a highlight returns to the costume and not to the unmasked model.
    const std::vector<Platform::Material*> materials = MaterialsUnder(character);
    // The index is checked at both ends before it is used: with two costumes 0 and 1 are accepted,
    // while -1 and 2 leave the colours alone.
    if (isAlt && myInfo && selectedCostume >= 0 &&
        selectedCostume < static_cast<int32_t>(myInfo->alternativeCostumes.size())) {
        const AltCostume& costume = myInfo->alternativeCostumes[static_cast<size_t>(selectedCostume)];
        if (costume.enableColorMask)
            for (Platform::Material* material : materials)
                material->color = costume.colorMask;
    }
    // Both lists are emptied together and filled in step, so entry i of each describes material i.
    // Without the clearing, a second run would append and the old looks would be restored.
    normalShaders.clear();
    normalColors.clear();
    for (const Platform::Material* material : materials) {
        normalShaders.push_back(material->shading);
        normalColors.push_back(material->color);
    }
}

void ControlsScript::SetUpHeadLook()
{
    if (!myInfo || !myInfo->headLook.enabled || !character)
        return;
    HeadLookScript& headLook = character->AddComponent<HeadLookScript>();
    headLook.segments = myInfo->headLook.segments;
    headLook.nonAffectedJoints = myInfo->headLook.nonAffectedJoints;
    headLook.effect = myInfo->headLook.effect;
    // The component receives the opposite of the setting: true in the character info becomes false
    // here.
    headLook.overrideAnimation = !myInfo->headLook.overrideAnimation;
    for (BendingSegment& segment : headLook.segments) {
        // A segment spans a single joint, from the bone's parent to the bone itself. If no bone is
        // found for the body part, both ends are null.
        Platform::Transform* bone = HitBoxes().GetTransform(segment.bodyPart);
        segment.firstTransform = bone ? bone->parent() : nullptr;
        segment.lastTransform = bone;
    }
    for (NonAffectedJoints& joint : headLook.nonAffectedJoints)
        joint.joint = HitBoxes().GetTransform(joint.bodyPart);
    headLookScript = &headLook;
}

void ControlsScript::PlaceByGameplayType()
{
    switch (Gameplay()) {
    case GameplayType::_3DFighter:
        ValidateRotation(true);
        if (playerNum == 2) {
            // The sign is flipped relative to the current value, 90 becoming -90, so running this
            // a second time would turn it back.
            standardYRotation = -standardYRotation;
            if (Config().characterRotationOptions.autoMirror) {
                ForceMirror(true);
                HitBoxes().inverted = true;
            }
        }
        break;
    case GameplayType::_3DArena:
        target = nullptr;
        worldTransform._rotation = RoundRotation();
        break;
    case GameplayType::_2DFighter:
        if (playerNum == 2)
            TestCharacterRotation(0, true);
        break;
    }
}

FPQuaternion ControlsScript::RoundRotation() const
{
    const RoundOptions& round = Config().roundOptions;
    // Only player 1 gets the first rotation; any other number takes the second.
    return FPQuaternion::Euler(playerNum == 1 ? round._p1XRotation : round._p2XRotation);
}

// ---- rounds ---------------------------------------------------------------------------------------------------

void ControlsScript::ResetData(bool resetLife, bool resetStance)
{
    // Life and stance are reset only on request, so a caller can clear the fight values and still
    // carry the remaining life over.
    MoveSet().PlayBasicMove(BasicMoveReference::Idle, 0, false);
    Physics().ForceGrounded();
    currentState = PossibleStates::Stand;
    stunTime = 0;
    dizzyTime = 0;
    if (Gameplay() == GameplayType::_3DFighter)
        LookAtTarget();
    if (resetLife)
        lifeInfo.currentValue = lifeInfo.maxValue * lifeInfo.maxPercentage / 100;
    if (resetStance)
        MoveSet().ChangeMoveStances(CombatStances::Stance1, true);
    potentialBlock = false;
    blockStunned = false;
    comboHits = 0;
    comboDamage = 0;
    comboHitDamage = 0;
    airJuggleHits = 0;
    CheckBlocking(false);
    isDead = false;
    Physics().isLanding = false;
    Physics().isTakingOff = false;
    // A jump that was queued before the reset would otherwise still fire and lift the fighter that
    // was just grounded. The action is identified by this physics component and its Jump method,
    // so the opponent's queued jump is a different action.
    Ovak::FindAndRemoveDelaySynchronizedAction(Ovak::Action(&Physics(), &PhysicsScript::Jump));
    ReleaseStun();
    ToggleHeadLook(true);
}

void ControlsScript::ResetToRoundPosition()
{
    worldTransform._position = initialRoundPosition;
    worldTransform._rotation = RoundRotation();
    // The scene transform is written from worldTransform at once, so the drawn model does not stay
    // at the old place.
    transform().SetPosition(worldTransform._position.ToVector());
    transform().SetRotation(worldTransform._rotation.ToQuaternion());
}

void ControlsScript::SetPosition(const FPVector& targetPosition)
{
    worldTransform._position = targetPosition;
    transform().SetPosition(targetPosition.ToVector());
}

void ControlsScript::SetMoveToOutro(int32_t option)
{
    // The running move is ended before the challenge check, so it stops even when the outro is
    // skipped.
    KillCurrentMove();
    if (Ovak::gameMode == GameMode::ChallengeMode) {
        const ChallengeModeOptions* challenge = Ovak::GetChallenge(Ovak::currentChallenge);
        if (challenge && challenge->skipOutro)
            return;
    }
    // Only the game-won case marks the outro as played. Values other than 1, 2 and 3 end the move
    // and start no animation.
    switch (option) {
    case 1:
        MoveSet().PlayBasicMove(BasicMoveReference::GameWon, 0, false);
        outroPlayed = true;
        break;
    case 2:
        MoveSet().PlayBasicMove(BasicMoveReference::RoundWon, 0, false);
        break;
    case 3:
        MoveSet().PlayBasicMove(BasicMoveReference::TimeOut, 0, false);
        break;
    default:
        break;
    }
}

void ControlsScript::PlayAndPauseOnFirstFrame(BasicMoveReference basicMoveReference)
{
    // Playing comes first because the pause scales the speed of whatever is running at that
    // moment. PlayIntro undoes it by restoring the speed before it starts its own animation.
    MoveSet().PlayBasicMove(basicMoveReference, 0, false);
    PausePlayAnimation(true);
}

void ControlsScript::PlayIntro()
{
    PausePlayAnimation(false);
    MoveSet().PlayBasicMove(BasicMoveReference::Intro, 0, false);
}

void ControlsScript::PausePlayAnimation(bool pause, Fix64 animSpeed)
{
    if (pause) {
        if (animSpeed < 0)
            animSpeed = 0;
        // The factor applies to the current speed: 2 with a factor of 0.25 gives 0.5. Repeated
        // pauses multiply up, and a negative factor has already been raised to 0.
        MoveSet().SetAnimationSpeed(MoveSet().GetAnimationSpeed() * animSpeed);
    } else {
        MoveSet().RestoreAnimationSpeed();
    }
}

bool ControlsScript::GetActive() const
{
    return gameObject().activeInHierarchy();
}

void ControlsScript::SetActive(bool on)
{
    gameObject().SetActive(on);
}

int32_t ControlsScript::GetDirection() const
{
    // Outside the arena the direction is the negated mirror value, so a mirror of 1 gives -1.
    return Gameplay() == GameplayType::_3DArena ? 1 : -mirror;
}

// ---- head look and highlight ------------------------------------------------------------------------------

void ControlsScript::ToggleHeadLook(bool flag)
{
    // The component exists only if SetUpHeadLook got past its checks, so for other fighters this
    // call does nothing.
    if (headLookScript && myInfo && myInfo->headLook.enabled)
        headLookScript->SetEnabled(flag);
}

void ControlsScript::HighlightOn(const Platform::Ref<Platform::SceneObject>& highlighted, bool flag)
{
    const std::vector<Platform::Material*> materials = MaterialsUnder(highlighted);
    if (flag && !lit) {
        lit = true;
        const glm::vec4 parryColor = Config().blockOptions.parryColor;
        for (Platform::Material* material : materials) {
            material->shading = Platform::Material::Shading::Unlit; // the flat "VertexLit" look
            material->color = parryColor;
        }
    } else if (lit) {
        lit = false;
        // Materials are matched to the stored looks by index, which works because both come from
        // the same walk over the renderers. The shorter list ends the loop, so a fighter whose
        // looks were not stored, such as an assist after Init, has nothing put back.
        for (size_t i = 0; i < materials.size() && i < normalShaders.size(); ++i) {
            materials[i]->shading = normalShaders[i];
            materials[i]->color = normalColors[i];
        }
    }
}

void ControlsScript::HighlightOff()
{
    HighlightOn(character, false);
}

void ControlsScript::Describe(Reflect::Fields<ControlsScript>& f)
{
    using R = ControlsScript;
    // Values that change during a fight carry this flag, while set-up values such as playerNum,
    // isAssist, myInfo and selectedCostume are listed without it. A new field has to be sorted
    // into one of the two groups.
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.template Base<Platform::Component>();
    f("afkTimer", &R::afkTimer, runTime)("airJuggleHits", &R::airJuggleHits, runTime);
    f("airRecoveryType", &R::airRecoveryType, runTime)("applyRootMotion", &R::applyRootMotion, runTime);
    f("blockStunned", &R::blockStunned, runTime)("comboDamage", &R::comboDamage, runTime);
    f("comboHitDamage", &R::comboHitDamage, runTime)("comboHits", &R::comboHits, runTime);
    f("consecutiveCrumple", &R::consecutiveCrumple, runTime);
    f("currentBasicMoveReference", &R::currentBasicMoveReference, runTime);
    f("currentHitAnimation", &R::currentHitAnimation, runTime)("currentState", &R::currentState, runTime);
    f("currentSubState", &R::currentSubState, runTime)("enterMove", &R::enterMove)("exitMove", &R::exitMove);
    f("firstHit", &R::firstHit, runTime)("gaugeInfos", &R::gaugeInfos)("hitDetected", &R::hitDetected, runTime);
    f("hitAnimationSpeed", &R::hitAnimationSpeed, runTime)("isAirRecovering", &R::isAirRecovering, runTime);
    f("isAssist", &R::isAssist)("isBlocking", &R::isBlocking, runTime)("isCrouching", &R::isCrouching, runTime);
    f("isDead", &R::isDead, runTime)("isHoldingBlockButton", &R::isHoldingBlockButton, runTime);
    f("isDelayStanding", &R::isDelayStanding, runTime)("isQuickStanding", &R::isQuickStanding, runTime);
    f("ignoreCollisionMass", &R::ignoreCollisionMass, runTime)("lifeInfo", &R::lifeInfo)("lit", &R::lit, runTime);
    f("lockXMotion", &R::lockXMotion, runTime)("lockYMotion", &R::lockYMotion, runTime);
    f("lockZMotion", &R::lockZMotion, runTime)("myInfo", &R::myInfo)("mirror", &R::mirror, runTime);
    f("normalizedDistance", &R::normalizedDistance, runTime)("normalizedJumpArc", &R::normalizedJumpArc, runTime);
    f("outroPlayed", &R::outroPlayed, runTime)("potentialBlock", &R::potentialBlock, runTime);
    f("potentialParry", &R::potentialParry, runTime)("roundMsgCasted", &R::roundMsgCasted, runTime);
    f("roundsWon", &R::roundsWon, runTime)("shakeCamera", &R::shakeCamera, runTime);
    f("shakeCharacter", &R::shakeCharacter, runTime)("shakeDensity", &R::shakeDensity, runTime);
    f("shakeCameraDensity", &R::shakeCameraDensity, runTime)("staggered", &R::staggered, runTime);
    f("standUpOverride", &R::standUpOverride, runTime)("standardYRotation", &R::standardYRotation, runTime);
    f("storedMoveTime", &R::storedMoveTime, runTime)("stunTime", &R::stunTime, runTime);
    f("dizzyTime", &R::dizzyTime, runTime)("currentMove", &R::currentMove, runTime);
    f("storedMove", &R::storedMove, runTime)("initialRoundPosition", &R::initialRoundPosition);
    f("aiDebugger", &R::aiDebugger, runTime)("debugInfo", &R::debugInfo)("playerNum", &R::playerNum);
    f("isAlt", &R::isAlt)("selectedCostume", &R::selectedCostume)("opInfo", &R::opInfo);
}

} // namespace Ovak3D
