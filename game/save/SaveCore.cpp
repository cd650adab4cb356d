/*
 * Lists the members of the core section under their text names, nesting the header and career
 * records, which describe themselves. The record lists named here are the ones that the `Create`
 * functions of the career records append to.
 */
#include "game/save/SaveCore.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void SaveCore::Describe(Engine::TypeBuilder<SaveCore>& type) {
    type.Field("header", &SaveCore::header);
    type.Field("calib_av_offset", &SaveCore::calibAvOffset);
    type.Field("mic_volume_level", &SaveCore::micVolumeLevel);
    type.Field("xp", &SaveCore::xp);
    type.Field("language", &SaveCore::language);
    // The doubled p here and in "notif_pprogress" belongs to the stored name and must stay.
    type.Field("notif_pprofile", &SaveCore::notifProfile);
    type.Field("notif_store", &SaveCore::notifStore);
    type.Field("notif_pprogress", &SaveCore::notifProgress);
    type.Field("fav_genre", &SaveCore::favGenre);
    // Four fixed places; the default 0, -1, -1, -1 fills the first with profile 0 and leaves three
    // empty.
    type.Field("current_profiles_config", &SaveCore::currentProfilesConfig);
    type.Field("career_data", &SaveCore::careerData);
    type.Field("saved_perf", &SaveCore::savedPerf);
    type.Field("secondary_perf_current_set", &SaveCore::secondaryPerfCurrentSet);
    type.Field("blogs_data", &SaveCore::blogsData);
    type.Field("actors", &SaveCore::actors);
    type.Field("podcasts_data", &SaveCore::podcastsData);
    type.Field("skills_data", &SaveCore::skillsData);
    type.Field("unlocked_career_packages", &SaveCore::unlockedCareerPackages);
    type.Field("tutorials", &SaveCore::tutorials);
    // A separate list of plain strings; `TutorialSavedData::Create` does not add to it.
    type.Field("tutorials_id_fs", &SaveCore::tutorialsIdFs);
    type.Field("current_season_id", &SaveCore::currentSeasonId);
    type.Field("ever_retrieved_songs", &SaveCore::everRetrievedSongs);
    type.Field("first_avatar_custo", &SaveCore::firstAvatarCusto);
    type.Field("kavrin_flow_triggered", &SaveCore::kavrinFlowTriggered);
    type.Field("kavrin_ever_linked", &SaveCore::kavrinEverLinked);
    type.Field("telemetry_consent", &SaveCore::telemetryConsent);
    type.KeepUnknown(&SaveCore::unknown);
}

}  // namespace Quorvel
