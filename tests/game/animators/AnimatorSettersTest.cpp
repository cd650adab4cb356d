/*
 * The tests attach animator setters to a small puppet and read back which parameter each one
 * writes, and when. Most go through Attach, which builds a fresh puppet per call and enables the
 * setter only after it is configured, so values checked right after it were written by the
 * enabling itself. Later writes come from direct calls, from linked values and events, or from
 * frame passes run with Step and Wait. Where the 2024 and 2025 editions differ, an EditionScope
 * must be in place before the setter is attached.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/reflection/Members.h"
#include "game/animators/AnimatorBooleanSetter.h"
#include "game/animators/AnimatorBooleanSetterFromFloat.h"
#include "game/animators/AnimatorBooleanSetterFromInt.h"
#include "game/animators/AnimatorBooleanSetterFromIntComparison.h"
#include "game/animators/AnimatorFloatSetter.h"
#include "game/animators/AnimatorIntegerSetter.h"
#include "game/animators/AnimatorRandomIntegerSetter.h"
#include "game/animators/AnimatorRandomIntegerSetterLinked.h"
#include "game/animators/AnimatorRandomTriggerSetter.h"
#include "game/animators/AnimatorTextSetter.h"
#include "game/animators/AnimatorTriggerSetter.h"
#include "game/animators/zr2024/AnimatorRandomIntegerSetterLinked.h"
#include "game/binding/links/LinkableAnimator.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/smoothing/SmoothFloatCircleProjection.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Counts how often a linked event reaches it.
class TriggerCounter : public Engine::DataAsset, public Event::IEventListener {
public:
    static void Describe(Engine::TypeBuilder<TriggerCounter>& /*type*/) {}

    // Nothing here depends on the order among listeners; the counter is the only link of its
    // event.
    int Order() const override { return 0; }
    void OnEventRaised() override { ++count; }

    int count = 0;
};

const Engine::Registered<TriggerCounter> c_TriggerCounterType("Testing.TriggerCounter");

// There is one parameter for each kind of setter, and a second integer that serves as a range. No
// transition is listed, so none uses up Go: once raised it stays set until it is reset, and
// GetBool can read it.
constexpr const char* c_Puppet = R"(
name: Puppet
Animator:
  controller:
    type: AnimatorController
    parameters: [[Flag, Bool], [Level, Float], [Int, Int], [Pick, Int], [Go, Trigger]]
    states: [{name: Idle}]
)";

// The fixture remembers only the animator of the latest Attach. A test that holds two setters must
// reach the earlier puppet through the setter's own Animator().
class AnimatorSettersTest : public Testing::EngineFixture {
protected:
    /// A setter of kind T on a fresh puppet, writing `parameter` of its animator, enabled after the setup.
    template <class T>
    Engine::Ref<T> Attach(const char* parameter, const std::function<void(T&)>& setup = {}) {
        const Engine::Ref<Engine::GameObject> puppet = Build(c_Puppet);
        animator = puppet->GetComponent<Engine::Animator>();
        // The puppet is switched off first, so that the new component is not enabled while its
        // name, animator and values are still missing. Without this a setter would make its first
        // write, or its first random draw, before the setup has run.
        puppet->SetActive(false);
        const Engine::Ref<T> setter = puppet->AddComponent<T>();
        setter->ParameterName.SetValue(std::string(parameter));
        setter->SetAnimator(animator.Get());
        // The setup is optional, and calling an empty std::function would throw.
        if (setup) {
            setup(*setter);
        }
        puppet->SetActive(true);
        return setter;
    }

    // Each Attach replaces it, so it always belongs to the newest puppet.
    Engine::Ref<Engine::Animator> animator;
};

TEST_F(AnimatorSettersTest, TheBooleanFloatAndRandomSettersWriteTheirParameter) {
    const auto flag = Attach<AnimatorBooleanSetter>("Flag", [](auto& setter) { setter.ParameterValue.SetValue(true); });
    EXPECT_TRUE(animator->GetBool("Flag"));
    flag->SetValue(false);
    EXPECT_FALSE(animator->GetBool("Flag"));

    const auto level = Attach<AnimatorFloatSetter>("Level");
    level->SetLinkedValue(0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Level"), 0.75f);

    const auto pick = Attach<AnimatorRandomIntegerSetter>("Pick");
    // The default range gives 0 or 1. The loop checks that no draw leaves it and that the animator
    // holds the number last drawn; it does not demand that both come up.
    for (int i = 0; i < 40; ++i) {
        pick->UpdateVariables();
        EXPECT_EQ(animator->GetInteger("Pick"), pick->lastValue);
        EXPECT_THAT(pick->lastValue, testing::AnyOf(0, 1));
    }
}

TEST_F(AnimatorSettersTest, ThresholdSettersPushOnlyOnAChange) {
    const auto fromFloat = Attach<AnimatorBooleanSetterFromFloat>("Flag", [](auto& setter) {
        setter.floatValue = 0.5f;
        setter.floatRef.SetValue(0.49f);
    });
    Step(1);
    EXPECT_FALSE(animator->GetBool("Flag"));
    // Reaching the threshold is enough here: 0.49 against 0.5 is false, 0.5 against 0.5 is true.
    fromFloat->floatRef.SetValue(0.5f);
    Step(1);
    EXPECT_TRUE(animator->GetBool("Flag"));
    // Written behind its back, the animator keeps the value until the setter's own one changes.
    animator->SetBool("Flag", false);
    Step(1);
    EXPECT_FALSE(animator->GetBool("Flag"));

    const auto fromInt = Attach<AnimatorBooleanSetterFromInt>("Flag", [](auto& setter) {
        setter.intValue = 2.0f;
        setter.intRef.SetValue(3);
    });
    Step(1);
    EXPECT_TRUE(animator->GetBool("Flag"));
    // The integer kind has to exceed its threshold: 3 against 2 is true, 2 against 2 is false.
    fromInt->intRef.SetValue(2);
    Step(1);
    EXPECT_FALSE(animator->GetBool("Flag"));

    const auto equal =
        Attach<AnimatorBooleanSetterFromIntComparison>("Flag", [](auto& setter) { setter.intValue = 2.5f; });
    // The comparison takes the threshold as it is: 2.5 equals neither 2 nor 3, so it is not
    // rounded either way.
    for (int value : {2, 3}) {
        // The flag is set by hand first, so the false below must come from the setter. In the
        // second round its own result is false as before, which shows that UpdateVariables writes
        // even without a change.
        animator->SetBool("Flag", true);
        equal->intRef.SetValue(value);
        equal->UpdateVariables();
        EXPECT_FALSE(animator->GetBool("Flag"));
    }
    equal->intValue = 3.0f;
    equal->UpdateVariables();
    EXPECT_TRUE(animator->GetBool("Flag"));
}

TEST_F(AnimatorSettersTest, ASetterWithoutAnAnimatorWaitsForOne) {
    const Engine::Ref<Engine::GameObject> puppet = Build(c_Puppet);
    // The setter is added to a puppet that is already active, so it runs its frame pass with no
    // animator to write to. It must still work out its value and keep it.
    const auto setter = puppet->AddComponent<AnimatorBooleanSetterFromFloat>();
    setter->ParameterName.SetValue(std::string("Flag"));
    setter->floatRef.SetValue(1.0f);
    Step(1);
    EXPECT_TRUE(setter->parameterValue);
    // No step follows, so handing over the animator must itself write the value that was kept.
    setter->SetAnimator(puppet->GetComponent<Engine::Animator>().Get());
    EXPECT_TRUE(puppet->GetComponent<Engine::Animator>()->GetBool("Flag"));
}

TEST_F(AnimatorSettersTest, ATextSetterTellsWhetherThereIsAnyText) {
    Build(R"(
name: Label
Text: {text: ""}
)");
    const Engine::Ref<Engine::Text> label = Get<Engine::Text>("Label");
    const auto text = Attach<AnimatorTextSetter>("Flag", [&label](auto& setter) { setter.ParameterValue = label; });
    EXPECT_FALSE(animator->GetBool("Flag"));
    // A single space counts as text, and the write happens within the call, without a frame pass.
    text->SetValue(" ");
    EXPECT_TRUE(animator->GetBool("Flag"));
    text->SetValue("");
    EXPECT_FALSE(animator->GetBool("Flag"));
}

TEST_F(AnimatorSettersTest, TheLinkedRandomIntegerFollowsTheAnimatorsIntParameter) {
    const auto linked = Attach<AnimatorRandomIntegerSetterLinked>("Pick");
    EXPECT_EQ(linked->MaxValue.Value(), 2);
    // From here on the range comes from the animator's parameter. With 3 in it the number 3 is
    // drawn too, unlike in the 2024 form, where the maximum itself never comes up. The 200 draws
    // make a missing number practically impossible.
    linked->GetMaxValue = true;
    animator->SetInteger("Int", 3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        linked->UpdateVariables();
        drawn.insert(linked->lastValue);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3));

    // An unknown parameter must leave the maximum alone. Taking its value anyway could replace the
    // 2 with 0.
    linked->AnimatorNumberParameterName = "Missing";
    linked->MaxValue.SetValue(2);
    linked->UpdateVariables();
    EXPECT_EQ(linked->MaxValue.Value(), 2);
}

TEST_F(AnimatorSettersTest, TheIntegerSetterOf2025AsksForTheParameterFirst) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        const Engine::EditionScope scope(edition);
        const auto setter = Attach<AnimatorIntegerSetter>("Pick", [](auto& each) { each.ParameterValue.SetValue(4); });
        EXPECT_EQ(animator->GetInteger("Pick"), 4);
        setter->ParameterName.SetValue(std::string("Absent"));
        if (edition == Engine::Edition::ZR2024) {
            ClearLog();
        }
        // The 2024 edition writes without asking, so the name of the absent parameter ends up in
        // the log. The log was cleared after the rename, so that message can only stem from this
        // call.
        setter->UpdateVariables();
        EXPECT_EQ(Logged("Absent"), edition == Engine::Edition::ZR2024);
    }
}

TEST_F(AnimatorSettersTest, TheRandomTriggerRaisesOnceMoreOnAFramePassIn2025Only) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        const Engine::EditionScope scope(edition);
        const Engine::Ref<TriggerCounter> counter = Engine::DataAsset::CreateInstance<TriggerCounter>();
        const auto trigger = Attach<AnimatorRandomTriggerSetter>("Go", [&counter](auto& setter) {
            setter.Periode.SetValue(0.25f);
            // The test relies on a luck of 2 winning every draw, so the counts below do not vary.
            setter.LuckFactor.SetValue(2.0f);
            setter.onTrigger.SetLinks({counter});
        });
        // With a period above zero, enabling draws nothing yet. The wait of 0.3 s holds one draw,
        // at 0.25 s, as the next is due at 0.5 s; the same draw raises the event twice in 2025 and
        // once in 2024.
        EXPECT_EQ(counter->count, 0);
        Wait(0.3);
        EXPECT_EQ(counter->count, edition == Engine::Edition::ZR2025 ? 2 : 1);
    }
}

TEST_F(AnimatorSettersTest, TheRandomTriggerShortensItsWaitAfterAFailureAndKeepsTheOvershoot) {
    const auto trigger = Attach<AnimatorRandomTriggerSetter>("Go", [](auto& setter) {
        setter.Periode.SetValue(0.24f);
        // The test relies on a luck of -1 losing every draw. The one draw within 0.25 s then cuts
        // the period to 0.24 * 0.5 = 0.12, and the timer keeps 0.25 - 0.24 = 0.01 instead of
        // falling to zero.
        setter.LuckFactor.SetValue(-1.0f);
        setter.FailFactor.SetValue(0.5f);
    });
    Step(15);  // 0.25 s
    EXPECT_NEAR(trigger->Timer(), 0.01f, 1e-4f);
    EXPECT_FLOAT_EQ(trigger->CurrentPeriode(), 0.12f);

    // With no period it draws once at each enable and never in the frame pass.
    const Engine::Ref<TriggerCounter> counter = Engine::DataAsset::CreateInstance<TriggerCounter>();
    Attach<AnimatorRandomTriggerSetter>("Go", [&counter](auto& setter) {
        setter.Periode.SetValue(0.0f);
        setter.LuckFactor.SetValue(2.0f);
        setter.onTrigger.SetLinks({counter});
    });
    EXPECT_EQ(counter->count, 1);
    Wait(1.0);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(AnimatorSettersTest, ATriggerSetterListensWhileEnabled) {
    const Engine::Ref<Event::GameEvent> go = Engine::DataAsset::CreateInstance<Event::GameEvent>();
    const auto setter = Attach<AnimatorTriggerSetter>("Go");
    setter->SetEnabled(false);
    // A disabled setter takes the event but must not listen to it yet; enabling it later has to
    // start the listening.
    setter->SetEvent(go.Get());
    go->Raise();
    EXPECT_FALSE(animator->GetBool("Go"));

    setter->SetEnabled(true);
    go->Raise();
    EXPECT_TRUE(animator->GetBool("Go"));

    // Without the reset the trigger would still be set from the raise above, and the last check
    // could not tell whether the setter had let go of its old event.
    animator->ResetTrigger("Go");
    setter->SetEvent(nullptr);
    go->Raise();
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorSettersTest, LinkedValuesAndAnimatorsReachTheSetters) {
    const auto flag = Attach<AnimatorBooleanSetter>("Flag");
    const auto level = Attach<AnimatorFloatSetter>("Level");
    Link::LinkableBoolean linkedFlag;
    linkedFlag.SetLinks({flag});
    linkedFlag.SetValue(true);
    EXPECT_TRUE(flag->Animator()->GetBool("Flag"));

    Link::LinkableAnimator linkedAnimator;
    linkedAnimator.SetLinks({level});
    // This moves the level setter from its own puppet to that of the flag setter. Both puppets
    // have a Level parameter, so only reading the flag's animator shows where the value went.
    linkedAnimator.SetValue(flag->Animator());
    Link::LinkableFloat linkedLevel;
    linkedLevel.SetLinks({level});
    linkedLevel.SetValue(0.3f);
    EXPECT_FLOAT_EQ(flag->Animator()->GetFloat("Level"), 0.3f);
}

TEST_F(AnimatorSettersTest, TheLinkedRandomIntegerOf2024AimsItsSmootherAtEachDraw) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    Engine::Ref<SmoothFloatCircleProjection> smoother;
    const auto linked = Attach<ZR2024::AnimatorRandomIntegerSetterLinked>("Pick", [&smoother](auto& setter) {
        // The smoother is added while the puppet is still switched off, so the setter already
        // knows it at its first enable.
        smoother = setter.GetGameObject()->template AddComponent<SmoothFloatCircleProjection>();
        setter.ValueToSmooth = smoother;
        setter.MaxValue.SetValue(4);
    });
    // The target is looked up by its member name through reflection. The assertion stops the test
    // before an empty result is dereferenced.
    const std::optional<Engine::MemberPath> target = Engine::MemberPath::Find(smoother->GetType(), "Target");
    ASSERT_TRUE(target);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        linked->UpdateVariables();
        drawn.insert(linked->lastValue);
        ASSERT_EQ(animator->GetInteger("Pick"), linked->lastValue);
        // The smoother's target must change in the same call as the animator's parameter, so both
        // are compared after every draw with no step between.
        ASSERT_FLOAT_EQ(target->Get(*smoother).As<DataAssets::Variables::FloatReference>()->Value(),
                        static_cast<float>(linked->lastValue));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3)) << "the maximum is not drawn";
    EXPECT_EQ(animator->GetInteger("Int"), 0) << "the 2024 setter reads no parameter for its range";
}

}  // namespace
}  // namespace Quorvel
