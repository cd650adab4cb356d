/*
 * Runs sound events from a small bank written to the temporary folder and checks loudness,
 * playback state and logged errors. The fixture writes the bank and its sounds, adds the folder as
 * a content root and loads the bank; the tests then start events and listen to the mix. Expected
 * levels follow from the 0.4 amplitude of both tones times distance, bus and parameter curves.
 */
#include "engine/audio/events/SoundEvents.h"

#include "engine/content/ContentFiles.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {
namespace {

using namespace Engine::Audio;

// The song's bus lies below bus:/Test and takes on its 0.5, so Low is heard at 0.4 * 0.5 = 0.2.
// Energy belongs to the song alone, Crowd to the whole bank.
constexpr const char* c_TestBank = R"(
type: SoundBank
loadAtStart: false
buses: {"bus:/Test": 0.5}
parameters: [{name: Crowd, max: 10}]
events:
  - path: event:/Beep
    guid: 5b0c7d52-9f1e-4c11-8a55-0d3e6f7a8b90
    range: 10
    layers: [{sound: Low}]
  - path: event:/Song
    bus: bus:/Test/Music
    loop: true
    fadeOut: 0.16
    parameters: [{name: Energy, value: 1, seekSpeed: 2}]
    layers:
      - {sound: Low, parameter: Energy, curve: [[0, 0], [1, 1]]}
      - {sound: High, stream: true, parameter: Crowd, curve: [[0, 0], [10, 1]]}
  - path: event:/Broken
    layers: [{sound: Absent}]
)";

class SoundEventsTest : public AudioFixture {
public:
    SoundEventsTest() {
        WriteFile("Sounds/Banks/Test.yaml", c_TestBank);
        Signals::WriteSound(TempFolder() / "Low.wav", Signals::Sine(440, 0.4f, 12000));
        Signals::WriteSound(TempFolder() / "High.ogg", Signals::Sine(2000, 0.4f, 48000));
        Engine::ContentFiles::AddRoot(TempFolder());
        Events().LoadBank("Test");
    }

    static SoundEvents& Events() { return SoundEvents::Instance(); }
};

TEST_F(SoundEventsTest, AOneShotPlaysByPathOrGuidAndThenGoes) {
    const std::string madeFromPath = EventReference::Parse("event:/Beep").ToString();
    for (const std::string name : {"event:/Beep", "{5b0c7d52-9f1e-4c11-8a55-0d3e6f7a8b90}", madeFromPath.c_str()}) {
        // Five units away with a range of 10 halves the tone to 0.2.
        Events().PlayOneShot(name, {0, 0, 5});
        EXPECT_NEAR(Hear(440), 0.2f, 0.001f) << name;
        Listen(40);
        Engine::FrameLoop::Step();
        EXPECT_THAT(Events().Instances(), testing::IsEmpty());
    }
}

TEST_F(SoundEventsTest, BusesAndParametersShapeTheLayers) {
    const auto song = Events().CreateInstance("event:/Song");
    song->Start();
    EXPECT_NEAR(Hear(440), 0.2f, 0.001f);
    EXPECT_NEAR(Hear(2000), 0.0f, 0.001f);

    // Half of Crowd's range puts the High layer at 0.4 * 0.5 * 0.5 = 0.1.
    EXPECT_EQ(Events().SetParameter("Crowd", 5), Result::Ok);
    EXPECT_NEAR(Hear(2000), 0.1f, 0.005f);

    Events().Update();
    // The target is clamped from -3 to 0 at once, while the final value glides at 2 per second: 45
    // blocks are 0.24 s, so it has come down by 0.48 to 0.52.
    EXPECT_EQ(song->SetParameter("Energy", -3), Result::Ok);
    Listen(45);
    EXPECT_NEAR(Hear(440), 0.2f * 0.52f, 0.001f);
    EXPECT_EQ(song->FindParameter("Energy")->Value, 0.0f);
    EXPECT_NEAR(song->FindParameter("Energy")->FinalValue, 0.52f, 1e-5f);

    EXPECT_EQ(song->SetParameter("Crowd", 1), Result::NotFound);
    EXPECT_EQ(Events().SetParameter("Energy", 1), Result::NotFound);
}

TEST_F(SoundEventsTest, AnInstanceFadesOutRestartsAndOutlivesItsReleaseUntilItStops) {
    const auto song = Events().CreateInstance("event:/Song");
    song->Start();
    // The fade of 0.16 s lasts 30 blocks. After 15 it is half way, so the second half starts from
    // a peak of 0.1 and ends stopped.
    song->Stop(StopMode::AllowFadeOut);
    Listen(15);
    EXPECT_EQ(song->GetPlaybackState(), PlaybackState::Stopping);
    EXPECT_NEAR(Signals::Peak(Listen(15)), 0.1f, 0.003f);
    EXPECT_EQ(song->GetPlaybackState(), PlaybackState::Stopped);

    song->Start();
    // A release during play leaves the sound running; the handle becomes invalid once the instance
    // stops.
    song->Release();
    EXPECT_NEAR(Hear(440), 0.2f, 0.001f);
    EXPECT_EQ(song->GetPlaybackState(), PlaybackState::Playing);
    song->Stop(StopMode::Immediate);
    EXPECT_EQ(Hear(440), 0.0f);
    EXPECT_EQ(song->Start(), Result::InvalidHandle);
}

TEST_F(SoundEventsTest, UnloadingABankEndsItsEventsAndWhatIsMissingIsReported) {
    const auto broken = Events().CreateInstance("event:/Broken");
    broken->Start();
    EXPECT_EQ(broken->GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(Logged("event:/Broken cannot play Absent: FILE_NOT_FOUND"));

    const auto song = Events().CreateInstance("event:/Song");
    song->Start();
    Events().UnloadBank("Test");
    EXPECT_FALSE(song->IsValid());
    EXPECT_EQ(Hear(440), 0.0f);

    // CreateInstance throws for an unknown event, whereas PlayOneShot only logs it.
    EXPECT_THROW(Events().CreateInstance("event:/Song"), SoundEventError);
    EXPECT_THROW(Events().LoadBank("Absent"), SoundEventError);
    Events().PlayOneShot("event:/Beep");
    EXPECT_TRUE(Logged("No loaded bank has the sound event event:/Beep"));
}

TEST_F(SoundEventsTest, TheMasterBankLoadsByItselfWithAllItsSounds) {
    ASSERT_TRUE(Events().HasBankLoaded("Master"));
    // Any sound of the bank that failed to load would show up among the errors.
    Events().LoadBank("Master", true);
    EXPECT_THAT(Errors(), testing::IsEmpty());
    Events().PlayOneShot("event:/UI/Click");
    EXPECT_GT(Signals::Peak(Listen(10)), 0.1f);
}

}  // namespace
}  // namespace Testing
