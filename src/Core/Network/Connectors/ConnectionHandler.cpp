/*
 * Links the back end's events to the rollback driver and to the end of a network game. Start
 * subscribes three handlers; received bytes merely wait in a queue until
 * ProcessReceivedNetworkMessages parses them and passes them to the driver. Both ways of losing
 * the peer lead to OnDisconnection, which does its work once: it unsubscribes, ends the game if
 * needed and releases the hub's handle.
 */
#include "Core/Network/Connectors/ConnectionHandler.h"

#include <exception>
#include <memory>

#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Messages/NetworkMessage.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/UI/NetworkScreens.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

ConnectionHandler::~ConnectionHandler()
{
    Unsubscribe();
}

void ConnectionHandler::Start()
{
    if (Ovak::FluxCapacitor)
        Ovak::FluxCapacitor->Initialize(0);
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI()) {
        api->OnMessageReceived.Subscribe(this, &ConnectionHandler::OnMessageReceived);
        api->OnDisconnection.Subscribe(this, &ConnectionHandler::OnDisconnection);
        api->OnPlayerDisconnectedFromMatch.Subscribe(this, &ConnectionHandler::OnPlayerDisconnectedFromMatch);
    }
    HasStarted = true;
}

void ConnectionHandler::Unsubscribe()
{
    // The back end is looked up again at each call, and without one there is nothing to undo.
    // After a disconnection this runs a second time from the destructor.
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI()) {
        api->OnMessageReceived.Unsubscribe(this, &ConnectionHandler::OnMessageReceived);
        api->OnDisconnection.Unsubscribe(this, &ConnectionHandler::OnDisconnection);
        api->OnPlayerDisconnectedFromMatch.Unsubscribe(this, &ConnectionHandler::OnPlayerDisconnectedFromMatch);
    }
}

void ConnectionHandler::OnMessageReceived(const std::vector<uint8_t>& bytes)
{
    _receivedNetworkMessages.push_back(bytes);
}

void ConnectionHandler::ProcessReceivedNetworkMessages()
{
    // The whole queue is taken out first, so a message that arrives while these are handled lands
    // in the emptied member and waits for the next step instead of disturbing the loop.
    const std::vector<std::vector<uint8_t>> queue = std::move(_receivedNetworkMessages);
    _receivedNetworkMessages.clear();
    FluxCapacitor* driver = Ovak::FluxCapacitor.get();
    for (const std::vector<uint8_t>& bytes : queue) {
        // An empty message has no type byte to read. Without a driver the messages are discarded,
        // not kept for later.
        if (bytes.empty() || !driver)
            continue;
        // The try block sits inside the loop so that a throwing message costs only itself.
        try {
            // The first byte selects the message type; a type matching neither branch is skipped
            // without a log line, as is a synchronization message while that action is disabled.
            if (bytes[0] == uint8_t(NetworkMessageType::InputBuffer))
                driver->ProcessInputBufferMessage(InputBufferMessage(bytes, InputEncoding::From(Ovak::config.get())));
            else if (bytes[0] == uint8_t(NetworkMessageType::Syncronization) &&
                     Ovak::config->networkOptions.synchronizationAction != NetworkSynchronizationAction::Disabled)
                driver->ProcessSynchronizationMessage(SynchronizationMessage(bytes));
        } catch (const std::exception& e) {
            Log::Error("A network message of {} bytes was dropped: {}", bytes.size(), e.what());
        }
    }
}

void ConnectionHandler::OnPlayerDisconnectedFromMatch()
{
    // Leaving may report the disconnection at once, which drops the hub's handle: this handler lives until the
    // call returns.
    const std::shared_ptr<ConnectionHandler> self =
        Ovak::ConnectionHandler.get() == this ? Ovak::ConnectionHandler : nullptr;
    // A back end such as NullMultiplayerAPI raises OnDisconnection inside this call; the direct
    // call below then returns at its guard.
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->LeaveMatch();
    OnDisconnection();
}

void ConnectionHandler::OnDisconnection()
{
    // Leaving the match after the peer left reports the disconnection a second time.
    if (disconnected)
        return;
    // Set before any other work, so a disconnection reported from within the calls below finds it
    // already handled.
    disconnected = true;
    // The hub's handle may be the last owner: this handler lives until the call returns.
    const std::shared_ptr<ConnectionHandler> self =
        Ovak::ConnectionHandler.get() == this ? Ovak::ConnectionHandler : nullptr;
    Unsubscribe();
    // After a finished network battle the after-battle screen deals with the peer leaving itself.
    const bool afterBattle =
        !Ovak::gameRunning && dynamic_cast<const OnlineModeAfterBattleScreen*>(Ovak::currentScreen.Get()) != nullptr;
    if (!afterBattle) {
        Ovak::EndGame(true);
        Ovak::StartConnectionLostScreen();
    }
    // The handle is released only if it held this handler on entry, so another handler in its
    // place is not dropped.
    if (self)
        Ovak::ConnectionHandler.reset();
}

} // namespace Ovak3D
