#include "bench/use/Walker.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace UseBench {
namespace {

constexpr auto c_SampleInterval = std::chrono::milliseconds(50);
constexpr int c_ConsoleMicrophones = 4;
constexpr double c_ConsoleRate = 48000.0;

/// The proportional set size of a process, in kilobytes; 0 once it has ended.
long ProportionalKilobytes(pid_t process) {
    FILE* rollup = std::fopen(fmt::format("/proc/{}/smaps_rollup", process).c_str(), "r");
    if (rollup == nullptr) {
        return 0;
    }
    char line[256];
    long kilobytes = 0;
    // Stops at the first line with a number after "Pss:", so "Pss:   2048 kB" gives 2048. Longer
    // names such as "Pss_Anon:" do not match, and without a match the result stays 0.
    while (std::fgets(line, sizeof(line), rollup) != nullptr && std::sscanf(line, "Pss: %ld kB", &kilobytes) != 1) {
    }
    std::fclose(rollup);
    return kilobytes;
}

}  // namespace

Walker::Walker(const std::vector<std::string>& arguments, const std::string& deviceId,
               const std::filesystem::path& data) {
    m_StandIns.Command(fmt::format("backend link {}", deviceId));
    // The sound server names itself in this process's environment, which the walker inherits below.
    m_Sound = std::make_unique<BenchSupport::SoundServer>();
    m_Microphone = std::make_unique<BenchSupport::CaptureFeed>(m_Sound->SourcePipe(), false);
    m_Output = std::make_unique<BenchSupport::OutputPace>(m_Sound->SinkPipe());

    std::vector<std::string> all = arguments;
    all.push_back("--use.walker=true");
    all.push_back("--use.code=" + m_StandIns.PairingCode());
    all.push_back(fmt::format("--device.id={}", deviceId));
    all.push_back("--settings=" + (m_StandIns.Folder() / "app.settings").string());
    all.push_back("--folders.persistent=" + data.string());
    std::vector<char*> argv{const_cast<char*>("bench_use")};
    for (std::string& argument : all) {
        // These pointers lead into the strings of `all`, which must not change from here until the
        // exec.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int output[2];
    // The exec closes both ends in the child, because of O_CLOEXEC; the copy that dup2 puts on its
    // standard output does not carry the flag and stays open.
    if (pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("Cannot start the walker");
    }
    m_Process = fork();
    if (m_Process == 0) {
        dup2(output[1], STDOUT_FILENO);
        setenv("DISPLAY", m_Display.Name().c_str(), 1);
        execv("/proc/self/exe", argv.data());
        // Reached only when the exec fails; `Finish` then reports the nonzero status as a failed
        // walk.
        _exit(127);
    }
    // The reader sees the end of the output only when no write end is left open, so keeping this
    // one would make `Finish` wait forever.
    close(output[1]);
    m_Pipe = output[0];
    if (m_Process < 0) {
        throw std::runtime_error("Cannot start the walker");
    }
    m_Reader = std::thread([this] {
        char buffer[4096];
        for (ssize_t count = 0; (count = read(m_Pipe, buffer, sizeof(buffer))) > 0;) {
            m_Text.append(buffer, static_cast<std::size_t>(count));
        }
    });
    m_Sampler = std::thread([this] { SamplePeak(); });
}

Walker::~Walker() {
    if (m_Process > 0 && !m_Ended) {
        kill(m_Process, SIGTERM);
        try {
            Finish();
        } catch (const std::exception&) {
            // Ended early, on the way out of a failed bench.
        }
    }
}

void Walker::SamplePeak() {
    while (!m_Ended) {
        m_PeakKilobytes = std::max(m_PeakKilobytes.load(), ProportionalKilobytes(m_Process));
        std::this_thread::sleep_for(c_SampleInterval);
    }
}

double Walker::VoiceSeconds() const {
    long long samples = 0;
    for (int microphone = 1; microphone <= c_ConsoleMicrophones; ++microphone) {
        samples += std::stoll(m_StandIns.Command(fmt::format("console samples {}", microphone)));
    }
    // The microphones are added up: 48000 samples on each of two give 2.0 seconds, even if they
    // were heard at the same time.
    return static_cast<double>(samples) / c_ConsoleRate;
}

std::string Walker::Finish() {
    // This returns when the walker's output has closed, and only after it may `m_Text` be read
    // here.
    m_Reader.join();
    close(m_Pipe);
    // Before the process is reaped, so that the sampler never reads another process that takes its number.
    m_Ended = true;
    m_Sampler.join();
    int status = 0;
    waitpid(m_Process, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format(
            "The walker failed: {}", m_Text.substr(m_Text.size() - std::min<std::size_t>(m_Text.size(), 2000))));
    }
    return m_Text;
}

}  // namespace UseBench
