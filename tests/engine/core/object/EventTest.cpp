#include "engine/core/object/Event.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Listener : Owner {
    void Hear(int value) { heard.push_back(value); }

    std::vector<int> heard;
};

TEST(Event, RemovesByIdentityOneAtATimeAndEndsWithTheOwner) {
    Event<int> event;
    Listener listener;
    auto other = std::make_unique<Listener>();
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(other.get(), &Listener::Hear);
    other.reset();

    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(2);

    EXPECT_THAT(listener.heard, testing::ElementsAre(1, 1, 2));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, SurvivesAHandlerThatUnsubscribesItselfAndDestroysTheSender) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    SubscriptionId first{};
    first = event->Subscribe(nullptr, [&] {
        event->Unsubscribe(first);
        event->Subscribe(nullptr, [&] { calls += "late "; });
        event.reset();
        calls += "first ";
    });
    event->Subscribe(nullptr, [&] { calls += "second"; });

    event->Raise();

    EXPECT_EQ(calls, "first second");
}

}  // namespace
}  // namespace Engine
