#pragma once

#include <coroutine>
#include <memory>
#include <mutex>

#include "engine/net/http/HttpMessages.h"

namespace Kavrin {

/// `co_await HttpCall(request)` sends the request and continues with its response on the scheduler's next run after
/// the exchange has ended, never on the network thread. Costs nothing while the exchange runs.
class HttpCall {
public:
    explicit HttpCall(Engine::HttpRequest request);

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> routine);
    Engine::HttpResponse await_resume();

private:
    struct Shared {
        std::mutex mutex;
        bool done = false;
        Engine::HttpResponse response;
        std::coroutine_handle<> waiter;
    };

    Engine::HttpRequest m_Request;
    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

}  // namespace Kavrin
