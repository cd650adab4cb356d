#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflection/Node.h"

namespace Engine {

/// Reads what a DataWriter wrote, from bytes that it owns. A read past the end throws DataError and consumes nothing.
class DataReader {
public:
    DataReader() = default;
    explicit DataReader(std::vector<std::uint8_t> bytes);
    explicit DataReader(std::span<const std::uint8_t> bytes);

    void SetSource(std::vector<std::uint8_t> bytes);
    void Clear();

    std::size_t Size() const { return m_Bytes.size(); }
    std::size_t Position() const { return m_Position; }
    std::size_t Available() const { return m_Bytes.size() - m_Position; }
    bool AtEnd() const { return Available() == 0; }
    /// The unread bytes, which stay unread.
    std::span<const std::uint8_t> Remaining() const { return std::span(m_Bytes).subspan(m_Position); }

    std::uint8_t ReadByte();
    bool ReadBool();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadFloat();
    double ReadDouble();
    /// A count of zero or less gives the empty text.
    std::string ReadText();
    std::string PeekText() const;
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count);

private:
    void Require(std::size_t count) const;
    std::uint64_t PeekInteger(std::size_t size) const;
    std::uint64_t ReadInteger(std::size_t size);

    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};

}  // namespace Engine
