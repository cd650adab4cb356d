/*
 * Answers the game's cloud functions by name from the stored state. Function picks the branch,
 * checks the parameters, reads or changes the caller's account and the title's shared tables, and
 * wraps the result with Answered. Results pass through Compressed first, except for
 * QueuePlayedSongs, which answers in plain JSON. Refusals skip both wrappers and go out as error
 * replies.
 */
#include <fmt/format.h>

#include "engine/core/compression/Compression.h"
#include "standins/backend/Backend.h"
#include "standins/backend/Replies.h"
#include "standins/backend/Seed.h"
#include "standins/backend/SignedAddress.h"

namespace StandIns {
namespace {

/// The envelope of the game's cloud functions: the answer's JSON text, Brotli-compressed, as a list of bytes.
nlohmann::json Compressed(const std::string& name, const nlohmann::json& answer) {
    const Engine::Bytes packed =
        Engine::Compression::Compress(Engine::Compression::Format::Brotli, Engine::AsBytes(answer.dump()));
    return {{"APICall", name}, {"Value", {{"type", "brotli"}, {"data", packed}}}};
}

// The outer reply of a function call. The execution time is a fixed 4, not a measurement.
WebReply Answered(const std::string& name, const nlohmann::json& functionResult) {
    return Replies::Ok({{"FunctionName", name}, {"FunctionResult", functionResult}, {"ExecutionTimeMilliseconds", 4}});
}

// Drops anything that isn't a string, and gives an empty list for a value that isn't an array,
// such as the null that callers pass for a missing parameter.
std::vector<std::string> TextsOf(const nlohmann::json& value) {
    std::vector<std::string> texts;
    if (value.is_array()) {
        for (const nlohmann::json& item : value) {
            if (item.is_string()) {
                texts.push_back(item);
            }
        }
    }
    return texts;
}

// The length test comes first so that both letters exist. "CV" passes, while "Cs", a code that
// GetHighscores takes, fails on its second letter.
bool IsTendencyCategory(const std::string& code) {
    return code.size() == 2 && std::string("CFB").find(code[0]) != std::string::npos &&
           (code[1] == 'F' || code[1] == 'V');
}

/// One category of the players' tendencies, by SKU name: every seeded song in the base catalogue, a few of them in
/// the French one, with play counts that differ by mode and player group so that merged lists rank differently.
nlohmann::json TendencyCategory(const std::string& code, const nlohmann::json& songs) {
    // Gives the six categories the distinct weights 1 to 6: CF 1, FF 2, BF 3, CV 4, FV 5, BV 6.
    const int weight = static_cast<int>(std::string("CFB").find(code[0])) + 1 + (code[1] == 'V' ? 3 : 0);
    nlohmann::json bySku = {{"Base", nlohmann::json::array()}, {"Fr", nlohmann::json::array()}};
    int rank = 0;
    for (const auto& [song, score] : songs.items()) {
        // For FV, weight 5, the song at rank 1 gets 37 * 5 % 400 + 50 = 235 plays and a PP of
        // 0.235. Rank follows the order of the song ids, since JSON objects are sorted by key; the
        // score plays no part.
        const int played = (rank * 37 * weight) % 400 + 10 * weight;
        bySku["Base"].push_back({{"I", song}, {"PT", played}, {"PP", played / 1000.0}});
        // Every third song: ranks 0, 3 and 6 of the eight seeded ones.
        if (rank % 3 == 0) {
            bySku["Fr"].push_back({{"I", song}, {"PT", played / 2 + weight}, {"PP", weight / 10.0}});
        }
        ++rank;
    }
    return bySku;
}

}  // namespace

// Both references point into the stored state, so a branch changes it directly by writing to title
// or account.
WebReply Backend::Function(const Caller& caller, const std::string& name, const nlohmann::json& parameter) {
    nlohmann::json& title = m_State["titles"][caller.Title];
    nlohmann::json& account = Players(caller.Title)[caller.Player];
    if (name == "PostLogin") {
        if (!parameter.value("platform", "").size() || !parameter.value("version", "").size()) {
            return Replies::InvalidParams("PostLogin needs platform and version");
        }
        // Nothing to patch unless a patch was armed: the console's account is normally current.
        const bool patched = account.value("pendingDataPatch", false);
        // Erased on every login, so an armed patch is reported once. Saving is needed only if the
        // flag was set, because otherwise nothing changed.
        account.erase("pendingDataPatch");
        if (patched) {
            Save();
        }
        return Answered(name, Compressed(name, {{"Done", true},
                                                {"patchIdsApplied", patched ? nlohmann::json::array({"data-patch"})
                                                                            : nlohmann::json::array()},
                                                {"playerDataUpdated", patched},
                                                {"playerReadOnlyDataUpdated", false},
                                                {"playerStatisticsUpdated", false},
                                                {"playerVirtualCurrencyUpdated", false},
                                                {"playerInventoryUpdated", false}}));
    }
    if (name == "SetEvent" || name == "MergePlatformFriends") {
        return Answered(name, Compressed(name, nlohmann::json::object()));
    }
    if (name == "QueuePlayedSongs") {
        const nlohmann::json plays = parameter.value("PlayedSongs", nlohmann::json::array());
        account["queuedPlays"] = account.value("queuedPlays", 0) + static_cast<int>(plays.size());
        return Answered(name, {{"StatusCode", 202}, {"QueueName", "played-songs"}});
    }
    if (name == "PostLeaderboard") {
        // The function applies increments, as the console's does.
        for (const nlohmann::json& update : parameter.value("Statistics", nlohmann::json::array())) {
            const std::string statistic = update.value("StatisticName", "");
            // The update is const, so "Value" must be known to exist before it is read. The
            // integer test keeps fractions and strings away from the conversion to int below.
            if (statistic.empty() || !update.contains("Value") || !update["Value"].is_number_integer()) {
                return Replies::InvalidParams("Each statistic needs StatisticName and Value");
            }
            nlohmann::json& stored = account["statistics"][statistic];
            // The mastery_ZRMA_20 of the console's account is seeded at 7770; an update of 30
            // makes it 7800.
            stored["value"] = stored.value("value", 0) + update["Value"].get<int>();
            if (!title["statisticVersions"].contains(statistic)) {
                title["statisticVersions"][statistic] = 0;
            }
        }
        return Answered(name, Compressed(name, nlohmann::json::object()));
    }
    if (name == "GetHighscores") {
        nlohmann::json answer = nlohmann::json::object();
        for (const std::string& mode : TextsOf(parameter.value("modes", nlohmann::json()))) {
            const std::string key = mode.substr(0, 1);
            // A mode without a table is left out of the answer, not refused.
            if (!title["highScores"].contains(key)) {
                continue;
            }
            // A mode code with a period ("Cs", "Fw") answers that period alone; a mode name answers both.
            const std::string period = mode.size() == 2 ? mode.substr(1) : "";
            if (period.empty()) {
                answer[key] = title["highScores"][key];
            } else if (title["highScores"][key].contains(period)) {
                // Adds to what the mode already holds, so "Cs" and "Cw" in one request end up
                // together under "C".
                answer[key][period] = title["highScores"][key][period];
            }
        }
        return Answered(name, Compressed(name, answer));
    }
    if (name == "PostHighScore") {
        const std::string mode = parameter.value("mode", "").substr(0, 1);
        const std::string song = parameter.value("song", "");
        const int value = parameter.value("value", 0);
        // Only the first letter of the mode was kept, so "Classic" arrives here as "C" and "Feat"
        // as "F".
        if (song.empty() || (mode != "C" && mode != "F")) {
            return Replies::InvalidParams("PostHighScore needs a song and the mode Classic or Feat");
        }
        bool newHigh = false;
        for (const char* period : {"s", "w"}) {
            nlohmann::json& songs = title["highScores"][mode][period]["s"];
            // Look the holder up without making an empty entry for a song that has none.
            const int held = songs.contains(song) ? songs[song].value("s", 0) : 0;
            // Each period is judged alone, and a tie keeps the holder. Against a seeded 90000, a
            // score of 90000 changes nothing and 90001 takes the record; winning either period is
            // enough for NewHigh.
            if (value > held) {
                songs[song] = {{"s", value}, {"p", caller.Player}, {"m", parameter.value("maxvalue", 0)}};
                newHigh = true;
            }
        }
        return Answered(name, Compressed(name, {{"NewHigh", newHigh}}));
    }
    if (name == "GetGlobalTendancies") {
        nlohmann::json answer = nlohmann::json::object();
        const nlohmann::json highScores = title["highScores"];
        for (const std::string& mode : TextsOf(parameter.value("modes", nlohmann::json()))) {
            // A two-letter category is answered by SKU, directly under its code. A mode name such
            // as "Classic" goes on below and is answered under "CV" and "CF", with the mode as an
            // inner key.
            if (IsTendencyCategory(mode)) {
                answer[mode] = TendencyCategory(mode, highScores["C"]["s"]["s"]);
                continue;
            }
            // "Any" needs its own case, because its first letter would give "A" instead of "B".
            const std::string key = mode == "Any" ? "B" : mode.substr(0, 1);
            nlohmann::json songs = nlohmann::json::array();
            int rank = 0;
            for (const auto& [song, score] : highScores["C"]["s"]["s"].items()) {
                // Every mode gets the songs of the Classic "s" table, in the order of their ids.
                // Rank 2 has 400 - 60 = 340 plays and a PP of 0.17.
                songs.push_back({{"I", song}, {"PT", 400 - rank * 30}, {"PP", 0.2 - rank * 0.015}});
                ++rank;
            }
            answer[key + "V"][mode] = songs;
            answer[key + "F"][mode] = songs;
        }
        return Answered(name, Compressed(name, answer));
    }
    if (name == "GetSignedURL") {
        const std::string path = parameter.value("url", "");
        // The folder test below only compares text, so an address could begin with the folder and
        // still climb out of it through "..".
        if (path.empty() || path.find("..") != std::string::npos) {
            return Replies::InvalidParams("No file to sign");
        }
        // One moment serves both the signature and ValidUntil, so the two agree.
        const auto until = std::chrono::system_clock::now() + std::chrono::minutes(15);
        // A relative path lies in the caller's edition's private folder; a whole address must be one of ours.
        const std::string folder = fmt::format("https://{}/content/private/", m_World.WebHost());
        const std::string edition = caller.Title == "ZR24A" ? "zr2024/" : "zr2025/";
        const std::string address = path.starts_with("https://") ? path : folder + edition + path;
        // A relative path always passes, having just been put under the folder; the test is for
        // whole addresses. The folder's closing slash matters, as it keeps out a sibling whose
        // name merely begins with "private".
        if (!address.starts_with(folder)) {
            return Replies::InvalidParams("Only this backend's private files are signed");
        }
        return Answered(name, Compressed(name, {{"Url", SignedAddress::Sign(address, m_State["signingSecret"], until)},
                                                {"ValidUntil", Seed::IsoTime(until)}}));
    }
    if (name == "RequestMultiplayer") {
        // Points the game at a stage server on this machine. Callers of a title share the
        // ServerId, while the SessionId also holds the player. The extra braces round the port
        // make "Ports" a list with one object.
        return Answered(
            name,
            Compressed(
                name,
                {{"Server",
                  {{"IPV4Address", "127.0.0.1"},
                   {"FQDN", "localhost"},
                   {"Ports",
                    {{{"Name", "LiteNetReliable"}, {"Num", m_State.value("stagePort", 47780)}, {"Protocol", "UDP"}}}},
                   {"Region", parameter.value("CountryCode", "")},
                   {"ServerId", fmt::format("stage-{}", caller.Title)},
                   {"SessionId", fmt::format("{}-{}", caller.Title, caller.Player)},
                   {"State", "Active"}}}}));
    }
    // Reached only when no branch above knew the name.
    return Replies::Error(400, "CloudScriptFunctionNotFound", 1340, "No cloud function named " + name);
}

}  // namespace StandIns
