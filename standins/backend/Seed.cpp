/*
 * Builds the starting state of a title: the console's account with a full save, twenty rivals, the
 * high score tables and the statistic versions. Title calls Player for each account and then swaps
 * the console's data for the save that ConsoleSave picks by edition. Save parts pass through
 * Record, which stores them as JSON text with a time and a permission. Nothing is random: values
 * follow from list positions, and times are counted from the given now, so equal arguments give
 * equal state.
 */
#include "standins/backend/Seed.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

namespace StandIns {
namespace {

using Clock = std::chrono::system_clock;
using Days = std::chrono::duration<int, std::ratio<86400>>;

// The order matters: a rival's position is the rank that sets the statistics, dates and look, and
// position plus one is the number in the player id.
constexpr std::array<const char*, 20> c_Rivals = {
    "Lumen Okafor",  "Brisa Kettle",    "Tavi Moreau",    "Odessa Rune",  "Kip Halvorsen",
    "Nell Varga",    "Juno Achterberg", "Ravi Castellan", "Mabel Ostrow", "Pim Delacroix",
    "Sunny Adebayo", "Wren Kowalczyk",  "Ilse Marchetti", "Caspian Lee",  "Fenna Quist",
    "Dario Blume",   "Yara Soltani",    "Otto Brandvold", "Clem Ferrand", "Mika Tanabe",
};

// A song's position decides its 2025 bucket, its plays and scores, and who holds its record. The
// 2024 save leaves the last two unsung.
constexpr std::array<const char*, 8> c_Songs = {
    "neon_harbour", "paper_comets",     "velvet_static",  "slow_tide",
    "glass_parade", "midnight_orchard", "sunday_voltage", "honey_circuit",
};

// Used both for each account's values and for the title's version table, so every seeded statistic
// has a version.
constexpr std::array<const char*, 18> c_Statistics = {
    "mastery_ZRMA_20", "mmr_Sub",        "mmr_Base",       "mmr",
    "mastery_Pop",     "mastery_Rock",   "mastery_HipHop", "mastery_RnB",
    "mastery_Electro", "mastery_Ballad", "mastery_Summer", "mmr_Int",
    "mmr_Fr",          "mmr_Ger",        "mmr_Spa",        "mmr_Aus",
    "mmr_Uk",          "mmr_Us",
};

/// The culture's general form that the save's header uses.
std::string HeaderTime(Clock::time_point time) {
    // Formatted in UTC with the month first, so the ninth of March reads 03/09.
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(Clock::to_time_t(time)));
}

// Whole seconds since the epoch, the form in which a song's play dates are stored.
std::int64_t Seconds(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// The value is dumped to text, so "Value" holds a JSON document as a string. Readers have to parse
// it again, as RaiseNumber does before it changes a header.
nlohmann::json Record(const nlohmann::json& value, Clock::time_point updated, const char* permission) {
    return {{"Value", value.dump()}, {"LastUpdated", Seed::IsoTime(updated)}, {"Permission", permission}};
}

/// A song's records by mode, as the console writes them: the modes stand at the places of their numbers, Career
/// first and unplayed, then Classic with a few plays on the days before `now`. Both editions keep this form.
nlohmann::json PlayedModes(std::size_t index, Clock::time_point now) {
    const int plays = static_cast<int>(3 + index * 2);
    nlohmann::json dates = nlohmann::json::array();
    for (int play = 0; play < plays; ++play) {
        // Newest first, one day apart. The hours differ by song so that plays of different songs
        // don't coincide: the latest play of the song at index 2 lies 26 hours back.
        dates.push_back({{"value", Seconds(now - Days(play + 1) - std::chrono::hours(index))}});
    }
    const nlohmann::json career = {
        {"mo", 0}, {"l", 0}, {"p", 0}, {"d", nlohmann::json::array()}, {"ds", nlohmann::json::array()}, {"s", 0},
        {"r", 0},  {"m", 0}, {"bp", 0}};
    // For index 2 the Classic entry has 3 + 4 = 7 plays, so "l" is 8 and both "d" and "ds" hold
    // seven items, and "s" is 61000 + 6200 = 67200. The two lists must stay as long as "p" says.
    return {career,
            {{"mo", 1},
             {"l", plays + 1},
             {"p", plays},
             {"d", dates},
             {"ds", std::vector<bool>(static_cast<std::size_t>(plays), true)},
             {"s", 61000 + static_cast<int>(index) * 3100},
             {"r", 2},
             {"m", static_cast<int>(index % 4)},
             {"bp", 0}}};
}

nlohmann::json Songs2025(std::size_t bucket, Clock::time_point now) {
    nlohmann::json songs = nlohmann::json::array();
    // Deals the songs out over the buckets like cards: with eight songs, bucket 0 gets indices 0
    // and 5, bucket 2 gets 2 and 7, and bucket 4 only 4. The step has to equal the number of
    // buckets in Save2025, or songs would be repeated or lost.
    for (std::size_t index = bucket; index < c_Songs.size(); index += 5) {
        songs.push_back({{"id", c_Songs[index]}, {"nw", false}, {"d", PlayedModes(index, now)}});
    }
    return {{"songs", songs}};
}

/// The console account's look, in the form the app keeps it: the catalogue's ids (hashes of the item names) per face
/// shape and accessory type, palette positions with their colours, and the title.
nlohmann::json Look2025(std::size_t variant) {
    // Skin, hair and outfit colours that tell the players apart; the console's own look is the first.
    constexpr std::array<std::array<float, 3>, 4> c_Skins = {
        {{0.478f, 0.294f, 0.180f}, {0.914f, 0.753f, 0.620f}, {0.302f, 0.192f, 0.125f}, {0.780f, 0.561f, 0.396f}}};
    constexpr std::array<std::array<float, 3>, 5> c_Hair = {{{0.784f, 0.608f, 0.369f},
                                                             {0.110f, 0.090f, 0.086f},
                                                             {0.620f, 0.200f, 0.110f},
                                                             {0.878f, 0.851f, 0.760f},
                                                             {0.420f, 0.250f, 0.600f}}};
    constexpr std::array<std::array<float, 3>, 6> c_Outfits = {{{0.482f, 0.380f, 1.0f},
                                                                {0.200f, 0.700f, 0.450f},
                                                                {0.950f, 0.350f, 0.300f},
                                                                {0.250f, 0.450f, 0.900f},
                                                                {0.950f, 0.750f, 0.200f},
                                                                {0.150f, 0.150f, 0.170f}}};
    // Each part wraps round at its own list's length, so looks stay apart for longer than any
    // single list. Variant 20 has the console's skin and hair again (20 % 4 and 20 % 5 are 0) but
    // outfit 2 and title 6.
    const std::array<float, 3> skin = c_Skins[variant % c_Skins.size()];
    const std::array<float, 3> hair = c_Hair[variant % c_Hair.size()];
    const std::array<float, 3> outfit = c_Outfits[variant % c_Outfits.size()];
    // Encore, Crooner, Showstopper, Duettist, Legend, Party starter and Season star.
    constexpr std::array<int, 7> c_Titles = {-210874878, 1534745538,  1257669014, 2037310084,
                                             -912867113, -1471454349, -1173612161};
    const int title = c_Titles[variant % c_Titles.size()];
    // Spiky, curls, bob, afro, long, mohawk and bun.
    constexpr std::array<int, 7> c_Hairstyles = {2125025484, -1612266647, -108225391, 53358542,
                                                 665063192,  -502850587,  1861143055};
    // There are as many hairstyles as titles, so the two change in step: players with the same
    // hairstyle also share a title.
    const int hairstyle = c_Hairstyles[variant % c_Hairstyles.size()];
    // Builds one palette entry; the alpha is fixed at 1, fully opaque.
    const auto color = [](int type, int sub, int value, std::array<float, 3> rgb) {
        return nlohmann::json{
            {"Type", type}, {"SubColorIndex", sub}, {"Value", value}, {"Color", {rgb[0], rgb[1], rgb[2], 1.0f}}};
    };
    // Only the hairstyle, the skin, hair and outfit colours and the title depend on the variant.
    // The other ids and colours are the same for everyone.
    return {
        {"id", 0},
        {"genre", 0},
        {"blendshapeIDs", {-1920225634, 329740768, 732302190, 279259556, -1837762556, 1840215578}},
        {"accessoryIDs",
         {1043603078, 478818324, hairstyle, -1417799687, 261952855, 350311006, 1188640302, -1654762686, 350653476,
          -376138095, 1781651821, 1446861512, 198024356, -407918012, -1271109610, -891789226, -1306303875,
          -1389490787}},
        {"chromaIDs", std::vector<int>(18, 0)},
        {"colors",
         {color(0, 0, 3, skin), color(2, 0, 2, hair), color(2, 1, 1, {0.247f, 0.655f, 0.710f}),
          color(3, 0, 3, {0.557f, 0.184f, 0.145f}), color(9, 0, 3, outfit), color(13, 0, 4, {0.949f, 0.757f, 0.306f}),
          color(13, 1, 3, {0.957f, 0.957f, 0.957f}), color(17, 0, 0, {0.165f, 0.165f, 0.180f})}},
        {"titleID", title}};
}

/// The 2024 main profile with one look: per accessory type and face type a position in the renderer's lists.
nlohmann::json MainProfile2024() {
    // One place per accessory type, with 0 where nothing is set below. The chroma list of the look
    // has the same length.
    std::vector<int> accessories(23, 0);
    accessories[1] = 1;  // arched eyebrows
    accessories[4] = 1;  // a bob
    accessories[5] = 1;  // the second skin tone, with its hands
    accessories[12] = 1;
    accessories[6] = 1;   // lip gloss
    accessories[8] = 4;   // a beret
    accessories[17] = 2;  // round glasses
    accessories[19] = 2;  // a jacket
    accessories[20] = 2;  // blue eyes
    std::vector<int> faces(23, 0);
    faces[0] = 1;  // oval
    faces[1] = 1;  // wide eyes
    faces[5] = 3;  // a smile
    // Type 4 is the place of the bob above. The colour equals the first one in Look2025's hair
    // list, so the console's account has the same hair colour in both editions.
    const nlohmann::json hair = {
        {"Type", 4}, {"SubColorIndex", 0}, {"Value", 2}, {"FadeValue", 0}, {"Color", {0.784f, 0.608f, 0.369f, 1.0f}}};
    const nlohmann::json look = {{"id", 0},
                                 {"name", "Mira"},
                                 {"genre", 0},
                                 {"blendshapes", faces},
                                 {"colors", {hair}},
                                 {"chromasIndexes", std::vector<int>(23, 0)},
                                 {"personalizationsIndexes", accessories},
                                 {"animationsIndexes", std::vector<int>(6, 0)},
                                 {"titleId", 0}};
    // The braces round the look make a list with one entry, and selectedLookId 0 is that entry's
    // id.
    return {{"id", 0}, {"name", "Mira"}, {"avatarSavedDatas", {look}}, {"used", true}, {"selectedLookId", 0}};
}

nlohmann::json Save2025(Clock::time_point now) {
    // The console's last write lies five hours back, in the header's time as well as in each
    // record's LastUpdated.
    const Clock::time_point saved = now - std::chrono::hours(5);
    // One header goes into both savecore and savesharedwritable, so their numbers start equal;
    // "backend bump" raises the two together.
    const nlohmann::json header{{"version", 0}, {"number", 14}, {"time", HeaderTime(saved)}};
    nlohmann::json save;
    save["savecore"] = Record({{"header", header},
                               {"xp", 48250},
                               {"language", 1},
                               {"current_profiles_config", {0, -1, -1, -1}},
                               {"current_season_id", 20},
                               {"ever_retrieved_songs", true},
                               {"first_avatar_custo", true}},
                              saved, "Private");
    // Five records, savesongs0 to savesongs4, matching the step of 5 in Songs2025.
    for (std::size_t bucket = 0; bucket < 5; ++bucket) {
        save[fmt::format("savesongs{}", bucket)] = Record(Songs2025(bucket, now), saved, "Private");
    }
    // The only public part of the save; the others are private.
    save["saveidentity"] = Record({{"display_name", "Mira Vantoli"}}, saved, "Public");
    save["saveavatars"] = Record({{"avatars_data", {Look2025(0)}}}, saved, "Private");
    // Progress in two themes and in every mode, so that a new player's statistics have a favourite to show.
    const nlohmann::json masteries = nlohmann::json::array({
        {{"id", 2}, {"level", 3}, {"progress", 260}},
        {{"id", 3}, {"level", 1}, {"progress", 90}},
        {{"id", 5}, {"level", 4}, {"progress", 310}},
        {{"id", 6}, {"level", 2}, {"progress", 140}},
        {{"id", 7}, {"level", 2}, {"progress", 80}},
        {{"id", 8}, {"level", 1}, {"progress", 40}},
    });
    save["savesharedreadable"] = Record({{"fav_songs", {c_Songs[0], c_Songs[3]}},
                                         {"masteries_data", masteries},
                                         {"local_podiums", 9},
                                         {"local_victories", 4},
                                         {"main_podiums", 17},
                                         {"main_victories", 6},
                                         {"concerts_played", {23, 4}}},
                                        saved, "Private");
    save["savesharedwritable"] = Record({{"header", header}, {"playlists", nlohmann::json::array()}}, saved, "Private");
    return save;
}

// The same parts as the 2025 save under the older edition's key names, with all songs in a single
// savesongs record instead of five buckets. The header stands in two records here too, with its
// number at 9.
nlohmann::json Save2024(Clock::time_point now) {
    const Clock::time_point saved = now - std::chrono::hours(7);
    const nlohmann::json header{{"SaveVersion", 2}, {"SaveNumber", 9}, {"Time", HeaderTime(saved)}};
    nlohmann::json songs = nlohmann::json::array();
    // Sung songs, so that the statistics have a favourite song, artists and a mode to show; the last two are unsung.
    for (std::size_t index = 0; index < c_Songs.size(); ++index) {
        // Indices 0 to 5 are sung; 6 and 7 get an empty list. Adding 2 to the index, instead of
        // subtracting it from the size, keeps the unsigned comparison from wrapping if the list
        // gets shorter than two.
        const nlohmann::json modes = index + 2 < c_Songs.size() ? PlayedModes(index, now) : nlohmann::json::array();
        songs.push_back({{"id", c_Songs[index]}, {"data", modes}});
    }
    nlohmann::json masteries = nlohmann::json::array();
    for (int id = 0; id < 4; ++id) {
        // Runs from level 3 with progress 120 at id 0 to level 6 with progress 480 at id 3.
        masteries.push_back({{"id", id}, {"currentLevel", 3 + id}, {"currentProgress", 120 * (id + 1)}});
    }
    nlohmann::json save;
    save["savecore"] =
        Record({{"Header", header}, {"CurrentProfilesConfiguration", {0, -1, -1, -1}}}, saved, "Private");
    save["savesongs"] = Record({{"SavedSongs", songs}}, saved, "Private");
    save["saveidentity"] = Record({{"DisplayName", "Mira Vantoli"}}, saved, "Public");
    save["saveavatars"] = Record({{"GuestsProfilesData", nlohmann::json::array()}}, saved, "Private");
    save["savesharedreadable"] = Record({{"FavoritesSongs", {c_Songs[1]}},
                                         {"MasteriesSavedData", masteries},
                                         {"LocalPodiumsCount", 5},
                                         {"MainPodiumsCount", 11},
                                         {"ConcertsPlayed", {18, 2}}},
                                        saved, "Private");
    save["savesharedwritable"] = Record(
        {{"Header", header}, {"MainProfileData", MainProfile2024()}, {"SavedPlaylists", nlohmann::json::array()}},
        saved, "Private");
    return save;
}

// Makes an account whose data is only its public identity; Title replaces that data for the
// console. A higher rank means lower statistics, an older account and a longer time since the last
// login. The device and id lists start empty but present, since linking erases from androidDevices
// without creating it.
nlohmann::json Player(const std::string& name, std::size_t rank, Clock::time_point now, const std::string& edition) {
    nlohmann::json statistics;
    for (std::size_t index = 0; index < c_Statistics.size(); ++index) {
        // Computed in unsigned arithmetic, so 9000 must stay above rank * 410. The last rival,
        // rank 19, still has 9000 - 7790 = 1210 for the first statistic.
        const int value = static_cast<int>(9000 - rank * 410 + index * 37);
        // Title seeds each statistic at version 1, so the history key "0" stands for the version
        // before it, with half of the current value.
        statistics[c_Statistics[index]] = {{"value", value}, {"history", {{"0", value / 2}}}};
    }
    // The 2025 players show their looks on the boards' podiums, each its own.
    const nlohmann::json identity = edition == "2024"
                                        ? nlohmann::json{{"DisplayName", name}}
                                        : nlohmann::json{{"display_name", name}, {"avatar_data", Look2025(rank + 1)}};
    return {{"name", name},
            {"created", Seed::IsoTime(now - Days(200 + static_cast<int>(rank) * 3))},
            {"lastLogin", Seed::IsoTime(now - std::chrono::hours(2 + rank * 5))},
            {"customIds", nlohmann::json::array()},
            {"androidDevices", nlohmann::json::array()},
            {"iosDevices", nlohmann::json::array()},
            {"genericIds", nlohmann::json::array()},
            {"data", {{"saveidentity", Record(identity, now - Days(static_cast<int>(rank)), "Public")}}},
            {"dataVersion", 1},
            {"statistics", statistics}};
}

}  // namespace

std::string Seed::IsoTime(Clock::time_point time) {
    // The time is formatted in whole seconds, so the milliseconds are worked out apart and padded
    // to three digits: 7 becomes ".007Z".
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(Clock::to_time_t(time)), milliseconds);
}

nlohmann::json Seed::ConsoleSave(const std::string& edition, Clock::time_point now) {
    // Any edition other than "2024" gets the 2025 form; the id prefix in Title is chosen the same
    // way.
    return edition == "2024" ? Save2024(now) : Save2025(now);
}

nlohmann::json Seed::Title(const std::string& edition, Clock::time_point now) {
    nlohmann::json players;
    // Keeps the ids of the two editions apart, though they are otherwise built alike.
    const std::string prefix = edition == "2024" ? "24" : "25";
    // Rank 3 gives the console's account the same statistics as the fourth rival, so the two tie
    // on every board.
    nlohmann::json console = Player("Mira Vantoli", 3, now, edition);
    console["data"] = ConsoleSave(edition, now);
    console["dataVersion"] = 14;
    // This key and the "console" entry returned below must stay the same text. The commands look
    // the account up by that entry, and a mismatch would lead them to an empty new account.
    players[prefix + "C0A50LE000000001"] = console;
    for (std::size_t rank = 0; rank < c_Rivals.size(); ++rank) {
        // The number is padded to twelve hexadecimal digits, so every id has 18 characters, like
        // the console's. The last rival, number 20, ends in 14.
        players[fmt::format("{}R1VA{:012X}", prefix, rank + 1)] = Player(c_Rivals[rank], rank, now, edition);
    }
    nlohmann::json highScores;
    for (const char* mode : {"C", "F"}) {
        for (const char* period : {"s", "w"}) {
            nlohmann::json songs;
            for (std::size_t index = 0; index < c_Songs.size(); ++index) {
                // Scores fall by 1500 per song, from 90000 to 79500 for the eighth. The holder's
                // id is put together as in the rival loop above, so there must be at least as many
                // rivals as songs, or a record would name a player who doesn't exist.
                songs[c_Songs[index]] = {{"s", 90000 - static_cast<int>(index) * 1500},
                                         {"p", fmt::format("{}R1VA{:012X}", prefix, index + 1)},
                                         {"m", 100000}};
            }
            // Both dates lie ahead of now, forty days for "s" and three for "w", so a freshly
            // seeded table hasn't run out.
            highScores[mode][period] = {{"n", IsoTime(now + Days(period[0] == 's' ? 40 : 3))},
                                        {"e", IsoTime(now + Days(period[0] == 's' ? 40 : 3))},
                                        {"s", songs}};
        }
    }
    nlohmann::json versions;
    for (const char* statistic : c_Statistics) {
        // Seeded statistics are at version 1, whereas one first set through "backend stat" starts
        // at 0 and has no history.
        versions[statistic] = 1;
    }
    return {{"players", players},
            {"console", prefix + "C0A50LE000000001"},
            {"statisticVersions", versions},
            {"highScores", highScores}};
}

}  // namespace StandIns
