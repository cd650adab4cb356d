/*
 * Reads a line of text commands and carries each out through Driver, in order, until the end or
 * the first failure. The script is cut at semicolons, the first word of each piece picks an entry
 * in a table, and that entry reads its own arguments from the words that remain. Driver keeps the
 * finger between commands, so "press" in one can be ended by "release" in a later one.
 */
#include "tools/driver/DriverScript.h"

#include <fmt/format.h>

#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "tools/driver/Driver.h"

namespace Testing {
namespace {

/// The words of one command.
class ScriptWords {
public:
    explicit ScriptWords(const std::string& command) : m_Stream(command) {}

    /// Up to the next space, or between double quotes. Empty at the end.
    std::string Word() {
        // Quotes let a name with spaces be followed by more arguments, as in: swipe "Song list" 0
        // 300. Inside them a backslash escapes the next character.
        std::string word;
        m_Stream >> std::quoted(word);
        return word;
    }

    // Takes everything left without its outer spaces, so a last argument needs no quotes; any that
    // are written stay part of the text. When nothing is left, find_last_not_of gives npos, which
    // plus one is 0, and the result is empty.
    std::string Rest() {
        std::string rest;
        std::getline(m_Stream >> std::ws, rest);
        return rest.erase(rest.find_last_not_of(' ') + 1);
    }

    float Number() {
        float number = 0.0f;
        if (!(m_Stream >> number)) {
            throw DriverError("A number is missing");
        }
        return number;
    }

    // The numbers are separated by spaces: "10 20" works, while "10,20" stops at the comma and
    // throws.
    Engine::Vector2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    std::istringstream m_Stream;
};

void PressNamedKey(ScriptWords& words) {
    const std::optional<Engine::KeyCode> key = Engine::KeyCodeFromName(words.Word());
    if (!key) {
        throw DriverError("There is no such key");
    }
    Driver::PressKey(*key);
}

void SwipeByWords(ScriptWords& words) {
    // The name is read in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated. Inside the call, the numbers could be read first. The two
    // functions below do the same.
    const std::string query = words.Word();
    Driver::Swipe(query, words.Point());
}

void WheelByWords(ScriptWords& words) {
    const std::string query = words.Word();
    Driver::Wheel(query, words.Number());
}

void EnterByWords(ScriptWords& words) {
    const std::string query = words.Word();
    Driver::Enter(query, words.Rest());
}

void RunScriptCommand(const std::string& command) {
    // Built on first use and kept. The empty name lets a blank command, as between two semicolons,
    // pass without effect. "step" drops a fraction, so 2.7 runs 2 frames. "sleep" waits on a
    // condition that never holds and so lasts its full time on the real clock, whereas "wait" only
    // steps frames.
    static const std::map<std::string, std::function<void(ScriptWords&)>> s_Commands = {
        {"", [](ScriptWords&) {}},
        {"tap", [](ScriptWords& words) { Driver::Tap(words.Rest()); }},
        {"tapat", [](ScriptWords& words) { Driver::TapAt(words.Point()); }},
        {"press", [](ScriptWords& words) { Driver::Press(words.Rest()); }},
        {"release", [](ScriptWords&) { Driver::Release(); }},
        {"swipe", &SwipeByWords},
        {"wheel", &WheelByWords},
        {"key", &PressNamedKey},
        {"type", [](ScriptWords& words) { Driver::Type(words.Rest()); }},
        {"enter", &EnterByWords},
        {"step", [](ScriptWords& words) { Driver::Step(static_cast<int>(words.Number())); }},
        {"wait", [](ScriptWords& words) { Driver::Wait(words.Number()); }},
        {"sleep",
         [](ScriptWords& words) { std::ignore = Driver::WaitUntilReal([] { return false; }, words.Number()); }},
        {"waitfor", [](ScriptWords& words) { Driver::WaitFor(words.Rest()); }},
        {"label", [](ScriptWords& words) { fmt::print("{}\n", Driver::Label(words.Rest())); }},
        {"tree", [](ScriptWords&) { fmt::print("{}", DescribeScene()); }},
        {"shot", [](ScriptWords& words) { Driver::Shot(words.Rest()); }},
    };
    ScriptWords words(command);
    const auto found = s_Commands.find(words.Word());
    if (found == s_Commands.end()) {
        throw DriverError("There is no such command");
    }
    found->second(words);
}

}  // namespace

void RunDriverScript(std::string_view script) {
    std::istringstream commands{std::string(script)};
    // Semicolons split even inside quotes, so no argument can contain one. Leading white space is
    // skipped, which also lets a script end in a semicolon.
    for (std::string command; std::getline(commands >> std::ws, command, ';');) {
        try {
            RunScriptCommand(command);
        } catch (const DriverError& error) {
            // Puts the command in front, as in "wait: A number is missing". Other kinds of
            // exception pass through unchanged.
            throw DriverError(fmt::format("{}: {}", command, error.what()));
        }
    }
}

}  // namespace Testing
