/*
 * Runs a frame as a fixed sequence of phases and keeps the list of behaviours whose hooks those
 * phases call. `Enlist` puts a behaviour in `waiting`, `Admit` moves it to `running` and starts
 * it, and `Delist` only raises a flag that the next `Admit` acts on. Hooks can therefore enable
 * and disable behaviours while `RunOnAll` walks `running`, which changes only inside `Admit`.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/memory/Heap.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct UpdateList {
    std::vector<Ref<Behaviour>> running;  // by execution order, then by the time of enabling
    std::vector<Ref<Behaviour>> waiting;  // enabled since the last admission
    bool anyLeft = false;                 // so that a frame in which nothing stopped does not walk the list
};

}  // namespace

void FrameLoop::Step(double realSeconds) {
    Heap::KeepLargeBlocksApart();
    Time::Advance(realSeconds);
    Frame::Run(FramePhase::Begin);

    Admit();
    // There is no admission inside this loop: a behaviour enabled during a fixed step waits for
    // the `Admit` after the events.
    while (Time::NextFixedStep()) {
        RunOnAll(&Behaviour::FixedUpdate);
        Frame::Run(FramePhase::Physics);
        Routines::Resume(RoutinePhase::FixedStep);
    }

    Frame::Run(FramePhase::Events);
    Admit();
    RunOnAll(&Behaviour::Update);
    Routines::Resume(RoutinePhase::Update);
    Frame::Run(FramePhase::Animation);

    // A behaviour enabled during `Update` is started here and gets its first `LateUpdate` in this
    // frame, but its first `Update` in the next.
    Admit();
    RunOnAll(&Behaviour::LateUpdate);
    // Objects destroyed so far are gone before layout and rendering; the second call below takes
    // those destroyed since.
    ObjectStore::DestroyPending();

    Frame::Run(FramePhase::Layout);
    Frame::Run(FramePhase::Render);
    Routines::Resume(RoutinePhase::EndOfFrame);
    Frame::Run(FramePhase::End);
    ObjectStore::DestroyPending();
    ObjectStore::FreeDestroyed();
    // A load released while a screen still showed it stays until nothing holds it, and nothing asks again after.
    if (Heap::SettledTrimIsDue()) {
        Assets::UnloadReleasedUnheld();
    }
    Heap::TrimIfRequested();
}

void FrameLoop::RunGui() {
    RunOnAll(&Behaviour::OnGUI);
}

void FrameLoop::RunGizmos() {
    RunOnAll(&Behaviour::OnDrawGizmos);
}

void FrameLoop::SendPause(bool paused) {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour && behaviour->m_Awoken) {
            Log::Guarded([&] { behaviour->OnApplicationPause(paused); }, behaviour);
        }
    }
}

void FrameLoop::SendFocus(bool focused) {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour && behaviour->m_Awoken) {
            Log::Guarded([&] { behaviour->OnApplicationFocus(focused); }, behaviour);
        }
    }
}

void FrameLoop::SendQuit() {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour && behaviour->m_Awoken) {
            behaviour->Run(&Behaviour::OnApplicationQuit);
        }
    }
}

void FrameLoop::Enlist(Behaviour& behaviour) {
    // `m_Listed` stays true while a behaviour is in either list, so disabling and enabling it
    // between two admissions neither duplicates it nor moves it.
    if (!std::exchange(behaviour.m_Listed, true)) {
        ProcessState<UpdateList>().waiting.push_back(&behaviour);
    }
}

void FrameLoop::Delist() {
    ProcessState<UpdateList>().anyLeft = true;
}

void FrameLoop::Admit() {
    UpdateList& list = ProcessState<UpdateList>();
    const auto orderOf = [](const Ref<Behaviour>& each) { return each ? each->ExecutionOrder() : 0; };
    // Clears `m_Listed` as it answers; otherwise `Enlist` would ignore the behaviour when it is
    // enabled again.
    const auto leaves = [](const Ref<Behaviour>& each) {
        if (each && !each->m_Running) {
            each->m_Listed = false;
        }
        return !each || !each->m_Running;
    };

    if (std::exchange(list.anyLeft, false)) {
        std::erase_if(list.running, leaves);
    }
    // A `Start` may enable further behaviours. They land in the emptied `waiting` and are admitted
    // by another round of this same call.
    while (!list.waiting.empty()) {
        std::vector<Ref<Behaviour>> batch = std::exchange(list.waiting, {});
        std::ranges::stable_sort(batch, {}, orderOf);
        for (const Ref<Behaviour>& behaviour : batch) {
            if (leaves(behaviour)) {
                continue;
            }
            list.running.push_back(behaviour);
            // Runs once in a behaviour's life; enabling it again lists it without a second
            // `Start`.
            if (!std::exchange(behaviour->m_Started, true)) {
                behaviour->Run(&Behaviour::Start);
            }
        }
        // Stable, so equals keep the order of enabling: a newcomer of order 0 joining orders 0 and
        // 5 goes between them.
        std::ranges::stable_sort(list.running, {}, orderOf);
    }
}

void FrameLoop::RunOnAll(void (Behaviour::*hook)()) {
    for (const Ref<Behaviour>& each : ProcessState<UpdateList>().running) {
        // An earlier hook of this pass may have destroyed or stopped the behaviour.
        if (Behaviour* behaviour = each.Get(); behaviour != nullptr && behaviour->m_Running) {
            behaviour->Run(hook);
        }
    }
}

}  // namespace Engine
