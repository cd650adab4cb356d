/*
 * Checks the sound manager from its saved volumes to the samples that leave the mixer: pooling of
 * elements, delayers, groups, fades, placed sounds and clip lookup. A test registers a tone, asks
 * for an element by key, plays it and runs frames; the element returns to its clip's pool when it
 * ends or is stopped. Elements are reused, so several tests check that nothing of an earlier play
 * remains. Expected output levels are the tone's amplitude of 0.8 times the volumes in force.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/audio/scene/AudioListener.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"
#include "framework/sound/EAudioGroup.h"
#include "framework/sound/MultiAudioReference.h"
#include "tests/framework/sound/SoundFixture.h"

namespace Testing {

// Count marks the end of the list, so ComputeClipPaths can be asked to leave it out or keep it.
enum class EGround { Grass, Wood, Count };

namespace {

using ZADidaz::ReferenceKey;
using ZADidaz::Sound::Const::EAudioGroup;

class SoundManagerTest : public SoundFixture {
public:
    // Searches the whole temporary folder by file name, so the test need not know where the save
    // is put. Gives empty text when there is none, which makes the caller's search fail.
    std::string StoredSave() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
            if (entry.path().filename() == "Sound.json") {
                std::ifstream file(entry.path());
                return (std::stringstream() << file.rdbuf()).str();
            }
        }
        return {};
    }

    static ReferenceKey Sfx() { return ReferenceKey::From(EAudioGroup::SFX); }
};

TEST_F(SoundManagerTest, KeepsTheMasterVolumeAcrossARestart) {
    EXPECT_EQ(Sound->MasterVolume(), 1.0f);
    EXPECT_EQ(Sound->FxVolume(), 1.0f);
    EXPECT_EQ(Sound->MusicVolume(), 0.5f);
    EXPECT_EQ(Engine::AudioListener::Volume(), 1.0f);

    int calls = 0;
    Sound->SetOnMasterVolumeChanged([&](float) { ++calls; });
    // Setting the value already held must not call the handler.
    Sound->SetMasterVolume(1.0f);
    EXPECT_EQ(calls, 0);
    Sound->SetMasterVolume(0.25f);
    EXPECT_EQ(calls, 1);
    Sound->MuteFX(true);
    EXPECT_EQ(Sound->FxVolume(), 0.0f);
    Sound->MuteFX(false);
    EXPECT_EQ(Sound->FxVolume(), 0.5f);  // the default, not what was there before

    Restart();
    // Sound still points to the manager from before the restart, so the new one has to be fetched.
    const auto again = ZADidaz::Sound::SoundManager::Instance();
    EXPECT_EQ(again->MasterVolume(), 0.25f);
    EXPECT_EQ(again->FxVolume(), 0.5f);
    // The stored volume must reach the listener as well, not just the manager.
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.25f);
    EXPECT_NE(StoredSave().find("MasterVolume"), std::string::npos);
}

TEST_F(SoundManagerTest, ReusesTheElementOfAClipThatEndedAndPoolsItOnce) {
    const auto clip = AddTone("Beep", 440, 0.1f);
    const auto first = Sound->GetNewAudioElement(ReferenceKey("Beep"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(Sound->Play(first));
    EXPECT_GT(Signals::Peak(Run(0.05)), 0.5f);
    // Together with the 0.05 s before, this goes well past the end of the 0.1 s tone.
    Run(0.2);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(Sound->FreeAudioElements(clip.Get()).size(), 1u);
    // The same element comes back, which also takes it out of the pool again.
    EXPECT_EQ(Sound->GetNewAudioElement(ReferenceKey("Beep")), first);

    // Stopping twice, then stopping everything, still pools it once: two plays never share its source.
    Sound->Stop(first);
    Sound->Stop(first);
    Sound->StopAllSounds(false);
    EXPECT_EQ(Sound->FreeAudioElements(clip.Get()).size(), 1u);
    // The pool holds one element, so the first request takes it and the second has to make a new
    // one with its own source.
    const auto a = Sound->GetNewAudioElement(ReferenceKey("Beep"));
    const auto b = Sound->GetNewAudioElement(ReferenceKey("Beep"));
    EXPECT_NE(a, b);
    EXPECT_NE(a->Source(), b->Source());
}

TEST_F(SoundManagerTest, ADelayerRefusesPlaysUntilItsDelayHasRunOut) {
    AddTone("Step", 440, 0.05f);
    const ReferenceKey delayer("Footsteps");
    // Every call asks for a new element, so a refusal comes from the delayer and not from an
    // element in use.
    const auto play = [&] {
        return Sound->Play(Sound->GetNewAudioElement(ReferenceKey("Step")), delayer, 2.0f, nullptr);
    };
    EXPECT_TRUE(play());
    Run(1.0);
    const size_t stopsBefore = static_cast<size_t>(CountLogged("Stop - Clip"));
    EXPECT_FALSE(play());
    EXPECT_EQ(static_cast<size_t>(CountLogged("Stop - Clip")), stopsBefore);  // released without a line
    // Two seconds since the first accepted play. The refused attempt in between must not have
    // started the delay anew.
    Run(1.0);
    EXPECT_TRUE(play());
    Run(0.5);
    EXPECT_FALSE(play());
    // The delay restarted with the last accepted play and has 1.5 s left; the reset lifts it at
    // once.
    Sound->ResetDelayer(delayer);
    EXPECT_TRUE(play());
}

TEST_F(SoundManagerTest, ABlockedGroupIsSilent) {
    AddTone("Hum", 440, 1.0f);
    Sound->AddGroup(Sfx());
    const auto element = Sound->GetNewAudioElement(ReferenceKey("Hum"), Sfx());
    ASSERT_TRUE(element);
    ASSERT_TRUE(element->Group());
    // An element waits under the group's loaded root and moves to the playing root when played.
    EXPECT_EQ(element->SceneObject()->GetTransform()->ParentOrNull(), element->Group()->LoadedRoot());

    Sound->DontAllowGroup(Sfx());
    // A blocked group refuses the play but leaves the element usable, as it is played below once
    // the group is allowed.
    EXPECT_FALSE(Sound->Play(element));
    EXPECT_FALSE(Sound->GetNewAudioElement(ReferenceKey("Hum"), Sfx()));
    EXPECT_EQ(Signals::Peak(Run(0.1)), 0.0f);

    Sound->AllowGroup(Sfx());
    EXPECT_TRUE(Sound->Play(element));
    EXPECT_EQ(element->SceneObject()->GetTransform()->ParentOrNull(), element->Group()->PlayingRoot());
    // The group's default volume is 0.5, so the 0.8 sine comes out at 0.4.
    EXPECT_NEAR(Tail(Run(0.3), 440), 0.4f, 0.01f);
    EXPECT_TRUE(Logged("Play - Clip: 'Hum' - Group: 'SFX'"));
    // A group key can be added once; a second time throws.
    EXPECT_THROW(Sound->AddGroup(Sfx()), std::invalid_argument);
}

TEST_F(SoundManagerTest, FadesAndRampsFollowTheirCurvesAtTheOutput) {
    AddTone("Pad", 440, 8.0f);
    const auto element = Sound->GetNewAudioElement(ReferenceKey("Pad"));
    ASSERT_TRUE(Sound->Play(element));

    // A second fade-in restarts the timer; listed twice, the fade would run at double speed.
    Sound->FadeIn(element, 1.0f);
    Run(0.3);
    Sound->FadeIn(element, 1.0f);
    const auto half = Run(0.5);
    EXPECT_NEAR(element->SourceVolume(), 0.5f, 0.03f);
    // Half volume of the 0.8 tone. The tolerance is wide because the volume still rises during the
    // 0.1 s that are measured.
    EXPECT_NEAR(Tail(half, 440), 0.4f, 0.04f);
    // 1.1 s after the second fade-in, so the fade of one second is over.
    Run(0.6);
    EXPECT_FALSE(element->Fading());
    EXPECT_NEAR(Tail(Run(0.1), 440), 0.8f, 0.01f);

    // A duration of 0 sets the volume at once, which gives the next ramp a known start.
    Sound->ChangeVolume(element, 0.5f, 0.0f);
    Run(0.1);
    Sound->ChangeVolume(element, 1.0f, 2.0f);
    Run(1.0);
    // Halfway through two seconds from 0.5 to 1 is 0.75.
    EXPECT_NEAR(element->SourceVolume(), 0.75f, 0.02f);
    Run(1.1);
    EXPECT_FALSE(element->ChangingVolume());
    // Compared exactly, as the ramp must end on its target and not just near it.
    EXPECT_EQ(element->SourceVolume(), 1.0f);

    // A faded-out element falls silent but keeps its clip and stays out of the pool.
    Sound->FadeOut(element, 0.5f);
    Run(0.6);
    EXPECT_FALSE(element->IsPlaying());
    EXPECT_EQ(Signals::Peak(Run(0.1)), 0.0f);
    EXPECT_TRUE(element->GetClip());
    EXPECT_TRUE(Sound->FreeAudioElements(element->GetClip().Get()).empty());
    // The manager still lists the element, although it is neither playing nor free.
    EXPECT_EQ(Sound->AudioElements().size(), 1u);
}

TEST_F(SoundManagerTest, PositionFadesShapeTheStartAndTheEndOfTheClip) {
    AddTone("Swell", 440, 3.0f);
    const auto element = Sound->GetNewAudioElement(ReferenceKey("Swell"));
    // These fades depend on the position in the 3 s clip. At 0.5 s the volume is half, at 1.5 s
    // full, and at 2.5 s half again because 0.5 s remain.
    ASSERT_TRUE(Sound->Play(element, 1.0f, 1.0f, false, false, false));
    EXPECT_TRUE(element->MustFadeIn());
    Run(0.5);
    EXPECT_NEAR(element->SourceVolume(), 0.5f, 0.03f);
    Run(1.0);
    EXPECT_EQ(element->SourceVolume(), 1.0f);
    Run(1.0);
    EXPECT_NEAR(element->SourceVolume(), 0.5f, 0.03f);
}

TEST_F(SoundManagerTest, AnElementWhoseObjectIsGoneIsReleasedOnceAndComesBackClean) {
    AddTone("Engine", 440, 2.0f);
    const auto car = Engine::GameObject::Create("Car");
    car->GetTransform()->SetPosition({3, 0, 0});
    const auto element = Sound->GetNewAudioElement(ReferenceKey("Engine"));
    // Passing a transform makes the sound a placed one that takes the object's position.
    ASSERT_TRUE(Sound->Play(element, ReferenceKey(), 0.0f, car->GetTransform()));
    EXPECT_TRUE(element->Is3D());
    Run(0.1);
    EXPECT_EQ(element->SceneObject()->GetTransform()->Position(), Engine::Vector3(3, 0, 0));

    Engine::Destroy(car.Get());
    Run(0.1);
    EXPECT_FALSE(element->IsPlaying());
    EXPECT_FALSE(element->Is3D());
    // Frames go on after the object is gone, so a release repeated on each update would show up
    // here as more lines.
    EXPECT_EQ(CountLogged("Stop - Clip: 'Engine'"), 1);

    // Plays the same element without a transform. If it still held the destroyed one, it would be
    // stopped again and the count would rise.
    const auto reused = Sound->GetNewAudioElement(ReferenceKey("Engine"));
    ASSERT_EQ(reused, element);
    ASSERT_TRUE(Sound->Play(reused));
    Run(0.3);
    EXPECT_TRUE(reused->IsPlaying());
    EXPECT_EQ(CountLogged("Stop - Clip: 'Engine'"), 1);
}

TEST_F(SoundManagerTest, WarnsOfTheSamePlacedSoundTwiceInAFewFrames) {
    AddTone("Hit", 440, 0.05f);
    Sound->SetCheckSpam(true);
    const auto box = Engine::GameObject::Create("Box");
    box->GetTransform()->SetPosition({1.5f, 2.2f, -3.7f});
    const auto play = [&] {
        Sound->Play(Sound->GetNewAudioElement(ReferenceKey("Hit")), {}, 0.0f, box->GetTransform());
    };
    play();
    // Three frames apart is close enough for a warning, and the message gives that number.
    Run(3 * c_Frame);
    play();
    EXPECT_EQ(CountLogged("The sound referenced by: Hit is played two time for a very short period of time - "
                          "frameCount: 3"),
              1);
    // Six frames after the second play the sound counts as new, so the count stays at 1.
    Run(6 * c_Frame);
    play();
    EXPECT_EQ(CountLogged("is played two time"), 1);
}

TEST_F(SoundManagerTest, LoadsAndReportsClipsByKeyAndPath) {
    // The errors are announced before the calls that cause them: an empty key, an unknown key, a
    // path without a clip, an empty path and a type that is no enum.
    ExpectError("Clip reference null.");
    ExpectError("Nothing not found");
    ExpectError("This audio clip does not exist for Ghost");
    ExpectError("path is null or empty");
    ExpectError("enumType argument is not enum");
    AddTone("Known", 440, 0.1f);
    // Adding a path does not load it, so this key is known while its clip is missing.
    Sound->AddClipPath("Ghost", "Nowhere");
    EXPECT_TRUE(Sound->GetClip(ReferenceKey("Known")));
    EXPECT_FALSE(Sound->GetClip(ReferenceKey()));
    EXPECT_FALSE(Sound->GetClip(ReferenceKey("Nothing")));
    EXPECT_FALSE(Sound->GetClip(ReferenceKey("Ghost")));
    EXPECT_FALSE(Sound->LoadClip(std::string()));
    EXPECT_THROW(Sound->AddClipPath("Known", "Other"), std::invalid_argument);
    // The refused second path must not have replaced the first.
    EXPECT_EQ(Sound->GetAudioReference(ReferenceKey("Known"))->ClipPath(), "Known");

    using ZADidaz::Sound::SoundManager;
    EXPECT_EQ(SoundManager::ComputeClipPaths("Steps/", Engine::TypeOf<EGround>(), true),
              (std::vector<std::string>{"Steps/Grass", "Steps/Wood"}));
    EXPECT_EQ(SoundManager::ComputeClipPaths("Steps/", Engine::TypeOf<EGround>(), false).back(), "Steps/Count");
    EXPECT_TRUE(SoundManager::ComputeClipPaths("Steps/", Engine::TypeOf<int>(), true).empty());
}

TEST_F(SoundManagerTest, MultiClipReferencesNeverDrawTheSameMemberTwiceInARow) {
    using ZADidaz::Sound::MultiAudioReference;
    for (const int members : {1, 2, 3}) {
        std::vector<std::string> paths;
        for (int index = 0; index < members; ++index) {
            paths.push_back("Clip" + std::to_string(index));
        }
        MultiAudioReference reference(paths);
        std::vector<std::string> drawn;
        for (int draw = 0; draw < 30; ++draw) {
            drawn.push_back(reference.NextAudioReference()->ClipPath());
        }
        // The first round must contain each member once. The paths are built in ascending order,
        // so sorting the draws is enough to compare them.
        std::vector<std::string> firstRound(drawn.begin(), drawn.begin() + members);
        std::ranges::sort(firstRound);
        EXPECT_EQ(firstRound, paths) << members;
        // Checks neighbours across the ends of rounds too, where the last of one could be the
        // first of the next. A single member can only repeat, so it is left out.
        for (size_t index = 1; index < drawn.size() && members > 1; ++index) {
            EXPECT_NE(drawn[index], drawn[index - 1]) << members << " members, draw " << index;
        }
    }

    ExpectError("Argument index is out of range 2 m_ClipReferences.Count == 2");
    MultiAudioReference pair({"A", "B"});
    // Index 2 is one past the end of two members; it is logged and does not throw.
    pair.SetVolume(2, 0.3f);
}

}  // namespace
}  // namespace Testing
