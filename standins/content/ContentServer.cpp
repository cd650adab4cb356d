/*
 * Answers GET requests for the content files of the 2024 and 2025 editions from a JSON state, a
 * media folder and the current time. The constructor fills and saves the state, then registers the
 * routes and commands. Each request goes through Serve, which checks the signature of a private
 * one, and on to Find, which picks a builder by path or passes "assets/" to SongFile. Requests and
 * commands share m_State, so a change to a song list shows in the next answer. The routes and
 * commands keep a pointer to this object, which must therefore outlive them at its address.
 */
#include "standins/content/ContentServer.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "standins/backend/Backend.h"
#include "standins/backend/SignedAddress.h"
#include "standins/frame/Commands.h"

namespace StandIns {
namespace {

using Clock = std::chrono::system_clock;

const Registered<ContentServer> c_ContentServer;

// gmtime_r fills the caller's own struct, where gmtime would share one static buffer. In the
// result tm_year counts from 1900, tm_mon from 0 and tm_wday from Sunday as 0, which Planning has
// to correct for in its dates.
std::tm UtcOf(Clock::time_point moment) {
    const std::time_t seconds = Clock::to_time_t(moment);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

// As the season files write their dates: "dd/MM/yyyy HH:mm:ss", UTC.
std::string SeasonDate(Clock::time_point moment) {
    return fmt::format("{:%d/%m/%Y %H:%M:%S}", UtcOf(moment));
}

// Whole days are counted from the Unix epoch, so the result is midnight UTC, not local midnight:
// 14:37 UTC gives 00:00 UTC of the same day.
Clock::time_point StartOfDay(Clock::time_point moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

// The path comes from the request, and its last part may be joined to m_Media to open a file.
// Slashes stay allowed because Find needs them, while two dots in a row are refused anywhere, even
// inside a name such as "a..b".
bool IsPlainPath(const std::string& path) {
    return !path.empty() && path.find("..") == std::string::npos && path.find('\\') == std::string::npos &&
           path.find('\0') == std::string::npos;
}

}  // namespace

ContentServer::ContentServer(World& world)
    : m_World(world),
      m_State(world.LoadState("content")),
      m_Media(Engine::DataFolders::Program().parent_path() / "content" / "songs") {
    // Without "songs.json" this is empty, and a new edition starts with an empty song list instead
    // of failing.
    const std::optional<std::string> invented = Engine::Files::ReadText(m_Media / "songs.json");
    for (const char* edition : {"2025", "2024"}) {
        // Only an edition that the loaded state lacks is filled in. One that is there keeps its
        // list, so removed songs stay removed after a restart, and a later change to "songs.json"
        // does not reach it.
        if (!m_State.contains(edition)) {
            m_State[edition] = {{"songs", invented ? nlohmann::json::parse(*invented) : nlohmann::json::array()}};
        }
    }
    world.SaveState("content", m_State);
    // The two groups of the pattern become the captures that Serve reads:
    // "/content/private/zr2025/fest/planning.plan" gives "2025" and "fest/planning.plan".
    world.Route("GET", "/content/private/zr(2025|2024)/(.+)",
                [this](const WebCall& call) { return Serve(call, true); });
    world.Route("GET", "/content/public/zr(2025|2024)/(.+)",
                [this](const WebCall& call) { return Serve(call, false); });
    AddCommands();
}

WebReply ContentServer::Serve(const WebCall& call, bool isPrivate) {
    const std::string& edition = call.Captures.at(0);
    const std::string& path = call.Captures.at(1);
    if (isPrivate) {
        const std::string secret = m_World.Get<Backend>().SigningSecret();
        // The check gets the whole request path, not just the captured rest of it. It comes before
        // the lookup, so a badly signed request gets the same 403 whether or not the file exists.
        if (!SignedAddress::Verify(call.Path, call.Parameter("expires"), call.Parameter("signature"), secret)) {
            m_World.GetJournal().Record("content.refused", {{"edition", edition}, {"path", path}});
            return WebReply{403, "<Error><Code>AccessDenied</Code><Message>Bad or expired signature</Message></Error>",
                            "application/xml"};
        }
    }
    // A path that is not plain is handled like a missing file: it is recorded with "found" as
    // "false" and answered with 404.
    const std::optional<File> file = IsPlainPath(path) ? Find(edition, path) : std::nullopt;
    m_World.GetJournal().Record("content.file", {{"edition", edition},
                                                 {"path", path},
                                                 {"private", isPrivate ? "true" : "false"},
                                                 {"found", file ? "true" : "false"}});
    if (!file) {
        return WebReply{404, "<Error><Code>NoSuchKey</Code><Message>No such file</Message></Error>", "application/xml"};
    }
    return WebReply{200, file->Body, file->ContentType};
}

// Paths must match exactly, and some differ by edition: the happy hours are at
// "config-server/HappyHourConfig.json" for 2024 but at "config-common/HappyHourConfig.json" for
// 2025. Asking one edition for the other's path finds nothing. Documents are built anew for each
// request, so their dates move with the clock.
std::optional<ContentServer::File> ContentServer::Find(const std::string& edition, const std::string& path) const {
    const bool is2024 = edition == "2024";
    const auto json = [](const nlohmann::json& document) { return File{document.dump(2), "application/json"}; };
    if (path == "songs-lists/songs_sub.json") {
        return json(SongList(edition));
    }
    const std::string shared = is2024 ? "config-server/" : "config-common/";
    if (path == shared + "HappyHourConfig.json") {
        return json(HappyHours(edition));
    }
    if (path == shared + "StageStateConfig.json") {
        return json(StageState());
    }
    if (path == (is2024 ? "config-client/SeasonsConfig2.json" : "config-common/SeasonsConfig.json")) {
        return json(Seasons(edition));
    }
    if (path == "fest/planning.plan") {
        return json(Planning());
    }
    if (path.starts_with("assets/")) {
        // 7 is the length of "assets/". The rest is split at its first slash:
        // "assets/covers/abc.png" gives the folder "covers" and the name "abc.png".
        const std::string rest = path.substr(7);
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) {
            return std::nullopt;
        }
        return SongFile(edition, rest.substr(0, slash), rest.substr(slash + 1));
    }
    return std::nullopt;
}

// Each folder accepts one ending, and what stands before it must be the id of a song on the
// edition's list. Taking a song off the list therefore makes its assets answer 404 too, even while
// its media are still on disk.
std::optional<ContentServer::File> ContentServer::SongFile(const std::string& edition, const std::string& folder,
                                                           const std::string& name) const {
    // Cuts the suffix off the name and looks up what is left: "abc_preview.ogg" with
    // "_preview.ogg" looks for "abc". Null means either a wrong ending or an unknown id.
    const auto song = [&](const std::string& suffix) -> const nlohmann::json* {
        if (!name.ends_with(suffix)) {
            return nullptr;
        }
        return SongById(edition, name.substr(0, name.size() - suffix.size()));
    };
    // Called only once the name has matched a listed song. A listed song whose media file cannot
    // be read gives no file, and so a 404 rather than an error.
    const auto media = [this](const std::string& file, const char* type) -> std::optional<File> {
        std::optional<std::string> bytes = Engine::Files::ReadText(m_Media / file);
        if (!bytes) {
            return std::nullopt;
        }
        return File{std::move(*bytes), type};
    };
    if (folder == "covers" && song(".png")) {
        return media(name, "image/png");
    }
    if (folder == "audio_preview" && song("_preview.ogg")) {
        return media(name, "audio/ogg");
    }
    if (folder == "qvla" && song(".qvla")) {
        return File{Annotations(*song(".qvla"), false), "application/xml"};
    }
    if (folder == "qvla_feat" && song("_feat.qvla")) {
        return File{Annotations(*song("_feat.qvla"), true), "application/xml"};
    }
    if (folder == "beats" && song(".json")) {
        return File{Beats(*song(".json")).dump(), "application/json"};
    }
    return std::nullopt;
}

// The pointer leads into m_State and is good only until the song list changes, as "content
// remove-song" replaces the whole array. Use it at once and do not store it.
const nlohmann::json* ContentServer::SongById(const std::string& edition, const std::string& id) const {
    for (const nlohmann::json& song : m_State.at(edition).at("songs")) {
        if (song.value("id", "") == id) {
            return &song;
        }
    }
    return nullptr;
}

nlohmann::json ContentServer::SongList(const std::string& edition) const {
    return {{"name", "Sub"}, {"songs", m_State.at(edition).at("songs")}};
}

nlohmann::json ContentServer::Seasons(const std::string& edition) const {
    // The running season began ten days ago; one ended before it and one follows it.
    const Clock::time_point today = StartOfDay(Clock::now());
    const bool is2024 = edition == "2024";
    nlohmann::json seasons = nlohmann::json::array();
    for (int index = 0; index < 3; ++index) {
        // Gives three seasons of 30 days without a gap: index 0 starts 40 days ago and ends 10
        // days ago, index 1 runs from then until 20 days ahead, and index 2 follows until 50 days
        // ahead. Changing the 30 here means changing "DurationDays" too.
        const Clock::time_point start = today + std::chrono::days(30 * (index - 1) - 10);
        // The ids are 20, 21 and 22 for 2024, and 0, 1 and 2 for 2025. The 2024 file carries each
        // mastery with its steps, under the season's own id, while the 2025 file only refers to
        // one by number.
        const int id = is2024 ? 20 + index : index;
        nlohmann::json season = {{"Id", id}, {"StartDate", SeasonDate(start)}, {"DurationDays", 30}};
        if (is2024) {
            nlohmann::json steps = nlohmann::json::array();
            for (const int needed : {100, 250, 500, 1000, 2000}) {
                steps.push_back({{"valueNeeded", needed}, {"packageID", 0}});
            }
            season["Mastery"] = {{"Id", id}, {"Name", fmt::format("Season {}", index + 1)}, {"lvlSteps", steps}};
        } else {
            // The season masteries of the 2025 content are 20 and 21: the running season is the first.
            season["MasteryId"] = 19 + index;
        }
        seasons.push_back(season);
    }
    // The extra pair of braces matters: nlohmann::json turns a list of pairs that start with a
    // string into an object, so one more level is needed to make "Skus" an array with one object
    // in it.
    return {{"Skus", {{{"SkuName", "Base"}, {"Seasons", seasons}}}}};
}

nlohmann::json ContentServer::HappyHours(const std::string& edition) const {
    // One window runs now, from the start of the hour for two hours (cut at midnight); another comes in two days.
    static_cast<void>(edition);
    const std::tm now = UtcOf(Clock::now());
    // The days are added before the weekday is taken, so the week wraps by itself: from Saturday,
    // 6, this gives Monday, 1.
    const std::tm later = UtcOf(Clock::now() + std::chrono::days(2));
    // The hour is rounded down by leaving out the minutes: at 14:37 UTC on a Tuesday the first
    // window is day 2 from 14:00 for 120 minutes, so the present moment lies inside it.
    nlohmann::json windows = {
        {{"DayNumber", now.tm_wday}, {"StartHour", now.tm_hour}, {"StartMinute", 0}, {"MinuteDuration", 120}},
        {{"DayNumber", later.tm_wday}, {"StartHour", 19}, {"StartMinute", 30}, {"MinuteDuration", 60}},
    };
    return {{"Skus", {{{"SkuName", "Base"}, {"HappyHours", windows}}}}};
}

nlohmann::json ContentServer::StageState() const {
    return {{"LOADING_DURATION", 8},  {"INGAME_START_DELAY", 3}, {"PODIUM_DURATION", 12},
            {"REWARDS_DURATION", 10}, {"WAITING_DURATION", 20},  {"SONG_SELECTION_HISTORY_SIZE", 5}};
}

nlohmann::json ContentServer::Planning() const {
    const auto slot = [](int begin, int end) {
        return nlohmann::json{{"beginTime", {{"hour", begin}, {"minute", 0}}},
                              {"endTime", {{"hour", end}, {"minute", 0}}}};
    };
    nlohmann::json regular = nlohmann::json::array();
    const char* names[] = {"Sunday Chorus",      "Monday Warm-up", "Tuesday Duets", "Midweek Anthems",
                           "Thursday Throwback", "Friday Lights",  "Saturday Stage"};
    // The day is also the index into the names, so the names must start with Sunday to agree with
    // the numbering of tm_wday. Each day has two slots that meet at 20:00.
    for (int day = 0; day < 7; ++day) {
        regular.push_back({{"dayOfWeek", day},
                           {"schedule",
                            {{{"slot", slot(18, 20)}, {"mainConcert", {{"name", names[day]}}}},
                             {{"slot", slot(20, 22)}, {"mainConcert", {{"name", "Open Stage"}}}}}}});
    }
    // Worked out on each request, so the special day is the next UTC day whenever the file is
    // fetched. Adding to the time point, not to the day number, carries over the ends of months
    // and years.
    const std::tm tomorrow = UtcOf(Clock::now() + std::chrono::days(1));
    nlohmann::json special = {
        {{"name", "Festival Day"},
         {"dates", {{{"year", tomorrow.tm_year + 1900}, {"month", tomorrow.tm_mon + 1}, {"day", tomorrow.tm_mday}}}},
         {"schedule",
          {{{"slot", slot(12, 14)}, {"mainConcert", {{"name", "Festival Opening"}}}},
           {{"slot", slot(20, 24)}, {"mainConcert", {{"name", "Festival Night"}}}}}}}};
    return {{"regularSchedules", regular}, {"specialSchedules", special}};
}

std::string ContentServer::Annotations(const nlohmann::json& song, bool feat) const {
    // Four pages of eight seconds, a chorus and a verse, two practice passages and one remarkable passage.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AnnotationFile song=\"" + song.value("id", "") + "\">\n";
    text += "  <IntervalLayer name=\"pages\">\n";
    for (int page = 0; page < 4; ++page) {
        // The numbers are integers with ".0" written after them: page 0 becomes 0.0 to 8.0 with
        // the value "page1", and page 3 becomes 24.0 to 32.0 with "page4". The feat variant
        // differs only in this label, "duet1" for "page1".
        text += fmt::format("    <Interval t1=\"{}.0\" t2=\"{}.0\" value=\"{}{}\"/>\n", page * 8, page * 8 + 8,
                            feat ? "duet" : "page", page + 1);
    }
    text += "  </IntervalLayer>\n  <IntervalLayer name=\"structure\">\n";
    text += "    <Interval t1=\"0.0\" t2=\"16.0\" value=\"verse1\"/>\n";
    text += "    <Interval t1=\"16.0\" t2=\"32.0\" value=\"chorus1\"/>\n";
    text += "  </IntervalLayer>\n  <IntervalLayer name=\"practice\">\n";
    text += "    <Interval t1=\"2.5\" t2=\"9.75\" value=\"challenge_pitch\"/>\n";
    text += "    <Interval t1=\"17.25\" t2=\"24.5\" value=\"challenge_rhythm\"/>\n";
    text += "  </IntervalLayer>\n  <IntervalLayer name=\"remarkable\">\n";
    text += "    <Interval t1=\"20.0\" t2=\"28.0\" value=\"highlight\"/>\n";
    text += "  </IntervalLayer>\n</AnnotationFile>\n";
    return text;
}

nlohmann::json ContentServer::Beats(const nlohmann::json& song) const {
    // The tempo follows the year, so that the songs differ: 96 to 131 beats a minute over 32 seconds.
    const int bpm = 96 + song.value("year", 2000) % 36;
    nlohmann::json beats = nlohmann::json::array();
    // The first beat falls at half a second, and the end matches the last page of Annotations. At
    // 116 beats a minute the step is about 0.517 seconds, so the beats are near 0.5, 1.017 and
    // 1.534.
    for (float time = 0.5f; time < 32.0f; time += 60.0f / static_cast<float>(bpm)) {
        // Only the stored value is rounded to thousandths. The running time keeps its fraction, so
        // the rounding does not add up from beat to beat.
        beats.push_back(std::round(time * 1000.0f) / 1000.0f);
    }
    return {{"bpm", {{{"startTime", 0.0}, {"value", bpm}}}}, {"beats", beats}};
}

nlohmann::json& ContentServer::Edition(const std::string& edition) {
    // Without this check, operator[] would add an empty entry for a mistyped edition, and the next
    // SaveState would write it out.
    if (!m_State.contains(edition)) {
        throw CommandError("The edition is 2024 or 2025");
    }
    return m_State[edition];
}

void ContentServer::AddCommands() {
    m_World.GetCommands().Add("content songs", "EDITION", "Lists the ids of the online song list",
                              [this](const Arguments& arguments) {
                                  std::string ids;
                                  for (const nlohmann::json& song : Edition(arguments.Text(0))["songs"]) {
                                      ids += (ids.empty() ? "" : " ") + song.value("id", "");
                                  }
                                  return ids;
                              });
    m_World.GetCommands().Add("content remove-song", "EDITION ID", "Takes a song off the online song list",
                              [this](const Arguments& arguments) {
                                  nlohmann::json& songs = Edition(arguments.Text(0))["songs"];
                                  const std::size_t before = songs.size();
                                  // The songs to keep are gathered in a second array because
                                  // erasing inside the loop would invalidate its iterators. The
                                  // list stays untouched until every song has been compared, so a
                                  // missing ID throws before anything is lost.
                                  nlohmann::json kept = nlohmann::json::array();
                                  for (const nlohmann::json& song : songs) {
                                      if (song.value("id", "") != arguments.Text(1)) {
                                          kept.push_back(song);
                                      }
                                  }
                                  songs = kept;
                                  // Saved at once, so that the constructor finds the shorter list
                                  // at the next start and does not fill it in again.
                                  m_World.SaveState("content", m_State);
                                  // Answers with the number of songs removed: 0 for an unknown id,
                                  // which is no error, and more than 1 if several songs share the
                                  // id.
                                  return std::to_string(before - songs.size());
                              });
}

}  // namespace StandIns
