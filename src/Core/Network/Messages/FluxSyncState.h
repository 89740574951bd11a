#pragma once
// The checksum of one stored frame that the peers exchange to detect a desynchronization: per player the sum of
// life and animation frames played, and the distance between the players' positions, as 32-bit floats.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ovak3D {

struct FluxStates;

struct SyncInformation
{
    std::array<float, 3> data{}; // player 1 checksum, player 2 checksum, distance
    bool operator==(const SyncInformation&) const = default;
};

struct FluxSyncState
{
    static constexpr size_t SerializedSize = 20;

    SyncInformation syncInfo;
    int64_t frame = 0;

    FluxSyncState() = default;
    // The checksum of `state`: over its character records in order, player 1's into the first sums, every other
    // player's into the second; frame = the state's frame.
    explicit FluxSyncState(const FluxStates& state);
    FluxSyncState(float player1Checksum, float player2Checksum, float distance, int64_t frame);
    FluxSyncState(const SyncInformation& info, int64_t frame) : syncInfo(info), frame(frame) {}

    // Exactly equal floats and frame.
    bool operator==(const FluxSyncState&) const = default;

    // The 20-byte form: the three floats, then the frame, little-endian.
    std::vector<uint8_t> Serialize() const;
    // Reads exactly 20 bytes; anything else raises a FormatError.
    static FluxSyncState Deserialize(std::span<const uint8_t> bytes);

    std::string ToString() const;
    static std::string ToString(const SyncInformation& info);
};

} // namespace Ovak3D
