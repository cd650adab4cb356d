#pragma once

#include "app/menus/MenuState.h"

namespace Engine {
class Toggle;
}

namespace QBGame {

/// The game template's settings pop-up over its main menu: sound and vibration switches, a progression reset and the
/// legal pages. Its UI object exists only while it is shown. Main thread only.
class SettingsState : public MenuState {
public:
    SettingsState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
    bool OnUIToggle(Engine::Toggle& toggle, bool isOn) override;

    void SetSoundFromSave();
    void SetVibrateFromSave();
    void ResetSave();

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    Engine::Ref<Engine::Toggle> m_SoundToggle;
    Engine::Ref<Engine::Toggle> m_VibrateToggle;
};

}  // namespace QBGame
