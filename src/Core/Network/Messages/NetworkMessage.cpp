/*
 * Builds, writes and parses the input and checksum messages. Each Serialize writes the header and
 * then its payload, and the matching parsing constructor reads the same fields in the same order.
 * The input entries have no fixed layout: an InputEncoding decides which fields they hold and how
 * wide the buttons are, so writer and reader need equal encodings. Parsing reports malformed bytes
 * by throwing, so no partly filled message reaches the caller.
 */
#include "Core/Network/Messages/NetworkMessage.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/Definitions/Global/GlobalInfo.h"

namespace Ovak3D {

namespace {

constexpr float FixedPointLimit = 2147483648.0f; // 2^31: the magnitude a Fix64 can no longer hold

void WriteHeader(ByteWriter& out, NetworkMessageType type, int32_t player, int64_t frame)
{
    out.Write(uint8_t(type));
    out.Write(player);
    out.Write(frame);
}

std::string TypeName(uint8_t type)
{
    // A type byte from the peer may match no enumerator; its number is shown then, so the error
    // text still tells what arrived.
    const char* name = Reflect::EnumName(NetworkMessageType(type));
    return name && *name ? std::string(name) : std::to_string(type);
}

// Reads the header of a message of type `expected`.
template <class T>
void ReadHeader(ByteReader& in, NetworkMessage<T>& message, NetworkMessageType expected)
{
    // The type is checked before the other fields are read, because the bytes of another message
    // type would otherwise be taken for this layout.
    const uint8_t type = in.Read<uint8_t>();
    if (type != uint8_t(expected))
        throw FormatError(fmt::format("The message type was {0}, but it should have been {1}.", TypeName(type),
                                      TypeName(uint8_t(expected))));
    message.MessageType = expected;
    message.PlayerIndex = in.Read<int32_t>();
    message.CurrentFrame = in.Read<int64_t>();
}

void WriteButtons(ByteWriter& out, NetworkButtonPress buttons, NetworkMessageSize size)
{
    // Narrow sizes keep only the low bits: 8 bits reach up to Button4 (128), and 16 bits up to
    // Button12 (32768), which leaves out Start (65536). Choose a size that covers the buttons in
    // use.
    switch (size) {
    case NetworkMessageSize::Size8Bits:
        out.Write(uint8_t(uint32_t(buttons)));
        return;
    case NetworkMessageSize::Size16Bits:
        out.Write(uint16_t(uint32_t(buttons)));
        return;
    case NetworkMessageSize::Size32Bits:
        out.Write(uint32_t(buttons));
        return;
    }
}

NetworkButtonPress ReadButtons(ByteReader& in, NetworkMessageSize size)
{
    switch (size) {
    case NetworkMessageSize::Size8Bits:
        return NetworkButtonPress(in.Read<uint8_t>());
    case NetworkMessageSize::Size16Bits:
        return NetworkButtonPress(in.Read<uint16_t>());
    case NetworkMessageSize::Size32Bits:
        break;
    }
    return NetworkButtonPress(in.Read<uint32_t>());
}

FPLibrary::Fix64 ReadAxis(ByteReader& in)
{
    const float axis = in.Read<float>();
    // The finite test is needed as well as the range test, since NaN makes every ordered
    // comparison false and would pass the latter. The check comes before the conversion because
    // the value must fit the fixed-point range.
    if (!std::isfinite(axis) || std::fabs(axis) >= FixedPointLimit)
        throw FormatError(fmt::format("The input axis {} is not a number that a frame input can hold.", axis));
    return FPLibrary::Fix64(axis);
}

} // namespace

InputEncoding InputEncoding::From(const GlobalInfo* config)
{
    // Without a configuration the member defaults apply: digital input and 32-bit buttons, hence
    // 13 bytes per entry.
    if (!config)
        return {};
    return {config->inputOptions.forceDigitalInput, config->networkOptions.networkMessageSize};
}

size_t InputEncoding::EntrySize() const
{
    const size_t buttons = buttonSize == NetworkMessageSize::Size8Bits    ? 1
                           : buttonSize == NetworkMessageSize::Size16Bits ? 2
                                                                          : 4;
    // Must match what Serialize writes per entry, because the parser uses it to bound the entry
    // count. With 32-bit buttons an entry takes 8 + 0 + 4 + 1 = 13 bytes when digital and 21 with
    // axes.
    return 8 + (forceDigitalInput ? 0 : 8) + buttons + 1;
}

std::string InputBufferMessageContent::ToString() const
{
    std::string entries = "{";
    for (size_t i = 0; i < InputBuffer.size(); ++i)
        entries +=
            fmt::format("{}\"{}\":\"{}\"", i ? ", " : "", InputBuffer[i].first, InputBuffer[i].second.ToString());
    entries += "}";
    return fmt::format("[{0} | nextExpectedFrame = {1} | inputBuffer = {2}]", "InputBufferMessageContent",
                       NextExpectedFrame, entries);
}

InputBufferMessage::InputBufferMessage(int32_t player, int64_t frame, InputBufferMessageContent content)
{
    MessageType = NetworkMessageType::InputBuffer;
    PlayerIndex = player;
    CurrentFrame = frame;
    Data = std::move(content);
}

InputBufferMessage::InputBufferMessage(std::span<const uint8_t> bytes, const InputEncoding& encoding)
{
    ByteReader in(bytes);
    ReadHeader(in, *this, NetworkMessageType::InputBuffer);
    Data.NextExpectedFrame = in.Read<int64_t>();
    const int32_t count = in.Read<int32_t>();
    // The negative test comes first, as the cast would turn a negative count into a huge one.
    // Dividing the remaining bytes avoids an overflowing product: 30 bytes at 13 per entry hold 2,
    // so a count of 3 is refused before the reserve.
    if (count < 0 || size_t(count) > in.Remaining() / encoding.EntrySize())
        throw FormatError(fmt::format("The message announces {} input entries, but its {} remaining bytes hold {}.",
                                      count, in.Remaining(), in.Remaining() / encoding.EntrySize()));
    Data.InputBuffer.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        const int64_t frame = in.Read<int64_t>();
        // Frames must rise strictly but may leave gaps, since a sender can omit unchanged inputs:
        // after frame 5, frame 7 is accepted and a second 5 is not.
        if (frame < 0 || (!Data.InputBuffer.empty() && frame <= Data.InputBuffer.back().first))
            throw FormatError(
                fmt::format("Input entry {} is for frame {}, which does not follow the entry before.", i, frame));
        FrameInput input;
        if (encoding.forceDigitalInput) {
            // The buttons are read in their own statement because C++ does not fix the order in
            // which constructor arguments are evaluated; with both reads in the call, the option
            // could be taken from the stream first.
            const NetworkButtonPress buttons = ReadButtons(in, encoding.buttonSize);
            input = FrameInput(buttons, in.Read<int8_t>());
        } else {
            const FPLibrary::Fix64 horizontal = ReadAxis(in);
            const FPLibrary::Fix64 vertical = ReadAxis(in);
            const NetworkButtonPress buttons = ReadButtons(in, encoding.buttonSize);
            // This constructor recomputes the direction flags from the axes, so received flags
            // that contradict them have no effect.
            input = FrameInput(horizontal, vertical, buttons, in.Read<int8_t>());
        }
        Data.InputBuffer.emplace_back(frame, input);
    }
    in.ExpectEnd();
}

std::vector<uint8_t> InputBufferMessage::Serialize(const InputEncoding& encoding) const
{
    ByteWriter out;
    // The 12 covers the next expected frame (8) and the entry count (4). Two digital entries with
    // 32-bit buttons give 13 + 12 + 26 = 51 bytes.
    out.bytes.reserve(HeaderSize + 12 + Data.InputBuffer.size() * encoding.EntrySize());
    WriteHeader(out, MessageType, PlayerIndex, CurrentFrame);
    out.Write(Data.NextExpectedFrame);
    out.Write(int32_t(Data.InputBuffer.size()));
    for (const auto& [frame, input] : Data.InputBuffer) {
        out.Write(frame);
        if (!encoding.forceDigitalInput) {
            // Axes travel as 4-byte floats, so a fixed-point value that needs more than a float's
            // 24 significant bits arrives rounded.
            out.Write(input.horizontalAxisRaw.AsFloat());
            out.Write(input.verticalAxisRaw.AsFloat());
        }
        WriteButtons(out, input.buttons, encoding.buttonSize);
        out.Write(input.selectedOption);
    }
    return std::move(out.bytes);
}

std::string InputBufferMessage::ToString() const
{
    return fmt::format("[{0} | messageType = {1} | playerIndex = {2} | currentFrame = {3} | data = {4}]",
                       "InputBufferMessage", TypeName(uint8_t(MessageType)), PlayerIndex, CurrentFrame,
                       Data.ToString());
}

SynchronizationMessage::SynchronizationMessage(int32_t player, int64_t frame, const FluxSyncState& state)
{
    // The frame goes into the header, while the state carries its own frame in the payload. The
    // receiver looks up its local checksum by the header's frame.
    MessageType = NetworkMessageType::Syncronization;
    PlayerIndex = player;
    CurrentFrame = frame;
    Data = state;
}

SynchronizationMessage::SynchronizationMessage(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    ReadHeader(in, *this, NetworkMessageType::Syncronization);
    // Checking the length here lets the error give the size of the whole message; Deserialize sees
    // only the payload. The header takes 13 bytes and the checksum 20, together 33.
    if (in.Remaining() != FluxSyncState::SerializedSize)
        throw FormatError(fmt::format("A synchronization message is {} bytes long, not {}.", Size, bytes.size()));
    // Deserialize starts a new reader, so the header has to be cut off by offset; the position of
    // `in` does not carry over.
    Data = FluxSyncState::Deserialize(bytes.subspan(InputBufferMessage::HeaderSize));
}

std::vector<uint8_t> SynchronizationMessage::Serialize() const
{
    ByteWriter out;
    out.bytes.reserve(Size);
    WriteHeader(out, MessageType, PlayerIndex, CurrentFrame);
    const std::vector<uint8_t> payload = Data.Serialize();
    out.bytes.insert(out.bytes.end(), payload.begin(), payload.end());
    return std::move(out.bytes);
}

std::string SynchronizationMessage::ToString() const
{
    return fmt::format("[{0} | messageType = {1} | playerIndex = {2} | currentFrame = {3} | data = {4}]",
                       "SynchronizationMessage", TypeName(uint8_t(MessageType)), PlayerIndex, CurrentFrame,
                       "{\"Sync Info\"=\"" + Data.ToString() + "\"}");
}

} // namespace Ovak3D
