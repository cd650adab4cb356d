#pragma once

#include <list>
#include <thread>

#include "engine/net/http/HttpExchange.h"

namespace Engine {

/// The network thread: runs all exchanges side by side and keeps their connections for reuse. Private to this folder.
class HttpWorker {
public:
    static HttpWorker& Instance();

    HttpWorker();
    /// Aborts whatever still runs.
    ~HttpWorker();

    void Add(std::shared_ptr<HttpTransfer> transfer);
    void WakeUp();

private:
    void Run();
    void StartAdded();
    void EndFinished();
    void EndAborted(bool all);

    CURLM* m_Multi = nullptr;
    std::list<HttpExchange> m_Running;  // the thread's own
    std::mutex m_Mutex;
    std::list<HttpExchange> m_Added;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Engine
