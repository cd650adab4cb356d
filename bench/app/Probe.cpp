/*
 * Runs another process and turns what it writes into a ProbeReport. Spawn and Watch share one
 * pattern: open a pipe, fork, exec in the child, read the pipe to its end in the parent, then reap
 * the child and parse the text. Spawn takes the child's standard output and requires a clean exit,
 * while Watch takes a separate descriptor and ends the program itself once the report is in.
 */
#include "bench/app/Probe.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "bench/support/CaptureFeed.h"

namespace AppBench {
namespace {

constexpr int c_WatchDescriptor = 3;

// Unknown keys are skipped and absent ones keep their zero defaults, which Watch relies on to
// notice a missing frame.
ProbeReport ReadReport(const std::string& text) {
    ProbeReport report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "presented") {
            words >> report.PresentedSeconds;
        } else if (key == "pss_mb") {
            words >> report.ProportionalMegabytes;
        } else if (key == "private_mb") {
            words >> report.PrivateMegabytes;
        } else if (key == "frame") {
            words >> report.Frame;
        } else if (key == "tap") {
            // "tap 1.250 270 600" appends a tap with Delay 1.25, X 270 and Y 600, so the taps keep
            // the order in which they were printed.
            ProbeTap& tap = report.Taps.emplace_back();
            words >> tap.Delay >> tap.X >> tap.Y;
        } else if (key == "singing") {
            words >> report.SingingDelay;
        }
    }
    return report;
}

// Blocks until every copy of the pipe's write end is closed, and takes over the descriptor,
// closing it at the end. A read error ends the text just as the end of the pipe does.
std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t count = 0; (count = read(descriptor, buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    return text;
}

}  // namespace

ProbeReport Spawn(const std::vector<std::string>& arguments, const std::string& display, double& started) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("Cannot start a probe");
    }
    std::vector<char*> argv{const_cast<char*>("bench_app")};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Taken before the fork, so that the cost of creating the process counts towards the start.
    started = BenchSupport::MonotonicSeconds();
    const pid_t process = fork();
    if (process == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        setenv("DISPLAY", display.c_str(), 1);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    // The parent's own copy of the write end has to go, or ReadAll would never see the end of the
    // pipe.
    close(output[1]);
    // Reading comes before waiting: a child that filled the pipe would otherwise block while the
    // parent waited for it.
    const std::string text = ReadAll(output[0]);
    int status = 0;
    waitpid(process, &status, 0);
    // A failed exec arrives here too, as exit status 127.
    if (process < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("A probe failed: {}", text));
    }
    return ReadReport(text);
}

ProbeReport Watch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::string& display, double& started) {
    int report[2];
    if (pipe(report) != 0) {
        throw std::runtime_error("Cannot start a watched program");
    }
    const std::string name = program.filename().string();
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const std::string watch = (ProgramFolder() / "bench_app_watch.so").string();
    started = BenchSupport::MonotonicSeconds();
    const pid_t process = fork();
    if (process == 0) {
        dup2(report[1], c_WatchDescriptor);
        close(report[0]);
        // Leaves c_WatchDescriptor as the only write end, so the pipe ends when the watch closes
        // it, although the program is still running.
        close(report[1]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LD_PRELOAD", watch.c_str(), 1);
        setenv("COMPANION_WATCH_FD", std::to_string(c_WatchDescriptor).c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(report[1]);
    const std::string text = ReadAll(report[0]);
    int status = 0;
    if (process > 0) {
        // The program would go on running after its report, so it is ended here and its exit
        // status is not judged.
        kill(process, SIGTERM);
        waitpid(process, &status, 0);
    }
    const ProbeReport watched = ReadReport(text);
    if (process < 0 || watched.PresentedSeconds == 0.0) {
        throw std::runtime_error(fmt::format("{} presented no frame that is not black (status {})", name, status));
    }
    return watched;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace AppBench
