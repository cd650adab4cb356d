/*
 * Keeps a component's hooks in step with its enabled flag and its object's activity. Refresh
 * compares the wanted state with m_Running and runs Awake, OnEnable or OnDisable as needed; End
 * runs the closing hooks once. The flags change before the hooks run, so a hook that calls back in
 * sees the new state.
 */
#include "engine/scene/Behaviour.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
    type.Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled != m_Enabled) {
        m_Enabled = enabled;
        Refresh();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject()->ActiveInHierarchy()) {
        Log::Error(fmt::format("A routine of {} cannot start: its object is inactive", GetType().Name()), this);
        return {};
    }
    // Lets Refresh skip the stop for behaviours that never started a routine.
    m_HasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    Routines::StopAll(this);
}

void Behaviour::Refresh() {
    // A change made inside Awake only sets its flag; the outer call reads that flag further down.
    // If Awake disables the behaviour, neither OnEnable nor OnDisable runs.
    if (GetGameObject() == nullptr || m_InAwake || m_Ended) {
        return;
    }
    if (!m_Awoken && GetGameObject()->ActiveInHierarchy()) {
        // Set before the hook, so an Awake that throws is not run again.
        m_Awoken = true;
        m_InAwake = true;
        Run(&Behaviour::Awake);
        m_InAwake = false;
    }
    if (!GetGameObject()->ActiveInHierarchy() && std::exchange(m_HasRoutines, false)) {
        StopAllRoutines();
    }
    // Worked out after Awake, which may have disabled or ended this or deactivated the object.
    const bool shouldRun = m_Enabled && !m_Ended && GetGameObject()->ActiveInHierarchy();
    if (shouldRun == m_Running) {
        return;
    }
    m_Running = shouldRun;
    if (shouldRun) {
        FrameLoop::Enlist(*this);
    } else {
        FrameLoop::Delist();
    }
    Run(shouldRun ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Run(void (Behaviour::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        Log::Exception(exception, this);
    }
}

void Behaviour::End() {
    if (std::exchange(m_Ended, true)) {
        return;
    }
    if (std::exchange(m_Running, false)) {
        FrameLoop::Delist();
        Run(&Behaviour::OnDisable);
    }
    // An object that was never active has had no Awake, so it gets no OnDestroy either.
    if (m_Awoken) {
        Run(&Behaviour::OnDestroy);
    }
}

void Behaviour::TearDown() {
    End();
    Component::TearDown();
}

}  // namespace Engine
