/*
 * Plays signals of known level through audio effects and compares the output with levels worked
 * out from the parameters. Through hangs an effect on a group of its own and returns the mix,
 * which the tests measure as peak or RMS; the analyser is instead attached to a channel and asked
 * for its spectrum. A block is 256 frames at 48000 Hz, so 48 samples make a millisecond.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/effects/Decibels.h"
#include "engine/audio/effects/Reverb.h"
#include "engine/audio/effects/SpectrumAnalyser.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {
namespace {

using namespace Engine::Audio;

class SoundEffectsTest : public AudioFixture {
public:
    /// What is heard of a sound through one effect, whose parameters are set from index 0 on.
    static std::vector<float> Through(DspType type, const std::vector<float>& parameters, std::shared_ptr<Sound> sound,
                                      int blocks) {
        const auto effect = CreateDsp(type);
        for (int index = 0; index < std::ssize(parameters); ++index) {
            EXPECT_EQ(effect->SetParameter(index, parameters[index]), Result::Ok);
        }
        // A group made for this call and released after listening keeps the effect's tail out of
        // the next call on the shared mixer.
        const auto group = MainMixer().CreateGroup("effect");
        group->AddDsp(MixNode::c_Head, effect);
        MainMixer().Play(std::move(sound), group);
        const std::vector<float> heard = Listen(blocks);
        group->Release();
        return heard;
    }
};

TEST_F(SoundEffectsTest, EachChangesASteadyToneAsItsParametersSay) {
    struct Case {
        const char* Name;
        DspType Type;
        std::vector<float> Parameters;
        double Hertz;
        float InputDb;
        float OutputDb;
    };
    // Four values make a band: type, frequency, Q and gain in dB. The shelf at 7810 Hz gives half
    // its 5 dB at that frequency, hence -9.5 from -12.
    const std::vector<float> voiceEq{4, 100, 0.707f, 0, 9, 1000, 4, -5, 8, 7810, 0.707f, 5};
    // At its cut-off a low-pass scales the tone by Q: 0.707 takes off 3 dB, 2 adds 6. The
    // compressor divides the excess over its threshold by the ratio: -4 dB is 8 above -12, a
    // quarter of that is 2, hence -10.
    const std::vector<Case> cases{
        {"low-pass, below", DspType::LowPass, {1000, 0.707f}, 100, -12, -12},
        {"low-pass, at the cut-off", DspType::LowPass, {1000, 0.707f}, 1000, -12, -15},
        {"low-pass, two octaves up", DspType::LowPass, {1000, 0.707f}, 4000, -12, -36.5f},
        {"low-pass, resonant", DspType::LowPass, {1000, 2}, 1000, -12, -6},
        {"high-pass band", DspType::MultibandEq, voiceEq, 50, -12, -24.3f},
        {"peak band", DspType::MultibandEq, voiceEq, 1000, -12, -17},
        {"high shelf, half way", DspType::MultibandEq, voiceEq, 7810, -12, -9.5f},
        {"high shelf", DspType::MultibandEq, voiceEq, 19001, -12, -7},
        {"low shelf", DspType::MultibandEq, {7, 1000, 1, -10}, 60, -12, -22},
        {"steep low-pass band", DspType::MultibandEq, {3, 1000, 0.707f}, 1000, -12, -24},
        {"compressor, below", DspType::Compressor, {-12, 4, 5, 200}, 440, -18, -18},
        {"compressor, above", DspType::Compressor, {-12, 4, 5, 200}, 440, -4, -10},
        {"compressor, made up", DspType::Compressor, {-20, 2, 5, 200, 6}, 440, -4, -6},
        {"limiter, below", DspType::Limiter, {10, -8}, 440, -12, -12},
        {"limiter, above", DspType::Limiter, {10, -8}, 440, -1, -8},
    };
    for (const Case& test : cases) {
        const auto tone = Signals::LoopedSine(test.Hertz, DecibelsToGain(test.InputDb));
        const std::vector<float> heard = Through(test.Type, test.Parameters, tone, 60);
        // Only the last 100 ms of 320 count, after filters and attack have settled.
        EXPECT_NEAR(GainToDecibels(Signals::Peak(std::span(heard).last(4800))), test.OutputDb, 0.25f) << test.Name;
    }
}

TEST_F(SoundEffectsTest, TheCompressorTakesItsAttackTimeAndTheLimiterNone) {
    const auto step = std::make_shared<SampleSound>(c_MixRate, 1, std::vector<float>(c_MixRate, 1.0f));
    const std::vector<float> compressed = Through(DspType::Compressor, {-20, 2, 20, 200}, step, 8);
    // Full scale is 20 dB over the threshold, so ratio 2 settles at 10 dB of reduction; after one
    // attack time 1 - 1/e of that is reached, about 6.3 dB.
    EXPECT_NEAR(GainToDecibels(compressed[20 * 48]), -10.0f * (1.0f - std::exp(-1.0f)), 0.1f);
    EXPECT_LE(Signals::Peak(Through(DspType::Limiter, {10, -8}, step, 2)), DecibelsToGain(-8.0f));
}

TEST_F(SoundEffectsTest, TheReverbAnswersAfterItsDelayAndDecaysInItsTime) {
    const auto click = std::make_shared<SampleSound>(c_MixRate, 1, std::vector<float>{1.0f});
    const auto respond = [&](float decayMs, float wetDb) {
        const std::vector<float> hall{decayMs, 20, 30, 5000, 100, 41, 100, 250, -10, 5850, 60, wetDb, -6};
        return Through(DspType::Reverb, hall, click, 200);
    };
    const auto levelAt = [](const std::vector<float>& heard, int milliseconds) {
        return GainToDecibels(Signals::Rms(std::span(heard).subspan(milliseconds * 48, 200 * 48)));
    };

    const std::vector<float> heard = respond(1900, -10);
    // The dry level of -6 dB passes the click at about half at once; silence must follow until the
    // 20 ms delay ends.
    EXPECT_NEAR(heard[0], 0.5f, 0.01f);
    EXPECT_LT(Signals::Peak(std::span(heard).subspan(1, 20 * 48 - 1)), 1e-9f);
    EXPECT_GT(Signals::Peak(std::span(heard).subspan(20 * 48, 10)), 0.01f);
    // The decay time is that of a 60 dB fall, so 500 ms of 1900 lose about 15.8 dB.
    EXPECT_NEAR(levelAt(heard, 300) - levelAt(heard, 800), 60.0f * 500 / 1900, 2.0f);

    const std::vector<float> shorter = respond(900, -10);
    EXPECT_NEAR(levelAt(shorter, 300) - levelAt(shorter, 800), 60.0f * 500 / 900, 2.0f);
    EXPECT_NEAR(levelAt(heard, 300) - levelAt(respond(1900, -16), 300), 6.0f, 0.01f);
}

TEST_F(SoundEffectsTest, ASinePeaksInItsBinAndPassesUnchanged) {
    const auto analyser = std::make_shared<SpectrumAnalyser>();
    EXPECT_EQ(analyser->SetParameter(SpectrumAnalyser::WindowSize, 3000), Result::InvalidParameter);
    EXPECT_THAT(analyser->Spectrum(), testing::IsEmpty());
    MainMixer().Play(Signals::LoopedSine(1500, 0.5f))->AddDsp(MixNode::c_Tail, analyser);
    EXPECT_FLOAT_EQ(Signals::Peak(Listen(130)), 0.5f);

    for (const int window : {2048, 4096}) {
        // Nothing plays between the two sizes, so each spectrum comes from samples the analyser
        // has kept.
        analyser->SetParameter(SpectrumAnalyser::WindowSize, static_cast<float>(window));
        const std::vector<float> spectrum = analyser->Spectrum();
        ASSERT_EQ(std::ssize(spectrum), window / 2);
        // 1500 Hz falls exactly on a bin, 64 of 2048 or 128 of 4096, so the bin shows the full
        // amplitude.
        const int bin = 1500 * window / c_MixRate;
        EXPECT_EQ(std::ranges::max_element(spectrum) - spectrum.begin(), bin);
        EXPECT_NEAR(spectrum[bin], 0.5f, 0.001f);
        EXPECT_LT(spectrum[bin + 3], 0.001f);
    }
}

}  // namespace
}  // namespace Testing
