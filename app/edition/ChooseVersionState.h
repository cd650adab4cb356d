#pragma once

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// The edition chooser, first state of the application machine. With an edition saved it closes at once and starts
/// that edition; otherwise it shows the two editions and waits for a button whose name holds "ZR2024" or "ZR2025".
/// Its layout is common to both editions. Main thread only.
class ChooseVersionState : public ProjectAppState {
public:
    ChooseVersionState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
