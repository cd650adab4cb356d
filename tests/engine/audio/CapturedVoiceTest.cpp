#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/audio/mixer/Dsp.h"
#include "engine/audio/mixer/MixFormat.h"
#include "engine/audio/mixer/Recording.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

namespace Audio = Engine::Audio;

constexpr int c_Rate = 48000;
constexpr int c_BurstBlocks = 60;

/// Each frame says which one it is: frame n of the loop holds (n + 1) / 65536, exactly.
std::shared_ptr<Audio::SampleSound> Ramp() {
    std::vector<float> samples(c_Rate);
    for (int frame = 0; frame < c_Rate; ++frame) {
        samples[frame] = static_cast<float>(frame + 1) / 65536.0f;
    }
    return std::make_shared<Audio::SampleSound>(c_Rate, 1, std::move(samples));
}

/// Delivers at its pace, but first, at once, a third of a second that it kept before it was opened, as a sound
/// server's client does.
class BurstingMicrophone : public Audio::RecordDriver {
public:
    BurstingMicrophone() : m_Microphone("Bursting microphone", Ramp(), true) {}

    Audio::RecordDriverInfo Info() const override { return m_Microphone.Info(); }
    bool Open(int rate, int channels, Sink sink) override {
        return m_Microphone.Open(
            rate, channels,
            [sink = std::move(sink), kept = c_BurstBlocks, ramp = Ramp()](std::span<const float> samples) mutable {
                for (; kept > 0; --kept) {
                    // The end of the ramp's loop, which what it hears now continues.
                    const auto start = c_Rate - static_cast<std::int64_t>(kept) * Audio::c_BlockFrames;
                    std::vector<float> block(Audio::c_BlockFrames);
                    ramp->ReadAround(start, block);
                    sink(block);
                }
                sink(samples);
            });
    }
    void Close() override { m_Microphone.Close(); }

private:
    Audio::PlaybackMicrophone m_Microphone;
};

// The recorder plays its loop a fixed distance behind what the device delivered, and so the voice's delay is that
// distance: it must not depend on how far the device ran ahead of the mix when the recording began.
class CapturedVoiceTest : public BaseFixture {
    Engine::SettingOverride m_Output{"audio.output", "clock"};
};

TEST_F(CapturedVoiceTest, EachBlockIsMixedTheSameDistanceBehindItsDeliveryThroughTheDevicesFirstBurst) {
    auto& system = Audio::AudioSystem::Instance();
    system.AddRecordDriver(std::make_unique<BurstingMicrophone>());
    const auto sound = std::make_shared<Audio::SampleSound>(c_Rate, 1, std::vector<float>(c_Rate));
    sound->SetLoop(true);

    // On the mixing thread, which may still mix after the test: how far behind the published frames each block began
    // to read. The recording is read only until all blocks are in.
    constexpr int c_Blocks = 2 * c_BurstBlocks;
    struct Watch {
        std::vector<std::int64_t> Distances = std::vector<std::int64_t>(c_Blocks);
        std::atomic<int> Mixed = 0;
        std::atomic<const Audio::Recording*> Recording = nullptr;
    };
    const auto watch = std::make_shared<Watch>();
    const auto listener = std::make_shared<Audio::CallbackDsp>(
        [watch](std::span<const float> input, std::span<float> /*output*/, int /*frames*/, int /*channels*/) {
            const int count = watch->Mixed;
            const Audio::Recording* const recording = watch->Recording;
            if (count >= c_Blocks || recording == nullptr || input[0] <= 0.0f) {
                return;
            }
            // The recording began with the burst, so frame n of the ramp lies that much further on in it.
            const auto read = std::lround(input[0] * 65536.0f) - 1 + c_BurstBlocks * Audio::c_BlockFrames;
            watch->Distances[count] = ((recording->FramesWritten() - read) % c_Rate + c_Rate) % c_Rate;
            watch->Mixed = count + 1;
            watch->Mixed.notify_all();
        });
    ASSERT_EQ(system.GetMixer().Master()->AddDsp(Audio::MixNode::c_Head, listener), Audio::Result::Ok);

    {
        const auto hold = system.GetMixer().Hold();
        ASSERT_EQ(system.RecordStart(0, sound, true), Audio::Result::Ok);
        watch->Recording = system.GetRecording(0).get();
        system.GetMixer().Play(sound, system.GetMixer().Master());
    }
    for (int count = watch->Mixed; count < c_Blocks; count = watch->Mixed) {
        watch->Mixed.wait(count);
    }
    system.RecordStop(0);

    const std::vector<std::int64_t>& distances = watch->Distances;
    EXPECT_THAT(distances, testing::Each(distances.back()));
    // The block just delivered, and the next one's guard.
    EXPECT_LT(distances.back(), 2 * Audio::c_BlockFrames);
}

}  // namespace
}  // namespace Testing
