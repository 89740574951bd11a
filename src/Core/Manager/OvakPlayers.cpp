// Both players' controllers and their computer sources.
#include <stdexcept>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Application.h"

using Ovak3D::OvakController;

namespace {

constexpr const char* SetAIInformationName = "SetAIInformation";

// Calls the CPU source's "SetAIInformation" operation, found by name through its class hierarchy, with `aiInfo`
// (null allowed). Nothing when the source has no such operation taking a data asset.
void CallSetAIInformation(Ovak3D::AbstractInputController& source, Ovak3D::AIInfo* aiInfo)
{
    // Casting to void* yields the address of the most derived object. FindOperation gets the
    // address of this variable, and whatever it leaves there is the object the operation is
    // invoked on.
    void* owner = dynamic_cast<void*>(static_cast<Platform::Component*>(&source));
    const Reflect::Operation* op = source.Type().FindOperation(SetAIInformationName, &owner);
    if (!op || op->argument != Reflect::Operation::Argument::Object || !op->argumentType)
        return;
    // The operation takes a pointer of exactly its argument type: walk the asset's bases up to it.
    const Reflect::TypeInfo* type = &Reflect::TypeOf<Ovak3D::AIInfo>();
    // The pointer climbs together with the type, because a base subobject may sit at another
    // address than the whole object. A null asset stays null on the way up and still reaches the
    // operation.
    void* argument = aiInfo;
    while (type && type != op->argumentType) {
        argument = argument && type->toBase ? type->toBase(argument) : argument;
        type = type->base;
    }
    // The chain ran out, so AIInfo does not derive from the argument type and the pointer must not
    // be handed over.
    if (!type)
        return;
    op->invoke(owner, &argument);
}

// Returns null for a player number without a controller, for a controller whose isCPU is off and
// for one with no CPU source, so callers test one result.
Ovak3D::AbstractInputController* CpuSourceReadyForAI(int32_t player)
{
    OvakController* controller = Ovak::GetController(player);
    if (!controller || !controller->isCPU)
        return nullptr;
    return controller->cpuController();
}

} // namespace

// ---- controllers ------------------------------------------------------------------------------------------------

OvakController* Ovak::GetPlayer1Controller()
{
    // Online, the server's local player is player 1 and the other machine's is player 2. On a
    // client the same rule makes the remote controller player 1, so both sides agree on the
    // numbering.
    if (!IsConnected())
        return p1Controller.Get();
    return MultiplayerAPI()->IsServer() ? localPlayerController.Get() : remotePlayerController.Get();
}

OvakController* Ovak::GetPlayer2Controller()
{
    if (!IsConnected())
        return p2Controller.Get();
    return MultiplayerAPI()->IsServer() ? remotePlayerController.Get() : localPlayerController.Get();
}

// Players are numbered from 1. Other numbers give null, which callers have to expect.
OvakController* Ovak::GetController(int32_t player)
{
    if (player == 1)
        return GetPlayer1Controller();
    if (player == 2)
        return GetPlayer2Controller();
    return nullptr;
}

// Finds the number by comparing controller objects, so it follows the server and client swap
// above. The null test matters: an empty local controller would otherwise equal an empty player 1
// slot and report 1. The result is 0 when neither slot matches.
int32_t Ovak::GetLocalPlayer()
{
    OvakController* local = localPlayerController.Get();
    if (local && local == GetPlayer1Controller())
        return 1;
    if (local && local == GetPlayer2Controller())
        return 2;
    return 0;
}

int32_t Ovak::GetRemotePlayer()
{
    OvakController* remote = remotePlayerController.Get();
    if (remote && remote == GetPlayer1Controller())
        return 1;
    if (remote && remote == GetPlayer2Controller())
        return 2;
    return 0;
}

bool Ovak::GetCPU(int32_t player)
{
    OvakController* controller = GetController(player);
    return controller && controller->isCPU;
}

void Ovak::SetCPU(int32_t player, bool cpuToggle)
{
    if (OvakController* controller = GetController(player))
        controller->isCPU = cpuToggle;
}

void Ovak::SetCharacterController(int32_t player, Ovak3D::CharacterInputSource source,
                                  const std::shared_ptr<Ovak3D::SimpleAIBehaviour>& behaviour)
{
    using Source = Ovak3D::CharacterInputSource;
    // Player and Dummy both drop the CPU source and differ only in isCPU: a dummy counts as CPU
    // controlled with no source behind it.
    OvakController* controller = GetController(player);
    switch (source) {
    case Source::Player:
        if (controller) {
            controller->SetCpuController(nullptr);
            controller->isCPU = false;
        }
        return;
    case Source::Dummy:
        if (controller) {
            controller->SetCpuController(nullptr);
            controller->isCPU = true;
        }
        return;
    case Source::SimpleAI:
        // Checked before SetCPU, so a missing behaviour leaves the controller as it was.
        if (!behaviour) {
            Log::Error("Simple AI behaviour not found.");
            return;
        }
        SetCPU(player, true);
        SetSimpleAI(player, behaviour);
        return;
    case Source::RandomAI:
        SetCPU(player, true);
        SetRandomAI(player);
        return;
    case Source::FuzzyAI:
        // The flag has to be on first: CpuSourceReadyForAI returns null while isCPU is off, and
        // SetFuzzyAI would then stop before passing on the instructions.
        SetCPU(player, true);
        SetFuzzyAI(player, GetCharacterInfo(player));
        return;
    }
}

void Ovak::SetFuzzyAI(int32_t player, const CharacterInfoPtr& character)
{
    SetFuzzyAI(player, character, config->aiOptions.selectedDifficulty);
}

void Ovak::SetFuzzyAI(int32_t player, const CharacterInfoPtr& character,
                      const std::shared_ptr<Ovak3D::AIDifficultySettings>& difficulty)
{
    if (!IsAiAddonInstalled)
        return;
    Ref<Ovak3D::AbstractInputController> ai = player == 1   ? p1FuzzyAI
                                              : player == 2 ? p2FuzzyAI
                                                            : Ref<Ovak3D::AbstractInputController>();
    // The source is installed before CpuSourceReadyForAI reads it back from the controller. With
    // isCPU off it stays installed, but gets no instructions here.
    if (OvakController* controller = GetController(player))
        controller->SetCpuController(ai.Get());

    Ovak3D::AbstractInputController* source = CpuSourceReadyForAI(player);
    if (!source)
        return;
    Ovak3D::AIInfo* info = nullptr;
    if (character && !character->aiInstructionsSet.empty()) {
        const auto& sets = character->aiInstructionsSet;
        // The first set is the default. With sets for behaviours A, B and B, wanting B picks the
        // second set, and wanting a behaviour that no set has keeps the first. Without a character
        // or any sets, info stays null and is still passed on.
        info = sets.front().aiInfo.get();
        const Ovak3D::AIBehavior wanted = difficulty ? difficulty->startupBehavior : Ovak3D::AIBehavior::Any;
        if (wanted != Ovak3D::AIBehavior::Any)
            for (const auto& set : sets)
                if (set.behavior == wanted) {
                    info = set.aiInfo.get();
                    break;
                }
    }
    CallSetAIInformation(*source, info);
}

// Unlike the overloads above, this one installs no source: it hands the asset to the source
// already there, and a null asset changes nothing.
void Ovak::SetFuzzyAI(int32_t player, const std::shared_ptr<Ovak3D::AIInfo>& aiInfo)
{
    if (!IsAiAddonInstalled)
        return;
    Ovak3D::AbstractInputController* source = CpuSourceReadyForAI(player);
    if (source && aiInfo)
        CallSetAIInformation(*source, aiInfo.get());
}
