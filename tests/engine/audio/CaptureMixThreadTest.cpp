/*
 * Checks the queue between capture devices, which post deliveries, and the thread that hands them
 * to a callback. Semaphores hold the callback where a test needs the queue to fill or work to be
 * pending, so no result hangs on timing. Two tests end the thread's scope before they read the
 * deliveries, and the last reads them after Drain while the thread still lives.
 */
#include "engine/audio/devices/CaptureMixThread.h"

#include <gmock/gmock.h>

#include <array>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace Engine::Audio {
namespace {

/// What the thread handed over, in its order; read once the thread has ended.
struct Handled {
    std::mutex Mutex;
    std::vector<CaptureMixThread::Delivery> Deliveries;

    void Add(const CaptureMixThread::Delivery& delivery) {
        const std::lock_guard lock(Mutex);
        Deliveries.push_back(delivery);
    }
};

TEST(CaptureMixThread, TwoDevicesPostAtOnceAndEachOnesDeliveriesArriveWholeAndInOrder) {
    constexpr int c_Posts = 20000;
    std::array<int, 2> posters{};
    Handled handled;
    {
        // Declared before the posters, so it is destroyed after them: both have joined and posted
        // everything by the time it ends, and what is still queued then must arrive too.
        CaptureMixThread thread([&handled](const CaptureMixThread::Delivery& delivery) { handled.Add(delivery); });
        const auto post = [&thread](int* source) {
            for (int frames = 1; frames <= c_Posts;) {
                // A refused post is tried again with the same number, so a full queue leaves no
                // gap in the sequence.
                if (thread.Post({.Source = source, .Frames = frames})) {
                    ++frames;
                }
            }
        };
        std::jthread first(post, &posters[0]);
        std::jthread second(post, &posters[1]);
    }
    ASSERT_EQ(handled.Deliveries.size(), 2 * c_Posts);
    std::array<std::int64_t, 2> last{};
    for (const CaptureMixThread::Delivery& delivery : handled.Deliveries) {
        const auto poster = static_cast<const int*>(delivery.Source) - posters.data();
        ASSERT_EQ(delivery.Frames, last.at(poster) + 1) << "from poster " << poster;
        last.at(poster) = delivery.Frames;
    }
}

// A mixing thread that lags is never waited for: the queue refuses, and what it took before still arrives.
TEST(CaptureMixThread, AFullQueueRefusesAPostWithoutLosingTheOnesBefore) {
    std::binary_semaphore entered(0);
    std::binary_semaphore go(0);
    Handled handled;
    int posted = 0;
    {
        CaptureMixThread thread([&](const CaptureMixThread::Delivery& delivery) {
            if (delivery.Frames == 0) {
                entered.release();
                go.acquire();
            }
            handled.Add(delivery);
        });
        ASSERT_TRUE(thread.Post({}));
        // Once the callback is inside the first delivery, that one no longer takes up room in the
        // queue.
        entered.acquire();
        // The count rises before each attempt, so it includes the refused one: 64 posts fit and
        // the 65th fails. The limit of 100 ends the loop if nothing is refused.
        while (posted < 100 && thread.Post({.Frames = ++posted, .Time = 0.25})) {
        }
        EXPECT_EQ(posted, 65) << "the queue holds 64";
        go.release();
    }
    ASSERT_EQ(handled.Deliveries.size(), 65);
    for (int index = 0; index < 65; ++index) {
        EXPECT_EQ(handled.Deliveries[index].Frames, index);
    }
    EXPECT_EQ(handled.Deliveries.back().Time, 0.25);
}

// A recording may go once what its device posted has been handled.
TEST(CaptureMixThread, DrainReturnsOnceEveryDeliveryPostedBeforeWasHandled) {
    std::binary_semaphore go(0);
    Handled handled;
    CaptureMixThread thread([&](const CaptureMixThread::Delivery& delivery) {
        // Holding the first delivery keeps all ten pending until the release, so Drain has
        // something to wait for.
        if (delivery.Frames == 0) {
            go.acquire();
        }
        handled.Add(delivery);
    });
    for (int frames = 0; frames < 10; ++frames) {
        ASSERT_TRUE(thread.Post({.Frames = frames}));
    }
    go.release();
    thread.Drain();
    // The thread is still alive here, so the list is read under its lock, which is released before
    // the thread is destroyed.
    const std::lock_guard lock(handled.Mutex);
    EXPECT_EQ(handled.Deliveries.size(), 10);
}

}  // namespace
}  // namespace Engine::Audio
