/*
 * Keeps received events twice: whole in a bounded queue that queries search, and masked as one
 * line each in a text file. Recording goes to the file first and then to the queue; clearing the
 * journal empties only the queue. Nothing here locks, so callers must take turns.
 */
#include "standins/frame/Journal.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace StandIns {
namespace {

constexpr std::size_t c_MaxJournalEntries = 20000;
constexpr std::string_view c_SecretFields[] = {"key",      "ticket", "token",      "authorization",
                                               "deviceId", "body",   "pairingCode"};

// What a peer sends need not be UTF-8.
std::string DumpLeniently(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Journal::Journal(const std::filesystem::path& file) : m_File(file) {}

void Journal::Record(std::string kind, Fields fields) {
    // Masking works on a copy, because the queue must keep the real values; a 12-byte token is
    // written as "(12 bytes)".
    Fields shown = fields;
    for (auto& [name, value] : shown) {
        if (std::ranges::count(c_SecretFields, name) > 0) {
            value = fmt::format("({} bytes)", value.size());
        }
    }
    m_File << fmt::format("{:%T} {} {}", fmt::localtime(std::time(nullptr)), kind, DumpLeniently(shown)) << std::endl;

    m_Entries.push_back({std::move(kind), std::move(fields)});
    if (m_Entries.size() > c_MaxJournalEntries) {
        m_Entries.pop_front();
    }
}

std::string Journal::Query(const std::string& kind) const {
    nlohmann::json found = nlohmann::json::array();
    for (const Entry& entry : m_Entries) {
        if (entry.Kind == kind) {
            found.push_back(entry.Values);
        }
    }
    return DumpLeniently(found);
}

}  // namespace StandIns
