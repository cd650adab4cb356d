#include "engine/audio/devices/CapturePacer.h"

#include <gmock/gmock.h>

#include <random>

namespace Engine::Audio {
namespace {

/// A capture of 256-frame callbacks that come late and in bursts, and an output that asks at its own rate; the time
/// is stepped.
class PacedMixer {
public:
    explicit PacedMixer(int captureRate) : m_CaptureRate(captureRate) { m_Pacer.Begin(captureRate); }

    /// Runs both sides for `seconds`; the output asks for `outputRate` frames a second.
    void Run(double seconds, double outputRate, bool capturing = true) {
        const double end = m_Time + seconds;
        for (; m_Time < end; m_Time += 0.0005) {
            if (capturing) {
                Capture();
            }
            while (m_OutputFrames < (m_Time - m_Start) * outputRate) {
                m_OutputFrames += c_BlockFrames;
                Block block;
                Played.push_back(m_Pacer.Play(block) ? static_cast<int>(block[0]) : -1);
            }
        }
    }

    CapturePacer& Pacer() { return m_Pacer; }
    std::int64_t CapturedFrames() const { return m_Captured; }

    int Mixed = 0;
    std::vector<int> Played;  // the number of each block that the output played, 0 for silence, -1 for its own mix

private:
    void Capture() {
        const auto due = static_cast<std::int64_t>((m_Time - m_Start) * m_CaptureRate);
        // Up to 20 ms late, and then all at once.
        if (m_Captured + c_BlockFrames > due || std::bernoulli_distribution(0.2)(m_Random)) {
            return;
        }
        while (m_Captured + c_BlockFrames <= due) {
            m_Captured += c_BlockFrames;
            m_Pacer.Captured(c_BlockFrames, m_Time);
        }
    }

    const int m_CaptureRate;
    CapturePacer m_Pacer{[this](Block& block, double) { block.fill(static_cast<float>(++Mixed)); }};
    std::minstd_rand m_Random;
    double m_Start = 0.0;
    double m_Time = 0.0;
    std::int64_t m_Captured = 0;
    double m_OutputFrames = 0.0;
};

TEST(CapturePacer, TheCaptureSetsThePaceAndTheOutputLosesOrMissesABlockNowAndThen) {
    for (const int captureRate : {48000, 44100}) {
        for (const double drift : {0.98, 1.0, 1.02}) {
            SCOPED_TRACE(testing::Message() << captureRate << " Hz, output at " << drift);
            PacedMixer mixer(captureRate);
            mixer.Run(60.0, drift * c_MixRate);
            EXPECT_EQ(mixer.Mixed, mixer.CapturedFrames() * c_MixRate / captureRate / c_BlockFrames);

            int last = 0;
            int skipped = 0;
            int missed = 0;
            for (const int block : mixer.Played) {
                ASSERT_GE(block, 0) << "the output mixed for itself";
                if (block == 0) {
                    ++missed;
                    continue;
                }
                ASSERT_GT(block, last) << "a block was played twice";
                skipped += block - last - 1;
                last = block;
            }
            EXPECT_LE(mixer.Mixed - last, 12) << "the output fell behind";
            const double blocks = 60.0 * c_MixRate / c_BlockFrames;
            EXPECT_NEAR(skipped, std::max(0.0, 1.0 - drift) * blocks, 0.005 * blocks);
            EXPECT_NEAR(missed, std::max(0.0, drift - 1.0) * blocks, 0.005 * blocks);
        }
    }
}

// Every block that the mixer mixes goes to the console as voice, so the output never mixes one of its own while a
// capture records, however long the capture is silent; once the recording has ended it mixes for itself at once.
TEST(CapturePacer, TheOutputWaitsForASilentCaptureUntilTheRecordingEnds) {
    PacedMixer mixer(48000);
    mixer.Run(0.5, c_MixRate, false);
    EXPECT_THAT(mixer.Played, testing::Each(0)) << "the first block is waited for";
    mixer.Run(1.0, c_MixRate);
    mixer.Played.clear();
    mixer.Run(2.0, c_MixRate, false);
    EXPECT_THAT(mixer.Played, testing::Not(testing::Contains(-1)));
    EXPECT_EQ(mixer.Played.back(), 0);

    const int mixed = mixer.Mixed;
    mixer.Run(1.0, c_MixRate);
    EXPECT_GT(mixer.Played.back(), mixed) << "the capture's blocks are played again";
    mixer.Pacer().End();
    mixer.Played.clear();
    mixer.Run(0.1, c_MixRate);
    EXPECT_THAT(mixer.Played, testing::Each(-1));
}

}  // namespace
}  // namespace Engine::Audio
