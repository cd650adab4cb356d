#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Builds a message from little-endian values. The buffer starts zeroed, grows on demand and is kept by Reset, so a
/// writer that is reused stops allocating.
class DataWriter {
public:
    explicit DataWriter(std::size_t capacity = 64);

    /// The bytes before the write position.
    std::span<const std::uint8_t> Bytes() const { return {m_Buffer.data(), m_Length}; }
    /// The whole buffer, filled or not.
    std::span<const std::uint8_t> Buffer() const { return m_Buffer; }
    std::vector<std::uint8_t> CopyBytes() const;
    std::size_t Length() const { return m_Length; }

    void Reset() { m_Length = 0; }
    /// Moves the write position and returns the old one. The buffer's contents stay, so a count can be filled in
    /// afterwards and the position put back.
    std::size_t SetPosition(std::size_t position);

    void WriteByte(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// An int32 byte count, then the UTF-8 bytes.
    void WriteText(std::string_view text);
    /// The bytes as they are, without a count.
    void WriteBytes(std::span<const std::uint8_t> bytes);

private:
    void WriteInteger(std::uint64_t value, std::size_t size);
    void Reserve(std::size_t size);

    std::vector<std::uint8_t> m_Buffer;
    std::size_t m_Length = 0;
};

}  // namespace Engine
