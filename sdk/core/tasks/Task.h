#pragma once

#include <condition_variable>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "sdk/core/tasks/Scheduler.h"

namespace Kavrin {

template <class T = void>
class Task;

namespace Detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// What a task and its routine share. The routine fills it; whoever holds the task reads it.
template <class T>
struct TaskState {
    void Finish() {
        std::vector<std::coroutine_handle<>> waiters;
        {
            const std::scoped_lock lock(mutex);
            done = true;
            waiters.swap(this->waiters);
        }
        finished.notify_all();
        for (const auto waiter : waiters) {
            waiter.resume();
        }
    }

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
};

template <class T>
struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() noexcept {
            state->Finish();
            return true;
        }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
        std::shared_ptr<TaskState<T>> state;
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {state}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { state->value.emplace(); }
};

}  // namespace Detail

/// The result of an operation that may wait: a C++ routine that starts at once, runs on the caller's thread up to its
/// first wait, and keeps its value or its error. Nothing is thrown at the call; `Result` and `co_await` rethrow.
/// Copies share one result. Any thread may read it; a routine that awaits it continues where it completes.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : m_State(std::move(state)) {}

    static Task FromResult(Detail::Stored<T> value) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(state);
    }
    static Task FromError(std::exception_ptr error) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->error = error;
        state->done = true;
        return Task(state);
    }

    bool IsDone() const {
        const std::scoped_lock lock(m_State->mutex);
        return m_State->done;
    }
    bool IsFaulted() const { return IsDone() && m_State->error != nullptr; }
    /// Null unless the task failed.
    std::exception_ptr Error() const { return IsDone() ? m_State->error : nullptr; }

    /// The value, or the error thrown. Only once done.
    decltype(auto) Result() const {
        if (m_State->error) {
            std::rethrow_exception(m_State->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*m_State->value);
        }
    }

    /// Blocks, running the scheduler's queue meanwhile, until the task is done; then as Result.
    decltype(auto) Wait() const {
        while (!IsDone()) {
            if (Scheduler::RunPending() == 0) {
                Scheduler::WaitForWork(1);
            }
        }
        return Result();
    }

    bool await_ready() const { return IsDone(); }
    bool await_suspend(std::coroutine_handle<> routine) const {
        const std::scoped_lock lock(m_State->mutex);
        if (m_State->done) {
            return false;
        }
        m_State->waiters.push_back(routine);
        return true;
    }
    auto await_resume() const {
        if (m_State->error) {
            std::rethrow_exception(m_State->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return T(*m_State->value);
        }
    }

private:
    std::shared_ptr<Detail::TaskState<T>> m_State;
};

/// A task that is already done.
inline Task<void> CompletedTask() {
    return Task<void>::FromResult({});
}

template <class T>
Task<T> Detail::Promise<T>::get_return_object() {
    return Task<T>(this->state);
}

inline Task<void> Detail::Promise<void>::get_return_object() {
    return Task<void>(state);
}

}  // namespace Kavrin
