/*
 * Checks single behaviours of the screen machine and of animator states by calling their hooks
 * directly: the title text, the removal of a pop-up layer, the random integer and the random
 * trigger. The animator tests use a controller put together in code, and time is advanced by hand,
 * so the trigger's period can be measured exactly. The pop-up test needs a manager instance and a
 * behaviour manager in place before it adds a layer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/machine/MSSBehaviourKinds.h"
#include "game/screens/machine/RandomSmb.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// A layer that counts as a pop-up of the 2024 stack.
class Notice : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Notice>&) {}

    bool IsPopUp() const override { return true; }
};

const Engine::Registered<Notice> c_NoticeType;

class MachineKindsTest : public Testing::EngineFixture {
protected:
    /// An animator whose controller has the given parameters, all zero.
    static Engine::Ref<Engine::Animator> AnimatorWith(
        const std::vector<std::pair<std::string, Engine::AnimatorControllerParameterType>>& parameters) {
        const auto controller = Engine::Create<Engine::AnimatorController>();
        for (const auto& [name, type] : parameters) {
            // The list is filled directly, so the hash is supplied here too, derived from the same
            // name so that the two agree.
            controller->parameters.push_back(
                {.name = name, .type = type, .nameHash = Engine::AnimatorParameterId(name).hash});
        }
        const auto animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
        animator->SetController(controller.Get());
        return animator;
    }
};

TEST_F(MachineKindsTest, TheTitleShowsExactlyWhenItHasAText) {
    const auto object = Engine::GameObject::Create("Title");
    const auto text = object->AddComponent<Engine::Text>();
    const auto title = object->AddComponent<MSSBehaviourTitle>();
    title->titleText = text;
    title->SetTitle("Looks");
    // Visibility is the Enabled flag of the Text component. A non-empty string turns it on, an
    // empty one turns it off.
    EXPECT_TRUE(text->Enabled());
    EXPECT_EQ(text->GetText(), "Looks");
    title->SetTitle("");
    EXPECT_FALSE(text->Enabled());

    // Without the term switch the title is left to whoever sets it.
    title->SetTitle("Profiles");
    title->useTerm = false;
    title->PreStartQv();
    EXPECT_EQ(text->GetText(), "Profiles");
}

TEST_F(MachineKindsTest, StartingItsStateTakesThePopUpOffThe2024Stack) {
    // A named local, so the edition holds until the end of the test; an unnamed temporary would be
    // gone at the end of this line.
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    // Inside this namespace the bare name means the 2024 manager, while BehaviourManager is taken
    // from the outer namespace by its full name.
    const auto manager = Engine::GameObject::Create("QvGameManager")->AddComponent<GameManager>();
    GameManager::SetInstance(manager.Get());
    manager->GetGameObject()->AddComponent<Quorvel::BehaviourManager>()->InitQv();
    const auto kept = Engine::GameObject::Create("Kept")->AddComponent<Notice>();
    const auto gone = Engine::GameObject::Create("Gone")->AddComponent<Notice>();
    AllowErrors("[LayersChanged] No layer available");  // the stack is empty again after each removal
    // Both rounds follow the same path: the layer goes onto the stack, and starting the remover
    // takes it off again. They differ just in toDestroy, whose effect is checked after the loop.
    for (const auto& [notice, destroy] : {std::pair{kept, false}, std::pair{gone, true}}) {
        manager->AddLayer(notice.Get(), true);
        const auto remover = Engine::GameObject::Create("Remover")->AddComponent<MSSBRemoveLayer>();
        remover->popup = notice;
        remover->toDestroy = destroy;
        remover->StartQv();
        EXPECT_TRUE(remover->Started());
        EXPECT_EQ(manager->ActiveLayer(), nullptr);
    }
    // Destruction is looked at after a frame has run. From then on a Ref to the destroyed object
    // tests false, while the kept one still exists but is stopped.
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->IsStarted());
    EXPECT_FALSE(gone) << "destroyed as asked";
    // EXPECT failures do not end a test, so this line is still reached after one. An ASSERT added
    // above could skip it and leave the instance set for later tests.
    GameManager::SetInstance(nullptr);
}

TEST_F(MachineKindsTest, TheRandomIntegerStaysInItsRangeAndTheDefaultsGiveZero) {
    const auto animator = AnimatorWith({{"Idle", Engine::AnimatorControllerParameterType::Int}});
    RandomIntSmb draw;
    draw.IntegerName = DataAssets::Variables::StringReference(std::string("Idle"));
    draw.RangeMin = DataAssets::Variables::IntReference(3);
    draw.RangeMax = DataAssets::Variables::IntReference(6);
    std::set<int> seen;
    // The range 3 to 6 can give 3, 4 or 5. Over 200 draws the chance that one of them never comes
    // up is about 3 times (2/3)^200, which is practically nil.
    for (int round = 0; round < 200; ++round) {
        draw.OnStateEnter(*animator, {}, 0);
        seen.insert(animator->GetInteger("Idle"));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5})) << "the upper end is never drawn";

    // No range is set here. The animator still holds 3, 4 or 5 from the last draw above, so
    // reading 0 proves that a value was written.
    RandomIntSmb plain;
    plain.IntegerName = DataAssets::Variables::StringReference(std::string("Idle"));
    for (int round = 0; round < 20; ++round) {
        plain.OnStateEnter(*animator, {}, 0);
        EXPECT_EQ(animator->GetInteger("Idle"), 0);
    }
}

TEST_F(MachineKindsTest, TheRandomTriggerFiresOnlyOnceMoreThanItsPeriodHasPassed) {
    const auto animator = AnimatorWith({{"Blink", Engine::AnimatorControllerParameterType::Trigger}});
    RandomTriggerSmb blink;
    blink.TriggerName = DataAssets::Variables::StringReference(std::string("Blink"));
    blink.OnStateEnter(*animator, {}, 0);
    // Runs one frame's worth of work and reports whether the trigger was set by it. Resetting the
    // trigger afterwards keeps one firing from being seen again in the next call.
    const auto update = [&](double seconds) {
        Engine::Time::Advance(seconds);
        blink.OnStateUpdate(*animator, {}, 0);
        const bool fired = animator->GetBool("Blink");
        animator->ResetTrigger("Blink");
        return fired;
    };
    // 0.25 is exact in binary, so four steps add up to exactly 1.0 with no rounding. That does not
    // exceed the period; the fifth step reaches 1.25 and fires.
    EXPECT_FALSE(update(0.25));
    EXPECT_FALSE(update(0.25));
    EXPECT_FALSE(update(0.25));
    EXPECT_FALSE(update(0.25)) << "exactly one second is not more than the period";
    EXPECT_TRUE(update(0.25));
    EXPECT_FALSE(update(0.25)) << "the count starts again after a trigger";

    // Entering the state again forgets the time spent before.
    update(0.25);
    update(0.25);
    blink.OnStateEnter(*animator, {}, 0);
    // Before the state was entered again, 0.75 had been counted since the last firing. If that had
    // been kept, these two steps would reach 1.0 and then 1.25, and the second would fire.
    EXPECT_FALSE(update(0.25));
    EXPECT_FALSE(update(0.25));
}

}  // namespace
}  // namespace Quorvel::ZR2024
