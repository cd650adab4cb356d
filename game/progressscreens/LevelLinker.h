#pragma once

#include "game/binding/collections/RewardDatabases.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"
#include "online/save/LinkerSave.h"

namespace Quorvel {

/// Shows a player level: "<label> <level>" and the level alone, in the number format of the current language, with
/// the emblem and colour of the highest emblem reward not above the level. It updates when it becomes active and
/// once more when the save arrives. Main thread only.
class LevelLinker : public LinkerSave {
public:
    static void Describe(Engine::TypeBuilder<LevelLinker>& type);

    void UpdateLinks() override;

    DataAssets::Variables::IntReference Level;
    DataAssets::Variables::TermReference LabelTerm;
    Engine::Ref<DataAssets::Collections::EmblemRewardsDatabase> EmblemRewardsDatabase;
    Link::LinkableString Label;
    Link::LinkableString LevelText;
    Link::LinkableSprite Emblem;
    Link::LinkableColor Color;
};

}  // namespace Quorvel
