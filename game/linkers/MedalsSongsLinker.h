#pragma once

#include <functional>
#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableInt.h"
#include "game/binding/variables/EnumFamilies.h"

namespace Quorvel {

/// Counts the medals of one kind over every song of the catalogue in the current game mode (2024: the mode of its
/// own reference), pushing each partial sum, and hands the total to the animator's "Score". The kind and the 2024
/// mode are the references' constants, whatever mode they are in. Main thread only.
class MedalsSongsLinker : public Engine::Behaviour {
public:
    /// The medals of that kind that each song of the catalogue has in that mode, in the catalogue's order.
    using SongMedals = std::function<std::vector<int>(Medal medal, GameModes mode)>;

    static void Describe(Engine::TypeBuilder<MedalsSongsLinker>& type);

    /// Set by the song catalogue; without it the catalogue counts as empty.
    static void SetSongMedals(SongMedals songMedals);

    void UpdateVariables();

protected:
    void OnEnable() override { UpdateVariables(); }
    void OnValidate() override { UpdateVariables(); }

private:
    DataAssets::Variables::GameModesReference m_GameMode;  // 2024 only
    DataAssets::Variables::MedalReference m_Medal;
    Link::LinkableInt m_MedalByType;
    Engine::Ref<Engine::Animator> m_Medals;
};

}  // namespace Quorvel
