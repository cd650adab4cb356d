#pragma once

#include <string>

#include "engine/core/object/Edition.h"
#include "online/packs/PackCatalogue.h"

namespace Quorvel {

/// Lets the song-pack reader fill an edition's song catalogue: pack rows become pack songs, and a song whose id the
/// catalogue already holds is left as it is. The catalogue registers one when it is loaded. Main thread only.
class GameSongPackCatalogue : public PackCatalogue {
public:
    /// Hands the pack reader of the edition a way into its catalogue.
    static void Register(Engine::Edition edition);

    explicit GameSongPackCatalogue(Engine::Edition edition) : m_Edition(edition) {}

    void Clear() override;
    bool Contains(const std::string& id) const override;
    std::string AddPackSong(const MultiplayerShared::Song& row, const std::string& dlcPath) override;

private:
    Engine::Edition m_Edition;
};

}  // namespace Quorvel
