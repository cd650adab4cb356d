#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace Testing {

/// A bad network on loopback: passes UDP datagrams between one client and a server, loses some and swaps others. Which
/// ones it draws by a seed, the same in every run unless `Reseed` changes it.
class LossyRelay {
public:
    LossyRelay(int serverPort, double lossRate, double swapRate);
    ~LossyRelay();

    /// Where the client should send.
    int Port() const { return m_Port; }
    int Lost() const { return m_Lost; }
    int Swapped() const { return m_Swapped; }
    /// From now on nothing gets through.
    void Cut() { m_Cut = true; }
    /// From now on this share of the datagrams is lost.
    void SetLossRate(double lossRate) { m_LossRate = lossRate; }
    /// From the next datagram on, the draws follow this seed.
    void Reseed(std::uint32_t seed) {
        m_Seed = seed;
        m_Reseeded = true;
    }

private:
    void Run(int serverPort, double swapRate);

    int m_Socket;
    int m_Port = 0;
    std::atomic<int> m_Lost = 0;
    std::atomic<int> m_Swapped = 0;
    std::atomic<double> m_LossRate;
    std::atomic<std::uint32_t> m_Seed = 1;
    std::atomic<bool> m_Reseeded = false;
    std::atomic<bool> m_Cut = false;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Testing
