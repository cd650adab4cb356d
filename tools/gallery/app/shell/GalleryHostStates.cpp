#include "tools/gallery/app/shell/GalleryHostStates.h"

#include "app/banner/NotificationMenuRenderer.h"
#include "app/menus/SideMenuRenderer.h"

namespace Gallery {

SideMenuHostState::SideMenuHostState() : MenuState(QBGame::EAppState::Store) {
    m_PrefabPath = "Menu/";
}

void SideMenuHostState::Enter() {
    LoadPrefab("QBPrefabs/SideMenu");
    MenuState::Enter();
    m_SideMenu = AddStateRenderer<QBGame::SideMenuRenderer>(m_GuiPrefab.Get());
}

void SideMenuHostState::Exit() {
    if (m_SideMenu) {
        RemoveStateRenderer(m_SideMenu);
    }
    MenuState::Exit();
    UnloadPrefab();
}

void BannerHostState::OnPrefabLoaded(const std::string& name) {
    TestNotificationsState::OnPrefabLoaded(name);
    LoadSubPrefab("QBPrefabs/NotificationBanner");
}

void BannerHostState::OnSubPrefabLoaded(Engine::GameObject& subObject, const std::string& /*name*/) {
    AddStateRenderer<QBGame::NotificationMenuRenderer>(&subObject);
}

}  // namespace Gallery
