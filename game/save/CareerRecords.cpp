/*
 * Ties the career records to their names in the save text and makes new records for the current
 * save. The `Describe` functions pair each text name with a member and give `unknown` the job of
 * keeping the rest. The `Create` functions set the id, leave the remaining members at their header
 * defaults and push the record onto a list in `saveCore` of the save that is current at that
 * moment. None of them looks for a record with the same id first, so a second call with one id
 * leaves two entries.
 */
#include "game/save/CareerRecords.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {
namespace {

// The list and the caller share one record, so what the caller sets later through the returned
// pointer is also what the save holds.
template <class Record>
std::shared_ptr<Record> AppendTo(std::vector<std::shared_ptr<Record>>& list, std::shared_ptr<Record> record) {
    list.push_back(record);
    return record;
}

}  // namespace

// The strings are the stored format and mix several spellings, so a C++ member can be renamed
// freely but its string cannot. There is no `Create` here because `SaveCore` holds this record by
// value.
void CareerSavedData::Describe(Engine::TypeBuilder<CareerSavedData>& type) {
    type.Field("current_step_index", &CareerSavedData::currentStepIndex);
    type.Field("vo_language", &CareerSavedData::voLanguage);
    type.Field("num_fans", &CareerSavedData::numFans);
    type.Field("finished", &CareerSavedData::finished);
    type.Field("completed", &CareerSavedData::completed);
    type.Field("rival_revealed", &CareerSavedData::rivalRevealed);
    type.Field("current_perf_ID", &CareerSavedData::currentPerfId);
    type.Field("progress", &CareerSavedData::progress);
    type.Field("retweetUnlocked", &CareerSavedData::retweetUnlocked);
    type.Field("singing_stars", &CareerSavedData::singingStars);
    type.KeepUnknown(&CareerSavedData::unknown);
}

// "isnew" and "bestscore" have no underscore, unlike "is_new" in the blog, actor and podcast
// records.
void PerformanceSavedData::Describe(Engine::TypeBuilder<PerformanceSavedData>& type) {
    type.Field("id", &PerformanceSavedData::id);
    type.Field("success", &PerformanceSavedData::success);
    type.Field("isnew", &PerformanceSavedData::isNew);
    type.Field("bestscore", &PerformanceSavedData::bestScore);
    type.Field("locked", &PerformanceSavedData::locked);
    type.KeepUnknown(&PerformanceSavedData::unknown);
}

// The new record starts as new, locked and with a score of 0; a caller that wants it open must
// clear `locked` on the result.
std::shared_ptr<PerformanceSavedData> PerformanceSavedData::Create(std::string id) {
    auto record = std::make_shared<PerformanceSavedData>();
    record->id = std::move(id);
    return AppendTo(CurrentSave().saveCore.savedPerf, record);
}

void TutorialSavedData::Describe(Engine::TypeBuilder<TutorialSavedData>& type) {
    type.Field("id", &TutorialSavedData::id);
    type.Field("done", &TutorialSavedData::done);
    type.KeepUnknown(&TutorialSavedData::unknown);
}

// `Delete` keeps its record in this list, so to repeat a tutorial set `done` on the existing
// record rather than create another.
std::shared_ptr<TutorialSavedData> TutorialSavedData::Create(std::string id) {
    auto record = std::make_shared<TutorialSavedData>();
    record->id = std::move(id);
    return AppendTo(CurrentSave().saveCore.tutorials, record);
}

void BlogSavedData::Describe(Engine::TypeBuilder<BlogSavedData>& type) {
    type.Field("id", &BlogSavedData::id);
    type.Field("author_id", &BlogSavedData::authorId);
    type.Field("is_new", &BlogSavedData::isNew);
    type.KeepUnknown(&BlogSavedData::unknown);
}

// The author id is stored as given; no actor record is looked up or made for it.
std::shared_ptr<BlogSavedData> BlogSavedData::Create(std::int32_t id, std::int32_t authorId) {
    auto record = std::make_shared<BlogSavedData>();
    record->id = id;
    record->authorId = authorId;
    return AppendTo(CurrentSave().saveCore.blogsData, record);
}

void ActorSavedData::Describe(Engine::TypeBuilder<ActorSavedData>& type) {
    type.Field("id", &ActorSavedData::id);
    type.Field("encountered", &ActorSavedData::encountered);
    type.Field("is_new", &ActorSavedData::isNew);
    type.Field("use_alias", &ActorSavedData::useAlias);
    type.KeepUnknown(&ActorSavedData::unknown);
}

// Unlike performances, blogs and podcasts, an actor starts with `isNew` false.
std::shared_ptr<ActorSavedData> ActorSavedData::Create(std::int32_t id) {
    auto record = std::make_shared<ActorSavedData>();
    record->id = id;
    return AppendTo(CurrentSave().saveCore.actors, record);
}

void PodcastSavedData::Describe(Engine::TypeBuilder<PodcastSavedData>& type) {
    type.Field("id", &PodcastSavedData::id);
    type.Field("is_new", &PodcastSavedData::isNew);
    type.KeepUnknown(&PodcastSavedData::unknown);
}

std::shared_ptr<PodcastSavedData> PodcastSavedData::Create(std::string id) {
    auto record = std::make_shared<PodcastSavedData>();
    record->id = std::move(id);
    return AppendTo(CurrentSave().saveCore.podcastsData, record);
}

void CareerSkillSavedData::Describe(Engine::TypeBuilder<CareerSkillSavedData>& type) {
    type.Field("id", &CareerSkillSavedData::id);
    type.Field("level", &CareerSkillSavedData::level);
    type.KeepUnknown(&CareerSkillSavedData::unknown);
}

// The skill starts at level 0, so any other level has to be set through the returned pointer.
std::shared_ptr<CareerSkillSavedData> CareerSkillSavedData::Create(std::int32_t id) {
    auto record = std::make_shared<CareerSkillSavedData>();
    record->id = id;
    return AppendTo(CurrentSave().saveCore.skillsData, record);
}

}  // namespace Quorvel
