#pragma once

#include <cstdint>

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// The player's stage rating before and after the round.
struct EloUpdatedData {
    void Serialize(NetDataWriter& writer) const;
    void Deserialize(NetDataReader& reader);

    std::int32_t PreviousElo = 0;
    std::int32_t CurrentElo = 0;
};

}  // namespace Quorvel::MultiplayerShared
