#include "app/states/customization/zr2024/AvatarCustomizationState.h"

#include "app/debug/DC_Launcher.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/scene/GameObject.h"
#include "online/save/GameSaveManager.h"
#include "online/save/GameSaveManagerApp.h"

namespace QBGame::ZR2024 {
namespace {

const StateRegistration c_AvatarCustomization2024StateRegistration(
    EAppState::AvatarCustomization, [] { return ZADidaz::MakeQBObject<AvatarCustomizationState>(); },
    Engine::Edition::ZR2024);

std::int32_t CurrentSaveNumber() {
    return static_cast<std::int32_t>(Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2024).CoreSaveNumber());
}

}  // namespace

AvatarCustomizationState::AvatarCustomizationState() : AvatarCustomizationDebugState(EAppState::AvatarCustomization) {}

void AvatarCustomizationState::Enter() {
    AvatarCustomizationDebugState::Enter();
    m_SaveNumber = CurrentSaveNumber();
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024)
        .Subscribe(this, &AvatarCustomizationState::BackWithoutSaving);
    // The app's own writes raise the number too; a later reload of such a write is no other device's save.
    Quorvel::GameSaveManagerApp::OnAvatarSaved(Engine::Edition::ZR2024).Subscribe(this, [this](bool saved) {
        if (saved) {
            m_SaveNumber = CurrentSaveNumber();
        }
    });
}

void AvatarCustomizationState::Exit() {
    Quorvel::ZR2024::AvatarManagerBase* avatars = Quorvel::ZR2024::AvatarManagerBase::Instance();
    if (Quorvel::ZR2024::AvatarRender* render = avatars != nullptr ? avatars->GetAvatarRender(0) : nullptr) {
        render->StopPreviewAnimations();
    }
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).UnsubscribeAll(this);
    AvatarCustomizationDebugState::Exit();
}

void AvatarCustomizationState::OnPrefabLoaded(const std::string& name) {
    AvatarCustomizationDebugState::OnPrefabLoaded(name);
    Engine::Ref<Engine::GameObject> debugButton;
    if (FindSceneObject(debugButton, "DebugAvatarBtn", std::nullopt, nullptr, false)) {
        debugButton->SetActive(DC_Launcher::StartState() == EStartState::Game);
    }
}

void AvatarCustomizationState::BackWithoutSaving(Quorvel::LoadReturnCode /*code*/) {
    // A screen change that is under way already takes the user away from the edit; a second one, started while
    // the first is leaving, would land in the middle of the machine's change and stack screens on each other.
    // The save control leaves once its write is answered, and that write carries the edit.
    if (m_Leaving || m_LeaveOnSaved || CurrentSaveNumber() == m_SaveNumber) {
        return;
    }
    if (ReadValue<bool>(Key(EStateExchange::NewLook), false)) {
        WriteValue(Key(EStateExchange::DeleteNewLook), true);
    }
    // The edit belongs to a save that is gone: nothing of it is written.
    m_SavePopupValidated = true;
    m_Leaving = true;
    Back([] { Main::PopUpError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"), std::nullopt); });
}

}  // namespace QBGame::ZR2024
