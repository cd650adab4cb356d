#pragma once

#include <cstdint>
#include <memory>

#include "app/menus/MenuState.h"
#include "online/save/SaveStates.h"

namespace Quorvel::ZR2024 {
struct AvatarSavedData;
class LookDisplay;
class LooksState;
class ProfileDisplay;
struct ProfileSaveData;
}  // namespace Quorvel::ZR2024

namespace QBGame::ZR2024 {

/// The looks of the 2024 profile being customised, reached from the profiles screen: the user wears, edits, creates
/// and deletes looks here, renames the profile and deletes it. The looks screen of the layout does the list; this
/// state routes its buttons, writes the save after a change and switches to the editor and the rename screen. A look
/// created here and left unsaved is deleted on the next entry, and only that look of that profile. Main thread only.
class AvatarCustomizationLookState : public MenuState {
public:
    AvatarCustomizationLookState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Rebuilds the list from the profile; also the handler of the save's loaded event while entered.
    void InitLooks();
    /// Deletes the look that the last "New Look" made, when its profile still holds it unsaved.
    void DeleteLastLook();
    void NewLook();
    void DeleteProfilePopup(const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& profile);
    void RenameProfile();
    void SetLooksButtonsDelegate();
    /// Wears the look of the display and writes the save; refused while the previous choice is being saved.
    void SetSelectedLook(Quorvel::ZR2024::LookDisplay* display);
    void UpdateButtonsVisibility();
    void EditLook(std::int32_t id);
    void DeleteLookPopup(const std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>& look);
    void DeleteLook(Quorvel::ZR2024::ProfileSaveData& profile,
                    const std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>& look);
    /// Goes back to the profiles screen and asks it to delete the profile.
    void DeleteProfile(const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& profile);
    void OnAvatarSaved(bool success);

    Quorvel::ZR2024::LooksState* LooksScreen() const { return m_LooksState.Get(); }
    bool IsSaving() const { return m_IsSaving; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void OnGameLoaded(Quorvel::LoadReturnCode code);
    void ShowProfile();

    Engine::Ref<Quorvel::ZR2024::LooksState> m_LooksState;
    Engine::Ref<Quorvel::ZR2024::ProfileDisplay> m_SelectedLook;
    bool m_IsSaving = false;
    /// The look that the last "New Look" made and the profile it was made in; a save of the editor replaces the
    /// profile's looks by copies and a reload replaces the records, so either leaves nothing here to delete.
    std::weak_ptr<Quorvel::ZR2024::AvatarSavedData> m_CreatedLook;
    std::weak_ptr<Quorvel::ZR2024::ProfileSaveData> m_CreatedLookProfile;
};

}  // namespace QBGame::ZR2024
