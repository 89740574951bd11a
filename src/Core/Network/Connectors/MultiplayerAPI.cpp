/*
 * Holds the shared part of every network back end: storing the game name, raising the two logged
 * player events, and detaching a listener from all events at once. Initialize reports its result
 * through the events, not a return value.
 */
#include "Core/Network/Connectors/MultiplayerAPI.h"

#include "Core/Manager/Ovak.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {
bool ConnectionLog()
{
    // Without a configuration the log counts as off, so events can be raised before one is loaded.
    return Ovak::config && Ovak::config->debugOptions.connectionLog;
}
} // namespace

void MultiplayerAPI::Initialize(const std::string& uuid)
{
    if (uuid.empty()) {
        RaiseOnInitializationError();
        return;
    }
    // The name is stored before the event, so subscribers can already read it.
    _uuid = uuid;
    RaiseOnInitializationSuccessful();
}

void MultiplayerAPI::RaiseOnPlayerConnectedToMatch(const std::string& name)
{
    if (ConnectionLog())
        Log::Info("{}", "MultiplayerAPI.RaiseOnPlayerConnectedToMatch");
    OnPlayerConnectedToMatch.Raise(name);
}

void MultiplayerAPI::RaiseOnPlayerDisconnectedFromMatch()
{
    if (ConnectionLog())
        Log::Info("{}", "MultiplayerAPI.RaiseOnPlayerDisconnectedFromMatch");
    OnPlayerDisconnectedFromMatch.Raise();
}

void MultiplayerAPI::UnsubscribeAll(const void* target)
{
    // Each event is listed by hand; one added to the class needs a line here too, or a destroyed
    // listener could stay subscribed to it.
    OnInitializationError.UnsubscribeAll(target);
    OnInitializationSuccessful.UnsubscribeAll(target);
    OnMessageReceived.UnsubscribeAll(target);
    OnDisconnection.UnsubscribeAll(target);
    OnJoined.UnsubscribeAll(target);
    OnJoinError.UnsubscribeAll(target);
    OnJoinedLobby.UnsubscribeAll(target);
    OnMatchCreated.UnsubscribeAll(target);
    OnMatchCreationError.UnsubscribeAll(target);
    OnMatchDestroyed.UnsubscribeAll(target);
    OnPlayerConnectedToMatch.UnsubscribeAll(target);
    OnPlayerDisconnectedFromMatch.UnsubscribeAll(target);
}

void MultiplayerAPI::Describe(Reflect::Fields<MultiplayerAPI>& f)
{
    // The base component's fields are described ahead of this class's own.
    f.Base<Platform::Component>();
    f("_uuid", &MultiplayerAPI::_uuid, Reflect::Field::RunTime);
}

void NullMultiplayerAPI::Describe(Reflect::Fields<NullMultiplayerAPI>& f)
{
    f.Base<MultiplayerAPI>();
    f("sendRate", &NullMultiplayerAPI::sendRate);
}

} // namespace Ovak3D
