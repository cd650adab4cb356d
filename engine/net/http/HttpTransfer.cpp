/*
 * Takes a request to the network worker and brings its response back to waiting threads and a
 * callback. The mutex, condition variable and done flag tie Finish to Wait, while Abort just
 * raises a flag and wakes the worker.
 */
#include "engine/net/http/HttpTransfer.h"

#include <utility>

#include "engine/net/http/HttpWorker.h"

namespace Engine {

std::shared_ptr<HttpTransfer> HttpTransfer::Start(HttpRequest request, Callback onDone) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(onDone));
    HttpWorker::Instance().Add(transfer);
    return transfer;
}

HttpResponse HttpTransfer::Fetch(HttpRequest request) {
    return Start(std::move(request))->Wait();
}

HttpTransfer::HttpTransfer(HttpRequest request, Callback onDone)
    : m_Request(std::move(request)), m_OnDone(std::move(onDone)) {}

const HttpResponse& HttpTransfer::Wait() const {
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return IsDone(); });
    return m_Response;
}

void HttpTransfer::Abort() {
    if (!IsDone()) {
        m_Aborted = true;
        HttpWorker::Instance().WakeUp();
    }
}

void HttpTransfer::Finish(HttpResponse response) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Response = std::move(response);
        m_Progress = 1.0f;
        // Set under the lock, so a waiter between its test and its sleep cannot miss the
        // notification.
        m_Done = true;
    }
    m_Finished.notify_all();
    // Runs outside the lock, so the callback may call Wait itself.
    if (const Callback onDone = std::exchange(m_OnDone, nullptr)) {
        onDone(m_Response);
    }
}

}  // namespace Engine
