/*
 * Builds small object trees from text, starts feedback sequences on them and reads their state
 * after simulated time. A group play looks sequences up by name under a root, returns those it
 * started and reports the end through a callback, so the waits fall just before and just after the
 * computed end. Selection reaches a sequence through an activator component, while the sound
 * feedback is played directly and its final test measures the audio output itself.
 */
#include <gmock/gmock.h>

#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioManager.h"
#include "app/toolkit/feedbacks/QBFeedbackPlaySound.h"
#include "app/toolkit/feedbacks/QBFeedbacks.h"
#include "app/toolkit/feedbacks/UI_SelectedFeedbacksActivator.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/storage/Settings.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/feedbacks/PunchScaleFeedback.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::Feedbacks {
namespace {

/// Three sequences of one 0.2 s punch: two named Pulse, one of them inactive and one that may play inactive, and
/// one set to play bottom to top.
constexpr const char* c_Card = R"(
name: Card
RectTransform: {}
UI_SelectedFeedbacksActivator: {animNameToPlay: Pulse}
children:
  - {name: Pulse, RectTransform: {}, QBFeedbacks: {}, PunchScaleFeedback: {duration: 0.2}}
  - name: Sleeping
    active: false
    RectTransform: {}
    children:
      - {name: Pulse, RectTransform: {}, QBFeedbacks: {}, PunchScaleFeedback: {duration: 0.2}}
  - {name: Pulse_SELECTED, RectTransform: {}, QBFeedbacks: {direction: BottomToTop}, PunchScaleFeedback: {duration: 0.4}}
)";

class FeedbacksTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_Card = Build(c_Card);
    }

    Engine::Ref<QBFeedbacks> Sequence(const char* path) const {
        return m_Card->GetTransform()->Find(path)->GetGameObject()->GetComponent<QBFeedbacks>();
    }

    Engine::Ref<Engine::GameObject> m_Card;
};

TEST_F(FeedbacksTest, AGroupEndsOnALaterFrameOnceEverySequenceCompleted) {
    int ends = 0;
    // One of the three sequences starts: Sleeping/Pulse has an inactive parent and Pulse_SELECTED
    // is not an exact match. The punch lasts 0.2 s, so 0.15 s lies before the end and 0.25 s after
    // it.
    const auto started = QBFeedbacks::PlayFeedbacks(m_Card, "Pulse", 1.0f, false, [&] { ++ends; });
    EXPECT_EQ(started.size(), 1u);
    EXPECT_FALSE(Sequence("Sleeping/Pulse")->IsPlaying());
    Wait(0.15);
    EXPECT_EQ(ends, 0);
    Wait(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(started[0]->IsPlaying());

    // An empty group, from an unknown name or a null root, still calls back, and within the call
    // itself, as no frame runs before the count is read.
    int unmatched = 0;
    QBFeedbacks::PlayFeedbacks(m_Card, "Nothing", 1.0f, false, [&] { ++unmatched; });
    QBFeedbacks::PlayFeedbacks(nullptr, "Pulse", 1.0f, false, [&] { ++unmatched; });
    EXPECT_EQ(unmatched, 2);
}

TEST_F(FeedbacksTest, ARunningSequenceIsNotRestartedButStillCounts) {
    QBFeedbacks::PlayFeedbacks(m_Card, "Pulse");
    Wait(0.1);
    int ends = 0;
    // Joins the punch 0.1 s into its 0.2 s. The end must have come by 0.25 s, whereas a restart
    // would move it to 0.3 s.
    QBFeedbacks::PlayFeedbacks(m_Card, "Pulse", 1.0f, false, [&] { ++ends; });
    Wait(0.15);
    EXPECT_EQ(ends, 1);
}

TEST_F(FeedbacksTest, SelectionPlaysBeforeItsStartAndRevertsAgainstTheDirection) {
    const auto card = Build(c_Card);
    Engine::BaseEventData event;
    const auto activator = card->GetComponent<UI_SelectedFeedbacksActivator>();
    // No frame has run since the build, so the activator has to work before its start step. It is
    // given the name Pulse, yet selecting plays Pulse_SELECTED.
    activator->OnSelect(event);
    const auto selected = card->GetTransform()->Find("Pulse_SELECTED")->GetGameObject()->GetComponent<QBFeedbacks>();
    Step();
    EXPECT_TRUE(selected->IsRunning());
    // A forward group play of a bottom-to-top sequence runs it reverted: the punch goes from its end to its start.
    Wait(0.1);
    const float scale = selected->GetTransform()->LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    Wait(0.4);
    EXPECT_FALSE(selected->IsRunning());
}

TEST_F(FeedbacksTest, ASoundFeedbackPicksItsVolumeAndKeepsItsDurationWhenTheSoundIsMissing) {
    const auto object = Build(
        "{name: Beep, RectTransform: {}, QBFeedbacks: {}, QBFeedbackPlaySound: "
        "{SoundPath: UI/Nothing, MinVolume: 0.5, MaxVolume: 1, duration: 0.3}}");
    const auto sound = object->GetComponent<QBFeedbackPlaySound>();
    for (int play = 0; play < 10; ++play) {
        sound->Play({}, 0.5f);
        // The volume limits are scaled by the 0.5 passed to Play: 0.5 * 0.5 = 0.25 and 1 * 0.5 =
        // 0.5. Ten plays sample that range.
        EXPECT_GE(sound->LastVolume(), 0.25f);
        EXPECT_LE(sound->LastVolume(), 0.5f);
    }
    EXPECT_FLOAT_EQ(sound->FeedbackDuration(), 0.3f);
    EXPECT_GE(CountLogged("AudioPlayer.PlaySound() failed"), 1);
}

}  // namespace
}  // namespace QBGame::Feedbacks

namespace QBGame::Feedbacks {
namespace {

class FeedbackSoundTest : public Testing::EngineFixture {};

TEST_F(FeedbackSoundTest, ATapOnTheFeedbackButtonIsHeardUnlessSoundIsOff) {
    const Engine::SettingOverride stepped("audio.output", "stepped");
    OpenGalleryScene("toolkit/Motion");
    Engine::Audio::AudioSystem& system = Engine::Audio::AudioSystem::Instance();
    const auto tapAndListen = [&] {
        Tap("Feedback");
        Wait(0.5);
        Step(1);
        return Testing::Signals::Peak(system.Step(8));
    };
    EXPECT_GT(tapAndListen(), 0.01f);

    QBGame::TemplateHost::Get().NoSound = [] { return true; };
    QBGame::Sound::AudioManager::CheckNoSoundSave();
    // Sound left from the first tap has to run out, in game time and in the audio system's own
    // steps, because the next peak is compared with exactly 0.
    Wait(1.5);
    system.Step(256);
    EXPECT_EQ(tapAndListen(), 0.0f);
}

}  // namespace
}  // namespace QBGame::Feedbacks
