/*
 * Registers the fields of a SKU's song list and finds songs in it by id. The lookup is a linear
 * scan in list order, so its cost grows with the list.
 */
#include "game/seasons/SkuConfig.h"

#include <fmt/format.h>

#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Strings.h"

namespace Quorvel::MultiplayerShared {

void Song::Describe(Engine::TypeBuilder<Song>& type) {
    type.Field("id", &Song::id);
    type.Field("artist", &Song::artist);
    type.Field("title", &Song::title);
    type.Field("year", &Song::year);
    type.Field("difficulty", &Song::difficulty);
    type.Field("genre", &Song::genre);
    type.Field("theme", &Song::theme);
    type.Field("gender", &Song::gender);
    type.Field("coopfriendly", &Song::coopfriendly);
    type.Field("timeless", &Song::timeless);
    type.Field("showtime_blacklist", &Song::showtime_blacklist);
    type.Field("mainstage_blacklist", &Song::mainstage_blacklist);
}

void SKUConfig::Describe(Engine::TypeBuilder<SKUConfig>& type) {
    type.Field("name", &SKUConfig::name);
    type.Field("songs", &SKUConfig::songs);
}

std::shared_ptr<Song> SKUConfig::GetSong(std::string_view songId) const {
    for (const std::shared_ptr<Song>& song : songs) {
        // Ids that differ only in case count as the same, so the earlier entry hides the later
        // one; null entries are skipped.
        if (song && Engine::Strings::EqualsIgnoreCase(song->id, songId)) {
            return song;
        }
    }
    return nullptr;
}

std::string SKUConfig::ToString() const {
    // The count is the list's size, null entries included: three entries under the name "A" give
    // "A 3 songs".
    return fmt::format("{} {} songs", name, songs.size());
}

}  // namespace Quorvel::MultiplayerShared
