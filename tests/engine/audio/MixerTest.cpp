#include <cmath>
#include <future>

#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/audio/files/SoundFiles.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {
namespace {

using namespace Engine::Audio;

class MixerTest : public AudioFixture {
public:
    static std::shared_ptr<Sound> Constant(float value) {
        auto sound = std::make_shared<SampleSound>(c_MixRate, 1, std::vector<float>(1000, value));
        sound->SetLoop(true);
        return sound;
    }

    static std::shared_ptr<Dsp> Adding(float offset) {
        return std::make_shared<CallbackDsp>([offset](auto input, auto output, int, int) {
            std::ranges::transform(input, output.begin(), [offset](float sample) { return sample + offset; });
        });
    }
};

TEST_F(MixerTest, PlaysASoundSampleForSampleThroughAPauseAndEnds) {
    const std::vector<float> samples = Signals::Sine(440, 0.5f, 600);
    const auto channel = MainMixer().Play(std::make_shared<SampleSound>(c_MixRate, 1, samples));

    std::vector<float> heard = Listen(1);
    channel->SetPaused(true);
    EXPECT_EQ(Signals::Peak(Listen(3)), 0.0f);
    EXPECT_EQ(channel->Position(), 256u);
    channel->SetPaused(false);
    std::ranges::copy(Listen(3, 1), std::back_inserter(heard));

    std::vector<float> expected = samples;
    expected.resize(1024);
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(MainMixer().Master()->InputCount(), 0);
}

TEST_F(MixerTest, LoopsOtherRatesAndFrequenciesWithoutAClick) {
    for (const auto& [rate, speed] : {std::pair{44100, 1.0f}, {22050, 1.0f}, {96000, 1.0f}, {48000, 1.02f}}) {
        SCOPED_TRACE(rate);
        const auto channel = MainMixer().Play(Signals::LoopedSine(440, 0.5f, rate));
        channel->SetFrequency(speed * static_cast<float>(rate));
        Listen(1);
        const std::vector<float> heard = Listen(400);
        EXPECT_NEAR(Signals::Frequency(heard), 440 * speed, 0.01);
        EXPECT_NEAR(Signals::Peak(heard), 0.5f, 0.001f);
        EXPECT_EQ(Signals::CountClicks(heard, 440 * speed), 0);
        channel->Stop();
    }
}

TEST_F(MixerTest, GroupsScalePauseAndStopWhatIsBelowThem) {
    const auto outer = MainMixer().CreateGroup("outer");
    const auto channel = MainMixer().Play(Constant(0.8f), MainMixer().CreateGroup("inner", outer));
    Listen(1);

    outer->SetVolume(0.5f);
    const std::vector<float> glide = Listen(1);
    EXPECT_NEAR(glide.front(), 0.8f, 0.002f);
    EXPECT_FLOAT_EQ(glide.back(), 0.4f);

    outer->SetPaused(true);
    EXPECT_EQ(Signals::Peak(Listen(1)), 0.0f);
    EXPECT_EQ(channel->Position(), 512u);
    outer->Stop();
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(MixerTest, TheChainRunsFromTailThroughTheFaderToHead) {
    const auto channel = MainMixer().Play(Constant(0.1f));
    const auto head = Adding(0.25f);
    channel->SetVolume(0.5f);
    channel->AddDsp(MixNode::c_Head, head);
    channel->AddDsp(MixNode::c_Tail, Adding(0.3f));
    EXPECT_FLOAT_EQ(Listen(1).back(), (0.1f + 0.3f) * 0.5f + 0.25f);

    EXPECT_EQ(channel->RemoveDsp(head), Result::Ok);
    EXPECT_EQ(channel->RemoveDsp(head), Result::NotFound);
    EXPECT_FLOAT_EQ(Listen(1).back(), (0.1f + 0.3f) * 0.5f);
}

TEST_F(MixerTest, AFadeFollowsItsPointsToTheSample) {
    const auto channel = MainMixer().Play(Constant(1.0f));
    Listen(3);
    const std::uint64_t start = channel->DspClock();
    channel->AddFadePoint(start + 1100, 0.25f);
    channel->AddFadePoint(start + 100, 0.0f);
    channel->AddFadePoint(start + 600, 1.0f);

    const std::vector<float> heard = Listen(6);
    for (int frame = 0; frame < std::ssize(heard); ++frame) {
        const float rise = std::clamp(static_cast<float>(frame - 100) / 500.0f, 0.0f, 1.0f);
        const float fall = std::clamp(static_cast<float>(frame - 600) / 500.0f, 0.0f, 1.0f);
        ASSERT_NEAR(heard[frame], rise - 0.75f * fall, 1e-6f) << frame;
    }
}

TEST_F(MixerTest, AChannelBehindARecordingWaitsForTheWriterAndLosesNothing) {
    const auto loop = SampleSound::Create({c_MixRate, 1, 4096});
    const auto recording = MainMixer().BeginRecording(loop, true);
    const auto channel = MainMixer().Play(loop);
    int written = 0;
    const auto writeAndListen = [&] {
        std::vector<float> ramp(c_BlockFrames);
        std::ranges::generate(ramp, [&] { return static_cast<float>(written++) / 65536.0f; });
        recording->Write(ramp, MainMixer().Now() + c_BlockSeconds);
        return Listen(1).back() * 65536.0f;
    };
    for (int block = 0; block < 40; ++block) {
        writeAndListen();
        EXPECT_LE((channel->Position() + 4096 - recording->Position(MainMixer().Now())) % 4096, 8u);
    }
    EXPECT_EQ((written - recording->Position(MainMixer().Now())) % 4096, 4u * c_BlockFrames);

    const std::vector<float> starved = Listen(8);
    const float lastHeard = Signals::Peak(starved) * 65536.0f;
    EXPECT_LT(lastHeard, written);
    EXPECT_EQ(starved.back(), 0.0f);
    EXPECT_EQ(writeAndListen(), lastHeard + c_BlockFrames);
}

TEST_F(MixerTest, CapturesItsOutputToAFile) {
    const Engine::SettingOverride capture("audio.capture", (TempFolder() / "heard.wav").string());
    MainMixer().Play(Signals::LoopedSine(440, 0.5f));
    const std::vector<float> heard = System().Step(10);
    Engine::FrameLoop::Step();

    std::shared_ptr<SampleSound> captured;
    ASSERT_EQ(LoadSound(TempFolder() / "heard.wav", captured), Result::Ok);
    std::vector<float> samples(captured->Frames() * captured->Channels());
    captured->Read(0, samples);
    EXPECT_THAT(samples, testing::Pointwise(testing::FloatNear(1e-4f), heard));
}

TEST_F(MixerTest, WithoutAnOutputDeviceTheClockMixesARecordingOnItsOwnThread) {
    const Engine::SettingOverride output("audio.output", "clock");
    System().AddRecordDriver(std::make_unique<PlaybackMicrophone>("tone", Signals::LoopedSine(440, 0.5f), true));
    const auto loop = SampleSound::Create({c_MixRate, 1, c_MixRate});
    ASSERT_EQ(System().RecordStart(0, loop, true), Result::Ok);

    std::promise<std::thread::id> heardOn;
    bool heard = false;
    const auto listener = std::make_shared<CallbackDsp>([&](auto input, auto, int, int) {
        if (Signals::Peak(input) > 0.4f && !std::exchange(heard, true)) {
            heardOn.set_value(std::this_thread::get_id());
        }
    });
    std::future<std::thread::id> thread = heardOn.get_future();
    MainMixer().Master()->AddDsp(MixNode::c_Head, listener);
    MainMixer().Play(loop);

    const std::future_status status = thread.wait_for(std::chrono::seconds(30));
    MainMixer().Master()->RemoveDsp(listener);
    ASSERT_EQ(status, std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace Testing
