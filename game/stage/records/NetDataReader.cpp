/*
 * Decodes little-endian numbers, strings, dates and byte runs from a borrowed span by moving one
 * position forward. The position moves only past bytes that Need has found present; otherwise Need
 * throws StageReadError. Strings, dates and counts build on GetInt and GetLong, so their leading
 * number is already consumed when a later check fails.
 */
#include "game/stage/records/NetDataReader.h"

#include <fmt/format.h>

namespace Quorvel::MultiplayerShared {

void NetDataReader::Need(std::size_t bytes) const {
    // Compares with what is left instead of adding to the position, so a huge size cannot wrap
    // around and pass.
    if (bytes > Left()) {
        throw StageReadError(fmt::format("The stage message ends early: {} bytes needed, {} left", bytes, Left()));
    }
}

std::uint8_t NetDataReader::GetByte() {
    Need(1);
    return m_Data[m_Position++];
}

std::int32_t NetDataReader::GetInt() {
    Need(4);
    std::uint32_t bits = 0;
    for (int index = 0; index < 4; ++index) {
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300. The bits are
        // gathered unsigned, so a top byte of 0x80 or more does not shift into a sign bit.
        bits |= static_cast<std::uint32_t>(m_Data[m_Position++]) << (index * 8);
    }
    return static_cast<std::int32_t>(bits);
}

std::int64_t NetDataReader::GetLong() {
    Need(8);
    std::uint64_t bits = 0;
    for (int index = 0; index < 8; ++index) {
        bits |= static_cast<std::uint64_t>(m_Data[m_Position++]) << (index * 8);
    }
    return static_cast<std::int64_t>(bits);
}

std::string NetDataReader::GetString() {
    const std::int32_t length = GetInt();
    if (length <= 0) {
        return {};
    }
    Need(static_cast<std::size_t>(length));
    std::string text(reinterpret_cast<const char*>(m_Data.data() + m_Position), static_cast<std::size_t>(length));
    m_Position += static_cast<std::size_t>(length);
    return text;
}

Engine::DateTime NetDataReader::GetDateTime() {
    const std::int64_t binary = GetLong();
    try {
        return Engine::DateTime::FromBinary(binary);
    } catch (const std::out_of_range& error) {
        // Turns the range error into StageReadError, so a caller handles a bad date and a cut
        // message in one place.
        throw StageReadError(fmt::format("The stage message holds no date: {}", error.what()));
    }
}

std::vector<std::uint8_t> NetDataReader::GetBytes(std::int32_t count) {
    // Tested before the cast below, which would turn -1 into the largest size_t.
    if (count < 0) {
        throw StageReadError(fmt::format("The stage message holds a negative byte count {}", count));
    }
    Need(static_cast<std::size_t>(count));
    const auto first = m_Data.begin() + static_cast<std::ptrdiff_t>(m_Position);
    m_Position += static_cast<std::size_t>(count);
    return {first, first + count};
}

std::int32_t NetDataReader::GetCount(std::size_t minimumItemSize) {
    const std::int32_t count = GetInt();
    if (count < 0) {
        throw StageReadError(fmt::format("The stage message holds a negative count {}", count));
    }
    // This is a lower bound only: three items of at least 6 bytes need 18 here, but longer items
    // can still run out in their own reads.
    Need(static_cast<std::size_t>(count) * minimumItemSize);
    return count;
}

}  // namespace Quorvel::MultiplayerShared
