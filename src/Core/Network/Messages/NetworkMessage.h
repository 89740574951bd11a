#pragma once
// The two messages that the rollback driver exchanges with its peer, and their exact byte form. Every message
// starts with a 13-byte header (type: 1 byte, sending player: 4, frame: 8), all little-endian.
//
// Parsing never trusts the peer: a truncated message, a type byte other than the expected one, a negative entry
// count or one larger than the bytes can hold, a frame that is negative or out of order, an axis that is not a
// finite number within the fixed-point range, and bytes left after the last field all raise a FormatError before
// anything is allocated for the peer's entries.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Network/Messages/ByteStream.h"
#include "Core/Network/Messages/FluxSyncState.h"
#include "Core/Network/Messages/FrameInput.h"

namespace Ovak3D {

class GlobalInfo;

VELLMOR_ENUM(NetworkMessageType, uint8_t, InputBuffer, Ready, Ping, Syncronization)

// How the entries of an input-buffer message are written. Neither setting travels with the message: both peers
// read their own configuration and must agree.
struct InputEncoding
{
    bool forceDigitalInput = true; // axes are left out and derived from the direction flags
    NetworkMessageSize buttonSize = NetworkMessageSize::Size32Bits;

    // From the configuration's input and network options; the defaults without one.
    static InputEncoding From(const GlobalInfo* config);
    // Bytes of one entry: 8 (frame) + 8 (axes, unless digital) + 1, 2 or 4 (buttons) + 1 (option).
    size_t EntrySize() const;
};

// The fields every message carries.
template <class T>
struct NetworkMessage
{
    NetworkMessageType MessageType = NetworkMessageType::InputBuffer;
    int32_t PlayerIndex = 0;  // the sending player, 1 or 2
    int64_t CurrentFrame = 0; // what it means depends on the message
    T Data{};
};

struct InputBufferMessageContent
{
    int64_t NextExpectedFrame = 0; // the first frame for which the sender lacks a confirmed input
    std::vector<std::pair<int64_t, FrameInput>> InputBuffer;

    std::string ToString() const;
};

// The sender's confirmed inputs that the peer still lacks; CurrentFrame is the first frame of the sender's buffer.
class InputBufferMessage : public NetworkMessage<InputBufferMessageContent>
{
public:
    static constexpr size_t HeaderSize = 13;

    InputBufferMessage(int32_t player, int64_t frame, InputBufferMessageContent content);
    // Parses a whole message; raises a FormatError (see the file comment).
    InputBufferMessage(std::span<const uint8_t> bytes, const InputEncoding& encoding);

    std::vector<uint8_t> Serialize(const InputEncoding& encoding) const;
    std::string ToString() const;
};

// The checksum of one frame; CurrentFrame is that frame. Always 33 bytes.
class SynchronizationMessage : public NetworkMessage<FluxSyncState>
{
public:
    static constexpr size_t Size = 33;

    SynchronizationMessage(int32_t player, int64_t frame, const FluxSyncState& state);
    explicit SynchronizationMessage(std::span<const uint8_t> bytes);

    std::vector<uint8_t> Serialize() const;
    std::string ToString() const;
};

} // namespace Ovak3D
