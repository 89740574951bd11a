// Starting a network game: the local and remote controllers take the two players' places, the connection
// handler is created and the battle (or the character selection) follows.
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"

void Ovak::StartNetworkGame(bool isMasterClient, bool startImmediately)
{
    if (config->debugOptions.connectionLog)
        Log::Info("\n\n\n----------------------------------\nSTART NETWORK GAME\nStart Immediately = {}\n"
                  "----------------------------------\n\n\n",
                  startImmediately ? "True" : "False");
    // Keeps the program stepping while its window has no focus; a halted peer would stop answering
    // the other side.
    Platform::Engine::runInBackground = true;
    // The local controller takes over player 1's inputs and controllers even when this machine
    // plays as player 2; only the player number set below differs. The remote one gets just player
    // 2's input references.
    localPlayerController->Initialize(p1Controller->inputReferences());
    localPlayerController->SetHumanController(p1Controller->humanController());
    localPlayerController->SetCpuController(p1Controller->cpuController());
    remotePlayerController->Initialize(p2Controller->inputReferences());
    localPlayerController->SetPlayer(isMasterClient ? 1 : 2);
    remotePlayerController->SetPlayer(isMasterClient ? 2 : 1);
    ConnectionHandler = std::make_shared<Ovak3D::ConnectionHandler>();
    ConnectionHandler->Start();
    gameMode = Ovak3D::GameMode::NetworkGame;
    // Each machine lets the computer play only its own side: the master can switch it on for
    // player 1, the other peer for player 2.
    SetCPU(1, config->networkOptions.player1AI && isMasterClient);
    SetCPU(2, config->networkOptions.player2AI && !isMasterClient);
    if (startImmediately)
        StartLoadingBattleScreen();
    else
        StartCharacterSelectionScreen(float(config->gameGUI.screenFadeDuration));
}
