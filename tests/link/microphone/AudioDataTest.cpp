/*
 * Checks the audio block type on its own: how its window maps onto the ring, how its gain raises
 * samples, and how it converts to bytes or to another rate. The gain, length and byte tests go
 * through Fill, which sizes the block and then syncs samples into it.
 */
#include "link/microphone/AudioData.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

using QBGame::AudioData;
using testing::ElementsAre;

class AudioDataTest : public BaseFixture {
public:
    static void Fill(AudioData& data, const std::vector<float>& samples) {
        data.SetCapacity(static_cast<int>(samples.size()));
        EXPECT_TRUE(data.SyncArray(samples, static_cast<int>(samples.size())));
    }
};

TEST_F(AudioDataTest, TheWindowWrapsAroundTheRingAndACopyMovesAlone) {
    AudioData data;
    data.SetCapacity(8);
    std::iota(data.Array().begin(), data.Array().end(), 0.0f);
    data.SetOffset(-2);
    data.SetEndCursor(2);
    EXPECT_THAT(data.TrimedArray(), ElementsAre(6, 7, 0, 1));
    // Index 4 is one past the four-sample window: ring slot 2 holds 2, yet the read gives silence.
    EXPECT_EQ(data.Item(4), 0.0f);

    AudioData copy = data;
    copy.SetCursor(copy.Cursor() + 3);
    EXPECT_THAT(copy.TrimedArray(), ElementsAre(1));
    // The copy's index 0 is ring slot 1. The 9 shows up in data too, so copies share samples but
    // not cursors.
    copy.SetItem(0, 9.0f);
    EXPECT_THAT(data.TrimedArray(), ElementsAre(6, 7, 0, 9));

    data.SetCursor(1);
    EXPECT_EQ(data.Length(), 8);
    data.SetLength(9);
    EXPECT_TRUE(Logged("AudioData error Length[9] > [8]Capacity\nClamp Length == Capacity = 8"));
    data.Dispose();
    EXPECT_EQ(data.Capacity(), 0);
    EXPECT_EQ(data.Energy(), 0.0f);
}

TEST_F(AudioDataTest, TheGainFollowsTheLoudestSampleUntilAllIsConsumed) {
    AudioData data;
    // The gain is 5 for 0.1, then 2 for -0.5, and stays 2 for the next 0.1 because unread samples
    // remain; 0.95 brings it to 1.
    for (const auto& [input, output] : {std::pair{0.1f, 0.5f}, {-0.5f, -1.0f}, {0.1f, 0.2f}, {0.95f, 0.95f}}) {
        Fill(data, {input, 0.0f});
        EXPECT_FLOAT_EQ(data.Item(0), output);
        EXPECT_FLOAT_EQ(data.Energy(), output * output / 2);
    }
    // Cursor 2 leaves nothing unread, so the gain starts again at 5.
    data.SetCursor(2);
    Fill(data, {0.1f, 0.1f});
    EXPECT_EQ(data.ToString(), "Energy[25%] Gain[500%] Capacity[00002]>=Length[00002]");
}

TEST_F(AudioDataTest, AShorterBlockCarriesNoStaleSamples) {
    AudioData data;
    Fill(data, {0.1f, 0.1f, 0.1f, 0.1f});
    Fill(data, {0.1f, -0.1f});
    EXPECT_THAT(data.TrimedArray(), ElementsAre(0.5f, -0.5f));
    EXPECT_EQ(data.Gain(), 5.0f);

    EXPECT_FALSE(data.SyncArray(std::vector<float>(5), 5));
    EXPECT_FALSE(data.SyncArray(std::vector<float>(1), 2));
    EXPECT_THAT(data.TrimedArray(), ElementsAre(0.5f, -0.5f));
}

TEST_F(AudioDataTest, SerialisesRoundedDownAndSaturated) {
    AudioData data;
    Fill(data, {1.0f, -1.0f, -0.00001f, 1.5f, -1.5f, NAN, 0.5f});
    std::vector<std::uint8_t> bytes(15, 0xAA);
    int written = 0;
    // Only six whole 16-bit samples fit into 13 bytes, so 12 bytes follow offset 2 and written
    // ends at 14. The value -0.00001 rounds down to -1, which is FF FF.
    data.Serialize(bytes, written, 13, 2, true);

    EXPECT_THAT(bytes, ElementsAre(0xAA, 0xAA, 0xFF, 0x7F, 0x01, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0, 0, 0xAA));
    EXPECT_EQ(written, 14);
    EXPECT_THAT(data.TrimedArray(), ElementsAre(0.5f));
    EXPECT_THROW(data.Serialize(bytes, written, 2, 14, false), std::out_of_range);
}

TEST_F(AudioDataTest, ResamplesToTheEarlierSampleAndReportsWhatDoesNotFit) {
    std::vector<float> output(5);
    int size = 0;
    // Output i reads input floor(i * 2 / 3), giving indices 0, 0, 1, 2, 2; size still reports all
    // six.
    AudioData::Resample(std::vector<float>{1, 2, 3, 4}, output, 32000, 48000, 4, size);
    EXPECT_EQ(size, 6);
    EXPECT_THAT(output, ElementsAre(1, 1, 2, 3, 3));
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace Testing
