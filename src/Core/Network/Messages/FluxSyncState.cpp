/*
 * Condenses a stored game state into three floats and a frame number, and turns that summary into
 * bytes and back. Serialize and Deserialize must visit the fields in the same order, since the
 * byte form holds no names or tags.
 */
#include "Core/Network/Messages/FluxSyncState.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/Network/Messages/ByteStream.h"
#include "Core/Network/States/FluxStates.h"

namespace Ovak3D {

FluxSyncState::FluxSyncState(const FluxStates& state) : frame(state.NetworkFrame)
{
    float checksum[2] = {0.0f, 0.0f};
    glm::vec3 position[2] = {glm::vec3(0.0f), glm::vec3(0.0f)};
    // Float addition depends on order, so peers get bit-equal sums only when they visit the
    // records in the same order.
    for (const CharacterState& c : state.allCharacterStates) {
        const int side = c.playerNum == 1 ? 0 : 1;
        checksum[side] +=
            c.lifeSettings.currentValue.AsFloat() + c.moveSet.animator.currentAnimationData.framesPlayed.AsFloat();
        position[side] += c.shellTransform.position;
    }
    // Positions are summed per side, so this is a true distance when each side has one record: a
    // difference of (3, 0, 4) gives 5.
    const glm::vec3 d = position[0] - position[1];
    syncInfo.data = {checksum[0], checksum[1], std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z)};
}

FluxSyncState::FluxSyncState(float player1Checksum, float player2Checksum, float distance, int64_t frame)
    : syncInfo{{player1Checksum, player2Checksum, distance}}, frame(frame)
{}

std::vector<uint8_t> FluxSyncState::Serialize() const
{
    ByteWriter out;
    out.bytes.reserve(SerializedSize);
    for (float value : syncInfo.data)
        out.Write(value);
    out.Write(frame);
    // A member of a local is not moved implicitly on return; without std::move the vector would be
    // copied.
    return std::move(out.bytes);
}

FluxSyncState FluxSyncState::Deserialize(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    FluxSyncState state;
    for (float& value : state.syncInfo.data)
        value = in.Read<float>();
    state.frame = in.Read<int64_t>();
    in.ExpectEnd();
    return state;
}

std::string FluxSyncState::ToString(const SyncInformation& info)
{
    return fmt::format("[P1 Checksum = {0}, P2 Checksum = {1}, Distance = {2})]", info.data[0], info.data[1],
                       info.data[2]);
}

std::string FluxSyncState::ToString() const
{
    return fmt::format("[FluxSimpleState | info = {0} | frame = {1}]", ToString(syncInfo), frame);
}

} // namespace Ovak3D
