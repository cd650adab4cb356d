#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace StandIns {

/// What the stand-ins received, for tests to query and, in "received.log", for people to read.
class Journal {
public:
    using Fields = std::map<std::string, std::string>;

    explicit Journal(const std::filesystem::path& file);

    /// `kind` reads "service.event". Fields named "key", "ticket", "token", "authorization", "deviceId", "body" and
    /// "pairingCode" can hold secrets: they can be queried, but the file shows only their length.
    void Record(std::string kind, Fields fields = {});
    /// A JSON array with the fields of each entry of that kind, oldest first.
    std::string Query(const std::string& kind) const;
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        std::string Kind;
        Fields Values;
    };

    std::deque<Entry> m_Entries;
    std::ofstream m_File;
};

}  // namespace StandIns
