/*
 * Runs the audio bench over generated clips and measures what it plays by frequency and amplitude.
 * The clips are written as sound files first and loaded through the content, so the comparisons
 * use the stored samples. Plays are judged either from the clip handed to the source or from the
 * blocks the mixer puts out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/voicebench/AudioTest.h"
#include "engine/content/Assets.h"
#include "engine/ui/controls/Button.h"
#include "tests/app/voicebench/VoiceBenchFixture.h"

namespace Testing {
namespace {

using QBGame::Gameplay::AudioTest;

class AudioTestTest : public VoiceBenchFixture {
protected:
    AudioTestTest() {
        // One second holding a low and a very high tone of 0.4 each, so a low pass must keep one
        // and remove the other. Their sum stays below 0.8.
        std::vector<float> mix = Signals::Sine(100, 0.4f, 48000);
        const std::vector<float> high = Signals::Sine(20000, 0.4f, 48000);
        for (size_t i = 0; i < mix.size(); ++i) {
            mix[i] += high[i];
        }
        AddVoice("Mix", mix);
        AddVoice("Tone", Signals::Sine(220, 1.0f, 48000));
    }

    /// What the content's clip holds, after the file's rounding.
    static std::vector<float> Stored(const char* path) {
        const Engine::Ref<Engine::AudioClip> clip = Engine::Assets::Load<Engine::AudioClip>(path);
        // The sample data must be loaded before it is read. The buffer is sized for one channel,
        // which fits the clips written here.
        clip->LoadAudioData();
        std::vector<float> samples(static_cast<size_t>(clip->Samples()));
        clip->GetData(samples);
        return samples;
    }
};

TEST_F(AudioTestTest, ItsButtonPlaysTheLowPassedClipAtTheOutput) {
    // Built by hand because the bench refers to a button among its children. MakeBench is not
    // used, so Source() holds nothing here and the source is fetched from the object.
    const Engine::Ref<Engine::GameObject> object = Build(
        "name: Bench\nAudioSource: {}\n"
        "AudioTest: {source: ., clip: Sounds/Bench/Mix, filter: LowPass, filteredPlayButton: ./Play}\n"
        "children:\n  - {name: Play, RectTransform: {size: [300, 130]}, Image: {}, Button: {}}");
    const Engine::Ref<Engine::AudioSource> source = object->GetComponent<Engine::AudioSource>();
    object->GetComponentInChildren<Engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "Test");
    EXPECT_TRUE(source->IsPlaying());

    const std::vector<float> heard = Heard(100);
    // The first 4800 samples, a tenth of a second at 48000, are left out so that the start of the
    // sound does not disturb the measurement.
    const auto later = std::span(heard).subspan(4800);
    EXPECT_NEAR(Signals::AmplitudeAt(later, 100), 0.4f, 0.01f);
    // The high tone must fall below a tenth of its 0.4.
    EXPECT_LT(Signals::AmplitudeAt(later, 20000), 0.04f);
}

TEST_F(AudioTestTest, WithoutAFilterOrWithNoGainTheClipComesBackAsItWas) {
    // The shelf and peaking filters are given no gain, and then they must change nothing, just
    // like no filter.
    for (const char* fields : {"filter: None", "filter: LowShelf", "filter: HighShelf", "filter: PeakingEQ"}) {
        SCOPED_TRACE(fields);
        const auto bench = MakeBench<AudioTest>("AudioTest", std::string("clip: Sounds/Bench/Mix, ") + fields);
        bench->PlayEngineSoundWithTonvikAndFilters();
        const std::vector<float> played = Played();
        const std::vector<float> stored = Stored("Sounds/Bench/Mix");
        ASSERT_EQ(played.size(), stored.size());
        for (size_t i = 0; i < played.size(); ++i) {
            ASSERT_NEAR(played[i], stored[i], 1e-6f) << i;
        }
    }
}

TEST_F(AudioTestTest, APitchOfTwoDoublesTheToneAndTheRobotAddsThreeVoicesUnscaled) {
    const auto shifted = MakeBench<AudioTest>("AudioTest", "clip: Sounds/Bench/Tone, pitch: 2");
    shifted->PlayEngineSoundWithTonvikAndHighLevelFilters();
    const std::vector<float> octave = Played();
    // Measures the half second after the first quarter, away from both ends of the clip: 220 * 2 =
    // 440.
    EXPECT_NEAR(Signals::Frequency(std::span(octave).subspan(12000, 24000)), 440.0, 1.0);

    const auto robot = MakeBench<AudioTest>("AudioTest", "clip: Sounds/Bench/Tone");
    robot->PlayRobotSound();
    const std::vector<float> voices = Played();
    // The tone alone peaks at 1, so a higher peak shows that the voices are summed without being
    // scaled down.
    EXPECT_GT(Signals::Peak(voices), 1.0f);
    const auto steady = std::span(voices).subspan(12000, 24000);
    // The added voices lie an octave below and an octave above the 220 Hz of the clip, which
    // itself stays the strongest.
    EXPECT_GT(Signals::AmplitudeAt(steady, 110), 0.3f);
    EXPECT_GT(Signals::AmplitudeAt(steady, 220), 0.9f);
    EXPECT_GT(Signals::AmplitudeAt(steady, 440), 0.3f);
}

TEST_F(AudioTestTest, AClipThatDoesNotLoadPlaysNothing) {
    ExpectError("Clip Loading error : Failed");
    const auto bench = MakeBench<AudioTest>("AudioTest", "clip: Sounds/Bench/Tone, filter: LowPass");
    Engine::Ref<Engine::AudioClip> clip = Engine::Assets::Load<Engine::AudioClip>("Sounds/Bench/Tone");
    // The clip was already loaded, so its data has to be dropped before the file is removed. The
    // next load then finds no file and fails.
    clip->UnloadAudioData();
    RemoveVoice("Tone");
    bench->PlayEngineSoundWithTonvikAndFilters();
    bench->PlayEngineSoundWithTonvikAndHighLevelFilters();
    bench->PlayRobotSound();
    // All three ways to play must stop before they give the source a clip.
    EXPECT_FALSE(Source()->Clip());
}

}  // namespace
}  // namespace Testing
