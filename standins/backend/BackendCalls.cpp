#include <algorithm>

#include "standins/backend/Backend.h"
#include "standins/backend/Replies.h"
#include "standins/backend/Seed.h"

namespace StandIns {
namespace {

nlohmann::json TextList(const nlohmann::json& value) {
    return value.is_array() ? value : nlohmann::json::array();
}

}  // namespace

WebReply Backend::SessionCall(const Caller& caller, const std::string& operation, const nlohmann::json& request) {
    const auto now = std::chrono::system_clock::now();
    nlohmann::json& account = Players(caller.Title)[caller.Player];
    if (operation == "GetTime") {
        return Replies::Ok({{"Time", Seed::IsoTime(now)}});
    }
    if (operation == "GetAccountInfo") {
        const std::string player = request.value("PlayFabId", caller.Player);
        if (!Players(caller.Title).contains(player)) {
            return Replies::Error(400, "AccountNotFound", 1001, "User not found");
        }
        return Replies::Ok({{"AccountInfo", AccountInfo(caller.Title, player)}});
    }
    if (operation == "GetUserData") {
        return GetUserData(caller, request);
    }
    if (operation == "UpdateUserData") {
        return UpdateUserData(caller, request);
    }
    if (operation == "GetPlayerStatistics") {
        return Replies::Ok({{"Statistics", StatisticsOf(caller.Title, caller.Player)}});
    }
    if (operation == "GetPlayerCombinedInfo") {
        const std::string player = request.value("PlayFabId", caller.Player);
        if (!Players(caller.Title).contains(player)) {
            return Replies::Error(400, "AccountNotFound", 1001, "User not found");
        }
        return Replies::Ok(
            {{"PlayFabId", player},
             {"InfoResultPayload",
              Payload(caller.Title, player, request.value("InfoRequestParameters", nlohmann::json::object()))}});
    }
    if (operation == "GetLeaderboard") {
        return GetLeaderboard(caller, request, false);
    }
    if (operation == "GetLeaderboardAroundPlayer") {
        return GetLeaderboard(caller, request, true);
    }
    if (operation == "UpdateUserTitleDisplayName") {
        const std::string name = request.value("DisplayName", "");
        if (name.size() < 3 || name.size() > 25) {
            return Replies::InvalidParams("DisplayName must be 3 to 25 characters long");
        }
        account["name"] = name;
        return Replies::Ok({{"DisplayName", name}});
    }
    if (operation == "LinkAndroidDeviceID") {
        return Link(caller, "androidDevices", "AndroidDeviceId", request.value("AndroidDevice", ""), request);
    }
    if (operation == "LinkIOSDeviceID") {
        return Link(caller, "iosDevices", "DeviceId", request.value("DeviceModel", ""), request);
    }
    if (operation == "UnlinkAndroidDeviceID") {
        return Unlink(caller, "androidDevices", "AndroidDeviceId", request);
    }
    if (operation == "UnlinkIOSDeviceID") {
        return Unlink(caller, "iosDevices", "DeviceId", request);
    }
    if (operation == "AddGenericID") {
        const nlohmann::json generic = request.value("GenericId", nlohmann::json::object());
        if (generic.value("ServiceName", "").empty() || generic.value("UserId", "").empty()) {
            return Replies::InvalidParams("GenericId needs ServiceName and UserId");
        }
        account["genericIds"].push_back(generic);
        return Replies::Ok(nlohmann::json::object());
    }
    return Replies::Error(404, "APINotFound", 1133, "No such operation: " + operation);
}

WebReply Backend::GetUserData(const Caller& caller, const nlohmann::json& request) {
    const std::string player = request.value("PlayFabId", caller.Player);
    if (!Players(caller.Title).contains(player)) {
        return Replies::Error(400, "AccountNotFound", 1001, "User not found");
    }
    const nlohmann::json& account = Players(caller.Title)[player];
    const bool other = player != caller.Player;
    nlohmann::json data = nlohmann::json::object();
    const nlohmann::json& stored = account["data"];
    const auto add = [&](const std::string& key) {
        if (!stored.contains(key)) {
            return;
        }
        // Another player's private records stay hidden.
        if (other && stored[key].value("Permission", "Private") != "Public") {
            return;
        }
        data[key] = stored[key];
    };
    if (request.contains("Keys")) {
        for (const nlohmann::json& key : TextList(request["Keys"])) {
            if (key.is_string()) {
                add(key.get<std::string>());
            }
        }
    } else {
        for (const auto& [key, record] : stored.items()) {
            add(key);
        }
    }
    return Replies::Ok({{"Data", data}, {"DataVersion", account.value("dataVersion", 0)}});
}

WebReply Backend::UpdateUserData(const Caller& caller, const nlohmann::json& request) {
    nlohmann::json& account = Players(caller.Title)[caller.Player];
    const std::string permission = request.contains("Permission") && request["Permission"] == 1 ? "Public" : "Private";
    const nlohmann::json data = request.value("Data", nlohmann::json::object());
    const nlohmann::json removed = TextList(request.value("KeysToRemove", nlohmann::json::array()));
    if (!data.is_object() || data.size() > 10) {
        return Replies::InvalidParams("Data must be an object of at most ten keys");
    }
    for (const auto& [key, value] : data.items()) {
        if (!value.is_string() && !value.is_null()) {
            return Replies::InvalidParams("The value of " + key + " is no text");
        }
    }
    const std::string now = Seed::IsoTime(std::chrono::system_clock::now());
    for (const auto& [key, value] : data.items()) {
        if (value.is_null()) {
            account["data"].erase(key);
        } else {
            account["data"][key] = {{"Value", value}, {"LastUpdated", now}, {"Permission", permission}};
        }
    }
    for (const nlohmann::json& key : removed) {
        if (key.is_string()) {
            account["data"].erase(key.get<std::string>());
        }
    }
    account["dataVersion"] = account.value("dataVersion", 0) + 1;
    std::string keys;
    for (const auto& [key, value] : data.items()) {
        keys += (keys.empty() ? "" : ",") + key;
    }
    m_World.GetJournal().Record("backend.data", {{"keys", keys}});
    return Replies::Ok({{"DataVersion", account["dataVersion"]}});
}

nlohmann::json Backend::StatisticsOf(const std::string& title, const std::string& player) const {
    nlohmann::json statistics = nlohmann::json::array();
    const nlohmann::json& versions = m_State["titles"][title]["statisticVersions"];
    const nlohmann::json stored = Players(title)[player].value("statistics", nlohmann::json::object());
    for (const auto& [name, statistic] : stored.items()) {
        statistics.push_back(
            {{"StatisticName", name}, {"Value", statistic.value("value", 0)}, {"Version", versions.value(name, 0)}});
    }
    return statistics;
}

nlohmann::json Backend::AccountInfo(const std::string& title, const std::string& player) const {
    const nlohmann::json& account = Players(title)[player];
    nlohmann::json info{{"PlayFabId", player},
                        {"Created", account.value("created", "")},
                        {"TitleInfo",
                         {{"DisplayName", account.value("name", "")},
                          {"Created", account.value("created", "")},
                          {"LastLogin", account.value("lastLogin", "")},
                          {"isBanned", false}}}};
    // Only the account's own identities, never a device id of another.
    const nlohmann::json devices = account.value("androidDevices", nlohmann::json::array());
    if (!devices.empty()) {
        info["AndroidDeviceInfo"] = {{"AndroidDeviceId", devices.back().value("id", "")}};
    }
    const nlohmann::json custom = account.value("customIds", nlohmann::json::array());
    if (!custom.empty()) {
        info["CustomIdInfo"] = {{"CustomId", custom.back().value("id", "")}};
    }
    return info;
}

nlohmann::json Backend::Payload(const std::string& title, const std::string& player,
                                const nlohmann::json& parameters) const {
    const nlohmann::json& account = Players(title)[player];
    nlohmann::json payload = nlohmann::json::object();
    if (parameters.value("GetUserAccountInfo", false)) {
        payload["AccountInfo"] = AccountInfo(title, player);
    }
    if (parameters.value("GetUserData", false)) {
        nlohmann::json data = nlohmann::json::object();
        const nlohmann::json keys = parameters.value("UserDataKeys", nlohmann::json());
        for (const auto& [key, record] : account["data"].items()) {
            if (!keys.is_array() || std::find(keys.begin(), keys.end(), key) != keys.end()) {
                data[key] = record;
            }
        }
        payload["UserData"] = data;
        payload["UserDataVersion"] = account.value("dataVersion", 0);
    }
    if (parameters.value("GetPlayerStatistics", false)) {
        payload["PlayerStatistics"] = StatisticsOf(title, player);
    }
    if (parameters.value("GetPlayerProfile", false)) {
        // The phone's login carries no location, so the profile has no country.
        payload["PlayerProfile"] = {{"PlayerId", player}, {"DisplayName", account.value("name", "")}};
    }
    if (parameters.value("GetUserVirtualCurrency", false)) {
        payload["UserVirtualCurrency"] = nlohmann::json::object();
    }
    if (parameters.value("GetUserReadOnlyData", false)) {
        payload["UserReadOnlyData"] = nlohmann::json::object();
    }
    if (parameters.value("GetTitleData", false)) {
        payload["TitleData"] = nlohmann::json::object();
    }
    return payload;
}

nlohmann::json Backend::Entry(const std::string& title, const std::string& player, int position,
                              const std::string& statistic, std::optional<int> version) const {
    const nlohmann::json& account = Players(title)[player];
    const nlohmann::json& stored = account["statistics"][statistic];
    const int value = version ? stored["history"].value(std::to_string(*version), 0) : stored.value("value", 0);
    return {{"PlayFabId", player},
            {"DisplayName", account.value("name", "")},
            {"StatValue", value},
            {"Position", position},
            {"Profile", {{"PlayerId", player}, {"DisplayName", account.value("name", "")}}}};
}

WebReply Backend::GetLeaderboard(const Caller& caller, const nlohmann::json& request, bool aroundPlayer) {
    const std::string statistic = request.value("StatisticName", "");
    const nlohmann::json& versions = m_State["titles"][caller.Title]["statisticVersions"];
    if (!versions.contains(statistic)) {
        return Replies::Error(400, "StatisticNotFound", 1135, "No statistic named " + statistic);
    }
    const int current = versions[statistic];
    std::optional<int> version;
    if (request.contains("Version") && request["Version"].is_number_integer()) {
        version = request["Version"].get<int>();
        if (*version < 0 || *version > current) {
            return Replies::Error(400, "StatisticVersionInvalid", 1310, "Unknown version of " + statistic);
        }
        if (*version == current) {
            version.reset();
        }
    }
    const int count = std::clamp(request.value("MaxResultsCount", 10), 1, 100);
    struct Ranked {
        std::string Player;
        int Value;
    };
    std::vector<Ranked> ranked;
    for (const auto& [player, account] : Players(caller.Title).items()) {
        const nlohmann::json stored = account["statistics"].value(statistic, nlohmann::json());
        if (stored.is_null() || (version && !stored["history"].contains(std::to_string(*version)))) {
            continue;
        }
        ranked.push_back(
            {player, version ? stored["history"][std::to_string(*version)].get<int>() : stored.value("value", 0)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.Value > b.Value; });
    int start = std::max(0, request.value("StartPosition", 0));
    if (aroundPlayer) {
        const std::string centre = request.value("PlayFabId", caller.Player);
        const auto found =
            std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& entry) { return entry.Player == centre; });
        const int at = found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin());
        start = std::clamp(at - count / 2, 0, std::max(0, static_cast<int>(ranked.size()) - count));
    }
    nlohmann::json entries = nlohmann::json::array();
    for (int position = start; position < static_cast<int>(ranked.size()) && position < start + count; ++position) {
        entries.push_back(
            Entry(caller.Title, ranked[static_cast<std::size_t>(position)].Player, position, statistic, version));
    }
    const auto reset = std::chrono::system_clock::now() + std::chrono::hours(24 * 6);
    return Replies::Ok(
        {{"Leaderboard", entries}, {"Version", version.value_or(current)}, {"NextReset", Seed::IsoTime(reset)}});
}

WebReply Backend::Link(const Caller& caller, const std::string& list, const std::string& idKey,
                       const std::string& model, const nlohmann::json& request) {
    const std::string id = request.value(idKey, "");
    if (id.empty()) {
        return Replies::InvalidParams(idKey + " is missing");
    }
    const std::optional<std::string> owner = FindPlayerBy(caller.Title, list, id);
    if (owner && *owner != caller.Player) {
        if (!request.value("ForceLink", false)) {
            return Replies::Error(400, "LinkedDeviceAlreadyClaimed", 1011, "The device is linked to another account");
        }
        nlohmann::json& devices = Players(caller.Title)[*owner][list];
        devices.erase(std::remove_if(devices.begin(), devices.end(),
                                     [&](const nlohmann::json& entry) { return entry.value("id", "") == id; }),
                      devices.end());
    }
    if (owner != caller.Player) {
        Players(caller.Title)[caller.Player][list].push_back({{"id", id}, {"model", model}});
    }
    return Replies::Ok(nlohmann::json::object());
}

WebReply Backend::Unlink(const Caller& caller, const std::string& list, const std::string& idKey,
                         const nlohmann::json& request) {
    // Without an id, the device of this session goes.
    std::string id = request.value(idKey, "");
    if (id.empty() && caller.Session != nullptr && caller.Session->value("via", "") == list) {
        id = caller.Session->value("id", "");
    }
    nlohmann::json& devices = Players(caller.Title)[caller.Player][list];
    const auto size = devices.size();
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [&](const nlohmann::json& entry) { return entry.value("id", "") == id; }),
                  devices.end());
    if (devices.size() == size) {
        return Replies::Error(400, "DeviceNotLinked", 1012, "The device is not linked to this account");
    }
    m_World.GetJournal().Record("backend.unlink", {{"deviceId", id}, {"title", caller.Title}});
    return Replies::Ok(nlohmann::json::object());
}

}  // namespace StandIns
