#pragma once
// The network back-end interface, as far as the hub starts and queries it: naming the game, the send rate, and
// whether a game is connected and on which side. NullMultiplayerAPI is the back end of this program: it never
// connects, so every game is played on one device. Rooms, matchmaking, messages and player events belong to the
// connection layer and are added to this interface there.
#include <cstdint>
#include <string>

#include "Platform/Scene/Object.h"

namespace Ovak3D {

class MultiplayerAPI : public Platform::Component
{
    VELLMOR_COMPONENT(MultiplayerAPI)
public:
    // Names the game (rooms and peers of other games are never seen).
    virtual void Initialize(const std::string& uuid) = 0;
    // Messages per second sent to the peer.
    virtual float GetSendRate() const = 0;
    virtual void SetSendRate(float rate) = 0;
    virtual bool IsConnectedToGame() const = 0;
    // Number of open connections to peers.
    virtual int32_t Connections() const = 0;
    // Whether this device hosts the connected game (its local player is player 1).
    virtual bool IsServer() const = 0;

    static void Describe(Reflect::Fields<MultiplayerAPI>& f) { f.Base<Platform::Component>(); }
};

class NullMultiplayerAPI : public MultiplayerAPI
{
    VELLMOR_COMPONENT(NullMultiplayerAPI)
public:
    std::string uuid;   // the game name given by Initialize
    float sendRate = 0; // kept, never used

    void Initialize(const std::string& name) override { uuid = name; }
    float GetSendRate() const override { return sendRate; }
    void SetSendRate(float rate) override { sendRate = rate; }
    bool IsConnectedToGame() const override { return false; }
    int32_t Connections() const override { return 0; }
    bool IsServer() const override { return false; }

    static void Describe(Reflect::Fields<NullMultiplayerAPI>& f);
};

} // namespace Ovak3D
