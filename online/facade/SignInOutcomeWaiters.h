#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Quorvel {

/// Callers that asked to sign in while a sign-in was already past its login and still patching. They get that
/// sign-in's outcome, once, instead of its half-made session: `Success` or `Failure`, as it ends. Main thread only.
template <class Success, class Failure>
class SignInOutcomeWaiters {
public:
    using OnSuccess = std::function<void(const Success&)>;
    using OnFailure = std::function<void(const Failure&)>;

    void Add(OnSuccess onSuccess, OnFailure onFailure) {
        m_Waiting.push_back({std::move(onSuccess), std::move(onFailure)});
    }

    bool Empty() const { return m_Waiting.empty(); }

    /// Handlers may ask to sign in again: those are kept for the next outcome.
    void Succeed(const Success& result) {
        for (const Waiter& waiter : Take()) {
            if (waiter.onSuccess) {
                waiter.onSuccess(result);
            }
        }
    }

    void Fail(const Failure& error) {
        for (const Waiter& waiter : Take()) {
            if (waiter.onFailure) {
                waiter.onFailure(error);
            }
        }
    }

private:
    struct Waiter {
        OnSuccess onSuccess;
        OnFailure onFailure;
    };

    std::vector<Waiter> Take() { return std::exchange(m_Waiting, {}); }

    std::vector<Waiter> m_Waiting;
};

}  // namespace Quorvel
