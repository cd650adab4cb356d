#include "standins/frame/Terminal.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

namespace StandIns {

Terminal::Terminal(bool quiet) : m_Quiet(quiet), m_Interactive(isatty(STDOUT_FILENO) != 0) {}

Terminal::~Terminal() {
    SetStatus({});
}

void Terminal::Say(std::string_view service, std::string_view text) {
    if (!m_Quiet) {
        Print(fmt::format("  {:<9} {}", service, text));
    }
}

void Terminal::Print(std::string_view text) {
    Draw(fmt::format("{}\n", text));
}

void Terminal::SetStatus(std::string text) {
    if (m_Quiet || !m_Interactive || text == m_Status) {
        return;
    }
    if (m_Status.empty() || text.empty()) {
        // The status takes the line above the cursor, so that it leaves a half-typed command alone.
        std::fputs(text.empty() ? "\033[A\r\033[J" : "\r\033[K\n", stdout);
    }
    m_Status = std::move(text);
    if (!m_Status.empty()) {
        std::fputs(fmt::format("\0337\033[A\r\033[?7l{}\033[K\033[?7h\0338", m_Status).c_str(), stdout);
    }
    std::fflush(stdout);
}

std::string Terminal::Bold(std::string_view text) const {
    return m_Interactive ? fmt::format("\033[1m{}\033[0m", text) : std::string(text);
}

void Terminal::Draw(std::string_view lines) {
    const std::string status = m_Status;
    SetStatus({});
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    SetStatus(status);
    std::fflush(stdout);
}

}  // namespace StandIns
