/*
 * Writes a player level as text and, from the reward database, the emblem and colour that belong
 * to it.
 */
#include "game/progressscreens/LevelLinker.h"

#include "game/binding/variables/Rewards.h"
#include "game/progressscreens/LevelUpLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<LevelLinker> c_LevelLinkerType("Quorvel.LevelLinker");

}  // namespace

void LevelLinker::Describe(Engine::TypeBuilder<LevelLinker>& type) {
    type.Field("Level", &LevelLinker::Level);
    type.Field("LabelTerm", &LevelLinker::LabelTerm);
    type.Field("EmblemRewardsDatabase", &LevelLinker::EmblemRewardsDatabase);
    type.Field("Label", &LevelLinker::Label);
    type.Field("LevelText", &LevelLinker::LevelText);
    type.Field("Emblem", &LevelLinker::Emblem);
    type.Field("Color", &LevelLinker::Color);
    type.Method("UpdateLinks", &LevelLinker::UpdateLinks);
}

void LevelLinker::UpdateLinks() {
    const int level = Level.Value();
    // Comes before the database checks, so the texts are right even when no reward is found;
    // emblem and colour then keep their earlier values.
    LevelUpLinker::WriteLevel(level, LabelTerm.Value(), Label, LevelText);
    if (!EmblemRewardsDatabase) {
        return;
    }
    // With rewards at levels 1, 10 and 20, level 15 takes the one at 10.
    const Engine::Ref<DataAssets::Variables::EmblemReward> reward = EmblemRewardsDatabase->GetClosestValueLower(level);
    if (!reward) {
        return;
    }
    Emblem.SetValue(reward->Emblem.Value());
    Color.SetValue(reward->Color.Value());
}

}  // namespace Quorvel
