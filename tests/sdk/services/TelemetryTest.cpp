/*
 * Follows telemetry events from submission to arrival at the test servers. Submitted events gather
 * in a buffer, a background writer turns them into numbered packs once enough time has passed or
 * the buffer is too full, and updating or disposing of the client sends the queued packs. The
 * tests steer this by moving the wall clock and waiting for the queue to reach a given length. The
 * last tests need no client and cover the pack layout, typed events and header conversion.
 */
#include <set>
#include <thread>

#include "engine/core/reflection/TypeBuilder.h"
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/telemetry/TelemetryComponent.h"
#include "sdk/services/telemetry/TelemetryEvent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

class Telemetry : public Testing::SdkFixture {
protected:
    void SetUp() override {
        // Sets the clock before the client exists, so that from the start time moves on for the
        // writer when a test advances it.
        Engine::WallClock::Set(Engine::DateTime::UtcNow());
        m_Client = MakeClient();
        const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        Await(auth->SignInZelmo("ann"));
        m_Telemetry = m_Client->Call<Kavrin::TelemetryComponent>();
    }

    /// Lets the writer's round see the time, then sends what it packed.
    void PackAndSend(std::size_t packs) {
        // The writer works on its own thread, so the queue is polled rather than read once. With 0
        // the condition holds immediately and the helper only drains the queue.
        ASSERT_TRUE(Testing::Eventually([&] { return m_Telemetry->QueuedPacks() >= packs; }));
        // A pack that fails stays queued, so a single update need not empty the queue.
        while (m_Telemetry->QueuedPacks() > 0) {
            Await(m_Client->Update());
        }
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::TelemetryComponent> m_Telemetry;
};

TEST_F(Telemetry, DeliversEventsFromSeveralThreadsOnceEach) {
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        // The loop counter is captured by value; by reference, a thread could read it after it had
        // changed.
        threads.emplace_back([&, thread] {
            for (int i = 0; i < 50; ++i) {
                EXPECT_TRUE(
                    m_Telemetry->SubmitEvent("song.sung", 1, fmt::format(R"({{"singer":{},"n":{}}})", thread, i)));
            }
        });
    }
    // All submissions must be finished before the clock moves, so that advancing it makes the
    // whole set due.
    for (auto& thread : threads) {
        thread.join();
    }
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
    PackAndSend(1);
    const auto received = Servers().Received("sdk.telemetry");
    std::set<std::string> uids;
    for (const auto& event : received) {
        uids.insert(event.at("uid"));
        EXPECT_EQ(event.at("type"), "song.sung");
    }
    // Four threads with 50 events each give 200. The total rules out losses, and the equal number
    // of distinct uids rules out an event delivered twice.
    EXPECT_EQ(received.size(), 200u);
    EXPECT_EQ(uids.size(), 200u);
}

// The fourteenth event takes the buffer past its 2,000,000 bytes, so the writer's next round packs it with the thirteen
// before it while the clock stands still. It is the last one: a round may come between any two submissions, and
// one after a fifteenth would be packed without it.
TEST_F(Telemetry, FlushesEarlyPastTheBufferBound) {
    // Thirteen of these come to 1,950,000 bytes, below the bound; the fourteenth makes 2,100,000.
    const std::string large(150'000, 'x');
    for (int i = 0; i < 14; ++i) {
        m_Telemetry->SubmitEvent("replay.chunk", 1, large);
    }
    PackAndSend(1);
    const auto received = Servers().Received("sdk.telemetry");
    std::string packs;
    for (const auto& event : received) {
        packs += " " + event.at("pack");
    }
    EXPECT_EQ(received.size(), 14u) << "The packs of the events that arrived:" << packs;
}

TEST_F(Telemetry, RetriesAFailedPackInOrder) {
    m_Telemetry->SubmitEvent("first", 1, "{}");
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
    // Waiting for the first pack before submitting again keeps the two events in separate packs.
    ASSERT_TRUE(Testing::Eventually([&] { return m_Telemetry->QueuedPacks() == 1; }));
    m_Telemetry->SubmitEvent("second", 1, "{}");
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
    ASSERT_TRUE(Testing::Eventually([&] { return m_Telemetry->QueuedPacks() == 2; }));

    Servers().Command("fail SendTelemetryPack 503");
    // The first pack fails and this update leaves the second alone, so both are still queued and
    // the order is kept.
    Await(m_Client->Update());
    EXPECT_EQ(m_Telemetry->QueuedPacks(), 2u);
    EXPECT_EQ(Log->In("SDK/Error/TelemetryComponent/SendTelemetryPack").size(), 1u);
    PackAndSend(0);
    const auto received = Servers().Received("sdk.telemetry");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].at("type"), "first");
    // The retried pack still carries number 1, so a failed attempt does not use up a number.
    EXPECT_EQ(received[0].at("pack"), "1");
    EXPECT_EQ(received[1].at("type"), "second");
}

TEST_F(Telemetry, RefusesAnAbsentEventAndSendsTheRestAtTheEnd) {
    // An absent type is refused and logged, whereas an empty one is accepted and counts among the
    // two events delivered at the end.
    EXPECT_FALSE(m_Telemetry->SubmitEvent(std::nullopt, 1, "{}"));
    EXPECT_EQ(Log->In("SDK/Error/TelemetryComponent").size(), 1u);
    EXPECT_TRUE(m_Telemetry->SubmitEvent("", 1, "{}"));
    m_Telemetry->SubmitEvent("goodbye", 1, "{}");
    Await(m_Client->DisposeAsync());
    EXPECT_EQ(Servers().Received("sdk.telemetry").size(), 2u);
}

// Packs wait in the queue while nobody updates the client; going away sends them all, oldest first.
TEST_F(Telemetry, SendsEveryQueuedPackWhenItGoes) {
    std::size_t packs = 0;
    for (const char* type : {"one", "two", "three"}) {
        m_Telemetry->SubmitEvent(type, 1, "{}");
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
        ++packs;
        ASSERT_TRUE(Testing::Eventually([&] { return m_Telemetry->QueuedPacks() == packs; }));
    }
    // The clock is not advanced after this event, so it is disposal that has to pack it, behind
    // the three packs already queued.
    m_Telemetry->SubmitEvent("last", 1, "{}");
    Await(m_Client->DisposeAsync());
    const auto received = Servers().Received("sdk.telemetry");
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].at("type"), "one");
    EXPECT_EQ(received[2].at("type"), "three");
    EXPECT_EQ(received[3].at("type"), "last");
}

TEST_F(Telemetry, GoingAwayStopsAtTheFirstPackThatFails) {
    std::size_t packs = 0;
    for (const char* type : {"one", "two"}) {
        m_Telemetry->SubmitEvent(type, 1, "{}");
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
        ++packs;
        ASSERT_TRUE(Testing::Eventually([&] { return m_Telemetry->QueuedPacks() == packs; }));
    }
    Servers().Command("fail SendTelemetryPack 503");
    Await(m_Client->DisposeAsync());
    // The command fails one call only, so a second attempt would have arrived. An empty list and a
    // single logged error show that "two" was never tried.
    EXPECT_TRUE(Servers().Received("sdk.telemetry").empty());
    EXPECT_EQ(Log->In("SDK/Error/TelemetryComponent/SendTelemetryPack").size(), 1u);
}

TEST_F(Telemetry, LaysOutThePackBlocks) {
    Kavrin::Api::Telemetry::TelemetryEventBaseEntry first;
    // Six characters plus a tag byte and a length byte.
    first.SetEventType("abcdef");  // 8 bytes encoded
    Kavrin::Api::Telemetry::TelemetryEventBaseEntry second;
    second.SetVersion(3);  // 2 bytes
    const auto [entries, data] = Kavrin::TelemetryPackBuilder::BuildData(
        {Kavrin::TelemetryEventEntry(5, first), Kavrin::TelemetryEventEntry(9, second)});
    // Each event has a 12-byte entry of three little-endian 32-bit numbers: its own number, its
    // encoded size and its offset in the data. The first is 5, 8, 0; the second is 9, 2, 8,
    // because it starts after the first event's 8 bytes. The data block is therefore 8 + 2 = 10
    // bytes.
    EXPECT_EQ(entries, std::string("\x05\0\0\0\x08\0\0\0\0\0\0\0\x09\0\0\0\x02\0\0\0\x08\0\0\0", 24));
    EXPECT_EQ(data.size(), 10u);
}

}  // namespace

namespace {

/// A typed event as a host would write one.
struct SongSung : Kavrin::TelemetryEvent {
    // GetVersion reports this constant for the event; a type without it, or a null event, gives 0.
    static constexpr int EventVersion = 3;
    static void Describe(Engine::TypeBuilder<SongSung>& type) {
        // The order of these fields is the order of the keys in the JSON.
        type.Field("song", &SongSung::song).Field("stars", &SongSung::stars);
    }
    std::string song;
    int stars = 0;
};

// Declares neither a version nor fields, to exercise the fallback to version 0.
struct Untyped : Kavrin::TelemetryEvent {};

TEST(TelemetryEvents, SerialiseTypedEventsWithTheirVersion) {
    SongSung event;
    event.song = "Duet";
    event.stars = 4;
    EXPECT_EQ(Kavrin::TelemetrySerializer::Serialize(event), R"({"song":"Duet","stars":4})");
    EXPECT_EQ(Kavrin::TelemetryExtensions::GetVersion(&event), 3);
    const Untyped untyped;
    EXPECT_EQ(Kavrin::TelemetryExtensions::GetVersion(&untyped), 0);
    EXPECT_EQ(Kavrin::TelemetryExtensions::GetVersion<SongSung>(nullptr), 0);

    Kavrin::Api::Telemetry::TelemetryPackHeader header;
    header.SetPackNumber(4);
    header.Context().Add()->SetPropertyName("a");
    EXPECT_EQ(Kavrin::TelemetryUtils::ConvertHeader(header).context(0).PropertyName(), "a");
}

}  // namespace
