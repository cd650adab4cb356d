/*
 * Edits the name of the manager's customised profile. Entry reads whether the profile is new, then
 * fills the name field and the title from that answer. Each front update keeps the validate button
 * in step with the field, and a press on it saves and leaves, either onwards to the avatar editor
 * or back. Saving compares the name with those of the other profiles and, if it is taken, counts a
 * suffix upwards until a free one is found.
 */
#include "app/profiles/AvatarCustomizationRenameState.h"

#include <fmt/format.h>

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "online/save/GameSaveManager.h"

namespace QBGame {
namespace {

const StateRegistration c_RenameStateRegistration(EAppState::AvatarCustomizationRename, [] {
    return ZADidaz::MakeQBObject<AvatarCustomizationRenameState>();
});

constexpr const char* c_NewProfileTerm = "ProfilePopUp/Profiles/NewProfile";

std::string Suffix(int counter) {
    return fmt::format(" ({0})", counter);
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length test must come first: for a text shorter than the ending the unsigned subtraction
    // would wrap, and compare would throw for a start beyond the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

AvatarCustomizationRenameState::AvatarCustomizationRenameState() : MenuState(EAppState::AvatarCustomizationRename) {}

void AvatarCustomizationRenameState::Enter() {
    // The layout is shown before Init, which writes into the controls that OnPrefabLoaded finds.
    ShowPrefab();
    MenuState::Enter();
    if (GetEdition() != Engine::Edition::ZR2024) {
        return;
    }
    if (m_StateRegistration) {
        // Going back never lands on the naming screen.
        m_StateRegistration->ShouldRegister = false;
    }
    // A missing value counts as a rename, although the field itself starts as true.
    m_IsNewProfile = ReadValue<bool>(Key(EStateExchange::NewProfile), false);
    Init();
}

void AvatarCustomizationRenameState::Exit() {
    MenuState::Exit();
    if (GetEdition() == Engine::Edition::ZR2024) {
        m_LogUnregisteredObjects = false;
        // In 2024 the layout is unloaded rather than hidden, so the next entry loads it again and
        // OnPrefabLoaded looks up the controls afresh.
        UnloadPrefab();
        return;
    }
    HidePrefab();
}

void AvatarCustomizationRenameState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    FindComponent(m_ProfileNameTmp, "ProfileNameText");
    FindComponent(m_ValidateButton, "ValidateButton");
    FindComponent(m_TitleText, "ScreenTitle");
}

void AvatarCustomizationRenameState::Init() {
    auto* manager = Quorvel::ZR2024::ProfileManager::Instance();
    m_SelectedProfile = manager ? manager->CustomizingProfileData() : nullptr;
    // Without a profile, or without a selected avatar in it, the texts stay as the layout has them
    // and Save does nothing.
    if (!m_SelectedProfile) {
        return;
    }
    m_SelectedAvatar = m_SelectedProfile->SelectedAvatarSaved();
    if (!m_SelectedAvatar) {
        return;
    }
    const std::string newProfile = LocalizationWrapper::GetLocalizedText(c_NewProfileTerm);
    if (m_ProfileNameTmp) {
        // A new profile starts from the localised default instead of the name its record already
        // has. Two profiles that both keep the default are told apart by the suffix added in Save.
        m_ProfileNameTmp->SetText(m_IsNewProfile ? newProfile : m_SelectedProfile->name);
    }
    if (m_TitleText) {
        m_TitleText->SetText(m_IsNewProfile ? newProfile
                                            : LocalizationWrapper::GetLocalizedText("AvatarCustomizationRenameTitle"));
    }
}

void AvatarCustomizationRenameState::FrontUpdate() {
    MenuState::FrontUpdate();
    if (m_ValidateButton && m_ProfileNameTmp) {
        // Checked at each update rather than on a change event, so an emptied field disables the
        // button however it was emptied.
        m_ValidateButton->SetInteractable(!m_ProfileNameTmp->GetText().empty());
    }
}

bool AvatarCustomizationRenameState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    if (button.GetGameObject()->Name().find("Validate") == std::string::npos) {
        return false;
    }
    // Saving comes before leaving. Outside 2024 Init has not run, so there is no selected profile
    // and this returns without writing.
    Save();
    // A new profile goes on to the avatar editor, while a rename returns to the screen it came
    // from.
    if (m_IsNewProfile) {
        CloseTowards(EAppState::AvatarCustomization);
    } else {
        Back({});
    }
    return true;
}

void AvatarCustomizationRenameState::Save() {
    if (!m_SelectedAvatar || !m_SelectedProfile || !m_ProfileNameTmp) {
        return;
    }
    std::string name = m_ProfileNameTmp->GetText();
    // The profile's own record is left out of the comparison, so validating an unchanged name adds
    // no suffix.
    if (NameExist(name)) {
        name = UpdateProfileName(name, 0);
    }
    m_SelectedProfile->name = name;
    Quorvel::GameSaveManager::Instance(Engine::Edition::ZR2024).Save();
}

bool AvatarCustomizationRenameState::NameExist(const std::string& name) const {
    auto* manager = Quorvel::ZR2024::ProfileManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    const auto takenBy = [this, &name](const std::shared_ptr<Quorvel::ZR2024::Profile>& profile) {
        // Records are told apart by address, not by id, and names are compared exactly, so "Max"
        // and "max" count as different.
        return profile && profile->Data && profile->Data != m_SelectedProfile && profile->Data->name == name;
    };
    if (takenBy(manager->MainProfile())) {
        return true;
    }
    for (const auto& guest : manager->AllGuestsProfiles()) {
        if (takenBy(guest)) {
            return true;
        }
    }
    return false;
}

// If "Max" is taken, counter 0 tries "Max (0)"; if that is taken too, counter 1 strips " (0)" and
// tries "Max (1)". At counter 0 nothing is stripped, so a typed "Max (0)" that is taken becomes
// "Max (0) (0)". Each call tries a new name and the profiles are finite in number, so the
// recursion ends.
std::string AvatarCustomizationRenameState::UpdateProfileName(const std::string& name, int counter) const {
    std::string base = name;
    if (counter > 0) {
        // The previous candidate carries the suffix of the previous counter: replace it, keep every other word.
        const std::string previous = Suffix(counter - 1);
        if (EndsWith(base, previous)) {
            base.resize(base.size() - previous.size());
        }
    }
    const std::string candidate = base + Suffix(counter);
    if (NameExist(candidate)) {
        return UpdateProfileName(candidate, counter + 1);
    }
    return candidate;
}

}  // namespace QBGame
