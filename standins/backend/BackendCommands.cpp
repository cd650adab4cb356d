/*
 * Links phones to the console's account and registers the "backend" text commands that edit the
 * stored state by hand. Both work on m_State, where each title's "console" entry names the account
 * that most commands act on, reached through Players. Handlers that change something call Save
 * once, after their last change. Some commands prepare a later request instead of acting at once:
 * "backend patch" sets a flag that the PostLogin cloud function consumes.
 */
#include <fmt/format.h>

#include "standins/backend/Backend.h"
#include "standins/backend/Seed.h"
#include "standins/backend/Titles.h"
#include "standins/console/Console.h"

namespace StandIns {
namespace {

/// Raises a header's save number as the console does when it writes.
void RaiseNumber(nlohmann::json& record, const char* header, const char* number) {
    // The save is JSON text inside the record, so it is parsed here and dumped back below. The
    // false argument turns a parse error into a discarded value instead of an exception, and the
    // object check then leaves such a text as it was.
    nlohmann::json section = nlohmann::json::parse(record.value("Value", "{}"), nullptr, false);
    if (!section.is_object()) {
        return;
    }
    // A header without the number counts as 0 and gets 1; the seeded 2025 header goes from 14 to
    // 15.
    section[header][number] = section[header].value(number, 0) + 1;
    record["Value"] = section.dump();
}

}  // namespace

// Works in two passes: the first only looks for reasons to refuse, across both titles, and the
// second changes the accounts. Merged into one, a conflict in the second title would leave the
// first already linked. Answers are 'A' with the owner's name, '?' with the model of the phone
// already linked, or '=' on success.
WireWriter Backend::LinkDevice(const DeviceLinkRequest& request) {
    // One console links the phone in both titles: its account exists in each.
    for (const Title& title : Titles()) {
        const std::string console = m_State["titles"][title.Id]["console"];
        nlohmann::json& devices = Players(title.Id)[console]["androidDevices"];
        const std::optional<std::string> owner = FindPlayerBy(title.Id, "androidDevices", request.DeviceId);
        // Only type '<' can be refused; '@' and 'B' have already decided the conflict and pass
        // through. A phone that the console's account already owns passes too, and is simply
        // written again below.
        if (request.Type == '<' && owner && *owner != console) {
            return WireWriter('A').AddText(Players(title.Id)[*owner].value("name", "another account"));
        }
        // The console has some other phone. The last entry is the one linked most recently,
        // because new links are appended.
        if (request.Type == '<' && !owner && !devices.empty()) {
            return WireWriter('?').AddText(devices.back().value("model", "another phone"));
        }
    }
    for (const Title& title : Titles()) {
        const std::string console = m_State["titles"][title.Id]["console"];
        for (auto& [player, account] : Players(title.Id).items()) {
            // Relies on the array that Seed.cpp gives each account, even when empty: erasing a
            // range from a null value throws.
            nlohmann::json& devices = account["androidDevices"];
            // '@' replaces the console account's phone; 'B' takes this phone from another account.
            devices.erase(std::remove_if(devices.begin(), devices.end(),
                                         [&](const nlohmann::json& entry) {
                                             return entry.value("id", "") == request.DeviceId ||
                                                    (request.Type == '@' && player == console);
                                         }),
                          devices.end());
        }
        // Runs after the phone was removed from every account of the title, so its id can't appear
        // twice and its model is refreshed. With 'B', a console that had phone Y and takes X ends
        // with Y, X; with '@' it ends with X alone.
        Players(title.Id)[console]["androidDevices"].push_back({{"id", request.DeviceId}, {"model", request.Device}});
    }
    Save();
    m_World.GetJournal().Record("backend.linked",
                                {{"deviceId", request.DeviceId}, {"type", std::string(1, request.Type)}});
    return WireWriter('=');
}

// Most handlers follow one path: edition to title id, title to its console account, then an edit
// in place through a reference into the state. The lambdas keep this, so the Backend has to
// outlive any use of the commands.
void Backend::AddCommands() {
    Commands& commands = m_World.GetCommands();
    commands.Add("backend link", "DEVICE [MODEL]", "Link an Android device to the console's account",
                 [this](const Arguments& arguments) {
                     // Without MODEL the phone is stored as "Phone", the text that a later '?'
                     // answer would show.
                     LinkDevice({'<', 0, arguments.Text(0), arguments.Text(1, "Phone"), "Android"});
                     return std::string("linked");
                 });
    commands.Add("backend unlink", "DEVICE", "Unlink an Android device from every account",
                 [this](const Arguments& arguments) {
                     // Covers both titles and all accounts, as linking does. An id that nobody
                     // holds removes nothing.
                     for (const Title& title : Titles()) {
                         for (auto& [player, account] : Players(title.Id).items()) {
                             nlohmann::json& devices = account["androidDevices"];
                             devices.erase(std::remove_if(devices.begin(), devices.end(),
                                                          [&](const nlohmann::json& entry) {
                                                              return entry.value("id", "") == arguments.Text(0);
                                                          }),
                                           devices.end());
                         }
                     }
                     Save();
                     return std::string("unlinked");
                 });
    commands.Add("backend get", "EDITION KEY", "Show a user-data text of the console's account",
                 [this](const Arguments& arguments) {
                     const std::string title = TitleOfEdition(arguments.Text(0));
                     const std::string console = m_State["titles"][title]["console"];
                     const nlohmann::json& data = Players(title)[console]["data"];
                     // The check must come first: data is const, and reading a missing key of a
                     // const JSON object is undefined instead of creating it.
                     if (!data.contains(arguments.Text(1))) {
                         throw CommandError("No such key");
                     }
                     return data[arguments.Text(1)].value("Value", "");
                 });
    commands.Add("backend set", "EDITION KEY TEXT", "Write a user-data text of the console's account, as the console",
                 [this](const Arguments& arguments) {
                     const std::string title = TitleOfEdition(arguments.Text(0));
                     const std::string console = m_State["titles"][title]["console"];
                     nlohmann::json& account = Players(title)[console];
                     // Copied before the record is replaced, so that an existing key keeps its
                     // Permission; a new key becomes Private.
                     const nlohmann::json previous = account["data"].value(arguments.Text(1), nlohmann::json::object());
                     account["data"][arguments.Text(1)] = {
                         {"Value", arguments.Text(2)},
                         {"LastUpdated", Seed::IsoTime(std::chrono::system_clock::now())},
                         {"Permission", previous.value("Permission", "Private")}};
                     // Each write counts as one change of the account's data, so the seeded 14
                     // becomes 15.
                     account["dataVersion"] = account.value("dataVersion", 0) + 1;
                     Save();
                     return std::string("written");
                 });
    commands.Add("backend remove", "EDITION KEY", "Remove a user-data key of the console's account",
                 [this](const Arguments& arguments) {
                     const std::string title = TitleOfEdition(arguments.Text(0));
                     const std::string console = m_State["titles"][title]["console"];
                     Players(title)[console]["data"].erase(arguments.Text(1));
                     Save();
                     return std::string("removed");
                 });
    commands.Add("backend bump", "EDITION", "Raise both header numbers of the console's save, as a console write does",
                 [this](const Arguments& arguments) {
                     const std::string edition = arguments.Text(0);
                     const std::string title = TitleOfEdition(edition);
                     const std::string console = m_State["titles"][title]["console"];
                     nlohmann::json& data = Players(title)[console]["data"];
                     // The editions spell the same header differently: "Header" and "SaveNumber"
                     // in 2024, "header" and "number" in 2025. Both records below carry a copy of
                     // the header and are raised together to keep the numbers equal.
                     const bool old = edition == "2024";
                     RaiseNumber(data["savecore"], old ? "Header" : "header", old ? "SaveNumber" : "number");
                     RaiseNumber(data["savesharedwritable"], old ? "Header" : "header", old ? "SaveNumber" : "number");
                     Save();
                     return std::string("raised");
                 });
    commands.Add("backend patch", "EDITION",
                 "Let the next post-login patch of the console's account say that it changed the player's data",
                 [this](const Arguments& arguments) {
                     const std::string title = TitleOfEdition(arguments.Text(0));
                     const std::string console = m_State["titles"][title]["console"];
                     // Holds for one login: PostLogin reports the patch and erases the flag.
                     Players(title)[console]["pendingDataPatch"] = true;
                     Save();
                     return std::string("armed");
                 });
    commands.Add("backend stat", "EDITION NAME VALUE", "Set a statistic of the console's account",
                 [this](const Arguments& arguments) {
                     const std::string title = TitleOfEdition(arguments.Text(0));
                     const std::string console = m_State["titles"][title]["console"];
                     // Sets the total itself, whereas PostLeaderboard adds to it. Only "value"
                     // changes, so any history stays.
                     Players(title)[console]["statistics"][arguments.Text(1)]["value"] = arguments.Int(2);
                     // A statistic that the title doesn't know yet starts at version 0; a known
                     // one keeps its version.
                     if (!m_State["titles"][title]["statisticVersions"].contains(arguments.Text(1))) {
                         m_State["titles"][title]["statisticVersions"][arguments.Text(1)] = 0;
                     }
                     Save();
                     return std::string("set");
                 });
    commands.Add("backend reseed", "", "Start every account afresh", [this](const Arguments&) {
        // Read once, so that both titles are seeded relative to the same moment.
        const auto now = std::chrono::system_clock::now();
        for (const Title& title : Titles()) {
            m_State["titles"][title.Id] = Seed::Title(title.Edition, now);
        }
        // Old sessions go with the old accounts. Other entries of the state, such as the signing
        // secret and the stage port, are kept.
        m_State["sessions"] = nlohmann::json::object();
        Save();
        return std::string("reseeded");
    });
    commands.Add("backend expire", "", "End every session, as the backend does when a ticket grows old",
                 [this](const Arguments&) {
                     // Counted before the sessions are cleared, or the answer would be 0.
                     const std::size_t ended = m_State["sessions"].size();
                     m_State["sessions"] = nlohmann::json::object();
                     Save();
                     return fmt::format("{} session(s) ended", ended);
                 });
    commands.Add("backend player", "EDITION", "Show the console account's id", [this](const Arguments& arguments) {
        return m_State["titles"][TitleOfEdition(arguments.Text(0))]["console"].get<std::string>();
    });
}

}  // namespace StandIns
