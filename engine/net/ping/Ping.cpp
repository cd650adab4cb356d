#include "engine/net/ping/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::uint16_t c_NameServicePort = 53;

/// A query for the root zone's name servers: the smallest question that every name server answers.
constexpr std::array<std::uint8_t, 17> c_Query = {
    0x51, 0x42,              // id
    0x01, 0x00,              // recursion desired
    0x00, 0x01,              // one question
    0x00, 0x00, 0x00, 0x00,  // no answers, authorities
    0x00, 0x00,              // nor additions
    0x00,                    // the root name
    0x00, 0x02,              // type NS
    0x00, 0x01,              // class IN
};

}  // namespace

Ping::Ping(const std::string& address) : m_Address(address), m_SentAt(std::chrono::steady_clock::now()) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(c_NameServicePort);
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        Finish(false);
        return;
    }
    m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Socket < 0) {
        Finish(false);
        return;
    }
    // Connected, so that the host's refusal of the port comes back as an error of this socket.
    if (connect(m_Socket, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) != 0 ||
        send(m_Socket, c_Query.data(), c_Query.size(), 0) != static_cast<ssize_t>(c_Query.size())) {
        Finish(false);
    }
}

Ping::~Ping() {
    if (m_Socket >= 0) {
        close(m_Socket);
    }
}

bool Ping::IsDone() {
    if (m_Done) {
        return true;
    }
    std::array<std::uint8_t, 512> answer{};
    const ssize_t received = recv(m_Socket, answer.data(), answer.size(), 0);
    if (received >= 0) {
        Finish(true);
    } else if (errno == ECONNREFUSED) {
        Finish(true);
    } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        Finish(false);
    }
    return m_Done;
}

void Ping::Finish(bool answered) {
    m_Done = true;
    if (answered) {
        const auto elapsed = std::chrono::steady_clock::now() - m_SentAt;
        m_Time = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    } else {
        m_Time = -1;
    }
    if (m_Socket >= 0) {
        close(m_Socket);
        m_Socket = -1;
    }
}

}  // namespace Engine
