/*
 * Turns the declared settings into options of a CLI11 parser and applies what the command line
 * gives. The whole line is parsed before any setting changes, then the files are loaded in their
 * order, then the single options are set, so that a later file wins over an earlier one and an
 * option over them all.
 */
#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/storage/Settings.h"

namespace Engine {
namespace {

CLI::Option* AddSettingOption(CLI::App& parser, const SettingBase& setting) {
    const std::string name = "--" + setting.Name();
    std::string help = setting.Help();
    if (!setting.DefaultText().empty()) {
        // With the default 8443 the help text ends in " [8443]"; an empty default adds nothing.
        help += fmt::format(" [{}]", setting.DefaultText());
    }
    CLI::Option* option = setting.IsSwitch() ? parser.add_flag(name) : parser.add_option(name)->type_name("VALUE");
    return option->description(help)->take_last()->group("Settings");
}

}  // namespace

Settings::CommandLine Settings::ApplyCommandLine(int argc, const char* const* argv, std::string_view description) {
    constexpr int c_UsageError = 2;
    constexpr int c_NameColumnWidth = 40;

    CommandLine result;
    std::vector<std::string> files;
    CLI::App parser{std::string(description)};
    parser.get_formatter()->column_width(c_NameColumnWidth);
    parser.add_option("arguments", result.arguments)->group("");
    // Without `allow_extra_args(false)` a list option also takes the arguments that follow: in
    // `--settings a.cfg run`, "run" would be read as a second file.
    parser.add_option("--settings", files, "A file of \"name = value\" lines; the other options win over it")
        ->type_name("FILE")
        ->allow_extra_args(false);
    std::vector<std::pair<std::string, const CLI::Option*>> options;
    for (const SettingBase* setting : All()) {
        options.emplace_back(setting->Name(), AddSettingOption(parser, *setting));
    }

    try {
        parser.parse(argc, argv);
        for (const std::string& file : files) {
            LoadFile(file);
        }
        for (const auto& [name, option] : options) {
            // Empty means not given on the command line; setting it regardless would undo what the
            // files said.
            if (!option->empty()) {
                Set(name, option->results().back());
            }
        }
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. `exit` prints the help or the error and
        // returns 0 for the help; any other code becomes 2.
        result.exitCode = parser.exit(error) == 0 ? 0 : c_UsageError;
    } catch (const SettingsError& error) {
        fmt::print(stderr, "{}\n", error.what());
        result.exitCode = c_UsageError;
    }
    return result;
}

}  // namespace Engine
