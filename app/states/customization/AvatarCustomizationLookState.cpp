/*
 * Shows the row of saved looks and lets the user create, edit or delete one. The row is built on
 * entry or when a save has loaded, and its cards are wired with click handlers of their own, apart
 * from the screen's button routing. Creating or editing records in the state exchange whether the
 * look is new and then closes towards the editor. If the exchange asks for it on the next entry,
 * the look created last is removed again. Each deletion ends in DeleteLook, which rewires the row,
 * saves and updates the delete button.
 */
#include "app/states/customization/AvatarCustomizationLookState.h"

#include <algorithm>

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/customization/screens/AvatarDisplay.h"
#include "avatar/customization/screens/AvatarsScreen.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/scene/Finder.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame {
namespace {

// Registered for the 2025 edition only.
const StateRegistration c_AvatarCustomizationLookStateRegistration(
    EAppState::AvatarCustomizationLooks, [] { return ZADidaz::MakeQBObject<AvatarCustomizationLookState>(); },
    Engine::Edition::ZR2025);

bool Contains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

Engine::Ref<Engine::Button> DeleteButtonOf(Quorvel::AvatarDisplay& display, bool logMissing) {
    const Engine::Ref<Engine::Button> button =
        ZADidaz::Finder::FindComponent<Engine::Button>(display.GetGameObject(), "DeleteAvatarButton");
    // The warning is left to the wiring pass; the visibility update looks for the same button and
    // would repeat it.
    if (!button && logMissing) {
        Engine::Log::Warning("AvatarCustomizationLookState: no DeleteAvatarButton under " +
                             display.GetGameObject()->Name());
    }
    return button;
}

}  // namespace

AvatarCustomizationLookState::AvatarCustomizationLookState() : MenuState(EAppState::AvatarCustomizationLooks) {
    m_LogUnregisteredObjects = false;
}

void AvatarCustomizationLookState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    Quorvel::GameSaveManager& saves = Quorvel::GameSaveManager::Instance(GetEdition());
    // With another kind of save manager the row is not built here but waits for the loaded event
    // subscribed to below.
    if (dynamic_cast<Quorvel::GameSaveManagerApp*>(&saves)) {
        InitLooks();
    }
    Quorvel::GameSaveManager::OnGameLoaded(GetEdition()).Subscribe(this, &AvatarCustomizationLookState::OnGameLoaded);
    // Runs after the row has been set up, since the deletion works on that row. The request is
    // cleared first, so it is carried out once and not again on the next visit.
    if (ReadValue<bool>(Key(EStateExchange::DeleteNewLook), false)) {
        WriteValue(Key(EStateExchange::DeleteNewLook), false);
        DeleteUnsavedNewLook();
    }
}

void AvatarCustomizationLookState::Exit() {
    Quorvel::GameSaveManager::OnGameLoaded(GetEdition()).Unsubscribe(this, &AvatarCustomizationLookState::OnGameLoaded);
    MenuState::Exit();
    HidePrefab();
}

void AvatarCustomizationLookState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    SetMainAvatarIcon(true);
    FindComponent(m_AvatarsScreen, "QvAvatarsScreen");
}

void AvatarCustomizationLookState::OnGameLoaded(Quorvel::LoadReturnCode /*code*/) {
    InitLooks();
}

void AvatarCustomizationLookState::InitLooks() {
    if (FindComponent(m_AvatarsScreen, "QvAvatarsScreen")) {
        m_AvatarsScreen->InitQv(true, nullptr);
        // The old cards go before PreAwakeQv runs, and the wiring follows last because it walks
        // the list of displays as it stands then.
        RemoveAllAvatarDisplay();
        m_AvatarsScreen->PreAwakeQv();
    }
    SetLooksButtonsDelegate();
    UpdateButtonsVisibility();
    // The layout stays loaded while hidden, and the first look may be another one by now.
    SetMainAvatarIcon(true);
}

void AvatarCustomizationLookState::RemoveAllAvatarDisplay() {
    if (!m_AvatarsScreen) {
        return;
    }
    for (const Engine::Ref<Quorvel::AvatarDisplay>& display : m_AvatarsScreen->AvatarDisplays()) {
        // Destroys the objects but does not touch the list itself, which is why this loop and the
        // wiring loop test each entry before using it.
        if (display) {
            Engine::Destroy(display->GetGameObject());
        }
    }
}

void AvatarCustomizationLookState::SetLooksButtonsDelegate() {
    if (!m_AvatarsScreen) {
        return;
    }
    for (const Engine::Ref<Quorvel::AvatarDisplay>& display : m_AvatarsScreen->AvatarDisplays()) {
        if (!display) {
            continue;
        }
        const Engine::Ref<Quorvel::AvatarDisplay> handle = display;
        if (Engine::Button* button = display->Button()) {
            // This method runs again after each load and deletion. Without the clearing, a card
            // wired twice would carry two handlers, and one tap would ask for the editor twice.
            button->OnClick.Clear();
            // These clicks bypass the screen's control routing, so they take its guard here: a card tapped again
            // while the screen closes towards the editor would ask for the editor a second time.
            button->OnClick.Subscribe(this, [this, handle] {
                if (!IsUnsafeUIEvent()) {
                    EditLook(handle.Get());
                }
            });
        }
        if (const Engine::Ref<Engine::Button> remove = DeleteButtonOf(*display, true)) {
            // The look is read at the click: the pool may have handed this display another one since.
            remove->OnClick.Clear();
            remove->OnClick.Subscribe(this, [this, handle] {
                if (handle && !IsUnsafeUIEvent()) {
                    DeleteLookPopup(handle->SavedData);
                }
            });
        }
    }
}

void AvatarCustomizationLookState::UpdateButtonsVisibility() {
    if (!m_AvatarsScreen || m_AvatarsScreen->AvatarDisplays().empty()) {
        return;
    }
    const std::vector<Engine::Ref<Quorvel::AvatarDisplay>>& displays = m_AvatarsScreen->AvatarDisplays();
    // With two displays the first one shows its delete button; with one it is hidden, so the last
    // look cannot be deleted from its card. The first card is updated both ways because its button
    // has to return when a second look appears.
    if (const Engine::Ref<Engine::Button> remove = DeleteButtonOf(*displays.front(), false)) {
        remove->GetGameObject()->SetActive(displays.size() > 1);
    }
}

bool AvatarCustomizationLookState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Matches part of the name, so an object called "Create Avatar (1)" counts as well.
    if (Contains(name, "Create Avatar")) {
        NewLook();
        return true;
    }
    if (Contains(name, "ForceCusto")) {
        CloseTowards(EAppState::AvatarCustomization);
        return true;
    }
    return false;
}

void AvatarCustomizationLookState::NewLook() {
    WriteValue(Key(EStateExchange::NewLook), true);
    if (m_AvatarsScreen) {
        // Remembered so that DeleteUnsavedNewLook can find this very look if the user discards it
        // in the editor. The handle does not own the look.
        m_CreatedLook = m_AvatarsScreen->CreateAvatar();
    }
    CloseTowards(EAppState::AvatarCustomization);
}

void AvatarCustomizationLookState::EditLook(Quorvel::AvatarDisplay* display) {
    // Checked before anything is written, so a call without a state machine leaves the exchange
    // and the remembered look as they were.
    if (!Fsm()) {
        return;
    }
    WriteValue(Key(EStateExchange::NewLook), false);
    // Forgets a look created earlier; a later delete request would otherwise remove that one
    // although the user was editing another.
    m_CreatedLook.reset();
    if (m_AvatarsScreen) {
        m_AvatarsScreen->OnAvatarValidate(display);
    }
    CloseTowards(EAppState::AvatarCustomization);
}

void AvatarCustomizationLookState::DeleteLookPopup(const std::shared_ptr<Quorvel::AvatarSavedData>& look) {
    // The pop-up must not keep the look alive. If a reload drops the look while the question is
    // open, lock() returns null and a yes does nothing.
    const std::weak_ptr<Quorvel::AvatarSavedData> weak = look;
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("DeleteLookPopupText"), std::nullopt, std::nullopt,
        [this, weak] {
            if (const std::shared_ptr<Quorvel::AvatarSavedData> target = weak.lock()) {
                DeleteLook(target);
            }
        },
        [] {}, nullptr, std::string());
}

void AvatarCustomizationLookState::DeleteLook(const std::shared_ptr<Quorvel::AvatarSavedData>& look) {
    // The rebuilt row may have taken displays that were never wired, so the clicks are wired again.
    if (m_AvatarsScreen && m_AvatarsScreen->DeleteAvatar(look)) {
        SetLooksButtonsDelegate();
    }
    // Saved after the removal, so that the written data no longer holds the look. The button
    // update comes last, as the row may have shrunk from two looks to one.
    Quorvel::GameSaveManager::Instance(GetEdition()).Save();
    UpdateButtonsVisibility();
}

void AvatarCustomizationLookState::DeleteUnsavedNewLook() {
    // Takes a strong reference before the handle is reset, so the look stays alive through the
    // deletion while the handle cannot trigger it a second time.
    const std::shared_ptr<Quorvel::AvatarSavedData> created = m_CreatedLook.lock();
    m_CreatedLook.reset();
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    if (!created || !manager) {
        return;
    }
    // A reload of the save replaces every look, so a look that is not listed any more was never saved.
    const std::vector<std::shared_ptr<Quorvel::AvatarSavedData>>& looks = manager->AvatarSavedDatas();
    // Searches by pointer, so a reloaded look with equal contents does not match and is left
    // alone.
    if (std::find(looks.begin(), looks.end(), created) == looks.end()) {
        return;
    }
    DeleteLook(created);
}

}  // namespace QBGame
