#pragma once

#include "engine/core/object/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A component that can be switched off and takes part in the frame. What a hook throws is logged, and the frame
/// goes on.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// The routine ends when the object is deactivated or this is destroyed, not when this is disabled. On an inactive
    /// object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Runs `OnValidate`, as after a field was changed from outside.
    void Validate() { OnValidate(); }

    /// Behaviours with a lower number are updated first.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// The creation hook: once, enabled or not, when the object is first active. All fields are loaded by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDrawGizmos() {}
    virtual void OnDisable() {}
    /// Only after `Awake` has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnValidate() {}

    /// On an active object: it, or one above it, got another parent.
    virtual void OnTransformParentChanged() {}
    /// On an active object: a child came, left or changed place.
    virtual void OnTransformChildrenChanged() {}

    void TearDown() override;

private:
    friend class FrameLoop;
    friend class Hierarchy;

    /// Runs the hooks that bring the behaviour in line with its own flag and its object's.
    void Refresh();
    void Run(void (Behaviour::*hook)());
    void End();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_InAwake = false;
    bool m_Ended = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Listed = false;  // in the frame loop
    bool m_HasRoutines = false;
};

}  // namespace Engine
