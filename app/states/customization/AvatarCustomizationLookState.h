#pragma once

#include <memory>

#include "app/menus/MenuState.h"
#include "online/save/SaveStates.h"

namespace Quorvel {
class AvatarDisplay;
class AvatarsScreen;
struct AvatarSavedData;
}  // namespace Quorvel

namespace QBGame {

/// The player's looks, the avatar tab of the 2025 bottom bar: it hosts the avatars screen, and from it the user edits
/// a look, creates one or deletes one. A look created here and left unsaved is deleted on the next entry, and only
/// that look. Main thread only.
class AvatarCustomizationLookState : public MenuState {
public:
    AvatarCustomizationLookState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Rebuilds the list from the save; also the handler of the save's loaded event.
    void InitLooks();
    void NewLook();
    void EditLook(Quorvel::AvatarDisplay* display);
    void DeleteLookPopup(const std::shared_ptr<Quorvel::AvatarSavedData>& look);
    void DeleteLook(const std::shared_ptr<Quorvel::AvatarSavedData>& look);
    void SetLooksButtonsDelegate();
    void RemoveAllAvatarDisplay();
    void UpdateButtonsVisibility();

    Quorvel::AvatarsScreen* AvatarsScreen() const { return m_AvatarsScreen.Get(); }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void OnGameLoaded(Quorvel::LoadReturnCode code);
    /// Deletes the look made for the last edit, when it is still listed and was not saved since.
    void DeleteUnsavedNewLook();

    Engine::Ref<Quorvel::AvatarsScreen> m_AvatarsScreen;
    /// The look that the last "create" made; empty once it is saved, deleted or gone with a reload.
    std::weak_ptr<Quorvel::AvatarSavedData> m_CreatedLook;
};

}  // namespace QBGame
