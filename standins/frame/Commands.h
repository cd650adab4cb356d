#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace StandIns {

/// A command cannot be carried out; the message tells whoever gave it why.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. Asking for one that is missing or no number throws CommandError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    std::size_t Count() const { return m_Words.size(); }
    const std::string& Text(std::size_t index) const;
    std::string Text(std::size_t index, std::string_view fallback) const;
    int Int(std::size_t index) const;
    int Int(std::size_t index, int fallback) const;
    float Float(std::size_t index) const;

private:
    std::vector<std::string> m_Words;
};

/// What can be typed on the terminal or posted to "/control". Single or double quotes keep a word together.
class Commands {
public:
    /// Returns the answer, which may be empty.
    using Handler = std::function<std::string(const Arguments&)>;

    /// `name` is one word or two ("console stop"); `usage` names its arguments.
    void Add(std::string name, std::string usage, std::string help, Handler handler);
    std::string Run(std::string_view line) const;
    std::string Help() const;

private:
    struct Command {
        std::string Usage;
        std::string Help;
        Handler Run;
    };

    std::map<std::string, Command> m_Commands;
};

}  // namespace StandIns
