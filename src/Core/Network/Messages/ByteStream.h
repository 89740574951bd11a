#pragma once
// Little-endian writing and bounds-checked reading of message bytes. The reader never reads past its span: any
// shortfall raises a FormatError, so a truncated message from a peer fails cleanly.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Ovak3D {

// Bytes that do not form a valid message.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The unsigned integer of the same size as a number type: the form in which its bytes are written and read.
template <class T>
requires(std::is_integral_v<T> || std::is_floating_point_v<T>) using UnsignedOf = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

class ByteWriter
{
public:
    std::vector<uint8_t> bytes;

    template <class T>
    void Write(T value)
    {
        static_assert(std::is_trivially_copyable_v<T> && (std::is_integral_v<T> || std::is_floating_point_v<T>));
        using U = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        const U raw = std::bit_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes.push_back(uint8_t(raw >> (8 * i)));
    }
};

class ByteReader
{
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Remaining() const { return bytes.size() - position; }

    template <class T>
    T Read()
    {
        static_assert(std::is_trivially_copyable_v<T> && (std::is_integral_v<T> || std::is_floating_point_v<T>));
        using U = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        if (Remaining() < sizeof(T))
            throw FormatError("The message ended after " + std::to_string(bytes.size()) + " bytes.");
        U raw = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            raw = U(raw | U(U(bytes[position + i]) << (8 * i)));
        position += sizeof(T);
        return std::bit_cast<T>(raw);
    }

    // Refuses bytes left over after the last field.
    void ExpectEnd() const
    {
        if (Remaining() != 0)
            throw FormatError("The message has " + std::to_string(Remaining()) + " bytes after its last field.");
    }

private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

} // namespace Ovak3D
