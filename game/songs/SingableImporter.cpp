/*
 * Builds a GameSong from each row of a song list and appends those that pass the duplicate and
 * blacklist checks. Small helpers turn the texts for difficulty, genre, gender and themes into
 * enum values, and the edition decides how themes are cut up and what a text that names nothing
 * leads to. A song is created and filled before it is checked, so a rejected one has to be
 * destroyed explicitly.
 */
#include "game/songs/SingableImporter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSong.h"

namespace Quorvel {
namespace {

/// A value by its exact name, or a decimal number taken as the value itself.
template <class E>
std::optional<E> ParseValue(const std::string& text) {
    // A number is not checked against the enum's members, so "42" gives the value 42 even where no
    // member has it. "3x" and a number too large for 32 bits are refused.
    if (const std::optional<E> named = Engine::ParseEnum<E>(text)) {
        return named;
    }
    std::int32_t number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over here: "+3"
    // gives 3.
    if (!text.empty() && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (begin != end && error == std::errc() && stop == end) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

// With strict set, a text that cannot be read ends the whole import through the exception.
// Otherwise the value numbered 0 takes its place and the song goes on.
template <class E>
E ParseField(const std::string& text, const char* field, const std::string& songId, bool strict) {
    if (const std::optional<E> value = ParseValue<E>(text)) {
        return *value;
    }
    if (strict) {
        throw std::invalid_argument(std::string("Requested value '") + text + "' was not found for " + field +
                                    " of song " + songId);
    }
    Engine::Log::Error(std::string("[SingableImporter.ReadSongs] Cannot parse ") + field + " of song : " + songId);
    return static_cast<E>(0);
}

std::string Lowered(const std::string& text) {
    std::string lowered = text;
    // tolower is undefined for negative values other than EOF, so each byte is passed as unsigned
    // char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::vector<std::int32_t> ThemesOf(const std::string& text, const std::string& songId, Engine::Edition edition) {
    std::vector<std::int32_t> themes;
    if (text.empty()) {
        return themes;
    }
    if (edition == Engine::Edition::ZR2024) {
        // The text is cut at every single space and each piece must name a theme; order and repeats are kept.
        std::size_t start = 0;
        // The last piece is handled before the loop ends, so a text without spaces yields one
        // piece. A bad theme is logged and skipped; unlike a bad genre, it does not throw in this
        // edition.
        while (true) {
            const std::size_t space = text.find(' ', start);
            const std::string piece =
                text.substr(start, space == std::string::npos ? std::string::npos : space - start);
            if (const std::optional<ZR2024::Theme> theme = ParseValue<ZR2024::Theme>(piece)) {
                themes.push_back(static_cast<std::int32_t>(*theme));
            } else {
                Engine::Log::Error("[ReadSongs] : " + piece +
                                   " theme does not exist in this version of the game : " + songId);
            }
            if (space == std::string::npos) {
                break;
            }
            start = space + 1;
        }
        return themes;
    }
    // Themes come out in the order EnumValues gives, not that of the text, and a name that occurs
    // twice is added once.
    for (const Theme theme : Engine::EnumValues<Theme>()) {
        if (text.find(Engine::EnumName(theme)) != std::string::npos) {
            themes.push_back(static_cast<std::int32_t>(theme));
        }
    }
    return themes;
}

bool Listed(const std::vector<Engine::Ref<GameSong>>& songs, const std::string& id) {
    return std::any_of(songs.begin(), songs.end(),
                       [&](const Engine::Ref<GameSong>& song) { return song && song->SongId() == id; });
}

}  // namespace

void SingableImporter::ReadSongs(const MultiplayerShared::SKUConfig& skuConfig,
                                 std::vector<Engine::Ref<GameSong>>& songs, bool subsOnly, bool apply_blacklist,
                                 Engine::Edition edition) {
    const bool strict = edition == Engine::Edition::ZR2024;
    for (const std::shared_ptr<MultiplayerShared::Song>& entry : skuConfig.songs) {
        if (!entry) {
            continue;
        }
        // CreateInstance is given no edition, so the scope has to open before it.
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(entry->id);
        song->SetName(entry->id);
        song->Artist = entry->artist;
        song->Title = entry->title;
        song->Year = entry->year;
        try {
            song->Difficulty_ = ParseField<GameSong::Difficulty>(entry->difficulty, "Difficulty", entry->id, strict);
            song->Genre_ = ParseField<GameSong::Genre>(entry->genre, "Genre", entry->id, strict);
            song->Gender_ = ParseField<GameSong::Gender>(entry->gender, "Gender", entry->id, strict);
        } catch (const std::invalid_argument&) {
            // The object holds a count on itself, so losing this reference would not free it; it
            // is destroyed before the exception goes on.
            Engine::Destroy(song.Get());
            throw;
        }
        song->CoopFriendly = Lowered(entry->coopfriendly).find("coop") != std::string::npos;
        song->Timeless = Lowered(entry->timeless).find("timeless") != std::string::npos;
        song->ThemeValues() = ThemesOf(entry->theme, entry->id, edition);
        song->Sub = subsOnly;
        // Songs the caller passed in count as well as those added by this loop, so the first with
        // an id wins. The check follows the parsing, so in 2024 even a duplicate row with a bad
        // genre ends the import.
        if (Listed(songs, entry->id) || (apply_blacklist && entry->showtime_blacklist)) {
            Engine::Destroy(song.Get());
            continue;
        }
        songs.push_back(song);
    }
}

}  // namespace Quorvel
