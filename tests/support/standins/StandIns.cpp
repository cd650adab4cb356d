#include "tests/support/standins/StandIns.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/reflection/Json.h"
#include "engine/net/http/HttpTransfer.h"

namespace Testing {
namespace {

constexpr std::chrono::seconds c_Patience{60};
// Each try of a restart whose console lost its port waits a second: a port is seldom held longer than a test.
constexpr int c_RestartAttempts = 20;

std::filesystem::path MakeStandInsFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "standins-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + c_Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (step) {
            step();
        }
    }
    return true;
}

StandIns::StandIns() : m_Folder(MakeStandInsFolder()) {
    Launch();
}

StandIns::~StandIns() {
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

std::string StandIns::Command(const std::string& line) const {
    // The test may have changed the setting.
    const Engine::SettingOverride trust("net.trusted_certificate", (m_Folder / "certificate.pem").string());
    auto request = Engine::HttpRequest::Post(Url("/control"), line, "text/plain");
    request.Timeout = c_Patience;
    const Engine::HttpResponse response = Engine::HttpTransfer::Fetch(request);
    if (response.Result != Engine::WebResult::Success) {
        throw std::runtime_error(fmt::format("Stand-in command '{}': {} {}", line, response.Error, response.Body));
    }
    return response.Body;
}

std::vector<StandIns::Entry> StandIns::Received(const std::string& kind) const {
    return Engine::Json::FromJson<std::vector<Entry>>(Command("received " + kind));
}

std::vector<StandIns::Entry> StandIns::WaitFor(const std::string& kind, std::size_t count,
                                               const std::function<void()>& step) const {
    std::vector<Entry> entries;
    const auto arrived = [&] {
        entries = Received(kind);
        return entries.size() >= count;
    };
    if (!Eventually(arrived, step)) {
        throw std::runtime_error(fmt::format("The stand-ins got {} of {} '{}'", entries.size(), count, kind));
    }
    return entries;
}

void StandIns::ApplySettings() {
    m_Settings.clear();
    for (const auto& file : std::filesystem::directory_iterator(m_Folder)) {
        if (file.path().extension() == ".settings") {
            ApplySettingsFile(file.path());
        }
    }
}

void StandIns::Kill() {
    if (m_Process == 0) {
        return;
    }
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
    close(m_Input);
    m_Process = 0;
}

void StandIns::Restart() {
    std::string ports;
    std::getline(std::ifstream(m_Folder / "ports.json"), ports, '\0');
    const int console = ConsolePort();
    // The phone goes back to the console's address from the pairing, as it would to a real console, so a console
    // that came back elsewhere would leave it waiting. The other services are found again through the settings.
    // Another test's stand-ins may draw the console's port in the moment that it is free, and keep it a while: the
    // stand-ins are started again on the ports that they had, until the console has its own back.
    for (int attempt = 1;; ++attempt) {
        Kill();
        Launch();
        const int now = ConsolePort();
        if (now == console) {
            return;
        }
        if (attempt == c_RestartAttempts) {
            throw std::runtime_error(
                fmt::format("The restarted console did not get its port {} back in {} tries, and took {} instead",
                            console, attempt, now));
        }
        Kill();
        std::ofstream(m_Folder / "ports.json", std::ios::trunc) << ports;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

Engine::Node StandIns::Ports() const {
    std::string ports;
    std::getline(std::ifstream(m_Folder / "ports.json"), ports, '\0');
    return Engine::Json::Parse(ports);
}

int StandIns::ConsolePort() const {
    const Engine::Node ports = Ports();
    const Engine::Node* console = ports.Find("console");
    return console != nullptr ? console->AsInt() : 0;
}

void StandIns::Launch() {
    const std::filesystem::path ready = m_Folder / "app.settings";
    std::filesystem::remove(ready);

    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "standins";
    const char* arguments[] = {program.c_str(), "--data",           m_Folder.c_str(), "--free-ports",
                               "--quiet",       "--end-with-input", nullptr};
    int input[2] = {-1, -1};
    if (pipe2(input, O_CLOEXEC) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    const int error =
        posix_spawn(&m_Process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    m_Input = input[1];

    bool ended = error != 0;
    const bool settled = ended || Eventually([&] {
                             ended = waitpid(m_Process, nullptr, WNOHANG) != 0;
                             return ended || exists(ready);
                         });
    if (ended || !settled) {
        close(m_Input);
        m_Process = 0;
        throw std::runtime_error(program + " did not start");
    }

    ApplySettings();
    m_BaseUrl = fmt::format("https://127.0.0.1:{}", Ports()["web"].AsInt());
}

void StandIns::ApplySettingsFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find(" = ");
        if (line.starts_with('#') || equals == std::string::npos) {
            continue;
        }
        try {
            m_Settings.emplace_front(line.substr(0, equals), line.substr(equals + 3));
        } catch (const Engine::SettingsError&) {
            // The setting belongs to a layer that this executable does not link.
        }
    }
}

}  // namespace Testing
