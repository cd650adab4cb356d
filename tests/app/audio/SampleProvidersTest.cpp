/*
 * Runs test signals through the chain that starts at an audio clip and ends in a filter, and
 * checks what comes out. Clips are built from samples in memory or from a sound file in the
 * temporary folder, wrapped in a provider or source, and usually read block by block until nothing
 * is left. Filters are judged by the amplitude of a sine after its first half second, by the level
 * each channel settles on, or by comparison with the input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/audio/AllPassSampleProvider.h"
#include "app/audio/AudioClipSampleProvider.h"
#include "app/audio/AudioClipSampleSource.h"
#include "app/audio/HighPassSampleProvider.h"
#include "app/audio/HighShelfSampleProvider.h"
#include "app/audio/LowPassSampleProvider.h"
#include "app/audio/LowShelfSampleProvider.h"
#include "app/audio/NotchSampleProvider.h"
#include "app/audio/PeakBandPassSampleProvider.h"
#include "app/audio/PeakingEQSampleProvider.h"
#include "app/audio/SkirtBandPassSampleProvider.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Audio::AudioClipSampleProvider;
using QBGame::Audio::ISampleProvider;

class SampleProvidersTest : public Testing::EngineFixture {
protected:
    // Takes interleaved samples, while the clip is created by its length in frames: 9600 stereo
    // values make 4800 frames. The sample count should be a multiple of the channel count, since
    // the division drops a remainder.
    Engine::Ref<Engine::AudioClip> Clip(const std::vector<float>& samples, int channels = 1, int rate = 48000) {
        Engine::Ref<Engine::AudioClip> clip =
            Engine::AudioClip::Create("Voice", static_cast<int>(samples.size()) / channels, channels, rate);
        clip->SetData(samples);
        return clip;
    }

    /// A clip whose file is gone once it was unloaded, so that loading it again fails.
    Engine::Ref<Engine::AudioClip> LostClip() {
        const std::filesystem::path file =
            Testing::Signals::WriteSound(TempFolder() / "Lost.wav", Testing::Signals::Sine(440, 0.5f, 480));
        Engine::Ref<Engine::AudioClip> clip = Engine::AudioClip::FromFile(file);
        clip->UnloadAudioData();
        std::filesystem::remove(file);
        return clip;
    }

    // Reads until a call returns 0, so a short block does not end the loop. Just the first n
    // values of a block are kept, because the rest of the buffer may still hold values of the
    // block before.
    static std::vector<float> ReadAll(ISampleProvider& provider, int block = 1024) {
        std::vector<float> out;
        std::vector<float> buffer(static_cast<size_t>(block));
        while (const int n = provider.Read(buffer, 0, block)) {
            out.insert(out.end(), buffer.begin(), buffer.begin() + n);
        }
        return out;
    }
};

TEST_F(SampleProvidersTest, DerivesItsFormatFromTheClipAndReadsInBlocks) {
    AudioClipSampleProvider second(*Clip(std::vector<float>(44100), 1, 44100));
    ASSERT_TRUE(second.WaveFormat());
    EXPECT_EQ(*second.WaveFormat(), (QBGame::Audio::SampleFormat{.SampleRate = 44100, .Channels = 1}));

    AudioClipSampleProvider ten(*Clip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The fill of -1 shows which slots a read touches: with offset 2 and count 4 the first two
    // must keep it.
    std::vector<float> buffer(6, -1.0f);
    EXPECT_EQ(ten.Read(buffer, 2, 4), 4);
    EXPECT_EQ(buffer, (std::vector<float>{-1, -1, 0, 1, 2, 3}));
    EXPECT_EQ(ten.Read(buffer, 0, 4), 4);
    // Eight of the ten samples are gone by now, so this read is short: it returns 2 and puts 8 and
    // 9 in the first slots. Only the read after it returns 0.
    EXPECT_EQ(ten.Read(buffer, 0, 4), 2);
    EXPECT_EQ(buffer[1], 9.0f);
    EXPECT_EQ(ten.Read(buffer, 0, 4), 0);
}

TEST_F(SampleProvidersTest, AClipThatDoesNotLoadGivesAnErrorAndNothingToFilter) {
    ExpectError("Clip Loading error : Failed");
    auto provider = std::make_unique<AudioClipSampleProvider>(*LostClip());
    EXPECT_FALSE(provider->WaveFormat());
    std::vector<float> buffer(4);
    EXPECT_EQ(provider->Read(buffer, 0, 4), 0);
    // Without a format a filter has no sample rate to work from, so its constructor must throw.
    // The provider is moved into the call, which is why its own checks come first.
    EXPECT_THROW(QBGame::Audio::LowPassSampleProvider(std::move(provider), 8000, 1), std::invalid_argument);

    QBGame::Audio::AudioClipSampleSource source(*LostClip());
    EXPECT_EQ(source.Length(), 0);
    EXPECT_TRUE(source.CanSeek());
    EXPECT_EQ(source.Read(buffer, 0, 4), 0);
}

TEST_F(SampleProvidersTest, ASourceSeeksAndReleasesTheEnginesCopy) {
    const std::filesystem::path file =
        Testing::Signals::WriteSound(TempFolder() / "Tone.wav", Testing::Signals::Sine(440, 0.5f, 100));
    Engine::Ref<Engine::AudioClip> clip = Engine::AudioClip::FromFile(file);
    QBGame::Audio::AudioClipSampleSource source(*clip);
    // The source has taken its samples by the time it is constructed and has unloaded the clip's
    // data. Length and reads below must therefore work without the clip's copy.
    EXPECT_EQ(clip->LoadState(), Engine::AudioDataLoadState::Unloaded);
    EXPECT_EQ(source.Length(), 100);

    // Two samples remain from 98 to the end at 100, so a request for 8 yields 2 and moves the
    // position to 100.
    source.SetPosition(98);
    std::vector<float> buffer(8);
    EXPECT_EQ(source.Read(buffer, 0, 8), 2);
    EXPECT_EQ(source.Position(), 100);
    // Positions outside the sound are accepted as they are and not clamped: reading there gives 0,
    // and -4 is still -4 after the read.
    source.SetPosition(500);
    EXPECT_EQ(source.Read(buffer, 0, 8), 0);
    source.SetPosition(-4);
    EXPECT_EQ(source.Read(buffer, 0, 8), 0);
    EXPECT_EQ(source.Position(), -4);
    // Back at a position that has data, so that the 0 below can only come from the negative buffer
    // offset.
    source.SetPosition(0);
    EXPECT_EQ(source.Read(buffer, -1, 8), 0);
}

TEST_F(SampleProvidersTest, EachChannelHasItsOwnFilterCountedFromTheStartOfARead) {
    // Left holds 1 and right 0: a low-pass settles each side on its own level, unless the channels are mixed up.
    const int frames = 4800;
    const std::vector<float> stereo =
        Testing::Signals::Interleave(std::vector<float>(frames, 1.0f), std::vector<float>(frames, 0.0f));
    QBGame::Audio::LowPassSampleProvider even(std::make_unique<AudioClipSampleProvider>(*Clip(stereo, 2)), 1000, 0.7f);
    const std::vector<float> filtered = ReadAll(even, 256);
    EXPECT_NEAR(Testing::Signals::Side(filtered, 0).back(), 1.0f, 1e-3f);
    EXPECT_NEAR(Testing::Signals::Side(filtered, 1).back(), 0.0f, 1e-3f);

    QBGame::Audio::LowPassSampleProvider odd(std::make_unique<AudioClipSampleProvider>(*Clip(stereo, 2)), 1000, 0.7f);
    std::vector<float> buffer(256);
    // 255 values are 127 whole frames and one more left value, so the next read starts with a
    // right value. The filter is picked by the index within the read and not by the place in the
    // stream, so the sides are swapped from here on.
    ASSERT_EQ(odd.Read(buffer, 0, 255), 255);
    std::vector<float> after;
    while (const int n = odd.Read(buffer, 0, 256)) {
        after.insert(after.end(), buffer.begin(), buffer.begin() + n);
    }
    // Now right values come first in each block and go through the filter that had the left side, which starts high.
    EXPECT_GT(Testing::Signals::Side(after, 0).front(), 0.5f);
    // The second value is a left one, but it goes through the filter that has seen only zeros, so
    // its output has to climb from 0.
    EXPECT_LT(Testing::Signals::Side(after, 1).front(), 0.5f);
}

TEST_F(SampleProvidersTest, ALowPassKeepsTheLowToneAndDampsTheHighOne) {
    const int rate = 48000;
    // Plays one second of the tone through a new filter and measures the second half, when the
    // filter's start-up has died away. Half a second holds whole cycles of both tones, 50 at 100
    // Hz and 10 000 at 20 000 Hz.
    const auto through = [&](double frequency) {
        QBGame::Audio::LowPassSampleProvider filter(
            std::make_unique<AudioClipSampleProvider>(*Clip(Testing::Signals::Sine(frequency, 0.5f, rate))), 8000, 1);
        const std::vector<float> out = ReadAll(filter);
        return Testing::Signals::AmplitudeAt(std::span(out).subspan(rate / 2), frequency, rate);
    };
    EXPECT_NEAR(through(100), 0.5f, 0.01f);
    EXPECT_LT(through(20000), 0.05f);
}

TEST_F(SampleProvidersTest, EachKindShapesLowMiddleAndHighTonesAsItsDesignSays) {
    using Make = std::function<std::unique_ptr<ISampleProvider>(std::unique_ptr<ISampleProvider>)>;
    struct Kind {
        const char* name;
        Make make;
        // The amplitudes that a 0.5 sine at 100, 1000 and 10 000 Hz comes out with; a negative bound is a ceiling.
        std::array<float, 3> expected;
    };
    const std::vector<Kind> kinds = {
        {"high-pass",
         [](auto source) {
             return std::make_unique<QBGame::Audio::HighPassSampleProvider>(std::move(source), 1000, 1);
         },
         {-0.05f, 0.5f, 0.5f}},
        {"notch",
         [](auto source) { return std::make_unique<QBGame::Audio::NotchSampleProvider>(std::move(source), 1000, 1); },
         {0.5f, -0.05f, 0.5f}},
        {"all-pass",
         [](auto source) { return std::make_unique<QBGame::Audio::AllPassSampleProvider>(std::move(source), 1000, 1); },
         {0.5f, 0.5f, 0.5f}},
        {"band-pass, 0 dB peak",
         [](auto source) {
             return std::make_unique<QBGame::Audio::PeakBandPassSampleProvider>(std::move(source), 1000, 2);
         },
         {-0.05f, 0.5f, -0.05f}},
        {"band-pass, peak gain Q",
         [](auto source) {
             // With this kind the gain at the centre equals Q, so Q = 2 turns the 0.5 sine into
             // 1.0, where the 0 dB kind above leaves it at 0.5. Its ceilings at the sides are
             // doubled for the same reason.
             return std::make_unique<QBGame::Audio::SkirtBandPassSampleProvider>(std::move(source), 1000, 2);
         },
         {-0.1f, 1.0f, -0.1f}},
    };
    const int rate = 48000;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::array<double, 3> tones = {100, 1000, 10000};
        for (size_t i = 0; i < tones.size(); ++i) {
            // Each tone gets a filter of its own, since a filter keeps its past samples and would
            // carry the end of one tone into the next.
            const auto filter = kind.make(
                std::make_unique<AudioClipSampleProvider>(*Clip(Testing::Signals::Sine(tones[i], 0.5f, rate))));
            const std::vector<float> out = ReadAll(*filter);
            const float amplitude = Testing::Signals::AmplitudeAt(std::span(out).subspan(rate / 2), tones[i], rate);
            // For example, -0.05 asks for an amplitude below 0.05, while 0.5 asks for one between
            // 0.47 and 0.53.
            if (kind.expected[i] < 0) {
                EXPECT_LT(amplitude, -kind.expected[i]) << tones[i] << " Hz";
            } else {
                EXPECT_NEAR(amplitude, kind.expected[i], 0.03f) << tones[i] << " Hz";
            }
        }
    }
}

TEST_F(SampleProvidersTest, AGainOfNothingPassesTheSignalAndATooSteepShelfTakesSlopeOne) {
    using Make =
        std::function<std::unique_ptr<ISampleProvider>(std::unique_ptr<ISampleProvider>, float gain, float slope)>;
    const std::vector<std::pair<const char*, Make>> kinds = {
        {"peaking",
         [](auto source, float gain, float) {
             // A peaking filter has a Q, fixed at 1 here, and no slope. It ignores the third
             // argument, which is there so that the three kinds share one signature.
             return std::make_unique<QBGame::Audio::PeakingEQSampleProvider>(std::move(source), 8000, 1, gain);
         }},
        {"low shelf",
         [](auto source, float gain, float slope) {
             return std::make_unique<QBGame::Audio::LowShelfSampleProvider>(std::move(source), 2000, slope, gain);
         }},
        {"high shelf",
         [](auto source, float gain, float slope) {
             return std::make_unique<QBGame::Audio::HighShelfSampleProvider>(std::move(source), 2000, slope, gain);
         }},
    };
    const std::vector<float> voice = Testing::Signals::Sine(440, 0.5f, 4800);
    const auto run = [&](const Make& make, float gain, float slope) {
        // The filter is a temporary that lives until the end of this statement, long enough for
        // ReadAll to empty it and return its own copy of the samples.
        return ReadAll(*make(std::make_unique<AudioClipSampleProvider>(*Clip(voice)), gain, slope));
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        // The slope is the extreme 8000 here too: at a gain of 0 it must do no harm, and the
        // output has to match the input sample by sample.
        const std::vector<float> flat = run(make, 0.0f, 8000.0f);
        ASSERT_EQ(flat.size(), voice.size());
        for (size_t i = 0; i < voice.size(); ++i) {
            ASSERT_NEAR(flat[i], voice[i], 1e-6f) << i;
        }
    }
    // The bench's slope of 8000 with a real gain gives no real alpha; such a shelf is the one of slope 1.
    for (size_t kind = 1; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kinds[kind].first);
        const std::vector<float> steep = run(kinds[kind].second, 6.0f, 8000.0f);
        EXPECT_EQ(steep, run(kinds[kind].second, 6.0f, 1.0f));
        // Guards the comparison above, which would also hold if both shelves simply passed the
        // voice through.
        EXPECT_NE(steep, voice);
    }
}

}  // namespace
