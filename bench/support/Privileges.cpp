#include "bench/support/Privileges.h"

#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace BenchSupport {
namespace {

void DropNiceCapability() {
    // Gone from the bounding set, no program that the process runs can get it back.
    prctl(PR_CAPBSET_DROP, CAP_SYS_NICE, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        throw std::runtime_error("Cannot read the process's capabilities");
    }
    const unsigned mask = ~(1u << (CAP_SYS_NICE % 32));
    data[CAP_SYS_NICE / 32].effective &= mask;
    data[CAP_SYS_NICE / 32].permitted &= mask;
    data[CAP_SYS_NICE / 32].inheritable &= mask;
    if (syscall(SYS_capset, &header, data) != 0) {
        throw std::runtime_error("Cannot drop the right to realtime scheduling");
    }
}

/// Whether a new thread can make itself realtime or raise its priority, as the audio threads try to.
bool CanRaiseAThread() {
    bool raised = false;
    std::thread([&raised] {
        const sched_param realTime{.sched_priority = 10};
        raised = pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
        raised = raised || setpriority(PRIO_PROCESS, gettid(), -1) == 0;
    }).join();
    return raised;
}

}  // namespace

void DropRealtimePrivileges() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_RTPRIO, &none);
    setrlimit(RLIMIT_NICE, &none);
    DropNiceCapability();
    if (CanRaiseAThread()) {
        throw std::runtime_error("A thread can still raise its priority");
    }
}

}  // namespace BenchSupport
