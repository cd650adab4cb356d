/*
 * Plays a continuous tone into a sink from a thread that sleeps between bursts. Open starts that
 * thread after closing an earlier one; Close clears the open flag, wakes the thread and joins it,
 * so no sink call follows its return.
 */
#include "tests/link/screens/BurstMicrophone.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Testing {
namespace {

constexpr int c_BlockFrames = 256;
constexpr float c_Amplitude = 0.5f;
constexpr double c_Frequency = 440.0;

}  // namespace

BurstMicrophone::~BurstMicrophone() {
    BurstMicrophone::Close();
}

Engine::Audio::RecordDriverInfo BurstMicrophone::Info() const {
    return {"Burst microphone", c_Rate, 1, true};
}

bool BurstMicrophone::Open(int rate, int channels, Sink sink) {
    Close();
    if (rate != c_Rate || channels < 1) {
        return false;
    }
    m_Open = true;
    m_Thread = std::thread([this, channels, sink = std::move(sink)] { Deliver(sink, channels); });
    return true;
}

void BurstMicrophone::Close() {
    {
        // Changing the flag under the mutex keeps the wake-up from falling between the thread's
        // check and its sleep.
        const std::lock_guard lock(m_Mutex);
        m_Open = false;
    }
    m_Closing.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void BurstMicrophone::Deliver(const Sink& sink, int channels) {
    const auto burst = std::chrono::milliseconds(1000 * c_BurstFrames / c_Rate);
    std::vector<float> block(static_cast<std::size_t>(c_BlockFrames) * channels);
    auto due = std::chrono::steady_clock::now() + burst;
    std::unique_lock lock(m_Mutex);
    // The device's own pace: the test's clock does not drive it.
    while (!m_Closing.wait_until(lock, due, [this] { return !m_Open; })) {
        // Counted from the last due time, not from now, so a slow sink causes no drift.
        due += burst;
        // Close can take the mutex during a burst, but its join still waits for the burst's end.
        lock.unlock();
        // 24000 is no multiple of 256, so a burst is 94 whole blocks, 24064 frames.
        for (int done = 0; done < c_BurstFrames; done += c_BlockFrames) {
            for (int frame = 0; frame < c_BlockFrames; ++frame) {
                const double phase = 2.0 * std::numbers::pi * c_Frequency * static_cast<double>(m_Frame++) / c_Rate;
                for (int channel = 0; channel < channels; ++channel) {
                    block[frame * channels + channel] = c_Amplitude * static_cast<float>(std::sin(phase));
                }
            }
            sink(block);
            m_Delivered += c_BlockFrames;
        }
        lock.lock();
    }
}

}  // namespace Testing
