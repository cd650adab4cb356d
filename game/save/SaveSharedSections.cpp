/*
 * Maps the two shared sections to their JSON keys and repairs the readable one after a read.
 * `Describe` sets the key of each stored member, and members under other keys go to `unknown`.
 * `InitNewElements` then fills what a null in the text left empty.
 */
#include "game/save/SaveSharedSections.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void SaveSharedReadable::Describe(Engine::TypeBuilder<SaveSharedReadable>& type) {
    type.Field("fav_songs", &SaveSharedReadable::favSongs);
    type.Field("fav_concerts", &SaveSharedReadable::favConcerts);
    type.Field("new_personalizations", &SaveSharedReadable::newPersonalizations);
    type.Field("saved_algo", &SaveSharedReadable::savedAlgo);
    type.Field("masteries_data", &SaveSharedReadable::masteriesData);
    type.Field("local_podiums", &SaveSharedReadable::localPodiums);
    type.Field("local_victories", &SaveSharedReadable::localVictories);
    type.Field("main_podiums", &SaveSharedReadable::mainPodiums);
    type.Field("main_victories", &SaveSharedReadable::mainVictories);
    type.Field("old_rank", &SaveSharedReadable::oldRank);
    type.Field("concerts_played", &SaveSharedReadable::concertsPlayed);
    type.Field("lastconcerts_played", &SaveSharedReadable::lastConcertsPlayed);
    type.Field("kavrin_linked", &SaveSharedReadable::kavrinLinked);
    type.KeepUnknown(&SaveSharedReadable::unknown);
}

// Fills each counter on its own and keeps one that holds a value: with `concertsPlayed` null and
// `lastConcertsPlayed` set, only the first becomes {0, 0}. Afterwards both optionals hold a value
// and can be dereferenced.
void SaveSharedReadable::InitNewElements() {
    if (!concertsPlayed) {
        concertsPlayed = std::array<std::int32_t, 2>{0, 0};
    }
    if (!lastConcertsPlayed) {
        lastConcertsPlayed = std::array<SaveConcert, 2>{};
    }
}

void SaveSharedWritable::Describe(Engine::TypeBuilder<SaveSharedWritable>& type) {
    type.Field("header", &SaveSharedWritable::header);
    type.Field("mainprofile_data", &SaveSharedWritable::mainProfileData);
    type.Field("playlists", &SaveSharedWritable::playlists);
    type.KeepUnknown(&SaveSharedWritable::unknown);
}

}  // namespace Quorvel
