#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Puts the cover of the song that its reference holds on a material, as the main texture. A cover still on its way
/// leaves the material without a texture until the next refresh. Main thread only.
class SingableMaterialLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SingableMaterialLinker>& type);

    void UpdateVariables();

protected:
    void OnEnable() override { UpdateVariables(); }
    void OnValidate() override { UpdateVariables(); }

private:
    Engine::Ref<Engine::Material> m_Mat;
    DataAssets::Variables::SingableReference m_Singable;
};

}  // namespace Quorvel
