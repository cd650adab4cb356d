/*
 * Exercises game events: the order in which listeners react, listeners that vanish during a raise,
 * registration tied to the active state, typed parameters, events that listen to other events, and
 * wiring from content. Most tests share one event and a log of names; each listener from the
 * helper adds its name when it reacts, so an expectation reads as the sequence of reactions. The
 * last test taps a button in a gallery scene under both editions.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "game/binding/events/GameEventListener.h"
#include "game/binding/events/JobRaiseGameEvent.h"
#include "game/binding/events/TypedListeners.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Event {
namespace {

using DataAssets::Variables::IntVariable;

class GameEventTest : public Testing::EngineFixture {
protected:
    /// A listener of that order that notes its name when it reacts.
    Engine::Ref<GameEventListener> Listen(const std::string& name, int order, GameEvent* event = nullptr) {
        const auto listener = Engine::GameObject::Create(name)->AddComponent<GameEventListener>();
        // Order and response are set before SetEvent registers the listener, so it is complete
        // when it joins the event. With no event given, it joins the fixture's own.
        listener->OrderReference().SetValue(order);
        listener->Responds.Subscribe(listener.Get(), [this, name] { heard.push_back(name); });
        listener->SetEvent(event != nullptr ? event : raised.Get());
        return listener;
    }

    Engine::Ref<GameEvent> raised = Engine::DataAsset::CreateInstance<GameEvent>();
    std::vector<std::string> heard;
};

TEST_F(GameEventTest, RaisesTheLowestOrderFirst) {
    Listen("Five", 5);
    Listen("Zero", 0);
    Listen("Minus", -2);
    raised->Raise();
    // They were registered as 5, 0, -2, so the result shows that the order value decides and not
    // the time of registration.
    EXPECT_THAT(heard, testing::ElementsAre("Minus", "Zero", "Five"));
}

TEST_F(GameEventTest, RaisesTheNewestOfEqualOrdersFirst) {
    Listen("A", 0);
    const auto b = Listen("B", 0);
    Listen("C", 0);
    Listen("D", 0);
    raised->Raise();
    EXPECT_THAT(heard, testing::ElementsAre("D", "C", "B", "A"));

    // Disabling takes B out of the event, and enabling registers it anew. It thereby becomes the
    // newest of its order and moves to the front.
    b->SetEnabled(false);
    b->SetEnabled(true);
    // Registering a listener twice and unregistering null both change nothing, so the count stays
    // at 4.
    raised->RegisterListener(b.Get());
    raised->UnregisterListener(nullptr);
    EXPECT_EQ(raised->ListenerCount(), 4);
    heard.clear();
    raised->Raise();
    EXPECT_THAT(heard, testing::ElementsAre("B", "D", "C", "A"));
}

TEST_F(GameEventTest, SurvivesAListenerThatHidesItselfOrIsGone) {
    Listen("High", 5);
    const auto hider = Listen("Hider", 0);
    // This second response deactivates the listener in the middle of the raise and so takes it out
    // of the list that is being worked through.
    hider->Responds.Subscribe(hider.Get(), [hider] { hider->GetGameObject()->SetActive(false); });
    const auto gone = Listen("Gone", -1);
    Listen("Low", -2);
    // Gone is destroyed before the raise and must leave no entry behind that the raise would
    // stumble over.
    Engine::DestroyImmediate(gone->GetGameObject());

    raised->Raise();
    // High comes after Hider and must still be reached, although the list shrank just before its
    // turn.
    EXPECT_THAT(heard, testing::ElementsAre("Low", "Hider", "High"));
    EXPECT_EQ(raised->ListenerCount(), 2);
    heard.clear();
    raised->Raise();
    EXPECT_THAT(heard, testing::ElementsAre("Low", "High"));
}

TEST_F(GameEventTest, RegistersOnlyWhileActiveAndEnabled) {
    const auto object = Engine::GameObject::Create("Sleeper");
    object->SetActive(false);
    const auto listener = object->AddComponent<GameEventListener>();
    // On an inactive object the event is remembered but not joined; activation does the
    // registering.
    listener->SetEvent(raised.Get());
    EXPECT_EQ(raised->ListenerCount(), 0);
    object->SetActive(true);
    EXPECT_EQ(raised->ListenerCount(), 1);

    const Engine::Ref<GameEvent> other = Engine::DataAsset::CreateInstance<GameEvent>();
    // Changing the event of an active listener leaves the old event and joins the new one in a
    // single call.
    listener->SetEvent(other.Get());
    EXPECT_EQ(raised->ListenerCount(), 0);
    EXPECT_EQ(other->ListenerCount(), 1);
}

TEST_F(GameEventTest, ATypedListenerPassesItsParameterAsItIsAtTheRaise) {
    const auto listener = Engine::GameObject::Create("Typed")->AddComponent<GameEventIntListener>();
    const Engine::Ref<IntVariable> score = Engine::DataAsset::CreateInstance<IntVariable>();
    listener->Parameter = DataAssets::Variables::IntReference(score.Get());
    listener->SetEvent(raised.Get());
    std::vector<int> passed;
    listener->Responds.Subscribe(listener.Get(), [&passed](int value) { passed.push_back(value); });
    // The score changes after the listener was wired, and the response receives 8: the parameter
    // is read through the reference at the raise, not copied when it was set.
    score->SetValue(8);
    raised->Raise();
    EXPECT_THAT(passed, testing::ElementsAre(8));
}

TEST_F(GameEventTest, AnEventInAnotherListIsRaisedWithIt) {
    const Engine::Ref<GameEvent> outer = Engine::DataAsset::CreateInstance<GameEvent>();
    // An event can itself be a listener, so raising outer raises the fixture's event and through
    // it Inner.
    outer->RegisterListener(raised.Get());
    Listen("Inner", 3);
    outer->Raise();
    EXPECT_THAT(heard, testing::ElementsAre("Inner"));

    const auto job = Engine::GameObject::Create("Job")->AddComponent<JobRaiseGameEvent>();
    // With no event assigned, Do throws instead of silently doing nothing.
    EXPECT_THROW(job->Do(), Engine::NullReferenceError);
    job->gameEvent = outer;
    // The job listens to the inner event and points back at outer, a circle for as long as it
    // lives. It is destroyed while registered, and the next raise has to pass it over and reach
    // Inner once more.
    raised->RegisterListener(job.Get());
    Engine::DestroyImmediate(job->GetGameObject());
    outer->Raise();
    EXPECT_THAT(heard, testing::ElementsAre("Inner", "Inner"));
}

TEST_F(GameEventTest, ListenersAreWiredInContent) {
    AddContent("Data/Tapped.yaml", "type: GameEvent\n");
    AddContent("Data/Taps.yaml", "type: IntVariable\nvalue: 2\n");
    const auto root = Build(R"(
name: Wired
children:
  - name: Shown
    active: false
  - name: Listener
    GameEventListener:
      _Event: Data/Tapped
      order: {ConstantValue: 1}
      Responds: {target: ~Shown, method: SetActive, argument: true}
  - name: Typed
    GameEventIntListener:
      _Event: Data/Tapped
      Parameter: {IsConstantValue: false, Variable: Data/Taps}
)");
    // Load returns the asset instance that the built listeners joined, so this raise reaches them.
    // The typed listener has no response bound, and the raise has to cope with that as well.
    Engine::Assets::Load<GameEvent>("Data/Tapped")->Raise();
    EXPECT_TRUE(root->GetTransform()->Find("Shown")->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel::Event

namespace Quorvel::Event {
namespace {

class GameEventScene : public Testing::EngineFixture {};

TEST_F(GameEventScene, AButtonRaisesListenersWiredInContent) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        // Each edition starts from a restarted engine, and the edition is chosen before the scene
        // is opened, so nothing carries over from the previous pass.
        Restart();
        Engine::SetActiveEdition(edition);
        OpenGalleryScene("binding/Events");
        EXPECT_EQ(Label("Last"), "Nobody has reacted yet");
        Tap("Raise");
        EXPECT_EQ(Label("Last"), "Last to react: order 5");
        EXPECT_EQ(Label("Minus"), "Order -2: heard");
        // The hider has vanished during the first raise, and the second tap checks that order 5
        // still hears the event without it.
        EXPECT_FALSE(IsShown("Hider"));
        Tap("Raise");
        EXPECT_EQ(Label("Five"), "Order 5: heard");
    }
}

}  // namespace
}  // namespace Quorvel::Event
