/*
 * Appends fields to one growing byte vector in call order, without tags or padding, so a reader
 * must ask for the same fields in the same order. Strings and dates go through PutInt and PutLong.
 */
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void NetDataWriter::PutInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast keeps the low eight bits: 300 goes out as 2C 01 00 00 and -1 as four FF bytes.
        m_Data.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void NetDataWriter::PutLong(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
        m_Data.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void NetDataWriter::PutString(const std::string& value) {
    PutInt(static_cast<std::int32_t>(value.size()));
    m_Data.insert(m_Data.end(), value.begin(), value.end());
}

void NetDataWriter::PutDateTime(const Engine::DateTime& value) {
    PutLong(value.ToBinary());
}

void NetDataWriter::PutBytes(const std::vector<std::uint8_t>& bytes) {
    m_Data.insert(m_Data.end(), bytes.begin(), bytes.end());
}

}  // namespace Quorvel::MultiplayerShared
