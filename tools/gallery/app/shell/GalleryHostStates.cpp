#include "tools/gallery/app/shell/GalleryHostStates.h"

#include "app/backstack/BackButtonManager.h"
#include "app/banner/NotificationMenuRenderer.h"
#include "app/menus/SideMenuRenderer.h"
#include "app/states/AppStateKeys.h"
#include "app/states/ControlRegistry.h"
#include "engine/content/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/MobileMain.h"
#include "framework/scene/Finder.h"
#include "tools/gallery/engine/menu/WayOut.h"

namespace Gallery {

SideMenuHostState::SideMenuHostState() : MenuState(QBGame::EAppState::MainMenu) {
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

BannerHostState::BannerHostState(Engine::Ref<ZADidaz::AdvancedFSM::FSM> application)
    : m_Application(std::move(application)) {}

void BannerHostState::OnPrefabLoaded(const std::string& name) {
    TestNotificationsState::OnPrefabLoaded(name);
    LoadSubPrefab("QBPrefabs/NotificationBanner");
}

void BannerHostState::OnSubPrefabLoaded(Engine::GameObject& subObject, const std::string& /*name*/) {
    // The banner is loaded once the screen's own controls are hooked up, so its close button and its content would
    // reach no one: they are hooked up here.
    if (m_RegisterUI) {
        m_RegisterUI->RegisterUICallback(&subObject, true);
    }
    AddStateRenderer<QBGame::NotificationMenuRenderer>(&subObject);
}

bool BannerHostState::OnUIButton(Engine::Button& button) {
    // The header's arrow goes back on the back stack; from the scene's first screen it has nowhere to go, and the app
    // would stay there, so the gallery leads out of the scene.
    const bool nowhereBack = QBGame::BackButtonManager::IsRegisteredStatesEmpty(GetEdition()) &&
                             (Fsm() == nullptr || Fsm()->StateStackCount() <= 1);
    const Engine::Ref<WayOut> out = WayOut::Current();
    if (nowhereBack && out && button.GetGameObject()->Name().find("Back") != std::string::npos) {
        out->Leave();
        return true;
    }
    const bool handled = TestNotificationsState::OnUIButton(button);
    const bool asksForTestScreen = button.GetGameObject()->Name().find("AppState") != std::string::npos;
    if (handled && asksForTestScreen && !ZADidaz::GameGeneric::MobileMain::Fsm() && m_Application) {
        m_Application->SetState(QBGame::AppKey(QBGame::EAppState::TestApp, GetEdition()), FSM::EQueue::Push,
                                FSM::EStack::Push);
    }
    return handled;
}

ShortcutTargetState::ShortcutTargetState(QBGame::EAppState screen, std::string title, QBGame::EAppState back)
    : ProjectAppState(QBGame::AppKey(screen, Engine::CreationEdition())), m_Title(std::move(title)), m_Back(back) {
    m_PlayAnimAtEnter = false;
}

void ShortcutTargetState::Enter() {
    const ZADidaz::Finder::TransformRef canvas = ZADidaz::Finder::FindRoot(QBGame::ERoot::Canvas);
    m_GuiPrefab = Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("gallery/shell/ShortcutTarget"));
    m_GuiPrefab->GetTransform()->SetParent(canvas.Get(), false);
    Engine::Ref<Engine::Text> title;
    if (ZADidaz::Finder::FindComponent(title, m_GuiPrefab.Get(), "Title")) {
        title->SetText(m_Title);
    }
    if (m_RegisterUI) {
        m_RegisterUI->RegisterUICallback(m_GuiPrefab.Get(), true);
    }
    // The scene's note speaks of the scene's own screen, and would lie over this one's.
    m_HiddenNote = Engine::GameObject::Find("/Note");
    if (m_HiddenNote) {
        m_HiddenNote->SetActive(false);
    }
    ProjectAppState::Enter();
}

void ShortcutTargetState::Exit() {
    ProjectAppState::Exit();
    UnloadPrefab();
    if (m_HiddenNote) {
        m_HiddenNote->SetActive(true);
        m_HiddenNote = nullptr;
    }
}

bool ShortcutTargetState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    if (button.GetGameObject()->Name() != "ReturnButton") {
        return false;
    }
    // A way back. Where the screen that led here noted itself for the back stack (one that pushed this screen over
    // itself), the app's back uncovers it and spends that note, so that its own arrow then leads out of the scene.
    if (!QBGame::BackButtonManager::IsRegisteredStatesEmpty(GetEdition())) {
        Back({});
        return true;
    }
    CloseImmediate([this] {
        if (Fsm() != nullptr) {
            Fsm()->SetState(Key(m_Back), FSM::EQueue::Clear, FSM::EStack::Clear);
        }
    });
    return true;
}

}  // namespace Gallery
