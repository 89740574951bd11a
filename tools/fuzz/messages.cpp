// Bytes from a peer: each of the two messages is parsed with every input encoding. A message either raises a
// FormatError or parses; what parses is written, and the written bytes parse again to the same bytes. (The first
// writing may differ from the peer's bytes: an axis that is not a whole number of fixed-point steps is rounded.)
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Core/Network/Messages/NetworkMessage.h"

namespace {

using Ovak3D::FormatError;
using Ovak3D::InputEncoding;
using Ovak3D::NetworkMessageSize;

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    for (const bool digital : {true, false}) {
        for (const NetworkMessageSize buttons :
             {NetworkMessageSize::Size8Bits, NetworkMessageSize::Size16Bits, NetworkMessageSize::Size32Bits}) {
            const InputEncoding encoding{digital, buttons};
            try {
                const Ovak3D::InputBufferMessage message(bytes, encoding);
                const std::vector<uint8_t> written = message.Serialize(encoding);
                Check(written.size() == size);
                Check(Ovak3D::InputBufferMessage(written, encoding).Serialize(encoding) == written);
                (void)message.ToString();
            } catch (const FormatError&) {
            }
        }
    }
    try {
        const Ovak3D::SynchronizationMessage message(bytes);
        const std::vector<uint8_t> written = message.Serialize();
        Check(written.size() == size && Ovak3D::SynchronizationMessage(written).Serialize() == written);
        (void)message.ToString();
    } catch (const FormatError&) {
    }
    return 0;
}
