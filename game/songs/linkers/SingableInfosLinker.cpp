/*
 * Fills two title links from the current song, the artist in the first and the title in the
 * second, and derives a flag from the optional text. The same refresh runs on enable and on a call
 * to UpdateVariables.
 */
#include "game/songs/linkers/SingableInfosLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<SingableInfosLinker> c_SingableInfosLinkerType("SingableInfosLinker");

}  // namespace

void SingableInfosLinker::Describe(Engine::TypeBuilder<SingableInfosLinker>& type) {
    type.Field("CurrentGameSong", &SingableInfosLinker::CurrentGameSong);
    type.Field("Title1", &SingableInfosLinker::Title1);
    type.Field("Title2", &SingableInfosLinker::Title2);
    type.Field("Optionnal", &SingableInfosLinker::Optionnal);
    type.Field("HaveOptionnal", &SingableInfosLinker::HaveOptionnal);
    type.Field("gameMode", &SingableInfosLinker::gameMode);
    type.Method("UpdateVariables", &SingableInfosLinker::UpdateVariables);
}

void SingableInfosLinker::UpdateVariables() {
    const Engine::Ref<GameSong> song = DataAssets::Variables::GameSongVariable::Read(CurrentGameSong.Get());
    // Without a song both titles keep their last values; the flag below is refreshed either way.
    if (song) {
        Title1.SetValue(song->Artist);
        Title2.SetValue(song->Title);
    }
    const std::optional<std::string> optional = Optionnal.Value();
    // A missing text and an empty one both give false.
    HaveOptionnal.SetValue(optional.has_value() && !optional->empty());
}

}  // namespace Quorvel
