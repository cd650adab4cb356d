/*
 * Delivers a song to the objects that can show or store one. The table pairs each target type with
 * its UpdateComponent overload, and each overload hands the song to the target's own setter, so
 * what happens next is up to the target.
 */
#include "game/songs/linkers/LinkableGameSong.h"

#include "game/songs/linkers/GameSongInfoLinker.h"
#include "game/songs/linkers/GameSongTextureLinker.h"
#include "game/songs/linkers/SongLinkers.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableGameSong> c_LinkableGameSongType("Quorvel.Link.LinkableGameSong");

}  // namespace

void LinkableGameSong::Describe(Engine::TypeBuilder<LinkableGameSong>&) {}

LinkableGameSong::Targets& LinkableGameSong::Table() {
    using Self = LinkableGameSong;
    // Built once and shared by all instances. A target type without an entry here is not served by
    // this table, even if an overload for it exists.
    static Targets table = LinkTargets<Engine::Ref<GameSong>>::Of<Self>()
                               .Add<DataAssets::Variables::GameSongVariable>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::GameSongLinker>(&Self::UpdateComponent)
                               .Add<GameSongInfoLinker>(&Self::UpdateComponent)
                               .Add<GameSongTextureLinker>(&Self::UpdateComponent);
    return table;
}

// The header declares this parameter as the variable template over a song reference, so
// GameSongVariable has to stay another name for that same type.
void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value,
                                       DataAssets::Variables::GameSongVariable& variable) {
    variable.SetValue(value);
}

void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value,
                                       DataAssets::Variables::GameSongLinker& linker) {
    linker.SetValue(value);
}

// The setter also refreshes the artist, title and difficulty at once, so no separate update call
// is needed.
void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value, GameSongInfoLinker& linker) {
    linker.SetValue(value);
}

// This setter may start a cover download, so the picture can change again after this call has
// returned.
void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value, GameSongTextureLinker& linker) {
    linker.SetValue(value);
}

}  // namespace Quorvel::Link
