#include "tools/gallery/app/shell/ScreenScene.h"

#include "app/menus/CreditsState.h"
#include "app/popups/InfoPopUp.h"
#include "app/popups/LosePopUp.h"
#include "app/popups/PauseState.h"
#include "app/popups/PlayfabConnectionState.h"
#include "app/popups/RateGamePopUp.h"
#include "app/popups/TestAppState.h"
#include "app/popups/WinPopUp.h"
#include "app/states/AppStateKeys.h"
#include "app/toolkit/setup/ToolkitSetup.h"
#include "engine/content/Assets.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/scene/Finder.h"
#include "tools/gallery/app/shell/GalleryHostStates.h"

namespace Gallery {
namespace {

const Engine::Registered<ScreenScene> c_ScreenSceneType;

using ZADidaz::MakeQBObject;
using ZADidaz::AdvancedFSM::FSMState;

}  // namespace

void ScreenScene::Describe(Engine::TypeBuilder<ScreenScene>& type) {
    type.Field("screen", &ScreenScene::m_Screen);
}

void ScreenScene::Awake() {
    QBBehaviour::Awake();
    QBGame::InstallToolkit();
    // The app sets the layouts' edition folder when an edition is chosen; here the gallery's edition decides.
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(GetEdition())));
    ZADidaz::Finder::AddRoot(QBGame::ERoot::Canvas, GetTransform());
}

void ScreenScene::Start() {
    QBBehaviour::Start();
    Open();
}

void ScreenScene::Open() {
    // The screens belong to the edition that the gallery shows.
    const Engine::EditionScope scope(GetEdition());
    m_Machine = MakeQBObject<ZADidaz::AdvancedFSM::FSM>(std::string("Gallery"), std::string("Gallery"));
    m_Machine->Initialize();
    if (m_Screen == "SideMenu") {
        StartSideMenu();
        return;
    }
    if (m_Screen == "Banner" || m_Screen == "TestApp") {
        StartTestScreens();
        return;
    }
    std::shared_ptr<FSMState> first;
    if (m_Screen == "Credits") {
        first = MakeQBObject<QBGame::CreditsState>();
    } else if (m_Screen == "Pause") {
        first = MakeQBObject<QBGame::PauseState>();
    } else if (m_Screen == "PlayfabConnection") {
        // The gallery has no backend: the pop-up shows a phone without a network, which it leaves at once.
        Engine::Device::Profile().Reachability = Engine::NetworkReachability::NotReachable;
        first = MakeQBObject<QBGame::PlayfabConnectionState>();
    }
    if (first) {
        m_Machine->RegisterState(first);
        m_Machine->SetState(first->Reference());
        return;
    }
    if (m_Screen == "Info") {
        // No flow of the app registers it; its messages show it, as the pooled pop-ups' do.
        const auto info = MakeQBObject<QBGame::InfoPopUp>();
        m_Machine->RegisterState(info);
        info->ReceiveData(std::string("DebugInfo"), {ZADidaz::Value(std::string("Build 2.4.1")), ZADidaz::Value()});
        info->ReceiveData(std::string("Info"),
                          {ZADidaz::Value(std::string("Your console is up to date.")), ZADidaz::Value()});
        return;
    }
    m_Machine->RegisterState(MakeQBObject<QBGame::RateGamePopUp>());
    m_Machine->RegisterState(MakeQBObject<QBGame::WinPopUp>());
    m_Machine->RegisterState(MakeQBObject<QBGame::LosePopUp>());
    if (m_Screen == "RateGame") {
        QBGame::RateGamePopUp::PopUp();
    } else if (m_Screen == "Win") {
        QBGame::WinPopUp::PopUp([] {}, [] {}, [] {});
    } else if (m_Screen == "Lose") {
        QBGame::LosePopUp::PopUp([] {}, [] {});
    } else {
        Engine::Log::Error("ScreenScene has no screen named " + m_Screen);
    }
}

void ScreenScene::StartSideMenu() {
    // Each shortcut of the side menu asks the screen's machine for its screen.
    using QBGame::EAppState;
    const auto host = MakeQBObject<SideMenuHostState>();
    const std::pair<EAppState, const char*> targets[] = {
        {EAppState::SettingsScreen, "Settings"},
        {EAppState::Home, "Home"},
        {EAppState::AvatarCustomizationProfiles, "My avatar"},
        {EAppState::Playlists, "My playlists"},
        {EAppState::Stats, "My stats"},
        {EAppState::ClipGallery, "Clips"},
        {EAppState::Store, "Store"},
        {EAppState::Tutorial, "Tutorial"},
        {EAppState::TestNotifications, "Notifications test"},
    };
    for (const auto& [screen, title] : targets) {
        m_Machine->RegisterState(MakeQBObject<ShortcutTargetState>(screen, std::string(title), EAppState::MainMenu));
    }
    m_Machine->RegisterState(host);
    m_Machine->SetState(host->Reference());
}

void ScreenScene::StartTestScreens() {
    // As in the app: the notification test screen is a screen of the game state's sub-machine, and the test screen is
    // pushed over the game state on the machine above it, whose settings button leads to the settings in that
    // sub-machine. A common banner's tap leads to Home, a song's to the console connection.
    using QBGame::EAppState;
    const auto game = MakeQBObject<FSMState>(QBGame::AppKey(EAppState::Game, GetEdition()));
    m_Machine->RegisterState(game);
    const auto screens = MakeQBObject<ZADidaz::AdvancedFSM::FSM>(std::string("Screens"), std::string("Screens"));
    game->PushSubFsm(screens, true);
    const auto banner = MakeQBObject<BannerHostState>(Engine::Ref<ZADidaz::AdvancedFSM::FSM>(m_Machine.get()));
    screens->RegisterState(banner);
    screens->RegisterState(MakeQBObject<ShortcutTargetState>(EAppState::SettingsScreen, std::string("Settings"),
                                                             EAppState::TestNotifications));
    screens->RegisterState(
        MakeQBObject<ShortcutTargetState>(EAppState::Home, std::string("Home"), EAppState::TestNotifications));
    screens->RegisterState(MakeQBObject<ShortcutTargetState>(
        EAppState::LitenetAutoConnection, std::string("Console connection"), EAppState::TestNotifications));
    m_Machine->RegisterState(MakeQBObject<QBGame::TestAppState>());
    m_Machine->SetState(game->Reference());
    screens->SetState(banner->Reference());
    if (m_Screen == "TestApp") {
        m_Machine->SetState(QBGame::AppKey(EAppState::TestApp, GetEdition()), ZADidaz::AdvancedFSM::FSM::EQueue::Push,
                            ZADidaz::AdvancedFSM::FSM::EStack::Push);
    }
}

void ScreenScene::Update() {
    QBBehaviour::Update();
    if (!m_Machine) {
        return;
    }
    m_Machine->Update();
    // A pop-up or a screen that closed leaves the machine empty, and the scene nothing to show but the way to open it
    // again.
    if (m_Machine && m_Machine->TopState() == nullptr && !m_Again) {
        m_Again = Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("gallery/shell/Closed"), GetTransform());
        m_Again->GetComponentInChildren<Engine::Button>()->OnClick.Subscribe(this, [this] { Reopen(); });
    }
}

void ScreenScene::Reopen() {
    Engine::Destroy(m_Again.Get());
    m_Again = nullptr;
    m_Machine->Shutdown();
    m_Machine = nullptr;
    Open();
}

void ScreenScene::OnDestroy() {
    if (m_Again) {
        Engine::Destroy(m_Again.Get());
    }
    if (m_Machine) {
        m_Machine->Shutdown();
        m_Machine = nullptr;
    }
    ZADidaz::Finder::RemoveRoot(QBGame::ERoot::Canvas);
    if (m_Screen == "PlayfabConnection") {
        Engine::Device::Profile().Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    QBBehaviour::OnDestroy();
}

}  // namespace Gallery
