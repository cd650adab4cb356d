/*
 * Runs the pop-up menu over Home and leads from it to other screens. Leaving for another screen
 * closes the pop-up first, then Home, and requests the new state only when both animations have
 * ended.
 */
#include "app/menus/HomeMenuState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_HomeMenuStateRegistration(EAppState::HomeMenuPopup,
                                                    [] { return ZADidaz::MakeQBObject<HomeMenuState>(); });

}  // namespace

HomeMenuState::HomeMenuState() : MenuState(EAppState::HomeMenuPopup) {}

void HomeMenuState::Enter() {
    LoadPrefab();
    MenuState::Enter();
    // Keeps the pop-up itself off the back stack, so going back doesn't reopen it.
    SetShouldRegister(false);
}

void HomeMenuState::Exit() {
    MenuState::Exit();
    UnloadPrefab();
}

bool HomeMenuState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("Close") != std::string::npos) {
        CloseWithAnim(nullptr);
        return true;
    }
    if (name.find("Settings") != std::string::npos) {
        CloseWithHomeTowards(EAppState::SettingsScreen);
        return true;
    }
    if (name.find("Help") != std::string::npos) {
        CloseWithHomeTowards(EAppState::Tutorial);
        return true;
    }
    return false;
}

// Home needs its own path, as the general one would close Home before requesting it.
void HomeMenuState::OpenTab(EAppState screen) {
    if (screen == EAppState::Home) {
        // Home comes back to the front as the only screen.
        CloseWithAnim([this] { CloseScreensUnder(EAppState::Home); });
        return;
    }
    CloseWithHomeTowards(screen);
}

void HomeMenuState::CloseWithHomeTowards(EAppState state) {
    // Both callbacks use this object, so it must outlive the two closing animations.
    CloseWithAnim([this, state] {
        // Null without a machine, without a Home state in it, or when that state is of another
        // type; the new screen is then requested without Home's animation.
        auto* home = Fsm() ? dynamic_cast<GenericAppState*>(Fsm()->GetState(AppStateKey(EAppState::Home))) : nullptr;
        if (home == nullptr) {
            CloseScreensUnder();
            RequestState(state);
            return;
        }
        // Home leaves for the next screen, so it goes on the back stack: the settings' and the help's way back.
        home->SetShouldRegister(true);
        home->CloseWithAnim([this, state] {
            CloseScreensUnder();
            RequestState(state);
        });
    });
}

}  // namespace QBGame
