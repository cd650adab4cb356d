#include "engine/net/http/HttpWorker.h"

#include <algorithm>

#include <openssl/ssl.h>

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
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    m_Thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    m_Stopping = true;
    WakeUp();
    m_Thread.join();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void HttpWorker::Add(std::shared_ptr<HttpTransfer> transfer) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Added.emplace_back(std::move(transfer));
    }
    WakeUp();
}

void HttpWorker::WakeUp() {
    curl_multi_wakeup(m_Multi);
}

void HttpWorker::Run() {
    while (!m_Stopping) {
        StartAdded();
        EndAborted(false);
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        EndFinished();
        curl_multi_poll(m_Multi, nullptr, 0, c_IdleMilliseconds, nullptr);
    }
    StartAdded();
    EndAborted(true);
}

void HttpWorker::StartAdded() {
    std::list<HttpExchange> added;
    {
        const std::lock_guard lock(m_Mutex);
        added.swap(m_Added);
    }
    while (!added.empty()) {
        if (added.front().Prepare()) {
            curl_multi_add_handle(m_Multi, added.front().Handle());
            m_Running.splice(m_Running.end(), added, added.begin());
        } else {
            added.pop_front();
        }
    }
}

void HttpWorker::EndFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
        const CURLcode code = message->data.result;
        const auto exchange = std::ranges::find(m_Running, message->easy_handle, &HttpExchange::Handle);
        curl_multi_remove_handle(m_Multi, exchange->Handle());
        exchange->End(code);
        m_Running.erase(exchange);
    }
}

void HttpWorker::EndAborted(bool all) {
    m_Running.remove_if([this, all](HttpExchange& exchange) {
        if (!all && !exchange.IsAborted()) {
            return false;
        }
        curl_multi_remove_handle(m_Multi, exchange.Handle());
        exchange.End(CURLE_ABORTED_BY_CALLBACK);
        return true;
    });
}

}  // namespace Engine
