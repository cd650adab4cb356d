#pragma once

#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/songs/linkers/LinkableDifficulty.h"
#include "game/songs/linkers/LinkableGameSong.h"
#include "game/songs/linkers/SongVariables.h"

// The linkers of the song values, and the links of the theme and the singable, which show only in variables (and
// linkers) of their own type.

namespace Quorvel::DataAssets::Variables {
class ThemeLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {
class ThemeLinker;
}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::Link {

using LinkableTheme = LinkableValue<Theme, DataAssets::Variables::ThemeLinker>;

/// A singable shows in singable variables only: nothing links a singable into a linker.
class LinkableSingable : public Linkable<Engine::Ref<Singable>> {
public:
    static void Describe(Engine::TypeBuilder<LinkableSingable>& type);

    LinkableSingable() : Linkable(&Table) {}

    static Targets& Table();

    void UpdateComponent(const Engine::Ref<Singable>& value, DataAssets::Variables::SingableVariable& variable);
};

}  // namespace Quorvel::Link

namespace Quorvel::ZR2024::Link {

using LinkableTheme = Quorvel::Link::LinkableValue<ZR2024::Theme, DataAssets::Variables::ThemeLinker>;

}  // namespace Quorvel::ZR2024::Link

namespace Quorvel::DataAssets::Variables {

class DifficultyLinker
    : public VariableLinker<Difficulty, DifficultyVariable, DifficultyReference, Link::LinkableDifficulty> {};
class GameSongLinker
    : public VariableLinker<Engine::Ref<GameSong>, GameSongVariable, GameSongReference, Link::LinkableGameSong> {};
class ThemeLinker : public VariableLinker<Theme, ThemeVariable, ThemeReference, Link::LinkableTheme> {};

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {

class ThemeLinker : public Quorvel::DataAssets::Variables::VariableLinker<ZR2024::Theme, ThemeVariable, ThemeReference,
                                                                          Link::LinkableTheme> {};

}  // namespace Quorvel::ZR2024::DataAssets::Variables
