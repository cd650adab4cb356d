#pragma once

#include <functional>

#include "engine/core/object/Routine.h"
#include "framework/managers/QBBehaviourManager.h"

namespace ZADidaz {

/// Runs routines and delayed calls for code that is no behaviour, all on one object under "CoreSystems".
///
/// A Scene routine is stopped when a scene is unloaded, unless its owner lives on. The owner, a behaviour or a plain
/// object, does not stop the routine by dying: it only keeps `done` from being called. A stopped routine never calls
/// `done`. Main thread only.
class CoroutineManager : public QBBehaviourManager<CoroutineManager> {
public:
    enum class ECoroutinePersistanceMode { Scene, Persistent };

    using Done = std::function<void()>;

    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine, Done done = {},
                                                const Engine::Owner* owner = nullptr,
                                                ECoroutinePersistanceMode mode = ECoroutinePersistanceMode::Scene);

    /// With nothing to wait for, these three call `done` before they return.
    static void Delay(float seconds, Done done, const Engine::Owner* owner = nullptr,
                      ECoroutinePersistanceMode mode = ECoroutinePersistanceMode::Scene);
    static void DelayRealtime(float seconds, Done done, const Engine::Owner* owner = nullptr,
                              ECoroutinePersistanceMode mode = ECoroutinePersistanceMode::Scene);
    static void DelayFrames(int frames, Done done, const Engine::Owner* owner = nullptr,
                            ECoroutinePersistanceMode mode = ECoroutinePersistanceMode::Scene);
    static void DelayOneFrame(Done done, const Engine::Owner* owner = nullptr,
                              ECoroutinePersistanceMode mode = ECoroutinePersistanceMode::Scene);

    /// Ignores a handle that has ended or was not started here.
    static void StopCoroutine(const Engine::RoutineHandle& handle);
    /// Spares the Scene routines whose owner still exists.
    static void StopAllCoroutines(ECoroutinePersistanceMode mode);
    static void StopAllCoroutines();
    static int RunningCount();

    /// The behaviour's own operations: no lifetime, owner or completion is recorded.
    Engine::RoutineHandle BaseStartCoroutine(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void BaseStopCoroutine(const Engine::RoutineHandle& handle) { StopRoutine(handle); }

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace ZADidaz
