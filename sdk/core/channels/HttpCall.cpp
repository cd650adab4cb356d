/*
 * Joins a callback-based transfer to a coroutine: the callback and the suspending coroutine meet
 * in one shared block under its mutex, and the one that comes second gets the coroutine going
 * again.
 */
#include "sdk/core/channels/HttpCall.h"

#include "engine/net/http/HttpTransfer.h"
#include "sdk/core/tasks/Scheduler.h"

namespace Kavrin {

HttpCall::HttpCall(Engine::HttpRequest request) : m_Request(std::move(request)) {}

bool HttpCall::await_suspend(std::coroutine_handle<> routine) {
    const std::shared_ptr<Shared> shared = m_Shared;
    Engine::HttpTransfer::Start(std::move(m_Request), [shared](const Engine::HttpResponse& response) {
        std::coroutine_handle<> waiter;
        {
            const std::scoped_lock lock(shared->mutex);
            shared->response = response;
            shared->done = true;
            waiter = shared->waiter;
        }
        if (waiter) {
            Scheduler::Post(waiter);
        }
    });
    const std::scoped_lock lock(shared->mutex);
    // The exchange ended first: returning false resumes the coroutine at once, and the callback,
    // which found no waiter, has posted nothing.
    if (shared->done) {
        return false;
    }
    shared->waiter = routine;
    return true;
}

Engine::HttpResponse HttpCall::await_resume() {
    const std::scoped_lock lock(m_Shared->mutex);
    return m_Shared->response;
}

}  // namespace Kavrin
