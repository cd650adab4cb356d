/*
 * Runs callbacks after a wait, giving callers a shared host for the routines. InitQv registers one
 * host for each edition in process state, where Instance finds it. Each wait moves its callback
 * into a coroutine, which keeps it until the wait is over, and the caller gets the routine's
 * handle.
 */
#include "game/screens/routines/BehaviourManager.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"

namespace Quorvel {
namespace {

const Engine::Registered<BehaviourManager> c_BehaviourManagerType("Quorvel.BehaviourManager");

using Hosts = Engine::PerEdition<Engine::Ref<BehaviourManager>>;

bool CanCall(const BehaviourManager::Callback& callback) {
    return static_cast<bool>(callback);
}

}  // namespace

void BehaviourManager::Describe(Engine::TypeBuilder<BehaviourManager>& type) {
    type.Method("InitQv", &BehaviourManager::InitQv);
}

Engine::Ref<BehaviourManager> BehaviourManager::Instance(Engine::Edition edition) {
    // Null until a host has been set for that edition.
    return Engine::ProcessState<Hosts>()[edition];
}

void BehaviourManager::SetInstance(Engine::Edition edition, BehaviourManager* manager) {
    Engine::ProcessState<Hosts>()[edition] = manager;
}

void BehaviourManager::InitQv() {
    // A later host of the same edition replaces the earlier one.
    SetInstance(GetEdition(), this);
}

Engine::RoutineHandle BehaviourManager::WaitFor(Callback callback, Engine::Wait waitFor) {
    return StartRoutine(WaitForCoroutine(std::move(callback), std::move(waitFor)));
}

Engine::RoutineHandle BehaviourManager::WaitFor(Callback callback, WaitForFrames waitFor) {
    return StartRoutine(WaitForCoroutine(std::move(callback), waitFor));
}

Engine::Routine BehaviourManager::WaitForCoroutine(Callback callback, Engine::Wait waitFor) {
    co_await waitFor;
    if (CanCall(callback)) {
        callback();
    }
}

Engine::Routine BehaviourManager::WaitForCoroutine(Callback callback, WaitForFrames waitFor) {
    // Captured by reference to the coroutine's own copy, so that repeated KeepWaiting calls act on
    // one object.
    co_await Engine::While([&waitFor] { return waitFor.KeepWaiting(); });
    if (CanCall(callback)) {
        callback();
    }
}

Engine::RoutineHandle BehaviourManager::WaitUntil(Callback callback, bool waitUntil, std::int64_t timeout,
                                                  Callback timeoutFunc) {
    return StartRoutine(WaitUntilCoroutine(std::move(callback), waitUntil, timeout, std::move(timeoutFunc)));
}

Engine::Routine BehaviourManager::WaitUntilCoroutine(Callback callback, bool waitUntil, std::int64_t timeout,
                                                     Callback timeoutFunc) {
    const double started = Engine::Time::RealPrecise();
    // The clock's seconds are turned into milliseconds to match timeout. Capturing by reference
    // holds across the wait because the parameters and started live in the coroutine's frame.
    co_await Engine::Until([&] {
        const double elapsed = (Engine::Time::RealPrecise() - started) * 1000.0;
        return (waitUntil || timeout >= 1) && elapsed > static_cast<double>(timeout);
    });
    // With timeout 500, either outcome comes once more than 500 ms have passed: callback if
    // waitUntil is true, timeoutFunc if it is false.
    if (timeout < 1 || waitUntil) {
        if (CanCall(callback)) {
            callback();
        }
    } else if (CanCall(timeoutFunc)) {
        timeoutFunc();
    }
}

}  // namespace Quorvel
