/*
 * Turns a typed line into words, finds the command that the first one or two of them name, and
 * runs its handler on the rest. A bad argument raises CommandError in Arguments, and Commands::Run
 * adds the command's usage before passing it on.
 */
#include "standins/frame/Commands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace StandIns {
namespace {

// A quote counts only at the start of a word, and the same character ends it: fail "a b" 500 gives
// three words, while '' gives an empty one.
std::vector<std::string> SplitWords(std::string_view line) {
    constexpr std::string_view c_Blanks = " \t\r\n";
    std::vector<std::string> words;
    for (std::size_t at = line.find_first_not_of(c_Blanks); at < line.size();
         at = line.find_first_not_of(c_Blanks, at)) {
        const bool quoted = line[at] == '"' || line[at] == '\'';
        const std::size_t first = quoted ? at + 1 : at;
        const std::size_t end = quoted ? line.find(line[at], first) : line.find_first_of(c_Blanks, first);
        // Without a closing quote or a further blank, end is npos; substr cuts the overlong count,
        // so the word runs to the end of the line.
        words.emplace_back(line.substr(first, end - first));
        at = end == std::string_view::npos ? end : end + 1;
    }
    return words;
}

// The whole word must be used up, so "12x" is refused, and so are an empty word and a number too
// large for the type.
template <class Number>
Number ParseNumber(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw CommandError(fmt::format("'{}' is not a number", word));
    }
    return value;
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= m_Words.size()) {
        throw CommandError("An argument is missing");
    }
    return m_Words[index];
}

std::string Arguments::Text(std::size_t index, std::string_view fallback) const {
    return index < m_Words.size() ? m_Words[index] : std::string(fallback);
}

int Arguments::Int(std::size_t index) const {
    return ParseNumber<int>(Text(index));
}

// The fallback stands in only for a missing word; one that is there but is no number still throws.
int Arguments::Int(std::size_t index, int fallback) const {
    return index < m_Words.size() ? Int(index) : fallback;
}

float Arguments::Float(std::size_t index) const {
    return ParseNumber<float>(Text(index));
}

// Adding a name a second time replaces the earlier command.
void Commands::Add(std::string name, std::string usage, std::string help, Handler handler) {
    m_Commands[std::move(name)] = {std::move(usage), std::move(help), std::move(handler)};
}

std::string Commands::Run(std::string_view line) const {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return {};
    }
    // The longer name is tried first, so "console stop" wins over a command "console" that would
    // take "stop" as its argument.
    for (std::size_t length = std::min<std::size_t>(2, words.size()); length > 0; --length) {
        const auto rest = words.begin() + static_cast<std::ptrdiff_t>(length);
        const auto found = m_Commands.find(fmt::to_string(fmt::join(words.begin(), rest, " ")));
        if (found == m_Commands.end()) {
            continue;
        }
        try {
            return found->second.Run(Arguments({rest, words.end()}));
        } catch (const CommandError& error) {
            // Only CommandError gets the usage added; other exceptions leave the handler
            // unchanged.
            throw CommandError(fmt::format("{}. Usage: {} {}", error.what(), found->first, found->second.Usage));
        }
    }
    throw CommandError(fmt::format("Unknown command '{}'. Type 'help' for the list.", fmt::join(words, " ")));
}

// The map keeps the names sorted, so the list is alphabetical whatever the order in which commands
// were added.
std::string Commands::Help() const {
    std::vector<std::string> lines;
    for (const auto& [name, command] : m_Commands) {
        lines.push_back(fmt::format("  {:<44} {}", name + " " + command.Usage, command.Help));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace StandIns
