// The scripted and random computer sources of both players.
#include "Core/AI/Random/RandomAI.h"
#include "Core/AI/Simple/SimpleAI.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"

using Ovak3D::OvakController;

void Ovak::SetSimpleAI(int32_t player, const std::shared_ptr<Ovak3D::SimpleAIBehaviour>& behaviour)
{
    Ref<Ovak3D::SimpleAI> ai = player == 1 ? p1SimpleAI : player == 2 ? p2SimpleAI : Ref<Ovak3D::SimpleAI>();
    Ref<OvakController> controller = player == 1 ? p1Controller : player == 2 ? p2Controller : Ref<OvakController>();
    // A player number other than 1 or 2, say 3, leaves both references empty and returns here,
    // before any behaviour is replaced.
    if (!ai || !controller)
        return;
    // The behaviour is stored first, so the source already holds it when the controller receives
    // it.
    ai->behaviour = behaviour;
    controller->SetCpuController(ai.Get());
}

void Ovak::SetRandomAI(int32_t player)
{
    Ref<Ovak3D::RandomAI> ai = player == 1 ? p1RandomAI : player == 2 ? p2RandomAI : Ref<Ovak3D::RandomAI>();
    // When GetController yields null for this player, the call changes nothing.
    if (OvakController* controller = GetController(player))
        controller->SetCpuController(ai.Get());
}
