#pragma once
// The connection handler of a network match, as far as the game step reads it: it exists only while a network
// match is set up, and its HasStarted flag hands the game step to the rollback driver. The handshake, the
// messages and the peers' frame exchange belong to the connection layer and are added here there.
namespace Ovak3D {

class ConnectionHandler
{
public:
    virtual ~ConnectionHandler() = default;

    bool HasStarted = false; // both peers are ready and frames are exchanged
};

} // namespace Ovak3D
