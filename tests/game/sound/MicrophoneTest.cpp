/*
 * Checks the microphone's sample rate conversion by the number of samples it returns and by which
 * input samples it picks.
 */
#include "game/sound/microphone/Microphone.h"

#include <numeric>

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Each sample's value is its own index, so an output value tells which input it came from. The
// count must stay within the 16-bit range.
std::vector<std::int16_t> Ramp(int count) {
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    std::iota(samples.begin(), samples.end(), std::int16_t{0});
    return samples;
}

TEST(MicrophoneResample, TakesTheNearestLowerSample) {
    Quorvel::Microphone microphone;
    const std::vector<std::int16_t> input = Ramp(480);
    // 48000 / 16000 is a step of 3, so 480 samples give 160.
    ASSERT_EQ(microphone.Resample(input, 48000, 16000, 480), 160);
    for (int i = 0; i < 160; ++i) {
        EXPECT_EQ(microphone.ResampledData()[static_cast<size_t>(i)], 3 * i);
    }
}

TEST(MicrophoneResample, StopsAtTheBufferAndAtTheInputsEnd) {
    Quorvel::Microphone microphone;
    const std::vector<std::int16_t> long_input = Ramp(4000);
    // Tripling the rate asks for about 12000 values, and the count stops at the buffer's size.
    EXPECT_EQ(microphone.Resample(long_input, 16000, 48000, 4000), Quorvel::Microphone::c_SizeMax);

    // Stepping 44100 / 48000 in single precision runs past sample 915; the last one is repeated instead.
    const std::vector<std::int16_t> input = Ramp(916);
    const int count = microphone.Resample(input, 44100, 48000, 916);
    EXPECT_EQ(count, 998);
    EXPECT_EQ(microphone.ResampledData()[static_cast<size_t>(count - 1)], 915);
}

}  // namespace
}  // namespace Testing
