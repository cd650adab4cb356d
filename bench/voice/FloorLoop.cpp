/*
 * Times how long captured samples take to reach a loopback UDP socket. The driver's callback thins
 * each block to every 32nd sample and sends them as one datagram; a thread receives it, asks the
 * feed which frame each value came from, and keeps the delay in milliseconds. That thread starts
 * before the microphone opens and is joined only after it closes.
 */
#include "bench/voice/FloorLoop.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <span>
#include <stdexcept>

#include "bench/support/CaptureFeed.h"
#include "bench/voice/Figures.h"
#include "engine/audio/devices/SystemDevices.h"
#include "engine/audio/mixer/MixFormat.h"

namespace VoiceBench {
namespace {

/// Every 32nd sample of a block.
using Datagram = std::array<float, Engine::Audio::c_BlockFrames / c_DelayEvery>;

}  // namespace

FloorLoop::FloorLoop(const BenchSupport::CaptureFeed& feed)
    : m_Feed(feed),
      m_Sender(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
      m_Receiver(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
      m_Devices(std::make_unique<Engine::Audio::SystemDevices>()) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const socketAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // Makes recv give up after 100 ms, without which Receive would not see m_Stopping once
    // datagrams cease, and join would hang.
    const timeval patience{0, 100'000};
    setsockopt(m_Receiver, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    // Port 0 lets the kernel pick a free port, which getsockname writes back into the address for
    // connect, so the order of these calls matters.
    if (bind(m_Receiver, socketAddress, size) != 0 || getsockname(m_Receiver, socketAddress, &size) != 0 ||
        connect(m_Sender, socketAddress, size) != 0) {
        throw std::runtime_error("Cannot open the floor's loopback sockets");
    }
    std::vector<std::unique_ptr<Engine::Audio::RecordDriver>> microphones = m_Devices->Microphones();
    if (microphones.empty()) {
        throw std::runtime_error("The floor finds no capture device");
    }
    m_Microphone = std::move(microphones.front());
    m_Thread = std::thread(&FloorLoop::Receive, this);
    const int sender = m_Sender;
    const bool opened = m_Microphone->Open(Engine::Audio::c_MixRate, 1, [sender](std::span<const float> samples) {
        Datagram datagram{};
        std::size_t count = 0;
        // A block of 100 samples gives those at 0, 32, 64 and 96, as far as the array has room.
        for (; count < datagram.size() && count * c_DelayEvery < samples.size(); ++count) {
            datagram[count] = samples[count * c_DelayEvery];
        }
        send(sender, datagram.data(), count * sizeof(float), 0);
    });
    if (!opened) {
        // The destructor does not run when the constructor throws, and destroying a thread that is
        // still joinable terminates the process.
        m_Stopping = true;
        m_Thread.join();
        throw std::runtime_error("The floor cannot open the capture device");
    }
}

FloorLoop::~FloorLoop() {
    m_Microphone->Close();
    m_Stopping = true;
    m_Thread.join();
    close(m_Sender);
    close(m_Receiver);
}

void FloorLoop::Receive() {
    Datagram datagram{};
    while (!m_Stopping) {
        const ssize_t bytes = recv(m_Receiver, datagram.data(), sizeof(datagram), 0);
        if (bytes <= 0) {
            continue;
        }
        // One arrival time serves the whole datagram, so the earlier samples of a block show the
        // longer delays.
        const double now = BenchSupport::MonotonicSeconds();
        for (std::size_t index = 0; index < static_cast<std::size_t>(bytes) / sizeof(float); ++index) {
            const double place = BenchSupport::Ramp::FrameOf(datagram[index]);
            const std::int64_t frame = m_Feed.LatestFrameLike(place, now);
            if (frame >= 0) {
                m_Delays.push_back(1000.0 * (now - m_Feed.EntryTime(frame)));
            }
        }
    }
}

}  // namespace VoiceBench
