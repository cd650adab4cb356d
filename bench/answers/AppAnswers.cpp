#include "bench/answers/AppAnswers.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "bench/support/VirtualDisplay.h"
#include "tests/support/standins/StandIns.h"

namespace AnswersBench {
namespace {

namespace fs = std::filesystem;

constexpr const char* c_DeviceId = "6c1f0e2a9b8d47e3a5f4c2b1d0e9f8a7";
/// From the spoilt answer to the reading of the app's peak: its reading, the splash's least time and Home's entry.
constexpr auto c_Settle = std::chrono::seconds(12);
constexpr auto c_Patience = std::chrono::seconds(60);
constexpr int c_Attempts = 3;

/// What the app keeps of a phone that has chosen the 2025 edition and closed the account popup of Home.
constexpr const char* c_MainSave = R"({"FileRevision":{"Rev":0,"Value":1},"AppVersion":{"Rev":0,"Value":"ZR2025"},)"
                                   R"("KAVRINPopupHome":{"Rev":0,"Value":1}})";

fs::path ProgramFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    throw std::runtime_error("The app has no status");
}

pid_t Start(const std::vector<std::string>& arguments, const std::string& display, const fs::path& log) {
    // What the bench has printed would be printed again by the child.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // What the app logs is kept apart; the figures go to the bench's output.
        const int kept = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(kept, STDOUT_FILENO);
        dup2(kept, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return process;
}

/// Whether a call whose path or body holds `match` has come.
bool Called(const Testing::StandIns& standIns, const std::string& match) {
    for (const auto& call : standIns.Received("web")) {
        if (call.at("path").find(match) != std::string::npos || call.at("body").find(match) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// Whether the app's log names the file.
bool Logged(const fs::path& log, const std::string& file) {
    std::ifstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(file) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// As many single digits as `bytes` hold, in a list: the dearest shape to read.
std::string ManyValues(std::size_t bytes) {
    std::string text = "[";
    text.reserve(bytes);
    while (text.size() + 3 <= bytes) {
        text += "0,";
    }
    return text + "0]";
}

/// One key of the main save whose value is a number of that many digits.
std::string LongValue(std::size_t bytes) {
    const std::string start = R"({"FileRevision":{"Rev":0,"Value":1},"AppVersion":{"Rev":0,"Value":)";
    return start + std::string(bytes - start.size() - 2, '7') + "}}";
}

/// None when the app ended before it asked: now and then its window finds the bench's new X server not yet
/// answering.
std::optional<double> Measure(const Testing::StandIns& standIns, const BenchSupport::VirtualDisplay& display,
                              const AppRun& run, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Saves");
    std::ofstream(folder / "DeviceId") << c_DeviceId;
    std::ofstream(folder / "Saves/MainSave.json") << c_MainSave;
    if (!run.File.empty()) {
        std::ofstream(folder / run.File, std::ios::binary) << run.Text;
    }
    standIns.Command("heal");
    standIns.Command("forget");
    if (!run.Match.empty()) {
        standIns.Command(fmt::format("fail {} digits", run.Match));
    }
    const pid_t app =
        Start({(ProgramFolder() / "app").string(), "--settings", (standIns.Folder() / "app.settings").string(),
               "--folders.persistent=" + folder.string(), "--window.width=540", "--window.height=1170"},
              display.Name(), folder.parent_path() / "bench-app.log");
    // Home comes after the save's load, which follows the sign-in; the song list and the seasons after that.
    const std::string awaited = !run.File.empty()   ? (folder / run.File).string()
                                : run.Match.empty() ? "SeasonsConfig.json"
                                                    : run.Match;
    const fs::path log = folder.parent_path() / "bench-app.log";
    const auto hasCome = [&] { return run.File.empty() ? Called(standIns, awaited) : Logged(log, awaited); };
    const auto giveUp = std::chrono::steady_clock::now() + c_Patience;
    while (!hasCome()) {
        if (waitpid(app, nullptr, WNOHANG) == app) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(app, SIGKILL);
            waitpid(app, nullptr, 0);
            throw std::runtime_error(fmt::format("The app did not ask for {}; its log is {}", awaited,
                                                 (folder.parent_path() / "bench-app.log").string()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(c_Settle);
    const double peak = PeakMegabytes(app);
    kill(app, SIGTERM);
    waitpid(app, nullptr, 0);
    return peak;
}

/// Each run on the same stand-ins and X server, the phone linked to the console's account.
std::vector<AppRun> Run(std::vector<AppRun> runs) {
    const Testing::StandIns standIns;
    standIns.Command(fmt::format("backend link {}", c_DeviceId));
    const BenchSupport::VirtualDisplay display;
    for (AppRun& run : runs) {
        std::optional<double> peak;
        for (int attempt = 0; attempt < c_Attempts && !peak; ++attempt) {
            peak = Measure(standIns, display, run, standIns.Folder() / "bench-app");
        }
        if (!peak) {
            throw std::runtime_error("The app ended before it asked, " + std::to_string(c_Attempts) + " times");
        }
        run.PeakMegabytes = *peak;
    }
    return runs;
}

}  // namespace

std::vector<AppRun> RunTheApp() {
    return Run({
        {"unspoilt", ""},
        {"config", "zr2025/config/Android.json"},
        {"login", "LoginWithAndroidDeviceID"},
        {"cloud", "PostLogin"},
        {"save", "GetUserData"},
        {"songs", "private/zr2025/songs-lists/songs_sub.json"},
        {"seasons", "private/zr2025/config-common/SeasonsConfig.json"},
    });
}

std::vector<AppRun> RunTheAppOnLocalFiles() {
    // Just under the 64 MB that a save may take, and the 16 MB of the kept refused write.
    constexpr std::size_t c_SaveBytes = std::size_t{63} << 20U;
    constexpr std::size_t c_UnsentBytes = std::size_t{15} << 20U;
    return Run({
        {"values", "", "Saves/MainSave.json", ManyValues(c_SaveBytes)},
        {"long_value", "", "Saves/MainSave.json", LongValue(c_SaveBytes)},
        {"unsent_values", "", "UnsentSave2025.json", ManyValues(c_UnsentBytes)},
        {"unsent_long_value", "", "UnsentSave2025.json", LongValue(c_UnsentBytes)},
    });
}

}  // namespace AnswersBench
