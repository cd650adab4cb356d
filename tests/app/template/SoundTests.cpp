/*
 * Checks how sounds and music are played, faded, stopped and recycled. AudioPlayer and MusicPlayer
 * are called statically and find their registered player by edition, so the fixture creates the
 * ZR2025 AudioManager before a test plays anything. A clip runs on a pooled source; at its end the
 * callback is called, the source's object is switched off, and the next play can take it again.
 * The last two tests measure the mixed signal itself, to show that the sound-off setting reaches
 * the output.
 */
#include <gtest/gtest.h>

#include "app/main/TemplateHostSlots.h"
#include "app/save/MainSave.h"
#include "app/template/bootstrap/EBundle.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioFader.h"
#include "app/template/sound/AudioManager.h"
#include "app/template/sound/AudioPlayer.h"
#include "app/template/sound/AudioSourceProvider.h"
#include "app/template/sound/MusicPlayer.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/scene/AudioListener.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/Time.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::EBundle;
using QBGame::Sound::AudioManager;
using QBGame::Sound::AudioPlayer;
using QBGame::Sound::MusicPlayer;

constexpr const char* c_Select = "Menu/SelectMenuItem";

class SoundPlayers : public Testing::EngineFixture {
public:
    SoundPlayers() { Manager = AudioManager::Instance(Engine::Edition::ZR2025); }

    static Engine::Ref<AudioPlayer> Player() { return AudioPlayer::Registered(Engine::Edition::ZR2025); }
    static Engine::Ref<Engine::AudioSource> Play(AudioPlayer::OnEnd onEnd = {}, bool loop = false) {
        return AudioPlayer::PlaySound(EBundle::Common, c_Select, std::nullopt, std::move(onEnd), 1.0f, loop,
                                      Engine::Edition::ZR2025);
    }
    int PoolSize() const {
        return Manager->ComponentContainer().GetQBComponent<QBGame::Sound::AudioSourceProvider>()->RecycledCount();
    }

    Engine::Ref<AudioManager> Manager;
};

TEST_F(SoundPlayers, PlaysACachedClipOnAPooledSourceAndEndsIt) {
    int ended = 0;
    const Engine::Ref<Engine::AudioSource> first = Play([&] { ++ended; });
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    // The clip was loaded by this play, which logs once. The count is the reference for the cache
    // check at the end of the test.
    EXPECT_EQ(CountLogged("was not preloaded"), 1);

    // The end is noticed while frames run, so the test waits for the callback; two seconds is an
    // upper limit, not the length of the clip.
    EXPECT_TRUE(WaitUntil([&] { return ended == 1; }, 2.0));
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PoolSize(), 1);

    // The second play of the same path is served from the cache, on the same source.
    EXPECT_EQ(Play().Get(), first.Get());
    // The count is still 1: another load would have logged the line again.
    EXPECT_EQ(CountLogged("was not preloaded"), 1);
}

TEST_F(SoundPlayers, FiftyTapsDoNotGrowThePool) {
    for (int tap = 0; tap < 50; ++tap) {
        Play();
        // The pause outlasts the clip, so its source is back before the next tap. Overlapping
        // sounds would need a source each.
        Wait(0.5);
    }
    EXPECT_EQ(PoolSize(), 1);
    EXPECT_TRUE(Player()->ActiveAudioSources().empty());
}

TEST_F(SoundPlayers, AMissingClipCallsTheEndAtOnce) {
    ExpectError("AssetResourcesLoader.LoadAsset");
    ExpectError("AudioClipProvider.GetAudioClip() failed - the given AudioClip : Common - Menu/Nothing was not found");
    bool ended = false;
    EXPECT_FALSE(AudioPlayer::PlaySound(
        EBundle::Common, "Menu/Nothing", std::nullopt, [&] { ended = true; }, 1.0f, false, Engine::Edition::ZR2025));
    // No frame was stepped, so the end was called inside PlaySound. Code that waits for the end of
    // a sound goes on even if the clip is missing.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Logged("AudioPlayer.PlaySound() failed - the given AudioClip is null"));
}

TEST_F(SoundPlayers, StopsWithAFadeAndCallsTheEndOnlyWhenAsked) {
    int ended = 0;
    const auto looping = Play([&] { ++ended; }, true);
    // The flag says whether the end callback is to be called, and the number after it is the fade
    // in seconds.
    AudioPlayer::StopSound(looping.Get(), false, 0.1f, Engine::Edition::ZR2025);
    Step(1);
    EXPECT_TRUE(looping->IsPlaying());
    // One frame into the fade the source still plays, only more quietly; it stops when the 0.1 s
    // are over, which the wait of 0.2 s covers.
    EXPECT_LT(looping->Volume(), 1.0f);
    Wait(0.2);
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_EQ(ended, 0);

    const auto second = Play([&] { ++ended; }, true);
    AudioPlayer::StopSound(second.Get(), true, 0.0f, Engine::Edition::ZR2025);
    // A fade of 0 stops the source within the call, but the callback is checked only after one
    // more frame.
    EXPECT_FALSE(second->IsPlaying());
    Step(1);
    EXPECT_EQ(ended, 1);

    // The source has stopped already, so this request ends in a log line and does not call the
    // callback a second time.
    AudioPlayer::StopSound(second.Get(), true, 0.1f, Engine::Edition::ZR2025);
    EXPECT_TRUE(Logged("AudioPlayer.StopSound() failed - The given AudioSource is null or not currently playing!"));
}

TEST_F(SoundPlayers, AFadeHoldsWhileGameTimeStands) {
    const auto looping = Play({}, true);
    Engine::Time::SetScale(0.0f);
    AudioPlayer::StopSound(looping.Get(), true, 0.1f, Engine::Edition::ZR2025);
    // The wait is five times the fade. The source still plays because the fade counts game time,
    // which stands; it finishes once the scale is back at 1.
    Wait(0.5);
    EXPECT_TRUE(looping->IsPlaying());
    Engine::Time::SetScale(1.0f);
    Wait(0.2);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(SoundPlayers, NewMusicReplacesTheOldWithOneLoopingSourceLeft) {
    MusicPlayer::PlayMusic(EBundle::Common, "Music/Level", Engine::Edition::ZR2025);
    const auto first = MusicPlayer::Registered(Engine::Edition::ZR2025)->MusicSource();
    // The same clip is asked for again on purpose: even then a new source takes over, and the
    // music is not simply left running.
    MusicPlayer::PlayMusic(EBundle::Common, "Music/Level", Engine::Edition::ZR2025);
    const auto second = MusicPlayer::Registered(Engine::Edition::ZR2025)->MusicSource();
    ASSERT_NE(first.Get(), second.Get());
    // The old source stops looping at once but plays on while it fades, so for a short time both
    // are heard.
    EXPECT_FALSE(first->Loop());
    EXPECT_TRUE(first->IsPlaying());

    Wait(0.3);
    EXPECT_FALSE(first->IsPlaying());
    // After the fade one source is active and it loops, so it is the new one; the old one lost its
    // loop above.
    ASSERT_EQ(Player()->ActiveAudioSources().size(), 1u);
    EXPECT_TRUE(Player()->ActiveAudioSources().front()->Loop());
}

TEST_F(SoundPlayers, VolumesTakeTheSheetFactors) {
    QBGame::TemplateHost::Get().SoundVolumeCoef = [](std::string_view name) {
        // A sound is looked up by the last part of its path, here without "Menu/", and music by
        // the common name "MusicVolume".
        return name == "MusicVolume" ? 0.7f : name == "SelectMenuItem" ? 0.5f : 1.0f;
    };
    const auto sound =
        AudioPlayer::PlaySound(EBundle::Common, c_Select, std::nullopt, {}, 0.8f, false, Engine::Edition::ZR2025);
    // The volume asked for is multiplied by the factor: 0.8 * 0.5 = 0.4. Music starts from 1 and
    // gets 0.7.
    EXPECT_FLOAT_EQ(sound->Volume(), 0.4f);
    MusicPlayer::PlayMusic(EBundle::Common, "Music/Level", Engine::Edition::ZR2025);
    EXPECT_FLOAT_EQ(MusicPlayer::Registered(Engine::Edition::ZR2025)->MusicSource()->Volume(), 0.7f);
}

TEST_F(SoundPlayers, APositionDoesNotStickToARecycledSource) {
    const auto placed = AudioPlayer::PlaySound(EBundle::Common, c_Select, Engine::Vector3{3, 0, 0}, {}, 1.0f, false,
                                               Engine::Edition::ZR2025);
    EXPECT_TRUE(placed->Spatialize());
    ASSERT_TRUE(WaitUntil([&] { return !placed->GetGameObject()->ActiveSelf(); }, 2.0));
    const auto plain = Play();
    // The checks below mean something only on the same source, as a fresh one would have no
    // position to lose.
    ASSERT_EQ(plain.Get(), placed.Get());
    EXPECT_FALSE(plain->Spatialize());
    EXPECT_EQ(plain->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, 0));
}

TEST_F(SoundPlayers, ASecondPlayerIsRefused) {
    auto& container = Manager->ComponentContainer();
    container.AddQBComponent<AudioPlayer>();
    // The refused player does not stay in the container, so a lookup by type still finds the
    // first.
    EXPECT_EQ(container.GetQBComponents<AudioPlayer>().size(), 1u);
    EXPECT_TRUE(Logged("AudioPlayer.Initialize() failed, an other instance of the AudioPlayer already exists"));
}

TEST_F(SoundPlayers, TheMixerHearsASoundUnlessSoundIsOff) {
    // With this output the test draws the mix by calling Step on the audio system, and can measure
    // the blocks it returns.
    const Engine::SettingOverride stepped("audio.output", "stepped");
    Engine::Audio::AudioSystem& system = Engine::Audio::AudioSystem::Instance();
    const auto measure = [&] {
        // Each measurement starts its own sound, so silence cannot come from an earlier clip
        // having run out.
        Play();
        Step(1);
        return Testing::Signals::Peak(system.Step(8));
    };
    // A sound must be audible first; otherwise the zero below would prove nothing.
    EXPECT_GT(measure(), 0.01f);

    bool noSound = true;
    QBGame::TemplateHost::Get().NoSound = [&] { return noSound; };
    // Makes the manager ask the hook again after its answer has changed.
    AudioManager::CheckNoSoundSave();
    EXPECT_EQ(measure(), 0.0f);
}

TEST_F(SoundPlayers, SoundOffHoldsAfterARestart) {
    const auto startSettings = [] { Engine::GameObject::Create("Settings")->AddComponent<QBGame::MainSave>(); };
    startSettings();
    QBGame::MainSave::SetNoSound(true);
    // Writes the setting out before the restart, which the objects in memory do not survive.
    QBGame::MainSave::ForceSave();
    Restart();
    const Engine::SettingOverride stepped("audio.output", "stepped");
    AllowErrors("RSD file not found");
    // The order matters: first the saved settings, then the hooks that read them, then the
    // manager. It has to pick up the setting while it starts, as CheckNoSoundSave is not called
    // before the first measurement.
    startSettings();
    QBGame::ConnectTemplateHost();
    Manager = AudioManager::Instance(Engine::Edition::ZR2025);
    Engine::Audio::AudioSystem& system = Engine::Audio::AudioSystem::Instance();
    const auto measure = [&] {
        Play();
        Step(1);
        return Testing::Signals::Peak(system.Step(8));
    };
    EXPECT_EQ(measure(), 0.0f);

    QBGame::MainSave::SetNoSound(false);
    AudioManager::CheckNoSoundSave();
    // Sound comes back without another restart, so the silence above was the setting's doing and
    // not a broken output.
    EXPECT_GT(measure(), 0.01f);
}

}  // namespace
