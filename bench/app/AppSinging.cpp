#include "bench/app/AppSinging.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <thread>

#include "tests/support/standins/StandIns.h"

namespace AppBench {
namespace {

constexpr double c_Slack = 0.5;             // seconds added to each of the probe's delays
constexpr double c_FirstSlack = 2.0;        // and to the first, while the app starts
constexpr double c_SingingPatience = 30.0;  // seconds, from the last tap to the voice at the console
constexpr int c_Microphones = 4;            // the console's places, of which the app takes the first free one
constexpr auto c_PressLength = std::chrono::milliseconds(60);
constexpr const char* c_WindowTitle = "Companion";  // the X server's root window also carries the app's process id

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Runs a program to its end, its output dropped; false when it did not succeed.
bool RunTool(const std::vector<std::string>& arguments, const std::string& display) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Presses and lifts the pointer on that pixel of the window of the process `app`, through XTest, as a hand on a
/// mouse would.
void TapWindow(pid_t app, const ProbeTap& tap, const std::string& display) {
    const std::string press = fmt::format("{:.3f}", std::chrono::duration<double>(c_PressLength).count());
    const bool tapped = RunTool({"xdotool",
                                 "search",
                                 "--sync",
                                 "--onlyvisible",
                                 "--pid",
                                 std::to_string(app),
                                 "--name",
                                 "^" + std::string(c_WindowTitle) + "$",
                                 "mousemove",
                                 "--sync",
                                 "--window",
                                 "%1",
                                 std::to_string(tap.X),
                                 std::to_string(tap.Y),
                                 "mousedown",
                                 "1",
                                 "sleep",
                                 press,
                                 "mouseup",
                                 "1"},
                                display);
    if (!tapped) {
        throw std::runtime_error(fmt::format("Could not tap the app's window at {}, {}", tap.X, tap.Y));
    }
}

/// The samples that the console has heard from all its microphones.
long HeardSamples(const Testing::StandIns& standIns) {
    long heard = 0;
    for (int microphone = 1; microphone <= c_Microphones; ++microphone) {
        heard += std::strtol(standIns.Command(fmt::format("console samples {}", microphone)).c_str(), nullptr, 10);
    }
    return heard;
}

bool HearsTheVoice(const Testing::StandIns& standIns) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(c_SingingPatience);
    long before = HeardSamples(standIns);
    while (std::chrono::steady_clock::now() < until) {
        Sleep(1.0);
        const long now = HeardSamples(standIns);
        if (now > before) {
            return true;
        }
        before = now;
    }
    return false;
}

Memory MemoryOf(pid_t process) {
    std::ifstream rollup(fmt::format("/proc/{}/smaps_rollup", process));
    Memory memory;
    bool proportional = false;
    bool written = false;
    // The first line names the range that the rest sums up.
    rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::string key;
    for (long kilobytes = 0; rollup >> key >> kilobytes;) {
        const double megabytes = static_cast<double>(kilobytes) / 1024.0;
        if (key == "Pss:") {
            memory.Proportional = megabytes;
            proportional = true;
        } else if (key == "Anonymous:") {
            memory.Private += megabytes;
            written = true;
        } else if (key == "Swap:") {
            memory.Private += megabytes;
        }
        rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    if (!proportional || !written) {
        throw std::runtime_error("Cannot read the app's memory");
    }
    return memory;
}

pid_t Start(const AppSinging& singing) {
    const std::string name = singing.Program.filename().string();
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& argument : singing.Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        setenv("DISPLAY", singing.Display.c_str(), 1);
        execv(singing.Program.c_str(), argv.data());
        _exit(127);
    }
    if (process < 0) {
        throw std::runtime_error("Cannot start the app");
    }
    return process;
}

}  // namespace

Memory SingInTheApp(const AppSinging& singing, const std::vector<ProbeTap>& taps, const Testing::StandIns& standIns) {
    if (taps.empty()) {
        throw std::runtime_error("The singing probe made no taps to follow");
    }
    const pid_t app = Start(singing);
    // Ends the app on every way out.
    const std::shared_ptr<void> ending(nullptr, [app](void*) {
        kill(app, SIGTERM);
        int status = 0;
        waitpid(app, &status, 0);
    });
    for (std::size_t index = 0; index < taps.size(); ++index) {
        Sleep(taps[index].Delay + (index == 0 ? c_FirstSlack : c_Slack));
        TapWindow(app, taps[index], singing.Display);
    }
    if (!HearsTheVoice(standIns)) {
        throw std::runtime_error("The app did not come to sing");
    }
    Sleep(singing.Seconds);
    if (!HearsTheVoice(standIns)) {
        throw std::runtime_error("The app stopped singing");
    }
    return MemoryOf(app);
}

}  // namespace AppBench
