/*
 * Ties each game value type to its variable, reference, holder and linker. A linker is an empty
 * class over `VariableLinker`, which takes the holder as an argument, while the holder alias takes
 * the linker. The circle is opened in three steps whose order must stay: declare the linkers, name
 * the holders, define the linkers. The `ZR2024` namespaces repeat the same steps for the 2024
 * types.
 */
#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableGameModes.h"
#include "game/binding/links/LinkableValue.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/GameFamilies.h"

// The linkers and holders of the game's value types that only variables and linkers of their own type show.

namespace Quorvel::DataAssets::Variables {
// A linker has to be a class and not an alias: a class can be declared before its holder is named,
// and while still incomplete it already serves as a template argument.
class InputIdLinker;
class GenreLinker;
class SortTypeLinker;
class ActorLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

using LinkableInputId = LinkableValue<InputId, DataAssets::Variables::InputIdLinker>;
using LinkableGenre = LinkableValue<Genre, DataAssets::Variables::GenreLinker>;
using LinkableSortType = LinkableValue<SortType, DataAssets::Variables::SortTypeLinker>;
using LinkableActor = LinkableValue<Engine::Ref<Actor>, DataAssets::Variables::ActorLinker>;

}  // namespace Quorvel::Link

namespace Quorvel::DataAssets::Variables {

class InputIdLinker : public VariableLinker<InputId, InputIdVariable, InputIdReference, Link::LinkableInputId> {};
class GenreLinker : public VariableLinker<Genre, GenreVariable, GenreReference, Link::LinkableGenre> {};
class SortTypeLinker : public VariableLinker<SortType, SortTypeVariable, SortTypeReference, Link::LinkableSortType> {};
// The value is a `Ref` to the actor, so the linker passes on a reference and not a copy of the
// actor's data.
class ActorLinker : public VariableLinker<Engine::Ref<Actor>, ActorVariable, ActorReference, Link::LinkableActor> {};

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {
// Distinct types from the plain ones, though two share their short names. Lookup from inside
// `ZR2024::Link` finds these first, so the 2024 holders pair with them.
class SortTypeLinker;
class ActorLinker;
class CareerSkillLinker;
class CareerAchievementLinker;
}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::ZR2024::Link {

using Quorvel::Link::LinkableValue;

using LinkableSortType = LinkableValue<SortType, DataAssets::Variables::SortTypeLinker>;
using LinkableActor = LinkableValue<Engine::Ref<Actor>, DataAssets::Variables::ActorLinker>;
using LinkableCareerSkill = LinkableValue<Engine::Ref<CareerSkill>, DataAssets::Variables::CareerSkillLinker>;
using LinkableCareerAchievement =
    LinkableValue<Engine::Ref<CareerAchievement>, DataAssets::Variables::CareerAchievementLinker>;

}  // namespace Quorvel::ZR2024::Link

namespace Quorvel::ZR2024::DataAssets::Variables {

using Quorvel::DataAssets::Variables::VariableLinker;

// `Link::` means `ZR2024::Link` here, the nearest enclosing match, so the linker gets the 2024
// holder. `VariableLinker` needs the using-declaration above, because the plain
// `DataAssets::Variables` does not enclose this namespace.
class SortTypeLinker : public VariableLinker<SortType, SortTypeVariable, SortTypeReference, Link::LinkableSortType> {};
class ActorLinker : public VariableLinker<Engine::Ref<Actor>, ActorVariable, ActorReference, Link::LinkableActor> {};
// Skills and achievements have linkers in this namespace alone, with no 2025 twin in this header.
class CareerSkillLinker : public VariableLinker<Engine::Ref<CareerSkill>, CareerSkillVariable, CareerSkillReference,
                                                Link::LinkableCareerSkill> {};
class CareerAchievementLinker : public VariableLinker<Engine::Ref<CareerAchievement>, CareerAchievementVariable,
                                                      CareerAchievementReference, Link::LinkableCareerAchievement> {};

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::DataAssets::Variables {

/// Game modes are a 2024 value: the 2025 screens hold no game-mode variables or linkers.
class GameModesLinker
    : public VariableLinker<GameModes, GameModesVariable, GameModesReference, Link::LinkableGameModes> {};

}  // namespace Quorvel::DataAssets::Variables
