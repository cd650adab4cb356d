#pragma once

#include "app/popups/QBPopUp.h"

namespace QBGame::UI::Components {
class StarsComponent;
}

namespace QBGame::Gameplay {
class CollectablesUI;
}

namespace QBGame {

/// The victory pop-up at the end of a level: next level, retry and back to the menu. Without a registered instance
/// its call runs the first action given, so that the game goes on. A press skips the reveal of the result stars.
/// Main thread only.
class WinPopUp : public QBPopUp {
public:
    WinPopUp();

    static void PopUp(Action onNextLevel, Action onRetry, Action onHome);
    static WinPopUp* Instance(Engine::Edition edition = Engine::CreationEdition());

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
    void OnPopUpButton(EPopUpButton button) override;

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    Engine::Ref<UI::Components::StarsComponent> m_StarComponent;
    Engine::Ref<Gameplay::CollectablesUI> m_CollectablesUI;
};

}  // namespace QBGame
