#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/devices/CapturePacer.h"
#include "engine/audio/devices/RecordDriver.h"
#include "engine/audio/mixer/Mixer.h"

namespace Engine::Audio {

class CaptureMixThread;
class OutputCapture;
class PacedThread;
class SystemDevices;

/// What drives the mixer; the setting "audio.output" chooses.
enum class OutputMode {
    Device,   ///< the machine's output device; the clock if there is none
    Clock,    ///< a thread of its own, in real time, heard by nobody
    Frames,   ///< the frame loop, by each frame's length; what tests get
    Stepped,  ///< only AudioSystem::Step
};

/// The process's mixer with its output and its record drivers. It starts on first use, as the "audio.*" settings say.
/// Main thread only.
///
/// In real time, the capture device that records sets the mixer's pace while it delivers (see CapturePacer), and the
/// mix then runs on a thread of the system's own, which each delivery wakes (see CaptureMixThread); the output or the
/// clock sets the pace otherwise.
class AudioSystem {
public:
    static constexpr std::uint32_t c_Version = 10000;  // major * 10000 + minor * 100 + patch
    static constexpr int c_BufferCount = 2;            // blocks between the mixer and the output device

    static AudioSystem& Instance();

    AudioSystem();
    ~AudioSystem();

    Mixer& GetMixer() { return m_Mixer; }
    OutputMode Mode() const { return m_Mode; }

    int RecordDriverCount();
    std::optional<RecordDriverInfo> GetRecordDriverInfo(int driver);
    /// Makes a driver of the caller's own the first one.
    void AddRecordDriver(std::unique_ptr<RecordDriver> driver);

    /// Records into `sound` from its start, in the sound's format. A recording that runs on the driver is ended.
    Result RecordStart(int driver, std::shared_ptr<SampleSound> sound, bool loop);
    Result RecordStop(int driver);
    bool IsRecording(int driver);
    /// The frame up to which the sound is safe to play (see Recording); 0 while nothing is recorded.
    std::uint32_t RecordPosition(int driver);
    /// The driver's recording; null before a start and after a stop.
    std::shared_ptr<const Recording> GetRecording(int driver);

    /// Lets the time of `blocks` blocks pass, and gives their interleaved stereo output. Throws std::logic_error if a
    /// thread drives the mixer.
    std::vector<float> Step(int blocks);
    /// The frame's share of the work: mixing in the Frames mode, and writing the captured output.
    void Update(double seconds);
    /// Ends the mixer's thread and every recording.
    void Halt();

    /// Processor time spent mixing, the callbacks included, on whichever thread mixed.
    double MixerCpuSeconds() const { return m_MixerCpuSeconds; }
    /// Blocks that the output skipped or filled with silence because its clock differs from the capture's.
    std::int64_t OutputBlocksSkipped() const { return m_Pacer.Skipped(); }
    std::int64_t OutputBlocksMissed() const { return m_Pacer.Missed(); }

private:
    struct DriverSlot {
        std::unique_ptr<RecordDriver> Driver;
        std::shared_ptr<Recording> Current;
    };

    bool IsRealTime() const { return m_Mode == OutputMode::Device || m_Mode == OutputMode::Clock; }
    void StartOutput();
    void MixInRealTime(Block& block);
    /// The output or the clock sets the pace again, unless another recording has taken it.
    /// On the capture mixing thread: publishes and mixes what a device delivered, `frames` frames that made `stored`
    /// in all by `time`.
    void HandleDelivery(Recording& delivered, std::int64_t frames, std::int64_t stored, double time);
    void EndPacing(const Recording& recording);
    void WaitForPostedDeliveries();
    void Mix(Block& block, std::optional<double> time = std::nullopt);
    SystemDevices& Devices();
    void FindDrivers();
    DriverSlot* Slot(int driver);

    const OutputMode m_Mode;
    const std::shared_ptr<double> m_SteppedTime = std::make_shared<double>();
    Mixer m_Mixer;
    double m_UnmixedSeconds = 0.0;
    std::atomic<double> m_MixerCpuSeconds = 0.0;
    std::unique_ptr<OutputCapture> m_Capture;
    std::unique_ptr<SystemDevices> m_Devices;
    std::unique_ptr<PacedThread> m_ClockThread;
    std::vector<DriverSlot> m_Drivers;
    CapturePacer m_Pacer{[this](Block& block, double time) { Mix(block, time); }};
    std::atomic<const Recording*> m_PacingRecording = nullptr;
    std::unique_ptr<CaptureMixThread> m_CaptureMixing;  // made at the first recording in real time
};

/// Short for AudioSystem::Instance().GetMixer().
Mixer& MainMixer();

}  // namespace Engine::Audio
