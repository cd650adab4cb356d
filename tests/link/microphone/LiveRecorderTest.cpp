/*
 * Runs the live recorder against a simulated microphone whose clock and delivery times can be
 * upset, and judges the sound that comes out. PlugIn registers the device and gathers each
 * delivered block in Voice, Run steps the frame loop and counts frames at a wrong playback rate,
 * and TakeVoice hands over what was gathered. The checks then look for clicks, pitch and level. A
 * device has to be plugged in before StartRecording for any sound to arrive, and tests that loop
 * over devices call Restart first.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/core/device/Device.h"
#include "engine/scene/FrameLoop.h"
#include "link/microphone/FModMicrophone.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

namespace Audio = Engine::Audio;
using QBGame::FModMicrophone;

/// Hears 440 Hz at amplitude 0.1, and behaves like real hardware: its clock is off and its callbacks come late.
class UnsteadyMicrophone : public Audio::PlaybackMicrophone {
public:
    explicit UnsteadyMicrophone(int rate)
        : PlaybackMicrophone("Unsteady", Signals::LoopedSine(440, 0.1f, rate), false) {}

    bool Open(int rate, int channels, Sink sink) override {
        m_Owed = 0.0;
        // A busy device is refused before the base class is reached, so the sink is moved only
        // when the opening is really tried.
        return !IsBusy && PlaybackMicrophone::Open(rate, channels, std::move(sink));
    }

    // Time is saved up while the device sleeps and handed over in one go when it wakes, so jitter
    // delays samples without losing them. Speed scales the time owed: at 1.0005 the device yields
    // 0.05% more samples than its nominal rate.
    void Advance(double seconds) override {
        m_Owed += seconds * Speed;
        m_AsleepFor -= seconds;
        if (m_AsleepFor <= 0.0) {
            PlaybackMicrophone::Advance(std::exchange(m_Owed, 0.0));
            // With a jitter of 0.004 the draw lies between -12 ms and 4 ms. Only a positive draw,
            // about one in four, can hold back a later delivery; after a negative one the next
            // call delivers at once.
            m_AsleepFor = std::uniform_real_distribution(-3.0 * Jitter, Jitter)(m_Random);
        }
    }

    bool IsBusy = false;
    double Speed = 1.0;
    double Jitter = 0.004;

private:
    // Default seeded, so each new microphone goes through the same sequence of delays and a
    // failure can be repeated.
    std::minstd_rand m_Random;
    double m_Owed = 0.0;
    double m_AsleepFor = 0.0;
};

class LiveRecorderTest : public BaseFixture {
public:
    UnsteadyMicrophone& PlugIn(int rate = 48000) {
        FModMicrophone::OnAudioData().Subscribe(nullptr, [this](QBGame::AudioData block) {
            std::ranges::copy(block.TrimedArray(), std::back_inserter(Voice));
        });
        auto microphone = std::make_unique<UnsteadyMicrophone>(rate);
        // The reference is taken before the move, because the audio system owns the device from
        // then on.
        UnsteadyMicrophone& plugged = *microphone;
        Audio::AudioSystem::Instance().AddRecordDriver(std::move(microphone));
        return plugged;
    }

    /// Gives the number of frames in which the voice was not played at the device's own rate.
    static int Run(double seconds, int rate = 48000) {
        int detuned = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Engine::FrameLoop::Step();
            detuned += FModMicrophone::Instance()->PlaybackFrequency() != static_cast<float>(rate) ? 1 : 0;
        }
        return detuned;
    }

    /// The voice since the last call, less the silence before it began.
    std::vector<float> TakeVoice() {
        // The amplified tone peaks at 0.5, so 0.2 is passed within its first cycle. If no sample
        // passes it, everything is erased and the result is empty.
        const auto onset = std::ranges::find_if(Voice, [](float sample) { return sample > 0.2f; });
        Voice.erase(Voice.begin(), onset);
        return std::exchange(Voice, {});
    }

    std::vector<float> Voice;
};

TEST_F(LiveRecorderTest, AToneArrivesAmplifiedInTuneAndWholeThroughJitterAndStalls) {
    for (const int rate : {48000, 44100, 16000}) {
        SCOPED_TRACE(rate);
        Restart();
        Voice.clear();
        PlugIn(rate).Jitter = rate == 16000 ? 0.001 : 0.004;
        FModMicrophone::StartRecording();
        int detuned = Run(0.1, rate);
        const std::size_t mixed = Voice.size();
        // The trimmed voice goes back into the member, so that the later frames append to it and
        // the click count spans every stall.
        Voice = TakeVoice();
        // The voice holds 48 samples per millisecond, so the silence before the tone must stay
        // under 30 ms.
        EXPECT_LT(mixed - Voice.size(), 48u * 30);

        for (const double stall : {0.2, 0.95, 2.5}) {
            detuned += Run(2.0, rate);
            // One single frame that lasts as long as the stall, up to 2.5 seconds.
            Engine::FrameLoop::Step(stall);
        }
        detuned += Run(2.0, rate);
        EXPECT_EQ(detuned, 0);
        EXPECT_EQ(Signals::CountClicks(Voice, 440), 0);
        EXPECT_NEAR(Signals::Frequency(Voice), 440, 0.01);
        EXPECT_NEAR(Signals::Peak(Voice), 0.5f, 0.002f);
    }
}

TEST_F(LiveRecorderTest, ADriftingDeviceIsFollowedWithoutAGap) {
    for (const double speed : {0.9995, 1.0005}) {
        Restart();
        Voice.clear();
        PlugIn().Speed = speed;
        FModMicrophone::StartRecording();
        // The count of detuned frames is not checked, since following a drifting clock means
        // playing at a rate other than the nominal one.
        Run(40.0);
        const std::vector<float> voice = TakeVoice();
        EXPECT_EQ(Signals::CountClicks(voice, 440), 0);
        // The first ten seconds are left out to let the rate settle. The expected pitches are
        // 439.78 and 440.22 Hz, and the tolerance of 0.05 tells both from 440.
        EXPECT_NEAR(Signals::Frequency(std::span(voice).last(30 * 48000)), 440 * speed, 0.05);
    }
}

TEST_F(LiveRecorderTest, RestartsStayInTuneAndLeaveNoChannelBehind) {
    PlugIn();
    for (int restart = 0; restart < 30; ++restart) {
        SCOPED_TRACE(restart);
        FModMicrophone::StartRecording();
        FModMicrophone::StartRecording();
        // Every third round lasts a second or more; the others last from 0.005 to 0.145 seconds
        // and so also stop the recorder while it is still starting up.
        EXPECT_EQ(Run(restart % 3 == 0 ? 1.0 + restart / 60.0 : restart / 200.0), 0);
        FModMicrophone::StopRecording();
        EXPECT_EQ(Signals::CountClicks(TakeVoice(), 440), 0);
        Run(0.05);
        EXPECT_THAT(Voice, testing::IsEmpty());
    }
    // Thirty and not sixty: the second start of each round finds the recorder running and opens
    // nothing.
    EXPECT_EQ(CountLogged("QBFMOD - recordStart: OK"), 30);
    EXPECT_EQ(Audio::MainMixer().Master()->InputCount(), 1);
}

TEST_F(LiveRecorderTest, ADeviceThatLostSoundEarlyOnIsBackInTuneWithinSeconds) {
    UnsteadyMicrophone& microphone = PlugIn();
    FModMicrophone::StartRecording();
    Run(0.2);
    // At speed 0 no time is owed, so these three frames of sound are lost for good, unlike those
    // held back by jitter.
    microphone.Speed = 0.0;
    Run(0.05);
    microphone.Speed = 1.0;
    Run(10.0);
    Voice.clear();
    EXPECT_EQ(Run(2.0), 0);
    EXPECT_EQ(Signals::CountClicks(Voice, 440), 0);
}

TEST_F(LiveRecorderTest, TheVoiceIsNotHeardOnThePhoneAndItsTapsAreNotSent) {
    PlugIn();
    FModMicrophone::StartRecording();
    const auto clip = Engine::AudioClip::Create("Tap", 48000, 1, 48000);
    clip->SetData(Signals::Sine(2000, 0.3f, 48000));
    const auto source = Engine::GameObject::Create("Tap")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->Play();

    // The audio system is stepped directly, which returns what the phone plays. Exact equality
    // with the tap shows that not even a trace of the voice is mixed in.
    const std::vector<float> heard = Signals::Side(Audio::AudioSystem::Instance().Step(100));
    EXPECT_EQ(heard, Signals::Sine(2000, 0.3f, 100 * Audio::c_BlockFrames));
    EXPECT_LT(Signals::AmplitudeAt(Voice, 2000), 1e-4f);
    EXPECT_NEAR(Signals::AmplitudeAt(Voice, 440), 0.5f, 0.01f);
}

TEST_F(LiveRecorderTest, ARefusalOrABusyDeviceDoesNotBlockTheNextStart) {
    UnsteadyMicrophone& microphone = PlugIn();
    int refusals = 0;
    FModMicrophone::OnUnusableMic().Subscribe(nullptr, [&] { ++refusals; });
    Engine::Device::Profile().Microphone = Engine::Permission::Undecided;
    Engine::Device::Profile().GrantsMicrophone = false;
    FModMicrophone::StartRecording();
    // The second start must ask and be refused again; if the first had left the recorder marked as
    // started, refusals would stay at 1.
    FModMicrophone::StartRecording();
    EXPECT_EQ(refusals, 2);

    Engine::Device::Profile().Microphone = Engine::Permission::Granted;
    microphone.IsBusy = true;
    FModMicrophone::StartRecording();
    EXPECT_TRUE(Logged("QBFMOD - recordStart: RECORD_FAILED"));
    Run(0.1);
    EXPECT_THAT(Voice, testing::IsEmpty());

    microphone.IsBusy = false;
    FModMicrophone::StartRecording();
    Run(0.1);
    EXPECT_GT(Signals::Peak(Voice), 0.4f);
}

TEST_F(LiveRecorderTest, WithoutADeviceTheSetUpIsNotTriedAgainAndThereIsOneRecorder) {
    FModMicrophone::StartRecording();
    // The failed set-up is remembered, so this call logs neither message a second time.
    FModMicrophone::StartRecording();
    EXPECT_EQ(CountLogged("No capture devices detected!"), 1);
    EXPECT_EQ(CountLogged("QBFMOD - recordStart: INVALID_PARAMETER"), 1);

    EXPECT_FALSE(Engine::GameObject::Create("Second")->AddComponent<FModMicrophone>());
    EXPECT_EQ(FModMicrophone::Instance()->Name(), "FmodMicrophone");
}

}  // namespace
}  // namespace Testing
