/*
 * Exercises the mechanism that carries a holder's value to its links, using a small holder and a
 * behaviour that records what it receives. SetValue walks the links, finds the table entry for
 * each target's kind and calls the matching UpdateComponent overload. The tests pin down which
 * entry wins, what happens to links that cannot be served, how a push made during another push
 * behaves, and the order in which an event list raises its listeners.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/binding/events/GameEventListener.h"
#include "game/binding/links/Linkable.h"
#include "game/binding/links/LinkableEvent.h"
#include "game/binding/variables/Families.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Link {
namespace {

/// Notes every value that reaches it.
class Mark : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Mark>&) {}

    std::vector<float> received;
    // Runs after the value has been noted, and may be empty.
    std::function<void()> onReceive;
};

const Engine::Registered<Mark> c_MarkType;

/// A holder that drives behaviours in general, marks in particular, float variables and scene objects.
class LinkableNumber : public Linkable<float> {
public:
    // Passes the function and not its result, so the table is built when it is first asked for.
    LinkableNumber() : Linkable(&Table) {}

    // Zero and negative values both disable the behaviour.
    void UpdateComponent(const float& value, Engine::Behaviour& behaviour) { behaviour.SetEnabled(value > 0.0f); }
    void UpdateComponent(const float& value, Mark& mark) {
        mark.received.push_back(value);
        if (mark.onReceive) {
            mark.onReceive();
        }
    }
    void UpdateComponent(const float& value, DataAssets::Variables::FloatVariable& variable) {
        variable.SetValue(value);
    }

private:
    static Targets& Table() {
        using Self = LinkableNumber;
        // Shared by all holders of this class. A Mark is also a Behaviour and so fits two entries;
        // the more derived one has to win.
        static Targets table = LinkTargets<float>::Of<Self>()
                                   .Add<Engine::Behaviour>(&Self::UpdateComponent)
                                   .Add<Mark>(&Self::UpdateComponent)
                                   .Add<DataAssets::Variables::FloatVariable>(&Self::UpdateComponent);
        return table;
    }
};

class LinkableTest : public Testing::EngineFixture {
protected:
    Engine::Ref<Mark> NewMark(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Mark>();
    }
};

TEST_F(LinkableTest, PushesEveryValueIntoTheMostDerivedKindOfEachLink) {
    LinkableNumber holder;
    Engine::Json::FromJsonOverwrite(R"({"value":2.5,"links":[]})", holder);
    EXPECT_FLOAT_EQ(holder.Value(), 2.5f);
    holder.SetValue(2.0f);
    EXPECT_EQ(holder.Count(), 0);
    EXPECT_FLOAT_EQ(LinkableNumber::Read(nullptr), 0.0f);

    const auto mark = NewMark("Mark");
    const auto variable = Engine::DataAsset::CreateInstance<DataAssets::Variables::FloatVariable>();
    const auto listener = Engine::GameObject::Create("Listener")->AddComponent<Event::GameEventListener>();
    const auto gone = NewMark("Gone");
    const Engine::Ref<Engine::Object> unknown = Engine::GameObject::Create("Plain");
    // Besides the usable links, the list holds a null, a mark destroyed just below and an object
    // without a matching entry. A push has to pass over them and still reach the listener at the
    // end.
    holder.SetLinks({mark, nullptr, variable, gone, unknown, listener});
    Engine::DestroyImmediate(gone->GetGameObject());

    holder.SetValue(-1.0f);
    // An equal value is pushed again, not filtered out.
    holder.SetValue(-1.0f);
    EXPECT_THAT(mark->received, testing::ElementsAre(-1.0f, -1.0f));
    // Still enabled after -1, so the general behaviour setter did not run for the mark.
    EXPECT_TRUE(mark->Enabled());
    EXPECT_FLOAT_EQ(variable->Value(), -1.0f);
    // A listener has no entry of its own and falls back to the behaviour one.
    EXPECT_FALSE(listener->Enabled());
    EXPECT_EQ(holder.Count(), 6);
}

TEST_F(LinkableTest, ANestedPushLeavesTheOuterValueToTheRemainingLinks) {
    LinkableNumber holder;
    const auto first = NewMark("First");
    const auto second = NewMark("Second");
    holder.SetLinks({first, second});
    first->onReceive = [&] {
        first->onReceive = nullptr;
        holder.SetValue(7.0f);
    };
    // The first mark gets 3 and pushes 7 to both marks; then the outer push goes on with its own
    // 3.
    holder.SetValue(3.0f);
    EXPECT_THAT(second->received, testing::ElementsAre(7.0f, 3.0f));
    EXPECT_FLOAT_EQ(holder.Value(), 7.0f);
}

TEST_F(LinkableTest, AnEventListRaisesTheHighestOrderFirst) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name, int order) {
        const auto listener = Engine::GameObject::Create(name)->AddComponent<Event::GameEventListener>();
        listener->OrderReference().SetValue(order);
        // The name is copied because the parameter is gone by the time the event is raised.
        listener->Responds.Subscribe(listener.Get(), [&heard, name] { heard.push_back(name); });
        return Engine::Ref<Engine::Object>(listener);
    };
    LinkableEvent event;
    const Engine::Ref<Engine::Object> plain = Engine::GameObject::Create("Plain");
    event.SetLinks({listen("Five", 5), plain, listen("Zero", 0), listen("Ten", 10)});
    event.Raise();
    EXPECT_THAT(heard, testing::ElementsAre("Ten", "Five", "Zero"));
    // The object that isn't a listener has moved from second place to the end.
    EXPECT_EQ(event.Links().back().Get(), plain.Get());
}

}  // namespace
}  // namespace Quorvel::Link
