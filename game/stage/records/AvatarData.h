#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// A player's saved avatar as the stage server relays it: the player's id and the avatar's binary form, kept as
/// bytes. It has the wire layout of the saved-avatar record.
struct AvatarData {
    void Serialize(NetDataWriter& writer) const;
    /// Bytes are taken only for a count above 0; otherwise they stay null.
    void Deserialize(NetDataReader& reader);

    std::optional<std::string> playerId;
    std::optional<std::vector<std::uint8_t>> avatarData;
};

}  // namespace Quorvel::MultiplayerShared
