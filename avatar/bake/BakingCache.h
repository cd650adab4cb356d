#pragma once

#include <string_view>

#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/RenderTexture.h"

namespace Quorvel {

/// The render textures baked for one accessory type: the default half and the additional half, each an albedo, a
/// specular and a normal map, any of them possibly missing. A plain value; the textures belong to the texture
/// baker's pools.
struct BakingCache {
    /// An (albedo, specular or metalness, normal) set as a material takes it.
    struct Triple {
        Engine::Ref<Engine::Texture> Albedo;
        Engine::Ref<Engine::Texture> Second;
        Engine::Ref<Engine::Texture> Normal;
    };

    BakingCache() = default;
    /// Each field from `a` when set there, else from `b`.
    BakingCache(const BakingCache& a, const BakingCache& b);

    Triple DefaultToASN() const;
    Triple AdditionalToASN() const;
    /// Names every present texture `prefix` followed by "_Albedo", "_Specular" or "_Normal".
    void SetTexturesNames(std::string_view prefix) const;

    Engine::Ref<Engine::RenderTexture> DefaultAlbedo;
    Engine::Ref<Engine::RenderTexture> DefaultSpecular;
    Engine::Ref<Engine::RenderTexture> DefaultNormal;
    Engine::Ref<Engine::RenderTexture> AdditionnalAlbedo;
    Engine::Ref<Engine::RenderTexture> AdditionnalSpecular;
    Engine::Ref<Engine::RenderTexture> AdditionnalNormal;
};

}  // namespace Quorvel
