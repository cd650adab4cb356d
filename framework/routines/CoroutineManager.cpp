/*
 * Wraps each routine so that its completion call follows it, starts it on the manager's single
 * instance and records its handle, mode and owner. The delays are routines that only wait, so they
 * take the same path. The stop functions and the count work on these records, which drop ended
 * routines whenever they are fetched.
 */
#include "framework/routines/CoroutineManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

using EMode = CoroutineManager::ECoroutinePersistanceMode;

const Engine::Registered<CoroutineManager> c_CoroutineManagerType;

struct RoutineRecord {
    Engine::RoutineHandle Handle;
    EMode Mode;
    Engine::Ref<const Engine::Owner> Owner;
};

struct RoutineRecords {
    std::vector<RoutineRecord> Records;
};

/// In order of their start. However a routine has ended, its record goes here.
std::vector<RoutineRecord>& RunningCoroutines() {
    auto& records = Engine::ProcessState<RoutineRecords>().Records;
    std::erase_if(records, [](const RoutineRecord& record) { return !record.Handle.IsRunning(); });
    return records;
}

// Stopping the handle stops this wrapper at its co_await, so the line that calls `done` is never
// reached.
Engine::Routine RunToCompletion(Engine::Routine routine, CoroutineManager::Done done) {
    co_await routine;
    CallIfSet(std::move(done));
}

// Turns a bare wait into a routine, the form that StartCoroutine takes.
Engine::Routine WaitFor(Engine::Wait wait) {
    co_await wait;
}

}  // namespace

Engine::RoutineHandle CoroutineManager::StartCoroutine(Engine::Routine routine, Done done, const Engine::Owner* owner,
                                                       EMode mode) {
    // The routine's first steps may already end its owner.
    const Engine::Ref<const Engine::Owner> ownerHandle = owner;
    if (owner && done) {
        done = Engine::BindToOwner(owner, std::move(done));
    }
    const Engine::RoutineHandle handle = Instance()->StartRoutine(RunToCompletion(std::move(routine), std::move(done)));
    // The list is fetched after the start, since the first steps may themselves start routines and
    // change it. A routine that has already ended is recorded too and goes with the next fetch.
    RunningCoroutines().push_back({handle, mode, ownerHandle});
    return handle;
}

void CoroutineManager::Delay(float seconds, Done done, const Engine::Owner* owner, EMode mode) {
    if (seconds <= 0.0f) {
        CallIfSet(std::move(done));
        return;
    }
    StartCoroutine(WaitFor(Engine::Seconds(seconds)), std::move(done), owner, mode);
}

void CoroutineManager::DelayRealtime(float seconds, Done done, const Engine::Owner* owner, EMode mode) {
    if (seconds <= 0.0f) {
        CallIfSet(std::move(done));
        return;
    }
    StartCoroutine(WaitFor(Engine::RealSeconds(seconds)), std::move(done), owner, mode);
}

void CoroutineManager::DelayFrames(int frames, Done done, const Engine::Owner* owner, EMode mode) {
    if (frames < 1) {
        CallIfSet(std::move(done));
        return;
    }
    StartCoroutine(WaitFor(Engine::Frames(frames)), std::move(done), owner, mode);
}

void CoroutineManager::DelayOneFrame(Done done, const Engine::Owner* owner, EMode mode) {
    DelayFrames(1, std::move(done), owner, mode);
}

void CoroutineManager::StopCoroutine(const Engine::RoutineHandle& handle) {
    const auto& records = RunningCoroutines();
    if (std::ranges::find(records, handle, &RoutineRecord::Handle) != records.end()) {
        handle.Stop();
    }
}

void CoroutineManager::StopAllCoroutines(EMode mode) {
    // The loop runs over a copy, so it stays valid if a stop leads back to RunningCoroutines,
    // which erases from the list.
    for (const RoutineRecord& record : std::vector(RunningCoroutines())) {
        // A Scene routine without an owner, or whose owner is gone, is stopped. Persistent
        // routines are stopped whether or not their owner lives.
        const bool spared = mode == EMode::Scene && record.Owner;
        if (record.Mode == mode && !spared) {
            record.Handle.Stop();
        }
    }
}

void CoroutineManager::StopAllCoroutines() {
    // The list is emptied before the first stop. A routine started while the others are being
    // stopped goes into the new list and keeps running.
    for (const RoutineRecord& record : std::exchange(RunningCoroutines(), {})) {
        record.Handle.Stop();
    }
}

int CoroutineManager::RunningCount() {
    return static_cast<int>(RunningCoroutines().size());
}

void CoroutineManager::Awake() {
    QBBehaviourManager::Awake();
    Engine::Scenes::OnUnloaded().Subscribe(this, [](Engine::Scene&) { StopAllCoroutines(EMode::Scene); });
}

void CoroutineManager::OnApplicationQuit() {
    StopAllCoroutines();
}

}  // namespace ZADidaz
