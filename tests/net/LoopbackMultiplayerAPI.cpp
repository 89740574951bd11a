/*
 * Carries a two-player match between two programs on one machine over UDP on the loopback address,
 * standing in for an online service behind the game's multiplayer interface. Update drives it once
 * per call: it reports connection and join events, reads the socket, releases queued messages and
 * checks that the peer still answers. Game messages and pings wait in a queue with random delay
 * and loss, while handshake, pong and farewell datagrams go straight to the socket. Environment
 * variables set the link's behaviour and can also force a desynchronization or write game states
 * to text files for comparison.
 */
#include "LoopbackMultiplayerAPI.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/OvakAddons.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Network/Netcode/RecordVar.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Log/Log.h"

namespace NetTest {

namespace {

// The first byte of every datagram.
enum Kind : uint8_t
{
    Hello = 'H',   // joiner → host: the match name
    Welcome = 'W', // host → joiner
    Refused = 'R', // host → joiner: no match of that name
    Game = 'M',    // a game message, exactly as the game sent it
    Ping = 'P',    // the sender's clock, returned as a Pong
    Pong = 'Q',
    Bye = 'B', // the sender left the match
};

constexpr auto HelloEvery = std::chrono::milliseconds(100);
// At this rate about 150 pings fit into SilenceLimit, so a lossy link alone is very unlikely to
// look like a dead peer.
constexpr auto PingEvery = std::chrono::milliseconds(100);
constexpr auto JoinTimeout = std::chrono::seconds(60);
// Leaves time for about ten Hellos before a random join gives up and hosts a match itself.
constexpr auto RandomJoinTimeout = std::chrono::seconds(1);
// Loading a battle holds a program still for seconds (longer under the sanitizers); a peer that long silent is gone.
constexpr auto SilenceLimit = std::chrono::seconds(15);

// The fallback applies only when the variable is unset; one set to an empty string comes back
// empty.
std::string Env(const char* name, const char* fallback = "")
{
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

} // namespace

LoopbackMultiplayerAPI::~LoopbackMultiplayerAPI()
{
    // Pairs with the Subscribe in Awake, so that the event keeps no pointer to a destroyed object.
    Ovak::OnGameEnds.Unsubscribe(this, &LoopbackMultiplayerAPI::OnGameEnds);
    CloseSocket();
}

namespace {
// Gives a clock reading as a plain integer that fits in a datagram. The stamp comes back to the
// program that made it, so the two programs' clocks need not agree.
int64_t Nanoseconds(LoopbackMultiplayerAPI::Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
} // namespace

void LoopbackMultiplayerAPI::Awake()
{
    // Port 0 lets the system pick a free port when hosting; the joiner then learns the number
    // through the port file.
    hostPort = uint16_t(std::atoi(Env("VELLMOR_PEER_PORT", "0").c_str()));
    const std::string delay = Env("VELLMOR_PEER_DELAY", "0-0");
    // "20-50" gives delays from 20 to 50 ms, and a lone "30" gives 30 for both ends. The first
    // number must not exceed the second, because uniform_int_distribution requires ordered bounds.
    const size_t dash = delay.find('-');
    minDelay = std::atoi(delay.substr(0, dash).c_str());
    maxDelay = dash == std::string::npos ? minDelay : std::atoi(delay.substr(dash + 1).c_str());
    loss = std::atof(Env("VELLMOR_PEER_LOSS", "0").c_str());
    // A fixed seed makes the sequence of random draws the same from run to run.
    random.seed(uint32_t(std::atoi(Env("VELLMOR_PEER_SEED", "1").c_str())));
    const std::string desync = Env("VELLMOR_PEER_DESYNC");
    // A negative value turns the forced desynchronization off; 0 triggers it as soon as the fight
    // starts.
    desyncAfter = desync.empty() ? -1 : std::atoll(desync.c_str());
    stateFile = Env("VELLMOR_PEER_STATE");
    portFile = Env("VELLMOR_PEER_PORT_FILE");
    dumpEvery = std::atoi(Env("VELLMOR_PEER_DUMP_EVERY", "0").c_str());
    Ovak::OnGameEnds.Subscribe(this, &LoopbackMultiplayerAPI::OnGameEnds);
}

// Replaces any socket already open. On failure the socket is left at -1, which the rest of the
// class reads as closed.
bool LoopbackMultiplayerAPI::OpenSocket(uint16_t port)
{
    CloseSocket();
    socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Binding to the loopback address keeps the link unreachable from other machines.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Log::Error("The test link cannot bind port {}: {}", port, std::strerror(errno));
        CloseSocket();
        return false;
    }
    // Receive reads until nothing is left, so a blocking socket would freeze the game's frame
    // there.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    return true;
}

void LoopbackMultiplayerAPI::CloseSocket()
{
    if (socket >= 0)
        close(socket);
    socket = -1;
    // Messages still waiting belong to the old connection and must not leave through the next
    // socket.
    link.clear();
}

void LoopbackMultiplayerAPI::Connect()
{
    connectPending = true; // reported at the next frame, as a service would
}

void LoopbackMultiplayerAPI::Disconnect()
{
    // Read before Close, which resets the state.
    const bool wasConnected = state != Ovak3D::NetworkState::Disconnected;
    Close();
    insideLobby = false;
    if (wasConnected)
        RaiseOnDisconnection(); // as a service reports the end of its connection
}

void LoopbackMultiplayerAPI::Close()
{
    // The Bye has to go out while the socket is still open. It bypasses the queue, and messages
    // still waiting there are dropped by CloseSocket.
    if (state != Ovak3D::NetworkState::Disconnected)
        SendRaw(Bye, {});
    state = Ovak3D::NetworkState::Disconnected;
    hosting = joining = false;
    CloseSocket();
}

void LoopbackMultiplayerAPI::CreateMatch(const std::string& name)
{
    if (!OpenSocket(hostPort)) {
        RaiseOnMatchCreationError();
        return;
    }
    if (!portFile.empty()) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        // Asks the system for the port really bound, which differs from hostPort when that is 0.
        getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length);
        // The stream is closed at the end of its statement, and only then does the rename put the
        // finished file in place, so a joiner polling for it never reads a half-written number.
        const std::string temporary = portFile + ".new";
        std::ofstream(temporary) << ntohs(bound.sin_port) << "\n";
        std::rename(temporary.c_str(), portFile.c_str());
    }
    matchName = name;
    hosting = true;
    RaiseOnMatchCreated(name);
}

void LoopbackMultiplayerAPI::JoinMatch(const std::string& match)
{
    // The joiner takes any free port; the host learns it from the sender address of the Hello.
    if (!OpenSocket(0)) {
        RaiseOnJoinError();
        return;
    }
    matchName = match;
    joining = true;
    createIfAlone = false;
    joinStarted = Clock::now();
    // A time far in the past makes the next Update send the first Hello at once.
    lastHello = Clock::time_point{};
    AimAtHost();
}

// Runs again before each Hello, so a joiner may start before the host: once the port file appears,
// the next attempt picks it up.
void LoopbackMultiplayerAPI::AimAtHost()
{
    if (!portFile.empty()) {
        std::ifstream in(portFile);
        int port = 0;
        if (!(in >> port))
            return; // the host has not created its match yet
        hostPort = uint16_t(port);
    }
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(hostPort);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::memcpy(peer, &host, sizeof host);
    peerLength = sizeof host;
}

void LoopbackMultiplayerAPI::JoinRandomOrCreateRoom()
{
    // An empty name is accepted by any host. JoinMatch clears createIfAlone, so the flag must be
    // set after it.
    JoinMatch("");
    createIfAlone = true;
}

void LoopbackMultiplayerAPI::LeaveMatch()
{
    Close();
    RaiseOnDisconnection();
}

bool LoopbackMultiplayerAPI::SendNetworkMessage(std::span<const uint8_t> bytes)
{
    if (state == Ovak3D::NetworkState::Disconnected || socket < 0)
        return false;
    // The draw lies in [0, 1), so a loss of 0 drops nothing and 0.25 drops about a quarter. A
    // dropped message still returns true, as a sender over a real network would not notice the
    // loss.
    if (std::uniform_real_distribution<double>(0, 1)(random) < loss)
        return true; // lost on the way
    const int delay = std::uniform_int_distribution<int>(minDelay, maxDelay)(random);
    // Braces make a vector holding the one kind byte; parentheses would make one of 77 zero bytes,
    // the value of 'M'.
    std::vector<uint8_t> datagram{Game};
    datagram.insert(datagram.end(), bytes.begin(), bytes.end());
    link.push_back({Clock::now() + std::chrono::milliseconds(delay), std::move(datagram)});
    return true;
}

void LoopbackMultiplayerAPI::SendRaw(uint8_t kind, std::span<const uint8_t> payload)
{
    // A zero peerLength means that no peer address is known yet.
    if (socket < 0 || peerLength == 0)
        return;
    std::vector<uint8_t> datagram{kind};
    datagram.insert(datagram.end(), payload.begin(), payload.end());
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(peer), peerLength);
}

void LoopbackMultiplayerAPI::Update()
{
    if (connectPending) {
        connectPending = false;
        insideLobby = true;
        RaiseOnInitializationSuccessful();
        RaiseOnJoinedLobby();
    }
    const Clock::time_point now = Clock::now();
    if (joining && now - lastHello >= HelloEvery) {
        lastHello = now;
        AimAtHost();
        SendRaw(Hello, std::span(reinterpret_cast<const uint8_t*>(matchName.data()), matchName.size()));
    }
    // After RandomJoinTimeout without an answer this program becomes the host; CreateMatch
    // replaces the joining socket with one on the host port.
    if (joining && createIfAlone && now - joinStarted > RandomJoinTimeout) {
        joining = false;
        CreateMatch("");
    } else if (joining && now - joinStarted > JoinTimeout) {
        joining = false;
        CloseSocket();
        RaiseOnJoinError();
    }
    // Receiving comes before KeepAlive so that datagrams that piled up during a long load renew
    // lastHeard before the silence is measured. KeepAlive queues its ping after FlushLink, so a
    // ping leaves at the next Update at the earliest, even with no delay.
    Receive();
    FlushLink();
    KeepAlive();
    ForceDesynchronization();
    DumpStoredFrames();
}

void LoopbackMultiplayerAPI::Receive()
{
    std::vector<uint8_t> buffer(65536);
    // The socket is tested each time round because handling a datagram, such as a Bye or a
    // Refused, may close it.
    while (socket >= 0) {
        unsigned char from[128];
        socklen_t fromLength = sizeof from;
        const ssize_t n =
            recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(from), &fromLength);
        // Stops when nothing is waiting, and also on an empty datagram, so Handle can rely on at
        // least the kind byte.
        if (n <= 0)
            return;
        Handle(std::vector<uint8_t>(buffer.begin(), buffer.begin() + n), from, fromLength);
    }
}

// The first switch deals with the handshake, which must work before a connection exists;
// everything after it needs one.
void LoopbackMultiplayerAPI::Handle(const std::vector<uint8_t>& datagram, const void* from, unsigned fromLength)
{
    const Clock::time_point now = Clock::now();
    const std::span<const uint8_t> payload(datagram.data() + 1, datagram.size() - 1);
    switch (datagram[0]) {
    case Hello: {
        // A host that is already connected still answers, because its first Welcome may have been
        // lost and the joiner keeps repeating its Hello.
        if (!hosting && state != Ovak3D::NetworkState::Server)
            return;
        std::memcpy(peer, from, fromLength);
        peerLength = fromLength;
        const std::string name(payload.begin(), payload.end());
        if (!name.empty() && name != matchName) {
            SendRaw(Refused, {});
            return;
        }
        SendRaw(Welcome, {});
        // Only the first accepted Hello changes the state and raises the event; repeats just get
        // another Welcome.
        if (hosting) {
            hosting = false;
            state = Ovak3D::NetworkState::Server;
            lastHeard = now;
            RaiseOnPlayerConnectedToMatch("Peer");
        }
        return;
    }
    case Welcome:
        // Repeated Hellos can bring several Welcomes; those after the first are ignored here.
        if (!joining)
            return;
        joining = false;
        state = Ovak3D::NetworkState::Client;
        lastHeard = now;
        RaiseOnJoined();
        return;
    case Refused:
        if (!joining)
            return;
        joining = false;
        CloseSocket();
        RaiseOnJoinError();
        return;
    default:
        break;
    }
    if (state == Ovak3D::NetworkState::Disconnected)
        return;
    // Any datagram that gets this far counts as a sign of life, not only a Pong.
    lastHeard = now;
    switch (datagram[0]) {
    case Game:
        RaiseOnMessageReceived(std::vector<uint8_t>(payload.begin(), payload.end()));
        return;
    case Ping:
        // The stamp goes back unchanged and without passing the queue, so the measured round trip
        // holds the simulated delay of the ping's leg only.
        SendRaw(Pong, payload);
        return;
    case Pong:
        if (payload.size() == sizeof(int64_t)) {
            int64_t sent = 0;
            std::memcpy(&sent, payload.data(), sizeof sent);
            // Whole milliseconds, rounded down: 42,700,000 ns gives 42.
            lastPing = int32_t((Nanoseconds(now) - sent) / 1'000'000);
        }
        return;
    case Bye:
        PeerGone();
        return;
    default:
        return;
    }
}

void LoopbackMultiplayerAPI::FlushLink()
{
    const Clock::time_point now = Clock::now();
    // Each message leaves when its own delay is over, so a later one may overtake an earlier one.
    for (auto it = link.begin(); it != link.end();) {
        if (it->due <= now) {
            if (socket >= 0 && peerLength)
                sendto(socket, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<const sockaddr*>(peer),
                       peerLength);
            it = link.erase(it);
        } else {
            ++it;
        }
    }
}

void LoopbackMultiplayerAPI::KeepAlive()
{
    if (state == Ovak3D::NetworkState::Disconnected)
        return;
    const Clock::time_point now = Clock::now();
    if (now - lastPingSent >= PingEvery) {
        lastPingSent = now;
        const int64_t stamp = Nanoseconds(now);
        uint8_t bytes[sizeof stamp];
        std::memcpy(bytes, &stamp, sizeof stamp);
        // Pings travel the same link as the game's messages, so the round trip includes its delay.
        if (std::uniform_real_distribution<double>(0, 1)(random) >= loss) {
            std::vector<uint8_t> datagram{Ping};
            datagram.insert(datagram.end(), bytes, bytes + sizeof bytes);
            const int delay = std::uniform_int_distribution<int>(minDelay, maxDelay)(random);
            link.push_back({now + std::chrono::milliseconds(delay), std::move(datagram)});
        }
    }
    if (now - lastHeard > SilenceLimit) {
        Log::Info("{}", "The peer has been silent too long.");
        PeerGone();
    }
}

// Ends the connection from the other side's departure or silence, so no Bye is sent. The state
// changes before the event is raised, so handlers already see the link as disconnected.
void LoopbackMultiplayerAPI::PeerGone()
{
    state = Ovak3D::NetworkState::Disconnected;
    CloseSocket();
    RaiseOnPlayerDisconnectedFromMatch();
}

void LoopbackMultiplayerAPI::ForceDesynchronization()
{
    // Only while the fighters fight: a new round refills the life that was taken.
    if (desyncAfter < 0 || !Ovak::gameRunning || !Ovak::MatchManager || Ovak::MatchManager->lockInputs)
        return;
    // Remembers the first fighting frame. With a start at 100 and desyncAfter 60, the life point
    // goes at frame 160 or the first later frame where the player exists.
    if (fightStart < 0)
        fightStart = Ovak::currentFrame;
    if (Ovak::currentFrame < fightStart + desyncAfter)
        return;
    if (Ovak3D::ControlsScript* player = Ovak::GetPlayer1ControlsScript()) {
        player->lifeInfo.currentValue -= 1;
        Log::Info("Player 1 lost a life point here only, at frame {}.", Ovak::currentFrame);
        // Switches the feature off, so the point is taken once.
        desyncAfter = -1;
    }
}

// Writes every dumpEvery-th final frame to its own text file in the working directory, so that the
// two programs' files can be compared frame by frame.
void LoopbackMultiplayerAPI::DumpStoredFrames()
{
    if (dumpEvery <= 0 || !Ovak::FluxCapacitor)
        return;
    Ovak3D::FluxGameHistory& history = Ovak::FluxCapacitor->History();
    // A stored frame is final once the inputs of the frame before it are confirmed for both players.
    const int64_t last =
        std::min(history.LastStoredFrame(), Ovak::FluxCapacitor->PlayerManager().GetLastFrameWithConfirmedInput() + 1);
    // Starts at the oldest frame still stored or the next one not yet looked at, whichever is
    // later, so no frame is written twice.
    for (int64_t f = std::max(history.FirstStoredFrame, dumpNext); f <= last; ++f) {
        dumpNext = f + 1;
        if (f % dumpEvery != 0)
            continue;
        if (const Ovak3D::FluxStates* stored = history.FindState(f)) {
            // The state is written out from a copy, which leaves the history that rollbacks
            // restore from untouched.
            Ovak3D::FluxStates copy = *stored;
            std::string text;
            OvakNetcode::Tracker tracker;
            OvakNetcode::RecordVar::SaveStateTrackers(&copy, Reflect::TypeOf<Ovak3D::FluxStates>(), tracker, false,
                                                      &text);
            std::ofstream("frame-" + std::to_string(f) + ".txt") << text;
        }
    }
}

void LoopbackMultiplayerAPI::OnGameEnds(Ovak3D::ControlsScript*, Ovak3D::ControlsScript*)
{
    if (stateFile.empty())
        return;
    // A rollback may end the match again on the corrected inputs: the last end written is the one that counts.
    Ovak3D::FluxStates state = Ovak3D::FluxStateTracker::SaveGameState(Ovak::currentFrame);
    std::string text;
    OvakNetcode::Tracker tracker;
    OvakNetcode::RecordVar::SaveStateTrackers(&state, Reflect::TypeOf<Ovak3D::FluxStates>(), tracker, false, &text);
    // Opening the file truncates it, so each later end replaces the earlier one.
    std::ofstream(stateFile) << "frame " << Ovak::currentFrame << "\n" << text;
}

void LoopbackMultiplayerAPI::Describe(Reflect::Fields<LoopbackMultiplayerAPI>& f)
{
    // Only the base class is described, so the link's sockets, timers and settings stay out of
    // reflection.
    f.Base<Ovak3D::MultiplayerAPI>();
}

// Registers the factory under the Photon key, so choosing that back end yields this loopback link
// without any change to the game's own setup.
void RegisterLoopbackBackEnd()
{
    Reflect::Register(Reflect::TypeOf<LoopbackMultiplayerAPI>());
    Ovak3D::OvakAddons::Register(Ovak3D::OvakAddons::Photon, [](Platform::SceneObject& owner) -> Platform::Component& {
        return owner.AddComponent<LoopbackMultiplayerAPI>();
    });
}

} // namespace NetTest
