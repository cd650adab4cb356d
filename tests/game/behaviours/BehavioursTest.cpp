/*
 * Follows animator states and object lifetimes to the events and methods they trigger, and checks
 * how a bot's strength is interpolated. Entering or leaving a state runs its state behaviours,
 * which message components through managers on the animator's object, call a method on an asset,
 * or raise an event asset that a listener answers. Ear and Bell sit at the receiving ends and
 * record what arrives. Animator changes take effect while frames are stepped, so the tests step
 * before they read.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/reflection/Json.h"
#include "game/behaviours/BotStrengthVariable.h"
#include "game/behaviours/EngineEventSmb.h"
#include "game/behaviours/GameEventRaiseN.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Notes the messages and responses that reach it.
class Ear : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Ear>& type) {
        // Content binds by these strings, as in "OnEnter: Heard" or "method: Count". Renaming one
        // here still compiles but breaks the YAML that uses it.
        type.Method("Heard", &Ear::Heard);
        type.Method("Count", &Ear::Count);
    }

    // A missing animator is noted as "none", so it shows up as a wrong note in the expectation.
    void Heard(Engine::Animator* animator) { notes.push_back(animator != nullptr ? animator->Name() : "none"); }
    void Count() { ++count; }

    std::vector<std::string> notes;
    int count = 0;
};

const Engine::Registered<Ear> c_EarType;

/// An asset that counts its rings, for events bound in assets.
class Bell : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Bell>& type) { type.Method("Ring", &Bell::Ring); }

    void Ring() { ++rings; }

    int rings = 0;
};

const Engine::Registered<Bell> c_BellType;

class BehavioursTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        AddContent("Data/Left.yaml", "type: GameEvent\n");
        AddContent("Data/Hovered.yaml", "type: Bell\n");
        // Open is a lasting bool that guards both directions, so a test decides when the state is
        // entered and when it is left. ButtonPressedSmb has no event bound, which leads to the
        // error that the first test expects.
        AddContent("Data/Flow.yaml", R"(type: AnimatorController
parameters: [[Open, Bool]]
states:
  - name: Idle
    transitions: [{to: Open, when: [Open]}]
  - name: Open
    behaviours:
      - {type: MessagesSmb, Id: A, OnEnter: Heard, OnExit: Heard}
      - {type: GameEventSmb, ExitEvent: Data/Left}
      - {type: ButtonHoveredSmb, engineEvent: {target: Data/Hovered, method: Ring}}
      - {type: ButtonPressedSmb}
    transitions: [{to: Idle, when: [not Open]}]
)");
    }

    Engine::Ref<Engine::GameObject> Panel() {
        // Two managers carry Id A and one carries B, so a message for A has to reach First and
        // Second and pass Hover by. The #2 and #3 suffixes let one object hold several components
        // of the same type.
        return Build(R"(name: Panel
Animator: {controller: Data/Flow}
MessageSmbManager: {Id: A, Link: ~First:Ear}
MessageSmbManager#2: {Id: B, Link: ~Hover:Ear}
MessageSmbManager#3: {Id: A, Link: ~Second:Ear}
GameEventListener: {_Event: Data/Left, Responds: {target: ~Counter:Ear, method: Count}}
children:
  - {name: First, Ear: {}}
  - {name: Second, Ear: {}}
  - {name: Hover, Ear: {}}
  - {name: Counter, Ear: {}}
)");
    }

    static Engine::Ref<Ear> EarOf(const Engine::Ref<Engine::GameObject>& panel, const std::string& name) {
        return panel->GetTransform()->Find(name)->GetComponent<Ear>();
    }
};

TEST_F(BehavioursTest, AnimatorStatesSendMessagesAndRaiseEventsWhenEnteredAndLeft) {
    const auto panel = Panel();
    const auto animator = panel->GetComponent<Engine::Animator>();
    // Announced before the first step, since the message is logged while frames run.
    ExpectError("engineEvent == null ");

    animator->SetBool("Open", true);
    Step(3);
    EXPECT_THAT(EarOf(panel, "First")->notes, testing::ElementsAre("Panel"));
    EXPECT_THAT(EarOf(panel, "Second")->notes, testing::ElementsAre("Panel"));
    // Load returns the same Bell that the state rang, which is why its count can be read here.
    EXPECT_EQ(Engine::Assets::Load<Bell>("Data/Hovered")->rings, 1);
    EXPECT_TRUE(EarOf(panel, "Hover")->notes.empty());
    // Data/Left is bound as ExitEvent, so entering the state must not raise it.
    EXPECT_EQ(EarOf(panel, "Counter")->count, 0);

    // Leaving the state raises the game event once, and the pressed state without an event says so.
    animator->SetBool("Open", false);
    Step(3);
    EXPECT_THAT(EarOf(panel, "First")->notes, testing::ElementsAre("Panel", "Panel"));
    EXPECT_EQ(EarOf(panel, "Counter")->count, 1);
    EXPECT_EQ(CountLogged("engineEvent == null "), 1);

    // The links stay gathered for the next entry.
    animator->SetBool("Open", true);
    Step(3);
    // Enter, leave and enter again make three notes.
    EXPECT_EQ(EarOf(panel, "Second")->notes.size(), 3u);
}

TEST_F(BehavioursTest, RaisersRaiseOnCountedFramesOnDisableAndOnDestroy) {
    const auto root = Build(R"(name: Raisers
children:
  - name: Counter
    Ear: {}
    GameEventListener: {_Event: Data/Left, Responds: {target: ., method: Count}}
  - name: Thrice
    GameEventRaiseN: {GameEvent: Data/Left, Iteration: 3}
  - name: Leaving
    GameEventRaiseOnDisable: {GameEvent: Data/Left}
    GameEventRaiseOnDestroy: {GameEvent: Data/Left}
)");
    const auto counter = EarOf(root, "Counter");
    const int afterBuild = counter->count;
    // Thrice has raised once by the end of Build. Counter must already be listening by then, and
    // it stands before Thrice among the children.
    EXPECT_EQ(afterBuild, 1);
    Step(5);
    // An Iteration of 3 gives one raise during Build and two during these frames; the remaining
    // steps add none, and the counter has run down to 0.
    EXPECT_EQ(counter->count, 3);
    const auto thrice = root->GetTransform()->Find("Thrice")->GetComponent<GameEventRaiseN>();
    EXPECT_EQ(thrice->Iteration(), 0);
    // A direct call raises even though no iterations are left, taking the count from 3 to 4.
    thrice->Do();
    EXPECT_EQ(counter->count, 4);

    // Destroying an enabled object disables it first, so both raisers on it fire once: 4 becomes
    // 6. The count is read after a step in which the destruction is carried out.
    Engine::Destroy(root->GetTransform()->Find("Leaving")->GetGameObject());
    Step(1);
    EXPECT_EQ(counter->count, 6);
}

TEST_F(BehavioursTest, ABotStrengthIsInterpolatedBetweenItsScores) {
    const auto bot = Engine::DataAsset::CreateInstance<BotStrengthVariable>();
    Engine::Json::FromJsonOverwrite(R"({"Scores":[0,100,200],"Strengths":[0.2,0.5,1]})", *bot);
    // Scores and Strengths pair up by index. A score of 50 is halfway from 0 to 100, so the result
    // is 0.2 + 0.5 * (0.5 - 0.2) = 0.35; likewise 150 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(bot->GetDifficultyFromScore(50), 0.35f);
    EXPECT_FLOAT_EQ(bot->GetDifficultyFromScore(100), 0.5f);
    EXPECT_FLOAT_EQ(bot->GetDifficultyFromScore(150), 0.75f);
    // Below the first score the first strength applies, without extrapolation: -5 gives 0.2. The
    // last score itself gives the last strength.
    EXPECT_FLOAT_EQ(bot->GetDifficultyFromScore(-5), 0.2f);
    EXPECT_FLOAT_EQ(bot->GetDifficultyFromScore(200), 1.0f);
}

}  // namespace
}  // namespace Quorvel
