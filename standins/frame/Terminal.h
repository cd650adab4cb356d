#pragma once

#include <string>
#include <string_view>

namespace StandIns {

/// The program's output: lines of news, and on a real terminal one status line below them that is redrawn in place.
class Terminal {
public:
    explicit Terminal(bool quiet);
    ~Terminal();

    /// "  console   Microphone 1 connected". Silent with --quiet.
    void Say(std::string_view service, std::string_view text);
    void Print(std::string_view text);
    /// An empty text removes the line.
    void SetStatus(std::string text);
    std::string Bold(std::string_view text) const;

private:
    void Draw(std::string_view lines);

    bool m_Quiet;
    bool m_Interactive;
    std::string m_Status;
};

}  // namespace StandIns
