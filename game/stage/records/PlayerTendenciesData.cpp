/*
 * Writes and reads a shared list of song ids as a count and length-prefixed strings, and joins it
 * for text. The list pointer is dereferenced without a test, so it must not be null.
 */
#include "game/stage/records/PlayerTendenciesData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void PlayerTendenciesData::Serialize(NetDataWriter& writer) const {
    writer.PutInt(static_cast<std::int32_t>(mostPlayedSongs->size()));
    for (const std::string& song : *mostPlayedSongs) {
        writer.PutString(song);
    }
}

void PlayerTendenciesData::Deserialize(NetDataReader& reader) {
    // Each id takes at least its 4-byte length.
    const std::int32_t count = reader.GetCount(4);
    // A new vector instead of refilling the old one: clones share the pointer and keep the earlier
    // songs while this record moves to the new list.
    auto songs = std::make_shared<std::vector<std::string>>(static_cast<std::size_t>(count));
    for (std::string& song : *songs) {
        song = reader.GetString();
    }
    mostPlayedSongs = std::move(songs);
}

std::string PlayerTendenciesData::ToString() const {
    return "mostPlayedSongs: " + fmt::format("{}", fmt::join(*mostPlayedSongs, " - "));
}

}  // namespace Quorvel::MultiplayerShared
