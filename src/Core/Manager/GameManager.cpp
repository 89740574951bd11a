// The game step: the order of one simulated frame.
#include "Core/Manager/GameManager.h"

#include "Core/Input/OvakController.h"
#include "Core/Input/OvakInput.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Services/Random.h"

namespace Ovak3D {

// Hands the whole step to the rollback driver once a network match has started, so nothing below
// runs then. Otherwise it simulates one frame through UpdateGameState, wrapped in buffer calls
// when an offline input delay applies.
void GameManager::DoFixedUpdate()
{
    if (Ovak::ConnectionHandler && Ovak::ConnectionHandler->HasStarted) {
        Ovak::FluxCapacitor->DoFixedUpdate();
        return;
    }
    const int32_t delay = GetInputDelay();
    if (delay >= 1) {
        Ovak::FluxCapacitor->ReadInputs(delay, false);
        UpdateGameState(Ovak::currentFrame);
        // UpdateGameState has already advanced the hub's counter: after simulating frame 100, this
        // call receives 101.
        Ovak::FluxCapacitor->ClearBuffer(Ovak::currentFrame);
    } else {
        UpdateGameState(Ovak::currentFrame);
    }
}

int32_t GameManager::GetInputDelay()
{
    const NetworkOptions& network = Ovak::config->networkOptions;
    if (!Ovak::IsNetworkAddonInstalled || !network.applyFrameDelayOffline)
        return 0;
    return network.frameDelayType == NetworkFrameDelay::Auto ? network.minFrameDelay : Ovak::config->networkInputDelay;
}

void GameManager::UpdateGameState(int64_t currentFrame)
{
    OvakController& player1 = *Ovak::GetController(1);
    OvakController& player2 = *Ovak::GetController(2);
    GameStepInputs in{&player1.prevInputs(), &player1.inputs(), std::nullopt,
                      &player2.prevInputs(), &player2.inputs(), std::nullopt};
    // The controllers' own inputs are the default; the driver gets the structure before anything
    // below reads it.
    if (Ovak::ConnectionHandler)
        Ovak::FluxCapacitor->TakeNetworkFrame(currentFrame, in);

    // Seeding from the frame number makes a repeated simulation of the same frame draw the same
    // random sequence.
    Platform::Random::InitState(uint32_t(uint64_t(currentFrame)));
    OvakInput::UpdateInputValues(in.player1Previous, in.player1Current, in.player2Previous, in.player2Current);

    // A pause stops the match and the synchronized actions; local actions, the interface, the
    // controllers and the frame counter carry on.
    if (!Ovak::IsPaused()) {
        if (Ovak::MatchManager)
            Ovak::MatchManager->UpdateMatchState(currentFrame, *in.player1Previous, *in.player1Current,
                                                 *in.player2Previous, *in.player2Current);
        Ovak::ExecuteSynchronizedDelayedActions();
    }
    Ovak::ExecuteLocalDelayedActions();
    if (Ovak::UIManager)
        Ovak::UIManager->UpdateUIState(in.player1Previous, in.player1Current, in.player1SelectedOption,
                                       in.player2Previous, in.player2Current, in.player2SelectedOption);
    player1.DoFixedUpdate();
    player2.DoFixedUpdate();
    // Derived from the parameter, not incremented, so re-running frame 100 leaves 101 whatever the
    // counter held before.
    Ovak::currentFrame = currentFrame + 1;
}

} // namespace Ovak3D
