/*
 * Encodes values into a growing buffer, lowest byte first, at a write position that is also the
 * message's length. Numbers pass through WriteInteger and raw bytes through WriteBytes; both call
 * Reserve before they touch the buffer, which keeps the length within it. Moving the position back
 * therefore shortens the message until it is moved forward again.
 */
#include "engine/net/data/DataWriter.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine {

DataWriter::DataWriter(std::size_t capacity) : m_Buffer(capacity) {}

std::vector<std::uint8_t> DataWriter::CopyBytes() const {
    return {Bytes().begin(), Bytes().end()};
}

std::size_t DataWriter::SetPosition(std::size_t position) {
    Reserve(position);
    // To fill in a count at 0 after 20 bytes: SetPosition(0) returns 20, WriteInt32 overwrites the
    // first four bytes, and SetPosition(20) brings the rest back into the message.
    return std::exchange(m_Length, position);
}

void DataWriter::WriteByte(std::uint8_t value) {
    WriteInteger(value, sizeof value);
}

void DataWriter::WriteBool(bool value) {
    WriteInteger(value ? 1 : 0, 1);
}

void DataWriter::WriteInt16(std::int16_t value) {
    WriteInteger(static_cast<std::uint16_t>(value), sizeof value);
}

void DataWriter::WriteUInt16(std::uint16_t value) {
    WriteInteger(value, sizeof value);
}

void DataWriter::WriteInt32(std::int32_t value) {
    WriteInteger(static_cast<std::uint32_t>(value), sizeof value);
}

void DataWriter::WriteUInt32(std::uint32_t value) {
    WriteInteger(value, sizeof value);
}

void DataWriter::WriteInt64(std::int64_t value) {
    WriteInteger(static_cast<std::uint64_t>(value), sizeof value);
}

void DataWriter::WriteUInt64(std::uint64_t value) {
    WriteInteger(value, sizeof value);
}

void DataWriter::WriteFloat(float value) {
    WriteInteger(std::bit_cast<std::uint32_t>(value), sizeof value);
}

void DataWriter::WriteDouble(double value) {
    WriteInteger(std::bit_cast<std::uint64_t>(value), sizeof value);
}

void DataWriter::WriteText(std::string_view text) {
    WriteInt32(static_cast<std::int32_t>(text.size()));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void DataWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    Reserve(m_Length + bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_Buffer.data() + m_Length);
    m_Length += bytes.size();
}

void DataWriter::WriteInteger(std::uint64_t value, std::size_t size) {
    Reserve(m_Length + size);
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps the lowest eight bits of each shift, so 0x1234 in two bytes becomes 34
        // 12.
        m_Buffer[m_Length++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void DataWriter::Reserve(std::size_t size) {
    if (size > m_Buffer.size()) {
        // Doubling keeps the copies rare over many small writes: 68 bytes wanted of 64 gives 128.
        // The maximum covers a single large write, 160 wanted of 64 gives 160, and a buffer that
        // started with capacity 0.
        m_Buffer.resize(std::max(size, 2 * m_Buffer.size()));
    }
}

}  // namespace Engine
