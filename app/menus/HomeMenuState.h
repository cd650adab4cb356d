#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The home menu over Home: it leads to the settings and to the help hub. It is never on the back stack, and its UI
/// object exists only while it is shown. Main thread only.
class HomeMenuState : public MenuState {
public:
    HomeMenuState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

protected:
    /// The bar below the sheet takes taps too: its tabs leave Home as the menu's own entries do.
    void OpenTab(EAppState screen) override;

private:
    /// Closes this pop-up, then Home, then asks for the screen.
    void CloseWithHomeTowards(EAppState state);
};

}  // namespace QBGame
