#pragma once

#include "app/states/AppStateKeys.h"
#include "app/states/comp/StateRenderer.h"
#include "framework/fsm/FSM.h"

namespace Engine {
class RectTransform;
}

namespace QBGame {

/// A side menu that a screen may attach to a part of its UI object: it slides in and out with "OpenClose", darkens
/// the rest of the screen with a background button that closes it, and offers shortcuts to nine screens. Its open
/// state and width are shared by the edition's side menus, so one left open is closed on the next screen. No screen
/// of the app attaches it. Main thread only.
class SideMenuRenderer : public StateRenderer {
public:
    bool OnUIButton(Engine::Button& button) override;

    void InitializeSideMenu();
    void SetSideMenuSize(float width);
    /// The avatar and statistics shortcuts take taps only online.
    void InitButtons(bool isConnected);
    void OpenMenu();
    void CloseMenu();
    void CloseMenuInBackground();
    void SetStateInternal(EAppState state, ZADidaz::AdvancedFSM::FSM::EQueue queue,
                          ZADidaz::AdvancedFSM::FSM::EStack stack, ZADidaz::AdvancedFSM::FSM::EExit exit,
                          bool pushOnTop);

    static bool IsOpen(Engine::Edition edition);
    static float MenuWidth(Engine::Edition edition);

protected:
    void OnSetRoot() override;
    void OnSetQBActive(QBObject* affectedObject) override;

private:
    void DeactivateBackgroundButton();
    void ActivateBackgroundButtonRaycastTarget();
    void SetBackgroundRaycastTarget(bool on);

    Engine::Ref<Engine::RectTransform> m_SideMenu;
    Engine::Ref<Engine::GameObject> m_BackgroundButton;
    Engine::Ref<Engine::Button> m_AvatarBtn;
    Engine::Ref<Engine::Button> m_StatsBtn;
};

}  // namespace QBGame
