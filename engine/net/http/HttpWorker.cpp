/*
 * Drives all exchanges through one curl multi handle on a single thread. Add queues a transfer
 * under the lock and wakes that thread; each round of Run then starts the newcomers, ends the
 * aborted, lets curl move data, ends the finished and sleeps in the poll.
 */
#include "engine/net/http/HttpWorker.h"

#include <algorithm>

#include <openssl/ssl.h>

#include "engine/net/http/CurlLibrary.h"

namespace Engine {
namespace {

constexpr int c_IdleMilliseconds = 1000;

}  // namespace

HttpWorker& HttpWorker::Instance() {
    static HttpWorker s_Worker;
    return s_Worker;
}

HttpWorker::HttpWorker() {
    // Started first, so that at exit it is torn down after this thread has ended.
    OPENSSL_init_ssl(0, nullptr);
    Curl().GlobalInit(CURL_GLOBAL_DEFAULT);
    m_Multi = Curl().MultiInit();
    // Comes last, because Run uses the multi handle at once.
    m_Thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    m_Stopping = true;
    WakeUp();
    // Joined before the cleanup, since Run still removes its remaining exchanges from the multi
    // handle on its way out.
    m_Thread.join();
    Curl().MultiCleanup(m_Multi);
    Curl().GlobalCleanup();
}

void HttpWorker::Add(std::shared_ptr<HttpTransfer> transfer) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Added.emplace_back(std::move(transfer));
    }
    WakeUp();
}

void HttpWorker::WakeUp() {
    Curl().MultiWakeUp(m_Multi);
}

void HttpWorker::Run() {
    while (!m_Stopping) {
        StartAdded();
        EndAborted(false);
        int running = 0;
        Curl().MultiPerform(m_Multi, &running);
        EndFinished();
        // curl remembers a wake-up that arrives while nobody polls, so a transfer added earlier in
        // this round makes this return at once.
        Curl().MultiPoll(m_Multi, nullptr, 0, c_IdleMilliseconds, nullptr);
    }
    // Takes in what was added since the last round, so that the next line ends those too.
    StartAdded();
    EndAborted(true);
}

void HttpWorker::StartAdded() {
    std::list<HttpExchange> added;
    {
        const std::lock_guard lock(m_Mutex);
        // Swapped out so that Prepare runs without the lock and Add is not held up by it.
        added.swap(m_Added);
    }
    while (!added.empty()) {
        if (added.front().Prepare()) {
            Curl().MultiAdd(m_Multi, added.front().Handle());
            // Splicing moves the list node itself, so the exchange keeps its address.
            m_Running.splice(m_Running.end(), added, added.begin());
        } else {
            added.pop_front();
        }
    }
}

void HttpWorker::EndFinished() {
    int left = 0;
    while (const CURLMsg* message = Curl().MultiInfoRead(m_Multi, &left)) {
        // Copied first: removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        const auto exchange = std::ranges::find(m_Running, message->easy_handle, &HttpExchange::Handle);
        Curl().MultiRemove(m_Multi, exchange->Handle());
        exchange->End(code);
        m_Running.erase(exchange);
    }
}

void HttpWorker::EndAborted(bool all) {
    m_Running.remove_if([this, all](HttpExchange& exchange) {
        if (!all && !exchange.IsAborted()) {
            return false;
        }
        Curl().MultiRemove(m_Multi, exchange.Handle());
        exchange.End(CURLE_ABORTED_BY_CALLBACK);
        return true;
    });
}

}  // namespace Engine
