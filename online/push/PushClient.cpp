/*
 * Talks to the push service over HTTP from one worker thread. The public calls only queue a task
 * with `Post` or store a value under the mutex; `Run` takes the queued tasks out in batches and
 * fetches messages between them when the poll time has come. Requests block that thread, so tasks
 * finish one after another in the order they were posted. The mutex covers the queue, the stop
 * flag, the log level and the handlers, and it is released before a task or handler runs, so these
 * may call back into the client.
 */
#include "online/push/PushClient.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/net/http/HttpTransfer.h"
#include "online/downloads/AnswerCaps.h"
#include "online/push/PushMessageReader.h"

namespace QBGame::Services {
namespace {

const Engine::Setting<std::string> c_PushUrl{"push.url", "https://127.0.0.1:47443/push",
                                             "Address of the push service; empty switches push messages off"};
const Engine::Setting<int> c_PushPollMs{"push.poll_ms", 1000, "Milliseconds between two fetches of push messages"};

struct PushStatics {
    std::unique_ptr<PushClient> client;
};

// The thread uses settings and the network thread: it ends before any other state goes.
const Engine::BeforeProcessReset c_StopPushClient(
    [] {
        // Looks at the stored pointer because `Instance` would start a client, and its thread,
        // just to end it.
        if (auto& client = Engine::ProcessState<PushStatics>().client) {
            client->Stop();
        }
    },
    -10);

/// Names an answer that came but was refused, one past its cap among them; a missing one says nothing new.
void ReportRefused(const Engine::HttpResponse& response) {
    if (response.Result == Engine::WebResult::DataProcessingError) {
        Engine::Log::Warning("The push service's answer was refused: " + response.Error);
    }
}

// None when the transfer failed or the body does not parse. Parsing runs with exceptions off, so
// bad text gives a discarded value here; an exception would escape the worker thread and end the
// process.
std::optional<nlohmann::json> JsonOf(const Engine::HttpResponse& response) {
    ReportRefused(response);
    if (response.Result != Engine::WebResult::Success) {
        return std::nullopt;
    }
    nlohmann::json body = nlohmann::json::parse(response.Body, nullptr, false);
    if (body.is_discarded()) {
        return std::nullopt;
    }
    return body;
}

/// Short, so that a silent service never holds the thread for long when the process ends.
constexpr std::chrono::seconds c_RequestTimeout{5};

Engine::HttpRequest PostJson(std::string url, const nlohmann::json& body) {
    Engine::HttpRequest request = Engine::HttpRequest::Post(std::move(url), body.dump(), "application/json");
    request.Timeout = c_RequestTimeout;
    request.ReplyCap = Quorvel::PlayfabOnline::AnswerCaps::c_Push;
    return request;
}

Engine::HttpRequest Get(std::string url) {
    Engine::HttpRequest request = Engine::HttpRequest::Get(std::move(url));
    request.Timeout = c_RequestTimeout;
    request.ReplyCap = Quorvel::PlayfabOnline::AnswerCaps::c_Push;
    return request;
}

}  // namespace

PushClient& PushClient::Instance() {
    auto& client = Engine::ProcessState<PushStatics>().client;
    if (!client) {
        client = std::make_unique<PushClient>();
    }
    return *client;
}

// The poll time has a floor of 50 ms: a setting of 10 gives 50, while 1000 stays 1000. The thread
// starts in the body, when the members that `Run` uses are already built.
PushClient::PushClient() : m_BaseUrl(c_PushUrl.Get()), m_PollMilliseconds(std::max(50, c_PushPollMs.Get())) {
    m_Thread = std::thread([this] { Run(); });
}

PushClient::~PushClient() {
    Stop();
}

// May run twice, first at the process reset and then from the destructor; the second call finds
// nothing to join. It must not be called from a callback, since the thread would then join itself.
void PushClient::Stop() {
    {
        // Changing the flag under the lock keeps `Run` from missing it between its check and its
        // sleep. The lock is released before the join because `Run` needs it to wake up and leave.
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

std::string PushClient::Url(const std::string& path) const {
    return m_BaseUrl + path;
}

void PushClient::Post(Task task) {
    {
        const std::lock_guard lock(m_Mutex);
        // A task posted after the stop is dropped, so its callback is never called.
        if (m_Stopping) {
            return;
        }
        m_Tasks.push_back(std::move(task));
    }
    m_Wake.notify_all();
}

// Sleeps until the next poll is due, a task arrives or the client stops. A stop leaves tasks that
// are still queued undone, but a batch already taken out runs to its end.
void PushClient::Run() {
    auto nextPoll = std::chrono::steady_clock::now();
    while (true) {
        std::vector<Task> tasks;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait_until(lock, nextPoll, [this] { return m_Stopping || !m_Tasks.empty(); });
            if (m_Stopping) {
                return;
            }
            tasks.swap(m_Tasks);
        }
        for (const Task& task : tasks) {
            task();
        }
        // Waking for a task does not bring the poll forward: with a poll due in 1000 ms and a task
        // after 300, the task runs at once and the fetch still waits for its time.
        if (std::chrono::steady_clock::now() >= nextPoll) {
            FetchMessages();
            // Counted from the end of the fetch, so a slow service gets a full pause: a fetch of
            // 400 ms with a poll time of 1000 makes fetches start 1400 ms apart.
            nextPoll = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_PollMilliseconds);
        }
    }
}

void PushClient::CheckAndFixDependenciesAsync(StatusCallback done) {
    Post([this, done = std::move(done)] {
        if (m_BaseUrl.empty()) {
            done(DependencyStatus::UnavailableMissing);
            return;
        }
        const Engine::HttpResponse answer = Engine::HttpTransfer::Fetch(Get(Url("/status")));
        // Only the success of the transfer counts; the body is not looked at.
        done(answer.Result == Engine::WebResult::Success ? DependencyStatus::Available
                                                         : DependencyStatus::UnavailableOther);
    });
}

void PushClient::SetLogLevel(LogLevel level) {
    const std::lock_guard lock(m_Mutex);
    m_LogLevel = level;
}

PushClient::LogLevel PushClient::GetLogLevel() const {
    const std::lock_guard lock(m_Mutex);
    return m_LogLevel;
}

void PushClient::SetTokenRegistrationOnInitEnabled(bool enabled) {
    {
        const std::lock_guard lock(m_Mutex);
        m_RegisterOnInit = enabled;
    }
    if (enabled) {
        Post([this] { EnsureToken(); });
    }
}

void PushClient::SetMessageReceived(MessageHandler handler) {
    const std::lock_guard lock(m_Mutex);
    m_OnMessage = std::move(handler);
}

void PushClient::SetTokenReceived(TokenHandler handler) {
    const std::lock_guard lock(m_Mutex);
    m_OnToken = std::move(handler);
}

// Runs on the worker thread only. A token already held is used without a request; after a failure
// `m_Token` stays empty, so the next task that needs it tries again. The token handler hears of
// the token once, when it arrives, and a handler set later is not told.
bool PushClient::EnsureToken() {
    if (!m_Token.empty()) {
        return true;
    }
    if (m_BaseUrl.empty()) {
        return false;
    }
    const nlohmann::json request{{"device", Engine::Device::UniqueIdentifier()}};
    const auto answer = JsonOf(Engine::HttpTransfer::Fetch(PostJson(Url("/register"), request)));
    // The checks must keep this order: reading a missing key of a constant JSON object is
    // undefined, and converting a value that is no string throws.
    if (!answer || !answer->is_object() || !answer->contains("token") || !(*answer)["token"].is_string()) {
        Engine::Log::Warning("The push service gave no registration token");
        return false;
    }
    m_Token = (*answer)["token"].get<std::string>();
    TokenHandler handler;
    {
        const std::lock_guard lock(m_Mutex);
        handler = m_OnToken;
    }
    if (handler) {
        handler(m_Token);
    }
    return true;
}

void PushClient::GetTokenAsync(TokenCallback done) {
    Post([this, done = std::move(done)] {
        // When registration fails, `done` gets false and an empty token.
        const bool completed = EnsureToken();
        done(completed, m_Token);
    });
}

void PushClient::RequestPermissionAsync(DoneCallback done) {
    Post([done = std::move(done)] { done(true); });
}

// Registers the device first when it has no token yet, so a topic may be changed before anyone has
// asked for the token. Without a token the change is dropped and not tried again.
void PushClient::ChangeTopic(const std::string& path, const std::string& topic) {
    if (!EnsureToken()) {
        return;
    }
    Engine::HttpTransfer::Fetch(PostJson(Url(path), {{"token", m_Token}, {"topic", topic}}));
}

void PushClient::SubscribeAsync(std::string topic) {
    Post([this, topic = std::move(topic)] { ChangeTopic("/subscribe", topic); });
}

void PushClient::UnsubscribeAsync(std::string topic) {
    Post([this, topic = std::move(topic)] { ChangeTopic("/unsubscribe", topic); });
}

void PushClient::FetchMessages() {
    MessageHandler handler;
    {
        const std::lock_guard lock(m_Mutex);
        handler = m_OnMessage;
    }
    // Without a handler nothing is fetched, as the messages would have nowhere to go.
    if (m_Token.empty() || !handler) {
        return;
    }
    const Engine::HttpResponse answer = Engine::HttpTransfer::Fetch(PostJson(Url("/messages"), {{"token", m_Token}}));
    ReportRefused(answer);
    if (answer.Result != Engine::WebResult::Success) {
        return;
    }
    for (const PushMessage& message : ReadPushMessages(answer.Body)) {
        handler(message);
    }
}

}  // namespace QBGame::Services
