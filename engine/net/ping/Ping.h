#pragma once

#include <chrono>
#include <string>

namespace Engine {

/// One reachability probe of an IPv4 host, made without any privilege: a small name-service query in a UDP datagram
/// to port 53 of the host. Any answer counts, a refusal of the port too, since it proves that the host is there and
/// says how long the way took. Polled by its owner, usually once per frame; nothing blocks and no thread is started.
/// One thread at a time.
class Ping {
public:
    /// Sends at once. An address that does not parse, or a datagram that cannot leave, makes a ping that is done with
    /// a negative time.
    explicit Ping(const std::string& address);
    ~Ping();

    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& Ip() const { return m_Address; }
    /// Reads the socket when the answer has not come yet.
    bool IsDone();
    /// Milliseconds until the answer; -1 while waiting and for a failed ping.
    int Time() const { return m_Time; }

private:
    void Finish(bool answered);

    std::string m_Address;
    int m_Socket = -1;
    std::chrono::steady_clock::time_point m_SentAt;
    bool m_Done = false;
    int m_Time = -1;
};

}  // namespace Engine
