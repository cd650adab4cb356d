#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {
class ButtonDisplay;
}

namespace Quorvel::ZR2024 {

/// Work that runs while its state is the current one of a state-graph screen. The state calls the hooks; each is
/// empty here. Pausing remembers the selection and resuming may restore it, through the 2024 stack's event system.
/// Main thread only.
class MSSBehaviour : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MSSBehaviour>& type);

    bool Started() const { return m_Started; }

    virtual void InitQv() {}
    virtual void PreStartQv() {}
    virtual void StartQv() { m_Started = true; }
    virtual void UpdateQv() {}
    virtual void LateUpdateQv() {}
    virtual void TransitionUpdateQv() {}
    virtual void PostStopQv() {}
    virtual void StopQv() { m_Started = false; }
    virtual void PauseQv();
    virtual void ResumeQv();
    virtual void ResetFirstSelected() {}

    /// Shows the button as selected through the animator of its object, with its own transition off, after taking the
    /// look off `firstSelected`.
    void SelectAppButton(ButtonDisplay* btn);
    void ClearSelectedButton();

    Engine::Ref<Engine::GameObject> firstSelected;
    Engine::Ref<Engine::GameObject> lastSelected;
    bool selectLastOnResume = false;

private:
    bool m_Started = false;
};

}  // namespace Quorvel::ZR2024
