#pragma once

#include <string>

#include "app/banner/TestNotificationsState.h"
#include "app/menus/MenuState.h"
#include "app/menus/SideMenuRenderer.h"

namespace Gallery {

/// A menu screen that shows the side menu layout and lets a `SideMenuRenderer` drive it.
class SideMenuHostState : public QBGame::MenuState {
public:
    SideMenuHostState();

    void Enter() override;
    void Exit() override;

private:
    std::shared_ptr<QBGame::SideMenuRenderer> m_SideMenu;
};

/// The notification test screen with the banner over it, driven by a `NotificationMenuRenderer`. The screen pushes
/// the test screen on the app's machine; the gallery runs no app, so the machine that it is given stands in for that
/// one.
class BannerHostState : public QBGame::TestNotificationsState {
public:
    explicit BannerHostState(Engine::Ref<ZADidaz::AdvancedFSM::FSM> application);

protected:
    void OnPrefabLoaded(const std::string& name) override;
    void OnSubPrefabLoaded(Engine::GameObject& subObject, const std::string& name) override;
    bool OnUIButton(Engine::Button& button) override;

private:
    Engine::Ref<ZADidaz::AdvancedFSM::FSM> m_Application;
};

/// A screen that the shell's parts lead to and that the gallery does not run: it is registered under the screen's
/// key, so that the machine's change goes through as in the app, names the screen, and its "ReturnButton" goes back to
/// the screen of the scene.
class ShortcutTargetState : public QBGame::ProjectAppState {
public:
    ShortcutTargetState(QBGame::EAppState screen, std::string title, QBGame::EAppState back);

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

private:
    std::string m_Title;
    QBGame::EAppState m_Back;
    Engine::Ref<Engine::GameObject> m_HiddenNote;  // the scene's note, hidden while this screen shows
};

}  // namespace Gallery
