/*
 * Keeps every declared setting and every value set for one in a single table, whose mutex each
 * access takes. A SettingBase enters itself in the table when it is constructed and leaves it when
 * destroyed. Set lets only text that the declared setting accepts into the table, and Get parses
 * that text, or the default's, anew at each call, so a change is seen at the next read. A name
 * must therefore be declared before a file, an option or an override can set it.
 */
#include "engine/core/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <type_traits>

#include "engine/core/storage/Files.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"

namespace Engine {
namespace {

/// Not process state: what the program was started with holds across a reset.
struct SettingsTable {
    std::mutex mutex;
    // Not owned: each pointer is valid because the destructor of SettingBase takes it out again.
    std::map<std::string, const SettingBase*, std::less<>> declared;
    // Holds only what Set let through; a name that is absent here stands at its default.
    std::map<std::string, std::string, std::less<>> values;
};

// Made at first use, since settings at namespace scope in other source files register before
// `main`, in no fixed order. The table is complete before the first setting's constructor ends, so
// it is also destroyed after that setting.
SettingsTable& TheSettingsTable() {
    static SettingsTable s_Table;
    return s_Table;
}

template <typename T>
std::optional<T> ParseSetting(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return Strings::ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return Culture::Invariant().ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return Culture::Invariant().ParseFloat(text, NumberStyle::Float);
    } else if constexpr (std::is_same_v<T, double>) {
        return Culture::Invariant().ParseDouble(text, NumberStyle::Float);
    } else {
        return std::string(text);
    }
}

void ApplySettingsLine(const std::string& line) {
    if (line.empty() || line.starts_with('#')) {
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        throw SettingsError("expected \"name = value\"");
    }
    // Only the first "=" divides the line, so `key = a=b` sets `key` to `a=b`.
    Settings::Set(Strings::Trim(line.substr(0, equals)), Strings::Trim(line.substr(equals + 1)));
}

}  // namespace

SettingBase::SettingBase(std::string name, std::string defaultText, std::string help)
    : m_Name(std::move(name)), m_DefaultText(std::move(defaultText)), m_Help(std::move(help)) {
    const std::scoped_lock lock(TheSettingsTable().mutex);
    // A second setting of the same name does not replace the first: `emplace` leaves the entry
    // that is there.
    TheSettingsTable().declared.emplace(m_Name, this);
}

SettingBase::~SettingBase() {
    const std::scoped_lock lock(TheSettingsTable().mutex);
    // Compares the pointer, not the name, so that a setting whose name was already taken does not
    // remove the other's entry.
    std::erase_if(TheSettingsTable().declared, [this](const auto& entry) { return entry.second == this; });
}

std::string SettingBase::CurrentText() const {
    return Settings::Find(m_Name).value_or(m_DefaultText);
}

template <typename T>
Setting<T>::Setting(std::string name, const T& defaultValue, std::string help)
    : SettingBase(std::move(name), fmt::format("{}", defaultValue), std::move(help)) {}

template <typename T>
T Setting<T>::Get() const {
    // `value()` throws on text that does not parse. Set has already tried the stored text with the
    // same ParseSetting, and the default was formatted from a T: 8443 became "8443".
    return ParseSetting<T>(CurrentText()).value();
}

template <typename T>
bool Setting<T>::Accepts(std::string_view text) const {
    return ParseSetting<T>(text).has_value();
}

template <typename T>
bool Setting<T>::IsSwitch() const {
    return std::is_same_v<T, bool>;
}

// The header declares these `extern`, and the members are defined only here, so a further type
// needs a line in both places and a branch in ParseSetting.
template class Setting<std::string>;
template class Setting<bool>;
template class Setting<int>;
template class Setting<float>;
template class Setting<double>;

std::vector<const SettingBase*> Settings::All() {
    const std::scoped_lock lock(TheSettingsTable().mutex);
    std::vector<const SettingBase*> settings;
    for (const auto& [name, setting] : TheSettingsTable().declared) {
        settings.push_back(setting);
    }
    return settings;
}

void Settings::LoadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        throw SettingsError(fmt::format("{}: cannot be read", file.string()));
    }
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(*text, '\n')) {
        ++lineNumber;
        // Adds file and line to the error. The lines before the failing one stay applied.
        try {
            ApplySettingsLine(Strings::Trim(line));
        } catch (const SettingsError& error) {
            throw SettingsError(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    }
}

void Settings::Set(std::string_view name, std::string_view value) {
    SettingsTable& table = TheSettingsTable();
    const std::scoped_lock lock(table.mutex);
    const auto found = table.declared.find(name);
    if (found == table.declared.end()) {
        throw SettingsError(fmt::format("there is no setting \"{}\"", name));
    }
    // Runs with the table locked, and the mutex is not recursive: an Accepts that called Find or
    // Get would block itself.
    if (!found->second->Accepts(value)) {
        throw SettingsError(
            fmt::format("\"{}\" does not suit {}, whose default is {}", value, name, found->second->DefaultText()));
    }
    table.values[found->first] = value;
}

void Settings::Unset(std::string_view name) {
    const std::scoped_lock lock(TheSettingsTable().mutex);
    TheSettingsTable().values.erase(std::string(name));
}

std::optional<std::string> Settings::Find(std::string_view name) {
    SettingsTable& table = TheSettingsTable();
    const std::scoped_lock lock(table.mutex);
    const auto found = table.values.find(name);
    return found != table.values.end() ? std::optional(found->second) : std::nullopt;
}

SettingOverride::SettingOverride(std::string name, std::string_view value)
    : m_Name(std::move(name)), m_Previous(Settings::Find(m_Name)) {
    Settings::Set(m_Name, value);
}

SettingOverride::~SettingOverride() {
    // Nothing set before is not the same as the default's text set before, so the first is
    // restored with Unset. Overrides of one setting must end in the reverse order of their making.
    if (m_Previous) {
        Settings::Set(m_Name, *m_Previous);
    } else {
        Settings::Unset(m_Name);
    }
}

}  // namespace Engine
