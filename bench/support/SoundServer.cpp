/*
 * Runs a PulseAudio server as a child process whose files all lie in one fresh temporary folder.
 * The constructor writes the server's script there, forks, and polls until the client socket and
 * both pipes exist; only then does it point this process's environment at the server. So construct
 * it before SDL opens any audio. The destructor ends the child first and removes the folder after,
 * so that the server no longer uses the files being deleted.
 */
#include "bench/support/SoundServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace BenchSupport {
namespace {

using namespace std::chrono_literals;

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_sound_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a folder for the sound server");
    }
    return pattern;
}

/// The modules: a client socket that anyone on the machine may use, and the two pipes.
void WriteScript(const std::filesystem::path& folder) {
    std::ofstream script(folder / "server.pa");
    script << fmt::format("load-module module-native-protocol-unix socket={} auth-anonymous=1\n",
                          (folder / "native").string());
    // One second of sound is 48000 frames of one 4-byte float, 192000 bytes; the sink below comes
    // to the same with two 2-byte channels.
    script << fmt::format(
        "load-module module-pipe-source source_name=bench_microphone file={} format=float32le rate={} channels={}\n",
        (folder / "source").string(), SoundServer::c_Rate, SoundServer::c_SourceChannels);
    script << fmt::format(
        "load-module module-pipe-sink sink_name=bench_speaker file={} format=s16le rate={} channels={}\n",
        (folder / "sink").string(), SoundServer::c_Rate, SoundServer::c_SinkChannels);
    script << "set-default-source bench_microphone\n";
    script << "set-default-sink bench_speaker\n";
}

/// Runs in the child: the server stops with the bench even when the bench is killed.
[[noreturn]] void ExecServer(const std::filesystem::path& folder) {
    // This setting survives the exec below, so it holds for the server itself.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int log = open((folder / "server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const std::string script = "--file=" + (folder / "server.pa").string();
    // No realtime scheduling and no raised priority: the server runs as an ordinary user's would without a helper
    // that grants them.
    execlp("pulseaudio", "pulseaudio", "--daemonize=no", "-n", script.c_str(), "--exit-idle-time=-1", "--disallow-exit",
           "--use-pid-file=no", "--realtime=no", "--high-priority=no", "--log-target=stderr", "--log-level=warning",
           nullptr);
    // Reached only when execlp fails. _exit skips the exit handlers and buffered output copied
    // from the parent, whose polling then sees the child end without waiting out the deadline.
    _exit(127);
}

}  // namespace

SoundServer::SoundServer() : m_Folder(MakeFolder()) {
    WriteScript(m_Folder);
    m_Process = fork();
    if (m_Process < 0) {
        throw std::runtime_error("Cannot start the sound server");
    }
    if (m_Process == 0) {
        ExecServer(m_Folder);
    }
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    const auto isReady = [this] {
        return std::filesystem::exists(m_Folder / "native") && std::filesystem::exists(SourcePipe()) &&
               std::filesystem::exists(SinkPipe());
    };
    while (!isReady() && std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG this gives 0 while the child runs, and its pid once it has ended and been
        // reaped. That pid may be reused, so m_Process is cleared to keep the destructor from
        // signalling it.
        if (waitpid(m_Process, nullptr, WNOHANG) == m_Process) {
            m_Process = 0;
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (!isReady()) {
        std::ifstream log(m_Folder / "server.log");
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        throw std::runtime_error("The sound server did not start (is pulseaudio installed?)\n" + text);
    }
    setenv("PULSE_SERVER", ("unix:" + (m_Folder / "native").string()).c_str(), 1);
    setenv("PULSE_COOKIE", (m_Folder / "cookie").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
}

SoundServer::~SoundServer() {
    if (m_Process > 0) {
        kill(m_Process, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        // The server gets 3 seconds to end by itself. After SIGKILL the wait may block, as that
        // signal can't be ignored.
        while (waitpid(m_Process, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_Process, SIGKILL);
                waitpid(m_Process, &status, 0);
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    // The overload with an error code reports a failed removal without throwing, which would
    // terminate the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

}  // namespace BenchSupport
