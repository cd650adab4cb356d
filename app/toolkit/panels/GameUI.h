#pragma once

#include "app/toolkit/panels/BaseUI.h"

namespace QBGame::UI {

/// The in-game UI root of the template: hidden in the menu map, shown in a level.
class GameUI : public BaseUI {
public:
    static void Describe(Engine::TypeBuilder<GameUI>& type);

    virtual void OnGameEnd(int /*gameEnd*/) {}
    virtual void OnSetCurrentLevel() {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QBGame::UI
