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

}  // namespace Engine::Audio
