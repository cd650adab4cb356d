#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows the current song's artist and title, and whether the optional line has a text. Main thread only.
class SingableInfosLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SingableInfosLinker>& type);

    void UpdateVariables();

    Engine::Ref<DataAssets::Variables::GameSongVariable> CurrentGameSong;
    Link::LinkableString Title1;
    Link::LinkableString Title2;
    Link::LinkableString Optionnal;
    Link::LinkableBoolean HaveOptionnal;
    DataAssets::Variables::GameModesReference gameMode;  // 2024: read by nothing

protected:
    void OnEnable() override { UpdateVariables(); }
};

}  // namespace Quorvel
