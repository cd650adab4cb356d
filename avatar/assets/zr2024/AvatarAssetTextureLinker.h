#pragma once

#include "avatar/assets/zr2024/AvatarAssetFamilies.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableTexture.h"

namespace Quorvel::ZR2024 {

/// Shows the picture of a fixed avatar: pushes its reference's asset's `texture` into its texture links when
/// enabled and when given an asset. Main thread only.
class AvatarAssetTextureLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarAssetTextureLinker>& type);

    AvatarAsset* Value() const;
    /// Makes the reference a constant and pushes.
    void SetValue(AvatarAsset* asset);
    /// Pushes nothing while the reference's asset is missing.
    void UpdateVariables();

    DataAssets::Variables::AvatarAssetReference avatarAsset;
    Quorvel::Link::LinkableTexture texture;

protected:
    void OnEnable() override;
};

}  // namespace Quorvel::ZR2024
