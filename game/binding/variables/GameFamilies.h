/*
 * Builds the variable, on-change and reference trios for the game's value types, and from them the
 * lists, dictionaries and term listener. The 2024 forms repeat the same alias names in parallel
 * ZR2024 namespaces, so which edition an unqualified name such as ActorVariable means depends on
 * the namespace that uses it. The rules for Term are specialised here rather than beside Term, and
 * C++ requires a specialisation to be seen before its first use. Code that compares or prints term
 * variables must therefore include this header and not only the template headers.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/collections/TypedDictionaries.h"
#include "game/binding/events/GameEventTypedListener.h"
#include "game/binding/variables/Families.h"
#include "game/enums/SortType.h"
#include "game/songs/Genre.h"
#include "game/terms/Term.h"

namespace Quorvel {

// The aliases only wrap the class in a Ref, so a declaration is enough here. Printing an actor
// variable needs the full class, because ValueRules casts the pointer dynamically.
class Actor;

namespace ZR2024 {
// Shares its short name with the class above but is a different type. Inside the ZR2024 namespaces
// a bare Actor would find this one, and the 2024 aliases spell out ZR2024::Actor to leave no
// doubt.
class Actor;
class CareerSkill;
class CareerAchievement;
}  // namespace ZR2024

/// Terms differ by their key texts.
template <>
struct ValueRules<Term> {
    // Decides whether OnChangeVariable<Term> raises its event. Setting a term with text "A" over
    // one with text "A" stores it silently, and "B" over "A" raises. Anything else a Term might
    // carry plays no part.
    static bool Differs(const Term& held, const Term& next) { return held.Value != next.Value; }
    // The exact opposite of Differs, so Equals and the change event agree for terms, which the
    // general rules do not promise for floats holding NaN.
    static bool Same(const Term& a, const Term& b) { return a.Value == b.Value; }
    // Gives the key text as it is held, without looking up any translation.
    static std::string ToText(const Term& value) { return value.Value; }
    // A term is never absent, even with an empty key. ToString of a term variable therefore gives
    // the key text in every case and does not fall back to the asset name and type name.
    static bool IsAbsent(const Term&) { return false; }
};

}  // namespace Quorvel

namespace Quorvel::DataAssets::Variables {

// The families of the game's value types that exist by now, the same in both editions unless a 2024 form follows.

using TermVariable = DataAssetVariable<Term>;
using TermOnChangeVariable = OnChangeVariable<Term>;
using TermReference = DataAssetReference<Term, TermVariable>;

using GenreVariable = DataAssetVariable<Genre>;
using GenreOnChangeVariable = OnChangeVariable<Genre>;
using GenreReference = DataAssetReference<Genre, GenreVariable>;

using SortTypeVariable = DataAssetVariable<SortType>;
using SortTypeOnChangeVariable = OnChangeVariable<SortType>;
using SortTypeReference = DataAssetReference<SortType, SortTypeVariable>;

/// Career actors compare by identity.
using ActorVariable = DataAssetVariable<Engine::Ref<Actor>>;
using ActorOnChangeVariable = OnChangeVariable<Engine::Ref<Actor>>;
using ActorReference = DataAssetReference<Engine::Ref<Actor>, ActorVariable>;

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {

using Quorvel::DataAssets::Variables::DataAssetReference;
using Quorvel::DataAssets::Variables::DataAssetVariable;
using Quorvel::DataAssets::Variables::OnChangeVariable;

using SortTypeVariable = DataAssetVariable<ZR2024::SortType>;
using SortTypeOnChangeVariable = OnChangeVariable<ZR2024::SortType>;
using SortTypeReference = DataAssetReference<ZR2024::SortType, SortTypeVariable>;

using ActorVariable = DataAssetVariable<Engine::Ref<ZR2024::Actor>>;
using ActorOnChangeVariable = OnChangeVariable<Engine::Ref<ZR2024::Actor>>;
using ActorReference = DataAssetReference<Engine::Ref<ZR2024::Actor>, ActorVariable>;

using CareerSkillVariable = DataAssetVariable<Engine::Ref<ZR2024::CareerSkill>>;
using CareerSkillOnChangeVariable = OnChangeVariable<Engine::Ref<ZR2024::CareerSkill>>;
using CareerSkillReference = DataAssetReference<Engine::Ref<ZR2024::CareerSkill>, CareerSkillVariable>;

using CareerAchievementVariable = DataAssetVariable<Engine::Ref<ZR2024::CareerAchievement>>;
using CareerAchievementOnChangeVariable = OnChangeVariable<Engine::Ref<ZR2024::CareerAchievement>>;
using CareerAchievementReference =
    DataAssetReference<Engine::Ref<ZR2024::CareerAchievement>, CareerAchievementVariable>;

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::DataAssets::Collections {

using TermList = DataAssetList<std::shared_ptr<Variables::TermReference>>;
using TermVariableList = DataAssetList<Engine::Ref<Variables::TermVariable>>;
using GenreList = DataAssetList<std::shared_ptr<Variables::GenreReference>>;
using GenreVariableList = DataAssetList<Engine::Ref<Variables::GenreVariable>>;
using SortTypeList = DataAssetList<std::shared_ptr<Variables::SortTypeReference>>;
using SortTypeVariableList = DataAssetList<Engine::Ref<Variables::SortTypeVariable>>;
using ActorList = DataAssetList<std::shared_ptr<Variables::ActorReference>>;
using ActorVariableList = DataAssetList<Engine::Ref<Variables::ActorVariable>>;

using KeyValueGenreSprite = KeyValue<Genre, Engine::Ref<Engine::Sprite>>;
using SpriteByGenreDictionary = DictionaryOf<Genre, Engine::Ref<Engine::Sprite>>;
using KeyValueIntTerm = KeyValue<int, Term>;
using TermByIntDictionary = DictionaryOf<int, Term>;
/// The term lists are assets of their own, which the dictionary holds but does not own.
using KeyValueGameModesTermList = KeyValue<GameModes, Engine::Ref<TermList>>;
using TermListByGameModesDictionary = DictionaryOf<GameModes, Engine::Ref<TermList>>;
using KeyValueHelperIdTermReference = KeyValue<HelperId, Variables::TermReference>;
using TermReferenceByHelperIdDictionary = DictionaryOf<HelperId, Variables::TermReference>;

}  // namespace Quorvel::DataAssets::Collections

namespace Quorvel::ZR2024::DataAssets::Collections {

using Quorvel::DataAssets::Collections::DataAssetList;

using SortTypeList = DataAssetList<std::shared_ptr<Variables::SortTypeReference>>;
using SortTypeVariableList = DataAssetList<Engine::Ref<Variables::SortTypeVariable>>;
using ActorList = DataAssetList<std::shared_ptr<Variables::ActorReference>>;
using ActorVariableList = DataAssetList<Engine::Ref<Variables::ActorVariable>>;

}  // namespace Quorvel::ZR2024::DataAssets::Collections

namespace Quorvel::Event {

// Deriving makes a distinct, non-template class that can carry its own registered name, which an
// alias could not. ResponseEvent comes from the base and can be named without qualification
// because the base does not depend on a template parameter here.
class GameEventTermListener : public GameEventTypedListener<DataAssets::Variables::TermReference> {
public:
    using EngineEventTerm = ResponseEvent;
};

}  // namespace Quorvel::Event
