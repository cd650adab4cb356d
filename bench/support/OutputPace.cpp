#include "bench/support/OutputPace.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "bench/support/CaptureFeed.h"
#include "bench/support/SoundServer.h"

namespace BenchSupport {
namespace {

constexpr int c_FrameBytes = SoundServer::c_SinkChannels * 2;
// The pipe holds about 40 ms, as a sound card's buffer would, rather than the third of a second of a pipe's default.
constexpr int c_PipeBytes = 2048 * c_FrameBytes;

}  // namespace

OutputPace::OutputPace(const std::filesystem::path& sinkPipe)
    : m_Pipe(open(sinkPipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (m_Pipe < 0) {
        throw std::runtime_error("Cannot open the sound server's sink");
    }
    fcntl(m_Pipe, F_SETPIPE_SZ, c_PipeBytes);
    m_Thread = std::thread(&OutputPace::Run, this);
}

OutputPace::~OutputPace() {
    m_Stopping = true;
    m_Thread.join();
    close(m_Pipe);
}

void OutputPace::Run() {
    using Clock = std::chrono::steady_clock;
    std::vector<char> bytes(c_PipeBytes);
    double owed = 0.0;  // bytes
    long taken = 0;
    double last = MonotonicSeconds();
    auto next = Clock::now();
    while (!m_Stopping) {
        next += std::chrono::milliseconds(2);
        std::this_thread::sleep_until(next);
        const double now = MonotonicSeconds();
        owed += (now - last) * SoundServer::c_Rate * m_Speed * c_FrameBytes;
        last = now;
        const auto wanted = std::min(static_cast<std::size_t>(owed), bytes.size());
        const ssize_t count = read(m_Pipe, bytes.data(), wanted);
        // What the server did not have ready, a card would have played as silence without waiting for it.
        owed = count < static_cast<ssize_t>(wanted) ? 0.0 : owed - static_cast<double>(count);
        if (count > 0) {
            taken += count;
            m_Frames = taken / c_FrameBytes;
        }
    }
}

}  // namespace BenchSupport
