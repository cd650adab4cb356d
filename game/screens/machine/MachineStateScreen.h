#pragma once

#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/machine/MSState.h"

namespace Quorvel::ZR2024 {

/// A 2024 screen whose flow is a state graph in its scene. Each frame it either updates the current state or runs
/// the one transition that has fired: the old state stops, the next is pre-started, and when the transition ends the
/// old one is post-stopped and the next started. Subclasses set the current state when they start. Main thread
/// only.
class MachineStateScreen : public GameScreen {
public:
    static void Describe(Engine::TypeBuilder<MachineStateScreen>& type);

    void PreAwake(int callCount) override;
    void PauseScene() override;
    void ResumeScene() override;
    void OnTransitionEnd();

    Engine::Ref<MSState> firstState;
    Engine::Ref<MSState> currentState;
    /// The state that the last finished transition left; none before the first.
    Engine::Ref<MSState> lastState;
    Engine::Ref<MSTransition> currentTransition;

protected:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace Quorvel::ZR2024
