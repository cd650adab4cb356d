#include <atomic>
#include <cmath>
#include <future>
#include <random>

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

// The main thread never holds up the mixer: a block is mixed on another thread while it keeps a hold, and the changes
// made under the hold all begin in the next block.
TEST_F(MixerTest, ABlockIsMixedWhileTheMainThreadHoldsTheMixerAndTheHeldChangesBeginTogether) {
    Mixer mixer([] { return 0.0; });
    const auto first = mixer.Play(Constant(0.5f));
    const auto mixOnAnotherThread = [&mixer] {
        return std::async(std::launch::async, [&mixer] {
            Block block;
            mixer.Mix(block);
            return block;
        });
    };
    ASSERT_FLOAT_EQ(mixOnAnotherThread().get().back(), 0.5f);

    std::future<Block> duringHold;  // before the hold, so that a mixer stuck behind it is joined after it ends
    {
        const auto hold = mixer.Hold();
        first->SetPaused(true);
        const auto second = mixer.Play(Constant(0.25f), mixer.CreateGroup("held"));
        second->AddDsp(MixNode::c_Tail, Adding(0.125f));
        duringHold = mixOnAnotherThread();
        ASSERT_EQ(duringHold.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(mixer.Master()->InputCount(), 2);
        EXPECT_EQ(second->Dsps().size(), 1u);
    }
    EXPECT_FLOAT_EQ(duringHold.get().back(), 0.5f);
    EXPECT_FLOAT_EQ(mixOnAnotherThread().get().back(), 0.25f + 0.125f);
}

// Once RemoveDsp returns, the processor is done: it waits for the block in progress, and for nothing when none is.
TEST_F(MixerTest, RemovingAProcessorWaitsForTheBlockThatRunsIt) {
    Mixer mixer([] { return 0.0; });
    mixer.Play(Constant(0.5f));
    std::atomic<int> runs = 0;
    std::atomic<bool> running = false;
    std::promise<void> entered;
    std::promise<void> leave;
    const auto dsp = std::make_shared<CallbackDsp>([&](auto input, auto output, int, int) {
        running = true;
        if (runs++ == 1) {
            entered.set_value();
            leave.get_future().wait();
        }
        std::ranges::copy(input, output.begin());
        running = false;
    });
    mixer.Master()->AddDsp(MixNode::c_Head, dsp);
    const auto mixOnAnotherThread = [&mixer] {
        return std::async(std::launch::async, [&mixer] {
            Block block;
            mixer.Mix(block);
        });
    };
    mixOnAnotherThread().get();

    const std::future<void> mixing = mixOnAnotherThread();
    entered.get_future().wait();
    std::future<Result> removed = std::async(std::launch::async, [&] {
        const Result result = mixer.Master()->RemoveDsp(dsp);
        EXPECT_FALSE(running);
        return result;
    });
    EXPECT_EQ(removed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    leave.set_value();
    EXPECT_EQ(removed.get(), Result::Ok);
    mixOnAnotherThread().get();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(mixer.Master()->Dsps().empty());

    // With nothing mixing, it does not wait.
    mixer.Master()->AddDsp(MixNode::c_Head, dsp);
    EXPECT_EQ(mixer.Master()->RemoveDsp(dsp), Result::Ok);
}

// More changes than the way to the mixer holds, while nothing mixes, neither hang nor get lost or reordered.
TEST_F(MixerTest, ChangesBeyondWhatTheMixerTakesAtOnceArriveInOrderWhenNothingMixes) {
    Mixer mixer([] { return 0.0; });
    const auto channel = mixer.Play(Constant(0.5f));
    for (int change = 0; change < 5001; ++change) {
        channel->SetPaused(change % 2 == 0);
    }
    const auto other = mixer.Play(Constant(0.25f));
    other->SetPosition(7);
    EXPECT_TRUE(channel->Paused());
    EXPECT_EQ(other->Position(), 7u);

    Block block;
    mixer.Mix(block);
    EXPECT_FLOAT_EQ(block.back(), 0.25f);
    EXPECT_EQ(other->Position(), 7u + c_BlockFrames);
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

TEST_F(MixerTest, WhileItsDeviceSetsThePaceAChannelTrailsTheWriterByOneBlockUntilTheDeviceFallsSilent) {
    double now = 0.0;
    Mixer mixer([&now] { return now; });
    const auto loop = SampleSound::Create({c_MixRate, 1, c_MixRate});
    const auto recording = mixer.BeginRecording(loop, true, 0.2);
    const auto channel = mixer.Play(loop);

    // The device's callbacks come up to 10 ms late and then in a burst; each block is mixed as soon as it is written.
    std::minstd_rand random;
    std::int64_t written = 0;
    Block block;
    for (int callback = 0; callback < 4000; ++callback) {
        const double due = callback * c_BlockSeconds + std::uniform_real_distribution(0.0, 0.01)(random);
        now = std::max(now, due);
        std::vector<float> ramp(c_BlockFrames);
        std::ranges::generate(ramp, [&] { return std::ldexp(static_cast<float>(written++), -22); });
        recording->Write(ramp, now);
        mixer.Mix(block, now);
        if (callback < 10) {
            continue;
        }
        const auto lastHeard = static_cast<std::int64_t>(std::ldexp(block[c_BlockSamples - 1], 22));
        ASSERT_EQ(written - 1 - lastHeard, c_BlockFrames - 4) << "at callback " << callback;
        ASSERT_LE((written - recording->Position(now)) % c_MixRate, c_BlockFrames) << "at callback " << callback;
    }

    // Once the device has been silent for longer than the grace, the output sets the pace and the guard is long again.
    const double lastWrite = now;
    const double paced = recording->GuardedFramesAt(lastWrite + 0.1);
    const double unpaced = recording->GuardedFramesAt(lastWrite + 0.3);
    EXPECT_NEAR(unpaced - paced, 0.2 * c_MixRate - 3 * c_BlockFrames, 1.0);
}

// A channel that plays faster than its device delivers, as the latency control has it for a while, runs out of
// frames now and then and waits at the writer. It stands at the writer then: were it to report the cursor that it
// stopped at, it would seem to lag the recording by more than a block, and a control that steers by the positions would
// speed it up further.
TEST_F(MixerTest, WhileItsDeviceSetsThePaceAChannelThatRanOutOfFramesStandsAtTheWriter) {
    double now = 0.0;
    Mixer mixer([&now] { return now; });
    const auto loop = SampleSound::Create({c_MixRate, 1, c_MixRate});
    const auto recording = mixer.BeginRecording(loop, true, 0.2);
    const auto channel = mixer.Play(loop);
    channel->SetFrequency(1.02f * c_MixRate);
    // How far the channel seems to trail the recording's position, as the latency control reads them.
    const auto lag = [&] {
        const auto difference = static_cast<int>(recording->Position(now)) - static_cast<int>(channel->Position());
        return (difference + 3 * c_MixRate / 2) % c_MixRate - c_MixRate / 2;
    };

    // Half a second of sound at once, every half second; each block is mixed as soon as it is written.
    const std::vector<float> tone(c_BlockFrames, 0.5f);
    Block block;
    int waits = 0;
    for (int burst = 0; burst < 6; ++burst) {
        for (int written = 0; written < c_MixRate / 2 / c_BlockFrames; ++written) {
            recording->Write(tone, now);
            mixer.Mix(block, now);
            if (block.back() == 0.0f) {
                ++waits;
                EXPECT_LE(lag(), 0) << "after a wait in burst " << burst;
            }
        }
        now += 0.25;
        EXPECT_LE(lag(), 0) << "between bursts " << burst << " and " << burst + 1;
        now += 0.25;
    }
    EXPECT_GT(waits, 0) << "the channel never ran out of frames";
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
