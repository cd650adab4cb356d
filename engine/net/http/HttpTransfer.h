#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/net/http/HttpMessages.h"

namespace Engine {

/// One HTTP(S) exchange, carried out on the process's one network thread. It needs no frame loop, and every
/// operation is safe from any thread. Code that lives in frames uses WebRequest instead.
///
/// Certificates are always verified: against the system's authorities, and the file that the setting
/// `net.trusted_certificate` names.
class HttpTransfer {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Returns at once; the transfer goes on even if nobody holds it. `onDone` is called exactly once, on the
    /// network thread, so it must neither block nor throw.
    static std::shared_ptr<HttpTransfer> Start(HttpRequest request, Callback onDone = {});
    /// Blocks until the exchange has ended.
    static HttpResponse Fetch(HttpRequest request);

    HttpTransfer(HttpRequest request, Callback onDone);

    const HttpRequest& Request() const { return m_Request; }
    bool IsDone() const { return m_Done; }
    /// Blocks until the exchange has ended. The response never changes afterwards.
    const HttpResponse& Wait() const;
    /// From 0 to 1; stays 0 while the body's size is unknown.
    float Progress() const { return m_Progress; }
    /// Ends the exchange soon after with the connection error "Request aborted", unless it ends by itself first.
    void Abort();

private:
    friend class HttpExchange;

    void Finish(HttpResponse response);

    const HttpRequest m_Request;
    Callback m_OnDone;
    HttpResponse m_Response;
    std::atomic<bool> m_Done = false;
    std::atomic<bool> m_Aborted = false;
    std::atomic<float> m_Progress = 0.0f;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Finished;
};

}  // namespace Engine
