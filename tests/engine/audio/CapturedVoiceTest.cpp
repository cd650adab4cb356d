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

    // On the mixing thread: how far behind the published frames each block began to read.
    constexpr int c_Blocks = 2 * c_BurstBlocks;
    std::vector<std::int64_t> distances(c_Blocks);
    std::atomic<int> mixed = 0;
    std::atomic<const Audio::Recording*> recording = nullptr;
    const auto listener = std::make_shared<Audio::CallbackDsp>(
        [&](std::span<const float> input, std::span<float> /*output*/, int /*frames*/, int /*channels*/) {
            const Audio::Recording* const watched = recording;
            const int count = mixed;
            if (watched == nullptr || input[0] <= 0.0f || count >= c_Blocks) {
                return;
            }
            // The recording began with the burst, so frame n of the ramp lies that much further on in it.
            const auto read = std::lround(input[0] * 65536.0f) - 1 + c_BurstBlocks * Audio::c_BlockFrames;
            distances[count] = ((watched->FramesWritten() - read) % c_Rate + c_Rate) % c_Rate;
            mixed = count + 1;
            mixed.notify_all();
        });
    ASSERT_EQ(system.GetMixer().Master()->AddDsp(Audio::MixNode::c_Head, listener), Audio::Result::Ok);

    {
        const auto hold = system.GetMixer().Hold();
        ASSERT_EQ(system.RecordStart(0, sound, true), Audio::Result::Ok);
        recording = system.GetRecording(0).get();
        system.GetMixer().Play(sound, system.GetMixer().Master());
    }
    for (int count = mixed; count < c_Blocks; count = mixed) {
        mixed.wait(count);
    }
    system.RecordStop(0);

    EXPECT_THAT(distances, testing::Each(distances.back()));
    // The block just delivered, and the next one's guard.
    EXPECT_LT(distances.back(), 2 * Audio::c_BlockFrames);
}

}  // namespace
}  // namespace Testing
