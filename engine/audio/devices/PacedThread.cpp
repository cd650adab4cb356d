/*
 * Calls the work against a due time that moves on by exactly one period, so that late wakes do not
 * add up.
 */
#include "engine/audio/devices/PacedThread.h"

#include <chrono>
#include <utility>

#include "engine/core/threads/ThreadPriority.h"

namespace Engine::Audio {

PacedThread::PacedThread(double periodSeconds, std::function<void()> work)
    : m_Thread([periodSeconds, work = std::move(work)](const std::stop_token& stop) {
          using Clock = std::chrono::steady_clock;
          const std::chrono::duration<double> period(periodSeconds);
          RaiseThreadPriority();
          auto due = Clock::now() + period;
          while (!stop.stop_requested()) {
              std::this_thread::sleep_until(due);
              // A lag of up to 500 ms is made up by calls without sleep between; a longer one
              // restarts the schedule from now.
              if (Clock::now() - due > std::chrono::milliseconds(500)) {
                  due = Clock::now();
              }
              work();
              due += period;
          }
      }) {}

}  // namespace Engine::Audio
