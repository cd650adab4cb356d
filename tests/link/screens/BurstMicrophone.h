#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/audio/devices/RecordDriver.h"

namespace Testing {

/// A capture device that hands over its sound in bursts, as a sound server's source with a long fixed latency does:
/// every half second, the last half second of a loud 440 Hz tone at once, in blocks of 256 frames, on a thread of its
/// own. It counts the frames that it delivered, for any thread to read.
class BurstMicrophone : public Engine::Audio::RecordDriver {
public:
    static constexpr int c_Rate = 48000;
    static constexpr int c_BurstFrames = c_Rate / 2;

    ~BurstMicrophone() override;

    Engine::Audio::RecordDriverInfo Info() const override;
    bool Open(int rate, int channels, Sink sink) override;
    void Close() override;

    std::int64_t Delivered() const { return m_Delivered; }

private:
    void Deliver(const Sink& sink, int channels);

    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Closing;
    bool m_Open = false;       // under the mutex
    std::int64_t m_Frame = 0;  // the device's thread, while it runs
    std::atomic<std::int64_t> m_Delivered = 0;
};

}  // namespace Testing
