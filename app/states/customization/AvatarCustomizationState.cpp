#include "app/states/customization/AvatarCustomizationState.h"

#include "app/debug/DC_Launcher.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/popups/SaveFailedPopUp.h"
#include "app/states/customization/ButtonNames.h"
#include "app/states/customization/zr2025/TitlePopUpApp.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/TitlesButton.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "framework/assets/AssetLoader.h"
#include "framework/routines/CoroutineManager.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame {
namespace {

const StateRegistration c_AvatarCustomizationStateRegistration(
    EAppState::AvatarCustomization, [] { return ZADidaz::MakeQBObject<AvatarCustomizationState>(); },
    Engine::Edition::ZR2025);

std::uint32_t CurrentSaveNumber() {
    return Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2025).CoreSaveNumber();
}

/// A newer save replaced the refused changes that this edit was made on, even with the number that the editor saw.
bool ReplacesRefusedChanges() {
    const auto* store =
        dynamic_cast<const Quorvel::GameSaveManagerApp*>(&Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2025));
    return store && store->ReplacesRefusedChanges();
}

bool HasUnsavedChanges() {
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    return manager && manager->CustomizationSetup && manager->CustomizationSetup->IsModified();
}

}  // namespace

AvatarCustomizationState::AvatarCustomizationState() : MenuState(EAppState::AvatarCustomization) {
    m_LogUnregisteredObjects = false;
}

void AvatarCustomizationState::Enter() {
    const bool wasLoaded = static_cast<bool>(m_GuiPrefab);
    ShowPrefab();
    MenuState::Enter();
    m_SavePopupValidated = false;
    m_Leaving = false;
    // A visit that left by the bottom bar kept the layout but destroyed the guide: put the avatar back.
    if (wasLoaded && m_AvatarStateMachine && !m_GuideObject) {
        SetUpAvatar();
    }
    m_SaveNumber = CurrentSaveNumber();
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025)
        .Subscribe(this, &AvatarCustomizationState::BackWithoutSaving);
    m_Visiting = true;
    // A save of the last visit may still wait for its answer, and keeps this subscription.
    Engine::Event<bool>& answers = Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2025);
    answers.UnsubscribeAll(this);
    answers.Subscribe(this, &AvatarCustomizationState::OnSaveAnswered);
    if (Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance()) {
        manager->OnSavingAvatar.Subscribe(this, [this](int slot) {
            if (slot == Quorvel::AvatarManagerBase::c_CustomizationSlot) {
                m_LookSaveUnanswered = true;
            }
        });
    }
}

void AvatarCustomizationState::OnSaveAnswered(bool saved) {
    // The app's own writes raise the number too; a later reload of such a write is no other device's save.
    if (saved && m_Visiting) {
        m_SaveNumber = CurrentSaveNumber();
    }
    if (m_LookSaveUnanswered) {
        m_LookSaveUnanswered = false;
        // The look stays in the app, and the store sends it again once the backend takes writes. Every way to save
        // here leaves the editor, and a pop-up opened before would hold it: an answer that came at once is told
        // once the editor is left.
        if (!saved && m_Visiting) {
            m_SaveFailureUntold = true;
        } else if (!saved) {
            PopUpSaveFailed();
        }
    }
    if (!m_Visiting) {
        Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2025).UnsubscribeAll(this);
    }
}

void AvatarCustomizationState::BackWithoutSaving(Quorvel::LoadReturnCode /*code*/) {
    // A screen change that is under way already takes the user away from the edit; a second one, started while
    // the first is leaving, would land in the middle of the machine's change and stack screens on each other.
    if (m_Leaving || (CurrentSaveNumber() == m_SaveNumber && !ReplacesRefusedChanges())) {
        return;
    }
    // The reload replaced every look, so an unsaved new one is gone already; the looks state deletes no other.
    if (ReadValue<bool>(Key(EStateExchange::NewLook), false)) {
        WriteValue(Key(EStateExchange::DeleteNewLook), true);
    }
    m_SavePopupValidated = true;
    m_Leaving = true;
    Back([] { Main::PopUpError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"), std::nullopt); });
}

void AvatarCustomizationState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    if (!FindComponent(m_AvatarStateMachine, "QvAvatarCustomization", std::nullopt, nullptr, false)) {
        return;
    }
    // The subscription ends with the layout, which owns the screen.
    m_AvatarStateMachine->OnTitleLoaded.Subscribe(m_AvatarStateMachine.Get(), [this] { DisplayCurrentTitle(); });
    m_AvatarStateMachine->PreAwake(0);
    m_AvatarStateMachine->PreAwake(5);
    Engine::Ref<Engine::GameObject> rightMenu;
    if (FindSceneObject(rightMenu, "RightMenu", std::nullopt, nullptr, false)) {
        rightMenu->SetActive(false);
    }
    Engine::Ref<Engine::GameObject> debugButton;
    if (FindSceneObject(debugButton, "DebugAvatarBtn", std::nullopt, nullptr, false)) {
        debugButton->SetActive(DC_Launcher::StartState() == EStartState::Game);
    }
    if (SetUpAvatar()) {
        FindComponent(m_TitlePopUp, "QvTitleScreenCustomization", true);
        FindComponent(m_TitleButton, "TitlesCustoButton");
    }
}

void AvatarCustomizationState::DisplayCurrentTitle() {
    if (!m_TitleButton) {
        return;
    }
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    const std::shared_ptr<Quorvel::PlayerAvatarController> controller =
        manager ? manager->GetPlayerAvatarController(Quorvel::AvatarManagerBase::c_CustomizationSlot) : nullptr;
    m_TitleButton->SetTitle(controller.get());
}

bool AvatarCustomizationState::SetUpAvatar() {
    if (!m_GuideObject) {
        // The editor's guide is the same in both editions and asks for the customisation slot; the edition's own
        // "AvatarGuide" is the statistics screen's, which shows the player's look.
        m_GuideObject =
            ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(EBundle::Common, "AvatarGuide", true, true, false);
        if (!m_GuideObject) {
            return false;
        }
    }
    m_AvatarGuide = m_GuideObject->GetComponent<Quorvel::AvatarGuide>();
    if (!m_AvatarGuide) {
        return false;
    }
    Engine::DontDestroyOnLoad(m_GuideObject.Get());
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    const std::shared_ptr<Quorvel::PlayerAvatarController> controller =
        manager ? manager->GetPlayerAvatarController(Quorvel::AvatarManagerBase::c_CustomizationSlot) : nullptr;
    m_Controller = controller;
    if (!controller) {
        return false;
    }
    if (m_AvatarStateMachine) {
        m_AvatarStateMachine->AvatarGuide = m_GuideObject->GetTransform();
        m_AvatarStateMachine->OnAvatarLoaded(controller);
        // The screen releases the input only once it is started, and starts on the page that it chose.
        if (!m_AvatarStateMachine->IsStarted()) {
            m_AvatarStateMachine->PreAwake(12);
            m_AvatarStateMachine->StartScene();
        }
    }
    return true;
}

void AvatarCustomizationState::Exit() {
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).UnsubscribeAll(this);
    m_Visiting = false;
    if (Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance()) {
        manager->OnSavingAvatar.UnsubscribeAll(this);
    }
    // The answer to a look saved on the way out comes once the looks show; it is still told.
    if (!m_LookSaveUnanswered) {
        Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2025).UnsubscribeAll(this);
    }
    MenuState::Exit();
    HidePrefab();
    if (m_SaveFailureUntold) {
        m_SaveFailureUntold = false;
        ZADidaz::CoroutineManager::DelayOneFrame([] { PopUpSaveFailed(); }, this);
    }
    if (m_GuideObject) {
        if (m_AvatarGuide) {
            m_AvatarGuide->Unload();
        }
        Engine::Destroy(m_GuideObject.Get());
    }
    m_GuideObject = nullptr;
    m_AvatarGuide = nullptr;
    m_Controller.reset();
    // After the body has gone: what it wore is released with it, and what the grid shows stays for a return.
    if (Quorvel::AvatarCustomization* editor = Quorvel::AvatarCustomization::Instance()) {
        editor->ReleaseUnwornItems();
    }
}

bool AvatarCustomizationState::OnUIButton(Engine::Button& button) {
    const std::string& name = button.GetGameObject()->Name();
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
    if (ButtonNames::Contains(name, "TitlesCusto")) {
        if (m_TitlePopUp) {
            m_TitlePopUp->Open();
        }
        PlayOnUI("TitleSlide", false);
        return true;
    }
    if (ButtonNames::Contains(name, "ReverseTitles")) {
        PlayOnUI("TitleSlide", true);
        return true;
    }
    if (ButtonNames::Contains(name, "ColorButton")) {
        PlayOnUI("ToColors", m_ToColor);
        m_ToColor = !m_ToColor;
        return true;
    }
    if (ButtonNames::Contains(name, "SubCategoriesButton")) {
        m_ToColor = false;
        return true;
    }
    if (ButtonNames::Contains(name, "AndQuit") || ButtonNames::Contains(name, "QuitDiscard")) {
        LeaveAfterQuitQuestion();
        return true;
    }
    if (ButtonNames::Contains(name, "Save")) {
        // The control's own action wrote the look, so it is no longer an unsaved new one.
        WriteValue(Key(EStateExchange::NewLook), false);
        return true;
    }
    if (ButtonNames::Contains(name, "DebugAvatar")) {
        m_Leaving = true;
        CloseTowards(EAppState::AvatarCustomizationDebug);
    }
    return false;
}

void AvatarCustomizationState::ShowSavePopup(Engine::Button& button) {
    const Engine::Ref<Engine::Button> pressed = &button;
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("PlayfabSavePopupText"), std::nullopt, std::nullopt,
        [this, pressed] {
            Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
            if (manager && manager->CustomizationSetup) {
                manager->SaveAvatar(manager->CustomizationSetup->GetASD(),
                                    Quorvel::AvatarManagerBase::c_CustomizationSlot, nullptr);
            }
            WriteValue(Key(EStateExchange::NewLook), false);
            RouteAgainNextFrame(pressed);
        },
        [this, pressed] {
            if (ReadValue<bool>(Key(EStateExchange::NewLook), false)) {
                WriteValue(Key(EStateExchange::DeleteNewLook), true);
            }
            RouteAgainNextFrame(pressed);
        },
        // Closing stays in the editor with the question still armed; the close button also takes the back key.
        [] {}, std::string("SaveAvatarPopup"));
}

void AvatarCustomizationState::RouteAgainNextFrame(Engine::Ref<Engine::Button> button) {
    // Only a button that leaves asks the question, so the answer leaves: a reload in the frame between does not.
    m_Leaving = true;
    ZADidaz::CoroutineManager::DelayOneFrame(
        [this, button] {
            m_SavePopupValidated = true;
            if (button) {
                OnUIButton(*button);
            }
        },
        this);
}

void AvatarCustomizationState::LeaveAfterQuitQuestion() {
    // The answer's own action has saved the look, or dropped the one made for this edit; either way no new look is
    // left unsaved. The app's game manager does not go back, so the state leaves once that action has run.
    WriteValue(Key(EStateExchange::NewLook), false);
    m_Leaving = true;
    ZADidaz::CoroutineManager::DelayOneFrame(
        [this] {
            m_SavePopupValidated = true;
            Back(nullptr);
        },
        this);
}

void AvatarCustomizationState::PlayOnUI(std::string_view animation, bool mirrored) {
    if (m_GuiPrefab) {
        PlayLockedAnimations(animation, mirrored, {});
    }
}

}  // namespace QBGame
