/*
 * Checks the bench that analyses a voice, raises its pitch and plays the resynthesis through a
 * vocoder library loaded at run time. The library records the calls it receives, and the tests
 * compare that record line by line, so both the order of the steps and their arguments are fixed.
 * The path of the library comes from a setting that each test overrides for its own scope. The
 * last test covers two numeric helpers that need neither library nor audio.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/voicebench/WorldTest.h"
#include "engine/content/Assets.h"
#include "tests/app/voicebench/VoiceBenchFixture.h"

namespace Testing {
namespace {

using QBGame::Gameplay::WorldTest;

/// The stand-in library, held open so that its record of calls outlives each use by the bench.
class WorldTestTest : public VoiceBenchFixture {
protected:
    void SetUp() override {
        VoiceBenchFixture::SetUp();
        // Opening the same library again gives the same loaded copy, so the calls made by the
        // bench can be read through this handle.
        m_Library = dlopen(FAKE_VOCODER_PATH, RTLD_NOW);
        ASSERT_NE(m_Library, nullptr) << dlerror();
        // The record may still hold calls from earlier use, so it is cleared before the test
        // begins.
        reinterpret_cast<void (*)()>(dlsym(m_Library, "FakeVocoderReset"))();
        // Two seconds of a 200 Hz tone: 32000 samples at 16000 per second.
        AddVoice("Voice", Signals::Sine(200, 0.5f, 32000, 16000), 1, 16000);
    }

    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no handle
        // to close.
        if (m_Library != nullptr) {
            dlclose(m_Library);
        }
        VoiceBenchFixture::TearDown();
    }

    std::vector<std::string> Calls() const {
        // The library returns its record as one text with a call on each line. An empty text gives
        // an empty list.
        std::istringstream calls(reinterpret_cast<const char* (*)()>(dlsym(m_Library, "FakeVocoderCalls"))());
        std::vector<std::string> lines;
        for (std::string line; std::getline(calls, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    void* m_Library = nullptr;
};

TEST_F(WorldTestTest, AnalysesScalesTheF0AndPlaysTheResynthesis) {
    const Engine::SettingOverride library("audio.vocoder_library", FAKE_VOCODER_PATH);
    const auto bench = MakeBench<WorldTest>("WorldTest", "clip: Sounds/Bench/Voice");
    bench->PlayFiltered();

    // Two seconds at a period of 5 ms give 2000 / 5 + 1 = 401 frames. The pitch given to the
    // synthesis is 200 * 1.6789 = 335.78, and its length is 401 frames of 80 samples, 32080.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "InitializeDioOption",
                           "GetSamplesForDIO 16000 32000 5",
                           "Dio 32000 16000 floor 71 ceil 800 octave 2 period 5 speed 1 range 0.1",
                           "StoneMask 32000 16000 401",
                           "InitializeCheapTrickOption 16000",
                           "GetFFTSizeForCheapTrick 16000 floor 71",
                           "CheapTrick 401 q1 -0.15 floor 71 fft 1024",
                           "InitializeD4COption",
                           "D4C 401 fft 1024 threshold 0.85",
                           "CodeSpectralEnvelope 401 16000 1024 60",
                           "GetNumberOfAperiodicities 16000",
                           "CodeAperiodicity 401 16000 1024",
                           "DecodeSpectralEnvelope 401 16000 1024 60 2",
                           "DecodeAperiodicity 401 16000 1024 0.25",
                           "Synthesis 401 f0 335.78 fft 1024 period 5 fs 16000 length 32080 sp 1 ap 0.5",
                       }));
    // An fft size of 1024 gives 1024 / 2 + 1 = 513 values per frame for the spectrum.
    for (const char* line :
         {"Voice (AudioClip):", "    input samples count: 32000", "    sampling rate: 16000", "    frame count: 401",
          "    fft size: 1024", "    sp width: 513", "    mgc width: 60", "    bap width: 513"}) {
        EXPECT_EQ(CountLogged(line), 1) << line;
    }

    ASSERT_TRUE(Source()->Clip());
    EXPECT_EQ(Source()->Clip()->Name(), "Test");
    // 80 samples are one period of 5 ms at 16000, so the result is slightly longer than the 32000
    // samples that went in.
    EXPECT_EQ(Source()->Clip()->Samples(), 80 * 401);
    EXPECT_EQ(Source()->Clip()->Frequency(), 16000);
    EXPECT_TRUE(Source()->IsPlaying());
    EXPECT_NEAR(Signals::Frequency(Played(), 16000), 200 * 1.6789, 1.0);
}

TEST_F(WorldTestTest, WithoutTheLibraryOrTheClipsDataItSaysSoAndPlaysNothing) {
    ExpectError("The voice cannot be resynthesised: no vocoder library is set (audio.vocoder_library)");
    const auto bench = MakeBench<WorldTest>("WorldTest", "clip: Sounds/Bench/Voice");
    bench->PlayFiltered();
    // The missing setting ends the play with a single error, before the source is given a clip.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(Source()->Clip());

    ExpectError("Clip Loading error : Failed");
    const Engine::SettingOverride library("audio.vocoder_library", FAKE_VOCODER_PATH);
    // The data is dropped and the file removed after the bench was built, so the play has to load
    // it again and fails.
    Engine::Assets::Load<Engine::AudioClip>("Sounds/Bench/Voice")->UnloadAudioData();
    RemoveVoice("Voice");
    bench->PlayFiltered();
    // The library is now set, but no call may reach it before the samples are there.
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Source()->Clip());
}

TEST(WorldHelpersTest, FindTheNeighbourBelowAndInterpolateBetweenPoints) {
    const double x[] = {1, 2, 3};
    // The index is that of the last point strictly below the value: 2.0 equals x[1], so the answer
    // is 0. Without such a point, or with no points at all, it is -1.
    EXPECT_EQ(WorldTest::findNearestNeighbourIndex(2.0, x, 3), 0);
    EXPECT_EQ(WorldTest::findNearestNeighbourIndex(2.5, x, 3), 1);
    EXPECT_EQ(WorldTest::findNearestNeighbourIndex(0.5, x, 3), -1);
    EXPECT_EQ(WorldTest::findNearestNeighbourIndex(2.5, x, 0), -1);

    const double y[] = {10, 20, 40};
    const double queries[] = {1.5, 2.5, 4.0, 0.5};
    double answers[4] = {};
    // Between points the line is followed: 2.5 gives 20 + 0.5 * 20 = 30. Past the end the last
    // segment is extended, so 4.0 gives 20 + 2 * 20 = 60. Before the first point there is no
    // segment, and the answer is the largest double.
    WorldTest::interp1(x, 3, y, queries, 4, answers);
    EXPECT_DOUBLE_EQ(answers[0], 15.0);
    EXPECT_DOUBLE_EQ(answers[1], 30.0);
    EXPECT_DOUBLE_EQ(answers[2], 60.0);
    EXPECT_EQ(answers[3], std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace Testing
