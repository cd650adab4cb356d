#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The help hub: one control for each topic, the app's description and the pairing tutorial. It slides the bottom
/// bar in when it is shown and out before it moves on. Main thread only.
class TutorialState : public MenuState {
public:
    TutorialState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

protected:
    void OnPrefabLoaded(const std::string& name) override;
    void BackToFront() override;

private:
    Engine::Ref<Engine::Button> m_BackButton;
};

}  // namespace QBGame
