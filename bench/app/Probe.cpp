#include "bench/app/Probe.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "bench/support/CaptureFeed.h"
#include "engine/core/object/Frame.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "tools/driver/Driver.h"

namespace AppBench {
namespace {

struct ProbeState {
    bool IsChooser = false;
    bool Drawn = false;
    int Frames = 0;  // drawn so far
};

ProbeState s_Probe;

constexpr int c_WatchDescriptor = 3;

/// Once the frame is drawn, the loop presents it before the next frame begins.
void NoteDrawn() {
    if (!s_Probe.Drawn) {
        ++s_Probe.Frames;
    }
    s_Probe.Drawn = s_Probe.Drawn || !s_Probe.IsChooser || Testing::Driver::IsShown("ZR2025Button");
}

void ReportIfPresented() {
    if (!s_Probe.Drawn || Engine::Host::IsQuitting()) {
        return;
    }
    fmt::print("presented {:.6f}\n", BenchSupport::MonotonicSeconds());
    fmt::print("pss_mb {:.2f}\n", ProportionalMegabytes());
    fmt::print("frame {}\n", s_Probe.Frames);
    std::fflush(stdout);
    Engine::Host::Quit();
}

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
        } else if (key == "frame") {
            words >> report.Frame;
        } else if (key == "tap") {
            ProbeTap& tap = report.Taps.emplace_back();
            words >> tap.Delay >> tap.X >> tap.Y;
        } else if (key == "singing") {
            words >> report.SingingDelay;
        }
    }
    return report;
}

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

double ProportionalMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string key;
    for (long kilobytes = 0; rollup >> key;) {
        if (key == "Pss:" && rollup >> kilobytes) {
            return static_cast<double>(kilobytes) / 1024.0;
        }
    }
    throw std::runtime_error("Cannot read the process's proportional set size");
}

int RunProbe(const std::string& kind) {
    s_Probe.IsChooser = kind == "chooser";
    return Engine::Host::Run("Companion", [] {
        Engine::Frame::On(Engine::FramePhase::Begin).Subscribe(nullptr, [] { ReportIfPresented(); });
        Engine::Frame::On(Engine::FramePhase::End).Subscribe(nullptr, [] { NoteDrawn(); });
        if (s_Probe.IsChooser && !Engine::Scenes::Load("Start")) {
            Engine::Host::Quit(1);
        }
    });
}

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
    started = BenchSupport::MonotonicSeconds();
    const pid_t process = fork();
    if (process == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        setenv("DISPLAY", display.c_str(), 1);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(output[1]);
    const std::string text = ReadAll(output[0]);
    int status = 0;
    waitpid(process, &status, 0);
    if (process < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("A probe failed: {}", text));
    }
    return ReadReport(text);
}

ProbeReport Watch(const std::filesystem::path& program, const std::vector<std::string>& arguments, int frame,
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
    const std::string frameText = std::to_string(frame);
    started = BenchSupport::MonotonicSeconds();
    const pid_t process = fork();
    if (process == 0) {
        dup2(report[1], c_WatchDescriptor);
        close(report[0]);
        close(report[1]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LD_PRELOAD", watch.c_str(), 1);
        setenv("COMPANION_WATCH_FD", std::to_string(c_WatchDescriptor).c_str(), 1);
        setenv("COMPANION_WATCH_FRAME", frameText.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(report[1]);
    const std::string text = ReadAll(report[0]);
    int status = 0;
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, &status, 0);
    }
    const ProbeReport watched = ReadReport(text);
    if (process < 0 || watched.PresentedSeconds == 0.0) {
        throw std::runtime_error(fmt::format("{} presented no frame {} (status {})", name, frame, status));
    }
    return watched;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace AppBench
