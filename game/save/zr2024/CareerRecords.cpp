/*
 * Maps the 2024 story-mode records to their JSON keys and creates new ones inside the current 2024
 * save. Each `Create` makes a record with its defaults, sets the id and, for a blog, the name,
 * then hands it to `AppendTo2024`, which puts it in the list of its kind. The save and the caller
 * then share the record, so later changes need no second step to reach the save.
 */
#include "game/save/zr2024/CareerRecords.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel::ZR2024 {
namespace {

// `push_back` copies the pointer, not the record. Both arguments must agree on `Record`, so a
// record can't land in a list of another kind.
template <class Record>
std::shared_ptr<Record> AppendTo2024(std::vector<std::shared_ptr<Record>>& list, std::shared_ptr<Record> record) {
    list.push_back(record);
    return record;
}

}  // namespace

void CareerSavedData::Describe(Engine::TypeBuilder<CareerSavedData>& type) {
    type.Field("VoiceoverLanguage", &CareerSavedData::voiceoverLanguage);
    type.Field("Category", &CareerSavedData::category);
    type.Field("Reputation", &CareerSavedData::reputation);
    type.Field("Progress", &CareerSavedData::progress);
    type.Field("PerfProgress", &CareerSavedData::perfProgress);
    type.Field("Road", &CareerSavedData::road);
    type.Field("Gender", &CareerSavedData::gender);
    type.Field("IsFriend", &CareerSavedData::isFriend);
    type.Field("IsSolo", &CareerSavedData::isSolo);
    type.Field("IsMainstream", &CareerSavedData::isMainstream);
    type.Field("CurrentChapter", &CareerSavedData::currentChapter);
    type.Field("NbFans", &CareerSavedData::nbFans);
    type.Field("NewBlog", &CareerSavedData::newBlog);
    type.Field("NewCharacter", &CareerSavedData::newCharacter);
    type.Field("LastPerfID", &CareerSavedData::lastPerfId);
    type.Field("NextPerfName", &CareerSavedData::nextPerfName);
    // This key starts in lower case, unlike the others of this record; the spelling belongs to the
    // stored text.
    type.Field("isComplete", &CareerSavedData::isComplete);
    type.KeepUnknown(&CareerSavedData::unknown);
}

void BlogSavedData::Describe(Engine::TypeBuilder<BlogSavedData>& type) {
    type.Field("Id", &BlogSavedData::id);
    type.Field("Name", &BlogSavedData::name);
    type.Field("isPassed", &BlogSavedData::isPassed);
    type.Field("isNew", &BlogSavedData::isNew);
    type.Field("TabChoices", &BlogSavedData::tabChoices);
    type.KeepUnknown(&BlogSavedData::unknown);
}

// `isPassed` and `isNew` start false and `tabChoices` empty; a caller that wants the post marked
// new sets `isNew` on the result.
std::shared_ptr<BlogSavedData> BlogSavedData::Create(std::int32_t id, std::string name) {
    auto record = std::make_shared<BlogSavedData>();
    record->id = id;
    record->name = std::move(name);
    // Inside this namespace the plain name `CurrentSave` finds the 2024 save's function, which
    // hides the one of the outer namespace.
    return AppendTo2024(CurrentSave().saveSharedReadable.blogsSavedData, record);
}

void ActorSavedData::Describe(Engine::TypeBuilder<ActorSavedData>& type) {
    type.Field("Id", &ActorSavedData::id);
    type.Field("IsEncountered", &ActorSavedData::isEncountered);
    type.Field("IsNew", &ActorSavedData::isNew);
    type.Field("UseAlias", &ActorSavedData::useAlias);
    type.KeepUnknown(&ActorSavedData::unknown);
}

// The list is not searched first: calling twice with id 7 leaves two records with id 7.
std::shared_ptr<ActorSavedData> ActorSavedData::Create(std::int32_t id) {
    auto record = std::make_shared<ActorSavedData>();
    record->id = id;
    return AppendTo2024(CurrentSave().saveSharedReadable.savedActors, record);
}

void CareerAchievementSavedData::Describe(Engine::TypeBuilder<CareerAchievementSavedData>& type) {
    type.Field("Id", &CareerAchievementSavedData::id);
    type.Field("Unlocked", &CareerAchievementSavedData::unlocked);
    type.KeepUnknown(&CareerAchievementSavedData::unknown);
}

// Adding the record does not unlock anything, as `unlocked` starts false.
std::shared_ptr<CareerAchievementSavedData> CareerAchievementSavedData::Create(std::int32_t id) {
    auto record = std::make_shared<CareerAchievementSavedData>();
    record->id = id;
    return AppendTo2024(CurrentSave().saveSharedReadable.achievementsSavedData, record);
}

void CareerSkillSavedData::Describe(Engine::TypeBuilder<CareerSkillSavedData>& type) {
    type.Field("Id", &CareerSkillSavedData::id);
    type.Field("CurrentLevel", &CareerSkillSavedData::currentLevel);
    type.KeepUnknown(&CareerSkillSavedData::unknown);
}

// A new skill starts at level 0; raising `currentLevel` on the result changes the saved record.
std::shared_ptr<CareerSkillSavedData> CareerSkillSavedData::Create(std::int32_t id) {
    auto record = std::make_shared<CareerSkillSavedData>();
    record->id = id;
    return AppendTo2024(CurrentSave().saveSharedReadable.skillsSavedData, record);
}

// Separate from `CareerSavedData::newBlog`, which is only a bool; this record holds the post's own
// details and has no `Create`.
void NewBlog::Describe(Engine::TypeBuilder<NewBlog>& type) {
    type.Field("IndexDialogue", &NewBlog::indexDialogue);
    type.Field("Name", &NewBlog::name);
    type.Field("Id", &NewBlog::id);
    type.Field("Chapter", &NewBlog::chapter);
    type.KeepUnknown(&NewBlog::unknown);
}

}  // namespace Quorvel::ZR2024
