#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows the cover of the selected singable. While the players screen is up and no picture is shown it asks again
/// every frame, so a cover that was still downloading appears once it has arrived. Main thread only.
class SingableModeCoverLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SingableModeCoverLinker>& type);

    void UpdateVariables();

    Engine::Ref<DataAssets::Variables::SingableVariable> m_Singable;
    Link::LinkableTexture texture;
    DataAssets::Variables::GameModesReference gameMode;  // 2024: read by nothing

protected:
    void OnEnable() override { UpdateVariables(); }
    void Update() override;
};

}  // namespace Quorvel
