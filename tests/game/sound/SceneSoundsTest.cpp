/*
 * Tests sounds driven by the scene: menu effects with a rule for navigation, a switch that an
 * animation can flip, and sound clips on a timeline. For a clip, the track's bound object supplies
 * the event through its StudioSound, and playback follows the director as frames are stepped. Most
 * checks compare the number of event instances before and after, or look at whether the newest
 * instance is a new one.
 */
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/audio/events/EventDescription.h"
#include "engine/audio/events/EventInstance.h"
#include "engine/scene/FrameLoop.h"
#include "game/sound/scene/BaseSceneSFX.h"
#include "game/sound/scene/FMODSoundPlayable.h"
#include "game/sound/scene/StudioSoundAnimation.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Engine::Audio::EventReference;

// The base takes the derived class as its argument, which gives this type an Instance() of its
// own.
class ProfileSFX : public Quorvel::BaseSceneSFX<ProfileSFX> {};

class SceneSoundsTest : public SoundFixture {
public:
    static size_t Playing() { return Quorvel::FmodManager::StudioSystem().Instances().size(); }

    /// A looping timeline of `length` seconds with one sound clip over its first tenth of a second.
    Engine::Ref<Engine::PlayableDirector> Timeline(const Engine::Ref<Engine::GameObject>& bound, double length) {
        // Clip and track are kept as members so that a test can alter the clip before playing and
        // read the display name afterwards.
        Clip = Engine::DataAsset::CreateInstance<Quorvel::FMODSoundPlayable>();
        const Engine::Ref<Quorvel::FMODSoundTrack> track = Engine::DataAsset::CreateInstance<Quorvel::FMODSoundTrack>();
        track->clips.push_back({0.0, 0.1, Clip.As<Engine::PlayableAsset>(), ""});
        const Engine::Ref<Engine::TimelineAsset> timeline = Engine::DataAsset::CreateInstance<Engine::TimelineAsset>();
        timeline->tracks.push_back(track.As<Engine::TrackAsset>());
        timeline->duration = length;
        Track = track;
        const auto director = Engine::GameObject::Create("Director")->AddComponent<Engine::PlayableDirector>();
        director->SetWrapMode(Engine::DirectorWrapMode::Loop);
        director->SetTimeline(timeline.Get());
        // The clip itself names no event. It finds one through the object bound to its track, so
        // the binding must be set before the director plays.
        director->SetGenericBinding(*track, bound.Get());
        return director;
    }

    static void Run(double seconds) {
        // Counts 60 frames to the second and drops any fraction: 0.05 s is 3 frames, 0.3 s is 18.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Engine::FrameLoop::Step();
        }
    }

    static Engine::Ref<Engine::GameObject> WithSound(const char* event) {
        const auto object = Engine::GameObject::Create("Singer");
        object->AddComponent<Quorvel::StudioSound>()->EventReference = EventReference::Parse(event);
        return object;
    }

    Engine::Ref<Quorvel::FMODSoundPlayable> Clip;
    Engine::Ref<Quorvel::FMODSoundTrack> Track;
};

// A navigation sound is dropped when it is the first one ever or the first after another kind of
// sound. Here the first is dropped and the second plays; the other sound plays and arms the rule
// again, so the fourth is dropped and the fifth plays.
TEST_F(SceneSoundsTest, TheFirstNavigationSoundAfterAnyOtherIsSwallowed) {
    const auto sfx = Engine::GameObject::Create("SFX")->AddComponent<ProfileSFX>();
    EXPECT_EQ(ProfileSFX::Instance(), sfx.Get());
    const EventReference beep = EventReference::Parse("event:/UI/Beep");
    std::vector<size_t> heard;
    for (const bool navigation : {true, true, false, true, true}) {
        const size_t before = Playing();
        sfx->PlaySFX(beep, navigation);
        heard.push_back(Playing() - before);
    }
    EXPECT_EQ(heard, (std::vector<size_t>{0, 1, 1, 0, 1}));
    sfx->PlaySFX(beep, false);
    // The sound above has armed the rule, so the next navigation sound would be lost. This call
    // lets it through.
    sfx->ForceNextNavigationSFX();
    const size_t before = Playing();
    sfx->PlaySFX(beep, true);
    EXPECT_EQ(Playing(), before + 1);
}

TEST_F(SceneSoundsTest, AnAnimatedSwitchPlaysOnEachRisingEdge) {
    const auto object = Engine::GameObject::Create("Jingle");
    const auto sound = object->AddComponent<Quorvel::StudioSoundAnimation>();
    sound->EventReference = EventReference::Parse("event:/UI/Beep");
    sound->SetPlay(true);
    // The switch stays on for three frames and still gives one sound, since only the change from
    // off to on counts.
    Run(0.05);
    EXPECT_EQ(Playing(), 1u);
    // Off and on again plays straight away, without a frame in between.
    sound->SetPlay(false);
    sound->SetPlay(true);
    EXPECT_EQ(Playing(), 2u);
    // Enabling the component while the switch is still on counts as a new edge, but that one is
    // picked up by the next frame.
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    Engine::FrameLoop::Step();
    EXPECT_EQ(Playing(), 3u);
}

TEST_F(SceneSoundsTest, AOneShotClipGetsAFreshInstanceAndALoopReusesItsOwn) {
    for (const char* event : {"event:/UI/Beep", "event:/Music/Loop"}) {
        const auto director = Timeline(WithSound(event), 0.3);
        director->Play();
        Run(0.05);
        const auto first = Quorvel::FmodManager::StudioSystem().Instances();
        ASSERT_FALSE(first.empty()) << event;
        const auto firstInstance = first.back();
        // The timeline lasts 0.3 s, so this moves from 0.05 s in the first pass to 0.05 s in the
        // second. The clip has been left and entered once more.
        Run(0.3);
        const auto second = Quorvel::FmodManager::StudioSystem().Instances().back();
        // Playing has copied the event from the bound object's StudioSound to the clip, and its
        // path has become the clip's display name.
        EXPECT_EQ(Clip->EventReference, EventReference::Parse(event));
        EXPECT_EQ(Track->clips[0].displayName, EventReference::Parse(event).ToString());
        if (firstInstance->Description()->IsOneShot()) {
            EXPECT_NE(second, firstInstance) << event;
        } else {
            EXPECT_EQ(second, firstInstance) << event;
            EXPECT_EQ(second->GetPlaybackState(), Engine::Audio::PlaybackState::Playing);
        }
        // Each round builds its own director, so this one is stopped before the next starts to add
        // instances.
        director->Stop();
    }
}

TEST_F(SceneSoundsTest, ATriggerOnceClipStartsOnce) {
    const auto director = Timeline(WithSound("event:/UI/Beep"), 0.2);
    // Set after the timeline is built but before Play, so it already holds the first time the clip
    // is entered.
    Clip->TriggerOnce = true;
    director->Play();
    Run(0.05);
    ASSERT_EQ(Playing(), 1u);
    const auto instance = Quorvel::FmodManager::StudioSystem().Instances().back();
    // The tenth of a second of beep ends; the clip is entered three more times and starts nothing.
    Listen(40);
    Run(0.6);
    EXPECT_EQ(Playing(), 1u);
    // The count alone would miss a restart of the same instance; the Stopped state rules that out.
    EXPECT_EQ(instance->GetPlaybackState(), Engine::Audio::PlaybackState::Stopped);
}

TEST_F(SceneSoundsTest, AClipOnAnObjectWithoutStudioSoundIsNamedAndLogged) {
    const auto director = Timeline(Engine::GameObject::Create("Plain"), 0.3);
    director->Play();
    Run(0.1);
    EXPECT_EQ(Track->clips[0].displayName, "FMODSoundPlayable");
    // The clip is active for several frames, yet the message is logged once. Its display name
    // falls back to the name of the clip's type.
    EXPECT_EQ(CountLogged("Add component Studio Sound on the gameobject !"), 1);
    EXPECT_EQ(Playing(), 0u);
}

}  // namespace
}  // namespace Testing
