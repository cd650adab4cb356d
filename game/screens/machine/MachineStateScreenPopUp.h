#pragma once

#include "game/popups/zr2024/PopUp.h"
#include "game/screens/machine/MSState.h"

namespace Quorvel::ZR2024 {

/// A 2024 pop-up whose flow is a state graph in its layout, as on the machine-state screen: the first state is
/// pre-started when the pop-up is created and started each time the pop-up starts. It has no late step, and a running
/// transition does not update its state. Main thread only.
class MachineStateScreenPopUp : public PopUp {
public:
    static void Describe(Engine::TypeBuilder<MachineStateScreenPopUp>& type);

    void StartScene() override;
    void PauseScene() override;
    void ResumeScene() override;
    void OnTransitionEnd();

    Engine::Ref<MSState> firstState;
    Engine::Ref<MSState> currentState;
    Engine::Ref<MSTransition> currentTransition;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quorvel::ZR2024
