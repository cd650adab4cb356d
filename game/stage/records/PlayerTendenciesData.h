#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// A player's most played songs, as a stage message carries them: a count, then the song ids.
struct PlayerTendenciesData {
    void Serialize(NetDataWriter& writer) const;
    /// A failed reading leaves the list as it was.
    void Deserialize(NetDataReader& reader);
    /// A new record sharing the same list.
    PlayerTendenciesData Clone() const { return *this; }
    std::string ToString() const;

    std::shared_ptr<std::vector<std::string>> mostPlayedSongs = std::make_shared<std::vector<std::string>>();
};

}  // namespace Quorvel::MultiplayerShared
