#pragma once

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

/// The notification test screen with the banner over it, driven by a `NotificationMenuRenderer`.
class BannerHostState : public QBGame::TestNotificationsState {
protected:
    void OnPrefabLoaded(const std::string& name) override;
    void OnSubPrefabLoaded(Engine::GameObject& subObject, const std::string& name) override;
};

}  // namespace Gallery
