/*
 * Pairs the families, lists and dictionaries over the game's value types, and one event listener,
 * with their full names as text. A type that serves both editions has a plain name, while one
 * bound to an edition has ZR2025 or ZR2024 in front. That prefix is part of the string only: the
 * 2025 types live in the Quorvel namespaces without it, whereas the 2024 types do sit in a ZR2024
 * namespace. A new edition-specific family therefore needs one constant per edition, each with the
 * prefix that matches its C++ type.
 */
#include "game/binding/variables/GameFamilies.h"

#include "game/career/Actor.h"
#include "game/career/zr2024/CareerContent.h"

namespace Quorvel::DataAssets {
namespace {

// The 2025 and 2024 forms of a family whose value type differs by edition share their short names.
const Engine::Registered<Variables::TermVariable> c_TermVariable("Quorvel.DataAssets.Variables.TermVariable");
const Engine::Registered<Variables::TermOnChangeVariable> c_TermOnChangeVariable(
    "Quorvel.DataAssets.Variables.TermOnChangeVariable");
const Engine::Registered<Variables::TermReference> c_TermReference("Quorvel.DataAssets.Variables.TermReference");
const Engine::Registered<Variables::GenreVariable> c_GenreVariable("Quorvel.DataAssets.Variables.GenreVariable");
const Engine::Registered<Variables::GenreOnChangeVariable> c_GenreOnChangeVariable(
    "Quorvel.DataAssets.Variables.GenreOnChangeVariable");
const Engine::Registered<Variables::GenreReference> c_GenreReference("Quorvel.DataAssets.Variables.GenreReference");
// Both editions end in the same short name here, and only the prefix keeps the strings apart:
// ZR2025 for DataAssetVariable<SortType>, ZR2024 for DataAssetVariable<ZR2024::SortType>. Swapping
// the two would still compile, because the string is not checked against the type.
const Engine::Registered<Variables::SortTypeVariable> c_SortTypeVariable(
    "ZR2025.Quorvel.DataAssets.Variables.SortTypeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::SortTypeVariable> c_ZR2024SortTypeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.SortTypeVariable");
const Engine::Registered<Variables::SortTypeOnChangeVariable> c_SortTypeOnChangeVariable(
    "ZR2025.Quorvel.DataAssets.Variables.SortTypeOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::SortTypeOnChangeVariable> c_ZR2024SortTypeOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.SortTypeOnChangeVariable");
const Engine::Registered<Variables::SortTypeReference> c_SortTypeReference(
    "ZR2025.Quorvel.DataAssets.Variables.SortTypeReference");
const Engine::Registered<ZR2024::DataAssets::Variables::SortTypeReference> c_ZR2024SortTypeReference(
    "ZR2024.Quorvel.DataAssets.Variables.SortTypeReference");
// Actor and ZR2024::Actor are distinct classes, so the two actor families are separate template
// instances, and a variable of one edition is not a variable of the other.
const Engine::Registered<Variables::ActorVariable> c_ActorVariable("ZR2025.Quorvel.DataAssets.Variables.ActorVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::ActorVariable> c_ZR2024ActorVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ActorVariable");
const Engine::Registered<Variables::ActorOnChangeVariable> c_ActorOnChangeVariable(
    "ZR2025.Quorvel.DataAssets.Variables.ActorOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::ActorOnChangeVariable> c_ZR2024ActorOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ActorOnChangeVariable");
const Engine::Registered<Variables::ActorReference> c_ActorReference(
    "ZR2025.Quorvel.DataAssets.Variables.ActorReference");
const Engine::Registered<ZR2024::DataAssets::Variables::ActorReference> c_ZR2024ActorReference(
    "ZR2024.Quorvel.DataAssets.Variables.ActorReference");
// The skill family is declared for 2024 alone, so it has no ZR2025 twin. The same goes for the
// achievement family that follows, and the header names no lists for either of them.
const Engine::Registered<ZR2024::DataAssets::Variables::CareerSkillVariable> c_ZR2024CareerSkillVariable(
    "ZR2024.Quorvel.DataAssets.Variables.CareerSkillVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerSkillOnChangeVariable>
    c_ZR2024CareerSkillOnChangeVariable("ZR2024.Quorvel.DataAssets.Variables.CareerSkillOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerSkillReference> c_ZR2024CareerSkillReference(
    "ZR2024.Quorvel.DataAssets.Variables.CareerSkillReference");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerAchievementVariable> c_ZR2024CareerAchievementVariable(
    "ZR2024.Quorvel.DataAssets.Variables.CareerAchievementVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerAchievementOnChangeVariable>
    c_ZR2024CareerAchievementOnChangeVariable("ZR2024.Quorvel.DataAssets.Variables.CareerAchievementOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerAchievementReference> c_ZR2024CareerAchievementReference(
    "ZR2024.Quorvel.DataAssets.Variables.CareerAchievementReference");
// Each value type has two list forms. This one holds shared pointers to TermReference objects,
// while the variable list after it holds Refs to TermVariable assets. They are different C++
// types, so each needs a name of its own.
const Engine::Registered<Collections::TermList> c_TermList("Quorvel.DataAssets.Collections.TermList");
const Engine::Registered<Collections::TermVariableList> c_TermVariableList(
    "Quorvel.DataAssets.Collections.TermVariableList");
const Engine::Registered<Collections::GenreList> c_GenreList("Quorvel.DataAssets.Collections.GenreList");
const Engine::Registered<Collections::GenreVariableList> c_GenreVariableList(
    "Quorvel.DataAssets.Collections.GenreVariableList");
const Engine::Registered<Collections::SortTypeList> c_SortTypeList(
    "ZR2025.Quorvel.DataAssets.Collections.SortTypeList");
const Engine::Registered<Collections::SortTypeVariableList> c_SortTypeVariableList(
    "ZR2025.Quorvel.DataAssets.Collections.SortTypeVariableList");
const Engine::Registered<Collections::ActorList> c_ActorList("ZR2025.Quorvel.DataAssets.Collections.ActorList");
const Engine::Registered<Collections::ActorVariableList> c_ActorVariableList(
    "ZR2025.Quorvel.DataAssets.Collections.ActorVariableList");
// In the header this alias is written just like the 2025 one, but it stands in the ZR2024
// namespace, where Variables means the 2024 variables. Its items are therefore references to
// ZR2024::SortType values.
const Engine::Registered<ZR2024::DataAssets::Collections::SortTypeList> c_ZR2024SortTypeList(
    "ZR2024.Quorvel.DataAssets.Collections.SortTypeList");
const Engine::Registered<ZR2024::DataAssets::Collections::SortTypeVariableList> c_ZR2024SortTypeVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.SortTypeVariableList");
const Engine::Registered<ZR2024::DataAssets::Collections::ActorList> c_ZR2024ActorList(
    "ZR2024.Quorvel.DataAssets.Collections.ActorList");
const Engine::Registered<ZR2024::DataAssets::Collections::ActorVariableList> c_ZR2024ActorVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.ActorVariableList");
// Keyed by the Genre value itself, not by a genre variable, with a Ref to the sprite as the value.
const Engine::Registered<Collections::SpriteByGenreDictionary> c_SpriteByGenre(
    "Quorvel.DataAssets.Collections.SpriteByGenreDictionary");
// The values are plain Term objects, unlike the hint dictionary below, whose values are
// TermReference objects.
const Engine::Registered<Collections::TermByIntDictionary> c_TermByInt(
    "Quorvel.DataAssets.Collections.TermByIntDictionary");
// The values are Refs to TermList assets, so this name depends on the TermList type that has its
// own constant above. Several game modes can point at one list.
const Engine::Registered<Collections::TermListByGameModesDictionary> c_TermListByGameModes(
    "Quorvel.DataAssets.Collections.TermListByGameModesDictionary");
// The hint texts by hint id serve the 2025 hint bars only.
const Engine::Registered<Collections::TermReferenceByHelperIdDictionary> c_TermReferenceByHelperId(
    "ZR2025.Quorvel.DataAssets.Collections.TermReferenceByHelperIdDictionary");
// A class of its own rather than an alias, so this names the listener itself and not the
// GameEventTypedListener instance it derives from.
const Engine::Registered<Event::GameEventTermListener> c_GameEventTermListener("Quorvel.Event.GameEventTermListener");

}  // namespace
}  // namespace Quorvel::DataAssets
