/*
 * Writes text to standard output and steers the bottom row with escape sequences. A status shrinks
 * the scrolling region by one row, later texts overwrite that row, and an empty text or the
 * destructor gives it back.
 */
#include "standins/frame/Terminal.h"

#include <fmt/format.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

namespace StandIns {
namespace {

void Put(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void PutKeepingCursor(std::string_view text) {
    // Escapes 7 and 8 save and restore the cursor; setting a scrolling region would otherwise
    // leave it in the top left corner.
    Put(fmt::format("\0337{}\0338", text));
}

}  // namespace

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
    Put(fmt::format("{}\n", text));
}

void Terminal::SetStatus(std::string_view text) {
    winsize size{};
    if (m_Quiet || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row < 3) {
        return;
    }
    // With 40 rows the status takes row 40 and rows 1 to 39 scroll; if the height has changed
    // since, the old row is freed first.
    const int row = text.empty() ? 0 : size.ws_row;
    if (row != m_StatusRow && m_StatusRow != 0) {
        PutKeepingCursor(fmt::format("\033[r\033[{};1H\033[K", m_StatusRow));
    }
    if (row != m_StatusRow && row != 0) {
        Put("\033D\033[A");  // scrolls if the cursor is in the bottom row
        PutKeepingCursor(fmt::format("\033[1;{}r", row - 1));
    }
    m_StatusRow = row;
    if (row != 0) {
        PutKeepingCursor(fmt::format("\033[{};1H\033[?7l{}\033[K\033[?7h", row, text));
    }
}

std::string Terminal::Bold(std::string_view text) const {
    return m_Interactive ? fmt::format("\033[1m{}\033[0m", text) : std::string(text);
}

}  // namespace StandIns
