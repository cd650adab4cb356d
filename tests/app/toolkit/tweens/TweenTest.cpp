/*
 * Drives the size, gradient, slide and heartbeat animators on objects built from text, stepping
 * time with Wait and Step and then reading back the transform or graphic they move. Most tests
 * wait 1.1 seconds, just past the default play, so that an exact end value can be compared. End
 * callbacks count into a local integer, which shows whether a play finished, was dropped or was
 * cut short. The size tests share one panel, which has to be built before its height is read.
 */
#include <gmock/gmock.h>

#include "app/toolkit/tweens/UI_GradientAnimator.h"
#include "app/toolkit/tweens/UI_HeartBeat.h"
#include "app/toolkit/tweens/UI_SizeDeltaAnimator.h"
#include "app/toolkit/tweens/UI_TutoAnimator.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Gradients.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

using ZADidaz::CoroutineManager;

class TweenTest : public Testing::EngineFixture {
protected:
    // Builds the panel 600 high with a step of 200, so Play(true) leads to 400 and Play(false) to
    // 800. Call it before Height(), which reads the panel stored here.
    Engine::Ref<UI_SizeDeltaAnimator> Sizer() {
        m_Panel = Build("{name: Panel, RectTransform: {size: [300, 600]}, UI_SizeDeltaAnimator: {sizeDelta: 200}}");
        return m_Panel->GetComponent<UI_SizeDeltaAnimator>();
    }

    float Height() const { return Engine::RectTransform::Of(m_Panel)->SizeDelta().y; }

    Engine::Ref<Engine::GameObject> m_Panel;
};

TEST_F(TweenTest, ASizePlayRunsAlongItsCurveAndDropsPlaysMeanwhile) {
    const auto sizer = Sizer();
    int done = 0;
    // The end callback asks for another play at once. It is dropped too: the height stays at 400
    // and nothing is running afterwards.
    sizer->Play(true, [&] {
        ++done;
        sizer->Play(false);
    });
    // Half the time gives half the way: 600 - 200 / 2 = 500.
    Wait(0.5);
    EXPECT_NEAR(Height(), 500.0f, 2.0f);
    // This request arrives during a play, so neither its growth nor its callback happens and done
    // ends at 1.
    sizer->Play(false, [&] { ++done; });
    Wait(0.6);
    EXPECT_EQ(Height(), 400.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sizer->IsAnimationRunning());

    // The third argument replaces the configured step of 200 for this play: 400 + 50 = 450.
    sizer->Play(
        false, [&] { ++done; }, 50.0f);
    Wait(1.1);
    EXPECT_EQ(Height(), 450.0f);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, ASizeRoutineStoppedWithItsSceneLetsTheComponentPlayAgain) {
    const auto sizer = Sizer();
    sizer->Play(false);
    Wait(0.2);
    // Stopping the routine from outside skips its normal end. The component must still report that
    // it is idle, or the next Play would be dropped as a play meanwhile.
    CoroutineManager::StopAllCoroutines(CoroutineManager::ECoroutinePersistanceMode::Scene);
    EXPECT_FALSE(sizer->IsAnimationRunning());
    int done = 0;
    sizer->Play(false, [&] { ++done; });
    Wait(1.1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RoutinesEndQuietlyWithTheirComponent) {
    const auto sizer = Sizer();
    const auto object = Build(R"(
name: Plate
RectTransform: {}
Image: {}
CornerGradient: {}
UI_GradientAnimator: {colorGradient: ["#000000", "#FFFFFF"]}
)");
    int done = 0;
    sizer->Play(false, [&] { ++done; });
    object->GetComponent<UI_GradientAnimator>()->Play([&] { ++done; });
    Wait(0.3);
    // Both components go 0.3 seconds into their plays. The callbacks must not run, and the panel
    // stays below 700, the half-way height between 600 and 800.
    Engine::Destroy(sizer.Get());
    Engine::Destroy(object->GetComponent<UI_GradientAnimator>().Get());
    Wait(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_LT(Height(), 700.0f);
}

TEST_F(TweenTest, AGradientPlayEndsOnItsLastColour) {
    const auto object = Build(R"(
name: Plate
RectTransform: {}
Image: {}
CornerGradient: {}
UI_GradientAnimator: {colorGradient: ["#000000", "#FFFFFF"], colorToAnimate: Color2}
)");
    const auto gradient = object->GetComponent<Engine::CornerGradient>();
    int done = 0;
    // The second argument plays the colours backwards: the corner starts near white, the last
    // entry of the list, and ends on black, the first. Color2 drives the top right corner.
    object->GetComponent<UI_GradientAnimator>()->Play([&] { ++done; }, true);
    Step();
    EXPECT_GT(gradient->GetColor(Engine::CornerGradient::Corner::TopRight).r, 0.9f);
    Wait(1.1);
    EXPECT_EQ(gradient->GetColor(Engine::CornerGradient::Corner::TopRight), Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SlidesAddUpAndADelayedOneIsReplaced) {
    const auto strip = Build("{name: Strip, RectTransform: {}, UI_TutoAnimator: {}}");
    const auto slide = strip->GetComponent<UI_TutoAnimator>();
    slide->Play(-1080.0f);
    Wait(1.1);
    EXPECT_EQ(strip->GetTransform()->LocalPosition().x, -1080.0f);
    // A slide is relative to where the strip stands, so the second one ends at -1080 - 1080 =
    // -2160.
    slide->Play(-1080.0f);
    Wait(1.1);
    EXPECT_EQ(strip->GetTransform()->LocalPosition().x, -2160.0f);

    int ends = 0;
    slide->Play(100.0f, 0.5f, [&] { ++ends; });
    Wait(0.3);
    // The first slide is still in its delay here. At 0.7 seconds its own 0.5 would have run out,
    // yet nothing plays, because the new delay lasts until 0.8. The callback given to Play is kept
    // and runs once.
    slide->PlayAgain(0.5f);
    Wait(0.4);
    EXPECT_FALSE(slide->IsAnimationPlaying());
    Wait(0.2);
    EXPECT_TRUE(slide->IsAnimationPlaying());
    Wait(1.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, AHeartBeatWaitsForItsButtonAndBeatsItsLoops) {
    const auto heart = Build(R"(
name: Heart
RectTransform: {}
Image: {}
Button: {enabled: false}
UI_HeartBeat: {timeBeforeHeartBeat: 0.5, loop: 0, applyScaleOnTransform: true}
)");
    const auto beat = heart->GetComponent<UI_HeartBeat>();
    // Twice the configured delay passes without a beat, since the delay does not count while the
    // button is disabled.
    Wait(1.0);
    EXPECT_FALSE(beat->IsBeating());
    heart->GetComponent<Engine::Button>()->SetEnabled(true);
    Wait(0.6);
    EXPECT_TRUE(beat->IsBeating());
    float peak = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        peak = std::max(peak, heart->GetTransform()->LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    // The boost fades with time: after 1.5 seconds the beats are over and the coefficient lies
    // between the 2 it was given and its resting 1.
    beat->BoostAmplitude(2.0f);
    Wait(1.5);
    EXPECT_FALSE(beat->IsBeating());
    EXPECT_GT(beat->CurrentBoostAmplitudeCoef(), 1.0f);
    EXPECT_LT(beat->CurrentBoostAmplitudeCoef(), 2.0f);
}

}  // namespace
}  // namespace QBGame
