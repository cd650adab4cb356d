#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "game/seasons/SkuName.h"

namespace Quorvel::MultiplayerShared {

/// One song of a SKU's published song list; the song catalogue gives the texts their meaning.
struct Song {
    static void Describe(Engine::TypeBuilder<Song>& type);

    std::string id;
    std::string artist;
    std::string title;
    std::int32_t year = 0;
    std::string difficulty;
    std::string genre;
    std::string theme;
    std::string gender;
    std::string coopfriendly;
    std::string timeless;
    bool showtime_blacklist = false;
    bool mainstage_blacklist = false;
};

/// A SKU's song list as the content server publishes it.
struct SKUConfig {
    static void Describe(Engine::TypeBuilder<SKUConfig>& type);

    /// `name` parsed afresh; throws std::invalid_argument when it names no SKU.
    template <class TSkus>
    TSkus Sku() const {
        return ParseSkuName<TSkus>(name);
    }

    /// The first song of that id, ignoring case; null when none.
    std::shared_ptr<Song> GetSong(std::string_view songId) const;
    /// "{name} {count} songs"
    std::string ToString() const;

    std::string name;
    std::vector<std::shared_ptr<Song>> songs;
};

}  // namespace Quorvel::MultiplayerShared
