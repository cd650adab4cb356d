/*
 * Records the microphone into a looping sound, plays that loop through the master group and passes
 * each mixed block to subscribers. The first start builds the loop and the capture processor; each
 * successful start then runs the device and a new channel. After that FixedUpdate trims the
 * playback speed on the main thread, while the mixer thread calls CaptureDSPReadCallback, which
 * raises the raw event and then the mono one. The atomic m_IsRecording links the two threads, and
 * StopMicrophone clears it while holding the mixer.
 */
#include "link/microphone/FModMicrophone.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace QBGame {
namespace {

namespace Audio = Engine::Audio;
namespace Log = Engine::Log;

const Engine::Registered<FModMicrophone> c_FModMicrophoneType;

constexpr std::size_t c_LongestDeviceName = 50;

// Kept in the process state and not in the component, so that handlers can subscribe before an
// instance exists.
struct LiveRecorderStatics {
    Engine::Event<std::span<const float>> OnFloatData;
    Engine::Event<AudioData> OnAudioData;
    Engine::Event<float> OnAudioDataVolume;
    Engine::Event<> OnUnusableMic;
    Engine::Ref<FModMicrophone> s_Instance;
    // Never cleared, so that its running peak covers the life of the process.
    AudioData s_AudioDataBuffer;
};

LiveRecorderStatics& LiveRecorder() {
    return Engine::ProcessState<LiveRecorderStatics>();
}

// Successful steps are logged as warnings too. The result tells the caller whether to go on.
bool LogStep(std::string_view step, Audio::Result result) {
    Log::Warning(fmt::format("QBFMOD - {}: {}", step, Audio::ToString(result)));
    return result == Audio::Result::Ok;
}

}  // namespace

void FModMicrophone::Describe(Engine::TypeBuilder<FModMicrophone>& type) {
    type.Field("CaptureDeviceIndex", &FModMicrophone::CaptureDeviceIndex);
    type.Field("CaptureDeviceName", &FModMicrophone::CaptureDeviceName);
}

Engine::Event<std::span<const float>>& FModMicrophone::OnFloatData() {
    return LiveRecorder().OnFloatData;
}

Engine::Event<AudioData>& FModMicrophone::OnAudioData() {
    return LiveRecorder().OnAudioData;
}

Engine::Event<float>& FModMicrophone::OnAudioDataVolume() {
    return LiveRecorder().OnAudioDataVolume;
}

Engine::Event<>& FModMicrophone::OnUnusableMic() {
    return LiveRecorder().OnUnusableMic;
}

Engine::Ref<FModMicrophone> FModMicrophone::Instance() {
    return LiveRecorder().s_Instance;
}

void FModMicrophone::CreateInstance() {
    if (!Instance()) {
        // Awake stores the new component as the instance. StartRecording and StopRecording use
        // Instance() right after this call and depend on that.
        Engine::GameObject::Create("FmodMicrophone")->AddComponent<FModMicrophone>();
    }
}

void FModMicrophone::StartRecording() {
    CreateInstance();
    if (Engine::Device::RequestMicrophonePermission()) {
        Instance()->StartFmodMicrophoneInternal();
    } else {
        OnUnusableMic().Raise();
    }
}

void FModMicrophone::StopRecording() {
    CreateInstance();
    Instance()->StopMicrophone();
}

float FModMicrophone::PlaybackFrequency() const {
    return m_Channel ? m_Channel->Frequency() : 0.0f;
}

void FModMicrophone::Awake() {
    QBBehaviour::Awake();
    // The first component stays the instance. A later one removes itself and must return here, or
    // it would take the place of one that may be recording.
    if (Instance()) {
        Engine::DestroyImmediate(this);
        return;
    }
    LiveRecorder().s_Instance = this;
    Engine::DontDestroyOnLoad(this);
}

void FModMicrophone::FixedUpdate() {
    QBBehaviour::FixedUpdate();
    if (m_IsRecording) {
        ControlLatency();
    }
}

void FModMicrophone::OnDestroy() {
    StopMicrophone();
    if (m_Channel) {
        m_Channel->Stop();
    }
    // The processor's callback is bound to the raw this pointer, so it has to leave the master
    // group before the object goes.
    if (m_CaptureDSP) {
        m_MasterCG->RemoveDsp(m_CaptureDSP);
    }
    QBBehaviour::OnDestroy();
}

void FModMicrophone::StartFmodMicrophoneInternal() {
    if (m_IsRecording) {
        return;
    }
    // Only the first start builds the loop and the processor, so the device's rate and channel
    // count are not read again on later starts.
    if (!std::exchange(m_Initialized, true)) {
        if (!CreateLoop()) {
            return;
        }
        CreateCaptureDsp();
    }

    auto& system = Audio::AudioSystem::Instance();
    if (!LogStep("recordStart", system.RecordStart(CaptureDeviceIndex, m_Sound, true))) {
        return;
    }
    m_IsRecording = true;
    // A channel left from an earlier start is stopped first, or the loop would reach the processor
    // twice.
    if (m_Channel) {
        m_Channel->Stop();
    }
    m_Channel = system.GetMixer().Play(m_Sound, m_MasterCG);
    LogStep("playSound", Audio::Result::Ok);
}

bool FModMicrophone::CreateLoop() {
    auto& system = Audio::AudioSystem::Instance();
    const int connected = system.RecordDriverCount();
    if (connected == 0) {
        Log::Info("No capture devices detected!");
        return false;
    }
    Log::Info(fmt::format("You have {} capture devices available to record with.", connected));

    const std::optional<Audio::RecordDriverInfo> driver = system.GetRecordDriverInfo(CaptureDeviceIndex);
    if (!driver) {
        Log::Info(fmt::format("Failed to retrieve driver details: {}", ToString(Audio::Result::InvalidParameter)));
        return false;
    }
    CaptureDeviceName = driver->Name.substr(0, c_LongestDeviceName);
    m_CaptureSrate = driver->Rate;
    LogStep("getRecordDriverInfo", Audio::Result::Ok);
    Log::Warning("QBFMOD - CaptureDeviceName: " + CaptureDeviceName);
    Log::Warning("QBFMOD - micGUID: " + driver->Id().ToString());
    Log::Warning(fmt::format("QBFMOD - captureSrate: {}", m_CaptureSrate));
    Log::Warning("QBFMOD - speakerMode: " + driver->SpeakerMode());
    Log::Warning(fmt::format("QBFMOD - captureNumChannels: {}", driver->Channels));
    Log::Warning("QBFMOD - driverState: " + driver->State());

    // At 48000 Hz the tolerated drift is 48 frames and the latency 48000 frames. Starting the
    // smoothed value at the target keeps the first corrections small.
    m_DriftThreshold = m_CaptureSrate * DRIFT_MS / 1000;
    m_ActualLatency = m_CaptureSrate * LATENCY_MS / 1000;
    m_DesiredLatency = m_ActualLatency;
    m_AdjustedLatency = m_DesiredLatency;

    m_Sound = Audio::SampleSound::Create({m_CaptureSrate, driver->Channels, m_CaptureSrate});
    if (!LogStep("createSound", m_Sound ? Audio::Result::Ok : Audio::Result::BadFormat)) {
        return false;
    }
    // The device records round and round, so playback has to wrap at the same length.
    m_Sound->SetLoop(true);
    m_SoundLength = static_cast<std::uint32_t>(m_Sound->Frames());
    Log::Warning(fmt::format("QBFMOD - getLength: OK - m_SoundLength: {}", m_SoundLength));
    return true;
}

void FModMicrophone::CreateCaptureDsp() {
    m_MasterCG = Audio::MainMixer().Master();
    LogStep("getMasterChannelGroup", Audio::Result::Ok);
    Log::Warning(fmt::format("QBFMOD - getDSPBufferSize: OK - bufferLength: {} - numBuffers: {}", Audio::c_BlockFrames,
                             Audio::AudioSystem::c_BufferCount));
    // Sized before the processor is added, because the callback may run from then on. A smaller
    // block later only shrinks the vector, which allocates nothing on the mixer thread.
    m_DataBuffer.resize(Audio::c_BlockFrames * Audio::SoundFormat::c_MostChannels);
    m_CaptureDSP = std::make_shared<Audio::CallbackDsp>(std::bind_front(&FModMicrophone::CaptureDSPReadCallback, this));
    if (m_MasterCG->AddDsp(Audio::MixNode::c_Head, m_CaptureDSP) != Audio::Result::Ok) {
        Log::Error("QBFMOD: Unable to add mCaptureDSP to the master channel group");
    }
}

void FModMicrophone::StopMicrophone() {
    if (!m_IsRecording) {
        return;
    }
    auto& system = Audio::AudioSystem::Instance();
    {
        // The atomic flag alone would not do: a block that has already passed the check could
        // still be calling subscribers. With the mixer held, no block is under way when the flag
        // changes, and later ones see it cleared.
        const auto betweenBlocks = system.GetMixer().Hold();
        m_IsRecording = false;
    }
    if (LogStep("recordStop", system.RecordStop(CaptureDeviceIndex))) {
        m_Channel->SetPaused(true);
        LogStep("m_Channel.stop", Audio::Result::Ok);
    }
}

void FModMicrophone::ControlLatency() {
    auto& system = Audio::AudioSystem::Instance();
    const std::uint32_t recordStep = StepAround(m_LastRecordPos, system.RecordPosition(CaptureDeviceIndex));
    const std::uint32_t playPosition = m_Channel->Position();
    m_SamplesRecorded += recordStep;
    // A step of 0 means no new sound since the last call and must not become the minimum. A device
    // that delivers in steps larger than the desired latency raises the target to its step.
    if (recordStep != 0 && recordStep < m_MinRecordDelta) {
        m_MinRecordDelta = recordStep;
        m_AdjustedLatency = std::max(recordStep, m_DesiredLatency);
    }

    if (!m_RecordingStarted) {
        // Playback waits until a full target latency has been recorded, so that it does not
        // overtake the recorder. Only the recorded side is counted until then.
        if (m_SamplesRecorded < m_AdjustedLatency) {
            return;
        }
        m_Channel->SetPaused(false);
        m_RecordingStarted = true;
    }
    // Without the pause, the loop would go on repeating its old sound once the device has stopped.
    if (!system.IsRecording(CaptureDeviceIndex)) {
        m_Channel->SetPaused(true);
    }

    m_SamplesPlayed += StepAround(m_LastPlayPos, playPosition);
    const auto latency = static_cast<float>(MeasureLatency());
    // Heavy smoothing keeps one uneven reading from changing the speed: from 48000, a reading of
    // 49000 moves the value only to about 48030.
    m_ActualLatency = static_cast<int>(0.97f * static_cast<float>(m_ActualLatency) + 0.03f * latency);

    int frequency = m_CaptureSrate;
    // Outside the band the speed changes by 2 percent. At 48000 Hz, a latency below 47952 plays at
    // 47040 to let it grow, and one above 48048 plays at 48960 to use it up. The unsigned
    // subtraction cannot wrap, as the target is at least LATENCY_MS and the drift only DRIFT_MS.
    if (m_ActualLatency < static_cast<int>(m_AdjustedLatency - m_DriftThreshold)) {
        frequency -= m_CaptureSrate / 50;
    } else if (m_ActualLatency > static_cast<int>(m_AdjustedLatency + m_DriftThreshold)) {
        frequency += m_CaptureSrate / 50;
    }
    m_Channel->SetFrequency(static_cast<float>(frequency));
}

// Returns the frames passed since the last call and stores the new position. In a loop of 48000,
// going from 47900 to 200 gives 300. A whole lap between two calls goes unseen, which
// MeasureLatency makes up for.
std::uint32_t FModMicrophone::StepAround(std::uint32_t& lastPosition, std::uint32_t position) const {
    const std::uint32_t previous = std::exchange(lastPosition, position);
    return position >= previous ? position - previous : position + m_SoundLength - previous;
}

int FModMicrophone::MeasureLatency() {
    // Positions tell the distance only up to whole laps. At the first reading, after a restart or after a long stall
    // one counter may have seen a wrap that the other has not, and the voice would be out of tune for most of a minute.
    const auto lap = static_cast<int>(m_SoundLength);
    const auto excess = static_cast<int>(m_SamplesRecorded - m_SamplesPlayed - m_AdjustedLatency);
    // Adding half a lap with the sign of the excess rounds to the nearest lap. With a lap and a
    // target of 48000, 100000 recorded and 4000 played give an excess of 48000, so one lap is
    // added to the played count and the latency becomes 48000.
    const int miscountedLaps = (excess + (excess < 0 ? -lap : lap) / 2) / lap;
    m_SamplesPlayed += static_cast<std::uint32_t>(miscountedLaps * lap);
    // The unsigned difference stays right after either counter has passed its 32-bit limit.
    return static_cast<int>(m_SamplesRecorded - m_SamplesPlayed);
}

void FModMicrophone::CaptureDSPReadCallback(std::span<const float> input, std::span<float> output, int length,
                                            int channels) {
    if (m_DataBuffer.size() != input.size()) {
        m_DataBuffer.resize(input.size());
        Log::Warning(fmt::format("QBFMOD - CaptureDSPReadCallback - length: {} - inchannels: {}  ", length, channels));
    }
    std::ranges::copy(input, m_DataBuffer.begin());
    if (m_IsRecording) {
        Log::Guarded([&] {
            OnFloatData().Raise(m_DataBuffer);
            SetAudioData(channels);
        });
    }
    // Done whether or not a recording runs, so the captured voice is not heard from the speakers.
    std::ranges::fill(output, 0.0f);
}

void FModMicrophone::SetAudioData(int channels) {
    // The channel count must not be 0. A block of 1024 values in 2 channels gives 512 frames, and
    // frame 3 is read from index 6: the first channel is kept and the others are left out, not
    // mixed in.
    const int frames = static_cast<int>(m_DataBuffer.size()) / channels;
    m_MonoBuffer.resize(frames);
    for (int frame = 0; frame < frames; ++frame) {
        m_MonoBuffer[frame] = m_DataBuffer[frame * channels];
    }
    AudioData& block = LiveRecorder().s_AudioDataBuffer;
    // Makes room before SyncArray, which refuses a block longer than the ring.
    block.SetCapacity(frames);
    block.SyncArray(m_MonoBuffer, frames);
    OnAudioData().Raise(block);
}

}  // namespace QBGame
