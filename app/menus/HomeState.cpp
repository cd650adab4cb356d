/*
 * Keeps Home in step with the edition's online flag and starts the ways out of it. Enter shows the
 * prefab, whose controls OnPrefabLoaded looks up; InitHomeScreen then sets the look and
 * TriggerEnterAnimation the motion. Later connection changes come back through InitHomeScreen,
 * while the switch works the other way, from OnUIToggle to the flag. The bar slides in after a
 * delay, and m_BarSlideIns with m_BarSlideInWaits lets a button that leaves Home call that slide
 * off.
 */
#include "app/menus/HomeState.h"

#include "app/backstack/RegisteredState.h"
#include "app/edition/GameManagerApp.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "app/states/ControlRegistry.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"
#include "online/save/GameSaveManagerApp.h"
#include "online/signin/PlayfabManager.h"

namespace QBGame {
namespace {

const StateRegistration c_HomeStateRegistration(EAppState::Home, [] { return ZADidaz::MakeQBObject<HomeState>(); });

// The build's revision label: the app's version until the build stamps one.
const std::string c_Revision = "local";

bool HomeNameHas(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

HomeState::HomeState() : MenuState(EAppState::Home) {}

// The bar is initialized before MenuState::Enter, which fetches its instance and wires it to this
// screen; the other way round, a first entry could find no bar. The first look is set directly
// from the current flag, without waiting for a connection change.
void HomeState::Enter() {
    ShowPrefab();
    BottomMenuUI::Initialize();
    MenuState::Enter();
    InitHomeScreen(GameManagerApp::IsOnlineMode(GetEdition()));
    TriggerEnterAnimation();
    GameManagerApp::OnConnectionChange(GetEdition()).Subscribe(this, &HomeState::InitHomeScreen);
    // The flag is set as soon as the pop-up is asked for, not when it is answered, so the player's
    // choice has no effect on later entries.
    if (GetEdition() == Engine::Edition::ZR2025 && !MainSave::KAVRINPopupClosedHome()) {
        ShowPromotionPopup();
        MainSave::SetKAVRINPopupClosedHome(true);
    }
}

// The subscription goes first, so that a connection change no longer reaches InitHomeScreen while
// the screen is taken down.
void HomeState::Exit() {
    GameManagerApp::OnConnectionChange(GetEdition()).UnsubscribeAll(this);
    MenuState::Exit();
    HidePrefab();
}

void HomeState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    Engine::GameObject* ui = m_GuiPrefab.Get();
    if (ZADidaz::Finder::FindComponent(m_ConnectionToggle, ui, "ConnectionToggle")) {
        m_ConnectionToggle->GetGameObject()->SetActive(Main::IsDebug());
        // The screen registered its controls while the switch was still hidden, and only shown toggles are taken.
        if (Main::IsDebug() && GetRegisterUI()) {
            GetRegisterUI()->RegisterUICallback(m_ConnectionToggle->GetGameObject(), false);
        }
    }
    if (ZADidaz::Finder::FindComponent(m_HomeLayoutAnimator, ui, "Layout")) {
        m_StartSingButton = ZADidaz::Finder::FindTransform(m_HomeLayoutAnimator->GetGameObject(), "StartSingButton");
    }
    ZADidaz::Finder::FindSceneObject(m_OfflineInfo, ui, "OfflineInfo");
    ZADidaz::Finder::FindSceneObject(m_BlankSpace, ui, "BlankSpace");
    ZADidaz::Finder::FindComponent(m_UserName, ui, "UserName");
    if (ZADidaz::Finder::FindComponent(m_LinkAccountButtonAnimation, ui, "LinkAccountButtonAnimation")) {
        Engine::Transform* node = m_LinkAccountButtonAnimation->GetTransform();
        const Engine::RectTransform* rect = Engine::RectTransform::Of(node);
        const Engine::RectTransform* parent = node->Parent() ? Engine::RectTransform::Of(node->Parent()) : nullptr;
        // Half the width difference, negative when the button is narrower than its parent: 300 in
        // a parent of 1100 gives (300 - 1100) * 0.5 = -400. Without both rects the animator keeps
        // the scale it has.
        if (rect != nullptr && parent != nullptr) {
            m_LinkAccountButtonAnimation->SetPosXAnimScale((rect->Size().x - parent->Size().x) * 0.5f);
        }
    }
    Engine::Ref<Engine::Text> debugInfo;
    if (ZADidaz::Finder::FindComponent(debugInfo, ui, "DebugInfo", Main::IsDebug())) {
        const char* prefix =
            GetEdition() == Engine::Edition::ZR2024 ? "Infos - ZR2024 Version: " : "Infos - ZR2025 Version: ";
        debugInfo->SetText(prefix + Engine::Device::Profile().Version + " \nRevision: " + c_Revision);
    }
}

// May run again at each change, since it only sets states from the flag and m_InfoClosed. Note and
// blank space swap: offline with the note not yet closed shows the note, and the other cases show
// the blank space.
void HomeState::InitHomeScreen(bool isConnected) {
    if (m_OfflineInfo && m_BlankSpace) {
        const bool noteShown = !isConnected && !m_InfoClosed;
        m_OfflineInfo->SetActive(noteShown);
        m_BlankSpace->SetActive(!noteShown);
    }
    if (m_LinkAccountButtonAnimation) {
        m_LinkAccountButtonAnimation->GetGameObject()->SetActive(!isConnected);
    }
    if (m_ConnectionToggle) {
        m_ConnectionToggle->SetIsOnWithoutNotify(isConnected);
    }
    if (m_UserName && !isConnected) {
        m_UserName->SetText(std::string());
    } else if (m_UserName) {
        // Without a name, as in the 2024 line before its profiles load, the label keeps its last
        // text.
        if (const std::optional<std::string> name = PlayerName()) {
            m_UserName->SetText(*name);
        }
    }
}

void HomeState::InitConnectedScreen() {
    InitHomeScreen(true);
}

void HomeState::TriggerEnterAnimation() {
    const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(GetEdition());
    // Only a bar that is slid out gets the slide-in, and only then does "Enter" play; with the bar
    // in place just the glow starts.
    if (bar && bar->IsClosed()) {
        BottomMenuUI::ResetPosition();
        if (m_StartSingButton) {
            m_StartSingButton->SetLocalScale(Engine::Vector3(1.0f));
        }
        // The callback holds a copy of this number. If it holds 1 and the counter has moved on to
        // 2 when the 0.25 seconds are over, it returns without touching the bar, so an outdated
        // wait cannot slide it in.
        const unsigned slideIn = ++m_BarSlideIns;
        m_BarSlideInWaits = true;
        ZADidaz::CoroutineManager::Delay(
            0.25f,
            [this, slideIn] {
                if (slideIn != m_BarSlideIns) {
                    return;
                }
                m_BarSlideInWaits = false;
                BottomMenuUI::AnimateMenu(false);
            },
            this);
        AnimActivator::PlayAnimations(m_GuiPrefab.Get(), "Enter", false);
    }
    AnimActivator::PlayAnimations(m_GuiPrefab.Get(), "GlowAnimation", false);
    // Playing an animator shows its object, the link button's too; online it stays hidden.
    if (m_LinkAccountButtonAnimation && GameManagerApp::IsOnlineMode(GetEdition())) {
        m_LinkAccountButtonAnimation->GetGameObject()->SetActive(false);
    }
}

// The base routes come first, so a tab or "TopMenu" is taken before these names are tried. The
// names here match on any part of the object's name.
bool HomeState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (HomeNameHas(name, "StartSing")) {
        KeepBarOut();
        PlayLockedAnimations("Enter", true, [this] { RequestState(EAppState::LitenetAutoConnection); });
        return true;
    }
    // KeepBarOut acts only on a waiting slide-in, so the bar is also sent out here for when it
    // already stands in.
    if (HomeNameHas(name, "LinkAccount")) {
        KeepBarOut();
        BottomMenuUI::AnimateMenu(true);
        PlayLockedAnimations("Enter", true, [this] { RequestState(EAppState::PlayfabSyncTutorial); });
        return true;
    }
    if (HomeNameHas(name, "CloseNote")) {
        AnimActivator::PlayAnimations(m_GuiPrefab.Get(), "CloseInfo", false, [this] {
            if (m_OfflineInfo) {
                m_OfflineInfo->SetActive(false);
            }
            if (m_BlankSpace) {
                m_BlankSpace->SetActive(true);
            }
            m_InfoClosed = true;
        });
        return true;
    }
    if (HomeNameHas(name, "HomeMenu")) {
        // Paired with BackToFront, which sets it to true again when Home is uncovered.
        SetShouldRegister(false);
        RequestState(EAppState::HomeMenuPopup);
        return true;
    }
    return false;
}

// Raising the counter is what cancels the wait: the callback's number no longer matches. With
// nothing waiting, the bar is left as it is.
void HomeState::KeepBarOut() {
    if (!m_BarSlideInWaits) {
        return;
    }
    // The bar stands in, put back in place for its slide, while it still counts as slid out.
    ++m_BarSlideIns;
    m_BarSlideInWaits = false;
    BottomMenuUI::AnimateMenu(true);
}

bool HomeState::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    if (MenuState::OnUIToggle(toggle, isOn)) {
        return true;
    }
    if (!HomeNameHas(toggle.GetGameObject()->Name(), "Connection")) {
        return false;
    }
    const Engine::Edition edition = GetEdition();
    if (edition == Engine::Edition::ZR2025) {
        // A save that was written counts as loaded: it is still the player's.
        const bool notLoaded = !Quorvel::GameSaveManager::IsLoaded(edition);
        if (notLoaded && !GameManagerApp::IsOnlineMode(edition)) {
            Engine::Log::Info("QB_OnUIToggle : is not connected to playfab");
            // The online screens then have the packaged sample save to show.
            if (auto* store =
                    dynamic_cast<Quorvel::GameSaveManagerApp*>(&Quorvel::GameSaveManager::Instance(edition))) {
                store->LoadDefaultSave();
            }
        } else {
            Engine::Log::Info("QB_OnUIToggle : is connected to playfab");
        }
        if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::Instance(edition)) {
            // notLoaded was read before the sample save was loaded, so that load does not unblock
            // the connection. Only switching on with a loaded save gives false; on without one
            // gives false || true = true.
            manager->BlockConnection = !isOn || notLoaded;
        }
    }
    GameManagerApp::SetIsOnlineMode(edition, isOn);
    return true;
}

// This message repeats the look and motion of Enter without a new entry; other references get only
// the base handling.
void HomeState::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) {
    MenuState::ReceiveData(reference, args);
    if (reference.ToString() == "InitHomeScreen") {
        InitHomeScreen(GameManagerApp::IsOnlineMode(GetEdition()));
        TriggerEnterAnimation();
    }
}

void HomeState::BackToFront() {
    MenuState::BackToFront();
    SetShouldRegister(true);
}

}  // namespace QBGame
