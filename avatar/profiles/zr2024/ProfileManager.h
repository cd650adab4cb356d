#pragma once

#include <memory>
#include <vector>

#include "avatar/profiles/zr2024/Profile.h"
#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "online/save/SaveStates.h"

namespace Quorvel::ZR2024 {

/// The 2024 profile manager's part that follows the player's save: after every load it wraps the main profile and
/// the guests of the save, points the identity section at the main profile's look, drops guests without looks, and
/// then tells the backend manager that the save is loaded. The preset guests and the previews come with the rest of
/// the manager. Main thread only.
class ProfileManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProfileManager>& type);

    /// Null until one exists.
    static ProfileManager* Instance();

    /// Subscribes the load of the profiles to the save's loaded event; every call adds one subscription.
    void InitQv();
    virtual void LoadProfiles();

    const std::shared_ptr<Profile>& MainProfile() const { return m_MainProfile; }
    const std::vector<std::shared_ptr<Profile>>& AllGuestsProfiles() const { return m_AllGuestsProfiles; }

    /// The profile that the profile and looks screens and the customisation edit; kept until another is chosen.
    const std::shared_ptr<ProfileSaveData>& CustomizingProfileData() const { return m_CustomizingProfileData; }
    void SetCustomizingProfileData(std::shared_ptr<ProfileSaveData> data) {
        m_CustomizingProfileData = std::move(data);
    }
    /// The profile at a position of the save's guest list, as the screens number their guest displays; -1 is
    /// `PlayerSelectedIndex`. Null for a position outside the list or an id that no profile has.
    std::shared_ptr<Profile> GetProfile(int index) const;

    /// The preset guests, by guest position - 1, for records whose id is -1.
    std::vector<std::shared_ptr<Profile>> RandomProfiles;
    int PlayerSelectedIndex = 0;

    Engine::Event<> OnProfilesLoaded;

protected:
    void OnDestroy() override;

private:
    void OnGameLoaded(Quorvel::LoadReturnCode ret);

    std::shared_ptr<Profile> m_MainProfile;
    std::vector<std::shared_ptr<Profile>> m_AllGuestsProfiles;
    std::shared_ptr<ProfileSaveData> m_CustomizingProfileData;
};

}  // namespace Quorvel::ZR2024
