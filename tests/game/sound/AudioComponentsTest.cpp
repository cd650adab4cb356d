/*
 * Drives the sound components through real scene objects and checks them by parameter values,
 * playback states and the level heard at a given frequency. Listen lets audio pass and
 * FrameLoop::Step lets scene time pass; the tests advance the two separately, so a sound can end
 * before the component that owns it gets its next frame. Music, one-shots, the remote and the
 * preview sit on game objects, while the microphone effects and the spectrum logger are used
 * directly.
 */
#include <cmath>
#include <fstream>

#include "engine/audio/effects/Filters.h"
#include "engine/audio/events/EventInstance.h"
#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "game/binding/events/GameEvent.h"
#include "game/binding/events/GameEventListener.h"
#include "game/songs/GameSong.h"
#include "game/sound/components/AudioOneShot.h"
#include "game/sound/components/AudioPreview.h"
#include "game/sound/components/AudioRemote.h"
#include "game/sound/components/MusicManager.h"
#include "game/sound/components/SoundEffect.h"
#include "game/sound/components/SpectrumLogger.h"
#include "game/sound/events/SoundEvent.h"
#include "game/sound/files/SoundFile.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Engine::Audio::PlaybackState;

class AudioComponentsTest : public SoundFixture {
public:
    // Dereferences the lookup without a check, so the name must be a parameter the loaded banks
    // define.
    static float Global(const std::string& name) {
        return Quorvel::FmodManager::StudioSystem().FindParameter(name)->Value;
    }
};

TEST_F(AudioComponentsTest, MusicUnmutesStartsOnceAndRestartsAfterStop) {
    const auto music = Engine::GameObject::Create("Music")->AddComponent<Quorvel::MusicManager>();
    EXPECT_EQ(Quorvel::MusicManager::Instance(), music.Get());
    music->Mute(true);
    EXPECT_EQ(Global("Global_MusicMute"), 1.0f);
    // Setting a music parameter also lifts the mute: Global_MusicMute falls from 1 to 0 without a
    // call to Mute(false).
    music->SetParams("Global_Music", 2.0f);
    EXPECT_EQ(Global("Global_Music"), 2.0f);
    EXPECT_EQ(Global("Global_MusicMute"), 0.0f);

    // Given a parameter name, Mute writes its 1 to that parameter instead. Global_Music goes from
    // 2 to 1 and Global_MusicMute keeps its 0.
    music->Mute(true, std::string("Global_Music"));
    EXPECT_EQ(Global("Global_Music"), 1.0f);
    EXPECT_EQ(Global("Global_MusicMute"), 0.0f);

    const Quorvel::MusicManager::FmodParameter loop{Engine::Audio::EventReference::Parse("event:/Music/Loop"),
                                                    "Global_Music", 3.0f};
    // The form with an event reference also starts the event and files its instance in Events()
    // under that reference. Repeating the call finds the entry, so the size stays 1.
    music->SetParams(loop);
    const auto instance = music->Events().at(loop.eventref);
    EXPECT_EQ(instance->GetPlaybackState(), PlaybackState::Playing);
    EXPECT_NEAR(Hear(660), 0.4f, 0.01f);
    music->SetParams(loop);
    EXPECT_EQ(music->Events().size(), 1u);

    // Stop leaves the instance usable. The next SetParams starts this same instance again, which
    // is why the test keeps hold of it rather than looking it up anew.
    music->Stop();
    EXPECT_NE(instance->GetPlaybackState(), PlaybackState::Playing);
    music->SetParams(loop);
    EXPECT_EQ(instance->GetPlaybackState(), PlaybackState::Playing);
}

// Both forms fail on the unknown parameter before they reach the unmute. The second has by then
// already filed an instance for its event, so Events() has an entry to read, but that instance has
// not been started.
TEST_F(AudioComponentsTest, AFailedMusicChangeIsLoggedAndLeavesTheMute) {
    const auto music = Engine::GameObject::Create("Music")->AddComponent<Quorvel::MusicManager>();
    music->Mute(true);
    music->SetParams("Unknown", 1.0f);
    music->SetParams({Engine::Audio::EventReference::Parse("event:/Music/Loop"), "Unknown", 1.0f});
    EXPECT_EQ(CountLogged("Music Manager : Set Params failed : "), 2);
    EXPECT_EQ(Global("Global_MusicMute"), 1.0f);
    EXPECT_NE(music->Events().begin()->second->GetPlaybackState(), PlaybackState::Playing);
}

TEST_F(AudioComponentsTest, AOneShotPlaysAtItsParametersWhenItsEventIsRaised) {
    const auto oneShot = Engine::GameObject::Create("Click")->AddComponent<Quorvel::AudioOneShot>();
    oneShot->_SoundEvent = Engine::Audio::EventReference::Parse("event:/UI/Beep");
    const Engine::Ref<Quorvel::Event::GameEvent> event = Engine::DataAsset::CreateInstance<Quorvel::Event::GameEvent>();
    event->RegisterListener(oneShot.Get());
    struct Case {
        std::vector<float> values;
        Engine::Vector3 position;
    };
    // The values fill x, y and z in order. One value gives (1, 0, 0), none gives the origin, and
    // the fourth of four is ignored.
    for (const Case& each : std::vector<Case>{{{1.0f}, {1, 0, 0}}, {{}, {0, 0, 0}}, {{1, 2, 3, 4}, {1, 2, 3}}}) {
        oneShot->ParametersValues = each.values;
        event->Raise();
        // The newest instance is last in the list, so back() is the one that this Raise started.
        EXPECT_EQ(Quorvel::FmodManager::StudioSystem().Instances().back()->Position(), each.position);
    }
    // The names act as keys, so a repeated one is refused with an exception when the parameters
    // are put together.
    oneShot->ParametersNames = {"a", "a"};
    EXPECT_THROW(oneShot->Parameters(), std::invalid_argument);
}

// Starts each test with a remote that has its event and parameter names but is not yet playing.
// Tests that need a sound must switch it on first.
class AudioRemoteTest : public AudioComponentsTest {
public:
    AudioRemoteTest() {
        Remote = Engine::GameObject::Create("Remote")->AddComponent<Quorvel::AudioRemote>();
        Remote->SetSoundEventName("event:/Music/Loop");
        Remote->SetSoundParameterName("Intensity");
    }

    // Reads the value from the playing instance rather than from the remote, so it shows what was
    // really sent. It needs Sound() to exist.
    float Intensity() const { return Remote->Sound()->Instance()->FindParameter("Intensity")->Value; }

    Engine::Ref<Quorvel::AudioRemote> Remote;
};

TEST_F(AudioRemoteTest, SendsEachNewParameterValueOnce) {
    Remote->SetIsPlaying(true);
    ASSERT_TRUE(Remote->Sound());
    Remote->SetSoundParameterValue(4.0f);
    EXPECT_EQ(Intensity(), 4.0f);
    // Changed behind its back, a repeated value is not sent again.
    Remote->Sound()->SetParameterValue("Intensity", 1.0f);
    Remote->SetSoundParameterValue(4.0f);
    EXPECT_EQ(Intensity(), 1.0f);
    // A negative value is not sent, so the 1 written directly above stays.
    Remote->SetSoundParameterValue(-1.0f);
    EXPECT_EQ(Intensity(), 1.0f);
    Remote->SetSoundParameterValue(6.0f);
    Remote->Sound()->SetParameterValue("Intensity", 1.0f);
    // Setting the name sends the last value again, even if the name is the same. The 6 therefore
    // replaces the 1 that was written past the remote.
    Remote->SetSoundParameterName("Intensity");
    EXPECT_EQ(Intensity(), 6.0f);
}

TEST_F(AudioRemoteTest, ResumesAfterBeingDisabledAndSwapsEventsWithoutOnStop) {
    const auto stops = Engine::GameObject::Create("Stops")->AddComponent<Quorvel::Event::GameEventListener>();
    // Shared, since tearing the scene down stops the remote once more.
    const auto stopCount = std::make_shared<int>(0);
    const int& stopped = *stopCount;
    stops->Responds.Subscribe(stops.Get(), [stopCount] { ++*stopCount; });
    Remote->OnStop.SetLinks({stops.As<Engine::Object>()});

    Remote->SetIsPlaying(true);
    EXPECT_NEAR(Hear(660), 0.4f, 0.01f);
    // Disabling stops the sound and raises OnStop, yet IsPlaying stays true. That remembered wish
    // is what makes the remote start again once it is enabled.
    Remote->SetEnabled(false);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(Remote->IsPlaying());
    // Lets the stopped sound die away before the level is measured.
    Listen(20);
    EXPECT_NEAR(Hear(660), 0.0f, 0.01f);
    Remote->SetEnabled(true);
    EXPECT_NEAR(Hear(660), 0.4f, 0.01f);

    const auto old = Remote->Sound();
    // A new name while playing replaces the sound object at once. The old instance is left to fade
    // out, and OnStop is not raised, so the count stays 1.
    Remote->SetSoundEventName("event:/UI/Beep");
    EXPECT_EQ(stopped, 1);
    EXPECT_NE(Remote->Sound(), old);
    EXPECT_EQ(Remote->Sound()->EventRef(), "event:/UI/Beep");
    EXPECT_EQ(old->Instance()->GetPlaybackState(), PlaybackState::Stopping);
}

// On an inactive object the remote has made no sound yet. Changing the name must cope with that:
// it neither creates one nor logs an error.
TEST_F(AudioRemoteTest, ANameChangeBeforeItWasEverActiveStopsNothing) {
    const auto inactive = Engine::GameObject::Create("Inactive");
    inactive->SetActive(false);
    const auto remote = inactive->AddComponent<Quorvel::AudioRemote>();
    remote->SetIsPlaying(true);
    remote->SetSoundEventName("event:/UI/Beep");
    EXPECT_EQ(remote->Sound(), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioComponentsTest, TheMicPresetChangesTheSignalAndGoesAgain) {
    const auto group = Manager->MicChannelGroup();
    const auto file = std::make_shared<Quorvel::SoundFile>(TonePath, false);
    file->Play(true, group, false);
    // The level without effects is kept as the reference for the last check, after all effects are
    // gone.
    const float dry = Hear(880);

    Quorvel::SoundEffect effect;
    effect.ApplyMicPreset();
    ASSERT_EQ(group->Dsps().size(), 4u);
    using Engine::Audio::DspType;
    // The group lists its effects from the head, while the preset's own list runs the other way:
    // the equaliser is first there and last here. Each effect is thus put in at the head, in front
    // of those added before it.
    const std::vector<DspType> fromHead = {DspType::Reverb, DspType::Limiter, DspType::Compressor,
                                           DspType::MultibandEq};
    for (size_t i = 0; i < fromHead.size(); ++i) {
        EXPECT_EQ(group->Dsps()[i]->Type(), fromHead[i]);
    }
    // The limiter's ceiling of -8 dB alone brings 0.5 below 0.4.
    Listen(48);
    const float wet = Hear(880);
    EXPECT_LT(wet, 0.4f);
    EXPECT_GT(wet, 0.05f);
    const auto eq = std::dynamic_pointer_cast<Engine::Audio::MultibandEq>(effect.Dsps()[0]);
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->Parameter(8), 8.0f);
    EXPECT_EQ(eq->Parameter(9), 7810.0f);

    const std::vector<float> cutoff = {500.0f};
    // This filter does not belong to the preset. Disabling the preset has to take away its own
    // four effects and leave this one in place.
    effect.AddEffect(group, DspType::LowPass, cutoff);
    effect.DisableMicPreset();
    ASSERT_EQ(effect.Dsps().size(), 1u);
    EXPECT_EQ(effect.Dsps()[0]->Type(), DspType::LowPass);
    // Switching an effect off removes it from the group instead of bypassing it, so the group ends
    // up empty and the tone returns to its dry level.
    effect.EnableEffect(group, DspType::LowPass, false);
    EXPECT_TRUE(group->Dsps().empty());
    Listen(48);
    EXPECT_NEAR(Hear(880), dry, 0.01f);
}

// Each log takes the next number after the files already there, so three calls write numbers 0, 1
// and 2. The null spectrum writes nothing, hence no number 3.
TEST_F(AudioComponentsTest, SpectrumLogsAreNumberedByTheFilesPresent) {
    const Engine::SettingOverride streaming("folders.streaming", (TempFolder() / "streaming").string());
    const std::vector<float> spectrum = {0.5f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        Quorvel::SpectrumLogger::LogSpectrum(&spectrum, "Mic");
    }
    Quorvel::SpectrumLogger::LogSpectrum(nullptr, "Mic");
    const auto folder = Quorvel::SpectrumLogger::GetLogsPath("Mic");
    EXPECT_TRUE(std::filesystem::exists(folder / "spectrum_2.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "spectrum_3.txt"));
    std::ifstream third(folder / "spectrum_2.txt");
    std::string first;
    std::getline(third, first);
    // Each value has a line of its own, so the first line is the first bin alone.
    EXPECT_EQ(first, "0.5");
    Quorvel::SpectrumLogger::ClearAllLogs();
    EXPECT_FALSE(std::filesystem::exists(Quorvel::SpectrumLogger::GetAllLogsPath()));
}

TEST_F(AudioComponentsTest, ThePreviewOfTheSelectedSongRepeatsUntilItIsStopped) {
    const auto selected = Engine::DataAsset::CreateInstance<Quorvel::DataAssets::Variables::SingableVariable>();
    const auto preview = Engine::GameObject::Create("Preview")->AddComponent<Quorvel::AudioPreview>();
    preview->SetSelectedSingable(selected.Get());
    preview->SetPreviewVolume(0.5f);

    // No song, then a song without a preview file: nothing plays.
    preview->StartPreview();
    const Engine::Ref<Quorvel::GameSong> song = Engine::DataAsset::CreateInstance<Quorvel::GameSong>();
    selected->SetValue(song);
    preview->StartPreview();
    EXPECT_FALSE(preview->IsPlaying());
    // With nothing to play the component disables itself, so no frame update is left that might
    // try again.
    EXPECT_FALSE(preview->Enabled());

    song->SetAudioPreview(std::make_shared<Quorvel::SoundFile>(ShortPath, false));
    preview->StartPreview();
    EXPECT_TRUE(preview->IsPlaying());
    EXPECT_TRUE(preview->Enabled());
    EXPECT_EQ(preview->Sound(), song->AudioPreview());
    // The fade-in, stepped by the frame clock, reaches the preview level: half the file's 0.5.
    Engine::FrameLoop::Step(0.06);
    EXPECT_NEAR(Hear(1000), 0.25f, 0.03f);

    // A tenth of a second later the file has ended; the next frame starts it again.
    Listen(40);
    // The file has ended by itself, but the component is still enabled. Its next frame update
    // notices the silence and starts the file again.
    EXPECT_FALSE(song->AudioPreview()->IsPlaying());
    Engine::FrameLoop::Step();
    EXPECT_TRUE(preview->IsPlaying());
    EXPECT_GT(Hear(1000), 0.1f);

    // Stopping also disables the component. Without that, the frame stepped below would take the
    // silence for the end of a pass and repeat the preview.
    preview->StopPreview();
    EXPECT_FALSE(preview->Enabled());
    Listen(40);
    Engine::FrameLoop::Step();
    EXPECT_FALSE(preview->IsPlaying());
    EXPECT_NEAR(Hear(1000), 0.0f, 0.01f);
}

}  // namespace
}  // namespace Testing
