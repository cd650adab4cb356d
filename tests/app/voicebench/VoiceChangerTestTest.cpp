/*
 * Tests the voice filter directly on a synthetic vowel, then through the bench that plays its
 * result. The vowel has a known pitch and a known formant, so a change to either shows up
 * separately: the spacing of the harmonics tells the pitch, and the centre of their levels tells
 * the formant. The bench works on the clip its source already holds, so the plain sound has to be
 * played before the pitched one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/audio/VoiceFilter.h"
#include "app/voicebench/VoiceChangerTest.h"
#include "tests/app/voicebench/VoiceBenchFixture.h"

namespace Testing {
namespace {

using QBGame::Gameplay::VoiceChangerTest;

constexpr int c_Rate = 48000;

/// Harmonics of 200 Hz under one formant at 1000 Hz.
std::vector<double> Vowel() {
    std::vector<double> voice(c_Rate);
    // Harmonics run from 200 to 5800 Hz. The level is 0.3 at 1000 Hz and falls evenly to both
    // sides, to about 0.19 at 800 and 1200.
    for (int harmonic = 1; harmonic * 200 < 6000; ++harmonic) {
        const double frequency = harmonic * 200.0;
        const double level = 0.3 * std::exp(-std::pow((frequency - 1000.0) / 300.0, 2.0));
        for (size_t i = 0; i < voice.size(); ++i) {
            voice[i] += level * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / c_Rate);
        }
    }
    return voice;
}

struct Spectrum {
    double centroid = 0.0;  ///< of the levels at the multiples of 100 Hz, in hertz
    float at200 = 0.0f;
    float at300 = 0.0f;
};

// Levels are taken every 100 Hz, a grid that holds the harmonics of both 200 and 300 Hz, so the
// same measure serves the original and the raised pitch.
Spectrum Measure(const std::vector<double>& voice) {
    // A quarter of a second is cut from each end, which leaves the steady middle half.
    const std::vector<float> steady(voice.begin() + c_Rate / 4, voice.end() - c_Rate / 4);
    Spectrum spectrum;
    double weighted = 0.0;
    double total = 0.0;
    for (int frequency = 100; frequency < 6000; frequency += 100) {
        const double level = Signals::AmplitudeAt(steady, frequency, c_Rate);
        weighted += level * frequency;
        total += level;
    }
    spectrum.centroid = weighted / total;
    spectrum.at200 = Signals::AmplitudeAt(steady, 200, c_Rate);
    spectrum.at300 = Signals::AmplitudeAt(steady, 300, c_Rate);
    return spectrum;
}

std::vector<double> Changed(float pitch, float formant) {
    std::vector<double> voice = Vowel();
    // The filter overwrites the samples it is given, so each call starts from a fresh vowel.
    QBGame::Audio::filter(voice.data(), static_cast<int32_t>(voice.size()), c_Rate, pitch, formant);
    return voice;
}

TEST(VoiceFilterTest, MovesThePitchAndTheFormantsSeparately) {
    const Spectrum original = Measure(Vowel());
    EXPECT_NEAR(original.centroid, 1000.0, 50.0);

    // The formant moves to 1000 * 1.5 = 1500 Hz while the harmonics stay 200 Hz apart, so 300 Hz
    // remains nearly empty.
    const Spectrum higherFormant = Measure(Changed(1.0f, 1.5f));
    EXPECT_NEAR(higherFormant.centroid, 1500.0, 150.0);
    EXPECT_GT(higherFormant.at200, 5 * higherFormant.at300);

    // Now the lowest harmonic moves to 200 * 1.5 = 300 Hz and the centre stays near 1000 Hz.
    const Spectrum higherPitch = Measure(Changed(1.5f, 1.0f));
    EXPECT_NEAR(higherPitch.centroid, 1000.0, 150.0);
    EXPECT_GT(higherPitch.at300, 5 * higherPitch.at200);

    // With both factors at 1 the samples must come back exactly equal, not merely close.
    EXPECT_EQ(Changed(1.0f, 1.0f), Vowel());
}

class VoiceChangerTestTest : public VoiceBenchFixture {};

TEST_F(VoiceChangerTestTest, PlaysTheChangedFirstChannelOnEveryChannel) {
    // The right channel is silent, so sound on that side after the change can only come from the
    // left one.
    AddVoice("Stereo", Signals::Interleave(Signals::Sine(220, 0.5f, c_Rate), std::vector<float>(c_Rate)), 2);
    const auto bench = MakeBench<VoiceChangerTest>("VoiceChangerTest", "clip: Sounds/Bench/Stereo, pitch: 1.5");

    // The source has no clip yet, so nothing happens.
    bench->PlayPitchedSound();
    EXPECT_TRUE(bench->AudioData().empty());
    EXPECT_FALSE(Source()->Clip());

    // This gives the source its clip, which the pitched play then reads and replaces with its own.
    bench->PlaySound();
    EXPECT_EQ(Source()->Clip()->Name(), "Stereo");
    bench->PlayPitchedSound();
    EXPECT_EQ(Source()->Clip()->Name(), "Test");
    EXPECT_TRUE(Source()->IsPlaying());
    const std::vector<float> played = Played();
    const std::vector<float> left = Signals::Side(played, 0);
    EXPECT_EQ(left, Signals::Side(played, 1));
    // 220 * 1.5 = 330, measured on the half second after the first quarter.
    EXPECT_NEAR(Signals::Frequency(std::span(left).subspan(12000, 24000)), 330.0, 2.0);
    EXPECT_EQ(played, bench->AudioData());
}

}  // namespace
}  // namespace Testing
