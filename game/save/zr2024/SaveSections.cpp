/*
 * Names the stored fields of four 2024 sections and repairs the one section whose fields may be
 * null. `SaveGlobals::InitNewElements` calls every section, but only the shared readable one has
 * work to do there.
 */
#include "game/save/zr2024/SaveSections.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {

void SaveIdentity::Describe(Engine::TypeBuilder<SaveIdentity>& type) {
    type.Field("DisplayName", &SaveIdentity::displayName);
    type.Field("Avatar", &SaveIdentity::avatar);
    type.KeepUnknown(&SaveIdentity::unknown);
}

void SaveAvatars::Describe(Engine::TypeBuilder<SaveAvatars>& type) {
    // The guests are held by shared pointers, which lets a repeated read keep the same profile
    // objects instead of replacing them.
    type.Field("GuestsProfilesData", &SaveAvatars::guestsProfilesData);
    type.KeepUnknown(&SaveAvatars::unknown);
}

void SaveSharedReadable::Describe(Engine::TypeBuilder<SaveSharedReadable>& type) {
    // The keys follow no single pattern, as "FavoritesSongs" beside "FavoriteConcerts" shows, so
    // each has to be kept letter by letter.
    type.Field("FavoritesSongs", &SaveSharedReadable::favoritesSongs);
    type.Field("FavoriteConcerts", &SaveSharedReadable::favoriteConcerts);
    type.Field("NewPersonalizations", &SaveSharedReadable::newPersonalizations);
    type.Field("SavedAlgorithms", &SaveSharedReadable::savedAlgorithms);
    type.Field("MasteriesSavedData", &SaveSharedReadable::masteriesSavedData);
    type.Field("CareerSavedData", &SaveSharedReadable::careerSavedData);
    type.Field("BlogsSavedData", &SaveSharedReadable::blogsSavedData);
    type.Field("NewBlog", &SaveSharedReadable::newBlog);
    type.Field("SavedActors", &SaveSharedReadable::savedActors);
    type.Field("AchievementsSavedData", &SaveSharedReadable::achievementsSavedData);
    type.Field("SkillsSavedData", &SaveSharedReadable::skillsSavedData);
    // One of three optional fields in this section, with the two concert fields at the end. Null
    // and an empty list are different states here.
    type.Field("SelectedLooksSavedData", &SaveSharedReadable::selectedLooksSavedData);
    type.Field("LocalPodiumsCount", &SaveSharedReadable::localPodiumsCount);
    type.Field("LocalVictoriesCount", &SaveSharedReadable::localVictoriesCount);
    type.Field("MainPodiumsCount", &SaveSharedReadable::mainPodiumsCount);
    type.Field("MainVictoriesCount", &SaveSharedReadable::mainVictoriesCount);
    type.Field("OldRank", &SaveSharedReadable::oldRank);
    type.Field("ConcertsPlayed", &SaveSharedReadable::concertsPlayed);
    type.Field("LastConcertsPlayed", &SaveSharedReadable::lastConcertsPlayed);
    type.KeepUnknown(&SaveSharedReadable::unknown);
}

void SaveSharedReadable::InitNewElements() {
    // Tests whether there is a value at all, not what it is: a loaded pair of 3 and 0 stays, and
    // so does 0 and 0. Only null is replaced, so a second call changes nothing.
    if (!concertsPlayed) {
        concertsPlayed = std::array<std::int32_t, 2>{0, 0};
    }
    if (!lastConcertsPlayed) {
        // Fills both places with default concerts, whose names are empty.
        lastConcertsPlayed = std::array<SaveConcert, 2>{};
    }
    if (!selectedLooksSavedData) {
        // From here on all three optionals hold a value, and code that runs after this step can
        // read them without a null test.
        selectedLooksSavedData = std::vector<std::string>{};
    }
}

void SaveSharedWritable::Describe(Engine::TypeBuilder<SaveSharedWritable>& type) {
    type.Field("Header", &SaveSharedWritable::header);
    type.Field("MainProfileData", &SaveSharedWritable::mainProfileData);
    type.Field("SavedPlaylists", &SaveSharedWritable::savedPlaylists);
    type.KeepUnknown(&SaveSharedWritable::unknown);
}

}  // namespace Quorvel::ZR2024
