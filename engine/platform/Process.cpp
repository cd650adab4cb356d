/*
 * Runs other programs with posix_spawnp, or hands the request to a replacement launcher while one
 * is set. Start first drops the children that have exited, then spawns the new one and keeps a
 * shared reference of its own, so a child whose caller lets go at once is still waited for by a
 * later Start. The list and the replacement share one record in the process state.
 */
#include "engine/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/core/object/ProcessState.h"

namespace Engine {

namespace {

struct ProcessLaunching {
    Process::Launcher Replacement;
    /// Kept until they have exited, so that each is waited for.
    std::vector<std::shared_ptr<Process>> Running;
};

class ChildProcess final : public Process {
public:
    explicit ChildProcess(pid_t id) : m_Id(id) {}

    bool HasExited() override {
        // With WNOHANG, waitpid answers 0 only while the child still runs; its number, or -1 when
        // there is no such child, both count as exited. The flag comes first so that a number
        // already waited for is not asked about again.
        m_Exited = m_Exited || waitpid(m_Id, nullptr, WNOHANG) != 0;
        return m_Exited;
    }

    void Kill() override {
        // Once it was waited for, its number may be another program's.
        if (!HasExited()) {
            kill(m_Id, SIGKILL);
            // Blocks until the kill has taken effect, so that no zombie is left behind.
            waitpid(m_Id, nullptr, 0);
            m_Exited = true;
        }
    }

private:
    pid_t m_Id;
    bool m_Exited = false;
};

// Takes a copy because argv needs writable strings. The pointers lead into that copy, so it must
// stay unchanged until the spawn returns.
pid_t SpawnChild(ProcessStartInfo info) {
    std::vector<char*> arguments{info.FileName.data()};
    for (std::string& argument : info.Arguments) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (info.Hidden) {
        // The child carries these out in the order they were added: output goes to /dev/null
        // first, then errors follow it there.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // A browser must not keep this program's sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t id = 0;
    const int error = posix_spawnp(&id, info.FileName.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + info.FileName);
    }
    return id;
}

}  // namespace

std::shared_ptr<Process> Process::Start(const ProcessStartInfo& info) {
    ProcessLaunching& launching = ProcessState<ProcessLaunching>();
    if (launching.Replacement) {
        return launching.Replacement(info);
    }
    std::erase_if(launching.Running, [](const std::shared_ptr<Process>& process) { return process->HasExited(); });
    return launching.Running.emplace_back(std::make_shared<ChildProcess>(SpawnChild(info)));
}

void Process::SetLauncher(Launcher launcher) {
    ProcessState<ProcessLaunching>().Replacement = std::move(launcher);
}

}  // namespace Engine
