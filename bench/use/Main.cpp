// What long use costs in memory: the app in its window, signed in to the stand-ins and linked to the console's
// account, used at random through every screen it reaches, for thousands of actions; the whole process's proportional
// set size at its peak, and its growth from the thousandth action to the last.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Privileges.h"
#include "bench/support/VirtualDisplay.h"
#include "bench/use/RandomUse.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/standins/StandIns.h"

namespace UseBench {
namespace {

const Engine::Setting<bool> c_Walker{"use.walker", false, "Run as the walker, in a window (the bench starts it)"};
const Engine::Setting<int> c_Actions{"use.actions", 3000, "Actions of the walk"};
const Engine::Setting<int> c_Seed{"use.seed", 93001, "Seed of the walk's random choices"};
const Engine::Setting<bool> c_Census{"use.census", false, "Print the living objects by type with each sample"};

// The action from which growth counts: the screens have all been seen by then. The walk rests on the same Home after
// it and after its last action, and those two samples are compared.
constexpr int c_GrowthFrom = 1000;
constexpr const char* c_DeviceId = "5a3c1f00e2b84d6e9a7b0c1d2e3f4a5b";

/// Runs the walker in a process of its own on the display, and gives its standard output.
std::string RunWalker(const std::vector<std::string>& arguments, const std::string& display) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("Cannot start the walker");
    }
    std::vector<char*> argv{const_cast<char*>("bench_use")};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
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
    char buffer[4096];
    for (ssize_t count = 0; (count = read(output[0], buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    int status = 0;
    waitpid(process, &status, 0);
    if (process < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(
            fmt::format("The walker failed: {}", text.substr(text.size() - std::min<std::size_t>(text.size(), 2000))));
    }
    return text;
}

int Run() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("bench_use_{}", getpid());
    const Testing::StandIns standIns;
    standIns.Command(fmt::format("backend link {}", c_DeviceId));
    const BenchSupport::VirtualDisplay display;
    const int actions = std::max(c_Actions.Get(), c_GrowthFrom + 1);
    const std::string text = RunWalker(
        {"--use.walker=true", fmt::format("--use.actions={}", actions), fmt::format("--use.seed={}", c_Seed.Get()),
         fmt::format("--use.census={}", c_Census.Get()), fmt::format("--device.id={}", c_DeviceId),
         "--settings=" + (standIns.Folder() / "app.settings").string(),
         "--folders.persistent=" + (data / "phone").string()},
        display.Name());
    std::map<int, double> samples;
    std::map<int, double> settled;
    std::map<std::string, std::map<int, int>> gpu;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        int action = 0;
        words >> kind >> action;
        if (kind == "sample") {
            words >> samples[action];
        } else if (kind == "settled") {
            words >> settled[action];
        } else if (kind == "gpu") {
            std::string name;
            words >> name >> gpu[name][action];
        }
    }
    if (!settled.contains(c_GrowthFrom) || !settled.contains(actions) || samples.empty()) {
        throw std::runtime_error("The walker did not report its memory");
    }
    double peak = 0.0;
    for (const std::map<int, double>* taken : {&samples, &settled}) {
        for (const auto& [action, megabytes] : *taken) {
            peak = std::max(peak, megabytes);
        }
    }
    fmt::print("use_actions {}\n", actions);
    fmt::print("use_memory_peak_mb {:.1f}\n", peak);
    fmt::print("use_memory_growth_mb {:.1f}\n", settled.at(actions) - settled.at(c_GrowthFrom));
    fmt::print("use_memory_settled_mb {:.1f}\n", settled.at(c_GrowthFrom));
    fmt::print("use_memory_first_mb {:.1f}\n", samples.begin()->second);
    for (const auto& [name, counts] : gpu) {
        fmt::print("use_gpu_{}_growth {}\n", name, counts.at(actions) - counts.at(c_GrowthFrom));
    }
    std::filesystem::remove_all(data);
    return 0;
}

}  // namespace
}  // namespace UseBench

int main(int argc, char** argv) {
    // Before any thread starts, as each thread keeps its own rights.
    BenchSupport::DropRealtimePrivileges();
    if (const auto exitCode =
            Engine::Settings::ApplyCommandLine(argc, argv, "Measures the memory of long use").exitCode) {
        return *exitCode;
    }
    Engine::Log::SetEcho(false);
    if (UseBench::c_Walker.Get()) {
        return UseBench::RunRandomUse({.Actions = UseBench::c_Actions.Get(),
                                       .Seed = static_cast<unsigned>(UseBench::c_Seed.Get()),
                                       .GrowthFrom = UseBench::c_GrowthFrom,
                                       .Census = UseBench::c_Census.Get()});
    }
    int exitCode = 0;
    try {
        exitCode = UseBench::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    Engine::ResetProcessState();
    return exitCode;
}
