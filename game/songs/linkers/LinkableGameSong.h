#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Quorvel {
class GameSong;
class GameSongInfoLinker;
class GameSongTextureLinker;
}  // namespace Quorvel

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class GameSongLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a song into the song variables and linkers, and the song info and cover linkers, it is linked to. Main
/// thread only.
class LinkableGameSong : public Linkable<Engine::Ref<GameSong>> {
public:
    static void Describe(Engine::TypeBuilder<LinkableGameSong>& type);

    LinkableGameSong() : Linkable(&Table) {}

    static Targets& Table();

    void UpdateComponent(const Engine::Ref<GameSong>& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<GameSong>>& variable);
    void UpdateComponent(const Engine::Ref<GameSong>& value, DataAssets::Variables::GameSongLinker& linker);
    void UpdateComponent(const Engine::Ref<GameSong>& value, GameSongInfoLinker& linker);
    void UpdateComponent(const Engine::Ref<GameSong>& value, GameSongTextureLinker& linker);
};

}  // namespace Quorvel::Link
