/*
 * Adds a running sound total to the live recorder and shows it on screen. Accumulate adds up
 * blocks on the mixer thread and Update prints the total on the main thread, so the two share
 * nothing but the atomic m_AccData. The total is not reset between recordings.
 */
#include "link/microphone/FmodMicTester.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<FmodMicTester> c_FmodMicTesterType;

}  // namespace

void FmodMicTester::Describe(Engine::TypeBuilder<FmodMicTester>& type) {
    type.Field("m_Text", &FmodMicTester::m_Text);
    type.Method("StartMic", &FmodMicTester::StartMic);
    type.Method("StopMic", &FmodMicTester::StopMic);
    type.Method("LogDetails", &FmodMicTester::LogDetails);
}

// Queries the device directly, so it also works while nothing is recorded. Both driver counts
// print the same number.
void FmodMicTester::LogDetails() {
    auto& system = Engine::Audio::AudioSystem::Instance();
    const int drivers = system.RecordDriverCount();
    Engine::Log::Info(
        fmt::format("QBFMOD - isRecording: {}", system.IsRecording(CaptureDeviceIndex) ? "True" : "False"));
    Engine::Log::Info(fmt::format("QBFMOD - recordPos: {}", system.RecordPosition(CaptureDeviceIndex)));
    Engine::Log::Info(fmt::format("QBFMOD - m_AccData: {}", m_AccData.load()));
    Engine::Log::Info(fmt::format("QBFMOD - numdrivers: {}", drivers));
    Engine::Log::Info(fmt::format("QBFMOD - numconnected: {}", drivers));
    for (int index = 0; index < drivers; ++index) {
        const Engine::Audio::RecordDriverInfo driver = *system.GetRecordDriverInfo(index);
        Engine::Log::Warning("QBFMOD: captureDeviceName: " + driver.Name);
        Engine::Log::Warning("QBFMOD: micGUID: " + driver.Id().ToString());
        Engine::Log::Warning(fmt::format("QBFMOD: captureSrate: {}", driver.Rate));
        Engine::Log::Warning("QBFMOD: speakerMode: " + driver.SpeakerMode());
        Engine::Log::Warning(fmt::format("QBFMOD: captureNumChannels: {}", driver.Channels));
        Engine::Log::Warning("QBFMOD: driverState: " + driver.State());
    }
}

void FmodMicTester::Awake() {
    FModMicrophone::Awake();
    // The base Awake destroys a second recorder. Such an object must not subscribe.
    if (!IsAlive()) {
        return;
    }
    ZADidaz::EngineExtensions::IsValid(m_Text, "m_Text");
    OnFloatData().Subscribe(this, &FmodMicTester::Accumulate);
    // The answer is not used here; StartRecording asks again and acts on it.
    Engine::Device::RequestMicrophonePermission();
}

void FmodMicTester::Update() {
    FModMicrophone::Update();
    if (m_Text) {
        m_Text->SetText(fmt::format("{:.0f}", m_AccData.load()));
    }
}

void FmodMicTester::OnDestroy() {
    // The event belongs to the process and outlives this object, so the subscription has to be
    // taken back here.
    OnFloatData().Unsubscribe(this, &FmodMicTester::Accumulate);
    FModMicrophone::OnDestroy();
}

void FmodMicTester::Accumulate(std::span<const float> samples) {
    float sum = 0.0f;
    for (const float sample : samples) {
        // Absolute values keep the two halves of a wave from cancelling out: 0.5 and -0.25 add
        // 0.75.
        sum += std::abs(sample);
    }
    // Added once per block, which costs one atomic operation instead of one per sample.
    m_AccData += sum;
}

}  // namespace QBGame
