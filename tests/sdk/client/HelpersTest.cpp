#include "sdk/core/collections/AsyncItemQueue.h"
#include "sdk/core/collections/EntrySafeBuffer.h"
#include "sdk/core/collections/FlushScheduler.h"
#include "sdk/core/helpers/DateTimeExtensions.h"
#include "sdk/core/helpers/EntrySizeCalculator.h"
#include "sdk/core/helpers/ObjectExtensions.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "sdk/core/helpers/StringsExtensions.h"
#include "sdk/core/helpers/TimeHelper.h"
#include "sdk/core/logs/CompositeFormat.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Kavrin::Task;
namespace Dates = Kavrin::DateTimeExtensions;

struct Entry {
    int GetSize() const { return size; }
    int size;
};

class Helpers : public Testing::SdkFixture {};

TEST_F(Helpers, BufferWarnsPastItsMaximumAndKeepsAFailedBatch) {
    bool fail = false;
    std::vector<int> flushed;
    Kavrin::EntrySafeBuffer<Entry>* self = nullptr;
    Kavrin::EntrySafeBuffer<Entry> buffer(100, [&](std::vector<Entry> entries) -> Task<bool> {
        self->Add({5});  // arrives while the batch is out
        if (fail) {
            throw std::runtime_error("upload failed");
        }
        flushed.push_back(static_cast<int>(entries.size()));
        co_return true;
    });
    self = &buffer;
    int warnings = 0;
    buffer.OnBufferExceeded.Subscribe(nullptr, [&] { ++warnings; });
    buffer.Add({90});
    buffer.Add({10});
    EXPECT_EQ(warnings, 0);
    buffer.Add({11});
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(buffer.Count(), 3);

    Await(buffer.Flush(false));
    EXPECT_EQ(flushed, std::vector<int>{3});
    EXPECT_EQ(buffer.Count(), 1);
    EXPECT_EQ(buffer.BufferSize(), 5);

    fail = true;
    Await(buffer.Flush(false));
    EXPECT_EQ(buffer.Count(), 2);
    EXPECT_EQ(buffer.BufferSize(), 10);
    Await(buffer.Flush(true));
    EXPECT_EQ(buffer.Count(), 1);
}

TEST_F(Helpers, QueueServesWaitersInOrder) {
    Kavrin::AsyncItemQueue<int> queue;
    Await(queue.Enqueue(1));
    Await(queue.Enqueue(2));
    EXPECT_EQ(Await(queue.DequeueAsync()), 1);
    EXPECT_EQ(Await(queue.DequeueAsync()), 2);
    const auto first = queue.DequeueAsync();
    const auto second = queue.DequeueAsync();
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(queue.Count(), -2);
    Await(queue.Enqueue(3));
    Await(queue.Enqueue(4));
    EXPECT_EQ(Await(first), 3);
    EXPECT_EQ(Await(second), 4);
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(Helpers, CountDatesAsTheBackEndDoes) {
    const DateTime before(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    EXPECT_EQ(Dates::ToUnixMilliseconds(before), 0);
    EXPECT_EQ(Dates::ToUnixMinutes(before), 0);
    EXPECT_EQ(Dates::ToUnixMinutes(DateTime(1969, 12, 31, 23, 58, 0, DateTimeKind::Utc)), -2);
    EXPECT_EQ(Dates::ToUnixMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc)), 1000);
    const DateTime wednesday(2024, 5, 15, 10, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(Dates::TrimToWeeks(wednesday, Engine::DayOfWeek::Monday), DateTime(2024, 5, 13));
    EXPECT_EQ(Dates::TrimToWeeks(wednesday, Engine::DayOfWeek::Wednesday), DateTime(2024, 5, 15));
    EXPECT_EQ(Dates::TrimToMonth(wednesday), DateTime(2024, 5, 1));
    EXPECT_EQ(Dates::PrettyUtcOffset(-Engine::TimeSpan::FromMinutes(330)), "UTC-05:30");
    EXPECT_EQ(Dates::PrettyUtcOffset(Engine::TimeSpan()), "UTC+00:00");
    EXPECT_EQ(Dates::OrLater(wednesday, DateTime(2025, 1, 1)), DateTime(2025, 1, 1));
}

TEST_F(Helpers, RunTheBackEndClockFromASignIn) {
    EXPECT_TRUE(Kavrin::TimeHelper::GetBackendTime().IsLocal);
    Kavrin::TimeHelper::Initialize(1'700'000'000'000);
    const auto time = Kavrin::TimeHelper::GetBackendTime();
    EXPECT_FALSE(time.IsLocal);
    EXPECT_GE(time.UnixMilliseconds, 1'700'000'000'000);
    EXPECT_LT(time.UnixMilliseconds, 1'700'000'060'000);
}

// A test steps the clock as soon as it sees a pack; the due time that the flush leaves behind must not be taken from
// a clock read after that step, or the next pack never comes.
TEST_F(Helpers, FlushSchedulerTakesTheNextDueTimeFromTheRoundThatFlushed) {
    Engine::WallClock::Set(Engine::DateTime::UtcNow());
    std::mutex mutex;
    std::condition_variable changed;
    int flushes = 0;
    bool released = false;
    Kavrin::FlushScheduler loop(
        Engine::TimeSpan::FromSeconds(15), [] { return true; },
        [&] {
            std::unique_lock lock(mutex);
            ++flushes;
            changed.notify_all();
            changed.wait(lock, [&] { return released || flushes > 1; });
        },
        [](std::exception_ptr) {});
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, Testing::SdkFixture::c_Patience, [&] { return flushes == 1; }));
        // The first pack is out while its flush has not returned: the test moves on by one delay.
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(16));
        released = true;
        changed.notify_all();
    }
    EXPECT_TRUE(Testing::Eventually([&] {
        const std::scoped_lock lock(mutex);
        return flushes == 2;
    }));
    loop.Stop();
}

TEST_F(Helpers, SizeAndFormatLogArguments) {
    using Kavrin::LogArgument;
    const std::vector<LogArgument> arguments{5,   true,           std::string("abc"), nullptr, std::int64_t{9},
                                             'c', std::int8_t{-3}};
    EXPECT_EQ(Kavrin::EntrySizeCalculator::GetSize(arguments), 4 + 4 + 3 + 0 + 8 + 1 + 1);
    EXPECT_EQ(Kavrin::EntrySizeCalculator::GetSize("é!"), 2);
    const std::vector<LogArgument> wide{Engine::Guid::New(), Kavrin::Decimal(-1, 2), Engine::DateTime::UtcNow(),
                                        LogArgument::Enumeration("OnlineState", "Online")};
    EXPECT_EQ(Kavrin::EntrySizeCalculator::GetSize(wide), 16 + 16 + 8 + 18);
    EXPECT_EQ(wide[3].Text(), "Online");
    EXPECT_EQ(arguments[6].GetKind(), LogArgument::Kind::Integer);
    EXPECT_EQ(arguments[5].GetKind(), LogArgument::Kind::Character);
    EXPECT_EQ(Kavrin::CompositeFormat("{1} {0} {{x}} {5}", {"a", 2}), "2 a {x} {5}");
}

TEST_F(Helpers, TruncateTextsAndCopyStructures) {
    using Kavrin::StringsExtensions::Truncate;
    EXPECT_EQ(Truncate("abcdefgh", 5), "abcde");
    EXPECT_EQ(Truncate("abc", 5), "abc");
    EXPECT_EQ(Truncate(std::nullopt, 5), std::nullopt);
    EXPECT_THROW(Truncate("abc", -1), std::out_of_range);
    struct Pair {
        std::uint16_t a;
        std::uint16_t b;
    };
    EXPECT_EQ(Kavrin::ObjectExtensions::ToBytes(Pair{1, 2}), (std::vector<std::uint8_t>{1, 0, 2, 0}));
}

TEST_F(Helpers, FrameAndUnframeCalls) {
    EXPECT_EQ(Kavrin::RequestsHelper::FrameMessage(""), std::string(5, '\0'));
    const std::string framed = Kavrin::RequestsHelper::FrameMessage(std::string(300, 'x'));
    EXPECT_EQ(framed.substr(0, 5), std::string("\0\0\0\x01\x2C", 5));
    EXPECT_EQ(Kavrin::RequestsHelper::SwapEndianness(0x00000102), 0x02010000u);
    EXPECT_EQ(Kavrin::RequestsHelper::UnframeMessage(std::string(5, '\0')), "");
    for (const std::size_t size : {1, 4}) {
        EXPECT_THROW(Kavrin::RequestsHelper::UnframeMessage(std::string(size, '\0')), Kavrin::Contracts::ParseError);
    }
    Kavrin::RequestsHelper::IgnoreBodyRequestsFrom("A");
    Kavrin::RequestsHelper::IgnoreBodyRequestsFrom("A");
    EXPECT_TRUE(Kavrin::RequestsHelper::IsRequestBodyIgnored("A"));
    EXPECT_FALSE(Kavrin::RequestsHelper::IsRequestBodyIgnored("B"));
}

}  // namespace
