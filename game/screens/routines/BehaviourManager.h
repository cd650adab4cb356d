#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/screens/routines/WaitForFrames.h"

namespace Quorvel {

/// Hosts short routines for code that has no component of its own: each waits once and then calls back. The screen
/// stack uses it to act after a pop-up's timeline has played. One lives below each edition's game manager, which
/// registers it through `InitQv`. The routines end with this component's object, and their callbacks then never run.
/// Main thread only.
class BehaviourManager : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<BehaviourManager>& type);

    /// The registered host of an edition, or null.
    static Engine::Ref<BehaviourManager> Instance(Engine::Edition edition);
    static void SetInstance(Engine::Edition edition, BehaviourManager* manager);

    /// Registers this component as its edition's host.
    void InitQv();

    /// Waits once for `waitFor`, then calls `callback`. Even a wait of 0 seconds calls back in a later frame.
    Engine::RoutineHandle WaitFor(Callback callback, Engine::Wait waitFor);
    Engine::RoutineHandle WaitFor(Callback callback, WaitForFrames waitFor);
    /// The same routines, not started.
    static Engine::Routine WaitForCoroutine(Callback callback, Engine::Wait waitFor);
    static Engine::Routine WaitForCoroutine(Callback callback, WaitForFrames waitFor);

    /// After more than `timeout` milliseconds of real time: `callback` when `waitUntil` is set or `timeout` is below
    /// 1, else `timeoutFunc`. With `waitUntil` false and `timeout` below 1 it waits until its host ends.
    Engine::RoutineHandle WaitUntil(Callback callback, bool waitUntil, std::int64_t timeout, Callback timeoutFunc);
    static Engine::Routine WaitUntilCoroutine(Callback callback, bool waitUntil, std::int64_t timeout,
                                              Callback timeoutFunc);
};

}  // namespace Quorvel
