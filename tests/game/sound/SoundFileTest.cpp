/*
 * Plays sound files and song previews through a mixer that moves only when stepped, and checks
 * both the state they report and the level that can be heard. Most tests build a SoundFile or a
 * SongPreview on the fixture's short tones, then measure with Hear at the tone's own frequency.
 * Fades need time, so the preview tests advance it with Run and measure part of the way through.
 * The last test uses no mixer and inspects the samples of a calibration signal directly.
 */
#include "game/sound/files/SoundFile.h"

#include "engine/audio/mixer/Channel.h"
#include "engine/scene/FrameLoop.h"
#include "game/sound/files/CalibrationReference.h"
#include "game/sound/files/SongPreview.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Quorvel::SongPreview;
using Quorvel::SoundFile;

class SoundFileTest : public SoundFixture {
public:
    /// Frames at 60 a second, each mixing its own length, as the app runs.
    static void Run(double seconds) {
        // The cast drops a part frame; Run(0.25) steps 15 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Engine::FrameLoop::Step();
            System().Step(3);
        }
    }
};

TEST_F(SoundFileTest, AMissingFileIsLoggedAndCannotPlay) {
    const auto file = std::make_shared<SoundFile>("absent/Song.ogg", false);
    // An ASSERT, because the next lines index the first entry and would read past the end of an
    // empty log. The error comes from the constructor, before any Play.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("createSound returns "), std::string::npos);
    EXPECT_NE(Errors()[0].find(" - filepath : absent/Song.ogg"), std::string::npos);
    file->Play(false, nullptr, false);
    EXPECT_TRUE(Logged("playSound error, FMOD.Sound is null, please check createSound"));
    EXPECT_FALSE(file->IsPlaying());
    EXPECT_EQ(file->GetSoundLength(), 0u);
    EXPECT_TRUE(Logged("GetSoundLength Error - no handle"));
}

TEST_F(SoundFileTest, PlaysStopsAndReportsEveryStop) {
    const auto file = std::make_shared<SoundFile>(TonePath, false);
    int stops = 0;
    file->OnSoundStopped = [&] { ++stops; };
    // Stop reports to the callback even though nothing has played yet, so the count follows calls
    // to Stop, not sounds that ended.
    file->Stop();
    EXPECT_EQ(stops, 1);

    EXPECT_EQ(file->GetSoundLength(), 1000u);
    file->SetVolume(0.5f);
    file->Play(false, nullptr, false);
    EXPECT_TRUE(file->IsPlaying());
    // The tone's amplitude of 0.5 times the volume of 0.5.
    EXPECT_NEAR(Hear(880), 0.25f, 0.01f);
    file->Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(file->IsPlaying());
    EXPECT_NEAR(Hear(880), 0.0f, 0.01f);
}

TEST_F(SoundFileTest, FrequencyMovesFromTheStartingOneInBothPlays) {
    for (const bool async : {false, true}) {
        const auto file = std::make_shared<SoundFile>(TonePath, false);
        if (async) {
            // No frame is stepped before the check below, so the routine has to start the sound as
            // soon as it is started itself.
            Engine::Routines::Start(nullptr, file->PlayAsync(true, nullptr, false));
        } else {
            file->Play(true, nullptr, false);
        }
        ASSERT_TRUE(file->IsPlaying()) << async;
        EXPECT_EQ(file->InitialFrequency(), 48000.0f) << async;
        // Both calls count from the starting frequency: 48000 x 1.005 = 48240. If the second built
        // on the first, the channel would be at about 48481.
        file->AdjustFrequency(true, 5);
        file->AdjustFrequency(true, 5);
        EXPECT_FLOAT_EQ(file->Channel()->Frequency(), 48000.0f * 1.005f) << async;
        file->AdjustFrequency(false, 0);
        EXPECT_EQ(file->Channel()->Frequency(), 48000.0f) << async;
        file->Stop();
    }
}

TEST_F(SoundFileTest, DestroyLetsGoOnceAndLaterPlaysAreRefused) {
    const auto file = std::make_shared<SoundFile>(TonePath, false);
    file->Play(true, nullptr, false);
    file->Destroy();
    file->Destroy();
    EXPECT_FALSE(file->HasSound());
    EXPECT_FALSE(file->IsPlaying());
    file->Play(true, nullptr, false);
    EXPECT_FALSE(file->IsPlaying());
    EXPECT_TRUE(Logged("playSound error, FMOD.Sound is null, please check createSound"));
}

TEST_F(SoundFileTest, APreviewFadesOutAndStops) {
    // The pair holds the fade's length in seconds and the volume.
    SongPreview preview(Manager.As<Engine::Object>(), ShortPath, {0.5f, 0.8f});
    bool stopped = false;
    preview.SetOnPreviewStopped([&] { stopped = true; });
    preview.Play(true);
    Run(0.2);
    // Taken 0.2 s into a fade of 0.5 s, so it must still be well below the final 0.32.
    const float fadingIn = Hear(1000);
    Run(0.4);
    // Looping, so it outlasts its tenth of a second. The fade's target is the volume, which the channel applies
    // as well: 0.5 x 0.8 x 0.8.
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_NEAR(Hear(1000), 0.32f, 0.02f);
    EXPECT_LT(fadingIn, 0.25f);

    EXPECT_TRUE(preview.Stop(true));
    EXPECT_TRUE(preview.IsStopping());
    Run(0.25);
    EXPECT_TRUE(preview.IsStopping());
    const float halfway = Hear(1000);
    EXPECT_LT(halfway, 0.25f);
    EXPECT_GT(halfway, 0.05f);
    // Makes 0.55 s since Stop, just past the end of the fade. Only then is the preview stopped,
    // and another Stop finds nothing to do and returns false.
    Run(0.3);
    EXPECT_TRUE(preview.IsStopped());
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(preview.Stop(true));
}

TEST_F(SoundFileTest, APlayDuringTheFadeOutCancelsThePendingStop) {
    SongPreview preview(Manager.As<Engine::Object>(), TonePath, {0.3f, 1.0f});
    preview.Play(false);
    EXPECT_TRUE(preview.Stop(true));
    Run(0.1);
    preview.Play(false);
    // Runs well past the moment at which the first fade-out of 0.3 s would have stopped the sound.
    // The level must also be back at the full 0.5, not stay where the fade had brought it.
    Run(0.5);
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_FALSE(preview.IsStopping());
    EXPECT_NEAR(Hear(880), 0.5f, 0.02f);
}

TEST_F(SoundFileTest, AnInvalidPreviewIgnoresEverything) {
    SongPreview noSong(nullptr, TonePath, {0.1f, 1.0f});
    SongPreview noPath(Manager.As<Engine::Object>(), "", {0.1f, 1.0f});
    ClearLog();
    for (SongPreview* preview : {&noSong, &noPath}) {
        EXPECT_FALSE(SongPreview::IsValid(preview));
        preview->Play(true);
        preview->SetVolume(0.2f);
        EXPECT_FALSE(preview->IsPlaying());
        EXPECT_FALSE(preview->Stop(false));
        preview->Destroy();
    }
    // Still 1, so the 0.2 never reached the file; the sound also outlived Destroy, which an
    // invalid preview ignores too.
    EXPECT_EQ(noSong.File()->Volume(), 1.0f);
    EXPECT_TRUE(noSong.File()->HasSound());
}

TEST(CalibrationReference, IsAFullScaleSweepThatQuickens) {
    const auto& data = Quorvel::CalibrationReference::Data();
    const auto [lowest, highest] = std::minmax_element(data.begin(), data.end());
    EXPECT_NEAR(*highest, 1.0, 1e-3);
    EXPECT_NEAR(*lowest, -1.0, 1e-3);
    auto crossings = [&](size_t from) {
        int count = 0;
        // Counts upward passes through zero, one for each period, so 1200 divided by the count is
        // the period in samples: 50 passes give 24.
        for (size_t i = from + 1; i < from + 1200; ++i) {
            count += data[i - 1] < 0.0 && data[i] >= 0.0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_NEAR(1200.0 / crossings(0), 53.0, 2.0);
    // The window starts 1201 samples before the end, which keeps its last index inside the data.
    EXPECT_NEAR(1200.0 / crossings(data.size() - 1201), 24.0, 1.0);
}

}  // namespace
}  // namespace Testing
