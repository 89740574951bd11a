#pragma once
// A scripted duel of the fixture fighters through the real game step, for the state capture's tests and its
// benchmark: bodies of hit boxes on bones, a jab that lunges, the clips of jumps and reactions, a timed drain, a
// running round clock, and scripted inputs that walk in, attack, jump, switch sides and crouch.
#include <memory>
#include <string>
#include <utility>

#include "../fixtures/DuelFighters.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Physics/ProjectileMoveScript.h"

namespace RollbackDuel {

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;

// What both players hold in one frame.
struct Held
{
    int p1x = 0, p1y = 0;
    bool p1b1 = false;
    int p2x = 0, p2y = 0;
    bool p2b1 = false;
};

// Walks in, attacks, jumps over, turns round and crouches: sides switch, moves hit and the clock ticks.
inline Held Scripted(int64_t frame)
{
    Held h;
    if (frame < 40) {
        h.p1x = 1;
        h.p2x = -1;
    } else if (frame == 45 || frame == 70 || frame == 170) {
        h.p1b1 = true;
    } else if (frame >= 55 && frame < 61) {
        h.p2y = 1; // a jump
        h.p2x = -1;
    } else if (frame >= 100 && frame < 150) {
        h.p1x = 1; // jumps over
        h.p1y = frame < 106 ? 1 : 0;
    } else if (frame == 160) {
        h.p2b1 = true;
    }
    return h;
}

// A fighter body of three boxes on bones of the model, the hands mirrored by a side switch.
inline void GiveBody(ControlsScript& c)
{
    // A state-machine fighter whose boxes follow the bones: a side switch swaps the hands' bones.
    c.myInfo->animationType = AnimationType::Mecanim3D;
    c.myInfo->useAnimationMaps = false;
    HitBoxesScript& boxes = c.HitBoxes();
    boxes.controlsScript = &c;
    boxes.moveSetScript = &c.MoveSet();
    const std::pair<BodyPart, float> parts[] = {
        {BodyPart::upperTorso, 0.0f}, {BodyPart::leftHand, -0.8f}, {BodyPart::rightHand, 0.8f}};
    for (const auto& [part, x] : parts) {
        Platform::SceneObject& bone = Platform::SceneObject::Create(Reflect::EnumName(part), &c.character->transform());
        bone.transform().localPosition = glm::vec3(x, 3.0f, 0.0f);
        HitBox box;
        box.bodyPart = part;
        box.position = &bone.transform();
        box._radius = Fix64(1);
        box.type = HitBoxType::high;
        boxes.autoHitBoxes.push_back(box);
    }
    boxes.hitBoxes = boxes.autoHitBoxes;
}

inline std::shared_ptr<MoveInfo> Jab()
{
    auto jab = DuelFighters::Move("jab", 24);
    jab->defaultInputs.buttonExecution = {ButtonPress::Button1};
    jab->defaultInputs.onPressExecution = true;
    jab->selfConditions.possibleMoveStates = {PlayerStateCondition{}};
    Hit hit;
    hit.activeFramesBegin = 3;
    hit.activeFramesEnds = 9;
    HurtBox fist;
    fist.bodyPart = BodyPart::rightHand;
    fist._radius = Fix64(2);
    hit.hurtBoxes = {fist};
    hit.pushForce = FPVector(Fix64(6), 0, 0);
    hit.hitStunOnHit = 12;
    hit.customStunValues = true;
    MeterAdjustment damage;
    hit.meterAdjustmentsOnHit = {damage};
    jab->hits = {hit};
    AppliedForce lunge;
    lunge.castingFrame = 1;
    lunge._force = FPVector(Fix64(4), 0, 0);
    jab->appliedForces = {lunge};
    return jab;
}

class Fight
{
public:
    Fight()
    {
        Ovak::config->roundOptions.hasTimer = true;
        FPLibrary::FPRandom::Init();
        duel.Spawn({Jab()}, [](CharacterInfo& character) {
            // The clips of what the script plays beyond walking: jumps straight up and the jab's standing reaction.
            BasicMoves& basicMoves = character.moveSetReferences[0].reference->basicMoves;
            for (BasicMoveInfo* basicMove :
                 {&basicMoves.jumpStraight, &basicMoves.fallStraight, &basicMoves.getHitHigh}) {
                basicMove->animData[0].clip = std::make_shared<Platform::AnimationClip>();
                basicMove->animData[0].clip->length = 1;
            }
        });
        GiveBody(*duel.p1.controls);
        GiveBody(*duel.p2.controls);
        // A slow drain on player 2 keeps a timed flow alive through the fight.
        MeterStatus drain;
        drain.meterFlowDirection = MeterFlowDirection::Drain;
        drain.actionDelay = 0;
        drain.totalFlow = 50;
        drain.flowDuration = 3;
        duel.p2.controls->lifeInfo.meterStatuses = {drain};

        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        Ovak::SpawnPool = &Platform::SceneObject::Create("SpawnPool", &game.transform());
        Ovak::MatchManager = &game.AddComponent<MatchManager>();
        Ovak::MatchManager->matchState = MatchState::Fight;
        Ovak::MatchManager->currentRound = 1;
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<OvakController>();
        Ovak::p2Controller = &input.AddComponent<OvakController>();
        Ovak::gameRunning = true;
        Ovak::SetTimer(Fix64(99));
    }

    // Feeds frame `frame` of the script to both controllers, then plays it through the game step.
    void Play(int64_t frame)
    {
        for (int64_t f : {frame - 1, frame}) {
            const Held h = Scripted(f);
            duel.p1.Hold(h.p1x, h.p1y, h.p1b1);
            duel.p2.Hold(h.p2x, h.p2y, h.p2b1);
            const bool current = f == frame;
            (current ? Ovak::p1Controller->inputs() : Ovak::p1Controller->prevInputs()) = duel.p1.current;
            (current ? Ovak::p2Controller->inputs() : Ovak::p2Controller->prevInputs()) = duel.p2.current;
        }
        GameManager().UpdateGameState(frame);
    }

    // A projectile of player 1 in flight, as the spawner leaves it: a spawned object with its record and recorder.
    ProjectileMoveScript& Launch()
    {
        const std::string name = "Shot" + std::to_string(Ovak::instantiatedObjects.size());
        Platform::SceneObject& object = Platform::SceneObject::Create(name, &Ovak::SpawnPool->transform());
        auto& shot = object.AddComponent<ProjectileMoveScript>();
        auto& fusion = object.AddComponent<MrFusion>();
        Ovak::instantiatedObjects.push_back(std::make_shared<InstantiatedGameObject>(
            name, &object, &fusion, std::nullopt, Ovak::currentFrame, std::nullopt));
        shot.data = std::make_shared<Projectile>();
        HurtBox hurtBox;
        hurtBox.type = HurtBoxType::projectile;
        shot.data->hitInfo.hurtBoxes = {hurtBox};
        shot.myControlsScript = duel.p1.controls;
        shot.mirror = duel.p1.controls->mirror;
        shot.fpPos = duel.p1.controls->worldTransform._position;
        fusion.AssignComponents();
        duel.p1.controls->projectiles.push_back(&shot);
        return shot;
    }

    DuelFighters::Duel duel;
};

} // namespace RollbackDuel
