#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows a singable's cover (2024: its picture of `assetType`), or nothing without one. Main thread only.
class SingableTextureLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SingableTextureLinker>& type);

    Engine::Ref<Singable> Value() const { return m_Singable.Value(); }
    void SetValue(Engine::Ref<Singable> singable);
    void UpdateVariables();

    DataAssets::Variables::SingableReference m_Singable;
    Link::LinkableTexture texture;
    Singable::AssetType assetType = Singable::AssetType::Cover;  // 2024 only

protected:
    void OnEnable() override { UpdateVariables(); }
};

}  // namespace Quorvel
