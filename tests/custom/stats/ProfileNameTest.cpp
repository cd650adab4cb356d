#include <gtest/gtest.h>

#include "app/profiles/AvatarCustomizationRenameState.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "framework/object/QBObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

using Quorvel::ZR2024::ProfileSaveData;

/// A 2024 save whose main profile is "Singer", with guests of the given names, read by a profile manager.
class ProfileNameTest : public Testing::EngineFixture {
protected:
    std::shared_ptr<ProfileSaveData> Load(const std::vector<std::string>& guests) {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
        save.saveSharedWritable.mainProfileData.id = 0;
        save.saveSharedWritable.mainProfileData.name = "Singer";
        save.saveAvatars.guestsProfilesData.clear();
        for (std::size_t k = 0; k < guests.size(); ++k) {
            save.saveAvatars.guestsProfilesData.push_back(
                std::make_shared<ProfileSaveData>(static_cast<std::int32_t>(k + 1), guests[k], true));
        }
        if (Quorvel::ZR2024::ProfileManager::Instance() == nullptr) {
            Build("name: Profiles\nZR2024.ProfileManager: {}");
            Find("Profiles")->GetComponent<Quorvel::ZR2024::ProfileManager>()->InitQv();
        }
        Quorvel::ZR2024::ProfileManager::Instance()->LoadProfiles();
        state = ZADidaz::MakeQBObject<AvatarCustomizationRenameState>();
        return save.saveAvatars.guestsProfilesData.empty() ? nullptr : save.saveAvatars.guestsProfilesData.back();
    }

    std::shared_ptr<AvatarCustomizationRenameState> state;
};

TEST_F(ProfileNameTest, ATakenNameGetsTheFirstFreeSuffix) {
    struct Case {
        std::vector<std::string> guests;  // the last one is being named
        std::string typed;
        std::string saved;
    };
    const std::vector<Case> cases = {
        {{"Ada"}, "Singer", "Singer (0)"},
        {{"Lea", "Lea (0)", "Lea (1)", "Mira"}, "Lea", "Lea (2)"},
        // Only the suffix that was appended is replaced: the words of the name stay.
        {{"New Profile", "New Profile (0)", "Mira"}, "New Profile", "New Profile (1)"},
        {{"Ada"}, "Ada", "Ada"},          // the profile's own name is no duplicate
        {{"Ada", "Bo"}, "Mira", "Mira"},  // a free name is kept
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        const std::shared_ptr<ProfileSaveData> named = Load(test.guests);
        Quorvel::ZR2024::ProfileManager::Instance()->SetCustomizingProfileData(named);
        state->Init();
        const std::string saved = state->NameExist(test.typed) ? state->UpdateProfileName(test.typed, 0) : test.typed;
        EXPECT_EQ(saved, test.saved);
    }
}

}  // namespace
}  // namespace QBGame
