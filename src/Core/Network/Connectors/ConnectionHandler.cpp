#include "Core/Network/Connectors/ConnectionHandler.h"

#include <exception>
#include <memory>

#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Messages/NetworkMessage.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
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
    const std::vector<std::vector<uint8_t>> queue = std::move(_receivedNetworkMessages);
    _receivedNetworkMessages.clear();
    FluxCapacitor* driver = Ovak::FluxCapacitor.get();
    for (const std::vector<uint8_t>& bytes : queue) {
        if (bytes.empty() || !driver)
            continue;
        try {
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
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->LeaveMatch();
    OnDisconnection();
}

void ConnectionHandler::OnDisconnection()
{
    // The hub's handle may be the last owner: this handler lives until the call returns.
    const std::shared_ptr<ConnectionHandler> self =
        Ovak::ConnectionHandler.get() == this ? Ovak::ConnectionHandler : nullptr;
    Unsubscribe();
    Ovak::EndGame(true);
    if (self)
        Ovak::ConnectionHandler.reset();
}

} // namespace Ovak3D
