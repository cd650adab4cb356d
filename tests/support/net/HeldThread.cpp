#include "tests/support/net/HeldThread.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace Testing {
namespace {

constexpr int c_HoldSignal = SIGUSR2;

// Written only while no thread is held.
int s_Held[2] = {-1, -1};     // the handler says that it waits, and then that it leaves
int s_Release[2] = {-1, -1};  // the test lets it go
struct sigaction s_Previous {};

// Calls only what is safe in a signal handler.
void WaitWhileHeld(int) {
    const int saved = errno;
    char byte = 0;
    static_cast<void>(write(s_Held[1], &byte, 1));
    while (read(s_Release[0], &byte, 1) < 0 && errno == EINTR) {
    }
    static_cast<void>(write(s_Held[1], &byte, 1));
    errno = saved;
}

void ClosePipes() {
    for (int* pipe : {s_Held, s_Release}) {
        close(pipe[0]);
        close(pipe[1]);
    }
}

void ReadByte(int file) {
    char byte = 0;
    while (read(file, &byte, 1) < 0 && errno == EINTR) {
    }
}

std::set<pid_t> Threads() {
    std::set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

}  // namespace

HeldThread::HeldThread(pid_t thread) {
    if (pipe2(s_Held, O_CLOEXEC) != 0 || pipe2(s_Release, O_CLOEXEC) != 0) {
        throw std::runtime_error("Cannot open the pipes that hold a thread");
    }
    struct sigaction action {};
    action.sa_handler = &WaitWhileHeld;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(c_HoldSignal, &action, &s_Previous);
    if (syscall(SYS_tgkill, getpid(), thread, c_HoldSignal) != 0) {
        sigaction(c_HoldSignal, &s_Previous, nullptr);
        ClosePipes();
        throw std::runtime_error("Cannot hold thread " + std::to_string(thread));
    }
    ReadByte(s_Held[0]);
}

HeldThread::~HeldThread() {
    const char byte = 0;
    static_cast<void>(write(s_Release[1], &byte, 1));
    // The handler still reads the pipes until it says that it leaves.
    ReadByte(s_Held[0]);
    sigaction(c_HoldSignal, &s_Previous, nullptr);
    ClosePipes();
}

pid_t HeldThread::StartedBy(const std::function<void()>& start) {
    const std::set<pid_t> before = Threads();
    start();
    std::set<pid_t> started;
    for (const pid_t thread : Threads()) {
        if (!before.contains(thread)) {
            started.insert(thread);
        }
    }
    if (started.size() != 1) {
        throw std::runtime_error(std::to_string(started.size()) + " threads began instead of one");
    }
    return *started.begin();
}

std::optional<long> HeldThread::BlockingCall(pid_t thread) {
    // The first word is the call's number, "running" for a thread that runs, and -1 outside any call.
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    std::string word;
    if (!(file >> word) || word == "running" || word == "-1") {
        return std::nullopt;
    }
    return std::stol(word);
}

}  // namespace Testing
