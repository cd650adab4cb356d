/*
 * Connects the 2024 career's content objects to their records in the shared readable part of the
 * current save. Actors, skills and achievements look up their record by id on the first SavedData
 * call and keep it, whereas a blog resolves its record while being constructed.
 */
#include "game/career/zr2024/CareerContent.h"

#include <algorithm>

#include "engine/graphics/textures/Sprite.h"
#include "game/career/SavedRecordLookup.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<Actor> c_Actor2024Type("ZR2024.Quorvel.Actor");
const Engine::Registered<CareerSkill> c_CareerSkill2024Type("ZR2024.Quorvel.CareerSkill");
const Engine::Registered<CareerAchievement> c_CareerAchievementType("ZR2024.Quorvel.CareerAchievement");

}  // namespace

void Actor::Describe(Engine::TypeBuilder<Actor>& type) {
    type.Field("icon", &Actor::m_Icon);
    type.Field("Id", &Actor::m_Id);
    type.Field("ObjectID", &Actor::m_ObjectId);
    type.Field("DisplayedName", &Actor::m_DisplayedName);
    type.Field("Alias", &Actor::m_Alias);
}

// Being const, it does not look the record up: until SavedData has been called on this actor, the
// result is the literal "Actor", not one of its names.
std::string Actor::GetName() const {
    if (!m_SavedData) {
        return "Actor";
    }
    return m_SavedData->useAlias ? m_Alias : m_DisplayedName;
}

std::shared_ptr<ActorSavedData> Actor::SavedData() {
    if (!m_SavedData) {
        m_SavedData = FindOrCreateById(CurrentSave().saveSharedReadable.savedActors, m_Id, &ActorSavedData::Create);
    }
    return m_SavedData;
}

void CareerSkill::Describe(Engine::TypeBuilder<CareerSkill>& type) {
    type.Field("Id", &CareerSkill::m_Id);
    type.Field("Level", &CareerSkill::m_Level);
    type.Field("icons", &CareerSkill::m_Icons);
}

std::shared_ptr<CareerSkillSavedData> CareerSkill::SavedData() {
    if (!m_SavedData) {
        m_SavedData =
            FindOrCreateById(CurrentSave().saveSharedReadable.skillsSavedData, m_Id, &CareerSkillSavedData::Create);
    }
    return m_SavedData;
}

void CareerAchievement::Describe(Engine::TypeBuilder<CareerAchievement>& type) {
    type.Field("Id", &CareerAchievement::m_Id);
    type.Field("SlotID", &CareerAchievement::m_SlotId);
    type.Field("icon", &CareerAchievement::m_Icon);
}

std::shared_ptr<CareerAchievementSavedData> CareerAchievement::SavedData() {
    if (!m_SavedData) {
        m_SavedData = FindOrCreateById(CurrentSave().saveSharedReadable.achievementsSavedData, m_Id,
                                       &CareerAchievementSavedData::Create);
    }
    return m_SavedData;
}

// An id match anywhere in the list wins over a name match. With records (3, "A") and (7, "B"), id
// 7 with name "A" takes the second, id 9 with "A" falls back to the first, and id 9 with "C"
// creates a new one.
Blog::Blog(std::int32_t id, std::string name, std::int32_t chapter) : m_Chapter(chapter) {
    const std::vector<std::shared_ptr<BlogSavedData>>& blogs = CurrentSave().saveSharedReadable.blogsSavedData;
    auto found = std::find_if(blogs.begin(), blogs.end(), [id](const auto& saved) { return saved && saved->id == id; });
    if (found == blogs.end()) {
        found = std::find_if(blogs.begin(), blogs.end(),
                             [&name](const auto& saved) { return saved && saved->name == name; });
    }
    // The name is moved from here and not earlier, because the search by name reads it through a
    // reference.
    m_SavedData = found != blogs.end() ? *found : BlogSavedData::Create(id, std::move(name));
}

}  // namespace Quorvel::ZR2024
