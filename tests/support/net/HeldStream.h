#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace Testing {

/// A TCP relay on loopback in front of a server, for one connection: it passes everything that the client sends, and
/// of the server's bytes only the first `passed`, holding the rest back, so that a test can end the server at a chosen
/// step of a protocol. Once the server has closed or reset its end, the relay does the same to the client's, so that
/// the client sees the server's end where the relay held it.
class HeldStream {
public:
    HeldStream(int serverPort, std::size_t passed);
    ~HeldStream();
    HeldStream(const HeldStream&) = delete;
    HeldStream& operator=(const HeldStream&) = delete;

    int Port() const { return m_Port; }
    /// The bytes that the server has sent so far, passed or held.
    std::size_t FromServer() const { return m_FromServer; }

private:
    void Run(int serverPort);

    int m_Listener = -1;
    int m_Port = 0;
    const std::size_t m_Passed;
    std::atomic<std::size_t> m_FromServer = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Testing
