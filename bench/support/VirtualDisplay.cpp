#include "bench/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace BenchSupport {
namespace {

constexpr int c_StartAttempts = 5;

/// Whether the server takes connections on its socket, within a few seconds.
bool Answers(int display) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        close(probe);
        if (connected) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// A line from the descriptor, without its end; what came when the writer closed it or ten seconds passed.
std::string ReadLine(int descriptor) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{descriptor, POLLIN, 0};
        if (poll(&wait, 1, 100) != 1) {
            continue;
        }
        char byte = 0;
        if (read(descriptor, &byte, 1) != 1 || byte == '\n') {
            break;
        }
        line += byte;
    }
    return line;
}

/// Whether the server is still running a few seconds after it first answered; reaps it when it ended.
bool Stays(pid_t server) {
    for (int check = 0; check < 30; ++check) {
        if (waitpid(server, nullptr, WNOHANG) == server) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

/// What the server wrote on its standard error after "Fatal server error", or else its last line, for the message
/// of one that ended.
std::string Complaint(const char* path) {
    std::ifstream file(path);
    std::string last;
    std::string fatal;
    bool afterFatal = false;
    for (std::string line; std::getline(file, line);) {
        if (line.find("Fatal server error") != std::string::npos) {
            afterFatal = true;
        } else if (afterFatal && line.size() > 5) {
            fatal += line + " ";
        }
        if (!line.empty()) {
            last = line;
        }
    }
    return fatal.empty() ? last : fatal;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // On a machine where others start X servers too, a server now and then ends a moment after it took the probe,
    // and a window asked of it then finds nobody: one that does not stay is replaced.
    std::string complaint;
    for (int attempt = 1; attempt <= c_StartAttempts; ++attempt) {
        complaint = Start();
        if (complaint.empty()) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    throw std::runtime_error(complaint);
}

std::string VirtualDisplay::Start() {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        return "Cannot start the X server";
    }
    std::string logPath = (std::filesystem::temp_directory_path() / "bench_xvfb_XXXXXX").string();
    char* log = logPath.data();
    const int logFile = mkstemp(log);
    m_Process = fork();
    if (m_Process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(logFile >= 0 ? logFile : quiet, STDERR_FILENO);
        // The server writes the number of the display that it found free to this descriptor. Without -noreset it
        // starts over each time its last client leaves (the probe below, or a program between two windows), and a
        // program that connects in that moment finds no display.
        dup2(pipe[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1400x24", "-nolisten", "tcp", "-noreset",
               nullptr);
        _exit(127);
    }
    if (logFile >= 0) {
        close(logFile);
    }
    close(pipe[1]);
    // The server writes the number and the line's end in two writes, and ends when the second finds the pipe closed:
    // the pipe stays open until the whole line is read.
    const std::string digits = m_Process > 0 ? ReadLine(pipe[0]) : std::string();
    const bool ready = !digits.empty();
    close(pipe[0]);
    std::string complaint;
    if (!ready) {
        complaint = "The X server did not start (is xvfb installed?)";
    } else {
        const int number = std::stoi(digits);
        m_Name = ":" + std::to_string(number);
        if (!Answers(number)) {
            complaint = "The X server does not answer on " + m_Name;
        } else if (!Stays(m_Process)) {
            complaint = "The X server on " + m_Name + " ended: " + Complaint(log);
            m_Process = 0;
        }
    }
    unlink(log);
    if (!complaint.empty() && m_Process > 0) {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
        m_Process = 0;
    }
    return complaint;
}

VirtualDisplay::~VirtualDisplay() {
    if (m_Process > 0) {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
    }
}

}  // namespace BenchSupport
