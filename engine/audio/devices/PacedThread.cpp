#include "engine/audio/devices/PacedThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace Engine::Audio {

PacedThread::PacedThread(double periodSeconds, std::function<void()> work)
    : m_Thread([periodSeconds, work = std::move(work)](const std::stop_token& stop) {
          using Clock = std::chrono::steady_clock;
          const std::chrono::duration<double> period(periodSeconds);
          RaiseThreadPriority();
          auto due = Clock::now() + period;
          while (!stop.stop_requested()) {
              std::this_thread::sleep_until(due);
              if (Clock::now() - due > std::chrono::milliseconds(500)) {
                  due = Clock::now();
              }
              work();
              due += period;
          }
      }) {}

void RaiseThreadPriority() {
    thread_local bool asked = false;
    if (std::exchange(asked, true)) {
        return;
    }
    const sched_param realTime{.sched_priority = 10};
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) != 0) {
        setpriority(PRIO_PROCESS, gettid(), -15);
    }
}

}  // namespace Engine::Audio
