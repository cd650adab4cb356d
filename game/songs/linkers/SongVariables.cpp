/*
 * Registers the song, singable, difficulty and theme binding types under fixed names, and
 * implements the link that carries a singable into a variable. The registrations are constants at
 * namespace scope, so they are constructed during static initialisation and no code has to call
 * them. The link reaches its targets through one table that its instances share.
 */
#include "game/songs/linkers/SongVariables.h"

#include "game/songs/linkers/SongLinkers.h"

namespace Quorvel::DataAssets::Variables {
namespace {

// The song and singable names carry no edition prefix, because one set of classes serves both
// editions. Each string has to stay as it is for whatever looks the type up by name.
const Engine::Registered<GameSongVariable> c_GameSongVariable("Quorvel.DataAssets.Variables.GameSongVariable");
const Engine::Registered<GameSongOnChangeVariable> c_GameSongOnChangeVariable(
    "Quorvel.DataAssets.Variables.GameSongOnChangeVariable");
const Engine::Registered<GameSongReference> c_GameSongReference("Quorvel.DataAssets.Variables.GameSongReference");
const Engine::Registered<GameSongLinker> c_GameSongLinker("Quorvel.DataAssets.Variables.GameSongLinker");
const Engine::Registered<SingableVariable> c_SingableVariable("Quorvel.DataAssets.Variables.SingableVariable");
const Engine::Registered<SingableOnChangeVariable> c_SingableOnChangeVariable(
    "Quorvel.DataAssets.Variables.SingableOnChangeVariable");
const Engine::Registered<SingableReference> c_SingableReference("Quorvel.DataAssets.Variables.SingableReference");
const Engine::Registered<Link::LinkableSingable> c_LinkableSingable("Quorvel.Link.LinkableSingable");
const Engine::Registered<DifficultyOnChangeVariable> c_DifficultyOnChangeVariable(
    "Quorvel.DataAssets.Variables.DifficultyOnChangeVariable");
const Engine::Registered<DifficultyReference> c_DifficultyReference("Quorvel.DataAssets.Variables.DifficultyReference");
const Engine::Registered<DifficultyLinker> c_DifficultyLinker("Quorvel.DataAssets.Variables.DifficultyLinker");

// Both editions have theme types with the same short names but different enums behind them. The
// prefix keeps them apart: the ZR2025 names stand for the types in Quorvel, the ZR2024 names for
// those in Quorvel::ZR2024. Swapping two of them would make a stored number stand for a theme of
// the other edition.
const Engine::Registered<ThemeVariable> c_ThemeVariable("ZR2025.Quorvel.DataAssets.Variables.ThemeVariable");
const Engine::Registered<ThemeOnChangeVariable> c_ThemeOnChangeVariable(
    "ZR2025.Quorvel.DataAssets.Variables.ThemeOnChangeVariable");
const Engine::Registered<ThemeReference> c_ThemeReference("ZR2025.Quorvel.DataAssets.Variables.ThemeReference");
const Engine::Registered<ThemeLinker> c_ThemeLinker("ZR2025.Quorvel.DataAssets.Variables.ThemeLinker");
const Engine::Registered<Link::LinkableTheme> c_LinkableTheme("ZR2025.Quorvel.Link.LinkableTheme");
const Engine::Registered<ZR2024::DataAssets::Variables::ThemeVariable> c_ZR2024ThemeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ThemeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::ThemeOnChangeVariable> c_ZR2024ThemeOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ThemeOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::ThemeReference> c_ZR2024ThemeReference(
    "ZR2024.Quorvel.DataAssets.Variables.ThemeReference");
const Engine::Registered<ZR2024::DataAssets::Variables::ThemeLinker> c_ZR2024ThemeLinker(
    "ZR2024.Quorvel.DataAssets.Variables.ThemeLinker");
const Engine::Registered<ZR2024::Link::LinkableTheme> c_ZR2024LinkableTheme("ZR2024.Quorvel.Link.LinkableTheme");

// The plain lists hold shared pointers to references, while the VariableList types hold Refs to
// the variables themselves. Only the theme lists need an entry for each edition.
const Engine::Registered<Collections::GameSongList> c_GameSongList("Quorvel.DataAssets.Collections.GameSongList");
const Engine::Registered<Collections::GameSongVariableList> c_GameSongVariableList(
    "Quorvel.DataAssets.Collections.GameSongVariableList");
const Engine::Registered<Collections::DifficultyList> c_DifficultyList("Quorvel.DataAssets.Collections.DifficultyList");
const Engine::Registered<Collections::DifficultyVariableList> c_DifficultyVariableList(
    "Quorvel.DataAssets.Collections.DifficultyVariableList");
const Engine::Registered<Collections::ThemeList> c_ThemeList("ZR2025.Quorvel.DataAssets.Collections.ThemeList");
const Engine::Registered<Collections::ThemeVariableList> c_ThemeVariableList(
    "ZR2025.Quorvel.DataAssets.Collections.ThemeVariableList");
const Engine::Registered<ZR2024::DataAssets::Collections::ThemeList> c_ZR2024ThemeList(
    "ZR2024.Quorvel.DataAssets.Collections.ThemeList");
const Engine::Registered<ZR2024::DataAssets::Collections::ThemeVariableList> c_ZR2024ThemeVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.ThemeVariableList");

}  // namespace
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

// The link exposes no fields or methods of its own, so the type is known by its name alone.
void LinkableSingable::Describe(Engine::TypeBuilder<LinkableSingable>&) {}

// The constructor passes this function to Linkable rather than a finished table. The table is a
// local static, built on the first call and returned by reference from then on, so it does not
// depend on the order in which source files initialise their globals.
LinkableSingable::Targets& LinkableSingable::Table() {
    using Self = LinkableSingable;
    // Add pairs a target type with the member function that updates it, so the type named here has
    // to match the second parameter of UpdateComponent. A further kind of target needs its own Add
    // and its own overload.
    static Targets table = LinkTargets<Engine::Ref<Singable>>::Of<Self>().Add<DataAssets::Variables::SingableVariable>(
        &Self::UpdateComponent);
    return table;
}

void LinkableSingable::UpdateComponent(const Engine::Ref<Singable>& value,
                                       DataAssets::Variables::SingableVariable& variable) {
    // A null singable is passed on like any other value.
    variable.SetValue(value);
}

}  // namespace Quorvel::Link
