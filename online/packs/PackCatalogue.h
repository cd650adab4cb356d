#pragma once

#include <string>

namespace Quorvel::MultiplayerShared {
struct Song;
}

namespace Quorvel {

/// What the pack reader needs of an edition's song catalogue. The catalogue hands one to
/// `DLCManager::SetCatalogue`; until it does, packs set the SKU and add no songs.
class PackCatalogue {
public:
    virtual ~PackCatalogue() = default;

    /// Empties the catalogue.
    virtual void Clear() = 0;
    /// Whether a song of exactly this id is in the catalogue.
    virtual bool Contains(const std::string& id) const = 0;
    /// Imports one row of a pack (not restricted to subscription songs, no blacklist) as a pack song (`isDlc`) whose
    /// files lie below `dlcPath`, under the catalogue's own rule for repeated ids. Returns the id it was added under.
    virtual std::string AddPackSong(const MultiplayerShared::Song& row, const std::string& dlcPath) = 0;
};

}  // namespace Quorvel
