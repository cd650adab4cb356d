#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An unknown setting, a value that does not suit its setting, or a settings file that cannot be read.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The part of a Setting that does not depend on its type. Values are kept as text.
class SettingBase {
public:
    SettingBase(const SettingBase&) = delete;
    SettingBase& operator=(const SettingBase&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::string& Help() const { return m_Help; }
    const std::string& DefaultText() const { return m_DefaultText; }
    virtual bool Accepts(std::string_view text) const = 0;
    /// Whether the bare option, without a value, means "true".
    virtual bool IsSwitch() const = 0;

protected:
    SettingBase(std::string name, std::string defaultText, std::string help);
    ~SettingBase();

    std::string CurrentText() const;

private:
    std::string m_Name;
    std::string m_DefaultText;
    std::string m_Help;
};

/// A value that whoever starts the program may change: a host, a key, a folder. T is std::string, bool, int, float or
/// double. Declare it at namespace scope beside its user, and read it when it is needed, from any thread:
///
///     const Engine::Setting<int> c_PairingPort{"pairing.port", 8443, "Port of the pairing service"};
///
/// It is then `--pairing.port=9000` on the command line and `pairing.port = 9000` in the settings file.
template <typename T>
class Setting final : public SettingBase {
public:
    Setting(std::string name, const T& defaultValue, std::string help);

    T Get() const;
    bool Accepts(std::string_view text) const override;
    bool IsSwitch() const override;
};

extern template class Setting<std::string>;
extern template class Setting<bool>;
extern template class Setting<int>;
extern template class Setting<float>;
extern template class Setting<double>;

/// All the settings that are linked into the program.
namespace Settings {

struct CommandLine {
    /// The arguments that are no options, in order.
    std::vector<std::string> arguments;
    /// Set when the help or an error was printed, and the program should end with this code.
    std::optional<int> exitCode;
};

/// What a `main` calls first: applies the files named by `--settings FILE`, then the other options. `--help` prints
/// `description` and every setting.
CommandLine ApplyCommandLine(int argc, const char* const* argv, std::string_view description);

/// By name.
std::vector<const SettingBase*> All();

/// Reads lines of `name = value`; one that starts with "#" is a comment. Throws SettingsError with file and line.
void LoadFile(const std::filesystem::path& file);
/// Throws SettingsError.
void Set(std::string_view name, std::string_view value);
/// Goes back to the default.
void Unset(std::string_view name);
/// The value that was set, if one was.
std::optional<std::string> Find(std::string_view name);

}  // namespace Settings

/// Gives a setting another value for as long as it lives. For tests.
class SettingOverride {
public:
    SettingOverride(std::string name, std::string_view value);
    ~SettingOverride();
    SettingOverride(const SettingOverride&) = delete;
    SettingOverride& operator=(const SettingOverride&) = delete;

private:
    std::string m_Name;
    std::optional<std::string> m_Previous;
};

}  // namespace Engine
