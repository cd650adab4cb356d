/*
 * Slides a menu panel in and out and turns its shortcut buttons into changes of screen. The first
 * successful measurement in an edition fixes the width that its later menus reuse; each new root
 * then applies that size, sets which buttons respond and closes a menu still marked open. A
 * background button is switched on and off around the slide animation. A shortcut either goes
 * through the state machine or, when a level index is set, reloads with its target left in the
 * exchange values.
 */
#include "app/menus/SideMenuRenderer.h"

#include <array>

#include "app/backstack/BackButtonManager.h"
#include "app/edition/GameManagerApp.h"
#include "app/states/GenericAppState.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/ui/CanvasUtility.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

struct SideMenuStatics {
    bool isOpen = false;
    bool isInitialized = false;
    // Stays 0 until isInitialized turns true.
    float menuWidth = 0.0f;
};

SideMenuStatics& SideMenu(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<SideMenuStatics>>()[edition];
}

struct Shortcut {
    std::string_view Name;
    EAppState Screen;
};

// Tested in this order, the first match winning.
constexpr std::array<Shortcut, 9> c_Shortcuts = {{
    {"SM_Settings", EAppState::SettingsScreen},
    {"SM_Home", EAppState::Home},
    {"SM_MyAvatar", EAppState::AvatarCustomizationProfiles},
    {"SM_MyPlaylists", EAppState::Playlists},
    {"SM_MyStats", EAppState::Stats},
    {"SM_Clips", EAppState::ClipGallery},
    {"SM_Store", EAppState::Store},
    {"SM_MainTutorial", EAppState::Tutorial},
    {"SM_TestNotifications", EAppState::TestNotifications},
}};

// Passes null through, so the caller covers a root without a parent and a parent without a
// rectangle with one check.
Engine::RectTransform* RectOf(Engine::Transform* transform) {
    return transform != nullptr ? Engine::RectTransform::Of(transform) : nullptr;
}

}  // namespace

bool SideMenuRenderer::IsOpen(Engine::Edition edition) {
    return SideMenu(edition).isOpen;
}

float SideMenuRenderer::MenuWidth(Engine::Edition edition) {
    return SideMenu(edition).menuWidth;
}

// The order matters: the panel is found before it is measured, and measured before it is sized.
// The open flag comes last because it may have been left by an earlier screen's menu; CloseMenu
// then plays on this root and clears it.
void SideMenuRenderer::OnSetRoot() {
    StateRenderer::OnSetRoot();
    CanvasUtility::SetSortingOrder(Root(), ECanvasSortingLayer::SideMenu, 0);
    Engine::Ref<Engine::GameObject> menu;
    if (FindGameObject(menu, "Menu")) {
        m_SideMenu = Engine::RectTransform::Of(menu.Get());
    }
    FindComponent(m_AvatarBtn, "SM_MyAvatar");
    FindComponent(m_StatsBtn, "SM_MyStats");
    FindGameObject(m_BackgroundButton, "OpenCloseBackgroundButton", false);
    if (!SideMenu(GetEdition()).isInitialized) {
        InitializeSideMenu();
    }
    SetSideMenuSize(SideMenu(GetEdition()).menuWidth);
    InitButtons(GameManagerApp::IsOnlineMode(GetEdition()));
    if (SideMenu(GetEdition()).isOpen) {
        CloseMenu();
    }
}

// Succeeds once per edition. Without the panel, a parent rectangle or the open/close button it
// returns with isInitialized still false, so the next root tries again.
void SideMenuRenderer::InitializeSideMenu() {
    Engine::Ref<Engine::GameObject> button;
    Engine::RectTransform* parent = RectOf(Root()->GetTransform()->Parent());
    if (!m_SideMenu || parent == nullptr || !FindGameObject(button, "OpenCloseButton")) {
        return;
    }
    const Engine::RectTransform* buttonRect = Engine::RectTransform::Of(button.Get());
    if (buttonRect == nullptr) {
        return;
    }
    // With a panel of 900 and a button of 150, a parent of 1000 is narrower than 1050, so the
    // width becomes 1000 - 150 = 850; a parent of 1200 has room and the panel keeps its 900.
    const float parentWidth = parent->Size().x;
    const float panelWidth = m_SideMenu->Size().x;
    const float buttonWidth = buttonRect->Size().x;
    // The open panel never pushes the open/close button off the screen.
    SideMenu(GetEdition()).menuWidth = parentWidth < panelWidth + buttonWidth ? parentWidth - buttonWidth : panelWidth;
    SideMenu(GetEdition()).isInitialized = true;
}

// A rectangle's size is its anchor span plus its size delta, so the delta is shifted by the
// missing width instead of being overwritten. With a delta of -200 and a size of 800, a width of
// 700 gives -300, whatever the anchors are.
void SideMenuRenderer::SetSideMenuSize(float width) {
    if (!m_SideMenu) {
        return;
    }
    const Engine::Vector2 delta = m_SideMenu->SizeDelta();
    m_SideMenu->SetSizeDelta({delta.x + width - m_SideMenu->Size().x, delta.y});
}

void SideMenuRenderer::InitButtons(bool isConnected) {
    for (Engine::Button* button : {m_AvatarBtn.Get(), m_StatsBtn.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(isConnected);
        }
    }
}

void SideMenuRenderer::SetBackgroundRaycastTarget(bool on) {
    if (!m_BackgroundButton) {
        return;
    }
    if (const Engine::Ref<Engine::Image> image = m_BackgroundButton->GetComponent<Engine::Image>()) {
        image->SetRaycastTarget(on);
    }
}

void SideMenuRenderer::ActivateBackgroundButtonRaycastTarget() {
    SetBackgroundRaycastTarget(true);
}

void SideMenuRenderer::DeactivateBackgroundButton() {
    if (m_BackgroundButton) {
        m_BackgroundButton->SetActive(false);
    }
}

void SideMenuRenderer::OpenMenu() {
    // The screen may drop its renderer before the animation ends, as a shortcut does when it leaves.
    const std::weak_ptr<ZADidaz::QBObject> self = weak_from_this();
    AnimActivator::PlayAnimations(Root(), "OpenClose", false, [self] {
        if (const auto menu = std::static_pointer_cast<SideMenuRenderer>(self.lock())) {
            menu->ActivateBackgroundButtonRaycastTarget();
        }
    });
    // Shown at once, but its raycast target is turned on only by the animation's callback, so
    // after an earlier close it takes no taps during the slide.
    if (m_BackgroundButton) {
        m_BackgroundButton->SetActive(true);
    }
    SideMenu(GetEdition()).isOpen = true;
}

// Stops taps on the background at once and deactivates it from the animation's callback. It leaves
// isOpen as it is, which is how it differs from CloseMenu.
void SideMenuRenderer::CloseMenuInBackground() {
    SetBackgroundRaycastTarget(false);
    const std::weak_ptr<ZADidaz::QBObject> self = weak_from_this();
    AnimActivator::PlayAnimations(Root(), "OpenClose", true, [self] {
        if (const auto menu = std::static_pointer_cast<SideMenuRenderer>(self.lock())) {
            menu->DeactivateBackgroundButton();
        }
    });
}

void SideMenuRenderer::CloseMenu() {
    CloseMenuInBackground();
    SideMenu(GetEdition()).isOpen = false;
}

void SideMenuRenderer::OnSetQBActive(QBObject* affectedObject) {
    StateRenderer::OnSetQBActive(affectedObject);
    // A menu still marked open when its object turns active is slid shut, so the screen comes back
    // with it closed.
    if (QBActive() && SideMenu(GetEdition()).isOpen) {
        CloseMenu();
    }
}

bool SideMenuRenderer::OnUIButton(Engine::Button& button) {
    // Shortcuts act through the parent state; without one no press is handled, not even open and
    // close.
    if (ParentState() == nullptr) {
        return false;
    }
    const std::string& name = button.GetGameObject()->Name();
    for (const Shortcut& shortcut : c_Shortcuts) {
        if (name.find(shortcut.Name) != std::string::npos) {
            using FSM = ZADidaz::AdvancedFSM::FSM;
            SetStateInternal(shortcut.Screen, FSM::EQueue::Clear, FSM::EStack::Clear, FSM::EExit::DoNothing, false);
            return true;
        }
    }
    // Matches both "OpenCloseButton" and "OpenCloseBackgroundButton", so a tap beside the open
    // panel closes it by the same path.
    if (name.find("OpenClose") != std::string::npos) {
        if (SideMenu(GetEdition()).isOpen) {
            CloseMenu();
        } else {
            OpenMenu();
        }
        return true;
    }
    return false;
}

// Leaves for another screen in one of two ways, chosen by the edition's current level index. The
// queue, stack, exit and push arguments matter only for the first, which goes through the state
// machine.
void SideMenuRenderer::SetStateInternal(EAppState state, ZADidaz::AdvancedFSM::FSM::EQueue queue,
                                        ZADidaz::AdvancedFSM::FSM::EStack stack, ZADidaz::AdvancedFSM::FSM::EExit exit,
                                        bool pushOnTop) {
    CloseMenuInBackground();
    GenericAppState* parent = ParentState();
    const Engine::Edition edition = GetEdition();
    if (BackButtonManager::CurrentLevelIndex(edition) == -1) {
        Engine::Ref<GenericAppState> owner = parent;
        // The callback captures values and the parent, not this renderer, which may be gone when
        // the animation ends. The parent and its machine are checked again at that point. isOpen
        // is not cleared on this path, so the next side menu of the edition finds it set and plays
        // its closing slide.
        parent->CloseWithAnim([owner, state, queue, stack, exit, pushOnTop, edition] {
            if (owner && owner->Fsm() != nullptr) {
                owner->Fsm()->SetState(AppKey(state, edition), queue, stack, exit, pushOnTop);
            }
        });
        return;
    }
    // The reload path clears the flag itself, then writes both exchange values before the fade
    // starts: -1 for no level, and the screen to open.
    SideMenu(edition).isOpen = false;
    GenericAppState::WriteValue(AppKey(EStateExchange::LevelToLoad, edition), -1);
    GenericAppState::WriteValue(AppKey(EStateExchange::StateToLoad, edition), state);
    parent->FadeAndReload(nullptr, 0.5f);
}

}  // namespace QBGame
