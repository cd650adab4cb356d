/*
 * Runs the 2024 look editor as a menu screen and stands between its buttons and the exit. A
 * leaving button with unsaved changes raises a question first; the answer saves or discards, sets
 * the validated flag and sends the same button through OnUIButton again a frame later. The save
 * control takes another path: it starts a write, and the screen goes back when the saved event
 * reports success. Both paths share the flags that Enter resets, and the event subscriptions last
 * from Enter to Exit. The avatar and profile managers are looked up at each use because they can
 * be absent.
 */
#include "app/states/customization/AvatarCustomizationDebugState.h"

#include <utility>

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/popups/SaveFailedPopUp.h"
#include "app/states/customization/ButtonNames.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/customization/screens/zr2024/AvatarManagerApp.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "game/input/InputManager.h"
#include "game/save/zr2024/SharedRecords.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame {
namespace {

// Gives the registry a factory for this key; the state object is made when the lambda is called.
const StateRegistration c_AvatarCustomizationDebugStateRegistration(EAppState::AvatarCustomizationDebug, [] {
    return ZADidaz::MakeQBObject<AvatarCustomizationDebugState>();
});

/// The translated name of the title that the renderer stores; empty for a position past its titles.
std::string StoredTitleName(const Quorvel::ZR2024::AvatarRender& render) {
    if (!render.personalizationTitles) {
        return {};
    }
    const auto& titles = render.personalizationTitles->Items();
    const int index = render.StoredTitle();
    // With three titles, positions 0 to 2 pass, while -1 and 3 give the empty name. A missing
    // list, an empty slot or a slot without a value ends the same way, so the caller can set the
    // text without checks.
    if (index < 0 || static_cast<std::size_t>(index) >= titles.size() || !titles[index]) {
        return {};
    }
    const std::shared_ptr<Quorvel::ZR2024::PersonalizableTitle> title = titles[index]->Value();
    return title ? title->term.Localized() : std::string();
}

}  // namespace

AvatarCustomizationDebugState::AvatarCustomizationDebugState()
    : AvatarCustomizationDebugState(EAppState::AvatarCustomizationDebug) {}

AvatarCustomizationDebugState::AvatarCustomizationDebugState(EAppState key) : MenuState(key) {
    m_LogUnregisteredObjects = false;
}

void AvatarCustomizationDebugState::Enter() {
    // The 2025 line runs without the 2024 avatars, so there is no guide to show.
    if (Quorvel::ZR2024::AvatarManagerBase::Instance() != nullptr) {
        Quorvel::ZR2024::AvatarManagerApp::SetAvatarRender();
    }
    ShowPrefab();
    MenuState::Enter();
    Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
    // The text fields are looked up in OnPrefabLoaded, so a layout without them leaves the
    // references empty and the name is skipped.
    if (m_ProfileNameText && profiles != nullptr && profiles->CustomizingProfileData()) {
        m_ProfileNameText->SetText(profiles->CustomizingProfileData()->name);
    }
    Quorvel::ZR2024::AvatarManagerBase* avatars = Quorvel::ZR2024::AvatarManagerBase::Instance();
    Quorvel::ZR2024::AvatarRender* render = avatars != nullptr ? avatars->GetAvatarRender(0) : nullptr;
    if (render != nullptr && m_AvatarTitleText) {
        m_AvatarTitleText->SetText(StoredTitleName(*render));
    }
    // Reset on each entry: a validated flag left over from the previous visit would let the user
    // leave with unsaved changes unasked, and a leftover m_LeaveOnSaved would block the save
    // control.
    m_SavePopupValidated = false;
    m_LeaveOnSaved = false;
    m_Leaving = false;
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024)
        .Subscribe(this, &AvatarCustomizationDebugState::OnAvatarSaved);
    // The avatar's card follows a title chosen in the titles pop-up.
    Quorvel::ZR2024::AvatarRender::OnSetEquippedPersonalization().Subscribe(
        this, [this](int, Quorvel::ZR2024::PersonalizationType type, int) {
            // Looked up again on each event instead of captured at Enter, so the handler does not
            // hold on to a renderer that has gone since.
            Quorvel::ZR2024::AvatarManagerBase* manager = Quorvel::ZR2024::AvatarManagerBase::Instance();
            Quorvel::ZR2024::AvatarRender* edited = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
            if (type == Quorvel::ZR2024::PersonalizationType::Title && edited != nullptr && m_AvatarTitleText) {
                m_AvatarTitleText->SetText(StoredTitleName(*edited));
            }
        });
}

void AvatarCustomizationDebugState::Exit() {
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024).UnsubscribeAll(this);
    Quorvel::ZR2024::AvatarRender::OnSetEquippedPersonalization().UnsubscribeAll(this);
    MenuState::Exit();
    HidePrefab();
    // Mirrors the check in Enter: the avatar guide is stopped under the same condition under which
    // it is shown.
    if (Quorvel::ZR2024::AvatarManagerBase::Instance() != nullptr) {
        Quorvel::ZR2024::AvatarManagerApp::StopAvatarRender();
    }
}

void AvatarCustomizationDebugState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    if (FindComponent(m_AvatarStateMachine, "QvAvatarCustomization")) {
        Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
        if (profiles != nullptr) {
            m_AvatarStateMachine->PreAwake(0);
            // Compares the pointers, not the contents: the editor is given the profile again only
            // when it holds another object. This happens before OnAvatarLoaded and StartScene, so
            // both run with the current profile in place.
            if (profiles->CustomizingProfileData() != m_AvatarStateMachine->CurrentProfileLoaded()) {
                InitNewProfile();
            }
            m_AvatarStateMachine->OnAvatarLoaded();
            m_AvatarStateMachine->StartScene();
        }
    }
    FindComponent(m_ProfileNameText, "ProfileName");
    FindComponent(m_AvatarTitleText, "AvatarTitle");
    if (FindSceneObject(m_RightMenu, "RightMenu", std::nullopt, nullptr, false)) {
        m_RightMenu->SetActive(false);
    }
}

void AvatarCustomizationDebugState::InitNewProfile() {
    Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
    if (profiles != nullptr && m_AvatarStateMachine) {
        m_AvatarStateMachine->SetCurrentProfileLoaded(profiles->CustomizingProfileData());
    }
}

bool AvatarCustomizationDebugState::HasUnsavedChanges() const {
    // A profile or look made for this edit counts as unsaved even if nothing in it was touched,
    // because leaving would lose it as a whole. An absent exchange value reads as false.
    const bool modified = m_AvatarStateMachine && m_AvatarStateMachine->GetIsAvatarModified();
    return modified || ReadValue<bool>(Key(EStateExchange::NewProfile), false) ||
           ReadValue<bool>(Key(EStateExchange::NewLook), false);
}

bool AvatarCustomizationDebugState::OnUIButton(Engine::Button& button) {
    const std::string& name = button.GetGameObject()->Name();
    // Must come before the base routing, which could already act on the button. On the first press
    // the flag is false and the question opens; on the repeated press it is true, so the same
    // button falls through to the routing below.
    if (ButtonNames::LeavesTheScreen(name) && !m_SavePopupValidated && HasUnsavedChanges()) {
        ShowSavePopup(button);
        return true;
    }
    // Past the question, a tab or a back button leaves the screen.
    if (ButtonNames::LeavesTheScreen(name)) {
        m_Leaving = true;
    }
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    // Reached only when the base class did not handle the button, so a control that it knows keeps
    // its own meaning even if its name contains this text.
    if (ButtonNames::Contains(name, "Save")) {
        SaveByControl();
        return true;
    }
    if (ButtonNames::Contains(name, "DebugAvatar")) {
        m_Leaving = true;
        CloseTowards(EAppState::AvatarCustomizationDebug);
    }
    return false;
}

void AvatarCustomizationDebugState::ShowSavePopup(Engine::Button& button) {
    // Held as a Ref because the answer comes much later than the press; the callbacks test it
    // before use, in case the button no longer exists.
    const Engine::Ref<Engine::Button> pressed = &button;
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("PlayfabSavePopupText"), std::nullopt, std::nullopt,
        [this, pressed] {
            // Only a button that leaves asks the question, so the answer leaves: a reload in the frame between
            // does not.
            m_Leaving = true;
            ZADidaz::CoroutineManager::DelayOneFrame(
                [this, pressed] {
                    if (m_AvatarStateMachine && Quorvel::ZR2024::ProfileManager::Instance() != nullptr) {
                        m_AvatarStateMachine->SaveCurrentProfile();
                    }
                    // Set before the button is routed again; otherwise OnUIButton could open the
                    // same question once more, since the new-look and new-profile marks are not
                    // cleared here.
                    m_SavePopupValidated = true;
                    if (pressed) {
                        OnUIButton(*pressed);
                    }
                },
                this);
        },
        [this, pressed] {
            // Only a look made for this edit is marked for deletion. An existing look stays and
            // just loses its edits.
            if (ReadValue<bool>(Key(EStateExchange::NewLook), false)) {
                WriteValue(Key(EStateExchange::DeleteNewLook), true);
            }
            DropWorkingCopyEdits();
            RouteAgainNextFrame(pressed);
        },
        // Closing stays in the editor with the question still armed; the close button also takes the back key.
        [] {}, std::string("SaveAvatarPopup"));
}

void AvatarCustomizationDebugState::DropWorkingCopyEdits() {
    // A tab keeps the layout, and with it the editor's working copy, which is set up again only on the next load: a
    // save after coming back must not write what the user discarded here.
    Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
    if (!m_AvatarStateMachine || profiles == nullptr) {
        return;
    }
    const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& working = m_AvatarStateMachine->CurrentProfileLoaded();
    const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData> saved = profiles->CustomizingProfileData();
    // Both sides may be the same object, and then there is no separate saved version to copy back.
    if (working && saved && working != saved) {
        working->Clone(*saved);
    }
}

void AvatarCustomizationDebugState::RouteAgainNextFrame(Engine::Ref<Engine::Button> button) {
    m_Leaving = true;
    ZADidaz::CoroutineManager::DelayOneFrame(
        [this, button] {
            // The flag has to be set first, or the repeated press would count as a new one and ask
            // again.
            m_SavePopupValidated = true;
            if (button) {
                OnUIButton(*button);
            }
        },
        this);
}

void AvatarCustomizationDebugState::SaveByControl() {
    // A second press while the first write is pending is ignored, so one visit does not start two
    // saves by this control. The flag falls when the result arrives.
    if (!m_AvatarStateMachine || Quorvel::ZR2024::ProfileManager::Instance() == nullptr || m_LeaveOnSaved) {
        return;
    }
    // Set before the call, so that OnAvatarSaved finds it even if the result is reported while
    // SaveAndQuit is still running.
    m_LeaveOnSaved = true;
    m_AvatarStateMachine->SaveAndQuit(true);
}

void AvatarCustomizationDebugState::OnAvatarSaved(bool success) {
    if (!success) {
        PopUpSaveFailed();
        // The exchange reads and clears the flag in one step. The pop-up above appears for any
        // failed save, but the input block is lifted only for one that this control started, and
        // the control can then be used again.
        if (std::exchange(m_LeaveOnSaved, false)) {
            // The save routine blocked the pads for a screen change that does not come: the edit stays here.
            if (const Engine::Ref<Quorvel::InputManager> input =
                    Quorvel::InputManager::Instance(Engine::Edition::ZR2024)) {
                input->SetBlockInput(false, "OnAvatarSaved - AvatarCustomizationDebugState");
            }
        }
        return;
    }
    // A save started by the yes answer also arrives here, but with the flag down; nothing happens
    // then, because the repeated button press does the leaving.
    if (std::exchange(m_LeaveOnSaved, false)) {
        // The look and the profile are saved now, so leaving asks nothing and deletes nothing.
        WriteValue(Key(EStateExchange::NewLook), false);
        WriteValue(Key(EStateExchange::NewProfile), false);
        m_SavePopupValidated = true;
        m_Leaving = true;
        Back({});
    }
}

}  // namespace QBGame
