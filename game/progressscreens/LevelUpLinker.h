#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

/// The texts of `LevelLinker` without the emblem, for the level-up display; content binds `UpdateLinks`.
class LevelUpLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LevelUpLinker>& type);

    void UpdateLinks();

    /// "<label> <level>" and the level, both in the culture of the current language.
    static void WriteLevel(int level, const Term& label, Link::LinkableString& labelText,
                           Link::LinkableString& levelText);

    DataAssets::Variables::IntReference Level;
    DataAssets::Variables::TermReference LabelTerm;
    Link::LinkableString Label;
    Link::LinkableString LevelText;
};

}  // namespace Quorvel
