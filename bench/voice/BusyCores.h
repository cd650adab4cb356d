#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace VoiceBench {

/// Keeps every core that the bench may run on busy: a thread for each spins at the ordinary priority until this ends.
class BusyCores {
public:
    BusyCores();
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> m_Stopping = false;
    std::vector<std::jthread> m_Threads;
};

}  // namespace VoiceBench
