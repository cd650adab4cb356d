#pragma once

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// A developer screen on the application machine that leads to the companion's settings. Only the notification test
/// screen opens it. Main thread only.
class TestAppState : public ProjectAppState {
public:
    TestAppState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
