#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace Quorvel::MultiplayerShared {

/// Appends stage message fields in the stage server's encoding: little-endian numbers, a string as its 32-bit byte
/// count and UTF-8 bytes (the empty string as the count 0 alone), a date-time as its 64-bit binary form.
class NetDataWriter {
public:
    void PutByte(std::uint8_t value) { m_Data.push_back(value); }
    void PutBool(bool value) { PutByte(value ? 1 : 0); }
    void PutInt(std::int32_t value);
    void PutLong(std::int64_t value);
    void PutString(const std::string& value);
    void PutDateTime(const Engine::DateTime& value);
    /// The raw bytes, without a count of their own.
    void PutBytes(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& Data() const { return m_Data; }

private:
    std::vector<std::uint8_t> m_Data;
};

}  // namespace Quorvel::MultiplayerShared
