#pragma once
// A network back end for tests only: two programs on one machine meet over UDP on 127.0.0.1. The host creates
// a match on a known port; the joiner says hello until the host welcomes it. Game messages travel through a
// simulated link that delays each one by a random time, so they also arrive out of order, and loses some.
// Keep-alive pings measure the round trip; a peer silent for too long counts as vanished.
//
// Settings come from the environment:
//   VELLMOR_PEER_PORT       the host's port (0: any free one)
//   VELLMOR_PEER_PORT_FILE  where the host writes the port it took and the joiner reads it
//   VELLMOR_PEER_DELAY      "MIN-MAX" milliseconds of delay per message (default 0-0)
//   VELLMOR_PEER_LOSS       the share of game messages lost, 0 to 1 (default 0)
//   VELLMOR_PEER_SEED       seed of the link's randomness (default 1)
//   VELLMOR_PEER_STATE      file that receives the fight's state when the match ends
//   VELLMOR_PEER_DUMP_EVERY every stored frame whose number is a multiple of this, once its inputs are confirmed,
//                           goes to frame-N.txt in the working folder, to find where two fights part
//   VELLMOR_PEER_DESYNC     frames into the fight after which this side's player 1 loses a life point once, to
//                           force the two fights apart (once the start of the fight has left the screen)
#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "Core/Network/Connectors/MultiplayerAPI.h"

namespace Ovak3D {
class ControlsScript;
}

namespace NetTest {

class LoopbackMultiplayerAPI : public Ovak3D::MultiplayerAPI
{
    VELLMOR_COMPONENT(LoopbackMultiplayerAPI)
public:
    using Clock = std::chrono::steady_clock;

    ~LoopbackMultiplayerAPI() override;

    int32_t Connections() const override { return state == Ovak3D::NetworkState::Disconnected ? 0 : 1; }
    float GetSendRate() const override { return sendRate; }
    void SetSendRate(float rate) override { sendRate = rate; }
    void LeaveMatch() override;
    void JoinMatch(const std::string& match) override;
    void JoinRandomOrCreateRoom() override;
    void CreateMatch(const std::string& name) override;
    Ovak3D::NetworkState GetConnectionState() const override { return state; }
    int32_t GetLastPing() const override { return lastPing; }
    void SetRegion(const std::string& region) override { this->region = region; }
    bool IsInsideLobby() const override { return insideLobby; }
    void Connect() override;
    void Disconnect() override;
    bool SendNetworkMessage(std::span<const uint8_t> bytes) override;

    void Awake() override;
    void Update() override;

    static void Describe(Reflect::Fields<LoopbackMultiplayerAPI>& f);

private:
    struct Delayed
    {
        Clock::time_point due;
        std::vector<uint8_t> bytes;
    };

    bool OpenSocket(uint16_t port);
    void CloseSocket();
    // Leaves the match, telling the peer; no event.
    void Close();
    void AimAtHost();
    void SendRaw(uint8_t kind, std::span<const uint8_t> payload);
    void Receive();
    void Handle(const std::vector<uint8_t>& datagram, const void* from, unsigned fromLength);
    void FlushLink();
    void KeepAlive();
    void PeerGone();
    void ForceDesynchronization();
    void DumpStoredFrames();
    void OnGameEnds(Ovak3D::ControlsScript* winner, Ovak3D::ControlsScript* loser);

    Ovak3D::NetworkState state = Ovak3D::NetworkState::Disconnected;
    float sendRate = 0;
    std::string region;
    bool insideLobby = false;
    bool connectPending = false;
    int socket = -1;
    uint16_t hostPort = 0;
    std::string matchName;
    bool hosting = false;       // waiting for a joiner
    bool joining = false;       // saying hello until welcomed
    bool createIfAlone = false; // a random match that found nobody hosts one
    Clock::time_point joinStarted;
    Clock::time_point lastHello;
    Clock::time_point lastHeard;
    Clock::time_point lastPingSent;
    unsigned char peer[128] = {}; // the peer's address
    unsigned peerLength = 0;
    int32_t lastPing = 0;
    int minDelay = 0, maxDelay = 0;
    double loss = 0;
    std::mt19937 random{1};
    std::deque<Delayed> link; // game messages on their way out
    int64_t desyncAfter = -1;
    int64_t fightStart = -1; // the first frame in which the fighters could move
    std::string stateFile;
    std::string portFile;
    int64_t dumpEvery = 0;
    int64_t dumpNext = 0;
};

// Makes the back end the online service's add-on, so that the program offers network play.
void RegisterLoopbackBackEnd();

} // namespace NetTest
