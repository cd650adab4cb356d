/*
 * Ties a career skill to its saved progress, fetched on the first SavedData call. Later calls
 * return the same shared record, so a change made through one holder is seen by the others.
 */
#include "game/career/CareerSkill.h"

#include "engine/graphics/textures/Sprite.h"
#include "game/career/SavedRecordLookup.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {
namespace {

const Engine::Registered<CareerSkill> c_CareerSkillType("Quorvel.CareerSkill");

}  // namespace

void CareerSkill::Describe(Engine::TypeBuilder<CareerSkill>& type) {
    type.Field("Id", &CareerSkill::m_Id);
    type.Field("Level", &CareerSkill::m_Level);
    type.Field("icons", &CareerSkill::m_Icons);
}

std::shared_ptr<CareerSkillSavedData> CareerSkill::SavedData() {
    if (!m_SavedData) {
        m_SavedData = FindOrCreateById(CurrentSave().saveCore.skillsData, m_Id, &CareerSkillSavedData::Create);
    }
    return m_SavedData;
}

}  // namespace Quorvel
