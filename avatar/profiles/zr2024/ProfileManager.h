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

    Engine::Event<> OnProfilesLoaded;

protected:
    void OnDestroy() override;

private:
    void OnGameLoaded(Quorvel::LoadReturnCode ret);

    std::shared_ptr<Profile> m_MainProfile;
    std::vector<std::shared_ptr<Profile>> m_AllGuestsProfiles;
};

}  // namespace Quorvel::ZR2024
