// The match step: one simulated frame of the fight, in the order that rollback and replay re-run.
#include <string>

#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Platform/Effects/ParticleSystem.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

using FPLibrary::Fix64;

namespace {

void StepRecorder(InstantiatedGameObject& record, int64_t currentFrame)
{
    MrFusion* recorder = record.mrFusion.Get();
    if (!recorder)
        return;
    if (currentFrame == record.creationFrame) {
        recorder->AssignComponents();
        recorder->StartBehaviours();
    } else if (currentFrame > record.creationFrame) {
        recorder->UpdateBehaviours();
    }
    if (record.destructionFrame && currentFrame == *record.destructionFrame)
        recorder->DestroyEvent();
}

// The effect is a function of the frame number, so a rolled-back frame shows it as it was.
void SimulateParticles(InstantiatedGameObject& record, int64_t currentFrame)
{
    if (!record.particles || currentFrame < record.creationFrame)
        return;
    const bool networkSpeed = Ovak::config->networkOptions.particleRandomSeed;
    const float seconds = float(currentFrame - record.creationFrame) / float(Ovak::fps());
    for (auto& [system, speed] : *record.particles) {
        if (!system)
            continue;
        if (networkSpeed)
            system->simulationSpeed = float(Ovak::timeScale) * speed;
        system->Simulate(seconds, true, true);
    }
}

} // namespace

void MatchManager::Start()
{
    if (Ovak::UIManager)
        debugger = Ovak::UIManager->debugger;
}

void MatchManager::UpdateMatchState(int64_t currentFrame, const InputDictionary& player1PreviousInputs,
                                    const InputDictionary& player1CurrentInputs,
                                    const InputDictionary& player2PreviousInputs,
                                    const InputDictionary& player2CurrentInputs)
{
    if (!Ovak::IsPaused()) {
        // The fighters on the stage as the step begins. One that a move calls in during the step (an assist) takes
        // its first step in the next frame, whether it is made now or comes back from waiting off the stage, so
        // that a frame simulated again after a rollback, which finds it made, plays as it did the first time.
        std::vector<ControlsScript*> allScripts = Ovak::GetAllControlsScripts();
        std::erase_if(allScripts, [](const ControlsScript* cs) { return !cs || !cs->GetActive(); });
        UpdateAnimation(allScripts);
        for (ControlsScript* cs : allScripts) {
            if (cs->playerNum == 1)
                UpdateCharacter(cs, currentFrame, player1PreviousInputs, player1CurrentInputs);
            else
                UpdateCharacter(cs, currentFrame, player2PreviousInputs, player2CurrentInputs);
        }
        UpdateInstantiatedObjects(currentFrame);
        CheckCollision(allScripts);
        if (Ovak::CameraScript)
            Ovak::CameraScript->DoFixedUpdate();
        MemoryCleaner(allScripts);
        UpdateTimer();
        if (Ovak::gameRunning && (matchState == MatchState::Fight || matchState == MatchState::FinishMove))
            CheckEndRoundConditions();
    }

    Platform::Text* text = debugger.Get();
    if (!text)
        return;
    const DebugOptions& debug = Ovak::config->debugOptions;
    if (!debug.debugMode) {
        text->SetEnabled(false);
        return;
    }
    text->SetEnabled(true);
    text->text.clear();
    if (debug.currentLocalFrame)
        text->text += "Current Frame:" + std::to_string(Ovak::currentFrame) + "\n";
    if (!Ovak::IsConnected())
        return;
    if (debug.ping)
        if (const Ovak3D::MultiplayerAPI* backend = Ovak::MultiplayerAPI())
            text->text += "Ping:" + std::to_string(backend->GetLastPing()) + " ms\n";
    if (debug.frameDelay && Ovak::FluxCapacitor)
        text->text += "Frame Delay:" + std::to_string(Ovak::FluxCapacitor->NetworkFrameDelay()) + "\n";
}

void MatchManager::UpdateCharacter(ControlsScript* cs, int64_t, const InputDictionary& previousInputs,
                                   const InputDictionary& currentInputs)
{
    if (cs && cs->GetActive())
        cs->DoFixedUpdate(previousInputs, currentInputs);
}

void MatchManager::UpdateInstantiatedObjects(int64_t currentFrame)
{
    // A copy: a behaviour may spawn while it is stepped.
    const std::vector<std::shared_ptr<InstantiatedGameObject>> records = Ovak::instantiatedObjects;
    for (const std::shared_ptr<InstantiatedGameObject>& record : records) {
        Platform::SceneObject* object = record->gameObject.Get();
        if (!object)
            continue;
        if (object->activeInHierarchy()) {
            StepRecorder(*record, currentFrame);
            SimulateParticles(*record, currentFrame);
        }
        if (record->gameObject)
            record->gameObject->SetActive(record->IsAliveAt(currentFrame));
    }
}

void MatchManager::UpdateAnimation(const std::vector<ControlsScript*>& allScripts)
{
    for (ControlsScript* cs : allScripts) {
        if (!cs || !cs->GetActive())
            continue;
        if (MoveSetScript* moveSet = cs->myMoveSetScript.Get()) {
            if (moveSet->animatorControl)
                moveSet->animatorControl->DoFixedUpdate();
            if (moveSet->legacyControl)
                moveSet->legacyControl->DoFixedUpdate();
        }
        if (cs->myHitBoxesScript)
            cs->myHitBoxesScript->UpdateMap();
    }
}

void MatchManager::CheckCollision(const std::vector<ControlsScript*>& allScripts)
{
    if (Ovak::freezePhysics)
        return;
    const BlockType blockType = Ovak::config->blockOptions.blockType;
    for (ControlsScript* cs : allScripts) {
        if (!cs || !cs->GetActive())
            continue;
        ControlsScript* op = cs->opControlsScript.Get();
        if (op && (blockType == BlockType::HoldBack || blockType == BlockType::AutoBlock))
            CheckBlocking(*cs, *op);
        if (op && cs->GetActive()) {
            cs->CheckHits(cs->currentMove, *op);
            for (const Platform::Ref<ControlsScript>& assist : op->assists)
                if (assist)
                    cs->CheckHits(cs->currentMove, *assist);
        }
        if (!op)
            continue;
        const auto pushFrom = [this, cs](ControlsScript* member) {
            PushOpponentsAway(cs, member);
            if (member && !cs->isAssist)
                for (const Platform::Ref<ControlsScript>& assist : member->assists)
                    PushOpponentsAway(cs, assist.Get());
        };
        if (Ovak::config->SelectedMatchType != MatchType::Singles) {
            if (const std::vector<Platform::Ref<ControlsScript>>* team = Ovak::GetControlsScriptTeam(op->playerNum))
                for (const Platform::Ref<ControlsScript>& member : *team)
                    pushFrom(member.Get());
        } else {
            pushFrom(op);
        }
    }
}

void MatchManager::CheckBlocking(ControlsScript& cs, ControlsScript& op)
{
    const auto mayBlock = [&op] { return !op.blockStunned && op.currentSubState != SubStates::Stunned; };
    const BlockArea* area = cs.myHitBoxesScript ? cs.myHitBoxesScript->blockableArea.get() : nullptr;
    if (op.CheckBlockableAreaContact(area, cs.mirror > 0)) {
        if (mayBlock())
            op.CheckBlocking(true);
        return;
    }
    for (const Platform::Ref<ProjectileMoveScript>& projectile : cs.projectiles) {
        if (projectile && projectile->isActiveAndEnabled() && projectile->isHit <= Fix64(0) &&
            projectile->blockableAreaIntersect) {
            if (mayBlock())
                op.CheckBlocking(true);
            return;
        }
    }
    if (op.isBlocking)
        op.CheckBlocking(false);
}

void MatchManager::PushOpponentsAway(ControlsScript* cs, ControlsScript* op)
{
    if (!cs || !op || !op->GetActive() || !op->myHitBoxesScript || !cs->myHitBoxesScript || cs->ignoreCollisionMass ||
        op->ignoreCollisionMass)
        return;
    const bool is2D = Ovak::config->gameplayType == GameplayType::_2DFighter;
    const StageOptions& stage = *Ovak::config->selectedStage;
    FPTransform& corner =
        Ovak::config->characterRotationOptions.allowCornerStealing ? cs->worldTransform : op->worldTransform;
    const bool moving = cs->myPhysicsScript && cs->myPhysicsScript->IsMoving();
    const FPVector target = moving ? cs->worldTransform.position() - cs->worldTransform.forward()
                                   : op->worldTransform.position() - op->worldTransform.forward();
    // 2D: moves cs away from op, then, at a stage edge, the corner transform back inside. The leftward step is
    // computed from the negated amount (products round down, so it is not always the rightward step negated).
    // The steps are along the world's x, the one axis of a 2D fight: a fighter's own axes are turned a quarter
    // about y by its round-start rotation, so its own x is depth, which the fight drops. A fighter against the
    // wall would be pushed through it (cs is pushed away from op whichever side the wall is on), and one frozen
    // by a hit pause would stay there until its step runs again: both transforms are kept between the walls, as
    // the stage limit of their own step keeps them.
    const auto push2D = [&](Fix64 leftward, Fix64 rightward) {
        if (cs->worldTransform._position.x < op->worldTransform._position.x)
            cs->worldTransform.Translate(FPVector(leftward, 0, 0), FPLibrary::Space::World);
        else if (cs->worldTransform._position.x > stage.leftBoundary)
            cs->worldTransform.Translate(FPVector(rightward, 0, 0), FPLibrary::Space::World);
        if (op->worldTransform._position.x >= stage.rightBoundary)
            corner.Translate(FPVector(leftward, 0, 0), FPLibrary::Space::World);
        else if (op->worldTransform._position.x <= stage.leftBoundary)
            corner.Translate(FPVector(rightward, 0, 0), FPLibrary::Space::World);
        for (FPTransform* moved : {&cs->worldTransform, &corner})
            moved->_position.x = PhysicsScript::InsideStage(moved->_position).x;
    };
    // 3D: moves cs towards (or away from) a point in front of one of them, in all three axes. The push must not
    // take it through the floor (a fighter turned down towards a lower one) or past the stage's edge: the same
    // limits as the stage limit of its own step.
    const auto push3D = [&](Fix64 amount, Fix64 factor) {
        const Fix64 step = factor * (moving ? amount : -amount);
        FPVector& position = cs->worldTransform._position;
        position = FPVector::MoveTowards(position, target, step);
        if (position.y < Fix64(0))
            position.y = 0;
        position = PhysicsScript::InsideStage(position);
    };

    const Fix64 tenth = Fix64::FromRaw(0x19999999);
    const Fix64 overlap =
        CollisionManager::TestCollision(cs->myHitBoxesScript->hitBoxes, op->myHitBoxesScript->hitBoxes, false, false);
    if (overlap > Fix64(0)) {
        if (is2D)
            push2D(tenth * -overlap, tenth * overlap);
        else
            push3D(overlap, tenth);
    }

    ControlsScript* opponent = cs->opControlsScript.Get();
    const Fix64 mass =
        (opponent && opponent->myPhysicsScript ? opponent->myPhysicsScript->currentPhysicsData._groundCollisionMass
                                               : Fix64(0)) +
        (cs->myPhysicsScript ? cs->myPhysicsScript->currentPhysicsData._groundCollisionMass : Fix64(0));
    const Fix64 d = mass - FPVector::Distance(op->worldTransform._position, cs->worldTransform._position);
    if (d <= Fix64(0))
        return;
    if (is2D)
        push2D(-d / Fix64(2), d / Fix64(2));
    else
        push3D(d, Fix64::FromRaw(Fix64::HALF));
}

void MatchManager::MemoryCleaner(const std::vector<ControlsScript*>& allScripts)
{
    auto& records = Ovak::instantiatedObjects;
    const Platform::SceneObject* retired = nullptr;
    if (int64_t(records.size()) > int64_t(Ovak::config->networkOptions.spawnBuffer)) {
        // Retired rather than destroyed: a rollback to a frame before this one finds the object again. For the
        // fight it is gone all the same, and its projectile leaves its caster's list now: the object itself is
        // destroyed later, when the retired ones overflow (a restore retires several at once), and no frame may
        // depend on when.
        std::shared_ptr<InstantiatedGameObject> oldest = records.front();
        records.erase(records.begin());
        retired = oldest->gameObject.Get();
        Ovak::RetireSpawnedObject(std::move(oldest));
    }
    for (ControlsScript* cs : allScripts)
        if (cs && !cs->projectiles.empty())
            std::erase_if(cs->projectiles, [retired](const Platform::Ref<ProjectileMoveScript>& p) {
                return !p || &p->gameObject() == retired;
            });
}

std::vector<ControlsScript*> MatchManager::UpdateCSGroup(int32_t playerNum, int64_t currentFrame,
                                                         const InputDictionary& previousInputs,
                                                         const InputDictionary& currentInputs)
{
    std::vector<ControlsScript*> stepped = Ovak::GetAllControlsScriptsByPlayer(playerNum);
    for (ControlsScript* cs : stepped)
        UpdateCharacter(cs, currentFrame, previousInputs, currentInputs);
    return stepped;
}

void MatchManager::Describe(Reflect::Fields<MatchManager>& f)
{
    f.Base<Platform::Component>();
    f("matchState", &MatchManager::matchState)("currentRound", &MatchManager::currentRound);
    f("lockInputs", &MatchManager::lockInputs)("lockMovements", &MatchManager::lockMovements);
    f("finisherPlayed", &MatchManager::finisherPlayed);
    f("endRoundLockPreventionCounter", &MatchManager::endRoundLockPreventionCounter);
}

} // namespace Ovak3D
