#include "engine/core/threads/ThreadPriority.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace Engine {
namespace {

// The kernel's own layout, which glibc does not declare.
struct SchedulingAttributes {
    std::uint32_t Size;
    std::uint32_t Policy;
    std::uint64_t Flags;
    std::int32_t Nice;
    std::uint32_t Priority;
    std::uint64_t Runtime;  // for ordinary threads, the time slice that they ask for
    std::uint64_t Deadline;
    std::uint64_t Period;
};

// The shortest slice that the scheduler grants. A thread that wakes with a shorter slice than the running one's
// takes the processor at once, instead of at the end of that one's slice, which is about 3 ms.
constexpr std::uint64_t c_ShortSliceNanoseconds = 100'000;

}  // namespace

void RaiseThreadPriority() {
    thread_local bool asked = false;
    if (std::exchange(asked, true)) {
        return;
    }
    const sched_param realTime{.sched_priority = 10};
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) != 0) {
        setpriority(PRIO_PROCESS, gettid(), -15);
        AskForPromptWakeUps();
    }
}

void AskForPromptWakeUps() {
    SchedulingAttributes attributes{};
    attributes.Size = sizeof attributes;
    attributes.Policy = SCHED_OTHER;
    // The nice value is part of the attributes: keep the one that the thread has.
    attributes.Nice = getpriority(PRIO_PROCESS, gettid());
    attributes.Runtime = c_ShortSliceNanoseconds;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
}

}  // namespace Engine
