/*
 * Records the microphone into a looping clip and polls it once per frame. StartRecording picks a
 * rate that suits both the device and the paired console and prepares the shared block. Update
 * then refills that block from the clip, or from a generated sine, and Deliver raises
 * OnNewAudioData with it. The instance, the rate and the block are kept per edition in the process
 * state, where AudioData also looks up the rate.
 */
#include "link/microphone/MicrophoneSmartphoneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/scene/Microphone.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "link/client/NetworkController.h"

namespace QBGame {
namespace {

const Engine::Registered<MicrophoneSmartphoneManager> c_MicrophoneSmartphoneManagerType;

// Fills m_Outfreq when no console is paired. Nothing is resampled in that case.
constexpr int c_RateWithoutConsole = 48000;

struct PolledRecorderStatics {
    Engine::Ref<MicrophoneSmartphoneManager> s_Instance;
    int MicrophoneRate = 0;
    AudioData s_AudioDataBuffer;
    std::vector<float> s_FakeSinusoid;
};

PolledRecorderStatics& PolledRecorder(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<PolledRecorderStatics>>()[edition];
}

// An empty result means that no console is paired.
std::optional<int> PairedConsoleRate(Engine::Edition edition) {
    const IConsole* console = Quorvel::Network::Client::NetworkController::PairedConsole(edition);
    return console ? std::optional<int>(console->SystemRate()) : std::nullopt;
}

}  // namespace

void MicrophoneSmartphoneManager::Describe(Engine::TypeBuilder<MicrophoneSmartphoneManager>& type) {
    type.Field("IsFakeSinusoid", &MicrophoneSmartphoneManager::IsFakeSinusoid);
    type.Field("Frequency", &MicrophoneSmartphoneManager::Frequency);
    type.Field("Threshold", &MicrophoneSmartphoneManager::Threshold);
    type.Field("Sampling", &MicrophoneSmartphoneManager::Sampling);
    type.Field("m_BufferTime", &MicrophoneSmartphoneManager::m_BufferTime);
    type.Method("StartRecording", &MicrophoneSmartphoneManager::StartRecording);
    type.Method("StopRecording", &MicrophoneSmartphoneManager::StopRecording);
}

Engine::Ref<MicrophoneSmartphoneManager> MicrophoneSmartphoneManager::Instance(Engine::Edition edition) {
    return PolledRecorder(edition).s_Instance;
}

int MicrophoneSmartphoneManager::MicrophoneRate(Engine::Edition edition) {
    return PolledRecorder(edition).MicrophoneRate;
}

Engine::Ref<Engine::AudioClip> MicrophoneSmartphoneManager::StartRecording() {
    PolledRecorderStatics& statics = PolledRecorder(GetEdition());
    const std::vector<std::string> devices = Engine::Microphone::Devices();
    m_DeviceName = devices.empty() ? "" : devices.front();
    const auto [lowest, highest] = Engine::Microphone::GetDeviceCaps(m_DeviceName);
    const std::optional<int> consoleRate = PairedConsoleRate(GetEdition());

    statics.MicrophoneRate = highest;
    if (consoleRate) {
        // Limits of 0 and 0 mean that the device takes any rate; clamping to them would give 0.
        const bool takesAnyRate = lowest == 0 && highest == 0;
        statics.MicrophoneRate = takesAnyRate ? *consoleRate : std::clamp(*consoleRate, lowest, highest);
    }
    // Reached without a console when the device reports no highest rate. The earlier clip and the
    // recording flag stay as they were.
    if (statics.MicrophoneRate == 0) {
        return nullptr;
    }
    // This component owns its clip, and each restart, also one after a change of focus, makes a
    // new one.
    Engine::Destroy(m_MicroAudioClip);
    m_MicroAudioClip = Engine::Microphone::Start(m_DeviceName, true, m_BufferTime, statics.MicrophoneRate);

    // A console at 48000 with a device limited to 8000 to 44100 records at 44100 and resamples to
    // 48000.
    m_MustResample = consoleRate && (*consoleRate < lowest || *consoleRate > highest);
    m_Infreq = statics.MicrophoneRate;
    m_Outfreq = consoleRate.value_or(c_RateWithoutConsole);
    // The ring must wrap where the clip does; a longer one would hand out its unused end after every lap.
    statics.s_AudioDataBuffer = {};
    // Starting from a fresh AudioData also drops the scratch buffers, which keep their first size
    // and would not fit a new rate. SetCapacity leaves the window at full length, so Clear has to
    // follow.
    statics.s_AudioDataBuffer.SetCapacity(m_MustResample ? m_Outfreq : m_Infreq);
    statics.s_AudioDataBuffer.Clear();
    m_Cursor = 0;
    m_LastRecordTime = Engine::Time::Real();
    m_MustRecording = true;
    // Only this edition measures the delay up to the first block, which Deliver logs.
    if (GetEdition() == Engine::Edition::ZR2024) {
        m_StartMicTime = m_LastRecordTime;
    }
    return m_MicroAudioClip;
}

void MicrophoneSmartphoneManager::StopRecording() {
    m_MustRecording = false;
    Engine::Microphone::End(m_DeviceName);
}

bool MicrophoneSmartphoneManager::IsRecording() const {
    return m_MustRecording && Engine::Microphone::IsRecording(m_DeviceName);
}

float MicrophoneSmartphoneManager::Gain() const {
    return PolledRecorder(GetEdition()).s_AudioDataBuffer.Gain();
}

// Seconds since the last delivery, or since the start if there was none.
float MicrophoneSmartphoneManager::UpdateLatency() const {
    return m_MustRecording ? Engine::Time::Real() - m_LastRecordTime : 0.0f;
}

void MicrophoneSmartphoneManager::Awake() {
    PolledRecorder(GetEdition()).s_Instance = this;
}

void MicrophoneSmartphoneManager::Update() {
    if (!m_MustRecording) {
        return;
    }
    if (IsFakeSinusoid) {
        ReadFakeSinusoid();
    } else {
        ReadClip();
    }
}

void MicrophoneSmartphoneManager::OnApplicationFocus(bool focused) {
    if (!m_MustRecording) {
        return;
    }
    if (focused) {
        StartRecording();
    } else {
        // The recording flag stays set, so the return of the focus starts again with a newly
        // chosen device and rate. After StopRecording it is cleared and focus changes do nothing.
        Engine::Microphone::End(m_DeviceName);
    }
}

void MicrophoneSmartphoneManager::ReadClip() {
    AudioData& block = PolledRecorder(GetEdition()).s_AudioDataBuffer;
    const int position = Engine::Microphone::GetPosition(m_DeviceName);
    // A device that was stopped with the focus reads 0, which is no new sound.
    if (position == m_Cursor || !IsRecording() || !m_MicroAudioClip ||
        !block.SyncArray(*m_MicroAudioClip, m_MustResample, m_Infreq, m_Outfreq)) {
        return;
    }
    // Scales the position to the ring's rate: 22050 at 44100 Hz becomes 24000 at 48000 Hz. The
    // product needs 64 bits, since a position near 96000 times 48000 exceeds an int.
    block.SetEndCursor(m_MustResample ? static_cast<int>(std::int64_t{position} * m_Outfreq / m_Infreq) : position);
    // Moved only after a successful read, so a failed one is tried again at the next update.
    m_Cursor = position;
    Deliver();
}

void MicrophoneSmartphoneManager::ReadFakeSinusoid() {
    const std::optional<int> rate = PairedConsoleRate(GetEdition());
    if (!rate) {
        return;
    }
    PolledRecorderStatics& statics = PolledRecorder(GetEdition());
    std::vector<float>& sine = statics.s_FakeSinusoid;
    // The table holds one second and is rebuilt only when the rate changes; Frequency and
    // Threshold are read at that moment. At rate 48000 and frequency 480, index 25 is a quarter
    // wave and holds Threshold itself.
    if (std::ssize(sine) != *rate) {
        sine.resize(*rate);
        for (int index = 0; index < *rate; ++index) {
            sine[index] = static_cast<float>(std::sin(2.0 * std::numbers::pi * Frequency * index / *rate)) * Threshold;
        }
    }
    AudioData& block = statics.s_AudioDataBuffer;
    block.SyncArray(sine, *rate);
    block.SetLength(block.Length() + static_cast<int>(UpdateLatency() * static_cast<float>(*rate)));
    Deliver();
}

void MicrophoneSmartphoneManager::Deliver() {
    if (m_StartMicTime) {
        const float elapsed = Engine::Time::Real() - *m_StartMicTime;
        Engine::Log::Info(fmt::format("nb_Time between mic start and first audio data: {}", elapsed));
        // Cleared so that the delay is logged once per start.
        m_StartMicTime.reset();
    }
    OnNewAudioData.Raise(PolledRecorder(GetEdition()).s_AudioDataBuffer);
    // Set after the event, so a subscriber that calls UpdateLatency still gets the time since the
    // previous block.
    m_LastRecordTime = Engine::Time::Real();
}

}  // namespace QBGame
