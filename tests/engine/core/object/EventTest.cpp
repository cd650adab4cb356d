/*
 * Checks that an event's list of handlers stays sound while handlers, owners and another thread
 * change it. The tests subscribe member functions or lambdas, raise the event and compare what the
 * handlers recorded.
 */
#include "engine/core/object/Event.h"

#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <thread>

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
    // The end of its owner must drop the subscription, or the next raise would call into freed
    // memory.
    other.reset();

    event.Raise(1);
    // Of two equal subscriptions one goes and one stays, so 1 is heard twice and 2 once.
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
        // All of this happens while Raise is still going through the handlers. It keeps to the
        // list it began with: "second" still runs although the event is gone, and the late handler
        // does not.
        event->Unsubscribe(first);
        event->Subscribe(nullptr, [&] { calls += "late "; });
        event.reset();
        calls += "first ";
    });
    event->Subscribe(nullptr, [&] { calls += "second"; });

    event->Raise();

    EXPECT_EQ(calls, "first second");
}

// The mixer thread raises while the main thread subscribes: a raise takes no lock, so nothing but the order of the
// steps keeps the list that it reads alive.
TEST(Event, ARaiseOnAnotherThreadSeesWholeListsWhileTheyAreReplaced) {
    constexpr int c_Raises = 200'000;
    Event<> event;
    const std::string canary(64, 'x');  // on the heap, so that a freed handler shows
    std::atomic<int> always = 0;
    std::atomic<int> bad = 0;
    event.Subscribe(nullptr, [&, canary] {
        always += 1;
        if (canary != std::string(64, 'x')) {
            bad += 1;
        }
    });
    std::atomic<bool> raising = true;
    std::thread mixer([&] {
        for (int count = 0; count < c_Raises; ++count) {
            event.Raise();
        }
        raising = false;
    });
    // Replaces the list for as long as the other thread raises, so the two overlap throughout.
    while (raising) {
        const SubscriptionId passing = event.Subscribe(nullptr, [&bad, canary] {
            if (canary != std::string(64, 'x')) {
                bad += 1;
            }
        });
        event.Unsubscribe(passing);
    }
    mixer.join();

    // The lasting handler may not miss a single raise while others come and go around it.
    EXPECT_EQ(always, c_Raises);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace Engine
