/*
 * Records from one driver into a looping sound and plays that sound back through the mixer. Start
 * prepares the recording and launches PlayAfterLatency, which creates the channel after the wait.
 * Update then handles the two keys, and OnDestroy stops both ends.
 */
#include "app/devtools/RecordMicSample.h"

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/effects/Reverb.h"
#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/audio/mixer/SampleSound.h"
#include "engine/core/log/Log.h"
#include "engine/input/Input.h"

namespace QBGame {
namespace {

const Engine::Registered<RecordMicSample> c_RecordMicSampleType("QBGame.RecordMicSample");

}  // namespace

void RecordMicSample::Describe(Engine::TypeBuilder<RecordMicSample>& type) {
    type.Field("RecordingDeviceIndex", &RecordMicSample::RecordingDeviceIndex);
    type.Field("RecordingDeviceName", &RecordMicSample::RecordingDeviceName);
    type.Field("Latency", &RecordMicSample::Latency);
    type.Field("PlayAndPause", &RecordMicSample::PlayAndPause);
    type.Field("ReverbOnOffSwitch", &RecordMicSample::ReverbOnOffSwitch);
}

void RecordMicSample::Start() {
    QBBehaviour::Start();
    Engine::Audio::AudioSystem& audio = Engine::Audio::AudioSystem::Instance();
    numofDrivers = audio.RecordDriverCount();
    numOfDriversConnected = numofDrivers;
    if (numOfDriversConnected == 0) {
        Engine::Log::Info("Hey! Plug a Microhpone in ya dummy!!!");
        return;
    }
    Engine::Log::Info("You have " + std::to_string(numOfDriversConnected) + " microphones available to record with.");
    // Without driver data the method ends with sound still empty, so nothing is recorded or played
    // and OnDestroy has no recording to stop.
    const std::optional<Engine::Audio::RecordDriverInfo> info = audio.GetRecordDriverInfo(RecordingDeviceIndex);
    if (!info) {
        return;
    }
    // Keeps at most 50 bytes of the name; a shorter one is taken whole.
    RecordingDeviceName = info->Name.substr(0, 50);
    MicGUID = info->Id();
    SampleRate = info->Rate;
    FMODSpeakerMode = info->SpeakerMode();
    NumOfChannels = info->Channels;
    driverState = info->State();
    // One second of the driver's own format, recorded in a loop.
    sound = Engine::Audio::SampleSound::Create({SampleRate, NumOfChannels, SampleRate});
    audio.RecordStart(RecordingDeviceIndex, sound, true);
    StartRoutine(PlayAfterLatency());
}

Engine::Routine RecordMicSample::PlayAfterLatency() {
    // With the default of one second, the loop has been recorded about once when the playback is
    // prepared.
    co_await Engine::RealSeconds(Latency);
    // The channel starts paused, which matches the initial true of playOrPause. The first press of
    // PlayAndPause flips it to false, and SetPaused(false) starts the sound.
    channel = Engine::Audio::MainMixer().Play(sound, nullptr, true);
    if (channel) {
        channel->SetLoop(true);
    }
    playOkay = true;
    Engine::Log::Info("Ready To Play");
}

void RecordMicSample::Update() {
    QBBehaviour::Update();
    // playOkay is set even when no channel could be had, so the channel is checked as well.
    if (playOkay && channel && Engine::Input::GetKeyDown(PlayAndPause)) {
        playOrPause = !playOrPause;
        channel->SetPaused(playOrPause);
    }
    if (Engine::Input::GetKeyDown(ReverbOnOffSwitch)) {
        dspEnabled = !dspEnabled;
        // The reverb is made on the first press that finds a channel and is then kept. If that is
        // the first press of all, dspEnabled becomes true and the bypass false; the next press
        // only sets the bypass to true.
        if (!reverb && channel) {
            reverb = std::make_shared<Engine::Audio::Reverb>();
            channel->AddDsp(0, reverb);
        }
        if (reverb) {
            reverb->SetBypass(!dspEnabled);
        }
    }
}

void RecordMicSample::OnDestroy() {
    // A sound exists only if Start reached the recording.
    if (sound) {
        Engine::Audio::AudioSystem::Instance().RecordStop(RecordingDeviceIndex);
    }
    if (channel) {
        channel->Stop();
    }
    QBBehaviour::OnDestroy();
}

}  // namespace QBGame
