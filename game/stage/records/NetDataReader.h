#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace Quorvel::MultiplayerShared {

/// A stage message that ends early or holds a count that its bytes cannot.
class StageReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields that NetDataWriter writes from a peer's message. Every count and length is checked against the
/// bytes left before anything is read or allocated; a short or hostile message throws StageReadError.
class NetDataReader {
public:
    explicit NetDataReader(std::span<const std::uint8_t> data) : m_Data(data) {}

    std::uint8_t GetByte();
    /// Any byte but 0 reads as true.
    bool GetBool() { return GetByte() != 0; }
    std::int32_t GetInt();
    std::int64_t GetLong();
    /// A count of 0 or less reads as the empty string.
    std::string GetString();
    /// Throws StageReadError for ticks outside the years 1 to 9999, as for a cut message.
    Engine::DateTime GetDateTime();
    std::vector<std::uint8_t> GetBytes(std::int32_t count);
    /// A list count: throws when it is negative or more than the bytes left could hold at `minimumItemSize` each.
    std::int32_t GetCount(std::size_t minimumItemSize);

    std::size_t Left() const { return m_Data.size() - m_Position; }

private:
    void Need(std::size_t bytes) const;

    std::span<const std::uint8_t> m_Data;
    std::size_t m_Position = 0;
};

}  // namespace Quorvel::MultiplayerShared
