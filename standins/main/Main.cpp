#include <fmt/format.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "standins/frame/World.h"

namespace {

constexpr int c_QuitCheckMilliseconds = 100;

/// Turns the signals that end the program into a readable descriptor. Threads made later inherit the mask.
int CatchEndSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTTIN, SIG_IGN);  // in the background, reading the terminal fails instead of stopping us
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, number);
    }
    // Blocked signals wait for the descriptor instead of ending the process. This must happen
    // before the world starts threads, or one of them could still receive a signal the usual way.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

/// Runs the whole lines that have been typed. False at the end of the input.
bool RunTypedCommands(StandIns::World& world, std::string& typed) {
    char buffer[1024];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    typed.append(buffer, static_cast<std::size_t>(count));
    // A read may end inside a line: after "help", a line break and "qu", help runs and "qu" waits
    // for the next read.
    for (std::size_t end = typed.find('\n'); end != std::string::npos; end = typed.find('\n')) {
        world.Run(typed.substr(0, end));
        typed.erase(0, end + 1);
    }
    return true;
}

void RunUntilEnd(StandIns::World& world, int signals, bool endWithInput) {
    pollfd waits[] = {{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    auto& [signal, input] = waits;
    std::string typed;
    while (signal.revents == 0 && !world.QuitRequested()) {
        // The timeout is what notices a quit request that came over the web, as that makes neither
        // descriptor readable.
        poll(waits, std::size(waits), c_QuitCheckMilliseconds);
        if (input.revents != 0 && !RunTypedCommands(world, typed)) {
            if (endWithInput) {
                return;
            }
            // A negative descriptor is skipped by poll; a closed input would otherwise be reported
            // at once each time and make the loop spin.
            input.fd = -1;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    StandIns::WorldOptions options;
    bool endWithInput = false;
    CLI::App program("Plays the console and the online services for the app, on this machine.");
    program.add_option("--data", options.Folder, "Folder for state, recordings and the app's settings")->required();
    program.add_flag("--free-ports", options.FreePorts, "Take free ports, and the same again on a restart");
    program.add_flag("--quiet", options.Quiet, "Print only the answers to commands");
    program.add_flag("--end-with-input", endWithInput, "Stop when the standard input is closed");
    CLI11_PARSE(program, argc, argv);
    options.Typing = isatty(STDIN_FILENO) != 0;

    const int signals = CatchEndSignals();
    try {
        StandIns::World world(options);
        world.Start();
        RunUntilEnd(world, signals, endWithInput);
    } catch (const std::exception& error) {
        fmt::print(stderr, "standins: {}\n", error.what());
        return 1;
    }
    return 0;
}
