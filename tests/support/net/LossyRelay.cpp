/*
 * A worker thread reads datagrams from one loopback socket and sends them on: what comes from the
 * server's port goes to the client, anything else to the server. The constructor binds the socket
 * before it starts the thread; the destructor raises a flag, joins the thread and only then closes
 * the socket that the loop uses. Changes made by a test reach the running loop through atomics.
 */
#include "tests/support/net/LossyRelay.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/threads/ThreadPriority.h"

namespace Testing {
namespace {

struct Datagram {
    sockaddr_in To;
    std::vector<char> Bytes;
};

sockaddr_in LoopbackAddress(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void Forward(int socket, const Datagram& datagram) {
    sendto(socket, datagram.Bytes.data(), datagram.Bytes.size(), 0, reinterpret_cast<const sockaddr*>(&datagram.To),
           sizeof datagram.To);
}

}  // namespace

LossyRelay::LossyRelay(int serverPort, double lossRate, double swapRate)
    : m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), m_LossRate(lossRate) {
    sockaddr_in address = LoopbackAddress(0);
    socklen_t size = sizeof address;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0) {
        throw std::runtime_error("Cannot open the relay's port");
    }
    // Port 0 in the bind lets the system choose a free port, which is read back here.
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&LossyRelay::Run, this, serverPort, swapRate);
}

LossyRelay::~LossyRelay() {
    m_Stopping = true;
    m_Thread.join();
    close(m_Socket);
}

void LossyRelay::Run(int serverPort, double swapRate) {
    // It stands for a network, which forwards a datagram within microseconds however busy the computers are.
    Engine::AskForPromptWakeUps();
    const sockaddr_in server = LoopbackAddress(serverPort);
    sockaddr_in client{};
    std::mt19937 random(m_Seed);
    std::optional<Datagram> held;
    pollfd wait{m_Socket, POLLIN, 0};
    while (!m_Stopping) {
        // The limit of 10 ms lets the loop notice `m_Stopping` even when nothing arrives.
        if (poll(&wait, 1, 10) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t size = sizeof from;
        std::vector<char> bytes(2048);
        const ssize_t count =
            recvfrom(m_Socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (count < 0 || m_Cut) {
            continue;
        }
        bytes.resize(static_cast<std::size_t>(count));
        const bool fromServer = from.sin_port == server.sin_port;
        if (!fromServer) {
            // The client is learnt from its own datagrams, so its port need not be known
            // beforehand.
            client = from;
        }

        Datagram datagram{fromServer ? client : server, std::move(bytes)};
        // Seeding happens on the thread that draws, so the generator needs no lock.
        if (m_Reseeded.exchange(false)) {
            random.seed(m_Seed);
        }
        if (std::bernoulli_distribution(m_LossRate)(random)) {
            ++m_Lost;
        } else if (!held && std::bernoulli_distribution(swapRate)(random)) {
            held = std::move(datagram);
            ++m_Swapped;
        } else {
            Forward(m_Socket, datagram);
            // With A held, B goes out first and A right after it. If B is lost, A waits for a
            // later datagram that gets through.
            if (held) {
                Forward(m_Socket, *held);
                held.reset();
            }
        }
    }
}

}  // namespace Testing
