/*
 * Finds the sprite in two steps, first the table for the mode and then the entry for the medal,
 * and pushes it only if both succeed.
 */
#include "game/linkers/MedalSpriteLinker.h"

#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<MedalSpriteLinker> c_MedalSpriteLinkerType;

}  // namespace

void MedalSpriteLinker::Describe(Engine::TypeBuilder<MedalSpriteLinker>& type) {
    type.Field("MedalsDatabase", &MedalSpriteLinker::m_MedalsDatabase);
    type.Field("GameMode", &MedalSpriteLinker::m_GameMode);
    type.Field("Medal", &MedalSpriteLinker::m_Medal);
    type.Field("MedalSprite", &MedalSpriteLinker::m_MedalSprite);
    type.Method("UpdateVariables", &MedalSpriteLinker::UpdateVariables);
}

void MedalSpriteLinker::UpdateVariables() {
    // The game manager is asked only outside the 2024 edition, so 2024 content does not need one
    // here.
    const GameModes mode =
        GetEdition() == Engine::Edition::ZR2024 ? m_GameMode.Value() : GameManager::Instance()->CurrentGameMode();
    if (!m_MedalsDatabase->ContainsKey(mode)) {
        return;
    }
    const Engine::Ref<DataAssets::Collections::SpriteByMedalDictionary> medals = (*m_MedalsDatabase)[mode];
    const Medal medal = m_Medal.Value();
    // A mode can be listed with a null table, so the reference is tested before the key. Returning
    // early keeps the sprite that was last pushed.
    if (!medals || !medals->ContainsKey(medal)) {
        return;
    }
    m_MedalSprite.SetValue((*medals)[medal]);
}

}  // namespace Quorvel
