/*
 * Reads the current song and passes it on, as a singable, to up to two variables. The copy runs
 * only when GameSongOnChange is called; enabling the component does not trigger it.
 */
#include "game/songs/linkers/SingableLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<SingableLinker> c_SingableLinkerType("SingableLinker");

}  // namespace

void SingableLinker::Describe(Engine::TypeBuilder<SingableLinker>& type) {
    type.Field("CurrentGameSong", &SingableLinker::CurrentGameSong);
    type.Field("Singable", &SingableLinker::m_Singable);
    type.Field("SelectedSingable", &SingableLinker::SelectedSingable);
    type.Method("GameSongOnChange", &SingableLinker::GameSongOnChange);
}

void SingableLinker::GameSongOnChange() {
    const Engine::Ref<Singable> song =
        Engine::Ref<Singable>(DataAssets::Variables::GameSongVariable::Read(CurrentGameSong.Get()));
    // Either target may be unset. A null song is written too, so that it replaces the earlier one.
    if (m_Singable) {
        m_Singable->SetValue(song);
    }
    if (SelectedSingable) {
        SelectedSingable->SetValue(song);
    }
}

}  // namespace Quorvel
