/*
 * Checks how animators picked by animName play, reverse, pause and end, by stepping frames and
 * reading the result off the objects. The earlier tests fade a one-second panel whose curve and
 * gradient are linear, so its alpha equals the fraction played forward. Play drives a single
 * animator, while PlayAnimations starts those under an object that bear the name and reports one
 * end for the group. A reversed run counts elapsed time from its own start, so alpha 0.3 stands at
 * 0.7.
 */
#include <gmock/gmock.h>

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_BumpAnim.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/core/time/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

/// A panel that fades in by its canvas group over one second, as the screens' "MenuFade" does.
constexpr const char* c_FadingPanel = R"(
name: Panel
RectTransform: {size: [400, 400]}
CanvasGroup: {}
UI_CommonAnimator:
  animName: MenuFade
  animationTime: 1
  useColorAnim: true
  useAlphaColorOnly: true
  colorCurve: [[0, 0, 1, 1], [1, 1, 1, 1]]
  colorGradient: [[0, "#FFFFFF00"], [1, "#FFFFFFFF"]]
)";

class NamedAnimationTest : public Testing::EngineFixture {
protected:
    // Has to run before Alpha, which reads the panel stored here in m_Panel.
    Engine::Ref<UI_CommonAnimator> Panel() {
        m_Panel = Build(c_FadingPanel);
        return m_Panel->GetComponent<UI_CommonAnimator>();
    }

    float Alpha() const { return m_Panel->GetComponent<Engine::CanvasGroup>()->Alpha(); }

    Engine::Ref<Engine::GameObject> m_Panel;
};

TEST_F(NamedAnimationTest, AReversalContinuesFromTheFrameOnScreen) {
    const auto fade = Panel();
    int forwardEnds = 0;
    AnimActivator::PlayAnimations(m_Panel, "MenuFade", false, [&] { ++forwardEnds; });
    Wait(0.3);
    EXPECT_NEAR(Alpha(), 0.3f, 0.02f);

    int mirroredEnds = 0;
    // The interrupted run ends right here: its action has been called by the time this returns.
    // The new run enters at 1 - 0.3 = 0.7 of its own second, the point that shows the same alpha,
    // so the picture does not jump.
    AnimActivator::PlayAnimations(m_Panel, "MenuFade", true, [&] { ++mirroredEnds; });
    EXPECT_EQ(forwardEnds, 1);
    EXPECT_NEAR(fade->ElapsedTime(), 0.7f, 0.02f);
    EXPECT_NEAR(Alpha(), 0.3f, 0.02f);

    // It has the rest of the way to go, 0.3 s.
    Wait(0.25);
    // 0.7 + 0.25 = 0.95, so the run is still going and the alpha left is 1 - 0.95 = 0.05.
    EXPECT_EQ(mirroredEnds, 0);
    EXPECT_NEAR(Alpha(), 0.05f, 0.02f);
    Wait(0.1);
    EXPECT_EQ(mirroredEnds, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(forwardEnds, 1);
}

TEST_F(NamedAnimationTest, RunsAtTimeScaleZeroAndAStallAdvancesByATenth) {
    const auto fade = Panel();
    Engine::Time::SetScale(0.0f);
    fade->Play(false);
    // Six frames of 1/60 s add up to 0.1 s although scaled time stands still.
    Step(6);
    EXPECT_NEAR(fade->ElapsedTime(), 0.1f, 0.001f);
    // One frame of 2 s counts as 0.1 s only; taken in full, it would finish the one-second fade
    // unseen.
    Engine::FrameLoop::Step(2.0);
    EXPECT_NEAR(fade->ElapsedTime(), 0.2f, 0.001f);
}

TEST_F(NamedAnimationTest, APauseIsResumedInEitherDirection) {
    const auto fade = Panel();
    fade->Play(false);
    Wait(0.4);
    fade->Pause();
    EXPECT_FALSE(fade->IsPlaying());
    fade->Play(false);
    EXPECT_NEAR(fade->ElapsedTime(), 0.4f, 0.02f);
    fade->Pause();
    // Turning round mirrors the paused 0.4 to 1 - 0.4 = 0.6, while resuming the same way above
    // kept 0.4.
    fade->Play(true);
    EXPECT_NEAR(fade->ElapsedTime(), 0.6f, 0.02f);
}

TEST_F(NamedAnimationTest, PlayingAgainInTheSameDirectionDoesNotRestart) {
    const auto fade = Panel();
    int ends = 0;
    fade->Play(false, [&] { ++ends; });
    Wait(0.5);
    fade->Play(false, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(fade->ElapsedTime(), 0.5f, 0.02f);
}

TEST_F(NamedAnimationTest, AZeroDurationCompletesOnTheNextFrame) {
    const auto fade = Panel();
    fade->SetDuration(0.0f);
    fade->Play(false);
    // Play has already applied the start of the fade, and the end waits for a frame, even with no
    // duration.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Step();
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(NamedAnimationTest, ADeactivatingEndCallsItsActionOnce) {
    const auto fade = Panel();
    fade->SetDeactivateAtAnimEnd(true);
    int ends = 0;
    fade->Play(false, [&] { ++ends; });
    Wait(1.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(m_Panel->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(NamedAnimationTest, DisablingMidwayCompletesTheGroup) {
    Panel();
    int ends = 0;
    AnimActivator::PlayAnimations(m_Panel, "MenuFade", false, [&] { ++ends; });
    Wait(0.2);
    // No frame is stepped after this: switching the object off takes the fade from 0.2 straight to
    // its last value and calls the group's action before SetActive returns.
    m_Panel->SetActive(false);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(NamedAnimationTest, AGroupEndsOnceWhenAllItsAnimatorsHave) {
    // Refuses and Disabled bear the name but do not hold up the end, and Other has a different
    // name. The group therefore lasts as long as Long: no end at 0.3 s, when Short is done, and
    // one end by 0.6 s.
    const auto root = Build(R"(
name: Root
RectTransform: {}
children:
  - name: Refuses
    active: false
    RectTransform: {}
    UI_CommonAnimator: {animName: Pop, ignoreWhenInactive: true}
  - name: Short
    RectTransform: {}
    UI_CommonAnimator: {animName: Pop, animationTime: 0.2}
  - name: Long
    RectTransform: {}
    UI_CommonAnimator: {animName: Pop, animationTime: 0.5}
  - name: Disabled
    RectTransform: {}
    UI_CommonAnimator: {animName: Pop, enabled: false}
  - name: Other
    RectTransform: {}
    UI_CommonAnimator: {animName: Click}
)");
    int ends = 0;
    AnimActivator::PlayAnimations(root, "Pop", false, [&] { ++ends; });
    EXPECT_FALSE(
        root->GetTransform()->Find("Disabled")->GetGameObject()->GetComponent<UI_CommonAnimator>()->IsPlaying());
    EXPECT_FALSE(root->GetTransform()->Find("Other")->GetGameObject()->GetComponent<UI_CommonAnimator>()->IsPlaying());
    Wait(0.3);
    EXPECT_EQ(ends, 0);
    Wait(0.3);
    EXPECT_EQ(ends, 1);

    int unmatched = 0;
    // With nothing to play, whether for an unmatched name or a null root, the action is still
    // called, and before the call returns, so code waiting for it goes on.
    AnimActivator::PlayAnimations(root, "Nothing", false, [&] { ++unmatched; });
    AnimActivator::PlayAnimations(nullptr, "Pop", false, [&] { ++unmatched; });
    EXPECT_EQ(unmatched, 2);
}

TEST_F(NamedAnimationTest, AnAnimatorUnderAnInactiveParentWaitsForIt) {
    const auto root = Build(R"(
name: Root
RectTransform: {}
children:
  - name: Holder
    active: false
    RectTransform: {}
    children:
      - {name: Item, RectTransform: {}, UI_CommonAnimator: {animName: Pop, animationTime: 0.2}}
)");
    int ends = 0;
    // Item itself is active and only its parent is off, so it still holds up the group: 0.5 s pass
    // without an end, although its animation takes 0.2 s.
    AnimActivator::PlayAnimations(root, "Pop", false, [&] { ++ends; });
    Wait(0.5);
    EXPECT_EQ(ends, 0);
    root->GetTransform()->Find("Holder")->GetGameObject()->SetActive(true);
    Wait(0.3);
    EXPECT_EQ(ends, 1);
}

TEST_F(NamedAnimationTest, ASlideMovesByTheObjectsWidthAndBack) {
    const auto slide = Build(R"(
name: Slide
RectTransform: {size: [300, 100], pos: [10, 0]}
UI_CommonAnimator: {animName: Slide, animationTime: 0.5, useAnchoredPosXAnim: true, posXAnimScale: 0,
                    addObjectScaleX: true}
)");
    const auto animator = slide->GetComponent<UI_CommonAnimator>();
    animator->Play(false);
    Wait(0.6);
    EXPECT_NEAR(Engine::RectTransform::Of(slide)->AnchoredPosition().x, 310.0f, 0.01f);
    // The slide went to 10 + 300 = 310. Moving the object away shows that the way back ends at the
    // original 10, not at a place worked out from -500.
    Engine::RectTransform::Of(slide)->SetAnchoredPosition({-500, 0});
    animator->Play(true);
    Wait(0.6);
    EXPECT_NEAR(Engine::RectTransform::Of(slide)->AnchoredPosition().x, 10.0f, 0.01f);
}

TEST_F(NamedAnimationTest, FetchedAlphasScaleTheGradientsAlpha) {
    const auto root = Build(R"(
name: Root
RectTransform: {}
UI_CommonAnimator:
  animName: Fade
  useColorAnim: true
  useFetchedAlphaColor: true
  colorCurve: [[0, 0.8], [1, 0.8]]
  colorGradient: [[0, "#FF000000"], [1, "#FF0000FF"]]
children:
  - {name: A, RectTransform: {}, Image: {alpha: 1}}
  - {name: B, RectTransform: {}, Image: {alpha: 0.5}}
  - {name: C, RectTransform: {}, Image: {alpha: 1}}
)");
    // The flat curve picks the gradient at 0.8 whatever the time, where alpha is 0.8, so B with
    // its own 0.5 gets 0.4. Play applies this at once, hence no frame is stepped.
    root->GetComponent<UI_CommonAnimator>()->Play(false);
    std::vector<float> alphas;
    for (const char* name : {"A", "B", "C"}) {
        alphas.push_back(
            root->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::Image>()->GetColor().a);
    }
    EXPECT_THAT(alphas, testing::Pointwise(testing::FloatNear(0.001f), std::vector{0.8f, 0.4f, 0.8f}));
}

// Steps before each reading, so the scale held at the call does not count; 0.3 s makes 18 frames.
float PeakScale(Engine::GameObject* object, double seconds) {
    float peak = 0.0f;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        Testing::Driver::Step();
        peak = std::max(peak, object->GetTransform()->LocalScale().x);
    }
    return peak;
}

TEST_F(NamedAnimationTest, BumpsPeakByTheirCurve) {
    const auto target = Build("{name: Target, RectTransform: {}}");
    UI_BumpAnim::BumpOnceAndDelete(target, nullptr, {}, 3.0f);
    int ignored = 0;
    // Requested while the first bump is running, this one is not taken up, and its action is not
    // called.
    UI_BumpAnim::BumpOnceAndDelete(target, nullptr, [&] { ++ignored; });
    EXPECT_NEAR(PeakScale(target, 0.3), 1.1f, 0.005f);
    EXPECT_EQ(ignored, 0);
    EXPECT_FALSE(target->GetComponent<UI_BumpAnim>());

    const auto placed = Build(R"(
name: Placed
RectTransform: {}
UI_BumpAnim: {animName: Bump, animStrength: 2, scaleCurve: [], animationTime: 0.5}
)");
    // An empty scaleCurve still gives a bump. The 36 frames outlast the 0.5 s run, so the scale is
    // back at 1 afterwards.
    placed->GetComponent<UI_BumpAnim>()->Play(true);
    EXPECT_NEAR(PeakScale(placed, 0.6), 1.4f, 0.005f);
    EXPECT_FLOAT_EQ(placed->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(NamedAnimationTest, TheTesterBumpsItsObjectOnceWhenAsked) {
    const auto root = Build(R"(
name: Bench
RectTransform: {}
UI_AnimationTester: {m_TestObject: ./Target, m_TestBump: true}
children:
  - {name: Target, RectTransform: {}}
)");
    Engine::GameObject* target = root->GetTransform()->Find("Target")->GetGameObject();
    EXPECT_NEAR(PeakScale(target, 0.3), 1.1f, 0.005f);
    // Thirty more frames without a rise above 1 show that the request is served once.
    EXPECT_FLOAT_EQ(PeakScale(target, 0.5), 1.0f);
    EXPECT_FALSE(target->GetComponent<UI_BumpAnim>());
}

}  // namespace
}  // namespace QBGame
