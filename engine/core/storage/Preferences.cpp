#include "engine/core/storage/Preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"

namespace Engine::Preferences {
namespace {

/// The file holds `"key": {"<type>": "<text>"}` for each of these.
struct Preference {
    std::string type;
    std::string text;

    bool operator==(const Preference&) const = default;
};

class PreferenceStore {
public:
    /// Far past what the app keeps here: a pairing and a few settings, some kilobytes.
    static constexpr std::size_t c_LargestFile = std::size_t{4} << 20U;
    /// The most values (see `Json::Parse`) that the file may make: each preference makes three, and the app keeps a
    /// few dozen. The byte cap alone would let single digits make two million.
    static constexpr std::size_t c_MostValues = 30'000;

    /// Locks the store, and loads it when the persistent folder is another than at the last call.
    std::unique_lock<std::recursive_mutex> Open() {
        std::unique_lock lock(m_Mutex);
        if (auto file = DataFolders::Persistent() / "Preferences.json"; file != m_File) {
            m_File = std::move(file);
            Load();
        }
        return lock;
    }

    std::optional<Preference> Find(std::string_view key) {
        const auto lock = Open();
        const auto found = m_Values.find(key);
        return found != m_Values.end() ? std::optional(found->second) : std::nullopt;
    }

    /// Applies a change, and writes unless the file already says the same.
    template <typename Action>
    bool Change(Action action) {
        const auto lock = Open();
        const auto before = m_Values;
        action(m_Values);
        if (m_Unsaved || m_Values != before) {
            m_Unsaved = !Write();
        }
        return !m_Unsaved;
    }

private:
    void Load() {
        m_Values.clear();
        m_Unsaved = false;
        m_LeftInPlace = false;
        const Files::OwnFile read = Files::ReadOwnFile(m_File, c_LargestFile);
        if (read.Fault == Files::ReadFault::NotAFile) {
            KeepAside("are in no regular file");
        } else if (read.Fault == Files::ReadFault::TooLarge) {
            KeepAside(fmt::format("take more than {} MB", c_LargestFile / (1024 * 1024)));
        } else if (read.Fault == Files::ReadFault::Unreadable) {
            KeepAside("cannot be read");
        }
        if (!read.Text) {
            return;
        }
        try {
            const Node root = Json::Parse(*read.Text, c_MostValues);
            if (!root.IsMap()) {
                throw DataError("the file holds no map of preferences");
            }
            std::vector<std::string> empty;
            for (const auto& [key, entry] : root.Members()) {
                // A key with nothing to read would be gone after the next write.
                if (entry.Members().empty()) {
                    empty.push_back(key);
                }
                for (const auto& [type, value] : entry.Members()) {
                    m_Values[key] = {type, value.AsText()};
                }
            }
            if (!empty.empty()) {
                const std::string keys = fmt::format("{}", fmt::join(empty, "\", \""));
                KeepAside(fmt::format("hold no value for \"{}\", which is dropped", Strings::Excerpt(keys, 200)));
            }
        } catch (const DataError& error) {
            KeepAside(fmt::format("cannot be read: {}", error.what()));
        }
    }

    /// The next write replaces the file, which may hold a pairing that a person can still recover: one that can be
    /// neither copied nor moved is not written over while the program runs.
    void KeepAside(const std::string& why) {
        const std::optional<std::filesystem::path> kept = Files::KeepDamagedCopy(m_File);
        m_LeftInPlace = !kept && Files::IsTaken(m_File);
        Log::Error(fmt::format("The preferences in {} {}; {}", m_File.string(), why,
                               kept            ? "the file was kept as " + kept->string()
                               : m_LeftInPlace ? "it is left as it is, and no change is written until the app is closed"
                                               : "no copy could be kept"));
    }

    bool Write() const {
        if (m_LeftInPlace) {
            Log::Error(fmt::format("The preferences are not written to {}: the file there could not be kept aside",
                                   m_File.string()));
            return false;
        }
        Node root = Node::Map();
        for (const auto& [key, value] : m_Values) {
            root.Set(key, Node::Map({{value.type, value.text}}));
        }
        const std::error_code error = Files::WriteAtomically(m_File, Json::Write(root, true));
        if (error) {
            Log::Error(fmt::format("The preferences cannot be written to {}: {}", m_File.string(), error.message()));
        }
        return !error;
    }

    std::recursive_mutex m_Mutex;  // a listener of the log may read a preference
    std::filesystem::path m_File;
    std::map<std::string, Preference, std::less<>> m_Values;
    bool m_Unsaved = false;
    bool m_LeftInPlace = false;
};

PreferenceStore& Store() {
    return ProcessState<PreferenceStore>();
}

std::string TextOr(std::string_view key, std::string_view type, std::string_view fallback) {
    const std::optional<Preference> found = Store().Find(key);
    return std::string(found && found->type == type ? found->text : fallback);
}

void Put(std::string_view key, const Preference& value) {
    Store().Change([&](auto& values) { values[std::string(key)] = value; });
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Culture::Invariant().ParseInt(TextOr(key, "int", "")).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Culture::Invariant().ParseFloat(TextOr(key, "float", "")).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return TextOr(key, "string", defaultValue);
}

void SetInt(std::string_view key, int value) {
    Put(key, {"int", Culture::Invariant().Format(value)});
}

void SetFloat(std::string_view key, float value) {
    Put(key, {"float", Culture::Invariant().Format(value, "R")});
}

void SetString(std::string_view key, std::string_view value) {
    Put(key, {"string", std::string(value)});
}

bool HasKey(std::string_view key) {
    return Store().Find(key).has_value();
}

void DeleteKey(std::string_view key) {
    Store().Change([key](auto& values) { values.erase(std::string(key)); });
}

void DeleteAll() {
    Store().Change([](auto& values) { values.clear(); });
}

bool Save() {
    return Store().Change([](auto&) {});
}

}  // namespace Engine::Preferences
