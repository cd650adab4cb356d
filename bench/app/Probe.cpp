#include "bench/app/Probe.h"

#include <fmt/format.h>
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
};

ProbeState s_Probe;

/// Once the frame is drawn, the loop presents it before the next frame begins.
void NoteDrawn() {
    s_Probe.Drawn = s_Probe.Drawn || !s_Probe.IsChooser || Testing::Driver::IsShown("ZR2025Button");
}

void ReportIfPresented() {
    if (!s_Probe.Drawn || Engine::Host::IsQuitting()) {
        return;
    }
    fmt::print("presented {:.6f}\n", BenchSupport::MonotonicSeconds());
    fmt::print("pss_mb {:.2f}\n", ProportionalMegabytes());
    std::fflush(stdout);
    Engine::Host::Quit();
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
    std::string text;
    char buffer[256];
    for (ssize_t count = 0; (count = read(output[0], buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    int status = 0;
    waitpid(process, &status, 0);
    if (process < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("A probe failed: {}", text));
    }

    ProbeReport report;
    std::istringstream lines(text);
    std::string key;
    for (double value = 0.0; lines >> key >> value;) {
        (key == "presented" ? report.PresentedSeconds : report.ProportionalMegabytes) = value;
    }
    return report;
}

}  // namespace AppBench
