#pragma once

#include <functional>
#include <thread>

namespace Engine::Audio {

/// Stands in for a device's thread: calls a function once per period, on a fixed schedule. Late calls are made up for,
/// unless the whole process was suspended.
class PacedThread {
public:
    PacedThread(double periodSeconds, std::function<void()> work);

private:
    std::jthread m_Thread;
};

/// Asks the system to run the calling thread ahead of ordinary work. A refusal is no error.
void RaiseThreadPriority();

}  // namespace Engine::Audio
