#pragma once

#include <memory>
#include <string>

#include "engine/core/crypto/Guid.h"
#include "engine/input/KeyCode.h"
#include "framework/object/QBBehaviour.h"

namespace Engine::Audio {
class Channel;
class ChannelGroup;
class Reverb;
class SampleSound;
}  // namespace Engine::Audio

namespace QBGame {

/// A developer's check of the microphone: records a one-second loop from a recording driver and, after the latency,
/// plays it back through the mixer; a key starts and pauses the playback, another switches a room reverb on and off.
/// Nothing of the app makes one. Main thread only.
class RecordMicSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RecordMicSample>& type);

    bool PlayOkay() const { return playOkay; }
    bool IsPaused() const { return playOrPause; }
    bool DspEnabled() const { return dspEnabled; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayAfterLatency();

    int RecordingDeviceIndex = 0;
    std::string RecordingDeviceName;
    float Latency = 1.0f;  // seconds between the start of the recording and of the playback
    Engine::KeyCode PlayAndPause = Engine::KeyCode::Space;
    Engine::KeyCode ReverbOnOffSwitch = Engine::KeyCode::R;

    std::shared_ptr<Engine::Audio::SampleSound> sound;
    std::shared_ptr<Engine::Audio::Channel> channel;
    std::shared_ptr<Engine::Audio::Reverb> reverb;
    int numOfDriversConnected = 0;
    int numofDrivers = 0;
    Engine::Guid MicGUID{};
    int SampleRate = 0;
    std::string FMODSpeakerMode;
    int NumOfChannels = 0;
    std::string driverState;
    bool dspEnabled = false;
    bool playOrPause = true;
    bool playOkay = false;
};

}  // namespace QBGame
