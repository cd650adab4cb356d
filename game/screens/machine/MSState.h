#pragma once

#include <vector>

#include "engine/core/reflection/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "game/screens/machine/MSSBehaviour.h"
#include "game/screens/machine/MSTransition.h"

namespace Quorvel::ZR2024 {

/// One state of a screen's graph: its ways out, in priority order, and the behaviours that run while it is current.
/// Behaviours that are gone are passed over. Main thread only.
class MSState : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MSState>& type);

    bool IsStarted() const { return m_IsStarted; }

    void InitQv();
    void PreStartQv();
    void StartQv();
    void UpdateQv();
    void LateUpdateQv();
    void TransitionUpdateQv();
    void StopQv();
    void PostStopQv();
    void PauseQv();
    void ResumeQv();
    void ResetFirstSelected();

    /// The first transition that fires now, or none.
    Engine::Ref<MSTransition> GetValidateTransition();
    bool ContainsBehaviourOfType(const Engine::TypeInfo& kind) const;

    std::vector<Engine::Ref<MSTransition>> transitions;
    std::vector<Engine::Ref<MSSBehaviour>> behaviours;

private:
    template <class Hook>
    void Each(Hook hook);

    bool m_IsStarted = false;
};

/// The state that a graph starts in.
class MSFirstState : public MSState {};

}  // namespace Quorvel::ZR2024
