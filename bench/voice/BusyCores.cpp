#include "bench/voice/BusyCores.h"

#include <sched.h>

#include <algorithm>

namespace VoiceBench {

namespace {

/// The cores that this process may run on: all of the machine's, unless it was started on some of them only.
int UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    return std::max(1, CPU_COUNT(&cores));
}

}  // namespace

BusyCores::BusyCores() {
    const int cores = UsableCores();
    for (int core = 0; core < cores; ++core) {
        m_Threads.emplace_back([this] {
            volatile unsigned long spins = 0;
            while (!m_Stopping.load(std::memory_order_relaxed)) {
                spins = spins + 1;
            }
        });
    }
}

BusyCores::~BusyCores() {
    m_Stopping = true;
}

}  // namespace VoiceBench
