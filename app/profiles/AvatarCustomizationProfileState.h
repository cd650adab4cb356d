#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/menus/MenuState.h"

namespace Quorvel::ZR2024 {
class ProfilesState;
struct ProfileSaveData;
}  // namespace Quorvel::ZR2024

namespace QBGame {

/// Lists the 2024 profiles, opens the looks of the one touched, makes a new profile and deletes a guest profile when
/// the looks state asks for it ("DeleteProfile" with the profile's id). In the 2025 line nothing enters it: there it
/// only shows its layout, and its buttons lead to the rename or the looks state. Main thread only.
class AvatarCustomizationProfileState : public MenuState {
public:
    AvatarCustomizationProfileState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& arguments) override;

    /// Also runs on every load of the 2024 game save while the state is entered.
    void InitProfiles();
    void SetProfilesButtonsDelegate();
    void MoveToLookState(const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& profile);
    void NewProfile();
    void DeleteProfile(int profileId);
    /// The profile's position among the editable guests; -1 when no guest has the id.
    int GetGuestProfileIndex(int profileId) const;
    void OnAvatarSaved(bool success);

    Quorvel::ZR2024::ProfilesState* ProfilesState() const { return m_ProfilesState.Get(); }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void ShowAvatarIcon();

    Engine::Ref<Quorvel::ZR2024::ProfilesState> m_ProfilesState;
};

}  // namespace QBGame
