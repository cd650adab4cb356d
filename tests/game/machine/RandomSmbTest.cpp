/*
 * Runs an animator through a two-state graph to check the integer drawn on entering the dance and
 * the trigger fired while the dance lasts. Each test switches `Go` to enter or leave that state,
 * lets frames or time pass, and reads the parameters back.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/controllers/Animator.h"
#include "game/screens/machine/RandomSmb.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class RandomSmbTest : public Testing::EngineFixture {
protected:
    /// A puppet that dances while `Go` is on; the dance state carries the two random behaviours.
    Engine::Ref<Engine::Animator> Puppet() {
        AddContent("Data/Dance.yaml", R"(type: AnimatorController
parameters: [[Go, Bool], [Pick, Int], [Blink, Trigger]]
states:
  - name: Idle
    transitions: [{to: Dance, when: [Go]}]
  - name: Dance
    behaviours:
      - {type: ZR2024.RandomIntSmb, IntegerName: {ConstantValue: Pick}, RangeMin: {ConstantValue: 2},
         RangeMax: {ConstantValue: 5}}
      - {type: ZR2024.RandomTriggerSmb, TriggerName: {ConstantValue: Blink}, Frequency: {ConstantValue: 0.5}}
    transitions: [{to: Idle, when: [not Go]}]
)");
        return Build("name: Puppet\nAnimator: {controller: Data/Dance}\n")->GetComponent<Engine::Animator>();
    }
};

TEST_F(RandomSmbTest, EachEntryDrawsTheIntegerFromTheRangeWithoutItsTop) {
    const Engine::Ref<Engine::Animator> animator = Puppet();
    std::set<int> drawn;
    // If the three values are about equally likely, 120 draws practically cannot miss one, so the
    // set can be compared exactly.
    for (int entry = 0; entry < 120; ++entry) {
        animator->SetBool("Go", true);
        Step(2);
        drawn.insert(animator->GetInteger("Pick"));
        // The draw belongs to the entry, so the state has to be left before each new one.
        animator->SetBool("Go", false);
        Step(2);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));
}

TEST_F(RandomSmbTest, TheTriggerFiresOnceMoreThanItsPeriodHasPassedInTheState) {
    const Engine::Ref<Engine::Animator> animator = Puppet();
    // Twice the 0.5 second period, spent in Idle.
    Wait(1.0);
    EXPECT_FALSE(animator->GetBool("Blink")) << "outside its state the timer does not run";
    animator->SetBool("Go", true);
    Wait(0.4);
    EXPECT_FALSE(animator->GetBool("Blink"));
    Wait(0.2);
    EXPECT_TRUE(animator->GetBool("Blink"));

    // The timer started again at the firing.
    animator->ResetTrigger("Blink");
    // Firing just after 0.5 leaves about 0.1 on the new period, so this wait ends near 0.4 and the
    // next near 0.7.
    Wait(0.3);
    EXPECT_FALSE(animator->GetBool("Blink"));
    Wait(0.3);
    EXPECT_TRUE(animator->GetBool("Blink"));
}

}  // namespace
}  // namespace Quorvel
