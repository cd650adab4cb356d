#include "game/songs/linkers/LinkableGameSong.h"

#include "game/songs/linkers/GameSongInfoLinker.h"
#include "game/songs/linkers/GameSongTextureLinker.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableGameSong> c_LinkableGameSongType("Quorvel.Link.LinkableGameSong");

}  // namespace

void LinkableGameSong::Describe(Engine::TypeBuilder<LinkableGameSong>&) {}

LinkableGameSong::Targets& LinkableGameSong::Table() {
    using Self = LinkableGameSong;
    static Targets table = LinkTargets<Engine::Ref<GameSong>>::Of<Self>()
                               .Add<GameSongInfoLinker>(&Self::UpdateComponent)
                               .Add<GameSongTextureLinker>(&Self::UpdateComponent);
    return table;
}

void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value, GameSongInfoLinker& linker) {
    linker.SetValue(value);
}

void LinkableGameSong::UpdateComponent(const Engine::Ref<GameSong>& value, GameSongTextureLinker& linker) {
    linker.SetValue(value);
}

}  // namespace Quorvel::Link
