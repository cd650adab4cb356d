/*
 * Registers the linkers of the game's own value types, nearly all together with their holder
 * types. The start of a text name tells the editions apart: plain `Quorvel.`, `ZR2025.` or
 * `ZR2024.`. That prefix is written by hand and does not follow from the C++ namespace, so check
 * it against the type whenever a line is added or copied.
 */
#include "game/binding/linkers/GameLinkers.h"

#include "game/career/Actor.h"
#include "game/career/zr2024/CareerContent.h"

namespace Quorvel::DataAssets {
namespace {

const Engine::Registered<Variables::InputIdLinker> c_InputIdLinker("Quorvel.DataAssets.Variables.InputIdLinker");
const Engine::Registered<Link::LinkableInputId> c_LinkableInputId("Quorvel.Link.LinkableInputId");
const Engine::Registered<Variables::GenreLinker> c_GenreLinker("Quorvel.DataAssets.Variables.GenreLinker");
const Engine::Registered<Link::LinkableGenre> c_LinkableGenre("Quorvel.Link.LinkableGenre");
// The class lives in plain `Quorvel`, yet its text name carries `ZR2025.`, which keeps it apart
// from the 2024 class of the same short name.
const Engine::Registered<Variables::SortTypeLinker> c_SortTypeLinker(
    "ZR2025.Quorvel.DataAssets.Variables.SortTypeLinker");
const Engine::Registered<Link::LinkableSortType> c_LinkableSortType("ZR2025.Quorvel.Link.LinkableSortType");
const Engine::Registered<Variables::ActorLinker> c_ActorLinker("ZR2025.Quorvel.DataAssets.Variables.ActorLinker");
const Engine::Registered<Link::LinkableActor> c_LinkableActor("ZR2025.Quorvel.Link.LinkableActor");
// The `ZR2024::` qualifier decides the type: without it, lookup from `Quorvel::DataAssets` would
// find the class that is registered above as the 2025 one.
const Engine::Registered<ZR2024::DataAssets::Variables::SortTypeLinker> c_ZR2024SortTypeLinker(
    "ZR2024.Quorvel.DataAssets.Variables.SortTypeLinker");
const Engine::Registered<ZR2024::Link::LinkableSortType> c_ZR2024LinkableSortType(
    "ZR2024.Quorvel.Link.LinkableSortType");
const Engine::Registered<ZR2024::DataAssets::Variables::ActorLinker> c_ZR2024ActorLinker(
    "ZR2024.Quorvel.DataAssets.Variables.ActorLinker");
const Engine::Registered<ZR2024::Link::LinkableActor> c_ZR2024LinkableActor("ZR2024.Quorvel.Link.LinkableActor");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerSkillLinker> c_ZR2024CareerSkillLinker(
    "ZR2024.Quorvel.DataAssets.Variables.CareerSkillLinker");
const Engine::Registered<ZR2024::Link::LinkableCareerSkill> c_ZR2024LinkableCareerSkill(
    "ZR2024.Quorvel.Link.LinkableCareerSkill");
const Engine::Registered<ZR2024::DataAssets::Variables::CareerAchievementLinker> c_ZR2024CareerAchievementLinker(
    "ZR2024.Quorvel.DataAssets.Variables.CareerAchievementLinker");
const Engine::Registered<ZR2024::Link::LinkableCareerAchievement> c_ZR2024LinkableCareerAchievement(
    "ZR2024.Quorvel.Link.LinkableCareerAchievement");
// A 2024 text name on a class of the plain namespace. Its holder is not registered beside it,
// unlike those of the other linkers here.
const Engine::Registered<Variables::GameModesLinker> c_GameModesLinker(
    "ZR2024.Quorvel.DataAssets.Variables.GameModesLinker");

}  // namespace
}  // namespace Quorvel::DataAssets
