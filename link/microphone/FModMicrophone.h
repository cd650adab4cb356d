#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/object/QBBehaviour.h"
#include "link/microphone/AudioData.h"

namespace Engine::Audio {
class Channel;
class ChannelGroup;
class Dsp;
class SampleSound;
}  // namespace Engine::Audio

namespace QBGame {

/// The live recorder, one for the process and both editions. The microphone is recorded into a loop of one second; the
/// loop is played on the master group at a speed that is trimmed every fixed step; and a processor at the head of that
/// group hands each mixed block to the subscribers and puts out silence.
///
/// Start, stop and subscribe on the main thread. Subscribers run on the mixer thread and must leave the scene and the
/// mixer alone; none is running once StopRecording has returned.
class FModMicrophone : public ZADidaz::QBBehaviour {
public:
    static constexpr int DRIFT_MS = 1;
    static constexpr int LATENCY_MS = 1000;

    static void Describe(Engine::TypeBuilder<FModMicrophone>& type);

    /// Every block, all channels interleaved, before the gain.
    static Engine::Event<std::span<const float>>& OnFloatData();
    /// Every block as mono, amplified.
    static Engine::Event<AudioData>& OnAudioData();
    /// The recorder itself never raises it.
    static Engine::Event<float>& OnAudioDataVolume();
    /// The user refused the permission. Raised on the main thread.
    static Engine::Event<>& OnUnusableMic();

    /// Null until the first start or stop.
    static Engine::Ref<FModMicrophone> Instance();
    static void CreateInstance();
    static void StartRecording();
    static void StopRecording();

    bool IsRecording() const { return m_IsRecording; }
    /// The speed at which the loop is played, in hertz; 0 before the first start.
    float PlaybackFrequency() const;

    int CaptureDeviceIndex = 0;
    std::string CaptureDeviceName;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void StartFmodMicrophoneInternal();
    bool CreateLoop();
    void CreateCaptureDsp();
    void StopMicrophone();

    void ControlLatency();
    std::uint32_t StepAround(std::uint32_t& lastPosition, std::uint32_t position) const;
    int MeasureLatency();

    void CaptureDSPReadCallback(std::span<const float> input, std::span<float> output, int length, int channels);
    void SetAudioData(int channels);

    bool m_Initialized = false;
    std::atomic<bool> m_IsRecording = false;
    std::shared_ptr<Engine::Audio::Dsp> m_CaptureDSP;
    std::vector<float> m_DataBuffer;  // mixer thread
    std::vector<float> m_MonoBuffer;  // mixer thread

    // Lengths and positions are in frames. The counters run on across stops and starts.
    std::uint32_t m_SoundLength = 0;
    int m_CaptureSrate = 0;
    std::uint32_t m_DriftThreshold = 0;
    std::uint32_t m_DesiredLatency = 0;
    std::uint32_t m_AdjustedLatency = 0;
    int m_ActualLatency = 0;
    std::uint32_t m_LastRecordPos = 0;
    std::uint32_t m_SamplesRecorded = 0;
    std::uint32_t m_SamplesPlayed = 0;
    std::uint32_t m_MinRecordDelta = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t m_LastPlayPos = 0;
    bool m_RecordingStarted = false;

    std::shared_ptr<Engine::Audio::ChannelGroup> m_MasterCG;
    std::shared_ptr<Engine::Audio::Channel> m_Channel;
    std::shared_ptr<Engine::Audio::SampleSound> m_Sound;
};

}  // namespace QBGame
