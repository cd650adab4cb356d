/*
 * Runs a screen that refreshes its online and offline panels when the connection changes and turns
 * button and toggle presses, told apart by object name, into actions. Entering shows the prefab
 * and subscribes to the connection event; the load finds the widgets and fills them once. Logging
 * out is the long path: a confirmation, the loading look, the unlink request, then on success the
 * local log-out and a timed return to Home, or on failure an error pop-up whose callback restores
 * the screen. The loading flag and its timer link the request callbacks to the per-frame update.
 */
#include "app/menus/SettingsScreenState.h"

#include "online/push/QBFirebase.h"

#include <algorithm>
#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "app/sheets/LinkRSD.h"
#include "app/sheets/TimeRSD.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"
#include "online/backend/PlayFabError.h"
#include "online/backend/PlayfabWrapper.h"
#include "online/facade/PlayfabInstance.h"
#include "online/signin/PlayfabManager.h"

namespace QBGame {
namespace {

const StateRegistration c_SettingsScreenStateRegistration(EAppState::SettingsScreen,
                                                          [] { return ZADidaz::MakeQBObject<SettingsScreenState>(); });

// Case-sensitive substring match: "LogoutButton" is taken by "Logout", so an object may gain a
// prefix or suffix but must keep the word itself.
bool SettingsNameHas(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

SettingsScreenState::SettingsScreenState() : MenuState(EAppState::SettingsScreen) {}

void SettingsScreenState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    BottomMenuUI::AnimateMenu(true);
    GameManagerApp::OnConnectionChange(GetEdition()).Subscribe(this, &SettingsScreenState::InitSettingsScreen);
    // Shown once: the saved flag is set right after the pop-up is asked for, without waiting for
    // it to be closed, so later visits skip it.
    if (GetEdition() == Engine::Edition::ZR2025 && !MainSave::KAVRINPopupClosedSettings()) {
        ShowPromotionPopup();
        MainSave::SetKAVRINPopupClosedSettings(true);
    }
}

// Mirrors Enter in reverse: the subscription goes first, so no connection change reaches the
// screen once it is hidden.
void SettingsScreenState::Exit() {
    GameManagerApp::OnConnectionChange(GetEdition()).UnsubscribeAll(this);
    MenuState::Exit();
    HidePrefab();
}

void SettingsScreenState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    Engine::GameObject* ui = m_GuiPrefab.Get();
    ZADidaz::Finder::FindSceneObject(m_OnlineSettings, ui, "OnlineSettings");
    ZADidaz::Finder::FindSceneObject(m_OfflineSettings, ui, "OfflineSettings");
    ZADidaz::Finder::FindSceneObject(m_LoadingWheel, ui, "LoadingWheel", false);
    ZADidaz::Finder::FindSceneObject(m_BackButton, ui, "BackButtonCross");
    ZADidaz::Finder::FindComponent(m_PushNotificationToggle, ui, "PushNotificationToggle");
    if (const Engine::Ref<Engine::Text> revision = ZADidaz::Finder::FindComponent<Engine::Text>(ui, "RevisionNumber")) {
        revision->SetText(Engine::Device::Profile().Version);
    }
    // The event reports changes only, so the mode already in force is applied here, once the
    // widgets are known.
    InitSettingsScreen(GameManagerApp::IsOnlineMode(GetEdition()));
}

// Serves both as the event's listener and as a direct call from the load, so each widget is
// checked before use. Offline it stops after switching the panels, because the name and the push
// switch are filled for a connected player only.
void SettingsScreenState::InitSettingsScreen(bool isConnected) {
    if (m_OnlineSettings) {
        m_OnlineSettings->SetActive(isConnected);
    }
    if (m_OfflineSettings) {
        m_OfflineSettings->SetActive(!isConnected);
    }
    if (!isConnected) {
        return;
    }
    if (ZADidaz::Finder::FindComponent(m_UserName, m_GuiPrefab.Get(), "UserName")) {
        // Without a known name the text keeps what it showed before.
        if (const std::optional<std::string> name = PlayerName()) {
            m_UserName->SetText(*name);
        }
    }
    if (m_PushNotificationToggle) {
        // Set without a notification; otherwise showing the stored choice would come back through
        // OnUIToggle and register the topic again.
        m_PushNotificationToggle->SetIsOnWithoutNotify(
            Services::QBFirebase::IsTopicRegistered(Services::ETopic::Count));
    }
}

void SettingsScreenState::FrontUpdate() {
    MenuState::FrontUpdate();
    // Time counts only while a request is out: SetLoading(true) zeroes it, and either answer
    // clears the flag, which freezes the total that OnUnlinkDone reads.
    if (m_IsLoading) {
        m_LoadingTime += Engine::Time::Delta();
    }
}

// The base state gets the press first, and true means handled. Names are tested in order, the
// first match winning. Two of the tests also depend on the edition: "KAVRINLink" is skipped in
// ZR2024 and "KAVRINDescription" everywhere else.
bool SettingsScreenState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (SettingsNameHas(name, "Login")) {
        RequestState(EAppState::PlayfabSyncTutorial);
        return true;
    }
    if (SettingsNameHas(name, "Logout")) {
        Main::YesNoPopUp(
            LocalizationWrapper::GetLocalizedText("SettingsLogoutValidationText"), std::nullopt, std::nullopt,
            [this] { UnlinkDeviceOnPlayfab(EMobileDeviceType::Android); }, [] {}, nullptr, std::nullopt);
        return true;
    }
    const bool is2024 = GetEdition() == Engine::Edition::ZR2024;
    if (!is2024 && SettingsNameHas(name, "KAVRINLink")) {
        StartKAVRINFlow();
        return true;
    }
    if (is2024 && SettingsNameHas(name, "KAVRINDescription")) {
        // Without a links row the press still counts as handled, but no address is opened.
        if (const std::shared_ptr<LinkRSD> links = LinkRSD::Instance()) {
            Engine::Desktop::OpenUrl(links->SettingsKAVRINDescriptionLink);
        }
        return true;
    }
    if (SettingsNameHas(name, "ChangeVersion")) {
        // The change waits one frame after the confirmation, so it does not run inside the
        // pop-up's own callback.
        Main::YesNoPopUp(
            LocalizationWrapper::GetLocalizedText("Settings/ChangeVersionPopup"), std::nullopt, std::nullopt,
            [this] { ZADidaz::CoroutineManager::DelayOneFrame([this] { ChangeVersion(); }, this); }, [] {}, nullptr,
            std::nullopt);
        return true;
    }
    return false;
}

// Goes from this state's machine up to the state that owns it. Without a machine, or under a
// parent that is not a GameAppState, nothing happens.
void SettingsScreenState::ChangeVersion() {
    ZADidaz::AdvancedFSM::FSM* machine = Fsm();
    auto* game = machine != nullptr ? dynamic_cast<GameAppState*>(machine->Parent()) : nullptr;
    if (game != nullptr) {
        game->ChangeAppVersion();
    }
}

bool SettingsScreenState::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    if (MenuState::OnUIToggle(toggle, isOn)) {
        return true;
    }
    if (!SettingsNameHas(toggle.GetGameObject()->Name(), "PushNotificationToggle")) {
        return false;
    }
    Services::QBFirebase::RegisterTopic(isOn, Services::ETopic::Count, GetEdition());
    return true;
}

void SettingsScreenState::UnlinkDeviceOnPlayfab(EMobileDeviceType deviceType) {
    Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition());
    // Leaves before the loading look starts, since no callback would then come to bring the back
    // button back.
    if (facade == nullptr) {
        return;
    }
    SetLoading(true);
    // The callbacks hold a weak pointer, so an answer that arrives after the screen is destroyed
    // does not touch it.
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    const auto onUnlinked = [screen](const auto& /*result*/) {
        if (const auto state = std::dynamic_pointer_cast<SettingsScreenState>(screen.lock())) {
            // The local log-out comes first, so the edition is already offline when OnUnlinkDone
            // later asks for Home.
            state->LocalLogOut();
            state->OnUnlinkDone();
        }
    };
    const auto onFailed = [screen](const Quorvel::Backend::PlayFabError& error) {
        Engine::Log::Info("[Playfab] Mobile synchronization failed: " + error.ErrorMessage);
        const auto state = std::dynamic_pointer_cast<SettingsScreenState>(screen.lock());
        if (!state) {
            return;
        }
        // Only the timer stops here. The wheel stays behind the error pop-up until that pop-up's
        // callback calls SetLoading(false), and the weak pointer is locked again there because the
        // screen may be gone by then.
        state->m_IsLoading = false;
        Main::ErrorPopUp(LocalizationWrapper::GetLocalizedText("LogoutFailureMessage"), std::nullopt, std::nullopt,
                         nullptr, [screen] {
                             if (const auto again = std::dynamic_pointer_cast<SettingsScreenState>(screen.lock())) {
                                 again->SetLoading(false);
                             }
                         });
    };
    if (deviceType == EMobileDeviceType::IOS) {
        facade->UnlinkIOSDevice(onUnlinked, onFailed);
    } else {
        facade->UnlinkAndroidDevice(onUnlinked, onFailed);
    }
}

void SettingsScreenState::OnUnlinkDone() {
    m_IsLoading = false;
    const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
    const float minimum = times ? times->ConnectionWaitingTime : 0.0f;
    // Tops the loading look up to the minimum: with a waiting time of 2 s and 0.5 s already spent,
    // 1.5 s remain; after 3 s the difference is -1 and the clamp makes it 0. A missing sheet
    // counts as a minimum of 0.
    ZADidaz::CoroutineManager::Delay(
        std::max(minimum - m_LoadingTime, 0.0f), [this] { CloseImmediate([this] { RequestState(EAppState::Home); }); },
        this);
}

// Goes offline first, then drops the credentials and the facade's session, and raises the
// manager's event last, so its listeners run after all of that. A manager that does not exist yet
// is not created just to be told.
void SettingsScreenState::LocalLogOut() {
    const Engine::Edition edition = GetEdition();
    GameManagerApp::SetIsOnlineMode(edition, false);
    Quorvel::PlayfabOnline::PlayfabWrapper::ForgetAllCredentials();
    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(edition)) {
        facade->Logout();
    }
    if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(edition)) {
        manager->OnPlayfabLogOut.Raise();
    }
}

// Hides what must go before "MenuFade" starts and shows what must appear from the animation's
// callback, so the back button and the wheel are not up together. Turning on also restarts the
// timer; turning off leaves m_IsLoading alone, which is why the failure path clears it beforehand.
void SettingsScreenState::SetLoading(bool active) {
    if (active) {
        if (m_BackButton) {
            m_BackButton->SetActive(false);
        }
        m_LoadingTime = 0.0f;
        m_IsLoading = true;
    } else if (m_LoadingWheel) {
        m_LoadingWheel->SetActive(false);
    }
    AnimActivator::PlayAnimations(m_GuiPrefab.Get(), "MenuFade", active, [this, active] {
        if (active && m_LoadingWheel) {
            m_LoadingWheel->SetActive(true);
        } else if (!active && m_BackButton) {
            m_BackButton->SetActive(true);
        }
    });
}

}  // namespace QBGame
