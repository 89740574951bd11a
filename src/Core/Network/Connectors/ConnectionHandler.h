#pragma once
// The connection handler of a network match: it exists while a network connection is in use. Started, it
// initialises the rollback driver at frame 0 and listens to the current back end; it queues the bytes that the
// back end delivers and dispatches them by type at the next network step; it ends the game when the connection
// drops. While a started handler exists, every fixed step is a network step.
//
// A queued message that does not parse, or whose content is refused, is logged at error level and dropped; the
// rest of the queue is processed and the queue is emptied at the end of each step.
#include <cstdint>
#include <vector>

namespace Ovak3D {

class ConnectionHandler
{
public:
    ConnectionHandler() = default;
    ConnectionHandler(const ConnectionHandler&) = delete;
    ConnectionHandler& operator=(const ConnectionHandler&) = delete;
    virtual ~ConnectionHandler();

    bool HasStarted = false; // set once it has subscribed to the back end
    std::vector<std::vector<uint8_t>> _receivedNetworkMessages;

    // Initialises the hub's rollback driver at frame 0 and subscribes to the current back end's message,
    // disconnection and player-left events.
    void Start();
    // Queues one message; it is processed at the next network step.
    virtual void OnMessageReceived(const std::vector<uint8_t>& bytes);
    // Called by the rollback driver's step: every queued message in arrival order, then an empty queue.
    void ProcessReceivedNetworkMessages();
    void OnPlayerDisconnectedFromMatch();
    // Ends the game, opens the connection-lost screen and ends the handler; after a finished network battle,
    // while the online after-battle screen shows, only the handler ends.
    void OnDisconnection();

private:
    void Unsubscribe();
    bool disconnected = false; // the disconnection has been dealt with
};

} // namespace Ovak3D
