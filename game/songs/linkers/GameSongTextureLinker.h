#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows a song's cover. An online song's cover that is not cached yet clears the picture, which its download fills
/// in later; the 2024 form fetches the picture of `assetType`, shows no late download and clears the picture without
/// a song. Main thread only.
class GameSongTextureLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GameSongTextureLinker>& type);

    Engine::Ref<GameSong> Value() const { return gameSong.Value(); }
    void SetValue(Engine::Ref<GameSong> song);
    void UpdateVariables();
    /// Does nothing without a texture target.
    void PutTextureOnImage(Engine::Ref<Engine::Texture> picture);

    DataAssets::Variables::GameSongReference gameSong;
    Link::LinkableTexture texture;
    Singable::AssetType assetType = Singable::AssetType::Cover;  // 2024 only

protected:
    void OnEnable() override { UpdateVariables(); }
};

}  // namespace Quorvel
