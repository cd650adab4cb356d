/*
 * Drives the music manager through simulated frames and checks delayed starts, playlists, lowered
 * volume, stopping and a music that cannot be loaded. Run moves the clock, the managers and the
 * mixer together, so fades are measured by running part of their time and reading the source
 * volume or the output. Calling Music first matters, since it makes Run update the music manager.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "tests/framework/sound/SoundFixture.h"

namespace Testing {
namespace {

using ZADidaz::ReferenceKey;

class MusicManagerTest : public SoundFixture {
public:
    /// The musics started so far, in order, from the manager's log.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const std::string& line : LogLines()) {
            const size_t at = line.find("Playing music ");
            if (at != std::string::npos) {
                // The marker "Playing music " is 14 characters long, and the rest of the line is
                // the name.
                names.push_back(line.substr(at + 14));
            }
        }
        return names;
    }
};

TEST_F(MusicManagerTest, StartsADelayedMusicWhenItsTimeHasComeAndFadesItIn) {
    AddTone("Theme", 220, 4.0f);
    const auto music = Music();
    const float start = Engine::Time::Now();
    music->PlayMusicWithDelay(ReferenceKey("Theme"), 3.0f);
    EXPECT_TRUE(Logged("Music Theme will be played at "));
    Run(2.9);
    EXPECT_FALSE(music->IsPlaying());
    // Goes on frame by frame so that the start is noticed at most one frame late; the fade is
    // measured from here.
    ASSERT_TRUE(WaitUntil(
        [&] {
            Run(c_Frame);
            return music->IsPlaying();
        },
        1.0));
    EXPECT_GE(Engine::Time::Now() - start, 3.0f);
    Run(0.5);
    // Half a second into a fade of one second.
    EXPECT_NEAR(music->CurrentElement()->SourceVolume(), 0.5f, 0.04f);
}

TEST_F(MusicManagerTest, APlaylistPlaysEachMusicItsNumberOfTimes) {
    AddTone("A", 220, 0.3f);
    AddTone("B", 330, 0.3f);
    const auto music = Music();
    // Without looping, a tone ends after 0.3 s and the next play can begin.
    music->SetLoopMusic(false);
    music->SwitchMusics(std::vector<ReferenceKey>{ReferenceKey("A"), ReferenceKey("B")}, std::vector<int>{2, 1}, 0.0f,
                        0.5f);
    Run(3.6);
    const std::vector<std::string> started = Started();
    // Needed before the first four names are taken, as fewer would put the iterator beyond the
    // end.
    ASSERT_GE(started.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 4),
              (std::vector<std::string>{"A", "A", "B", "A"}));
    // One switch from A to B and one back to A when the list starts over.
    EXPECT_GE(CountLogged("Switching music"), 2);
}

TEST_F(MusicManagerTest, LowersTheMusicForAPreviewAndBringsItBack) {
    AddTone("Theme", 220, 10.0f);
    const auto music = Music();
    music->PlayMusic(ReferenceKey("Theme"));
    Run(1.5);
    music->SetLowVolume();
    // The second call must not lower the volume again.
    music->SetLowVolume();
    Run(2.1);
    EXPECT_NEAR(music->CurrentElement()->SourceVolume(), 0.24f, 0.01f);
    // The tone's amplitude of 0.8 times the source volume of 0.24 gives about 0.19.
    EXPECT_NEAR(Tail(Run(0.1), 220), 0.8f * 0.24f, 0.01f);
    music->ResetVolume();
    Run(2.1);
    EXPECT_NEAR(music->CurrentElement()->SourceVolume(), 1.0f, 0.01f);
}

TEST_F(MusicManagerTest, StoppingCallsTheEndAtOnceAndFadesOut) {
    AddTone("Theme", 220, 10.0f);
    const auto music = Music();
    int started = 0;
    int ended = 0;
    music->SetOnMusicStart([&](const auto&) { ++started; });
    // A second handler is added to the first and does not replace it, hence two calls for one
    // start.
    music->SetOnMusicStart([&](const auto&) { ++started; });
    music->SetOnMusicEnd([&](const auto&) { ++ended; });
    music->PlayMusic(ReferenceKey("Theme"));
    EXPECT_EQ(started, 2);
    Run(1.5);
    // Taken before the stop, because the manager reports silence at once while this element goes
    // on through its fade.
    const auto element = music->CurrentElement();
    music->Stop(false);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(music->IsPlaying());
    Run(0.5);
    EXPECT_TRUE(element->IsPlaying());
    EXPECT_NEAR(element->SourceVolume(), 0.5f, 0.04f);
    Run(0.6);
    EXPECT_FALSE(element->IsPlaying());
}

TEST_F(MusicManagerTest, AMissingMusicWarnsAndStillCallsTheStart) {
    const auto music = Music();
    bool calledWithNone = false;
    // Start handlers have to accept a null element, which is what they get when the clip could not
    // be loaded.
    music->SetOnMusicStart([&](const auto& element) { calledWithNone = element == nullptr; });
    AllowErrors("not found");
    music->PlayMusic(ReferenceKey("Silence"));
    EXPECT_TRUE(Logged("couldn't load music Silence"));
    EXPECT_TRUE(calledWithNone);
}

}  // namespace
}  // namespace Testing
