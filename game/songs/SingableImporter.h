#pragma once

#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"

namespace Quorvel {

class GameSong;

namespace MultiplayerShared {
struct SKUConfig;
}

/// Turns a published song list into catalogue songs of one edition. Main thread only.
class SingableImporter {
public:
    /// Appends the list's songs in file order, each whose id `songs` lacks and, with `apply_blacklist`, that is not
    /// blacklisted for showtime. The 2025 line logs a value that names no difficulty, genre or gender and keeps the
    /// first one; the 2024 line throws std::invalid_argument there, keeping the songs appended before.
    static void ReadSongs(const MultiplayerShared::SKUConfig& skuConfig, std::vector<Engine::Ref<GameSong>>& songs,
                          bool subsOnly, bool apply_blacklist, Engine::Edition edition = Engine::CreationEdition());
};

}  // namespace Quorvel
