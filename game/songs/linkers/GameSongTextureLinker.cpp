/*
 * Pushes a song's picture into a linked texture, in one of two ways chosen by edition. The 2024
 * path asks once and shows whatever it gets. The other path also hands over a callback, so a cover
 * that is still downloading can replace the first answer later.
 */
#include "game/songs/linkers/GameSongTextureLinker.h"

#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameSongTextureLinker> c_GameSongTextureLinkerType("Quorvel.GameSongTextureLinker");

}  // namespace

void GameSongTextureLinker::Describe(Engine::TypeBuilder<GameSongTextureLinker>& type) {
    type.Field("gameSong", &GameSongTextureLinker::gameSong);
    type.Field("texture", &GameSongTextureLinker::texture);
    type.Field("assetType", &GameSongTextureLinker::assetType);
    type.Method("UpdateVariables", &GameSongTextureLinker::UpdateVariables);
}

void GameSongTextureLinker::SetValue(Engine::Ref<GameSong> song) {
    gameSong.SetValue(std::move(song));
    UpdateVariables();
}

void GameSongTextureLinker::UpdateVariables() {
    const Engine::Ref<GameSong> song = gameSong.Value();
    if (GetEdition() == Engine::Edition::ZR2024) {
        // The empty callback means no later answer is wanted, and a missing song pushes null.
        texture.SetValue(song ? Engine::Ref<Engine::Texture>(song->GetTexture({}, assetType)) : nullptr);
        return;
    }
    if (!song) {
        // Unlike the 2024 path, this one leaves the picture as it is.
        return;
    }
    const Engine::Ref<GameSongTextureLinker> self = this;
    // The song is remembered by the callback, which compares it with the reference's song at
    // arrival. If A was asked for and the row now shows B, the cover of A is dropped.
    const Engine::Ref<GameSong> asked = song;
    const auto arrived = [self, asked](const QuorvelDownloadHandler::Downloaded& result) {
        // A cover that arrives after the row moved on to another song would show the wrong picture.
        if (!self || self->gameSong.Value() != asked) {
            return;
        }
        // A result that holds something other than a texture gives a null pointer here, and the
        // picture is cleared.
        const auto* downloaded = std::get_if<Engine::Ref<Engine::Texture2D>>(&result);
        self->PutTextureOnImage(downloaded ? Engine::Ref<Engine::Texture>(*downloaded) : nullptr);
    };
    const Engine::Ref<Engine::Texture2D> cover = song->GetTexture(arrived);
    // Shows the immediate answer even when it is null, so the previous song's cover does not stay
    // up during the download.
    PutTextureOnImage(cover);
}

void GameSongTextureLinker::PutTextureOnImage(Engine::Ref<Engine::Texture> picture) {
    texture.SetValue(std::move(picture));
}

}  // namespace Quorvel
