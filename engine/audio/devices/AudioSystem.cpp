/*
 * Owns the mixer, decides what makes it run, and connects record drivers to recordings. In real
 * time blocks are mixed for the output device or, without one, for a clock thread; otherwise Step
 * moves an artificial clock, the drivers and the mixer together. A real-time recording stores
 * samples as its driver delivers them, while a second thread publishes them and feeds the pacer
 * that sets the mixing pace. Shutting down therefore has an order: output, drivers, then that
 * thread.
 */
#include "engine/audio/devices/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/audio/devices/CaptureMixThread.h"
#include "engine/audio/devices/OutputCapture.h"
#include "engine/audio/devices/PacedThread.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/audio/devices/SystemDevices.h"
#include "engine/audio/files/SoundFiles.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/Time.h"

namespace Engine::Audio {
namespace {

const Setting<std::string> c_OutputSetting{"audio.output", "device",
                                           "What drives the mixer: device, clock, frames or stepped"};
const Setting<std::string> c_MicrophoneSetting{"audio.microphone", "",
                                               "A WAV or Ogg file that plays the microphone, looped"};
const Setting<std::string> c_CaptureSetting{"audio.capture", "", "A WAV file that receives everything that is heard"};

// Limits what one long frame can add: after a frame of 100 seconds, 30 seconds are mixed.
constexpr double c_LongestMixedFrame = 30.0;
// Stepped time passes in parts of a block, since a microphone's blocks do not fall together with the mixer's.
constexpr int c_TicksPerBlock = 16;

struct AudioSystemHolder {
    std::unique_ptr<AudioSystem> System;
};

const FrameHook c_AudioFrameHook(FramePhase::Begin, [] {
    // Looks at the holder instead of calling Instance, so that a program without sound does not
    // create the system here.
    if (const auto& system = ProcessState<AudioSystemHolder>().System) {
        system->Update(Time::UnscaledDelta());
    }
});

const BeforeProcessReset c_HaltAudio([] {
    if (const auto& system = ProcessState<AudioSystemHolder>().System) {
        system->Halt();
    }
});

OutputMode ConfiguredOutputMode() {
    const std::string name = c_OutputSetting.Get();
    const std::optional<OutputMode> mode = ParseEnum<OutputMode>(name, true);
    if (!mode) {
        Log::Error(fmt::format("audio.output cannot be \"{}\"; using the device", name));
    }
    return mode.value_or(OutputMode::Device);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts the calling thread alone, so only two readings from the same thread may be subtracted.
double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

AudioSystem& AudioSystem::Instance() {
    auto& system = ProcessState<AudioSystemHolder>().System;
    if (!system) {
        system = std::make_unique<AudioSystem>();
    }
    return *system;
}

Mixer& MainMixer() {
    return AudioSystem::Instance().GetMixer();
}

// The mixer's clock is chosen once, here: the steady clock in real time, else the stepped time
// that Step moves. Members are initialised in the order of their declaration, so m_SteppedTime
// must be declared before m_Mixer.
AudioSystem::AudioSystem()
    : m_Mode(ConfiguredOutputMode()),
      m_Mixer([realTime = IsRealTime(), stepped = m_SteppedTime] { return realTime ? SteadySeconds() : *stepped; }) {
    // Opened before the output starts, so that the capture receives the first block too.
    if (const std::string path = c_CaptureSetting.Get(); !path.empty()) {
        Log::Guarded([&] { m_Capture = std::make_unique<OutputCapture>(path); });
    }
    if (IsRealTime()) {
        StartOutput();
    }
}

AudioSystem::~AudioSystem() {
    Halt();
}

// Both the reset hook and the destructor come here, so each step must bear being repeated. The
// output ends first, so no block is asked for while the recordings are taken down; RecordStop
// still needs the capture thread to drain it.
void AudioSystem::Halt() {
    m_ClockThread.reset();
    if (m_Devices) {
        m_Devices->CloseOutput();
    }
    // Goes over the slots already present: with none, RecordStop would make RecordDriverCount
    // search for microphones during the shutdown.
    for (int driver = 0; driver < std::ssize(m_Drivers); ++driver) {
        RecordStop(driver);
    }
    // No device delivers any more.
    m_CaptureMixing.reset();
}

void AudioSystem::StartOutput() {
    if (m_Mode == OutputMode::Device) {
        if (Devices().OpenOutput([this](Block& block) { MixInRealTime(block); })) {
            return;
        }
        Log::Info("There is no sound output; the mixer runs from the clock");
    }
    // Mixes blocks that nobody hears, so that sounds, recordings and the capture file still move
    // on. The mode stays as configured.
    m_ClockThread = std::make_unique<PacedThread>(c_BlockSeconds, [this] {
        Block unheard;
        MixInRealTime(unheard);
    });
}

void AudioSystem::MixInRealTime(Block& block) {
    // Mixes here only when the pacer does not take care of the block.
    if (!m_Pacer.Play(block)) {
        Mix(block);
    }
}

void AudioSystem::Mix(Block& block, std::optional<double> time) {
    const double cpuBefore = ThreadCpuSeconds();
    m_Mixer.Mix(block, time);
    if (m_Capture) {
        m_Capture->Append(block);
    }
    // Includes the time spent on the capture file. The sum is atomic, since blocks may be mixed on
    // different threads.
    m_MixerCpuSeconds.fetch_add(ThreadCpuSeconds() - cpuBefore);
}

std::vector<float> AudioSystem::Step(int blocks) {
    // In real time other threads mix, and a step from here would run beside them.
    if (IsRealTime()) {
        throw std::logic_error("The mixer cannot be stepped while it runs in real time");
    }
    std::vector<float> output;
    Block block;
    for (int i = 0; i < blocks; ++i) {
        // The clock moves before the drivers, so samples written in a tick carry the time of its
        // end. After 16 ticks exactly one block has passed, and it is mixed.
        for (int tick = 0; tick < c_TicksPerBlock; ++tick) {
            *m_SteppedTime += c_BlockSeconds / c_TicksPerBlock;
            for (const DriverSlot& slot : m_Drivers) {
                slot.Driver->Advance(c_BlockSeconds / c_TicksPerBlock);
            }
        }
        Mix(block);
        output.insert(output.end(), block.begin(), block.end());
    }
    return output;
}

void AudioSystem::Update(double seconds) {
    if (m_Mode == OutputMode::Frames) {
        m_UnmixedSeconds += std::min(seconds, c_LongestMixedFrame);
        // Only whole blocks are mixed and the rest is carried over: with 2.5 blocks due, 2 are
        // mixed and half a block waits for the next frame.
        const auto blocks = static_cast<int>(m_UnmixedSeconds / c_BlockSeconds);
        m_UnmixedSeconds -= blocks * c_BlockSeconds;
        Step(blocks);
    }
    if (m_Capture) {
        m_Capture->Flush();
    }
}

SystemDevices& AudioSystem::Devices() {
    // Created on first need, so that stepped mixing without a microphone does not touch the
    // system's devices.
    if (!m_Devices) {
        m_Devices = std::make_unique<SystemDevices>();
    }
    return *m_Devices;
}

void AudioSystem::FindDrivers() {
    // A configured file takes the place of the system's microphones. If it cannot be loaded there
    // is no driver at all, and the next count tries again.
    if (const std::filesystem::path file = c_MicrophoneSetting.Get(); !file.empty()) {
        std::shared_ptr<SampleSound> sound;
        if (const Result result = LoadSound(file, sound); result != Result::Ok) {
            Log::Error(fmt::format("Cannot use {} as the microphone: {}", file.string(), ToString(result)));
            return;
        }
        AddRecordDriver(std::make_unique<PlaybackMicrophone>(file.filename().string(), sound, IsRealTime()));
    } else if (IsRealTime()) {
        for (auto& microphone : Devices().Microphones()) {
            m_Drivers.push_back({std::move(microphone)});
        }
    }
}

int AudioSystem::RecordDriverCount() {
    // A driver added beforehand also makes the list non-empty, and then no search takes place.
    if (m_Drivers.empty()) {
        FindDrivers();
    }
    return static_cast<int>(m_Drivers.size());
}

// The new driver becomes number 0 and moves the others up by one, so numbers obtained earlier no
// longer fit.
void AudioSystem::AddRecordDriver(std::unique_ptr<RecordDriver> driver) {
    m_Drivers.insert(m_Drivers.begin(), {std::move(driver)});
}

// May search for drivers first. The pointer leads into m_Drivers and holds only until a driver is
// added.
AudioSystem::DriverSlot* AudioSystem::Slot(int driver) {
    return driver >= 0 && driver < RecordDriverCount() ? &m_Drivers[driver] : nullptr;
}

std::optional<RecordDriverInfo> AudioSystem::GetRecordDriverInfo(int driver) {
    const DriverSlot* slot = Slot(driver);
    return slot != nullptr ? std::optional(slot->Driver->Info()) : std::nullopt;
}

Result AudioSystem::RecordStart(int driver, std::shared_ptr<SampleSound> sound, bool loop) {
    DriverSlot* slot = Slot(driver);
    if (slot == nullptr || !sound) {
        return Result::InvalidParameter;
    }
    RecordStop(driver);
    // In real time the capture sets the pace (see CapturePacer), and the recording may keep a short guard meanwhile.
    const double paceGrace = IsRealTime() ? CapturePacer::c_GraceSeconds : 0.0;
    const auto recording = m_Mixer.BeginRecording(sound, loop, paceGrace);
    // Made for the first real-time recording and then kept for later ones until Halt.
    if (IsRealTime() && !m_CaptureMixing) {
        m_CaptureMixing = std::make_unique<CaptureMixThread>([this](const CaptureMixThread::Delivery& delivery) {
            HandleDelivery(*static_cast<Recording*>(delivery.Source), delivery.Frames, delivery.Stored, delivery.Time);
        });
    }
    // In real time the device's thread only stores, and the thread that mixes publishes what it is about to mix: so
    // the mixer finds the recording as it was at the block's delivery, as when it mixed on the device's thread, even
    // while the device runs ahead (as it does at its start, with what the driver had kept).
    CaptureMixThread* const mixing = IsRealTime() ? m_CaptureMixing.get() : nullptr;
    const auto sink = [this, recording, channels = sound->Channels(), mixing,
                       unposted = std::int64_t{0}](std::span<const float> samples) mutable {
        // Taken at the delivery, so that a wait in the queue does not shift the recording's time.
        const double now = m_Mixer.Now();
        if (mixing == nullptr) {
            recording->Write(samples, now);
            return;
        }
        const std::int64_t stored = recording->Store(samples);
        // Samples are interleaved: 960 of them in 2 channels are 480 frames. If the queue refuses
        // a post, the count stays and goes with the next: 480 refused and 480 new are posted as
        // 960.
        unposted += std::ssize(samples) / channels;
        if (mixing->Post({recording.get(), unposted, stored, now})) {
            unposted = 0;
        }
    };
    // Set before the driver opens, since samples may arrive before Open returns. The newest
    // recording takes the pace over from an earlier one.
    if (IsRealTime()) {
        m_Pacer.Begin(sound->Rate());
        m_PacingRecording = recording.get();
    }
    // A failed start is undone in full; the slot's recording stays empty, because it is set only
    // after success.
    if (!slot->Driver->Open(sound->Rate(), sound->Channels(), sink)) {
        EndPacing(*recording);
        recording->Finish();
        WaitForPostedDeliveries();
        return Result::RecordFailed;
    }
    slot->Current = recording;
    return Result::Ok;
}

void AudioSystem::HandleDelivery(Recording& delivered, std::int64_t frames, std::int64_t stored, double time) {
    // A delivery that was on its way when another recording took the pace is not that one's.
    const bool pacing = m_PacingRecording == &delivered;
    if (frames <= 0) {
        delivered.Publish(stored, time);
        return;
    }
    // A delivery may carry the blocks that found the queue full. Each is published right before the block that it
    // makes due is mixed, as if it had come alone: published at once, they would be a jump of the writer, which the
    // channel would skip to, and then wait at, mixing silence into the voice.
    const std::int64_t step =
        std::max<std::int64_t>(1, std::int64_t{c_BlockFrames} * delivered.Target()->Rate() / c_MixRate);
    for (std::int64_t left = frames; left > 0;) {
        const std::int64_t part = std::min(step, left);
        left -= part;
        // With 1000 stored, 250 delivered and a step of 100, this publishes 850, 950 and 1000.
        delivered.Publish(stored - left, time);
        if (pacing) {
            m_Pacer.Captured(part, time);
        }
    }
}

void AudioSystem::EndPacing(const Recording& recording) {
    const Recording* pacing = &recording;
    // Only the recording that holds the pace can end it, so stopping an older one leaves the pace
    // of a newer one alone. The comparison and the change are one atomic step.
    if (m_PacingRecording.compare_exchange_strong(pacing, nullptr)) {
        m_Pacer.End();
    }
}

void AudioSystem::WaitForPostedDeliveries() {
    // What a closed device posted names its recording, which must not go before the deliveries are handled.
    if (m_CaptureMixing) {
        m_CaptureMixing->Drain();
    }
}

Result AudioSystem::RecordStop(int driver) {
    DriverSlot* slot = Slot(driver);
    if (slot == nullptr) {
        return Result::InvalidParameter;
    }
    // The driver closes before the wait, so that nothing new is posted behind it. The slot lets go
    // of the recording last, because the posted deliveries refer to it by plain pointer. Stopping
    // an idle driver is no error.
    if (slot->Current) {
        slot->Current->Finish();
        slot->Driver->Close();
        EndPacing(*slot->Current);
        WaitForPostedDeliveries();
        slot->Current = nullptr;
    }
    return Result::Ok;
}

bool AudioSystem::IsRecording(int driver) {
    const auto recording = GetRecording(driver);
    // A recording that has ended by itself stays in its slot until RecordStop, so having one is
    // not enough.
    return recording && recording->IsRunning();
}

std::uint32_t AudioSystem::RecordPosition(int driver) {
    const DriverSlot* slot = Slot(driver);
    // Zero may mean the very start, no recording or an unknown driver.
    return slot != nullptr && slot->Current ? slot->Current->Position(m_Mixer.Now()) : 0;
}

// The caller shares ownership, so the recording outlives a RecordStop for as long as it is held.
std::shared_ptr<const Recording> AudioSystem::GetRecording(int driver) {
    const DriverSlot* slot = Slot(driver);
    return slot != nullptr ? slot->Current : nullptr;
}

}  // namespace Engine::Audio
