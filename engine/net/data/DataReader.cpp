/*
 * Decodes little-endian values from a byte buffer that the reader owns, moving one cursor forward
 * as it goes. The fixed-width reads all end in ReadInteger, which lets PeekInteger check the
 * length and assemble the value, and only then moves the cursor, so a throw leaves the position
 * where it was. Text is an int32 byte count followed by that many bytes.
 */
#include "engine/net/data/DataReader.h"

#include <fmt/format.h>

#include <bit>

namespace Engine {

DataReader::DataReader(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

DataReader::DataReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes.begin(), bytes.end()) {}

void DataReader::SetSource(std::vector<std::uint8_t> bytes) {
    m_Bytes = std::move(bytes);
    // An old position could lie past the end of the new bytes, and Available() would then wrap
    // around to a huge number.
    m_Position = 0;
}

void DataReader::Clear() {
    SetSource({});
}

bool DataReader::ReadBool() {
    return ReadByte() != 0;
}

std::uint8_t DataReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadInteger(1));
}

std::int16_t DataReader::ReadInt16() {
    return static_cast<std::int16_t>(ReadInteger(2));
}

std::uint16_t DataReader::ReadUInt16() {
    return static_cast<std::uint16_t>(ReadInteger(2));
}

std::int32_t DataReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadInteger(4));
}

std::uint32_t DataReader::ReadUInt32() {
    return static_cast<std::uint32_t>(ReadInteger(4));
}

std::int64_t DataReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadInteger(8));
}

std::uint64_t DataReader::ReadUInt64() {
    return ReadInteger(8);
}

float DataReader::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

double DataReader::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}

std::string DataReader::ReadText() {
    std::string text = PeekText();
    // The count is consumed even when the text is empty: a count of 0 or -1 moves the cursor by 4,
    // a count of 2 by 6.
    m_Position += sizeof(std::int32_t) + text.size();
    return text;
}

std::string DataReader::PeekText() const {
    const auto count = static_cast<std::int32_t>(PeekInteger(sizeof(std::int32_t)));
    if (count <= 0) {
        return {};
    }
    // The peek has not moved the cursor, so the prefix is counted again: a count of 10 needs 14
    // unread bytes.
    Require(sizeof count + static_cast<std::size_t>(count));
    const auto bytes = Remaining().subspan(sizeof count, static_cast<std::size_t>(count));
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> DataReader::ReadBytes(std::size_t count) {
    Require(count);
    const auto bytes = Remaining().first(count);
    m_Position += count;
    return {bytes.begin(), bytes.end()};
}

void DataReader::Skip(std::size_t count) {
    Require(count);
    m_Position += count;
}

void DataReader::Require(std::size_t count) const {
    // Comparing with what is left, instead of adding to the position, cannot overflow for a huge
    // count.
    if (count > Available()) {
        throw DataError(fmt::format("The message is too short: {} bytes wanted at position {}, {} left", count,
                                    m_Position, Available()));
    }
}

std::uint64_t DataReader::PeekInteger(std::size_t size) const {
    Require(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The first byte is the lowest: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. Each byte is
        // widened to 64 bits first, as the last shift of an eight-byte value is 56.
        value |= std::uint64_t{m_Bytes[m_Position + i]} << (8 * i);
    }
    return value;
}

std::uint64_t DataReader::ReadInteger(std::size_t size) {
    const std::uint64_t value = PeekInteger(size);
    m_Position += size;
    return value;
}

}  // namespace Engine
