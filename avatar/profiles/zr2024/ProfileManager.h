#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/profiles/zr2024/Profile.h"
#include "avatar/profiles/zr2024/ProfileSerialized.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"
#include "game/terms/Term.h"
#include "online/save/SaveStates.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel::ZR2024 {

/// The 2024 line's profiles over the player's save: the main profile (the shared-writable section's record, whose
/// selected look is the player's public look), the guests the player made (the avatars section's list), three preset
/// guests that come with the content, and which profile each player index sings as (the core section's
/// configuration). After every load of the save it wraps the records again, drops guests without looks and tells the
/// backend manager. It never writes the save: the screens and the customisation do. Main thread only.
class ProfileManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProfileManager>& type);

    /// Null until one has run `InitQv`.
    static ProfileManager* Instance();

    // Set-up and loading.
    /// Makes this the instance and wraps the preset guests. The first call subscribes the load of the profiles to the
    /// save's loaded event; later calls (the profile states run it on every entry) add no subscription.
    void InitQv();
    virtual void LoadProfiles();
    /// Makes the main profile of a new player: the device's name and the default look, photographed.
    void FirstInitProfiles();
    /// Photographs every look of every profile, one profile after another, then loads the profiles again.
    Engine::Routine InitAllProfilesPreview();
    /// Gives every look of the record the avatar manager's default look and title; nothing without a manager.
    static void GiveDefaultLook(ProfileSaveData& record);

    // Queries.
    /// Null without a main profile.
    Engine::Ref<Engine::Texture2D> AvatarTextureMain() const;
    /// Empty without a main profile.
    std::string MainUserName() const;
    /// The save's own list: changing it changes the save.
    std::vector<std::shared_ptr<ProfileSaveData>>& EditableGuestsProfiles() const;
    /// The profile at a position of the save's guest list, as the screens number their guest displays; -1 is
    /// `PlayerSelectedIndex`. Null for a position outside the list or an id that no profile has.
    std::shared_ptr<Profile> GetProfile(int index) const;
    /// The name of the preset guest at `index` - 1; empty outside the presets.
    std::string GetRandomProfileName(int index) const;
    /// A random id in [1, 2147483647) that no guest profile has.
    std::int32_t GenerateAvailableId() const;

    // Which profile each player index sings as; -1 is none, 0 the main profile.
    /// A negative player index is `PlayerSelectedIndex`; player 0 always keeps the main profile. The profile leaves
    /// any other player that had it.
    void SetProfileId(std::int32_t profileId, int playerIndex);
    /// A negative index is `PlayerSelectedIndex`; -1 when that is negative too or outside the players.
    std::int32_t GetProfileId(int playerIndex) const;
    /// The first player that sings as the profile; `PlayerSelectedIndex` for -1 or a profile that no player has.
    int GetProfileIndex(std::int32_t profileId) const;
    void ResetIdForProfile(const ProfileSaveData& record);
    /// Players that sing as a guest who is no longer in the save lose it.
    void CleanupObsoleteProfileId();

    /// The profile-slot bookkeeping of a look saved from the customisation, before the look itself is saved: the
    /// customising player sings as `psd` from now on, the guest it replaces is no longer in use, and a guest that is
    /// not yet among the guests (a new one) joins them. Player 0 keeps the main profile.
    void SaveProfileSlot(ProfileSaveData& psd);

    /// Names the preset guests with the default name in the current language, numbered from 1.
    void UpdateTermNameGuest();

    const std::shared_ptr<Profile>& MainProfile() const { return m_MainProfile; }
    const std::vector<std::shared_ptr<Profile>>& AllGuestsProfiles() const { return m_AllGuestsProfiles; }
    std::vector<std::shared_ptr<Profile>>& AllGuestsProfiles() { return m_AllGuestsProfiles; }

    /// The profile that the profile and looks screens and the customisation edit; kept until another is chosen.
    const std::shared_ptr<ProfileSaveData>& CustomizingProfileData() const { return m_CustomizingProfileData; }
    void SetCustomizingProfileData(std::shared_ptr<ProfileSaveData> data) {
        m_CustomizingProfileData = std::move(data);
    }
    /// The player index for which the customisation saves the profile.
    int CustomizingProfileIndex = 0;

    /// The player index the screens work for, kept in `playerSelectedIndex` so that the layouts read it too.
    int PlayerSelectedIndex() const;
    void SetPlayerSelectedIndex(int index);
    /// Set with the content; `InitQv` makes a private one when the content has none.
    Engine::Ref<Quorvel::DataAssets::Variables::IntVariable> playerSelectedIndex;
    /// Shown for a profile that is being made.
    Engine::Ref<Engine::Texture2D> AvatarNewProfile;
    /// The default name of a new profile; holds "{0}" for its number.
    Term NewProfile = Term("Profile/NewProfile");
    std::vector<Engine::Ref<ProfileSerialized>> BaseGuestsProfiles;
    /// Wrappers of the preset guests, by guest position - 1, for records whose id is -1.
    std::vector<std::shared_ptr<Profile>> RandomProfiles;

    Engine::Event<> OnProfilesLoaded;

protected:
    void OnDestroy() override;

private:
    void OnGameLoaded(Quorvel::LoadReturnCode ret);

    std::shared_ptr<Profile> m_MainProfile;
    std::vector<std::shared_ptr<Profile>> m_AllGuestsProfiles;
    std::shared_ptr<ProfileSaveData> m_CustomizingProfileData;
    bool m_SubscribedToLoads = false;
};

/// `text` with every "{0}" replaced by `number`.
std::string FormatProfileNumber(const std::string& text, int number);

}  // namespace Quorvel::ZR2024
