/*
 * Drives a planning download from request to finished week, against an HTTP server that the test
 * itself runs on the loopback address. The fixture's URL modifier sends each ZR2025 path to that
 * server, and a subscribed handler counts the success events. A test first sets the answer, then
 * calls Retrieve, then waits until the request has been counted and the state has left
 * Downloading; only after that may it read the week. State is kept per edition, so the ZR2024 test
 * installs its own modifier and handler.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <mutex>

#include "game/seasons/PlanningRetriever.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::MultiplayerShared {
namespace {

// 1 October 2025 is a Wednesday. Its regular schedule has a main concert in the evening; the 3rd of October has a
// special schedule; Sunday has none in the short file.
constexpr const char* c_Week = R"({
    "regularSchedules": [
        {"dayOfWeek": 0, "schedule": []}, {"dayOfWeek": 1, "schedule": []}, {"dayOfWeek": 2, "schedule": []},
        {"dayOfWeek": 3, "schedule": [{"slot": {"beginTime": {"hour": 18}, "endTime": {"hour": 20}},
                                       "mainConcert": {"name": "Night Bloom"}}]},
        {"dayOfWeek": 4, "schedule": []}, {"dayOfWeek": 5, "schedule": []}, {"dayOfWeek": 6, "schedule": []}],
    "specialSchedules": [{"name": "Fest", "dates": [{"year": 2025, "month": 10, "day": 3}], "schedule": [
        {"slot": {"beginTime": {"hour": 10}, "endTime": {"hour": 12}}, "mainConcert": {"name": "Fest Opening"}}]}]})";

/// Serves the planning file on a free loopback port and counts the requests for it.
class PlanningServer {
public:
    // The order matters: the route is registered before the server listens, the port is bound
    // before Base() can be asked for it, and the constructor returns only once the listener runs.
    // Without the wait, an early stop() could come before listening had begun.
    PlanningServer() {
        m_Server.Get("/fest/planning.plan", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the status is chosen, so failed answers count too, and a client that
            // has its response finds the request already included.
            ++requests;
            const std::lock_guard lock(m_Mutex);
            // With failuresLeft at 2, the first two requests get 503 and the third gets m_Status.
            // The counter keeps falling below zero afterwards, where the comparison stays false.
            response.status = failuresLeft-- > 0 ? 503 : m_Status;
            response.set_content(m_Body, "application/json");
        });
        // One request per connection, so no worker is left waiting on an idle kept-alive
        // connection when the server stops.
        m_Server.set_keep_alive_max_count(1);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Serving = std::async(std::launch::async, [this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }

    // stop() makes listen_after_bind return. Without it the destructor of m_Serving, a future from
    // std::async, would wait for ever.
    ~PlanningServer() { m_Server.stop(); }

    // Status and body change under one lock, so the handler on the server's thread can't pair a
    // new status with an old body.
    void Answer(int status, std::string body) {
        const std::lock_guard lock(m_Mutex);
        m_Status = status;
        m_Body = std::move(body);
    }

    std::string Base() const { return fmt::format("http://127.0.0.1:{}/", m_Port); }

    std::atomic<int> requests = 0;
    std::atomic<int> failuresLeft = 0;

private:
    httplib::Server m_Server;
    std::mutex m_Mutex;
    int m_Status = 200;
    std::string m_Body = c_Week;
    int m_Port = 0;
    // Must stay the last member: members are destroyed in reverse order, so the serving thread is
    // joined while the server, the mutex and the body it uses still exist.
    std::future<void> m_Serving;
};

class PlanningRetrieverTest : public Testing::EngineFixture {
protected:
    // Base() ends in a slash, so the path fest/planning.plan, without a leading one, gives the
    // route that the server answers. The modifier holds its own copy of the base string and calls
    // next at once.
    void SetUp() override {
        const std::string base = m_Server.Base();
        PlanningRetriever::SetUrlModifier(
            [base](const std::string& path, const PlanningRetriever::Continuation& next) { next(base + path); },
            Engine::Edition::ZR2025);
        PlanningRetriever::onPlanningRetrieved(Engine::Edition::ZR2025).Subscribe(nullptr, [this] { ++m_Retrieved; });
    }

    void Retrieve(const Engine::DateTime& time) { PlanningRetriever::RetrievePlanning(time, Engine::Edition::ZR2025); }

    // The count runs over the whole test, so a second download waits for 2 and a third for 3. The
    // count alone isn't enough: it rises while the response is still on its way, before the
    // retriever has built anything.
    bool WaitForAnswer(int requests) {
        return WaitUntilReal([&] {
            return m_Server.requests >= requests &&
                   PlanningRetriever::GetState(Engine::Edition::ZR2025) != PlanningRetriever::State::Downloading;
        });
    }

    PlanningServer m_Server;
    int m_Retrieved = 0;
};

TEST_F(PlanningRetrieverTest, BuildsTheWeekFromSpecialAndRegularSchedules) {
    Retrieve(Engine::DateTime(2025, 10, 1, 17, 0));
    EXPECT_EQ(PlanningRetriever::GetState(Engine::Edition::ZR2025), PlanningRetriever::State::Downloading);
    Retrieve(Engine::DateTime(2025, 10, 1, 17, 0));  // ignored while downloading
    ASSERT_TRUE(WaitForAnswer(1));
    EXPECT_TRUE(PlanningRetriever::Downloaded(Engine::Edition::ZR2025));
    EXPECT_EQ(m_Retrieved, 1);

    const WeekPlanning& week = PlanningRetriever::weekPlanning(Engine::Edition::ZR2025);
    std::shared_ptr<Concert> concert;
    EXPECT_TRUE(week.TryGetConcertByDateTime(Engine::DateTime(2025, 10, 1, 18, 30), StageType::Main, 0, concert));
    EXPECT_EQ(concert->name, "Night Bloom");
    EXPECT_TRUE(week.TryGetConcertByDateTime(Engine::DateTime(2025, 10, 3, 11, 0), StageType::Main, 0, concert));
    EXPECT_EQ(concert->name, "Fest Opening");
    // 2 October is a Thursday with an empty regular schedule and no special one.
    EXPECT_FALSE(week.TryGetConcertByDateTime(Engine::DateTime(2025, 10, 2, 11, 0), StageType::Main, 0, concert));

    // After the evening slot, the next main concert is Friday's special one, at its date's midnight.
    WeekPlanning::Next next;
    ASSERT_TRUE(week.TryGetNextScheduleItem(Engine::DateTime(2025, 10, 1, 19, 0), StageType::Main, 0, next));
    EXPECT_EQ(next.first, Engine::DateTime(2025, 10, 3));
    EXPECT_EQ(next.second.mainConcert->name, "Fest Opening");
    // From Friday's slot the week wraps round to Wednesday, moved by whole days.
    ASSERT_TRUE(
        week.TryGetNextScheduleItem(Engine::DateTime(2025, 10, 3, 11, 0), next.second, StageType::Main, 0, next));
    // The overload that starts from an item adds whole days to the time it was given: Friday to
    // Wednesday is five days, so 3 October 11:00 becomes 8 October 11:00, although the slot itself
    // begins at 18:00.
    EXPECT_EQ(next.first, Engine::DateTime(2025, 10, 8, 11, 0));
    EXPECT_EQ(next.second.mainConcert->name, "Night Bloom");
    EXPECT_FALSE(week.TryGetNextScheduleItem(Engine::DateTime(2025, 10, 1, 9, 0), StageType::Local, 3, next));

    // The same calendar date again is answered at once, without a request.
    Retrieve(Engine::DateTime(2025, 10, 1, 23, 0));
    EXPECT_EQ(m_Retrieved, 2);
    // The count covers the whole test, so it also proves that the call made while downloading sent
    // nothing.
    EXPECT_EQ(m_Server.requests, 1);
}

TEST_F(PlanningRetrieverTest, FailsWithoutTellingAndTriesAgainOnTheNextCall) {
    m_Server.Answer(500, "oops");
    ExpectError("HTTP Error: 500");
    // Belongs to the second attempt below, not to the 500 answer; both errors are announced before
    // the first download starts.
    ExpectError("The planning has no schedule for 05/10/2025");
    Retrieve(Engine::DateTime(2025, 10, 1));
    ASSERT_TRUE(WaitForAnswer(1));
    EXPECT_EQ(PlanningRetriever::GetState(Engine::Edition::ZR2025), PlanningRetriever::State::None);
    EXPECT_EQ(m_Retrieved, 0);

    // A file with no schedule for Sunday the 5th fails the build; the days before it stay until the next call.
    m_Server.Answer(200, R"({"regularSchedules": [{"dayOfWeek": 3}, {"dayOfWeek": 4}, {"dayOfWeek": 5},
                                                 {"dayOfWeek": 6}]})");
    // The same date as before, yet it sends a new request, because a failed attempt doesn't count
    // as an answer for its date. Wednesday the 1st to Saturday the 4th are built from weekdays 3
    // to 6, then Sunday, weekday 0, is missing.
    Retrieve(Engine::DateTime(2025, 10, 1));
    ASSERT_TRUE(WaitForAnswer(2));
    EXPECT_EQ(PlanningRetriever::GetState(Engine::Edition::ZR2025), PlanningRetriever::State::None);
    EXPECT_EQ(m_Retrieved, 0);
    std::shared_ptr<BaseSchedule> saturday;
    EXPECT_TRUE(PlanningRetriever::weekPlanning(Engine::Edition::ZR2025).TryGetScheduleByDay(6, saturday));

    m_Server.Answer(200, c_Week);
    Retrieve(Engine::DateTime(2025, 10, 1));
    ASSERT_TRUE(WaitForAnswer(3));
    EXPECT_EQ(m_Retrieved, 1);
}

TEST_F(PlanningRetrieverTest, KeepsTrying2024DownloadsUntilOneSucceeds) {
    ExpectError("HTTP Error: 503");
    const std::string base = m_Server.Base();
    PlanningRetriever::SetUrlModifier(
        [base](const std::string& path, const PlanningRetriever::Continuation& next) { next(base + path); },
        Engine::Edition::ZR2024);
    int retrieved = 0;
    PlanningRetriever::onPlanningRetrieved(Engine::Edition::ZR2024).Subscribe(nullptr, [&retrieved] { ++retrieved; });
    m_Server.failuresLeft = 2;

    PlanningRetriever::RetrievePlanning(Engine::DateTime(2025, 10, 1), Engine::Edition::ZR2024);
    // WaitForAnswer wouldn't do here, since it looks at the state of ZR2025. One RetrievePlanning
    // call leads to three requests: two that fail with 503 and one that succeeds.
    ASSERT_TRUE(WaitUntilReal([&] { return retrieved == 1; }));
    EXPECT_EQ(m_Server.requests, 3);
    EXPECT_TRUE(PlanningRetriever::Downloaded(Engine::Edition::ZR2024));
    EXPECT_FALSE(PlanningRetriever::Downloaded(Engine::Edition::ZR2025));
}

TEST(PlanningSchedules, PickTheSpecialScheduleOfADateElseItsWeekday) {
    const auto planning = Engine::Json::FromJson<Planning>(c_Week);
    std::shared_ptr<SpecialSchedule> special;
    EXPECT_TRUE(PlanningRetriever::TryGetSpecialSchedule({2025, 10, 3}, planning.specialSchedules, special));
    EXPECT_EQ(special->name, "Fest");
    EXPECT_FALSE(PlanningRetriever::TryGetSpecialSchedule({2025, 10, 4}, planning.specialSchedules, special));
    // A failed search clears the result, which still held Fest from the call before.
    EXPECT_EQ(special, nullptr);
    EXPECT_EQ(PlanningRetriever::GetNormalSchedule({2025, 10, 4}, planning.regularSchedules)->dayOfWeek,
              Engine::DayOfWeek::Saturday);
    // With no schedules to choose from the result is null, so callers must check it before use.
    EXPECT_EQ(PlanningRetriever::GetNormalSchedule({2025, 10, 4}, {}), nullptr);
}

}  // namespace
}  // namespace Quorvel::MultiplayerShared
