#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace BenchSupport {
class CaptureFeed;
}

namespace Engine::Audio {
class RecordDriver;
class SystemDevices;
}  // namespace Engine::Audio

namespace VoiceBench {

/// The floor that the app's path is measured against: the same capture device, opened through the same driver and
/// in the same format as the app opens it, whose callback sends each block as it comes to a loopback socket, where a
/// thread of this takes it. Runs from construction to destruction, beside the app. Main thread only.
class FloorLoop {
public:
    explicit FloorLoop(const BenchSupport::CaptureFeed& feed);
    ~FloorLoop();
    FloorLoop(const FloorLoop&) = delete;
    FloorLoop& operator=(const FloorLoop&) = delete;

    /// From a sample entering the capture device to its block's arrival at the socket, for every 32nd sample. Only
    /// once this has ended.
    const std::vector<double>& DelayMilliseconds() const { return m_Delays; }

private:
    void Receive();

    const BenchSupport::CaptureFeed& m_Feed;
    int m_Sender = -1;
    int m_Receiver = -1;
    std::unique_ptr<Engine::Audio::SystemDevices> m_Devices;
    std::unique_ptr<Engine::Audio::RecordDriver> m_Microphone;
    std::vector<double> m_Delays;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace VoiceBench
