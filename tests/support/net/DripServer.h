#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Testing {

/// A web server on loopback that never lets go: it answers each request with a reply without a length, and then
/// sends that body two bytes at a time, a pause between each, for as long as the client stays. Quick enough for any
/// stall limit, it ends only when the client gives up. One connection at a time.
class DripServer {
public:
    DripServer();
    ~DripServer();

    /// "http://127.0.0.1:PORT".
    std::string Url() const;
    /// Connections that the client has closed.
    int Closed() const { return m_Closed; }

private:
    void Run();
    void Drip(int connection);

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<int> m_Closed = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Testing
