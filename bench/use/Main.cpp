// What long use costs in memory: the app in its window, signed in to the stand-ins and linked to the console's
// account, used at random through every screen it reaches, singing to the console now and then, for thousands of
// actions, in three walks side by side: one that keeps to the 2025 edition, one that keeps to the 2024 edition, and
// one that switches between them. For each, the whole process's proportional set size at its true peak, and the growth
// of its private pages from the thousandth action to the last.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Privileges.h"
#include "bench/use/RandomUse.h"
#include "bench/use/Walker.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"

namespace UseBench {
namespace {

const Engine::Setting<bool> c_Walker{"use.walker", false, "Run as the walker, in a window (the bench starts it)"};
const Engine::Setting<std::string> c_Walks{
    "use.walks", "2025,2024,mixed", "The walks, side by side: 2025 and 2024 keep to that edition, mixed switches"};
const Engine::Setting<std::string> c_Walk{"use.walk", "2025", "The walker's walk (the bench sets it)"};
const Engine::Setting<std::string> c_Code{"use.code", "", "The console's pairing code (the bench sets it)"};
const Engine::Setting<int> c_Actions{"use.actions", 3000, "Actions of each walk"};
const Engine::Setting<int> c_Seed{"use.seed", 93001, "Seed of the walks' random choices"};
const Engine::Setting<bool> c_Census{"use.census", false, "Print the living objects by type with each sample"};

// The action from which growth counts: the screens have all been seen by then. The walk rests on the same Home after
// it and after its last action, and those two samples are compared.
const Engine::Setting<int> c_GrowthFrom{"use.from", 1000, "The action from which growth counts"};
constexpr const char* c_DeviceId = "5a3c1f00e2b84d6e9a7b0c1d2e3f4a5b";

/// A sample of the walker: its private pages and its proportional set size, in MB.
struct Reading {
    double Private = 0.0;
    double Proportional = 0.0;
};

/// What a walker printed.
struct WalkReport {
    std::map<int, Reading> Samples;
    std::map<int, Reading> Settled;
    std::map<std::string, std::map<int, int>> Gpu;
    int Songs = 0;
    int SongsFailed = 0;
};

WalkReport ReadReport(const std::string& text) {
    WalkReport report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        int action = 0;
        words >> kind >> action;
        if (kind == "sample") {
            Reading& sample = report.Samples[action];
            words >> sample.Private >> sample.Proportional;
        } else if (kind == "settled") {
            Reading& sample = report.Settled[action];
            words >> sample.Private >> sample.Proportional;
        } else if (kind == "gpu") {
            std::string name;
            words >> name >> report.Gpu[name][action];
        } else if (kind == "song") {
            ++report.Songs;
        } else if (kind == "song_failed") {
            ++report.SongsFailed;
        }
    }
    return report;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string name; std::getline(words, name, ',');) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

/// Waits for a walk's end and prints its figures, adding its peak and growth to the worst. Throws when it failed.
void PrintWalk(const std::string& walk, Walker& walker, int from, int actions, double& worstPeak, double& worstGrowth) {
    const std::string text = walker.Finish();
    const WalkReport report = ReadReport(text);
    const std::string name = "use_" + walk;
    if (!report.Settled.contains(from) || !report.Settled.contains(actions) || report.Samples.empty()) {
        throw std::runtime_error(fmt::format("The walk {} did not report its memory", walk));
    }
    if (report.Songs == 0) {
        throw std::runtime_error(fmt::format("The walk {} never sang", walk));
    }
    const double voice = walker.VoiceSeconds();
    if (voice <= 0.0) {
        throw std::runtime_error(fmt::format("The console never heard the walk {}", walk));
    }
    const double peak = walker.PeakMegabytes();
    const double growth = report.Settled.at(actions).Private - report.Settled.at(from).Private;
    worstPeak = std::max(worstPeak, peak);
    worstGrowth = std::max(worstGrowth, growth);
    fmt::print("{}_memory_peak_mb {:.1f}\n", name, peak);
    fmt::print("{}_memory_growth_mb {:.1f}\n", name, growth);
    fmt::print("{}_memory_settled_mb {:.1f}\n", name, report.Settled.at(from).Private);
    fmt::print("{}_memory_first_mb {:.1f}\n", name, report.Samples.begin()->second.Private);
    fmt::print("{}_memory_settled_pss_mb {:.1f}\n", name, report.Settled.at(from).Proportional);
    fmt::print("{}_songs {}\n", name, report.Songs);
    fmt::print("{}_songs_failed {}\n", name, report.SongsFailed);
    fmt::print("{}_voice_heard_s {:.1f}\n", name, voice);
    for (const auto& [kind, counts] : report.Gpu) {
        fmt::print("{}_gpu_{}_growth {}\n", name, kind, counts.at(actions) - counts.at(from));
    }
}

int Run() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("bench_use_{}", getpid());
    const int from = c_GrowthFrom.Get();
    const int actions = std::max(c_Actions.Get(), from + 1);
    const std::vector<std::string> walks = Split(c_Walks.Get());
    std::vector<std::unique_ptr<Walker>> walkers;
    for (const std::string& walk : walks) {
        if (walk != "2025" && walk != "2024" && walk != "mixed") {
            throw std::runtime_error(fmt::format("No walk is called \"{}\"", walk));
        }
        walkers.push_back(std::make_unique<Walker>(
            std::vector<std::string>{"--use.walk=" + walk, fmt::format("--use.actions={}", actions),
                                     fmt::format("--use.from={}", from), fmt::format("--use.seed={}", c_Seed.Get()),
                                     fmt::format("--use.census={}", c_Census.Get())},
            c_DeviceId, data / walk));
    }
    double worstPeak = 0.0;
    double worstGrowth = -1e9;
    fmt::print("use_actions {}\n", actions);
    std::vector<std::string> failures;
    for (std::size_t index = 0; index < walks.size(); ++index) {
        // A walk that failed does not hide the figures of the others.
        try {
            PrintWalk(walks[index], *walkers[index], from, actions, worstPeak, worstGrowth);
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("{}: {}", walks[index], error.what()));
        }
    }
    if (!failures.empty()) {
        for (const std::string& failure : failures) {
            fmt::print(stderr, "{}\n", failure);
        }
        throw std::runtime_error(fmt::format("{} of the walks failed", failures.size()));
    }
    fmt::print("use_memory_peak_mb {:.1f}\n", worstPeak);
    fmt::print("use_memory_growth_mb {:.1f}\n", worstGrowth);
    walkers.clear();
    std::filesystem::remove_all(data);
    return 0;
}

/// The walker's plan, from its settings.
WalkPlan PlanOfTheWalker() {
    const std::string walk = c_Walk.Get();
    return {.Actions = c_Actions.Get(),
            .Seed = static_cast<unsigned>(c_Seed.Get()),
            .Edition = walk == "2024" ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025,
            .Switches = walk == "mixed",
            .PairingCode = c_Code.Get(),
            .GrowthFrom = c_GrowthFrom.Get(),
            .Census = c_Census.Get()};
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
        return UseBench::RunRandomUse(UseBench::PlanOfTheWalker());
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
