/*
 * Serves HTTP replies that do not end by themselves. The constructor listens on loopback and
 * starts one thread, which accepts a connection, drips to it until the client leaves or the server
 * stops, and then accepts the next. The atomic stop flag and counter are shared with the test's
 * thread.
 */
#include "tests/support/net/DripServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace Testing {
namespace {

constexpr int c_PauseMilliseconds = 200;

}  // namespace

DripServer::DripServer() {
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, so the kernel picks a free one, which getsockname reads back
    // below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(m_Listener, 8);
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Run(); });
}

DripServer::~DripServer() {
    m_Stopping = true;
    // Wakes a thread that is blocked in accept; the flag is set before, so Run and Drip see it
    // when they next check.
    shutdown(m_Listener, SHUT_RDWR);
    close(m_Listener);
    m_Thread.join();
}

std::string DripServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_Port);
}

void DripServer::Run() {
    while (!m_Stopping) {
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        Drip(connection);
        close(connection);
    }
}

void DripServer::Drip(int connection) {
    char request[4096];
    if (recv(connection, request, sizeof request, 0) <= 0) {
        return;
    }
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    while (!m_Stopping) {
        if (send(connection, "[0", 2, MSG_NOSIGNAL) != 2) {
            break;
        }
        // Waits the pause, or less when the client closes meanwhile.
        pollfd closing{.fd = connection, .events = POLLIN};
        // A timeout returns 0 and the drip goes on; readable with nothing to receive means that
        // the client has closed.
        if (poll(&closing, 1, c_PauseMilliseconds) > 0 && recv(connection, request, sizeof request, 0) <= 0) {
            break;
        }
    }
    ++m_Closed;
}

}  // namespace Testing
