#include "tests/support/base/BoundedChild.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

namespace Testing {
namespace {

// A sanitizer maps terabytes of shadow memory up front, so its builds set no limit on the address space.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// The address space that the process has mapped, in bytes.
std::size_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmSize:")) {
            return std::stoul(line.substr(7)) * 1024;
        }
    }
    return 0;
}
#endif

void LimitGrowth(std::size_t megabytes) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const rlim_t most = MappedBytes() + megabytes * 1024 * 1024;
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
#else
    static_cast<void>(megabytes);
#endif
}

}  // namespace

ChildEnd RunBounded(const std::function<bool()>& body, std::size_t megabytes, std::chrono::seconds patience) {
    const pid_t child = fork();
    if (child == 0) {
        LimitGrowth(megabytes);
        bool passed = false;
        try {
            passed = body();
        } catch (...) {
            passed = false;
        }
        _exit(passed ? 0 : 1);
    }
    // A watchdog, not a measure: the bodies end in moments, or never.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return ChildEnd::Hung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status)) {
        return ChildEnd::Crashed;
    }
    return WEXITSTATUS(status) == 0 ? ChildEnd::Passed : ChildEnd::Failed;
}

}  // namespace Testing
