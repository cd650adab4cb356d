#pragma once

#include <string>
#include <string_view>

namespace StandIns {

/// The program's output: lines of news, and on a real terminal a status in the bottom row. That row is kept
/// out of the scrolling, so the status disturbs neither a half-typed command nor the app's lines.
class Terminal {
public:
    explicit Terminal(bool quiet);
    ~Terminal();

    /// "  console   Microphone 1 connected". Silent with --quiet.
    void Say(std::string_view service, std::string_view text);
    void Print(std::string_view text);
    /// An empty text removes the line.
    void SetStatus(std::string_view text);
    std::string Bold(std::string_view text) const;

private:
    bool m_Quiet;
    bool m_Interactive;
    int m_StatusRow = 0;  // 0 while no row is reserved
};

}  // namespace StandIns
