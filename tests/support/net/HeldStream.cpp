/*
 * Relays one connection between a client and a server, and cuts the server's stream off after a
 * set number of bytes. A single thread polls both sockets and goes on reading from the server past
 * that limit, so it still counts the bytes and notices the server's end. It then ends the client's
 * side in the same way, by a reset or an orderly close.
 */
#include "tests/support/net/HeldStream.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace Testing {
namespace {

sockaddr_in LoopbackSocketAddress(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Closes with a reset, as a kernel does for a socket that ends with bytes unread.
void Reset(int connection) {
    // Lingering for zero seconds makes close discard unsent data and send a reset instead of the
    // usual orderly end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(connection);
}

}  // namespace

HeldStream::HeldStream(int serverPort, std::size_t passed) : m_Passed(passed) {
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = LoopbackSocketAddress(0);
    socklen_t size = sizeof address;
    if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_Listener, 1) != 0) {
        throw std::runtime_error("Cannot open the relay's port");
    }
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&HeldStream::Run, this, serverPort);
}

HeldStream::~HeldStream() {
    m_Stopping = true;
    // Wakes a thread that still waits in accept4. The listener is closed only after the join, so
    // the thread cannot meet a reused descriptor number.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
}

void HeldStream::Run(int serverPort) {
    const int client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return;
    }
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = LoopbackSocketAddress(serverPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Reset(client);
        close(server);
        return;
    }
    pollfd waits[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char bytes[16384];
    while (!m_Stopping) {
        // The timeout of 10 ms lets the loop notice the stop flag while both sides are quiet.
        if (poll(waits, 2, 10) <= 0) {
            continue;
        }
        // Tests for any event, since a hangup or an error can come without POLLIN; recv then tells
        // which it is.
        if (waits[0].revents != 0) {
            const ssize_t count = recv(client, bytes, sizeof bytes, 0);
            if (count <= 0) {
                break;
            }
            send(server, bytes, static_cast<std::size_t>(count), MSG_NOSIGNAL);
        }
        if (waits[1].revents != 0) {
            const ssize_t count = recv(server, bytes, sizeof bytes, 0);
            if (count < 0 && errno == ECONNRESET) {
                Reset(client);
                close(server);
                return;
            }
            if (count <= 0) {
                break;
            }
            const std::size_t before = m_FromServer.fetch_add(static_cast<std::size_t>(count));
            // With 100 bytes to pass, 80 seen before and 50 new, min(50, 100 - 80) passes 20. At
            // 130 seen, the inner min makes it 100 - 100 = 0, where a plain unsigned subtraction
            // would wrap around.
            const std::size_t passing =
                std::min(static_cast<std::size_t>(count), m_Passed - std::min(m_Passed, before));
            send(client, bytes, passing, MSG_NOSIGNAL);
        }
    }
    close(client);
    close(server);
}

}  // namespace Testing
