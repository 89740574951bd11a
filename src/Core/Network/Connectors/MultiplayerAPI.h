#pragma once
// The network back-end interface: connection, lobby and match operations, the last ping, sending bytes to the
// peer, and twelve events through which a back end reports what happened. A back end plugs in by deriving from
// MultiplayerAPI. NullMultiplayerAPI is the back end of this program: it never connects, so every attempt to join
// or create a match ends in its error event and every game is played on one device.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

VELLMOR_ENUM(NetworkState, int32_t, Disconnected, Client, Server)

class MultiplayerAPI : public Platform::Component
{
    VELLMOR_COMPONENT(MultiplayerAPI)
public:
    using Bytes = std::vector<uint8_t>;

    // The events, in declaration order; raising one without subscribers does nothing.
    Platform::Event<> OnInitializationError;
    Platform::Event<> OnInitializationSuccessful;
    Platform::Event<const Bytes&> OnMessageReceived; // one whole message, exactly as the peer sent it
    Platform::Event<> OnDisconnection;
    Platform::Event<> OnJoined;
    Platform::Event<> OnJoinError;
    Platform::Event<> OnJoinedLobby;
    Platform::Event<const std::string&> OnMatchCreated;
    Platform::Event<> OnMatchCreationError;
    Platform::Event<> OnMatchDestroyed;
    Platform::Event<const std::string&> OnPlayerConnectedToMatch;
    Platform::Event<> OnPlayerDisconnectedFromMatch;

    std::string _uuid; // the game name given by Initialize

    // Number of peers connected.
    virtual int32_t Connections() const = 0;
    // Messages per second sent to the peer.
    virtual float GetSendRate() const = 0;
    virtual void SetSendRate(float rate) = 0;
    // Names the game (rooms and peers of other games are never seen): a non-empty name is stored and raises
    // OnInitializationSuccessful; an empty one raises OnInitializationError and leaves the stored name.
    virtual void Initialize(const std::string& uuid);
    virtual void LeaveMatch() = 0;
    virtual void JoinMatch(const std::string& match) = 0;
    virtual void JoinRandomOrCreateRoom() = 0;
    virtual void CreateMatch(const std::string& name) = 0;
    virtual NetworkState GetConnectionState() const = 0;
    // Round-trip time to the peer in milliseconds.
    virtual int32_t GetLastPing() const = 0;
    virtual void SetRegion(const std::string& region) = 0;
    virtual bool IsInsideLobby() const = 0;
    // Starts connecting; success and failure come back as initialization events.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    // Sends one message to the peer; true when it was sent.
    virtual bool SendNetworkMessage(std::span<const uint8_t> bytes) = 0;

    virtual void RaiseOnInitializationError() { OnInitializationError.Raise(); }
    virtual void RaiseOnInitializationSuccessful() { OnInitializationSuccessful.Raise(); }
    virtual void RaiseOnMessageReceived(const Bytes& bytes) { OnMessageReceived.Raise(bytes); }
    virtual void RaiseOnDisconnection() { OnDisconnection.Raise(); }
    virtual void RaiseOnJoined() { OnJoined.Raise(); }
    virtual void RaiseOnJoinError() { OnJoinError.Raise(); }
    virtual void RaiseOnJoinedLobby() { OnJoinedLobby.Raise(); }
    virtual void RaiseOnMatchCreated(const std::string& name) { OnMatchCreated.Raise(name); }
    virtual void RaiseOnMatchCreationError() { OnMatchCreationError.Raise(); }
    virtual void RaiseOnMatchDestroyed() { OnMatchDestroyed.Raise(); }
    // Both log their name first when the configuration's connection log is on.
    virtual void RaiseOnPlayerConnectedToMatch(const std::string& name);
    virtual void RaiseOnPlayerDisconnectedFromMatch();

    bool IsClient() const { return GetConnectionState() == NetworkState::Client; }
    bool IsServer() const { return GetConnectionState() == NetworkState::Server; }
    bool IsConnectedToGame() const { return GetConnectionState() != NetworkState::Disconnected; }
    // Removes every handler of `target` from all twelve events.
    void UnsubscribeAll(const void* target);

    static void Describe(Reflect::Fields<MultiplayerAPI>& f);
};

class NullMultiplayerAPI : public MultiplayerAPI
{
    VELLMOR_COMPONENT(NullMultiplayerAPI)
public:
    float sendRate = 0; // kept, never used

    int32_t Connections() const override { return 0; }
    float GetSendRate() const override { return sendRate; }
    void SetSendRate(float rate) override { sendRate = rate; }
    void LeaveMatch() override { RaiseOnDisconnection(); }
    void JoinMatch(const std::string&) override { RaiseOnJoinError(); }
    void JoinRandomOrCreateRoom() override { RaiseOnJoinError(); }
    void CreateMatch(const std::string&) override { RaiseOnMatchCreationError(); }
    NetworkState GetConnectionState() const override { return NetworkState::Disconnected; }
    int32_t GetLastPing() const override { return 0; }
    void SetRegion(const std::string&) override {}
    bool IsInsideLobby() const override { return false; }
    void Connect() override {} // no initialization event follows
    void Disconnect() override {}
    bool SendNetworkMessage(std::span<const uint8_t>) override { return false; }

    static void Describe(Reflect::Fields<NullMultiplayerAPI>& f);
};

} // namespace Ovak3D
