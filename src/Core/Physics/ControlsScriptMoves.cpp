// Starting, ending and reading a move frame by frame: the move's frame-stamped lists, its frame links and its end.
#include <algorithm>

#include "Core/Physics/ControlsScriptDetail.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

using namespace ControlsDetail;

namespace {

// An entry fires once per play, from its casting frame on.
template <class Entry>
bool Due(Entry& entry, const MoveInfo& move)
{
    if (entry.casted || move.currentFrame < entry.castingFrame)
        return false;
    entry.casted = true;
    return true;
}

bool Within(int32_t frame, int32_t begin, int32_t end)
{
    return begin <= frame && frame < end;
}

// Whether a move's blockable area exists in the move's current frame: in its custom window, while its hits are
// active, or all through the move. The area read in a frame stands through the collision phase that follows, which
// tests the hits at the next frame: so the hits' frames [begin, end] are met by an area of frames [begin - 1, end).
bool BlockableNow(const MoveInfo& move, const BlockArea& area)
{
    switch (area.blockableActiveFrames) {
    case BlockableActiveFrames::EntireMove:
        return true;
    case BlockableActiveFrames::BetweenActiveFrames: {
        if (move.hits.empty())
            return false;
        int32_t begin = move.hits.front().activeFramesBegin;
        int32_t end = move.hits.front().activeFramesEnds;
        for (const Hit& hit : move.hits) {
            begin = std::min(begin, hit.activeFramesBegin);
            end = std::max(end, hit.activeFramesEnds);
        }
        return Within(move.currentFrame, begin - 1, end);
    }
    case BlockableActiveFrames::Disabled:
        return false;
    case BlockableActiveFrames::Custom:
        break;
    }
    return Within(move.currentFrame, area.activeFramesBegin, area.activeFramesEnds);
}

// The file name of a template without its folders and extension.
std::string TemplateName(const Platform::Template& original)
{
    std::string name = original.path;
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

Ovak::Action JumpAction(PhysicsScript& physics)
{
    return Ovak::Action(&physics, static_cast<void (PhysicsScript::*)()>(&PhysicsScript::Jump));
}

} // namespace

// ---- start and end ----------------------------------------------------------------------------------------------

void ControlsScript::SetMove(const std::shared_ptr<MoveInfo>& move)
{
    currentMove = move;
    if (!move) {
        Ovak::FireMove(nullptr, this);
        return;
    }
    MoveSetScript& moveSet = MoveSet();
    if (move->cooldown)
        moveSet.RecordPlayed(move->guid, Ovak::currentFrame);
    if (move->animData.clip && !moveSet.AnimationExists(move->guid))
        Log::Warning("{}",
                     "Animation for move '" + move->moveName + " (" + move->guid +
                         ")' not found! Make sure this move is assigned to the character's move set under Character "
                         "Editor -> Move Sets");
    if (move->disableHeadLook)
        ToggleHeadLook(false);
    LeaveWalkingForMove();
    const Fix64 blend = move->overrideBlendingIn ? move->_blendingIn : myInfo->_blendingTime;
    moveSet.PlayAnimation(move->guid, blend, moveSet.GetAnimationNormalizedTime(move->overrideStartupFrame, move));
    PrepareHitBoxesForMove(*move);
    ApplyFacingOverrides(*move, true);
    applyRootMotion = move->applyRootMotion;
    lockXMotion = move->lockXMotion;
    lockYMotion = move->lockYMotion;
    lockZMotion = move->lockZMotion;
    move->currentTick = move->overrideStartupFrame;
    move->currentFrame = move->overrideStartupFrame;
    moveSet.SetAnimationSpeed(move->_animationSpeed);
    if (move->overrideBlendingOut)
        moveSet.overrideNextBlendingValue = move->_blendingOut;
    SetDefaultBodyPartVisibility(*move);
    Ovak::FireMove(move.get(), this);
}

void ControlsScript::LeaveWalkingForMove()
{
    PhysicsScript& physics = Physics();
    if (physics.IsGrounded()) {
        if (physics.isTakingOff)
            Ovak::FindAndRemoveDelaySynchronizedAction(JumpAction(physics));
        physics.isTakingOff = false;
        physics.isLanding = false;
        if (currentSubState == SubStates::MovingForward || currentSubState == SubStates::MovingBack)
            currentSubState = SubStates::Resting;
    }
    if (IsJumpState(currentState))
        ++MoveSet().totalAirMoves;
}

void ControlsScript::PrepareHitBoxesForMove(const MoveInfo& move)
{
    HitBoxesScript& hitBoxes = HitBoxes();
    hitBoxes.HideHitBoxes(false);
    hitBoxes.customHitBoxes = move.animData.hitBoxDefinitionType == HitBoxDefinitionType::Custom
                                  ? move.animData.customHitBoxDefinition
                                  : nullptr;
    hitBoxes.animationMaps = nullptr;
    hitBoxes.bakeSpeed = move.fixedSpeed && move.animData.bakeSpeed;
    if (!myInfo->useAnimationMaps)
        return;
    for (const auto& [id, maps] : MoveSet().dicAnimationMap)
        if (id == move.guid) {
            hitBoxes.animationMaps = &maps;
            return;
        }
    Log::Error("{}", "Animation Maps for " + move.moveName + " (" +
                         std::string(Reflect::EnumName(MoveSet().currentCombatStance)) + ") not found!");
}

// Facing overrides of a move: applied when it starts, undone when it ends.
void ControlsScript::ApplyFacingOverrides(const MoveInfo& move, bool starting)
{
    if (mirror == -1) {
        if (move.invertRotationLeft)
            InvertRotation(0);
        if (move.forceMirrorLeft)
            ForceMirror(starting);
    } else if (mirror == 1) {
        if (move.invertRotationRight)
            InvertRotation(0);
        if (move.forceMirrorRight)
            ForceMirror(!starting);
    }
}

void ControlsScript::SetDefaultBodyPartVisibility(MoveInfo& move)
{
    HitBoxesScript& hitBoxes = HitBoxes();
    for (HitBox& box : hitBoxes.hitBoxes) {
        if (box.bodyPart == BodyPart::none)
            continue;
        Platform::Transform* bone = hitBoxes.GetTransform(box.bodyPart);
        if (!bone)
            continue;
        bool visible = box.defaultVisibility;
        for (BodyPartVisibilityChange& change : move.bodyPartVisibilityChanges)
            if (change.castingFrame == 0 && change.bodyPart == box.bodyPart) {
                visible = change.visible;
                change.casted = true;
            }
        bone->gameObject().SetActive(visible);
    }
}

void ControlsScript::KillCurrentMove()
{
    if (!currentMove)
        return;
    const std::shared_ptr<MoveInfo> ending = currentMove;
    ending->currentFrame = 0;
    ending->currentTick = 0;
    HitBoxes().activeHurtBoxes.clear();
    HitBoxes().blockableArea = nullptr;
    ignoreCollisionMass = false;
    if (ending->disableHeadLook)
        ToggleHeadLook(true);
    ApplyFacingOverrides(*ending, false);
    FixCharacterRotation();
    if (stunTime > 0) {
        standUpOverride = ending->standUpOptions;
        if (standUpOverride != StandUpOptions::None)
            currentState = PossibleStates::Down;
    }
    SetMove(nullptr);
    ReleaseCam();
}

// ---- one frame ----------------------------------------------------------------------------------------------

void ControlsScript::ReadMove(const std::shared_ptr<MoveInfo>& moveInstance)
{
    if (!moveInstance)
        return;
    // The move may end or be replaced below: keep this instance alive until the frame is read.
    const std::shared_ptr<MoveInfo> keep = moveInstance; // NOLINT(performance-unnecessary-copy-initialization)
    MoveInfo& move = *keep;
    potentialParry = 0;
    potentialBlock = false;
    if (move.autoCorrectRotation && move.currentFrame <= move.frameWindowRotation)
        TestCharacterRotation();
    UpdateFrameData(move);
    ApplySpeedKeys(move);
    ReleaseStunByOwnConditions(move);
    UpdateBlockableArea(move);
    LaunchProjectiles(move);
    CastParticleEffects(move);
    CastMeterSettings(move);
    CastAppliedForces(move);
    CastBodyPartVisibility(move);
    CastSlowMotion(move);
    CastSoundsAndAlerts(move);
    CastSortOrder(move);
    CastStanceAndStateChanges(move);
    CastTeleports(move);
    CastOpponentOverrides(move);
    CastAssists(move);
    CastCameraMovements(move);
    CastLockOnTargets(move);
    CastCharacterSwitches(move);
    ApplyInvincibleBodyParts(move);
    UpdateFrameLinks(move);
    if (EndMoveWhenOver(move))
        return;
    AdvanceMove(move);
}

void ControlsScript::UpdateFrameData(MoveInfo& move)
{
    if (move.currentFrame <= move.startUpFrames)
        move.currentFrameData = CurrentFrameData::StartupFrames;
    else if (move.currentFrame <= move.startUpFrames + move.activeFrames)
        move.currentFrameData = CurrentFrameData::ActiveFrames;
    else
        move.currentFrameData = CurrentFrameData::RecoveryFrames;
}

void ControlsScript::ApplySpeedKeys(MoveInfo& move)
{
    if (move.fixedSpeed || IsFrozen())
        return;
    for (const AnimSpeedKeyFrame& key : move.animSpeedKeyFrame)
        if (key.castingFrame <= move.currentFrame)
            MoveSet().SetAnimationSpeed(key._speed * move._animationSpeed);
}

void ControlsScript::ReleaseStunByOwnConditions(MoveInfo& move)
{
    for (const PlayerStateCondition& condition : move.selfConditions.possibleMoveStates) {
        const bool asksForStun =
            condition.stunned || condition.blockStunned ||
            (condition.possibleState == PossibleStates::Down && currentState == PossibleStates::Down);
        if (asksForStun && condition.resetStunValue && stunTime > 0)
            ReleaseStun();
    }
}

void ControlsScript::UpdateBlockableArea(MoveInfo& move)
{
    const BlockArea& area = move.blockableArea;
    if (area.blockableActiveFrames == BlockableActiveFrames::Disabled)
        return;
    if (!BlockableNow(move, area)) {
        HitBoxes().blockableArea = nullptr;
        return;
    }
    auto placed = std::make_shared<BlockArea>(area.Clone());
    placed->position = BlockableAreaPosition(move, area);
    // An area on a hand-made box takes that box's shape and its rectangle of this frame.
    if (area.blockableAreaType == BlockableAreaType::Custom &&
        move.animData.hitBoxDefinitionType == HitBoxDefinitionType::Custom) {
        const auto [box, definition] =
            CustomBoxAt(move.animData.customHitBoxDefinition.get(), area.hitBoxDefinitionIndex, move.currentFrame);
        if (box) {
            placed->shape = box->shape;
            placed->_rect = FPRect(0, 0, definition->cubeWidth, definition->cubeHeight);
        }
    }
    HitBoxes().blockableArea = placed;
}

FPVector ControlsScript::BlockableAreaPosition(const MoveInfo& move, const BlockArea& area) const
{
    // A distance band lies in front of and behind the attacker: it is measured from where the attacker stands.
    if (area.blockableAreaType != BlockableAreaType::Custom)
        return Position();
    if (move.animData.hitBoxDefinitionType == HitBoxDefinitionType::Custom) {
        const auto [box, definition] =
            CustomBoxAt(move.animData.customHitBoxDefinition.get(), area.hitBoxDefinitionIndex, move.currentFrame);
        if (!box)
            return FPVector::zero;
        FPVector local = definition->position;
        if (mirror == 1)
            local.x = -local.x;
        return local + Position();
    }
    if (area.bodyPart == BodyPart::none)
        return FPVector::zero;
    FPVector offset = area._offSet;
    if (area.invertOffSetRightSide)
        offset.x *= Fix64(-mirror);
    return HitBoxes().GetPosition(area.bodyPart, false) + offset;
}

// A point on the fighter: a custom box of the clip, or the hit-box position of a body part.
FPVector ControlsScript::BodyPartPoint(const MoveInfo& move, BodyPart bodyPart, int32_t customIndex) const
{
    if (move.animData.hitBoxDefinitionType == HitBoxDefinitionType::Custom) {
        BlockArea probe;
        probe.blockableAreaType = BlockableAreaType::Custom;
        probe.hitBoxDefinitionIndex = customIndex;
        return BlockableAreaPosition(move, probe);
    }
    return HitBoxes().GetPosition(bodyPart, false);
}

std::string ControlsScript::SpawnName(const std::string& templateName) const
{
    return templateName + "_P" + std::to_string(playerNum) + "_" + std::to_string(Ovak::currentFrame);
}

void ControlsScript::LaunchProjectiles(MoveInfo& move)
{
    for (Projectile& projectile : move.projectiles) {
        if (!Due(projectile, move) || !projectile.projectilePrefab)
            continue;
        projectile.gaugeData = move.meterSettings;
        FPVector offset = projectile.castingOffSet;
        offset.x *= Fix64(-mirror);
        FPVector spawn = BodyPartPoint(move, projectile.bodyPart, projectile.hitBoxDefinitionIndex) + offset;
        if (projectile.fixedZAxis)
            spawn.z = 0;
        const int64_t frames = FPMath::Round(projectile.duration * Fps()).AsLong();
        const glm::quat turn = Platform::QuaternionFromEuler({0, 0, static_cast<float>(projectile.directionAngle)});
        Platform::SceneObject* spawned =
            Ovak::SpawnGameObject(*projectile.projectilePrefab, spawn.ToVector(), turn, frames, true,
                                  SpawnName(TemplateName(*projectile.projectilePrefab)));
        if (!spawned)
            continue;
        spawned->name = SpawnName(TemplateName(*projectile.projectilePrefab));
        ProjectileMoveScript* script = spawned->GetComponent<ProjectileMoveScript>();
        if (!script)
            script = &spawned->AddComponent<ProjectileMoveScript>();
        SetUpProjectile(*script, move, projectile);
    }
}

void ControlsScript::SetUpProjectile(ProjectileMoveScript& script, const MoveInfo& move, const Projectile& projectile)
{
    script.ResetForLaunch();
    const PhysicsData& physics = Physics().currentPhysicsData;
    auto listed = [&move](const std::vector<std::shared_ptr<MoveInfo>>& exceptions) {
        for (const std::shared_ptr<MoveInfo>& exception : exceptions)
            if (exception && exception->guid == move.guid)
                return true;
        return false;
    };
    if (!listed(physics.moveDamageExceptions)) {
        script.hitDamageMultiplier = physics._moveDamageMultiplier;
        if (physics.applyOnBlockDamage)
            script.blockDamageMultiplier = physics._moveDamageMultiplier;
    }
    if (!listed(physics.moveStunExceptions)) {
        script.hitStunMultiplier = physics._moveStunMultiplier;
        if (physics.applyOnBlockStun)
            script.blockStunMultiplier = physics._moveStunMultiplier;
    }
    script.data = std::make_shared<Projectile>(projectile.Clone());
    script.mirror = mirror;
    script.myControlsScript = this;
    script.fpPos = FPVector::ToFPVector(script.transform().position());
    script.fpRot = FPQuaternion::ToFPQuaternion(script.transform().rotation());
    if (Ovak::config && Ovak::config->gameplayType != GameplayType::_2DFighter)
        script.AimAt(worldTransform._position,
                     opControlsScript ? opControlsScript->worldTransform._position : worldTransform._position);
    projectiles.push_back(&script);
}

void ControlsScript::CastParticleEffects(MoveInfo& move)
{
    for (MoveParticleEffect& effect : move.particleEffects) {
        const ParticleInfo& info = effect.particleEffect;
        if (!info.prefab || !Due(effect, move))
            continue;
        Ovak::FireParticleEffects(&move, this, &effect);
        const int64_t frames = info.destroyOnMoveOver ? int64_t{move.totalFrames - move.currentFrame}
                                                      : FPMath::Round(Fix64(info.duration) * Fps()).AsLong();
        const glm::quat rotation = info.overrideRotation ? Platform::QuaternionFromEuler(info.initialRotation)
                                                         : Platform::RootRotation(*info.prefab);
        glm::vec3 offset = info.positionOffSet;
        offset.x *= static_cast<float>(-mirror);
        Platform::Transform* bone = HitBoxes().GetTransform(info.bodyPart);
        const glm::vec3 point =
            info.stick && bone ? bone->position() + offset
                               : BodyPartPoint(move, info.bodyPart, info.hitBoxDefinitionIndex).ToVector() + offset;
        Platform::SceneObject* spawned =
            Ovak::SpawnGameObject(*info.prefab, point, rotation, frames, false, SpawnName(TemplateName(*info.prefab)));
        if (!spawned)
            continue;
        spawned->name = SpawnName(TemplateName(*info.prefab));
        if (info.stick && bone)
            spawned->transform().SetParent(bone, true);
        if (info.mirrorOn2PSide && mirror > 0)
            spawned->transform().localScale.x = -spawned->transform().localScale.x;
    }
}

void ControlsScript::CastMeterSettings(MoveInfo& move)
{
    for (MeterSettings& settings : move.meterSettings)
        if (Due(settings, move))
            UpdateMeters({settings.meterAdjustment}, *this, 1, false);
}

void ControlsScript::CastAppliedForces(MoveInfo& move)
{
    for (AppliedForce& force : move.appliedForces)
        if (Due(force, move)) {
            Physics().ResetForces(force.resetPreviousHorizontal, force.resetPreviousVertical, false);
            Physics().AddForce(force._force, GetDirection(), true);
        }
    if (!opControlsScript)
        return;
    for (AppliedForce& force : move.opAppliedForces) {
        if (!Due(force, move))
            continue;
        auto push = [&](ControlsScript& pushed) {
            pushed.Physics().ResetForces(force.resetPreviousHorizontal, force.resetPreviousVertical, false);
            pushed.Physics().AddForce(force._force, GetDirection(), true);
        };
        if (force.affectCharacter)
            push(*opControlsScript);
        if (force.affectAssists)
            for (const Platform::Ref<ControlsScript>& assist : opControlsScript->assists)
                if (assist)
                    push(*assist);
    }
}

void ControlsScript::CastBodyPartVisibility(MoveInfo& move)
{
    HitBoxesScript& hitBoxes = HitBoxes();
    for (BodyPartVisibilityChange& change : move.bodyPartVisibilityChanges) {
        if (!Due(change, move))
            continue;
        if (!((mirror == 1 && change.right) || (mirror == -1 && change.left)))
            continue;
        for (HitBox& box : hitBoxes.hitBoxes) {
            if (box.bodyPart != change.bodyPart)
                continue;
            Ovak::FireBodyVisibilityChange(&move, this, &change, &box);
            if (Platform::Transform* bone = hitBoxes.GetTransform(box.bodyPart))
                bone->gameObject().SetActive(change.visible);
        }
    }
}

void ControlsScript::CastSlowMotion(MoveInfo& move)
{
    for (SlowMoEffect& slowMo : move.slowMoEffects) {
        if (!Due(slowMo, move))
            continue;
        Ovak::timeScale = slowMo._percentage / 100 * Config()._gameSpeed;
        if (Ovak::MatchManager)
            Ovak::DelaySynchronizedAction(Ovak::Action(Ovak::MatchManager.Get(), &MatchManager::ReturnTimeScale),
                                          slowMo._duration);
    }
}

void ControlsScript::CastSoundsAndAlerts(MoveInfo& move)
{
    for (SoundEffect& sound : move.soundEffects)
        if (Due(sound, move))
            Ovak::PlaySound(sound.sounds);
    for (InGameAlert& alert : move.inGameAlert)
        if (Due(alert, move))
            Ovak::FireAlert(alert.alert, this);
}

void ControlsScript::CastSortOrder(MoveInfo& move)
{
    if (!mySpriteRenderer)
        return;
    for (const MoveSortOrder& order : move.sortOrder)
        if (order.castingFrame == move.currentFrame)
            mySpriteRenderer->sortingOrder = order.value;
}

void ControlsScript::CastStanceAndStateChanges(MoveInfo& move)
{
    for (StanceChange& change : move.stanceChanges)
        if (Due(change, move))
            MoveSet().ChangeMoveStances(change.newStance, false);
    for (StateOverride& state : move.stateOverride)
        if (Due(state, move))
            currentState = state.newState;
}

void ControlsScript::CastTeleports(MoveInfo& move)
{
    for (Teleport& teleport : move.teleports) {
        if (!Due(teleport, move))
            continue;
        FPVector offset = teleport.offSet;
        if (teleport.invertOffSetRightSide)
            offset.x *= Fix64(-mirror);
        FPVector& position = worldTransform._position;
        switch (teleport.locationReference) {
        case TeleportLocationReference::Self:
            position += offset;
            break;
        case TeleportLocationReference::Stage:
            if (Config().selectedStage)
                position = Config().selectedStage->position + offset;
            break;
        case TeleportLocationReference::Opponent:
            if (opControlsScript) {
                const FPVector other = opControlsScript->Position();
                position = {(teleport.ignoreXPos ? position.x : other.x) + offset.x,
                            (teleport.ignoreYPos ? position.y : other.y) + offset.y,
                            (teleport.ignoreZPos ? position.z : other.z) + offset.z};
            }
            break;
        }
        if (teleport.forceGrounded)
            Physics().ForceGrounded();
    }
}

void ControlsScript::CastOpponentOverrides(MoveInfo& move)
{
    for (OpponentOverride& entry : move.opponentOverride) {
        if (!opControlsScript || !Due(entry, move))
            continue;
        OverrideOpponent(entry);
    }
}

void ControlsScript::OverrideOpponent(const OpponentOverride& entry)
{
    ControlsScript& opponent = *opControlsScript;
    if (entry.stun) {
        opponent.stunTime = entry._stunTime / Fps();
        if (opponent.stunTime > 0)
            opponent.currentSubState = SubStates::Stunned;
    }
    opponent.KillCurrentMove();
    auto castOn = [&](const std::shared_ptr<MoveInfo>& forced) {
        opponent.CastMove(forced, true, false, false);
        if (!opponent.currentMove)
            return;
        if (entry.stun)
            opponent.currentMove->standUpOptions = entry.standUpOptions;
        opponent.currentMove->hitAnimationOverride = entry.overrideHitAnimations;
    };
    for (const CharacterSpecificMoves& specific : entry.characterSpecificMoves)
        if (opponent.myInfo && specific.characterName == opponent.myInfo->characterName)
            castOn(specific.move);
    if (!opponent.currentMove && entry.move)
        castOn(entry.move);
    if (entry.forceGrounded)
        opponent.Physics().ForceGrounded();
    if (entry.moveToPosition)
        PlaceOpponent(opponent, entry._position);
    if (entry.resetAppliedForces) {
        opponent.Physics().ResetForces(true, true, false);
        Physics().ResetForces(true, true, false);
    }
}

void ControlsScript::PlaceOpponent(ControlsScript& opponent, const FPVector& offset)
{
    if (Gameplay() != GameplayType::_2DFighter) {
        const Fix64 heading = PhysicsScript::HeadingOf(transform().rotation()) - 90;
        FPVector& placed = opponent.worldTransform._position;
        placed = Position() + FPQuaternion::Euler(0, heading, 0) * offset;
        if (!Config().selectedStage)
            return;
        // Past the arena's edge the opponent is held at the edge and this fighter steps in by as much, as at a
        // wall in 2D; a placement made after the opponent's own step would otherwise leave it outside until its
        // next one, and a hit pause can hold that step off for many frames.
        const FPVector held = PhysicsScript::InsideStage(placed);
        if (held != placed) {
            worldTransform._position = PhysicsScript::InsideStage(worldTransform._position + (held - placed));
            placed = held;
        }
        return;
    }
    opponent.worldTransform._position = Position() + FPVector(offset.x * Fix64(-mirror), offset.y, offset.z);
    const StageOptions* stage = Config().selectedStage.get();
    if (!stage)
        return;
    // Past a wall this fighter steps back by the excess and the opponent is held at the wall, so that the two
    // stand the offset apart inside the stage. The opponent may have taken its step in this frame already, and
    // would otherwise stay behind the wall until its next one.
    Fix64& x = opponent.worldTransform._position.x;
    const Fix64 right = stage->position.x + stage->rightBoundary;
    const Fix64 left = stage->position.x + stage->leftBoundary;
    if (x >= right) {
        worldTransform._position.x -= x - right;
        x = right;
    } else if (x <= left) {
        worldTransform._position.x += left - x;
        x = left;
    }
}

void ControlsScript::CastAssists(MoveInfo& move)
{
    for (CharacterAssist& assist : move.characterAssist) {
        if (!Due(assist, move) || !assist.characterInfo)
            continue;
        // An assist called by a fighter at the wall comes in at the wall, not behind it.
        const FPVector spawn =
            PhysicsScript::InsideStage(Position() + FPVector(assist._spawnPosition.x * Fix64(-mirror),
                                                             assist._spawnPosition.y, assist._spawnPosition.z));
        ControlsScript* spawned = Ovak::SpawnCharacter(assist.characterInfo, playerNum, -mirror, spawn, true,
                                                       assist.enterMove, assist.exitMove, -1);
        if (spawned && Gameplay() != GameplayType::_2DFighter)
            spawned->LookAtTarget();
    }
}

void ControlsScript::CastLockOnTargets(MoveInfo& move)
{
    if (Gameplay() == GameplayType::_2DFighter)
        return;
    for (const MoveLockOnOptions& lockOn : move.lockOnTargets) {
        if (!Within(move.currentFrame, lockOn.activeFramesBegin, lockOn.activeFramesEnds))
            continue;
        std::vector<Platform::Ref<ControlsScript>>* team = Ovak::GetControlsScriptTeam(playerNum == 1 ? 2 : 1);
        switch (lockOn.targetSwitchType) {
        case TargetSwitchType::CurrentTarget:
            LookAtTarget(opControlsScript, false);
            break;
        case TargetSwitchType::NextTarget:
            if (team && !team->empty()) {
                opControlsScript = NextMember(*team, opControlsScript.Get());
                LookAtTarget(opControlsScript, false);
            }
            break;
        case TargetSwitchType::NearestTarget:
            if (team) {
                Fix64 nearest = Fix64::MaxValue;
                for (const Platform::Ref<ControlsScript>& member : *team) {
                    if (!member)
                        continue;
                    const Fix64 distance = FPVector::Distance(Position(), member->Position());
                    if (distance < nearest) {
                        nearest = distance;
                        LookAtTarget(member, false);
                    }
                }
            }
            break;
        case TargetSwitchType::NoTarget:
            break;
        }
    }
}

// The member after `current` in `team`, wrapping to the first.
Platform::Ref<ControlsScript> ControlsScript::NextMember(const std::vector<Platform::Ref<ControlsScript>>& team,
                                                         const ControlsScript* current)
{
    for (size_t i = 0; i < team.size(); ++i)
        if (team[i].Get() == current)
            return team[(i + 1) % team.size()];
    return team.front();
}

void ControlsScript::CastCharacterSwitches(MoveInfo& move)
{
    for (const SwitchCharacterOptions& option : move.switchCharacterOptions) {
        if (move.currentFrame < option.castingFrame)
            continue;
        std::vector<Platform::Ref<ControlsScript>>* team = Ovak::GetControlsScriptTeam(playerNum);
        if (!team || team->empty())
            continue;
        const int32_t type = static_cast<int32_t>(option.characterSwitchType);
        if (type <= static_cast<int32_t>(CharacterSwitchType::Character12)) {
            if (type < static_cast<int32_t>(team->size()))
                Ovak::SetMainControlsScript(playerNum, type);
            continue;
        }
        int32_t chosen = -1;
        if (option.characterSwitchType == CharacterSwitchType::NextCharacter) {
            const Platform::Ref<ControlsScript> next = NextMember(*team, this);
            for (size_t i = 0; i < team->size(); ++i)
                if ((*team)[i] == next)
                    chosen = static_cast<int32_t>(i);
        } else {
            Fix64 nearest = Fix64::MaxValue;
            for (size_t i = 0; i < team->size(); ++i) {
                const Platform::Ref<ControlsScript>& member = (*team)[i];
                if (!member || member.Get() == this)
                    continue;
                const Fix64 distance = FPVector::Distance(Position(), member->Position());
                if (distance < nearest) {
                    nearest = distance;
                    chosen = static_cast<int32_t>(i);
                }
            }
        }
        if (chosen >= 0)
            Ovak::SetMainControlsScript(playerNum, chosen);
    }
}

void ControlsScript::ApplyInvincibleBodyParts(MoveInfo& move)
{
    HitBoxesScript& hitBoxes = HitBoxes();
    for (InvincibleBodyParts& invincible : move.invincibleBodyParts) {
        if (move.currentFrame < invincible.activeFramesBegin)
            continue;
        const bool inside = move.currentFrame < invincible.activeFramesEnds;
        if (invincible.completelyInvincible)
            hitBoxes.HideHitBoxes(inside);
        else
            hitBoxes.HideHitBoxes(hitBoxes.GetHitBoxes(invincible.bodyParts), inside);
        ignoreCollisionMass = inside && invincible.ignoreBodyColliders;
    }
}

// ---- frame links --------------------------------------------------------------------------------------------

void ControlsScript::UpdateFrameLinks(MoveInfo& move)
{
    for (FrameLink& link : move.frameLinks) {
        if (move.currentFrame < link.activeFramesBegins || move.currentFrame > link.activeFramesEnds) {
            link.cancelable = false;
            Log::Info("Frame Link not active");
            continue;
        }
        switch (link.linkType) {
        case LinkType::HitConfirm:
            link.cancelable = (move.hitConfirmOnStrike && link.onStrike) || (move.hitConfirmOnBlock && link.onBlock) ||
                              (move.hitConfirmOnParry && link.onParry);
            break;
        case LinkType::CounterMove:
            break; // opened by the reaction to a hit
        case LinkType::NoConditions:
            link.cancelable = true;
            break;
        case LinkType::moveLockState:
            UpdateMoveLockLink(move, link);
            break;
        }
    }
}

void ControlsScript::UpdateMoveLockLink(const MoveInfo& move, FrameLink& link)
{
    if (link.linkableMoves.empty() || !link.linkableMoves.front())
        return;
    const std::string& name = link.linkableMoves.front()->moveName;
    link.lockmovetoggle = !(moveUnlocked && moveUnlocked(name));
    auto text = [](bool value) { return value ? "True" : "False"; };
    Log::Info("{}", "MOVE NAME:" + name);
    Log::Info("{}", std::string("Frame Link moveLockState check - currentMove.Movelocked: ") + text(move.Movelocked) +
                        " frameLink.lockmovetoggle: " + text(link.lockmovetoggle));
    if (move.Movelocked && link.lockmovetoggle) {
        link.cancelable = true;
        Log::Info("Movelocked and lockmovetoggle true - cancelable true");
    } else if (!move.Movelocked && !link.lockmovetoggle) {
        link.cancelable = true;
        Log::Info("Not movelocked and lockmovetoggle false - cancelable true");
    }
}

// ---- end and advance ---------------------------------------------------------------------------------------------

bool ControlsScript::EndMoveWhenOver(MoveInfo& move)
{
    if (move.currentFrame < move.totalFrames - 1)
        return false;
    KillCurrentMove();
    if (exitMove && exitMove->guid == move.guid) {
        exitMove = nullptr;
        ResetData(true, true);
        SetActive(false);
        worldTransform._position = FPVector(-999, -999, 0);
        transform().SetPosition(worldTransform._position.ToVector());
    }
    return true;
}

void ControlsScript::AdvanceMove(MoveInfo& move)
{
    Fix64 advance = Step() * Fps();
    if (MoveSet().animationPaused)
        advance *= MoveSet().GetAnimationSpeed();
    move.currentTick += advance;
    move.currentFrame = FPMath::Floor(move.currentTick).AsInt();
}

} // namespace Ovak3D
