#pragma once

#include <optional>
#include <string>

#include "engine/audio/scene/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "link/microphone/AudioData.h"

namespace QBGame {

/// Hands out a recorder's own block, not a copy.
using AudioDataHandler = Engine::Event<AudioData&>;

/// The second recorder, which only the developer microphone test uses: it polls a looping clip once per frame. Each
/// edition has its own instance and block. Main thread only.
class MicrophoneSmartphoneManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneSmartphoneManager>& type);

    /// The one created last.
    static Engine::Ref<MicrophoneSmartphoneManager> Instance(Engine::Edition edition);
    /// The rate at which the device records, in hertz.
    static int MicrophoneRate(Engine::Edition edition);

    /// Gives the looping clip; null if nothing can be recorded.
    Engine::Ref<Engine::AudioClip> StartRecording();
    void StopRecording();
    bool IsRecording() const;

    float Gain() const;
    /// Seconds since the last block; 0 while no recording is wanted.
    float UpdateLatency() const;

    AudioDataHandler OnNewAudioData;

    /// Replaces the microphone by a sine. It needs a paired console.
    bool IsFakeSinusoid = false;
    int Frequency = 1000;    // of the sine, in hertz
    float Threshold = 1.0f;  // its amplitude
    int Sampling = 48000;    // set in content, never read

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ReadClip();
    void ReadFakeSinusoid();
    void Deliver();

    Engine::Ref<Engine::AudioClip> m_MicroAudioClip;
    float m_LastRecordTime = 0.0f;
    int m_Cursor = 0;
    int m_BufferTime = 1;  // seconds
    std::string m_DeviceName;
    bool m_MustRecording = false;
    int m_Infreq = 0;
    int m_Outfreq = 0;
    bool m_MustResample = false;
    std::optional<float> m_StartMicTime;  // 2024: set from a start until its first block
};

}  // namespace QBGame
