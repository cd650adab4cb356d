/*
 * Ties a career character to its record in the current save, which is looked up on first need and
 * then reused without consulting the save again.
 */
#include "game/career/Actor.h"

#include "engine/graphics/textures/Sprite.h"
#include "game/career/SavedRecordLookup.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {
namespace {

const Engine::Registered<Actor> c_ActorType("Quorvel.Actor");

}  // namespace

void Actor::Describe(Engine::TypeBuilder<Actor>& type) {
    type.Field("icon", &Actor::m_Icon);
    type.Field("Id", &Actor::m_Id);
    type.Field("ObjectID", &Actor::m_ObjectId);
    type.Field("DisplayedName", &Actor::m_DisplayedName);
    type.Field("Alias", &Actor::m_Alias);
}

// Not const because it goes through SavedData: merely asking for the name can add a record to the
// save.
std::string Actor::GetName() {
    return SavedData()->useAlias ? m_Alias : m_DisplayedName;
}

std::shared_ptr<ActorSavedData> Actor::SavedData() {
    if (!m_SavedData) {
        m_SavedData = FindOrCreateById(CurrentSave().saveCore.actors, m_Id, &ActorSavedData::Create);
    }
    return m_SavedData;
}

}  // namespace Quorvel
