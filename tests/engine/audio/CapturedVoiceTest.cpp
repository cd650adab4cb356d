#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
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

/// Each frame says which one it is: frame n of the loop holds (n + 1) / 65536, exactly.
std::shared_ptr<Audio::SampleSound> Ramp() {
    std::vector<float> samples(c_Rate);
    for (int frame = 0; frame < c_Rate; ++frame) {
        samples[frame] = static_cast<float>(frame + 1) / 65536.0f;
    }
    return std::make_shared<Audio::SampleSound>(c_Rate, 1, std::move(samples));
}

/// Delivers at its pace, but first, at once, the blocks that it kept before it was opened, as a sound server's client
/// does. It counts the blocks that it delivered.
class BurstingMicrophone : public Audio::RecordDriver {
public:
    BurstingMicrophone(int keptBlocks, std::atomic<int>& delivered)
        : m_Microphone("Bursting microphone", Ramp(), true), m_KeptBlocks(keptBlocks), m_Delivered(delivered) {}

    Audio::RecordDriverInfo Info() const override { return m_Microphone.Info(); }
    bool Open(int rate, int channels, Sink sink) override {
        return m_Microphone.Open(rate, channels,
                                 [sink = std::move(sink), kept = m_KeptBlocks, ramp = Ramp(),
                                  &delivered = m_Delivered](std::span<const float> samples) mutable {
                                     for (; kept > 0; --kept) {
                                         // The end of the ramp's loop, which what it hears now continues.
                                         const auto start =
                                             c_Rate - static_cast<std::int64_t>(kept) * Audio::c_BlockFrames;
                                         std::vector<float> block(Audio::c_BlockFrames);
                                         ramp->ReadAround(start, block);
                                         sink(block);
                                         ++delivered;
                                     }
                                     sink(samples);
                                     ++delivered;
                                     delivered.notify_all();
                                 });
    }
    void Close() override { m_Microphone.Close(); }

private:
    Audio::PlaybackMicrophone m_Microphone;
    const int m_KeptBlocks;
    std::atomic<int>& m_Delivered;
};

// The recorder plays its loop a fixed distance behind what the device delivered, and so the voice's delay is that
// distance: it must not depend on how far the device ran ahead of the mix when the recording began.
//
// A burst may also outrun the mixing thread's queue (a third of a second of blocks), as when that thread is slow or
// held: the blocks that found the queue full go with a later delivery. Those must be mixed as the others are, and not
// as one late jump of the writer, which the channel would skip to and then wait at, with silence in the voice.
struct Burst {
    const char* Name;
    int KeptBlocks;
    bool MixerHeldThroughIt;
};

void PrintTo(const Burst& burst, std::ostream* out) {
    *out << burst.Name;
}

class CapturedVoiceTest : public BaseFixture, public testing::WithParamInterface<Burst> {
    Engine::SettingOverride m_Output{"audio.output", "clock"};
};

INSTANTIATE_TEST_SUITE_P(Bursts, CapturedVoiceTest,
                         testing::Values(Burst{"WithinTheQueue", 60, false}, Burst{"BeyondTheQueue", 150, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(CapturedVoiceTest, EachBlockIsMixedTheSameDistanceBehindItsDeliveryThroughTheDevicesFirstBurst) {
    const int c_BurstBlocks = GetParam().KeptBlocks;
    auto& system = Audio::AudioSystem::Instance();
    std::atomic<int> delivered = 0;
    system.AddRecordDriver(std::make_unique<BurstingMicrophone>(c_BurstBlocks, delivered));
    const auto sound = std::make_shared<Audio::SampleSound>(c_Rate, 1, std::vector<float>(c_Rate));
    sound->SetLoop(true);

    // On the mixing thread, which may still mix after the test: how far behind the published frames each block began
    // to read. The recording is read only until all blocks are in.
    const int c_Blocks = 2 * c_BurstBlocks;
    struct Watch {
        explicit Watch(int blocks) : Distances(blocks) {}
        std::vector<std::int64_t> Distances;
        std::atomic<int> Mixed = 0;
        std::atomic<int> Silent = 0;  // blocks that end in silence once the voice has begun
        std::atomic<const Audio::Recording*> Recording = nullptr;
    };
    const auto watch = std::make_shared<Watch>(c_Blocks);
    const auto listener = std::make_shared<Audio::CallbackDsp>(
        [watch, c_Blocks, c_BurstBlocks](std::span<const float> input, std::span<float> /*output*/, int /*frames*/,
                                         int /*channels*/) {
            const int count = watch->Mixed;
            const Audio::Recording* const recording = watch->Recording;
            if (count >= c_Blocks || recording == nullptr) {
                return;
            }
            if (input[0] <= 0.0f || input.back() <= 0.0f) {
                watch->Silent += count > 0 ? 1 : 0;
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
        // The mixing thread waits for the hold: the whole burst meets a full queue.
        for (int count = delivered; GetParam().MixerHeldThroughIt && count <= c_BurstBlocks; count = delivered) {
            delivered.wait(count);
        }
    }
    for (int count = watch->Mixed; count < c_Blocks; count = watch->Mixed) {
        watch->Mixed.wait(count);
    }
    system.RecordStop(0);

    const std::vector<std::int64_t>& distances = watch->Distances;
    EXPECT_THAT(distances, testing::Each(distances.back()));
    EXPECT_EQ(watch->Silent, 0);
    // The block just delivered, and the next one's guard.
    EXPECT_LT(distances.back(), 2 * Audio::c_BlockFrames);
}

}  // namespace
}  // namespace Testing
